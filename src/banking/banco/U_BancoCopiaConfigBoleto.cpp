/*
 * Replaces one bank's slip-field rows with a copy of another's, for type 0 (barcode), type 1
 * (linha digitável) or both. The opener has to put the origin's code into L_BancoOrigem; the
 * destination is typed or searched in NumEdit1. B_OkClick first settles the banks and types with
 * the user, and only then locks the destination, deletes its rows of the chosen types and inserts
 * the origin's, committing at the end. Counting, deleting and reading share one type condition, so
 * the rows counted, removed and copied are chosen by the same rule.
 */
#include "U_BancoCopiaConfigBoleto.h"

#include "U_Datamodule_Library.h"
#include "U_PesquisaGlobal5.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/silent_abort.h"
#include "platform/ui/control_events.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

TF_BancoCopiaConfigBoleto *F_BancoCopiaConfigBoleto = nullptr;

namespace {

// The type condition: the selector 99 takes every type.
const QString CondicaoTipo = QStringLiteral("TIPO = CASE WHEN :TIPO = 99 THEN TIPO ELSE :TIPO END");

} // namespace

TF_BancoCopiaConfigBoleto::TF_BancoCopiaConfigBoleto(QObject *owner)
    : TCF_BancoCopiaConfigBoleto(owner)
{
    setObjectName(QStringLiteral("F_BancoCopiaConfigBoleto"));
    Q_Config.setName(QStringLiteral("Q_Config"));
    Q_Config.setDatabaseName(QStringLiteral("Data_Base"));
    // B_OkClick embeds these lines as the subquery of its insert, so a filter changed here changes
    // what is copied. The result has to keep the six columns taken from it: ORDEM, NOME_CAMPO,
    // POSICAO, TAMANHO, DESCRICAO and TIPO.
    Q_Config.sql().setLines({QStringLiteral("SELECT * FROM KORVA_FIN.CONFIG_BOLETO"),
                             QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"),
                             QStringLiteral("   AND ") + CondicaoTipo});
}

void TF_BancoCopiaConfigBoleto::FormShow(QObject *)
{
    setActiveControl(CheckBox1);
}

void TF_BancoCopiaConfigBoleto::b_bancoClick(QObject *)
{
    setActiveControl(NumEdit1);
    const QVariant banco = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"CÓDIGO\" FROM KORVA_FIN.BANCO"), 2, 1,
        1, pgWordSearch);
    if (banco.isNull())
        return;
    NumEdit1->setValue(banco.toDouble());
    // Setting the number from code does not leave the field, so the exit handler is called
    // directly to show the bank's name.
    NumEdit1Exit(NumEdit1);
}

void TF_BancoCopiaConfigBoleto::NumEdit1Exit(QObject *)
{
    // Zero stands for no bank chosen: the name is cleared and no lookup is made.
    if (NumEdit1->value() == 0) {
        Label36->clear();
        return;
    }
    Label36->setText(BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                QStringLiteral("CODIGO_BANCO"), {}, qint64(NumEdit1->value()))
                         .toString());
}

void TF_BancoCopiaConfigBoleto::NumEdit1KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(b_banco);
}

// Serves both banks: the origin is asked about one type at a time, the destination about the final
// selector, which may be 99 for both types.
qint64 TF_BancoCopiaConfigBoleto::contaLinhas(const QVariant &banco, int tipo)
{
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines({QStringLiteral("SELECT COUNT(*) FROM KORVA_FIN.CONFIG_BOLETO"),
                      QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"),
                      QStringLiteral("   AND ") + CondicaoTipo});
    q.paramByName(QStringLiteral("CODIGO_BANCO")).setValue(banco);
    q.paramByName(QStringLiteral("TIPO")).setAsInteger(tipo);
    q.open();
    return q.field(0)->asInteger();
}

// Callers carry on without a return after this call, so it must not come back to them:
// abortSilently has to end the whole operation.
void TF_BancoCopiaConfigBoleto::recusa(const QString &mensagem)
{
    korva::dialogs().message(korva::MessageKind::Error, mensagem);
    setActiveControl(NumEdit1);
    korva::abortSilently();
}

// Every refusal and every question comes before anything is written.
void TF_BancoCopiaConfigBoleto::B_OkClick(QObject *)
{
    const QVariant origem = L_BancoOrigem->text().trimmed().toLongLong();
    const qint64 destino = qint64(NumEdit1->value());
    // Copying a bank onto itself would lose its rows, since the delete further down would remove
    // them before the insert could read them.
    if (L_BancoOrigem->text().trimmed() == QString::number(destino))
        recusa(tr("Não é permitido fazer a copia para o mesmo banco!"));
    if (destino == 0
        || BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"),
                      QStringLiteral("CODIGO_BANCO"), {}, destino)
               .isNull())
        recusa(tr("Banco Destino não cadastrado!"));

    // A ticked type with no rows in the origin needs the user's consent and is then unticked,
    // which protects the destination. With both ticked and only barcode rows in the origin, a Yes
    // leaves type 0 alone, so the destination's type 1 rows stay; selector 99 would have deleted
    // them with nothing to put in their place.
    const auto continuaSemTipo = [&](QCheckBox *caixa, int tipo, const QString &pergunta) {
        if (!caixa->isChecked() || contaLinhas(origem, tipo) > 0)
            return;
        if (korva::dialogs().message(korva::MessageKind::Confirmation, pergunta,
                                     korva::MessageButtons::YesNo)
            != korva::ModalResult::Yes)
            korva::abortSilently();
        caixa->setChecked(false);
    };
    continuaSemTipo(CheckBox1, 0,
                    tr("O Banco Origem não possui configurações para Código de Barras! Deseja "
                       "continuar mesmo assim?"));
    continuaSemTipo(CheckBox2, 1,
                    tr("O Banco Origem não possui configurações para Linha Digitável! Deseja "
                       "continuar mesmo assim?"));
    // This test has to follow the two questions, because their answers may have unticked the last
    // type.
    if (!CheckBox1->isChecked() && !CheckBox2->isChecked()) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 tr("Nenhum tipo de configuração selecionado para a cópia!"));
        korva::abortSilently();
    }
    // Both boxes give 99, the first alone 0 and the second alone 1; at least one is ticked by now.
    const int tipo = CheckBox1->isChecked() && CheckBox2->isChecked() ? 99
                     : CheckBox1->isChecked()                         ? 0
                                                                      : 1;

    // The count uses the final selector, so the question is asked only when rows that would really
    // be replaced exist.
    if (contaLinhas(destino, tipo) > 0
        && korva::dialogs().message(korva::MessageKind::Confirmation,
                                    tr("O Banco Destino já possui configurações! Deseja "
                                       "regravá-las?"),
                                    korva::MessageButtons::YesNo)
               != korva::ModalResult::Yes)
        korva::abortSilently();

    // The delete and the insert share this scope and are committed together. It opens after the
    // last question, so no transaction waits for the user's answers.
    korva::TransactionScope escopo(*DataModule_Library->Database1);
    // The destination stays registered until the copy ends (the rows name it without a key).
    korva::Query trava;
    trava.setDatabaseName(QStringLiteral("Data_Base"));
    trava.sql().setLines({QStringLiteral("SELECT 1 FROM KORVA_FIN.BANCO"),
                          QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO FOR KEY SHARE")});
    trava.paramByName(QStringLiteral("CODIGO_BANCO")).setValue(destino);
    trava.open();
    // The bank found earlier may have been deleted while the questions were open, so its existence
    // is tested again, now under the lock. FOR KEY SHARE blocks deletion and key changes but lets
    // others update the bank's remaining columns.
    if (trava.isEmpty())
        recusa(tr("Banco Destino não cadastrado!"));
    // The old rows go first: run after the insert, the same condition would also remove the fresh
    // copies.
    korva::Query apaga;
    apaga.setDatabaseName(QStringLiteral("Data_Base"));
    apaga.sql().setLines({QStringLiteral("DELETE FROM KORVA_FIN.CONFIG_BOLETO"),
                          QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"),
                          QStringLiteral("   AND ") + CondicaoTipo});
    apaga.paramByName(QStringLiteral("CODIGO_BANCO")).setValue(destino);
    apaga.paramByName(QStringLiteral("TIPO")).setAsInteger(tipo);
    apaga.execute();
    // The origin's rows as Q_Config reads them, written in one statement; the sequence gives the
    // keys.
    korva::Query copia;
    copia.setDatabaseName(QStringLiteral("Data_Base"));
    // The cast gives the parameter a type, which its bare place in a select list does not supply.
    copia.sql().setLines({
        QStringLiteral("INSERT INTO KORVA_FIN.CONFIG_BOLETO (ORDEM, CODIGO_BANCO,"),
        QStringLiteral("       NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO)"),
        QStringLiteral("SELECT Q.ORDEM, CAST(:DESTINO AS numeric), Q.NOME_CAMPO,"),
        QStringLiteral("       Q.POSICAO, Q.TAMANHO, Q.DESCRICAO, Q.TIPO"),
        QStringLiteral("  FROM ("),
    });
    for (const QString &linha : Q_Config.sql().lines())
        copia.sql().add(linha);
    copia.sql().add(QStringLiteral(") Q"));
    // The statement carries two bank codes under different names: DESTINO is written into the new
    // rows, while CODIGO_BANCO, from the embedded Q_Config text, picks the origin's rows.
    copia.paramByName(QStringLiteral("DESTINO")).setValue(destino);
    copia.paramByName(QStringLiteral("CODIGO_BANCO")).setValue(origem);
    copia.paramByName(QStringLiteral("TIPO")).setAsInteger(tipo);
    copia.execute();
    escopo.commit();
    // The message waits for the commit, so the destination is not kept locked while it is on
    // screen.
    korva::dialogs().message(korva::MessageKind::Information, tr("Copia Efetuada!"));
}

void TF_BancoCopiaConfigBoleto::B_CancelClick(QObject *)
{
    close();
}
