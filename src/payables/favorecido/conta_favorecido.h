#pragma once

// The payee bank data of advances and payee accounts, without windows: the check that a
// registered account may still be paid into, the edit mask of a taxpayer number, and the
// person-type switch of a payee's label and mask. The advance editor and the payee-account
// window use them; the database itself guards the supplier's bank columns and the accounts'
// person type (only a user with the update right changes them, see
// db/suite/korva_pec/adiantamento_favorecido.sql).

#include <QString>
#include <QVariant>

class QLabel;
class QWidget;

namespace korva {
class Field;
class Query;
class UpdateSql;
}

// True when the entity (korva_ven.entidade.id_entidade) has no registered account
// (korva_fin.conta_corrente_entidade) with that bank, agency and account whose ATIVA is 0; a
// NULL ATIVA counts as active, and an account that is not registered at all passes. Every value
// is bound. A database error propagates to the caller (the save it guards stops and the error
// window shows it).
bool ValidaContaFavorecido(double codEntidade, double banco, const QString &agencia,
                           const QString &conta);

// The message shown when ValidaContaFavorecido refuses.
QString MensagemContaFavorecidoInativa();

// The edit mask of an entity's taxpayer number by its TIPO_ENTIDADE ("J" CNPJ, "F" CPF). The
// entity is found by ID_ENTIDADE when porId is true, else by CODIGO_ENTIDADE; empty when there
// is no such entity.
QString BuscaMascaraCnpjCpf(const QVariant &entidade, bool porId);

// The person type a payee's radio group holds: item 0 "J" (Pessoa Jurídica), item 1 "F" (Pessoa
// Física), empty when none is chosen.
QString TipoPessoaDoItem(int item);

// Sets the taxpayer label ("CNPJ" or "CPF") and the edit mask of the taxpayer edit (a
// korva::DBEdit or a QLineEdit) from the item chosen in the person-type group (0 legal person,
// 1 natural person); with no item chosen (-1) nothing changes.
void AjustaTipoFavorecido(int item, QLabel *rotulo, QWidget *edicao);

// The payee bank's exit in the advance editor and the payee-account window: an empty or zero
// code shows "Este Banco não existe!" and leaves the name as it is; otherwise the name takes the
// bank's description, or is cleared when no bank has that code.
void PreencheNomeBanco(const korva::Field &codigo, korva::Field &nome);

// The owner's supplier row with its bank columns (`Q_Fornecedor`, parameter id_entidade) and the
// update object that writes those six columns back; a supplier is never inserted or deleted here.
// The database refuses the write to a user without the update right.
void DefineFornecedorBancario(korva::Query &fornecedor, korva::UpdateSql &atualizacao);

// The owner's account row a pick list chose by its "Seq": `conta` reads it from the list's own
// statement (`lista`, parameter ID_ENTIDADE); false when the row is gone.
bool LeContaEscolhida(korva::Query &conta, const QString &lista, double idEntidade,
                      const QVariant &seq);

// A field takes another's value, or is cleared when that one is null.
void CopiaOuLimpa(korva::Field &destino, const korva::Field &origem);
