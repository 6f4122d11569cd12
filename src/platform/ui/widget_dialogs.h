#pragma once

#include "dialogs.h"

namespace korva {

// The dialogs service on real Qt dialogs, parented to the active window.
class WidgetDialogs : public Dialogs
{
public:
    void setClipboardText(const QString &text) override;
    QString clipboardText() const override;
    void beep() override;

protected:
    int showMessage(const MessageRequest &request) override;
    bool showInput(InputRequest &request) override;
    std::optional<QString> showFile(const FileRequest &request) override;
    bool showPrinter(PrintRequest &request) override;
    bool showDocument(const QString &path) override;
};

} // namespace korva
