/*
 * Places a page in its container's layout and re-runs its design's text function when the language
 * changes.
 */
#include "form_page.h"

#include <QEvent>
#include <QLayout>
#include <QVBoxLayout>

namespace korva {

FormPage::FormPage(QWidget *container) : QWidget(container)
{
    // A widget holds only one layout, so an existing one is reused.
    QLayout *layout = container->layout();
    if (!layout) {
        layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(this);
}

void FormPage::retranslate()
{
    if (retranslate_)
        retranslate_();
}

void FormPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace korva
