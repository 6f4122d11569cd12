#pragma once

#include <QChar>
#include <QtGlobal>

#include <exception>
#include <functional>

class QObject;

namespace korva {

// Results of a modal show and of message boxes (the numbers the windows compare with).
namespace ModalResult {
constexpr int None = 0;
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace ModalResult

// What happens to a form once its close handler has run.
enum class CloseAction { None, Hide, Free, Minimize };

// Event handlers are plain values: a window may read one, replace it and put it back later.
using NotifyEvent = std::function<void(QObject *sender)>;
using CloseEvent = std::function<void(QObject *sender, CloseAction &action)>;
using CloseQueryEvent = std::function<void(QObject *sender, bool &canClose)>;
// key: a Qt::Key value; setting it to 0 swallows the key.
using KeyEvent = std::function<void(QObject *sender, int &key, Qt::KeyboardModifiers shift)>;
// key: the typed character; setting it to QChar() swallows it, another character replaces it.
using KeyPressEvent = std::function<void(QObject *sender, QChar &key)>;
using ExceptionHandler = std::function<void(QObject *sender, const std::exception &error)>;

} // namespace korva
