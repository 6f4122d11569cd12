#pragma once

#include <QString>

#include <stdexcept>

namespace korva {

// An error whose message is meant for the user as it stands. When it replaces a lower-level
// failure, the original message travels along as the technical text (the error window offers
// it for copying).
class UserError : public std::runtime_error
{
public:
    explicit UserError(const QString &message, const QString &technicalText = {})
        : std::runtime_error(message.toStdString()), message_(message),
          technicalText_(technicalText.isEmpty() ? message : technicalText)
    {}

    const QString &message() const { return message_; }
    const QString &technicalText() const { return technicalText_; }

private:
    QString message_;
    QString technicalText_;
};

} // namespace korva
