#pragma once

// Short reads of the payable windows on the session's connection ("Data_Base"), and the
// colours their rules paint editing controls with.

#include "platform/db/decimal.h"
#include "platform/db/query.h"

#include <QColor>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

class QDate;
class QWidget;
namespace korva {
class Field;
}

namespace Pagar {

// Points a data set of a window at the session's connection, named, with its statement.
void prepara(korva::Query &query, const char *nome, const QStringList &sql);
// A statement with its parameters bound by name, opened; the caller drops it.
std::unique_ptr<korva::Query> consulta(const QStringList &sql,
                                       std::initializer_list<std::pair<QString, QVariant>> params = {});
// Closes the query, binds the parameter and opens it again.
void reabre(korva::Query &query, const QString &parametro, const QVariant &valor);
// Gives the named fields of a data set their display format.
void formata(korva::Query &query, std::initializer_list<const char *> campos, const QString &formato);
// The payment history's statement (the detail window's Q_Baixa) restricted to the payments that
// no modality made: the rows the modality list's portfolio value subtracts.
QStringList historicoSemModalidade(const QString &sqlBaixa);
// The gross amount of a payment history's rows, reversals subtracted (walks the rows from the
// first; exact).
korva::Decimal somaBrutaHistorico(korva::DataSet &historico);

// A field of a data set by its name; its value as a number; its date (null when empty).
korva::Field *campo(korva::DataSet *dados, const char *nome);
double numero(korva::DataSet *dados, const char *nome);
QDate dataDe(korva::DataSet *dados, const char *nome);

// The colours of the old windows: an editable control (clWindow), a locked one (clBtnFace) and
// a locked drop-down list (clMenu).
enum class Cor { Window, BtnFace, Menu };
QColor corDe(Cor cor);
void pinta(QWidget *controle, Cor cor);
// Whether the control's background is that colour.
bool pintado(const QWidget *controle, Cor cor);
// Enables or disables the controls, painting each clWindow or clBtnFace.
void habilitaPintando(std::initializer_list<QWidget *> controles, bool habilita);

} // namespace Pagar
