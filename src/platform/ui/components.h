#pragma once

#include <QString>

class QObject;
class QWidget;

namespace korva {

// Properties every component of a window has, whatever Qt class stands behind it.
//
// The class name a component reports is exact, never inherited: a class of ours declares it
// with Q_CLASSINFO("KorvaClass", "TSpeedButton"), which a subclass does not inherit (a subclass
// that declares none reports its own C++ class name). Plain Qt classes report the names of
// their roles: QAction "TMenuItem", QLineEdit "TEdit", QPlainTextEdit and QTextEdit "TMemo",
// QLabel "TLabel", QCheckBox "TCheckBox", QRadioButton "TRadioButton", QComboBox "TComboBox",
// QPushButton "TButton", QGroupBox "TGroupBox", QTabWidget "TPageControl"; others their Qt name.
QString componentClassName(const QObject *component);

int tag(const QObject *component);
void setTag(QObject *component, int tag);

// The component's own flags (a control inside a disabled or hidden panel keeps its own).
bool isEnabled(const QObject *component);
void setEnabled(QObject *component, bool enabled);
bool isVisible(const QObject *component);
void setVisible(QObject *component, bool visible);
bool isReadOnly(const QObject *component);
void setReadOnly(QObject *component, bool readOnly);

QString hint(const QObject *component);
void setHint(QObject *component, const QString &hint);
// The text the user reads on it: button and menu texts, labels, group titles, window titles.
QString caption(const QObject *component);
void setCaption(QObject *component, const QString &caption);

// A control can take the focus when it takes focus at all and it and every parent up to its
// window are visible and enabled.
bool canFocus(const QWidget *control);

} // namespace korva
