/*
 * Reads what a settlement e-mail needs from the purchase order, fills the template's tags and
 * stores the result as a pending notification with its files. LeDadosEmailAcerto returns a plain
 * struct that the text functions and EnfileiraEmailAcerto take as input, so no state is kept
 * between calls. Queueing settles the texts and both addresses first and only then opens a
 * transaction, in which each attachment is written to a temporary folder, read back and inserted.
 * Nothing is sent here: the row is stored with ENVIADO at 0.
 */
#include "acerto_email.h"

#include "campo_registro.h"
#include "funcoes_globais.h"
#include "funcoes_texto.h"

#include "platform/db/database.h"
#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/transaction_scope.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace Acerto {

using korva::textoDoCampo;

namespace {

// The error text for a missing connection in EnfileiraEmailAcerto spells this alias out by hand,
// so the two change together.
const QString DataBase = QStringLiteral("Data_Base");

// Returns the query still closed: the caller sets the parameters, if there are any, and then opens
// or executes it. The caller owns it, and it lives until the end of the calling function or block.
std::unique_ptr<korva::Query> consulta(const QStringList &sql)
{
    auto q = std::make_unique<korva::Query>();
    q->setDatabaseName(DataBase);
    q->sql().setLines(sql);
    return q;
}


// Each call works on the text left by the one before, so a tag that arrives inside an inserted
// value can still be replaced by a later step. Without comPecuarista the owner's tag stays in the
// text as written.
QString substitui(QString texto, const DadosEmailAcerto &d, bool comPecuarista)
{
    if (comPecuarista)
        texto = SubstituiTexto(texto, QStringLiteral("<NOME_PECUARISTA>"), d.pecuarista);
    texto = SubstituiTexto(texto, QStringLiteral("<DATA_ABATE>"), d.dataAbate);
    texto = SubstituiTexto(texto, QStringLiteral("<NOME_FANTASIA_EMPRESA>"), d.nomeFantasiaEmpresa);
    texto = SubstituiTexto(texto, QStringLiteral("<CIDADE_EMPRESA>"), d.cidadeEmpresa);
    return SubstituiTexto(texto, QStringLiteral("<UF_EMPRESA>"), d.ufEmpresa);
}

// A DatabaseError carries its message as a QString. Other exceptions are decoded as UTF-8, which
// matches the toStdString() used for the errors thrown in this unit.
QString mensagemErro(const std::exception &e)
{
    if (const auto *db = dynamic_cast<const korva::DatabaseError *>(&e))
        return db->message();
    return QString::fromUtf8(e.what());
}

} // namespace

DadosEmailAcerto LeDadosEmailAcerto(double idOrdemCompra, bool filtraLotes)
{
    // The lot filter sits in the LEFT JOIN condition, not in WHERE, so an order without a matching
    // lot still yields its row, with a null date. The grouping folds the lots into one row per
    // order. For the addresses, concat_ws skips a blank main e-mail and the regexp turns each run
    // of commas, semicolons and spaces into one ";": "A, B" plus "C" gives "A;B;C".
    auto q = consulta({
        QStringLiteral("SELECT /*PRG# 7346*/ to_char(min(LA.DATA), 'DD/MM/YYYY') DATA_ABATE,"),
        QStringLiteral("       EM.CODIGO_EMPRESA, EM.NOME_FANTASIA NOME_FANTASIA_EMPRESA,"),
        QStringLiteral("       EM.CIDADE CIDADE_EMPRESA, EM.UF UF_EMPRESA, EM.E_MAIL_COMPRADOR,"),
        QStringLiteral("       E.NOME PECUARISTA,"),
        QStringLiteral("       regexp_replace(concat_ws(';', NULLIF(trim(E.E_MAIL), ''),"),
        QStringLiteral("                      (SELECT string_agg(trim(EE.EMAIL), ';' ORDER BY EE.ID_ENTIDADE_EMAIL)"),
        QStringLiteral("                         FROM KORVA_VEN.ENTIDADE_EMAIL EE"),
        QStringLiteral("                        WHERE EE.ID_ENTIDADE = E.ID_ENTIDADE AND EE.TIPO = 'PE')),"),
        QStringLiteral("                      '[,; ]+', ';', 'g') E_MAIL_PECUARISTA"),
        QStringLiteral("  FROM KORVA_PEC.ORDEM_COMPRA_GADO O"),
        QStringLiteral("  JOIN KORVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN KORVA_PEC.LOTE_ABATE LA ON LA.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND (CAST(:FILTRA_LOTE_ABATE AS integer) = 0 OR LA.ID_LOTE_ABATE IN"),
        QStringLiteral("        (SELECT C.NUMERO FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 1))"),
        QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)"),
        QStringLiteral(" GROUP BY EM.CODIGO_EMPRESA, EM.NOME_FANTASIA, EM.CIDADE, EM.UF,"),
        QStringLiteral("          EM.E_MAIL_COMPRADOR, E.ID_ENTIDADE, E.NOME, E.E_MAIL"),
    });
    // With 0 the key list is ignored and every lot of the order counts. With 1 the list under key
    // 1 must already be filled, or no lot matches.
    q->paramByName(QStringLiteral("FILTRA_LOTE_ABATE")).setAsInteger(filtraLotes ? 1 : 0);
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(idOrdemCompra);
    q->open();
    DadosEmailAcerto d;
    d.idOrdemCompra = idOrdemCompra;
    // An unknown order gives back a struct with only the order id. Its empty owner address later
    // makes EnfileiraEmailAcerto refuse it.
    if (q->isEmpty())
        return d;
    d.codigoEmpresa = q->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat();
    d.dataAbate = textoDoCampo(*q, "DATA_ABATE");
    d.nomeFantasiaEmpresa = textoDoCampo(*q, "NOME_FANTASIA_EMPRESA");
    d.cidadeEmpresa = textoDoCampo(*q, "CIDADE_EMPRESA");
    d.ufEmpresa = textoDoCampo(*q, "UF_EMPRESA");
    d.pecuarista = textoDoCampo(*q, "PECUARISTA");
    // Trimmed so that an address made of blanks counts as missing when it is tested as the
    // fallback sender.
    d.emailComprador = textoDoCampo(*q, "E_MAIL_COMPRADOR").trimmed();
    d.emailPecuarista = textoDoCampo(*q, "E_MAIL_PECUARISTA");
    return d;
}

QString AssuntoEmailAcerto(const QString &modelo, const DadosEmailAcerto &dados)
{
    return substitui(modelo, dados, false);
}

QString MensagemEmailAcerto(const QString &modelo, const DadosEmailAcerto &dados)
{
    return substitui(modelo, dados, true);
}

bool EnfileiraEmailAcerto(const DadosEmailAcerto &dados, const QList<AnexoEmailAcerto> &anexos)
{
    // The process number 8 is repeated as a literal in the notification INSERT below; both must
    // name the same process.
    auto modelo = consulta({
        QStringLiteral("SELECT /*PRG# 7346*/ P.REMETENTE_DEFAULT EMAIL_REMETENTE, A.ASSUNTO, A.NOME,"),
        QStringLiteral("       A.MENSAGEM, P.ID_PROCESSO_NOTIFICACAO"),
        QStringLiteral("  FROM KORVA.PROCESSO_NOTIFICACAO P"),
        QStringLiteral("  JOIN KORVA.AUTO_TEXTO A ON A.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO"),
        QStringLiteral(" WHERE P.ID_PROCESSO_NOTIFICACAO = 8"),
    });
    modelo->open();
    const bool temModelo = !modelo->isEmpty();
    // A template without a subject is sent under the template's name.
    QString assunto = temModelo ? textoDoCampo(*modelo, "ASSUNTO") : QString();
    // The fallback runs before the tags are replaced, so tags in the template's name are filled in
    // as well. Without a template, subject and body both stay empty and the e-mail can still be
    // queued.
    if (assunto.trimmed().isEmpty() && temModelo)
        assunto = textoDoCampo(*modelo, "NOME");
    assunto = AssuntoEmailAcerto(assunto, dados);
    const QString mensagem =
        MensagemEmailAcerto(temModelo ? textoDoCampo(*modelo, "MENSAGEM") : QString(), dados);
    QString remetente = temModelo ? textoDoCampo(*modelo, "EMAIL_REMETENTE").trimmed() : QString();
    if (remetente.isEmpty())
        remetente = dados.emailComprador;
    // Both address checks come before the try block, so a refusal takes no sequence number and
    // creates no folder.
    if (remetente.isEmpty()) {
        korva::dialogs().message(
            korva::MessageKind::Error,
            QStringLiteral("É necessário configurar o e-mail do Setor de Compras. (Cadastro "
                           "Empresa -> Parâmetros Internet ->  E-Mail Setor Compras)"));
        return false;
    }
    if (dados.emailPecuarista.trimmed().isEmpty()) {
        korva::dialogs().message(
            korva::MessageKind::Error,
            QStringLiteral("Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o "
                           "e-mail configurado\r\nnos Dados Gerais da Entidade ou então e-mail do "
                           "tipo \"Pessoal\" na relação de e-mails\r\ncadastrados."));
        return false;
    }

    try {
        // Declared first inside the try block, so it is destroyed last: the folder and its files
        // are removed after the transaction scope has ended, on success and on failure alike.
        QTemporaryDir pasta;
        if (!pasta.isValid())
            throw std::runtime_error(pasta.errorString().toStdString());
        auto notificacao = consulta({
            QStringLiteral("INSERT /*PRG# 7346*/ INTO KORVA.NOTIFICACAO (ID_NOTIFICACAO,"),
            QStringLiteral("       ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,"),
            QStringLiteral("       REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE,"),
            QStringLiteral("       CODIGO_EMPRESA)"),
            QStringLiteral("VALUES (:ID_NOTIFICACAO, 8, CAST(LOCALTIMESTAMP(0) AS date),"),
            QStringLiteral("       upper(trim(session_user)), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO,"),
            QStringLiteral("       :MENSAGEM, 0, 'KORVA_PEC.LOTE_ABATE', 0, :CODIGO_EMPRESA)"),
        });
        // The scope must be opened on the connection the INSERT runs on, so it is taken from the
        // query itself and checked before being dereferenced.
        korva::Database *banco = notificacao->connection();
        if (!banco)
            throw korva::DatabaseError(QStringLiteral("Database 'Data_Base' not found"));
        // The notification and its attachments are one unit: the sending process never sees a
        // message without its files.
        korva::TransactionScope escopo(*banco);
        // Fetched before the INSERT because the attachment rows need the same id as their link to
        // the notification.
        const double id = ProximoSequencial(QStringLiteral("KORVA.SQ_NOTIFICACAO"));
        notificacao->paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
        notificacao->paramByName(QStringLiteral("REMETENTE")).setAsString(remetente);
        notificacao->paramByName(QStringLiteral("DESTINATARIO")).setAsString(dados.emailPecuarista);
        notificacao->paramByName(QStringLiteral("ASSUNTO")).setAsString(assunto);
        notificacao->paramByName(QStringLiteral("MENSAGEM")).setAsString(mensagem);
        notificacao->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(dados.codigoEmpresa);
        notificacao->execute();

        auto anexo = consulta({
            QStringLiteral("INSERT /*PRG# 7346*/ INTO KORVA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO,"),
            QStringLiteral("       ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"),
            QStringLiteral("VALUES (nextval('korva.sq_notificacao_anexo'), :ID_NOTIFICACAO, :ANEXO,"),
            QStringLiteral("       :NOME_ARQUIVO)"),
        });
        // One prepared INSERT serves all attachments, with its three parameters set anew on each
        // pass. An empty list stores the notification alone.
        for (const AnexoEmailAcerto &a : anexos) {
            const QString caminho = QDir(pasta.path()).filePath(a.nomeArquivo);
            // The writer reports no result, so a file that was not created shows up when it is
            // opened below. That throws, and the notification is dropped too.
            a.grava(caminho);
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::ReadOnly))
                throw std::runtime_error(
                    (a.nomeArquivo + QStringLiteral(": ") + arquivo.errorString()).toStdString());
            anexo->paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
            anexo->paramByName(QStringLiteral("ANEXO")).setAsBytes(arquivo.readAll());
            anexo->paramByName(QStringLiteral("NOME_ARQUIVO")).setAsString(a.nomeArquivo);
            anexo->execute();
        }
        // Reached only after the last attachment is stored. An exception before this point skips
        // the commit, so neither the notification nor the earlier attachments are kept.
        escopo.commit();
    } catch (const std::exception &e) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 QStringLiteral("Erro ao gerar Notificação. Erro: ") + mensagemErro(e));
        return false;
    }
    return true;
}

} // namespace Acerto
