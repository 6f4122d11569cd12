#pragma once

class QLineEdit;
class QWidget;

// Control utilities of the global functions unit: a whole window switched between editable and
// read-only, one control switched, and a tool bar laid out by its buttons' tags.
//
// Control kinds are told by their Qt class (descendants included) and, where the old windows'
// kinds have no Qt class of their own, by their exact component class name (see
// korva::componentClassName, compared with the constants of platform/ui/class_names.h):
// ClassName::MaskEdit, RadioGroup, CxRadioGroup, CxDBRadioGroup, DBLookupComboBox, Grid,
// CxDBCalcEdit and DBComboBox.

// First form: depth first, edits become read-only, other edits and buttons, check boxes, radio
// groups, date edits, lookup combo boxes and grids are enabled or disabled.
void HabilitaControles(QWidget *container, bool habilita);
// Second form: containers with more than one control are descended into; editors go through
// HabilitaEdicaoControle; buttons, check boxes and radio groups are enabled or disabled.
void HabilitaEdicaoControles(QWidget *container, bool habilita);
// Acts only on editors of exactly these classes: TEdit, TDBEdit, TMemo, TDBMemo, TDBComboBox,
// TDBLookupComboBox, TDBDateEdit, TcxDateEdit (a plain QDateEdit), TcxDBDateEdit, TcxDBCalcEdit,
// TcxDBMemo. Enabling makes it editable, reachable with Tab and white; disabling makes it
// read-only, out of the Tab order (a memo keeps its place) and painted in the menu colour.
void HabilitaEdicaoControle(QWidget *controle, bool habilita);
void HabilitaEdicao(QWidget *controle, bool habilita);
// Places the tool bar's visible controls side by side from the left in the order of their tags
// 0, 1, 2, ... (the first control of each tag); invisible ones take no room.
void OrdenaBotoesBarra(QWidget *barra);
// For a window whose design needs more room than a laptop screen has: its client area scrolls
// instead of squeezing its groups, and the window opens at its full size where the screen allows.
void RolaAreaCliente(QWidget *janela, QWidget *areaCliente);
// Every page control under `raiz` asks only for the room of the page in view (the others, shown
// or hidden, count for nothing), so a scrolling client area scrolls only as far as that page
// reaches. Follows every change of page.
void MedeAbasPelaAtual(QWidget *raiz);
// A window whose client area scrolls (RolaAreaCliente), open, after it showed another page: it
// grows to what the page asks, within the screen's free area, and never shrinks.
void AmpliaAreaCliente(QWidget *janela);

// A date typed in a masked date edit ("99/99/9999") that is no day of the calendar (31/02/2026)
// is refused: a warning names the text and the focus stays on the edit. An empty edit passes.
// ConfereData checks now (before a search uses the dates) and answers whether the date passed;
// RecusaDataImpossivel checks each time the user leaves the edit.
bool ConfereData(QLineEdit *edit);
void RecusaDataImpossivel(QLineEdit *edit);
