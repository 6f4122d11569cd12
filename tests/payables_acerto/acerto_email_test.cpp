// The settlement e-mail queued for the sending process: the notification and its attachments
// stored as one unit, the template's tags, the owner's addresses and the refusals.
#include "acerto_fixture.sql.h"
#include "payables_fixture.h"

#include "acerto_email.h"
#include "funcoes_globais.h"
#include "weighing/romaneio_texto.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// Queues settlement e-mails for order 1234 and reads the result back from the notification tables
// with SQL. SetUp() adds a template, its sender and the owner's addresses to the settlement
// fixture; dados() then loads the message data, and EnfileiraEmailAcerto takes it together with
// the attachments. An attachment is a name and a callback that writes its bytes at the path it is
// given. The callbacks note their paths in `escritos`, through which nenhumArquivoFica() checks
// that neither the files nor their folders are left behind.
class AcertoEmailTest : public PayablesTest
{
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        exec(kAcertoFixture);
        // The two lots get different dates so that the choice of lots shows in the message. The
        // owner's own e_mail is two blanks, which has to count as no address, and the "CO" address
        // must stay out of the recipients. This runs after kAcertoFixture because an UPDATE of
        // lots 56 and 57 before they exist would change nothing, without an error.
        exec(R"(
            TRUNCATE korva.notificacao, korva.notificacao_anexo, korva.processo_notificacao,
                     korva.auto_texto, korva_ven.entidade_email CASCADE;
            UPDATE korva_fis.empresa SET nome_fantasia = 'KORVA MATRIZ', cidade = 'Araguaína',
                   uf = 'TO', e_mail_comprador = 'compras@korva.example' WHERE codigo_empresa = 1;
            UPDATE korva_pec.lote_abate SET data = DATE '2026-03-02' WHERE id_lote_abate = 56;
            UPDATE korva_pec.lote_abate SET data = DATE '2026-03-05' WHERE id_lote_abate = 57;
            UPDATE korva_ven.entidade SET e_mail = '  ' WHERE id_entidade = 1;
            INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo, email) VALUES
                (1, 1, 'PE', 'joao@fazenda.example'), (2, 1, 'CO', 'contador@example.com'),
                (3, 1, 'PE', 'escritorio@fazenda.example');
            INSERT INTO korva.auto_texto (id_auto_texto, nome, assunto, mensagem) VALUES
                (8, 'ACERTO', 'Acerto <DATA_ABATE> <NOME_PECUARISTA> <NOME_FANTASIA_EMPRESA>',
                 'Prezado <NOME_PECUARISTA>,' || chr(13) || chr(10)
                 || 'abate de <DATA_ABATE> em <CIDADE_EMPRESA>/<UF_EMPRESA>.');
            INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao,
                id_auto_texto, remetente_default) VALUES (8, 'ACERTO', 8, 'acertos@korva.example');
        )");
    }

    // Writes `bytes` at the path and remembers it.
    Acerto::AnexoEmailAcerto anexo(const QString &nome, const QByteArray &bytes)
    {
        // The bytes are captured by value, since the callback runs after anexo() has returned. The
        // path is noted before the file is opened, so that a failed write is checked for leftovers
        // as well.
        return {nome, [this, bytes](const QString &caminho) {
                    escritos << caminho;
                    QFile f(caminho);
                    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                        throw std::runtime_error("write failed");
                }};
    }

    // Reads the database again at each call, so a test sees its own updates. With `filtra` the
    // lots come from the list filled by GravaClausulaIn.
    Acerto::DadosEmailAcerto dados(bool filtra = false)
    {
        return Acerto::LeDadosEmailAcerto(1234, filtra);
    }

    // Notifications before the slash, attachments after it: one message with two attachments would
    // give "1/2".
    std::string filas()
    {
        return scalar("SELECT (SELECT count(*) FROM korva.notificacao) || '/' || "
                      "(SELECT count(*) FROM korva.notificacao_anexo)");
    }

    // Passes on an empty `escritos` too, so a test has to prove by other means that the callbacks
    // ran.
    void nenhumArquivoFica()
    {
        for (const QString &c : escritos)
            EXPECT_FALSE(QFileInfo::exists(c)) << c.toStdString();
        for (const QString &c : escritos)
            EXPECT_FALSE(QFileInfo::exists(QFileInfo(c).path())) << c.toStdString();
    }

    QStringList escritos;
};

} // namespace

TEST_F(AcertoEmailTest, TheStatementAndTheSlipAreQueuedWithTheNotification)
{
    const QByteArray pdf("%PDF-1.4 acerto\n"), txt("ROMANEIO\r\nLOTE 56\r\n");
    const QString slip = korva::romaneio::NomeArquivoRomaneioAcerto(1234, 56);
    EXPECT_EQ(slip, "ROMANEIO_DE_ABATE_ACERTO_OC1234LOTE_56.txt");
    ASSERT_TRUE(Acerto::EnfileiraEmailAcerto(
        dados(), {anexo(QStringLiteral("ACERTO_OC1234.PDF"), pdf), anexo(slip, txt)}));
    // The subject keeps <NOME_PECUARISTA> as text while the date and the company's name are filled
    // in; the message body does replace the owner's tag. concat_ws leaves out nulls, so a null
    // column would shorten the text and fail the comparison.
    EXPECT_EQ(scalar("SELECT concat_ws('|', id_processo_notificacao, data_criacao = current_date, "
                     "usuario_criacao = upper(session_user), tipo, remetente, destinatario, assunto, "
                     "enviado, tabela, chave, codigo_empresa) FROM korva.notificacao"),
              "8|t|t|E|acertos@korva.example|joao@fazenda.example;escritorio@fazenda.example|"
              "Acerto 02/03/2026 <NOME_PECUARISTA> KORVA MATRIZ|0|KORVA_PEC.LOTE_ABATE|0|1");
    EXPECT_EQ(scalar("SELECT mensagem FROM korva.notificacao"),
              "Prezado João Pecuarista,\r\nabate de 02/03/2026 em Araguaína/TO.");
    // The 'escape' encoding leaves plain ASCII, CR and LF included, as it is, so the stored bytes
    // compare directly with the originals. The order by id also checks that the attachments keep
    // the order of the list.
    EXPECT_EQ(scalar("SELECT string_agg(nome_arquivo || '=' || encode(anexo, 'escape'), '#' "
                     "ORDER BY id_notificacao_anexo) FROM korva.notificacao_anexo a "
                     "JOIN korva.notificacao n USING (id_notificacao)"),
              "ACERTO_OC1234.PDF=" + pdf.toStdString() + "#" + slip.toStdString() + "="
                  + txt.toStdString());
    EXPECT_EQ(scalar("SELECT count(*) FROM korva.notificacao WHERE id_notificacao = "
                     "(SELECT last_value FROM korva.sq_notificacao)"),
              "1");
    nenhumArquivoFica();
}

TEST_F(AcertoEmailTest, TheOwnersAddressesAndTheSlaughterDateFollowTheChosenLots)
{
    // With an address of its own the entity comes first, its comma turned into a semicolon, and
    // the "PE" addresses follow.
    exec("UPDATE korva_ven.entidade SET e_mail = 'dono@fazenda.example, outro@fazenda.example' "
         "WHERE id_entidade = 1");
    EXPECT_EQ(dados().emailPecuarista,
              "dono@fazenda.example;outro@fazenda.example;joao@fazenda.example;"
              "escritorio@fazenda.example");
    EXPECT_EQ(dados().dataAbate, "02/03/2026");
    // The list is emptied first so that lot 57 stands alone in it; the date then moves from lot
    // 56's 02/03 to 05/03.
    LimpaClausulaIn(1);
    GravaClausulaIn(1, 57.0);
    EXPECT_EQ(dados(true).dataAbate, "05/03/2026");
    EXPECT_EQ(dados(true).nomeFantasiaEmpresa, "KORVA MATRIZ");
}

TEST_F(AcertoEmailTest, WithoutASenderOrAnOwnerAddressNothingIsQueued)
{
    exec("UPDATE korva.processo_notificacao SET remetente_default = NULL");
    // The buyer's address stands in for the template's sender.
    ASSERT_TRUE(Acerto::EnfileiraEmailAcerto(dados(), {}));
    EXPECT_EQ(scalar("SELECT remetente FROM korva.notificacao"), "compras@korva.example");
    // Removes the message just queued, so that the final "0/0" speaks for the two refusals.
    exec("DELETE FROM korva.notificacao");

    exec("UPDATE korva_fis.empresa SET e_mail_comprador = NULL");
    dialogs->expectMessage(korva::MessageKind::Error,
                           "É necessário configurar o e-mail do Setor de Compras. (Cadastro "
                           "Empresa -> Parâmetros Internet ->  E-Mail Setor Compras)");
    EXPECT_FALSE(Acerto::EnfileiraEmailAcerto(dados(), {anexo("ACERTO_OC1234.PDF", "x")}));

    // The sender is restored so that the call gets past that check and reaches the one for the
    // owner's address. The entity's own e_mail is still blank, so deleting the list leaves no
    // recipient.
    exec("UPDATE korva.processo_notificacao SET remetente_default = 'acertos@korva.example';"
         "DELETE FROM korva_ven.entidade_email");
    dialogs->expectMessage(korva::MessageKind::Error,
                           "Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o "
                           "e-mail configurado\r\nnos Dados Gerais da Entidade ou então e-mail do "
                           "tipo \"Pessoal\" na relação de e-mails\r\ncadastrados.");
    EXPECT_FALSE(Acerto::EnfileiraEmailAcerto(dados(), {anexo("ACERTO_OC1234.PDF", "x")}));
    EXPECT_EQ(filas(), "0/0");
    // Both refusals come before any attachment is written.
    EXPECT_TRUE(escritos.isEmpty());
}

TEST_F(AcertoEmailTest, AFailingAttachmentQueuesNothing)
{
    QList<Acerto::AnexoEmailAcerto> anexos{anexo("ACERTO_OC1234.PDF", "%PDF")};
    // The second callback notes its path and fails without creating a file, after the first one
    // has written its own.
    anexos << Acerto::AnexoEmailAcerto{
        QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC1234LOTE_56.txt"),
        [this](const QString &caminho) {
            escritos << caminho;
            throw std::runtime_error("Lote sem pesagens.");
        }};
    dialogs->expectMessage(korva::MessageKind::Error,
                           "Erro ao gerar Notificação. Erro: Lote sem pesagens.");
    EXPECT_FALSE(Acerto::EnfileiraEmailAcerto(dados(), anexos));
    EXPECT_EQ(filas(), "0/0");
    // Both callbacks ran, so the leftover check below covers the written file as well as the path
    // of the failed one.
    EXPECT_EQ(escritos.size(), 2);
    nenhumArquivoFica();
    // The session is usable afterwards, outside any transaction.
    EXPECT_EQ(scalar("SELECT CASE WHEN now() = statement_timestamp() THEN 'livre' ELSE 'em transação' END"),
              "livre");
}

TEST_F(AcertoEmailTest, AnEmptyTemplateSubjectIsTheTemplatesName)
{
    // A null subject falls back to the template's `nome`, "ACERTO" in the fixture.
    exec("UPDATE korva.auto_texto SET assunto = NULL");
    ASSERT_TRUE(Acerto::EnfileiraEmailAcerto(dados(), {}));
    EXPECT_EQ(scalar("SELECT assunto FROM korva.notificacao"), "ACERTO");
}
