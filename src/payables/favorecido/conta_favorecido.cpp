/*
 * Supplies lookups, statement definitions and widget settings for payee bank data, keeping no
 * state between calls: each function works on what its caller passes or on a local query dropped
 * on return. None of them writes to the database. DefineFornecedorBancario only prepares the
 * supplier query and its update statement, so the caller still has to bind id_entidade, open it,
 * post and apply the change. TipoPessoaDoItem turns the radio item into the letter from which
 * AjustaTipoFavorecido picks the label and mask.
 */
#include "conta_favorecido.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/edit_mask.h"

#include <QLabel>
#include <QLineEdit>

// Searches for a blocking row, not a valid one, so an empty result means the account may be used.
// If the same account is registered twice, once active and once with ATIVA 0, the inactive row is
// enough to refuse it. Both sides of the agency and account comparisons go through
// numero_bancario, so stored and typed values are compared in the same form.
bool ValidaContaFavorecido(double codEntidade, double banco, const QString &agencia,
                           const QString &conta)
{
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines({
        QStringLiteral("select /*PRG# 3362*/ c.id_conta_corrente_entidade"),
        QStringLiteral("  from korva_fin.conta_corrente_entidade c"),
        QStringLiteral("  join korva_ven.entidade e on e.id_entidade = c.id_entidade"),
        QStringLiteral(" where coalesce(c.ativa, 1) = 0"),
        QStringLiteral("   and c.codigo_banco = :BANCO"),
        QStringLiteral("   and korva_fin.numero_bancario(c.agencia) = korva_fin.numero_bancario(:AGENCIA)"),
        QStringLiteral("   and korva_fin.numero_bancario(c.conta) = korva_fin.numero_bancario(:CONTA)"),
        QStringLiteral("   and e.id_entidade = :ID_ENTIDADE"),
        QStringLiteral(" limit 1"),
    });
    q.paramByName(QStringLiteral("BANCO")).setAsFloat(banco);
    q.paramByName(QStringLiteral("AGENCIA")).setAsString(agencia);
    q.paramByName(QStringLiteral("CONTA")).setAsString(conta);
    q.paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(codEntidade);
    q.open();
    return q.isEmpty();
}

QString MensagemContaFavorecidoInativa()
{
    return QStringLiteral("Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de "
                          "Fornecedor! Não pode ser utilizada, por favor verifique.");
}

// A null, blank or non-numeric entity returns an empty mask before the query is opened. The left
// join keeps the entity's row even when config_korva has none, and a TIPO_ENTIDADE other than J or
// F yields a null mask.
QString BuscaMascaraCnpjCpf(const QVariant &entidade, bool porId)
{
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines({
        QStringLiteral("select /*PRG#3357*/ case e.tipo_entidade when 'J' then c.mascara_cnpj"),
        QStringLiteral("                                        when 'F' then c.mascara_cpf end mascara"),
        QStringLiteral("  from korva_ven.entidade e"),
        QStringLiteral("  left join korva.config_korva c on true"),
        porId ? QStringLiteral(" where e.id_entidade = :ENTIDADE")
              : QStringLiteral(" where e.codigo_entidade = :ENTIDADE"),
    });
    korva::Param &p = q.paramByName(QStringLiteral("ENTIDADE"));
    if (entidade.isNull() || entidade.toString().trimmed().isEmpty())
        return {};
    bool numero = false;
    const double valor = entidade.toString().trimmed().toDouble(&numero);
    if (!numero)
        return {};
    p.setAsFloat(valor);
    q.open();
    return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("mascara"))->asString();
}

QString TipoPessoaDoItem(int item)
{
    switch (item) {
    case 0:
        return QStringLiteral("J");
    case 1:
        return QStringLiteral("F");
    default:
        return {};
    }
}

void AjustaTipoFavorecido(int item, QLabel *rotulo, QWidget *edicao)
{
    const QString tipo = TipoPessoaDoItem(item);
    if (tipo.isEmpty())
        return;
    if (rotulo)
        rotulo->setText(tipo == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    const QString mascara = MascaraTipoPessoa(tipo);
    // A DBEdit takes the mask as it is written, while a plain QLineEdit needs it converted to Qt's
    // own mask syntax. Another kind of widget, or null, gets no mask, though the label has already
    // changed.
    if (auto *e = qobject_cast<korva::DBEdit *>(edicao))
        e->setEditMask(mascara);
    else if (auto *l = qobject_cast<QLineEdit *>(edicao))
        l->setInputMask(korva::EditMask(mascara).qtInputMask());
}

void PreencheNomeBanco(const korva::Field &codigo, korva::Field &nome)
{
    const QString banco = codigo.asString().trimmed();
    if (banco.isEmpty() || banco.toDouble() == 0) {
        korva::dialogs().message(korva::MessageKind::Error, QStringLiteral("Este Banco não existe!"));
        return;
    }
    const QVariant descricao = BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                          QStringLiteral("CODIGO_BANCO"), {}, banco);
    // Clearing keeps the previous bank's name from staying beside a code that matches no bank.
    if (descricao.isNull())
        nome.clear();
    else
        nome.setValue(descricao);
}

void DefineFornecedorBancario(korva::Query &fornecedor, korva::UpdateSql &atualizacao)
{
    fornecedor.setName(QStringLiteral("Q_Fornecedor"));
    fornecedor.setDatabaseName(QStringLiteral("Data_Base"));
    fornecedor.sql().setLines({
        QStringLiteral("select /*PRG# 3357*/ id_entidade, cgc, codigo_banco, codigo_agencia, digito_agencia,"),
        QStringLiteral("       conta_corrente_fornecedor, digito_conta_corrente, tipo_conta, ")
            + korva::RowVersion::column(QStringLiteral("fornecedor")),
        QStringLiteral("  from korva_mat.fornecedor"),
        QStringLiteral(" where id_entidade = :id_entidade"),
    });
    // Posting only changes the cached row; the update below reaches the database when the caller
    // applies the updates. The row version selected above has to stay in the column list, because
    // the update's check relies on it.
    fornecedor.setCachedUpdates(true);
    fornecedor.setUpdateObject(&atualizacao);
    atualizacao.modifySql().setLines({
        QStringLiteral("update /*PRG# 3357*/ korva_mat.fornecedor"),
        QStringLiteral("   set codigo_banco = :codigo_banco, codigo_agencia = :codigo_agencia,"),
        QStringLiteral("       digito_agencia = :digito_agencia,"),
        QStringLiteral("       conta_corrente_fornecedor = :conta_corrente_fornecedor,"),
        QStringLiteral("       digito_conta_corrente = :digito_conta_corrente, tipo_conta = :tipo_conta"),
        QStringLiteral(" where id_entidade = :OLD_id_entidade"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
}

// Wraps the list's statement as a subquery, so lista must expose a column named exactly "Seq" (the
// quotes make the case count), use the parameter ID_ENTIDADE and carry no closing semicolon. The
// numbering is computed again on this read: Seq 3 means the third row now, which is the row the
// user saw only if the accounts have not changed meanwhile.
bool LeContaEscolhida(korva::Query &conta, const QString &lista, double idEntidade,
                      const QVariant &seq)
{
    conta.setDatabaseName(QStringLiteral("Data_Base"));
    conta.sql().setLines({QStringLiteral("select * from ("), lista,
                          QStringLiteral(") y where \"Seq\" = :SEQ")});
    conta.paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(idEntidade);
    conta.paramByName(QStringLiteral("SEQ")).setValue(seq);
    conta.open();
    return !conta.isEmpty();
}

void CopiaOuLimpa(korva::Field &destino, const korva::Field &origem)
{
    if (origem.isNull())
        destino.clear();
    else
        destino.setValue(origem.value());
}
