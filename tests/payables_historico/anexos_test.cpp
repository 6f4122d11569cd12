// Attachments of a title: the file's bytes stored in the editor's save, kept through a change of
// the description, nothing stored when the file cannot be read, a large file round trip, the
// stored file opened; the entry invoice's attachments and the due dates of its titles.
#include "historico_fixture.h"

#include "U_TituloPagarAnexos.h"
#include "U_TituloPagarNotaEntrada.h"
#include "U_TituloPagarTitulosAdiantamento.h"
#include "U_Titulo_Pagar_Detalhe_Anexos.h"
#include "U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "arquivo_temporario.h"

#include "platform/db/param.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/speed_button.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

using korva::MessageKind;

namespace {

// Adds a scratch folder for input files and helpers that work the attachment editor through its
// own buttons. What the window shows is checked inside the callback; what reached the database is
// read back with SQL once the window has closed.
class AnexosTest : public HistoricoTest
{
protected:
    void TearDown() override
    {
        // The private folder belongs to the module and not to this fixture, so it is removed here;
        // otherwise files opened by one test would remain for the next.
        RemovePastaTemporaria();
        HistoricoTest::TearDown();
    }
    // Writes a file into the scratch folder and returns its path. The QFile closes as the function
    // returns, so the content is on disk by the time the caller uses the path.
    QString arquivo(const QString &nome, const QByteArray &conteudo)
    {
        const QString caminho = pasta.path() + QLatin1Char('/') + nome;
        QFile f(caminho);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    // "Adiciona" on the tab: the editor picks the file, types the description and saves.
    void adiciona(TF_Titulo_Pagar_Detalhe &d, const QString &caminho, const QString &descricao,
                  const std::function<void(TF_Titulo_Pagar_Detalhe_Anexos &)> &depois = {})
    {
        // The callback is queued before the click at the end, since the editor is shown from
        // inside that click. Capturing the parameters by reference relies on the same order: the
        // callback runs while this function is still active.
        script->expect("F_Titulo_Pagar_Detalhe_Anexos", [&](korva::Form &f) {
            auto &e = static_cast<TF_Titulo_Pagar_Detalhe_Anexos &>(f);
            // The answer to the file dialog has to be waiting before B_Anexo asks for it.
            dialogs->expectOpenFile(caminho);
            korva::userClick(e.B_Anexo);
            e.MainTable->fieldByName("DESCRICAO")->setValue(descricao);
            korva::userClick(e.B_Grava);
            // The default is an empty std::function, and calling an empty one throws, hence the
            // test. When given, it runs after the save has been clicked.
            if (depois)
                depois(e);
        });
        korva::userClick(d.paginaAnexos()->btnAdicionaAnexo);
    }
    // Lets the database compute the MD5 of the stored column and returns it as hex text, the form
    // QCryptographicHash gives after toHex(). The query names no particular attachment, so the
    // title should have just one.
    std::string bytes(int titulo)
    {
        return scalar("SELECT md5(arquivo) FROM korva_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = "
                      + std::to_string(titulo));
    }
    // Deletes its folder when the fixture is destroyed, which is after TearDown.
    QTemporaryDir pasta;
};

} // namespace

// Follows one attachment through insertion, a change of description and opening, then compares
// digests. A save that lost or rewrote the file column while only the description changed would
// fail the last check.
TEST_F(AnexosTest, StoredBytesEqualTheFileAndSurviveADescriptionChange)
{
    const QByteArray pdf = "%PDF-1.4\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF\n";
    const QString caminho = arquivo("boleto.pdf", pdf);
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        d.PageControl1->setCurrentWidget(d.tabAnexos);
        // With no attachment on the title there is nothing to modify, so only adding is offered;
        // the modify button is expected to come alive once the first row exists.
        EXPECT_TRUE(d.paginaAnexos()->btnAdicionaAnexo->isEnabled());
        EXPECT_FALSE(d.paginaAnexos()->btnModificaAnexo->isEnabled());
        adiciona(d, caminho, QStringLiteral("Boleto de dezembro"));
        ASSERT_EQ(d.paginaAnexos()->Q_TituloPagarAnexos.recordCount(), 1);
        EXPECT_EQ(d.paginaAnexos()->Q_TituloPagarAnexos.fieldByName("NOME_ARQUIVO")->asString(), QStringLiteral("boleto.pdf"));
        EXPECT_TRUE(d.paginaAnexos()->btnModificaAnexo->isEnabled());
        // Only the description changes.
        script->expect("F_Titulo_Pagar_Detalhe_Anexos", [&](korva::Form &f) {
            // No file answer is queued this time: the editor opens on the stored row and saves it
            // with the file left alone.
            auto &e = static_cast<TF_Titulo_Pagar_Detalhe_Anexos &>(f);
            e.MainTable->fieldByName("DESCRICAO")->setValue(QStringLiteral("Boleto pago"));
            korva::userClick(e.B_Grava);
        });
        korva::userClick(d.paginaAnexos()->btnModificaAnexo);
        // The link opens the stored file from the private folder.
        d.paginaAnexos()->AbreAnexoTitulo();
        // Guards the at(0) calls below, which need a non-empty list. A failed ASSERT leaves only
        // this callback, so modifica still closes the window and the SQL checks still run.
        ASSERT_EQ(dialogs->openedDocuments().size(), 1);
        QFile aberto(dialogs->openedDocuments().at(0));
        ASSERT_TRUE(aberto.open(QIODevice::ReadOnly));
        EXPECT_EQ(aberto.readAll(), pdf);
        // What is opened is a copy under the private folder, not the file picked from the scratch
        // folder.
        EXPECT_TRUE(dialogs->openedDocuments().at(0).startsWith(PastaTemporaria()));
    });
    // modifica cancels a title row that is still being edited before it closes the window, so the
    // description found here was stored by the attachment editor's own save.
    EXPECT_EQ(scalar("SELECT descricao FROM korva_fin.titulo_pagar_anexos"), "Boleto pago");
    EXPECT_EQ(bytes(2), QCryptographicHash::hash(pdf, QCryptographicHash::Md5).toHex().toStdString());
}

// One editor window is refused twice, first with no file chosen and then with a file that has
// vanished, and stays open both times, so the user can correct the row or leave.
TEST_F(AnexosTest, RequiredFieldsAndAnUnreadableFileStoreNothing)
{
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        d.PageControl1->setCurrentWidget(d.tabAnexos);
        // No file picked.
        script->expect("F_Titulo_Pagar_Detalhe_Anexos", [&](korva::Form &f) {
            auto &e = static_cast<TF_Titulo_Pagar_Detalhe_Anexos &>(f);
            e.MainTable->fieldByName("DESCRICAO")->setValue(QStringLiteral("Sem arquivo"));
            dialogs->expectMessage(MessageKind::Error,
                                   "OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
            korva::userClick(e.B_Grava);
            EXPECT_TRUE(e.isVisible());
            // A file that is gone when the row is saved.
            const QString sumido = pasta.path() + QStringLiteral("/sumido.pdf");
            // arquivo() creates the file under the very path held in sumido, so the picker returns
            // a file that exists. It is deleted only between the pick and the save, which makes
            // the save the step that fails to read it.
            dialogs->expectOpenFile(arquivo("sumido.pdf", "x"));
            korva::userClick(e.B_Anexo);
            QFile::remove(sumido);
            korva::userClick(e.B_Grava);
            EXPECT_TRUE(e.isVisible());
            // The read failure is recorded in errors and not shown as a scripted message. A size
            // of exactly one also shows that the earlier refusal, which came as a message, added
            // nothing to the list.
            EXPECT_EQ(errors.size(), 1);
            // The typed description is still unsaved, so leaving asks whether to store it;
            // answering No drops the row, and the count after the window closes must be zero.
            dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                                   korva::ModalResult::No);
            korva::userClick(e.B_Sair);
        });
        korva::userClick(d.paginaAnexos()->btnAdicionaAnexo);
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.titulo_pagar_anexos"), "0");
}

// "Adiciona" and straight out again: the row the user never touched goes without a question.
TEST_F(AnexosTest, UntouchedNewRowIsCancelledWithoutAQuestion)
{
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        d.PageControl1->setCurrentWidget(d.tabAnexos);
        script->expect("F_Titulo_Pagar_Detalhe_Anexos", [&](korva::Form &f) {
            auto &e = static_cast<TF_Titulo_Pagar_Detalhe_Anexos &>(f);
            EXPECT_EQ(e.MainTable->state(), korva::DataSetState::Insert);
            // No confirmation is queued, unlike in the test above, where the typed description
            // makes the same button ask.
            korva::userClick(e.B_Sair);
        });
        korva::userClick(d.paginaAnexos()->btnAdicionaAnexo);
        // The cancelled row must not linger in the tab's list either, not just be absent from the
        // table.
        EXPECT_TRUE(d.paginaAnexos()->Q_TituloPagarAnexos.isEmpty());
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.titulo_pagar_anexos"), "0");
}

// A double click on the invoice grid or the advance-payment grid of "Nota Entrada" modifies the
// attachment, as on the attachment grid; the advance-title tab's grid does nothing of it.
TEST_F(AnexosTest, DoubleClickModifiesFromTheGridsOfTheInvoiceTab)
{
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        // The cast to bool asks only whether a handler is attached to the grid; no handler is run
        // here.
        EXPECT_TRUE(static_cast<bool>(d.paginaNotaEntrada()->DBGrid5->onDblClick));
        EXPECT_TRUE(static_cast<bool>(d.paginaNotaEntrada()->DBGrid6->onDblClick));
        EXPECT_FALSE(static_cast<bool>(d.paginaTitulosAdiantamento()->DBGrid10->onDblClick));
    });
}

TEST_F(AnexosTest, TwentyMegabyteFileRoundTrips)
{
    // 20 * 1024 * 1024 is 20971520 bytes, the length the database must report at the end.
    QByteArray grande(20 * 1024 * 1024, '\0');
    // Fills the file with a sequence that repeats every 251 bytes: i = 35 gives 245 and i = 36
    // gives 252 % 251 = 1. As 251 divides no power of two, blocks of such sizes that were lost or
    // swapped would alter the content. The largest product, about 147 million, fits in an int.
    for (int i = 0; i < grande.size(); ++i)
        grande[i] = char(i * 7 % 251);
    const QString caminho = arquivo("planilha.bin", grande);
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        d.PageControl1->setCurrentWidget(d.tabAnexos);
        adiciona(d, caminho, QStringLiteral("Planilha"));
        // Not a document: offered to be saved, never handed to the desktop.
        const QString salvo = pasta.path() + QStringLiteral("/copia.bin");
        // The save path must be waiting before AbreAnexoTitulo runs, because this file takes the
        // save dialog instead of being opened.
        dialogs->expectSaveFile(salvo);
        d.paginaAnexos()->AbreAnexoTitulo();
        EXPECT_TRUE(dialogs->openedDocuments().isEmpty());
        QFile f(salvo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), grande);
    });
    EXPECT_EQ(scalar("SELECT length(arquivo) FROM korva_fin.titulo_pagar_anexos"), "20971520");
}

// An invoice reaches its titles by two routes: titles 2 and 3 carry invoice 40 in their own
// column, while title 4 is tied to invoice 41 only by due-date rows. Both routes are checked for
// attachments and for due dates.
TEST_F(AnexosTest, InvoiceAttachmentsAndDueDatesOfItsTitles)
{
    // Titles 3 and 4 must exist before the SQL below refers to them; title 2 comes from the
    // fixture.
    titulo(3);
    titulo(4);
    exec(R"(
        INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, serie,
            data_emissao, id_entidade_fornecedor, valor_total) VALUES
            (40, 1, 1234, '1', DATE '2026-12-01', 1, 300), (41, 1, 1240, '1', DATE '2026-12-01', 1, 50);
        UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = 40 WHERE sequencial_titulo_pagar IN (2, 3);
        INSERT INTO korva_mat.nota_entrada_anexos VALUES (1, 40, 'XML da nota', 'nota.xml', convert_to('<nfe/>', 'UTF8'));
        INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar,
            descricao, nome_arquivo, arquivo) VALUES (1, 3, 'Boleto', 'boleto.txt', convert_to('boleto', 'UTF8'));
        INSERT INTO korva_mat.vencimentos_nota VALUES (1, 41, 4, DATE '2026-12-20', 25, 25),
            (2, 41, 4, DATE '2026-12-21', 25, 25);
        INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar,
            descricao, nome_arquivo) VALUES (2, 4, 'Comprovante', 'ted.txt');
    )");
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        d.PageControl1->setCurrentWidget(d.TabSheet6);
        ASSERT_EQ(d.paginaNotaEntrada()->Q_NotaEntrada.recordCount(), 1);
        EXPECT_TRUE(d.paginaNotaEntrada()->B_AnexosNotaEntrada->isEnabled());
        script->expect("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", [&](korva::Form &f) {
            auto &j = static_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada &>(f);
            korva::Query &q = j.Q_NotaEntradaAnexos;
            // One row is the invoice's own file and the other belongs to title 3. Title 2 shares
            // the invoice but has no attachment, so it adds no row.
            ASSERT_EQ(q.recordCount(), 2);
            q.first();
            EXPECT_EQ(q.fieldByName("ORIGEM")->asString(), QStringLiteral("Nota Entrada"));
            q.next();
            EXPECT_EQ(q.fieldByName("ORIGEM")->asString(), QStringLiteral("Título - NF3"));
            // Opens the file of the current row. After next() that is the second one, hence
            // boleto.txt and not nota.xml.
            j.AbreArquivo();
            ASSERT_EQ(dialogs->openedDocuments().size(), 1);
            EXPECT_TRUE(dialogs->openedDocuments().at(0).endsWith("/boleto.txt"));
            korva::userClick(j.B_Sair);
        });
        korva::userClick(d.paginaNotaEntrada()->B_AnexosNotaEntrada);
        script->expect("F_Titulo_Pagar_Vencimentos_Notas_Entrada", [&](korva::Form &f) {
            auto &j = static_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada &>(f);
            EXPECT_EQ(j.Q_VencimentosNotaEntrada.recordCount(), 2); // titles 2 and 3
            korva::userClick(j.B_Sair);
        });
        korva::userClick(d.paginaNotaEntrada()->SpeedButton6);
    });
    // Through due-date rows: the title's file listed once though two rows tie it.
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada *anexos = nullptr;
    // The window is created but not shown, so its query is given invoice 41 and opened by hand,
    // and the window is freed at the end.
    korva::createForm(anexos, app.get());
    anexos->Q_NotaEntradaAnexos.paramByName("SEQUENCIAL_NOTA_ENTRADA").setValue(41);
    anexos->Q_NotaEntradaAnexos.open();
    ASSERT_EQ(anexos->Q_NotaEntradaAnexos.recordCount(), 1);
    EXPECT_EQ(anexos->Q_NotaEntradaAnexos.fieldByName("ORIGEM")->asString(), QStringLiteral("Título - NF4"));
    anexos->free();
    // A title with its own due-date rows is listed once per row of the invoice.
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada *janela = nullptr;
    korva::createForm(janela, app.get());
    // Here the invoice is handed over in a field of the window and not as a query parameter, and
    // it is set before the query is opened.
    janela->pb_Sequencial_Nota_Entrada = 41;
    janela->Q_VencimentosNotaEntrada.open();
    EXPECT_EQ(janela->Q_VencimentosNotaEntrada.recordCount(), 2);
    janela->free();
}
