// The order form and the approval layout of the register, their preview and PDF, and the
// e-mail of the order form through the mail library to a fake SMTP listener on 127.0.0.1.
#include "ordem_compra_fixture.h"
#include "pdf_text.h"

#include "U_AutenticaSenha.h"
#include "U_Preview.h"
#include "user_error.h"

#include "platform/mail/sendmail.h"
#include "platform/report/report_engine.h"
#include "platform/ui/control_events.h"
#include "support/fake_smtp.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QTemporaryDir>

namespace {

using korva::test::FakeSmtpServer;

// SetUp creates the order these tests send as number 7, so the number is fixed in the expected
// question.
const QString Confirma = QStringLiteral("Deseja enviar a Ordem de Compra 7 por e-mail ao Fornecedor?");
// A failed send reports twice: this text comes in a message box, while Falha2 arrives as an
// exception through the application's handler. The failure test expects them by those separate
// routes.
const QString Falha1 = QStringLiteral("Problemas no envio do e-mail...");
const QString Falha2 = QStringLiteral("Problemas no envio do e-mail do fornecedor ...");

// Fixture for printing and mailing order 7. It adds mail settings, a price table, two items, a
// certificate and a key to the base fixture, then opens the window. The helpers answer the
// dialogs, lay out a report without a preview, and read back what a send left in the database or
// on disk.
class OrdemCompraImpressao : public OrdemCompraTest
{
protected:
    // The order of steps matters: the base fixture comes first, then the environment, then the
    // rows, and the window is opened last on finished data.
    void SetUp() override
    {
        OrdemCompraTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(chaves.isValid());
        // The send's private folder is made under TMPDIR: a test can see whether it is left.
        antigoTmp = qgetenv("TMPDIR");
        // Keys and certificates go into chaves, not here, so whatever sobras() finds under temp in
        // the sending tests was left by the send itself.
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        cert = chaves.filePath("correio.pem");
        key = chaves.filePath("correio.key");
        ASSERT_TRUE(korva::test::makeTestCertificate(cert, key, "IP:127.0.0.1"));
        const QString chave = chaves.filePath("mail.key");
        QFile f(chave);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("8899aabbccddeeff00112233445566778899aabbccddeeff0011223344556677\n");
        f.close();
        // Passwords stored on the company are encrypted under this key, and decifra() depends on
        // the same setting to read them back. One test removes it to see a send without a key.
        qputenv("KORVA_MAIL_KEY_FILE", QFile::encodeName(chave));
        // The listener's own certificate doubles as the trusted authority. A listener started with
        // a different certificate is therefore refused, which the untrusted case relies on.
        qputenv("KORVA_MAIL_CA_FILE", QFile::encodeName(cert));
        // Thirty seconds leaves room for a slow machine. The failure test shortens it for the
        // listener that stays silent.
        qputenv("KORVA_MAIL_TIMEOUT_MS", "30000");

        // The company, entity and parameter rows are updated, not inserted, so they must already
        // exist from the base fixture. Port 25 is a placeholder until servidorNaPorta() writes the
        // listener's port. The remember flag starts at 0 with a NULL password, which is the
        // "0|<null>" state the tests compare with.
        exec(R"(
            TRUNCATE korva_fin.banco, korva_pec.preco_originacao_item, korva_pec.preco_originacao,
                     korva_pec.especie_gado CASCADE;
            UPDATE korva_fis.empresa SET cgc = '12.345.678/0001-95', inscricao_estadual = '1234567',
                   endereco = 'Rodovia BR-163', numero = 'Km 12', cidade = 'Campo Grande',
                   fone = '(67) 3333-1000', fax = '(67) 3333-1001',
                   smtp = '127.0.0.1', porta = 25, pop3 = 110,
                   possui_conexao_segura_ssl = 0, utiliza_autenticacao_servidor = 1,
                   gravar_senha_autenticacao = 0, senha_autenticacao = NULL,
                   e_mail_comprador = 'compras@frigorifico.test'
             WHERE codigo_empresa = 1;
            UPDATE korva_ven.entidade SET e_mail = 'pecuarista@fazenda.test', fone = '(67) 9999-0001'
             WHERE id_entidade = 1;
            UPDATE korva_pec.parametro_ordem_compra_gado
               SET termo_de_aceite = 'Declaro que aceito as condições desta ordem.'
             WHERE codigo_empresa = 1;
            INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao) VALUES
                (1, 'Boi Gordo'), (2, 'Vaca Gorda');
            INSERT INTO korva_fin.banco VALUES (1, 'Banco do Brasil'), (237, 'Bradesco');
            INSERT INTO korva_pec.preco_originacao (id_preco_originacao, codigo_empresa, descricao,
                vigencia_inicial, vigencia_final)
                VALUES (1, 1, 'Tabela de dezembro', '2026-12-01', '2026-12-31');
            INSERT INTO korva_pec.preco_originacao_item (id_preco_originacao_item,
                id_preco_originacao, id_especie_gado, valor_arroba, valor_base,
                valor_margem_negociacao)
                VALUES (1, 1, 1, 310.50, 310.50, 4.25), (2, 1, 2, 290, 290, 3);
        )");
        // Must follow the price table insert, because the order refers to table 1. That link is
        // where the reports get the table price and tolerance.
        ordem(7, 0, "PE", "id_preco_originacao = 1, data_emissao = '2026-12-01', quantidade_caminhao = 2");
        // The two items differ in species, count and price so that a mixed-up row shows in the
        // totals. Item 71 at 315.10 is 4.60 above its table price of 310.50, past the margin of
        // 4.25; item 72 at 292 is 2 above 290, within its margin of 3.
        exec(R"(
            INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado,
                id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_pauta,
                valor_arroba) VALUES (71, 7, 1, 12, 18.5, 300, 315.10), (72, 7, 2, 8, 14, 280, 292);
        )");
        abre();
        // The print and send clicks carry no order number, so the window has to stand on order 7
        // before a test presses either button.
        ASSERT_TRUE(F_OrdemCompra->MainTable->locate("Número Ordem Compra", 7));
    }

    // Environment variables belong to the process, not to the fixture, so they would reach later
    // tests in the same run if they were left set. The base fixture is torn down first, while the
    // settings still hold.
    void TearDown() override
    {
        OrdemCompraTest::TearDown();
        qputenv("TMPDIR", antigoTmp);
        for (const char *n : {"KORVA_MAIL_KEY_FILE", "KORVA_MAIL_CA_FILE", "KORVA_MAIL_TIMEOUT_MS"})
            qunsetenv(n);
    }

    // The listener's port is known only at run time, and the window is already open by then. The
    // tests therefore depend on the send reading the company row afresh.
    void servidorNaPorta(int porta)
    {
        exec("UPDATE korva_fis.empresa SET porta = " + std::to_string(porta)
             + " WHERE codigo_empresa = 1");
    }

    // The ids run against the payment dates on purpose: advance 1 is paid on the 3rd and advance 2
    // on the 2nd, so sorting by id and sorting by date give different results. The total is
    // 1500.10 + 2000.25 = 3500.35.
    void adiantamentos()
    {
        exec(R"(
            INSERT INTO korva_pec.adiantamento_compra_gado (id_adiantamento_compra_gado,
                id_ordem_compra_gado, data_pagamento, valor, tipo, favorecido, codigo_banco,
                agencia, conta_corrente, deduz_acerto_final) VALUES
                (1, 7, '2026-12-03', 1500.10, 'ICMS COMPRA', 'Joaquim Ferreira Bastos', 1,
                 '1234', '55678-9', 1),
                (2, 7, '2026-12-02', 2000.25, 'ADIANTAMENTO', 'Joaquim Ferreira Bastos', 237,
                 '0987', '1122-3', 0);
        )");
    }

    // The user answers the password dialog: the password typed and the remember box.
    void respondeSenha(korva::test::ModalScript &script, const QString &senha, bool lembrar,
                       const QString &esperada = {})
    {
        // The lambda runs later, inside the click that sends, when this method has already
        // returned; it therefore captures its values by copy. An omitted esperada means the dialog
        // must open with an empty password.
        script.expect("F_AutenticaSenha", [=](korva::Form &f) {
            auto &d = static_cast<TF_AutenticaSenha &>(f);
            EXPECT_EQ(d.edtEmail->text(), "compras@frigorifico.test");
            EXPECT_EQ(d.edtSenha->text(), esperada);
            d.edtSenha->setText(senha);
            d.cbGravaSenha->setChecked(lembrar);
            korva::userClick(d.B_Confirma);
        });
    }

    // The dialogs open inside this click, so their answers must be scripted before it is called.
    void envia() { korva::userClick(F_OrdemCompra->b_enviar); }

    // Hidden entries are listed too, so a leftover whose name starts with a dot is also found.
    QStringList sobras() const
    {
        return QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Joins the remember flag and the stored password: "0|<null>" when nothing is remembered,
    // otherwise "1|" and the ciphertext, which callers take from position 2. Without coalesce a
    // NULL password would turn the whole SQL concatenation into NULL.
    std::string empresaCorreio()
    {
        return scalar("SELECT gravar_senha_autenticacao || '|' || coalesce(senha_autenticacao, "
                      "'<null>') FROM korva_fis.empresa WHERE codigo_empresa = 1");
    }

    // Takes the whole row as JSON, so comparing it before and after a send catches a change in any
    // column, not just the ones a test thought of.
    std::string entidade()
    {
        return scalar("SELECT row_to_json(e)::text FROM korva_ven.entidade e WHERE id_entidade = 1");
    }

    static std::string decifra(const std::string &texto)
    {
        // Zero-filled, so the result is an empty string if Decrypt writes nothing.
        char saida[KORVA_MAIL_SHORT_TEXT_BUFFER] = {};
        Decrypt(texto.c_str(), saida);
        return saida;
    }

    // Opens the report queries for order 7, builds the chosen layout in memory and closes the main
    // query. The advances query is not closed here, and the order form test checks that it is
    // still active afterwards.
    korva::ReportLayout layout(bool aprovacao)
    {
        F_OrdemCompra->AbreRelatorio(7);
        korva::ReportLayout l = korva::ReportEngine::build(aprovacao ? *F_OrdemCompra->ppReportAnexo
                                                                     : *F_OrdemCompra->ppReport1);
        F_OrdemCompra->Q_Relatorio.close();
        return l;
    }

    // Puts the texts of all pages into one list, in page order. contains() and count() on that
    // list match a whole printed text; to find a fragment, join the list first.
    static QStringList textos(const korva::ReportLayout &l)
    {
        QStringList t;
        for (int p = 0; p < l.pageCount(); ++p)
            t << l.texts(p);
        return t;
    }

    QTemporaryDir temp;
    QTemporaryDir chaves;
    QByteArray antigoTmp;
    QString cert;
    QString key;
};

TEST_F(OrdemCompraImpressao, ReportQueryReadsTheOrderItemsCompanyAndParties)
{
    exec("INSERT INTO korva_pec.pecuarista (id_entidade, possui_cnpj, cnpj) VALUES (1, 1, "
         "'11.222.333/0001-81')");
    // The two distances are added in the report: 35 + 107.5 = 142.5, the km_frete expected below.
    exec("INSERT INTO korva_pec.propriedade_rural_distancia VALUES (1, 1, 35, 107.5)");
    F_OrdemCompra->AbreRelatorio(7);
    korva::DataSet &r = F_OrdemCompra->Q_Relatorio;
    // One row per item. The fields below are read from the first row, so the species, item value
    // and table prices are those of item 71, while valor_total and the head count (12 + 8 = 20)
    // already cover both items.
    ASSERT_EQ(r.recordCount(), 2);
    auto v = [&](const char *nome) { return r.fieldByName(nome)->asString(); };
    EXPECT_EQ(v("fornecedor"), "Frigorífico Um");
    EXPECT_EQ(v("EnderecoEmpresa"), "Rodovia BR-163, Km 12");
    EXPECT_EQ(v("FoneFax"), "(67) 3333-1000 / (67) 3333-1001");
    EXPECT_EQ(v("CNPJ_INSCRICAO"), "12.345.678/0001-95 / 1234567");
    EXPECT_EQ(v("host_pop3"), "127.0.0.1");
    // The owner and the assessor by the codes the windows show (keys 1 and 2).
    EXPECT_EQ(v("id_entidade_proprietario"), "00001001");
    EXPECT_EQ(v("id_entidade_acessor"), "00002001");
    EXPECT_EQ(v("Id_Propriedade_Rural"), "00000001");
    EXPECT_EQ(v("CPF_CNPJ"), "11.222.333/0001-81"); // a natural person with a CNPJ
    EXPECT_EQ(v("TipoFrete"), "A Cargo do Produtor");
    EXPECT_EQ(v("TipoPeso"), "Vivo");
    EXPECT_EQ(v("km_frete"), "142.5");
    EXPECT_EQ(v("descricao_especie"), "Boi Gordo");
    EXPECT_EQ(v("ValorItem"), "69952.2");  // 18.5 × 315.10 × 12
    EXPECT_EQ(v("valor_total"), "102656.2"); // + 14 × 292 × 8
    EXPECT_EQ(v("Quantidade_Cabecas"), "20");
    EXPECT_EQ(v("valor_tabela_preco"), "310.5");
    EXPECT_EQ(v("valor_tabela_tolerancia"), "4.25");
    EXPECT_EQ(v("termo_de_aceite"), "Declaro que aceito as condições desta ordem.");
    EXPECT_EQ(v("e_mail_pecuarista"), "pecuarista@fazenda.test");
    F_OrdemCompra->Q_Relatorio.close();
}

TEST_F(OrdemCompraImpressao, OrderFormShowsAdvancesOnlyWhenTheOrderHasThem)
{
    // The same order is laid out before and after the advances are inserted, so any difference
    // between the two lists comes from the advances.
    QStringList sem = textos(layout(false));
    EXPECT_TRUE(sem.contains("Ordem de Compra 7")) << sem.join('|').toStdString();
    EXPECT_FALSE(sem.contains("Adiantamentos"));
    EXPECT_FALSE(sem.contains("Total Adiantamento"));
    EXPECT_TRUE(sem.contains("Declaro que aceito as condições desta ordem."));
    EXPECT_TRUE(sem.contains("Valor Arroba"));
    EXPECT_TRUE(sem.contains("102.656,20")) << sem.join('|').toStdString();

    adiantamentos();
    const QStringList com = textos(layout(false));
    // Two advances exist, yet the heading and the total must each appear once: they belong to the
    // block, not to its rows.
    EXPECT_EQ(com.count("Adiantamentos"), 1) << com.join('|').toStdString();
    EXPECT_EQ(com.count("Total Adiantamento"), 1);
    EXPECT_EQ(com.count("Totais"), 1);
    EXPECT_TRUE(com.contains("3.500,35")) << com.join('|').toStdString();
    // Ordered by payment date.
    EXPECT_LT(com.indexOf("2.000,25"), com.indexOf("1.500,10"));
    // layout() closes the main query alone, so the advances query opened for this report is still
    // active.
    EXPECT_TRUE(F_OrdemCompra->Q_RelatorioAdiantamento.isActive());
}

TEST_F(OrdemCompraImpressao, ApprovalLayoutShowsTheJustificationBoxOnlyWhenGiven)
{
    const QString titulo = "Justificativa Negociação Acima da Tolerância da Tabela de Preços";
    const QStringList sem = textos(layout(true));
    EXPECT_FALSE(sem.contains(titulo));
    EXPECT_TRUE(sem.contains("Ordem de Compra Nº")) << sem.join('|').toStdString();
    EXPECT_TRUE(sem.contains("Valor Tabela"));
    EXPECT_TRUE(sem.contains("Tolerância"));
    EXPECT_TRUE(sem.contains("Valor Unitário"));
    EXPECT_TRUE(sem.contains("310,50"));
    EXPECT_TRUE(sem.contains("4,25"));
    // The acceptance term is set for the company and printed on the order form, but the approval
    // layout must leave it out.
    EXPECT_FALSE(sem.contains("Declaro que aceito as condições desta ordem."));

    exec("UPDATE korva_pec.ordem_compra_gado SET justificativa_acima_tabela = "
         "'Lote de qualidade superior' WHERE id_ordem_compra_gado = 7");
    const QStringList com = textos(layout(true));
    EXPECT_EQ(com.count(titulo), 1) << com.join('|').toStdString();
    EXPECT_EQ(com.count("Totais"), 1);
    EXPECT_TRUE(com.contains("Lote de qualidade superior"));

    // A long justification is printed whole, over several lines.
    exec("UPDATE korva_pec.ordem_compra_gado SET justificativa_acima_tabela = "
         "repeat('Lote rastreado de qualidade superior. ', 12) || 'Fim da justificativa.' "
         "WHERE id_ordem_compra_gado = 7");
    // A wrapped paragraph may come back as several texts, so the list is joined with spaces before
    // searching. Finding all 12 repeats and the closing sentence shows that nothing was cut at the
    // end of the box.
    const QStringList longa = textos(layout(true));
    EXPECT_TRUE(longa.join(' ').contains("Fim da justificativa.")) << longa.join('|').toStdString();
    EXPECT_EQ(longa.join(' ').count("Lote rastreado"), 12);
}

TEST_F(OrdemCompraImpressao, PdfOfEitherLayoutIsWrittenWithoutADialog)
{
    adiantamentos();
    const QString formulario = temp.filePath("formulario.pdf");
    const QString anexo = temp.filePath("anexo.pdf");
    // No ModalScript is prepared, since writing a PDF must not open a window. The third argument
    // of the next call selects the approval layout.
    F_OrdemCompra->GravaPdfOrdemCompra(7, formulario);
    F_OrdemCompra->GravaPdfOrdemCompra(7, anexo, true);
    const QString f = pdfText(formulario);
    EXPECT_TRUE(f.contains("Ordem de Compra 7")) << f.toStdString();
    EXPECT_TRUE(f.contains("Total Adiantamento"));
    const QString a = pdfText(anexo);
    EXPECT_TRUE(a.contains("Tolerância")) << a.toStdString();
    // Unlike layout(), this path must close both queries by itself, and must do so after the
    // second call as well as the first.
    EXPECT_FALSE(F_OrdemCompra->Q_Relatorio.isActive());
    EXPECT_FALSE(F_OrdemCompra->Q_RelatorioAdiantamento.isActive());
}

TEST_F(OrdemCompraImpressao, PrintPreviewsTheOrderFormAndClosesTheQueries)
{
    korva::test::ModalScript script;
    // The preview is modal, so the checks on it have to run in this callback, which also leaves
    // through B_Sair to let the print click return.
    script.expect("F_Preview", [](korva::Form &f) {
        auto &p = static_cast<TF_Preview &>(f);
        ASSERT_NE(p.report(), nullptr);
        EXPECT_EQ(p.report()->name, "ppReport1");
        korva::click(p.B_Sair);
    });
    korva::userClick(F_OrdemCompra->B_Print);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The global pointer must be null again once the preview is closed, or later code could take
    // it for an open window.
    EXPECT_EQ(F_Preview, nullptr);
    EXPECT_FALSE(F_OrdemCompra->Q_Relatorio.isActive());
    EXPECT_FALSE(F_OrdemCompra->Q_RelatorioAdiantamento.isActive());
}

TEST_F(OrdemCompraImpressao, SendMailsTheFormToTheRancherAndRemembersThePasswordOnTheCompany)
{
    FakeSmtpServer servidor(FakeSmtpServer::Mode::Accept, cert, key);
    servidorNaPorta(servidor.port());
    // Snapshot of the rancher's row: the remembered password belongs to the company, and the send
    // must not touch the recipient.
    const std::string antes = entidade();
    dialogs->expectMessage(korva::MessageKind::Warning, Confirma, korva::ModalResult::Yes);
    korva::test::ModalScript script;
    respondeSenha(script, "segredo-do-comprador", true);
    envia();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    const auto sessoes = servidor.sessions();
    ASSERT_EQ(sessoes.size(), 1);
    const auto &s = sessoes[0];
    EXPECT_EQ(s.mailFrom, "compras@frigorifico.test");
    EXPECT_EQ(s.recipients, QStringList{"pecuarista@fazenda.test"});
    EXPECT_FALSE(s.authBeforeTls);
    // indexOf gives -1 when TLS was not started and 0 when it came before any command, so a value
    // above 0 means the client spoke first in plain text and then upgraded. Together with the line
    // above, this shows the password went over the encrypted channel.
    EXPECT_GT(s.commands.indexOf("<TLS>"), 0);
    EXPECT_EQ(s.authPassword, "segredo-do-comprador");
    const auto mail = korva::test::parseMail(s.data);
    EXPECT_EQ(mail.headers.value("subject"), "Referente à Ordem de Compra 7");
    ASSERT_EQ(mail.parts.size(), 2);
    // The body is compared in full, including the CRLF line ends and the space before the first
    // one.
    EXPECT_EQ(QString::fromUtf8(mail.parts[0].body),
              "Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado "
              "referente a Ordem de Compra 7");
    EXPECT_TRUE(mail.parts[1].headers.value("content-disposition")
                    .contains("filename=\"ORDEM_COMPRA.PDF\""))
        << mail.parts[1].headers.value("content-disposition").toStdString();
    // Made under chaves by an explicit template. The default place follows TMPDIR, and the folder
    // would then be counted by sobras() below.
    QTemporaryDir leitura(chaves.filePath("leitura-XXXXXX"));
    const QString recebido = leitura.filePath("recebido.pdf");
    QFile f(recebido);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(mail.parts[1].body);
    f.close();
    // The attachment is read back as a PDF, so the right file name on a damaged or wrong document
    // would not pass.
    EXPECT_TRUE(pdfText(recebido).contains("Ordem de Compra 7"));

    EXPECT_TRUE(sobras().isEmpty()) << sobras().join(',').toStdString();
    const std::string gravado = empresaCorreio();
    // Checks the flag first, because the decryption below takes the text after these two
    // characters.
    ASSERT_EQ(gravado.substr(0, 2), "1|");
    EXPECT_EQ(decifra(gravado.substr(2)), "segredo-do-comprador");
    EXPECT_EQ(gravado.find("segredo"), std::string::npos);
    EXPECT_EQ(entidade(), antes);

    // The next send offers the remembered password.
    dialogs->expectMessage(korva::MessageKind::Warning, Confirma, korva::ModalResult::Yes);
    // The last argument is the password the dialog must already show, taken from what the first
    // send stored.
    respondeSenha(script, "segredo-do-comprador", true, "segredo-do-comprador");
    envia();
    // The listener keeps its earlier session, so two in total means one new connection.
    EXPECT_EQ(servidor.sessions().size(), 2);
}

TEST_F(OrdemCompraImpressao, WithoutServerAuthenticationTheRememberedPasswordIsCleared)
{
    FakeSmtpServer servidor(FakeSmtpServer::Mode::Accept, cert, key);
    servidorNaPorta(servidor.port());
    char cifrada[KORVA_MAIL_SHORT_TEXT_BUFFER] = {};
    // Encrypt must return 1 here; otherwise the row would start without a real stored password and
    // the clearing below would prove little.
    ASSERT_EQ(Encrypt("antiga", cifrada), 1);
    // Starts from the opposite of the expected end: a remembered password on a company whose
    // server asks for none. The send must go through without logging in and leave "0|<null>".
    exec(std::string("UPDATE korva_fis.empresa SET utiliza_autenticacao_servidor = 0, "
                     "gravar_senha_autenticacao = 1, senha_autenticacao = '")
         + cifrada + "' WHERE codigo_empresa = 1");
    const std::string antes = entidade();
    dialogs->expectMessage(korva::MessageKind::Warning, Confirma, korva::ModalResult::Yes);
    envia(); // no password dialog
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    ASSERT_EQ(servidor.sessions().size(), 1);
    EXPECT_TRUE(servidor.sessions()[0].authUser.isEmpty());
    EXPECT_EQ(empresaCorreio(), "0|<null>");
    EXPECT_EQ(entidade(), antes);
}

TEST_F(OrdemCompraImpressao, FailedSendsShowBothMessagesAndStoreNothing)
{
    // A second certificate for the same address, absent from the trusted file. Trust is thus the
    // one thing that differs, not the host name.
    QTemporaryDir outra(chaves.filePath("outra-XXXXXX"));
    const QString outroCert = outra.filePath("outro.pem");
    const QString outraChave = outra.filePath("outro.key");
    ASSERT_TRUE(korva::test::makeTestCertificate(outroCert, outraChave, "IP:127.0.0.1"));
    // Each case names a way to fail and a fragment its cause must contain. "onnect" leaves out the
    // first letter so that both "Connect" and "connect" match.
    struct Caso
    {
        const char *nome;
        FakeSmtpServer::Mode modo;
        bool certificadoConfiavel;
        bool fechado;
        const char *causa; // in the error window's technical text, after the server's address
    } casos[] = {
        {"recipient refused", FakeSmtpServer::Mode::RefuseRecipient, true, false, "550"},
        {"untrusted certificate", FakeSmtpServer::Mode::Accept, false, false, "certificate"},
        {"silent listener", FakeSmtpServer::Mode::Silent, true, false, "timed out"},
        {"connection refused", FakeSmtpServer::Mode::Accept, true, true, "onnect"},
    };
    // The second message comes through the error window, the cause as its technical text.
    QStringList tecnicas;
    // Replaces the handler so that the technical text is kept beside the message. An exception
    // that is not a UserError adds nothing to tecnicas, and the size check in the loop then fails.
    app->setExceptionHandler([&](QObject *, const std::exception &error) {
        errors << QString::fromUtf8(error.what());
        if (const auto *u = dynamic_cast<const korva::UserError *>(&error))
            tecnicas << u->technicalText();
    });
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Only the listener that never answers meets the short limit.
        qputenv("KORVA_MAIL_TIMEOUT_MS", c.modo == FakeSmtpServer::Mode::Silent ? "1500" : "30000");
        auto servidor = std::make_unique<FakeSmtpServer>(
            c.modo, c.certificadoConfiavel ? cert : outroCert,
            c.certificadoConfiavel ? key : outraChave);
        // The port is read before the listener may be destroyed. In the refused case the company
        // row then points to a port where this listener no longer accepts connections.
        const int porta = servidor->port();
        if (c.fechado)
            servidor.reset();
        servidorNaPorta(porta);
        dialogs->expectMessage(korva::MessageKind::Warning, Confirma, korva::ModalResult::Yes);
        dialogs->expectMessage(korva::MessageKind::Error, Falha1);
        korva::test::ModalScript script;
        respondeSenha(script, "segredo", true);
        // Both lists are shared by all cases, so they are emptied to keep one case's messages out
        // of the next.
        errors.clear();
        tecnicas.clear();
        envia();
        dialogs->verify();
        EXPECT_EQ(errors, QStringList{Falha2});
        ASSERT_EQ(tecnicas.size(), 1);
        // The server and port must be named in the technical text, so that support can tell which
        // setting was used.
        EXPECT_TRUE(tecnicas[0].startsWith(QStringLiteral("Envio por 127.0.0.1:%1 falhou: ")
                                               .arg(porta)))
            << tecnicas[0].toStdString();
        EXPECT_TRUE(tecnicas[0].contains(QLatin1String(c.causa))) << tecnicas[0].toStdString();
        // The technical text can be shown to the user, so the typed password must not appear in
        // it.
        EXPECT_FALSE(tecnicas[0].contains(QLatin1String("segredo")));
        // The remember box was ticked, so this also shows that the choice is stored only when the
        // send succeeds.
        EXPECT_EQ(empresaCorreio(), "0|<null>");
        EXPECT_TRUE(sobras().isEmpty()) << sobras().join(',').toStdString();
        // The pointer is null in the refused case. In the others a session may exist, but no
        // message content may have been taken.
        if (servidor) {
            for (const auto &s : servidor->sessions())
                EXPECT_TRUE(s.data.isEmpty());
        }
    }
}

TEST_F(OrdemCompraImpressao, MissingAddressesAndACancelledDialogStopTheSend)
{
    // The listener is running and reachable throughout, so the absence of sessions at the end
    // means the form stopped by itself, not that it failed to connect.
    FakeSmtpServer servidor(FakeSmtpServer::Mode::Accept, cert, key);
    servidorNaPorta(servidor.port());
    {
        SCOPED_TRACE("no buyer e-mail: stops before the password dialog");
        exec("UPDATE korva_fis.empresa SET e_mail_comprador = NULL WHERE codigo_empresa = 1");
        dialogs->expectMessage(korva::MessageKind::Warning, Confirma, korva::ModalResult::Yes);
        dialogs->expectMessage(korva::MessageKind::Error,
                               "É necessário configurar o mail do comprador.");
        // An empty script: no password dialog is expected on this path.
        korva::test::ModalScript script;
        envia();
        dialogs->verify();
        exec("UPDATE korva_fis.empresa SET e_mail_comprador = 'compras@frigorifico.test' "
             "WHERE codigo_empresa = 1");
    }
    {
        SCOPED_TRACE("no rancher e-mail: stops after the password dialog, before any PDF");
        exec("UPDATE korva_ven.entidade SET e_mail = NULL WHERE id_entidade = 1");
        dialogs->expectMessage(korva::MessageKind::Warning, Confirma, korva::ModalResult::Yes);
        korva::test::ModalScript script;
        respondeSenha(script, "segredo", true);
        // The supplier is named in the message, and entity 1 carries that name in the test data.
        dialogs->expectMessage(korva::MessageKind::Error,
                               "É necessário configurar o mail do fornecedor Frigorífico Um.");
        envia();
        dialogs->verify();
        EXPECT_TRUE(sobras().isEmpty());
        // Each block puts back the address it removed, so the next one starts from a complete
        // setup and stops for its own reason alone.
        exec("UPDATE korva_ven.entidade SET e_mail = 'pecuarista@fazenda.test' WHERE id_entidade = 1");
    }
    {
        SCOPED_TRACE("the password dialog cancelled");
        dialogs->expectMessage(korva::MessageKind::Warning, Confirma, korva::ModalResult::Yes);
        korva::test::ModalScript script;
        // Leaves through B_Sair. No error message is expected after it: cancelling is a choice,
        // not a failure.
        script.expect("F_AutenticaSenha", [](korva::Form &f) {
            korva::userClick(static_cast<TF_AutenticaSenha &>(f).B_Sair);
        });
        envia();
        dialogs->verify();
    }
    {
        SCOPED_TRACE("the question answered No");
        dialogs->expectMessage(korva::MessageKind::Warning, Confirma, korva::ModalResult::No);
        envia();
        dialogs->verify();
    }
    // Checked once for all four blocks: nothing connected, nothing was stored and no exception
    // reached the handler.
    EXPECT_TRUE(servidor.sessions().isEmpty());
    EXPECT_EQ(empresaCorreio(), "0|<null>");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace

namespace {

TEST_F(OrdemCompraImpressao, AStoredPasswordThatDoesNotDecryptIsAskedFor)
{
    FakeSmtpServer servidor(FakeSmtpServer::Mode::Accept, cert, key);
    servidorNaPorta(servidor.port());
    // Encrypted under another installation's key: the dialog offers nothing, remember stays on.
    exec("UPDATE korva_fis.empresa SET gravar_senha_autenticacao = 1, senha_autenticacao = "
         "'q83kR0n5w1mYc2l0Zm9yZWlnbi1pbnN0YWxsYXRpb24tdGV4dA==' WHERE codigo_empresa = 1");
    dialogs->expectMessage(korva::MessageKind::Warning, Confirma, korva::ModalResult::Yes);
    korva::test::ModalScript script;
    // The remember box is read but not set here, so the "1|" found at the end comes from the flag
    // already on the company row. respondeSenha() is not used because it would set the box itself.
    script.expect("F_AutenticaSenha", [](korva::Form &f) {
        auto &d = static_cast<TF_AutenticaSenha &>(f);
        EXPECT_TRUE(d.cbGravaSenha->isChecked());
        EXPECT_EQ(d.edtSenha->text(), "");
        d.edtSenha->setText("nova-senha");
        korva::userClick(d.B_Confirma);
    });
    envia();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    ASSERT_EQ(servidor.sessions().size(), 1);
    EXPECT_EQ(servidor.sessions()[0].authPassword, "nova-senha");
    const std::string gravado = empresaCorreio();
    ASSERT_EQ(gravado.substr(0, 2), "1|");
    // The unreadable text has been replaced by one that decrypts under the current key, so the
    // next send can offer it.
    EXPECT_EQ(decifra(gravado.substr(2)), "nova-senha");
}

TEST_F(OrdemCompraImpressao, WithoutAnInstallationKeyTheRememberChoiceIsStoredAsOff)
{
    FakeSmtpServer servidor(FakeSmtpServer::Mode::Accept, cert, key);
    servidorNaPorta(servidor.port());
    // Removed after SetUp, with the window already open, so the send has to cope with the missing
    // key at the moment it stores the choice.
    qunsetenv("KORVA_MAIL_KEY_FILE");
    dialogs->expectMessage(korva::MessageKind::Warning, Confirma, korva::ModalResult::Yes);
    korva::test::ModalScript script;
    respondeSenha(script, "segredo", true);
    envia();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The missing key affects the remembering, not the mail: the message still goes out, and the
    // ticked box is stored as 0 with no password instead of in plain text.
    EXPECT_EQ(servidor.sessions().size(), 1);
    EXPECT_EQ(empresaCorreio(), "0|<null>");
}

} // namespace

namespace {

TEST_F(OrdemCompraImpressao, TheLogoIsReadOnceAndShownOnBothLayouts)
{
    // Width and height differ, so the size check below would notice swapped sides or a different
    // picture.
    QImage logotipo(40, 20, QImage::Format_RGB32);
    logotipo.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logotipo.save(&buffer, "PNG");
    exec("UPDATE korva_fis.empresa SET logotipo = decode('" + png.toHex().toStdString()
         + "', 'hex') WHERE codigo_empresa = 1");
    // Takes the picture from the first page, or a null QImage when the layout has none, so the
    // callers can test with isNull().
    auto imagem = [](const korva::ReportLayout &l) {
        const auto itens = l.itemsOf(0, "ppImage1");
        return itens.empty() ? QImage() : itens[0]->image;
    };
    const QImage primeira = imagem(layout(false));
    ASSERT_FALSE(primeira.isNull());
    EXPECT_EQ(primeira.size(), QSize(40, 20));
    // Later prints of the window keep the logo read first, whatever the table holds now.
    exec("UPDATE korva_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 1");
    // The approval layout is built here for the first time, with the column already NULL, so its
    // logo can only come from what the window kept from the order form.
    EXPECT_FALSE(imagem(layout(true)).isNull());
    EXPECT_FALSE(imagem(layout(false)).isNull());
}

TEST_F(OrdemCompraImpressao, ALogoThatCannotBeReadLeavesTheFormWithoutOne)
{
    // Four bytes that form no picture, unlike the NULL logo of the other tests: the column has
    // content, but decoding it must fail.
    exec("UPDATE korva_fis.empresa SET logotipo = decode('00ff00ff', 'hex') WHERE codigo_empresa = 1");
    const korva::ReportLayout l = layout(false);
    // The image item is missing altogether, not present with an empty picture, and the rest of the
    // form is still printed without an error to the user.
    EXPECT_TRUE(l.itemsOf(0, "ppImage1").empty());
    EXPECT_TRUE(textos(l).contains("Ordem de Compra 7"));
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
