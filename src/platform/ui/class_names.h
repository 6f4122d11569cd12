#pragma once

#include <QLatin1String>

#include <initializer_list>

class QObject;

namespace korva {

// The exact class names components report (see componentClassName), in one place: code that
// tells kinds apart by exact class (a descendant is another kind) compares with these, never
// with literals of its own. Our classes declare theirs with Q_CLASSINFO("KorvaClass", ...).
namespace ClassName {
// Classes of the form layer and of plain Qt widgets in their roles.
inline constexpr QLatin1String SpeedButton("TSpeedButton");
inline constexpr QLatin1String MenuItem("TMenuItem");
inline constexpr QLatin1String Edit("TEdit");
inline constexpr QLatin1String MaskEdit("TMaskEdit");
inline constexpr QLatin1String Memo("TMemo");
inline constexpr QLatin1String RadioGroup("TRadioGroup");
inline constexpr QLatin1String DateEdit("TcxDateEdit"); // what a plain QDateEdit stands for
inline constexpr QLatin1String QtDateEdit("QDateEdit");
// Data-aware controls and grids.
inline constexpr QLatin1String DBEdit("TDBEdit");
inline constexpr QLatin1String DBMemo("TDBMemo");
inline constexpr QLatin1String DBComboBox("TDBComboBox");
inline constexpr QLatin1String DBLookupComboBox("TDBLookupComboBox");
inline constexpr QLatin1String DBDateEdit("TDBDateEdit");
inline constexpr QLatin1String DBGrid("TDBGrid");
inline constexpr QLatin1String Grid("TcxGrid");
// The component pack's editors.
inline constexpr QLatin1String CxRadioGroup("TcxRadioGroup");
inline constexpr QLatin1String CxDBRadioGroup("TcxDBRadioGroup");
inline constexpr QLatin1String CxDBDateEdit("TcxDBDateEdit");
inline constexpr QLatin1String CxDBCalcEdit("TcxDBCalcEdit");
inline constexpr QLatin1String CxDBMemo("TcxDBMemo");
} // namespace ClassName

// Whether the component's exact class name is one of names.
bool isClassOneOf(const QObject *component, std::initializer_list<QLatin1String> names);

} // namespace korva
