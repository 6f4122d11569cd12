#pragma once

#include <QWidget>

#include <functional>

namespace korva {

// A page of a large form: a widget with its own design, data sources and handlers, placed into
// a container of the form (a tab, say). The handlers its design names are the page's slots and
// its data source components are found like the form's own, so a page's .ui reads like a
// window's. The page re-applies its design's texts when the language changes. Controls outside
// every page bind to the form.
class FormPage : public QWidget
{
    Q_OBJECT

public:
    // Laid into container, filling it.
    explicit FormPage(QWidget *container);

protected:
    template <typename Ui>
    void setupDesign(Ui &ui)
    {
        ui.setupUi(this);
        retranslate_ = [&ui, this] { ui.retranslateUi(this); };
    }
    // Re-applies the design's texts; a page with texts of its own adds them after the base.
    virtual void retranslate();
    void changeEvent(QEvent *event) override;

private:
    std::function<void()> retranslate_;
};

} // namespace korva
