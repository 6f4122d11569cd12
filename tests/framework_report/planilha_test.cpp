// Spreadsheet exports of the print window base, read back from the workbook's parts.
#include "relatorio_fixture.h"

#include "xlsx_leitura.h"

#include "C_Print_Form5.h"

#include "platform/db/field.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <libpq-fe.h>

#include <cerrno>
#include <system_error>

namespace {

// The tests call the export methods of a print window created anew for each of them, and read the
// resulting file back to check its cells, styles and sheets. exportar_excel2 writes cells typed by
// field, exportar_excel works from each value's text, and exportar_pdf appears only in the
// overwrite test. Dialogs are answered by the test double, so each expected message has to be
// registered before the call that shows it, in the order of appearance.
class PlanilhaTest : public RelatorioTest
{
protected:
    void SetUp() override
    {
        RelatorioTest::SetUp();
        korva::createForm(F_Print_Form5, app.get());
    }
    void TearDown() override
    {
        // The window is freed before the base fixture is torn down, and the global pointer is
        // cleared so that it does not keep pointing at a freed object.
        F_Print_Form5->free();
        F_Print_Form5 = nullptr;
        RelatorioTest::TearDown();
    }

    // valor (Float), qtd (Integer), data and momento (DateTime), nome and vazio (String).
    korva::Query &tipada(int linhas)
    {
        auto q = std::make_unique<korva::Query>();
        q->setDatabaseName("Data_Base");
        q->sql().setLines({"select CAST(g * 1.5 AS numeric(12,2)) as valor,",
                           "       CAST(g AS integer) as qtd,",
                           "       CAST('2026-12-01' AS date) as data,",
                           "       CAST('2026-12-01 13:45:10' AS timestamp) as momento,",
                           "       'texto ' || g as nome, CAST(NULL AS varchar) as vazio",
                           "  from generate_series(1, :n) g order by g"});
        q->paramByName("n").setAsInteger(linhas);
        // qtd is added by hand before the query opens. valor is not, so its label is set only
        // after the open.
        q->addField("qtd", korva::DataType::Integer);
        q->open();
        q->fieldByName("valor")->setDisplayLabel("Valor Total");
        queries.push_back(std::move(q));
        // q was moved from and is empty by now, so the reference has to come from the list, which
        // owns the query.
        return *queries.back();
    }

    // A file that cannot be opened gives an empty text, so a comparison with expected content
    // fails instead of passing unnoticed.
    static QString arquivoTexto(const QString &caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    void escreve(const QString &caminho, const QByteArray &conteudo)
    {
        QFile f(caminho);
        // The ASSERT ends only this helper; the calling test goes on, marked as failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    QStringList arquivosDaPasta() const
    {
        // Hidden entries and folders are listed too, so a leftover temporary file shows up even
        // when its name starts with a dot.
        return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs
                                            | QDir::NoDotAndDotDot);
    }

    // Spreadsheets store a date as a count of days, and counting from 30 December 1899 gives their
    // number: 2026-12-01 is 46357.
    static double serial(const QDate &d) { return QDate(1899, 12, 30).daysTo(d); }
};

TEST_F(PlanilhaTest, TypedCellsOnASheetNamedRelatorioBesideAnEmptyOne)
{
    korva::Query &q = tipada(2);
    // The export has to visit both rows, so starting on row 2 shows that it begins at the first
    // one and puts the position back afterwards.
    q.setRecNo(2);
    const QString arquivo = pasta.filePath("tipada.xlsx");
    // The answer Yes is what makes the export open the file, as openedDocuments shows; the next
    // test answers No and expects none.
    dialogs->expectMessage(korva::MessageKind::Confirmation,
                           "Exportação concluída! \r\nDeseja visualizar a planilha?",
                           korva::ModalResult::Yes);
    F_Print_Form5->exportar_excel2(q, arquivo);
    EXPECT_EQ(dialogs->openedDocuments(), QStringList{arquivo});
    EXPECT_EQ(q.recNo(), 2);

    EXPECT_EQ(nomesPlanilhas(arquivo), (QStringList{"Relatório", "Sheet2"}));
    const PlanilhaXlsx p = lePlanilha(arquivo);
    EXPECT_EQ(p.linhas, 3);
    const QStringList cabecalho{"Valor Total", "qtd", "data", "momento", "nome", "vazio"};
    for (int c = 0; c < cabecalho.size(); ++c) {
        // Builds the reference from a column letter, A to F for the six fields; this would not
        // work past Z.
        const CelulaXlsx cel = p.celulas.value(QString(QChar('A' + c)) + "1");
        EXPECT_EQ(cel.valor, cabecalho[c]) << c;
        EXPECT_NE(cel.tipo, "n") << c;
    }
    struct Caso
    {
        const char *celula;
        const char *tipo;
        double numero; // for numbers
        const char *texto;
    };
    // The time is a fraction of a day: 13:45:10 is 49510 seconds, and 49510 / 86400 is about
    // 0.57303, so the cell holds about 46357.57303.
    const double momento = serial({2026, 12, 1}) + (13 * 3600 + 45 * 60 + 10) / 86400.0;
    const Caso casos[] = {
        {"A2", "n", 1.5, nullptr},           {"A3", "n", 3.0, nullptr},
        {"B2", "n", 1, nullptr},             {"B3", "n", 2, nullptr},
        {"C2", "n", serial({2026, 12, 1}), nullptr}, {"D2", "n", momento, nullptr},
        {"E2", "inlineStr", 0, "texto 1"},   {"E3", "inlineStr", 0, "texto 2"},
    };
    // A null texto marks a numeric case, which is compared with a tolerance because the cell's
    // value is read back as text.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.celula);
        ASSERT_TRUE(p.celulas.contains(c.celula));
        const CelulaXlsx cel = p.celulas.value(c.celula);
        EXPECT_EQ(cel.tipo, c.tipo);
        if (c.texto)
            EXPECT_EQ(cel.valor, c.texto);
        else
            EXPECT_NEAR(cel.valor.toDouble(), c.numero, 1e-6);
    }
    EXPECT_FALSE(p.celulas.contains("F2")); // Null: no cell
    // Dates carry a date format, with the time only where there is one.
    EXPECT_NE(p.celulas.value("C2").estilo, 0);
    EXPECT_NE(p.celulas.value("D2").estilo, p.celulas.value("C2").estilo);
    const QString estilos = QString::fromUtf8(parteXlsx(arquivo, "xl/styles.xml"));
    // The closing quote belongs to the search: without it the longer format with the time, which
    // begins the same way, would match as well.
    EXPECT_TRUE(estilos.contains("dd/mm/yyyy\"")) << estilos.toStdString();
    EXPECT_TRUE(estilos.contains("dd/mm/yyyy hh:mm:ss"));
    EXPECT_TRUE(lePlanilha(arquivo, 2).celulas.isEmpty());
    EXPECT_EQ(arquivosDaPasta(), QStringList{"tipada.xlsx"}); // no temporary file left
}

TEST_F(PlanilhaTest, AQueryWithoutRowsGivesTheHeaderAndTheSecondSheet)
{
    korva::Query &q = tipada(0);
    const QString arquivo = pasta.filePath("vazia.xlsx");
    dialogs->expectMessage(korva::MessageKind::Confirmation,
                           "Exportação concluída! \r\nDeseja visualizar a planilha?",
                           korva::ModalResult::No);
    F_Print_Form5->exportar_excel2(q, arquivo);
    EXPECT_TRUE(dialogs->openedDocuments().isEmpty());
    EXPECT_EQ(nomesPlanilhas(arquivo), (QStringList{"Relatório", "Sheet2"}));
    const PlanilhaXlsx p = lePlanilha(arquivo);
    EXPECT_EQ(p.linhas, 1);
    EXPECT_EQ(p.celulas.value("A1").valor, "Valor Total");
    // Six cells are the six labels in row 1, so no cell was written for a data row.
    EXPECT_EQ(p.celulas.size(), 6);
}

// A query the window did not open is exported by reading its statement forward in chunks:
// every row, in order, typed as an open query's would be, and the query stays closed.
TEST_F(PlanilhaTest, AQueryNotOpenedIsReadForwardInChunksIntoTheSameCells)
{
    // The open query provides the reference file; the second query gets the same statement and
    // parameter but is never opened.
    korva::Query &aberta = tipada(2500);
    auto q = std::make_unique<korva::Query>();
    q->setDatabaseName("Data_Base");
    q->sql().setLines(aberta.sql().lines());
    q->paramByName("n").setAsInteger(2500);
    const QString porLeitor = pasta.filePath("leitor.xlsx");
    const QString porDataSet = pasta.filePath("aberta.xlsx");
    dialogs->expectMessage(korva::MessageKind::Confirmation,
                           "Exportação concluída! \r\nDeseja visualizar a planilha?",
                           korva::ModalResult::No);
    F_Print_Form5->exportar_excel2(*q, porLeitor);
    // Being closed still shows that the rows were read without opening the query itself.
    EXPECT_FALSE(q->isActive());
    dialogs->expectMessage(korva::MessageKind::Confirmation,
                           "Exportação concluída! \r\nDeseja visualizar a planilha?",
                           korva::ModalResult::No);
    aberta.fieldByName("valor")->setDisplayLabel("valor"); // the closed query has no label set
    F_Print_Form5->exportar_excel2(aberta, porDataSet);

    const PlanilhaXlsx lida = lePlanilha(porLeitor);
    const PlanilhaXlsx esperada = lePlanilha(porDataSet);
    // One header row and 2500 data rows.
    EXPECT_EQ(lida.linhas, 2501);
    EXPECT_EQ(lida.celulas.size(), esperada.celulas.size());
    // Row r holds g = r - 1, so A1001 is 1000 and E2501 is "texto 2500". The samples reach from
    // the header to the last row, so a row lost or repeated on the way would shift the later ones.
    for (const char *celula : {"A1", "A2", "B2", "C2", "D2", "E2", "A1001", "E1002", "A2501",
                               "B2501", "E2501"}) {
        SCOPED_TRACE(celula);
        const QString ref = QString::fromLatin1(celula);
        EXPECT_EQ(lida.celulas.value(ref).valor, esperada.celulas.value(ref).valor);
        EXPECT_EQ(lida.celulas.value(ref).tipo, esperada.celulas.value(ref).tipo);
        EXPECT_EQ(lida.celulas.value(ref).estilo, esperada.celulas.value(ref).estilo);
    }
    EXPECT_EQ(lida.celulas.value("E2501").valor, "texto 2500");
    EXPECT_EQ(PQtransactionStatus(conn.get()), PQTRANS_IDLE) << "the cursor's transaction ended";
}

// Here the cell type comes from each value's text and not from its field. The second row has 'x'
// in the column that holds a date in the first, which shows that the choice is made per cell.
TEST_F(PlanilhaTest, TheTextPathReadsEachValueAndWidensItsColumns)
{
    korva::Query &q = consulta({"select CAST(1234.5 AS numeric(12,2)) as valor,",
                                "       '12,50' as codigo, '01/02/2026' as quando,",
                                "       'abc' as observacao_do_item, 'fora' as extra",
                                "union all select NULL, '7', 'x', NULL, 'fora'"});
    const QString arquivo = pasta.filePath("texto.xlsx");
    dialogs->expectMessage(korva::MessageKind::Information, "Relatório exportado com sucesso");
    // The 4 limits the export to the first four fields, so extra is left out.
    F_Print_Form5->exportar_excel(q, arquivo, 4);

    EXPECT_EQ(nomesPlanilhas(arquivo).size(), 1);
    const PlanilhaXlsx p = lePlanilha(arquivo);
    EXPECT_EQ(p.celulas.value("A1").valor, "valor");
    EXPECT_EQ(p.celulas.value("A2").tipo, "n");
    EXPECT_NEAR(p.celulas.value("A2").valor.toDouble(), 1234.5, 1e-9);
    EXPECT_EQ(p.celulas.value("B2").tipo, "n"); // "12,50" reads as a number
    EXPECT_NEAR(p.celulas.value("B2").valor.toDouble(), 12.5, 1e-9);
    EXPECT_EQ(p.celulas.value("C2").tipo, "n"); // "01/02/2026" reads as a date
    // The day comes first: "01/02/2026" is 1 February, number 46054, and not 2 January.
    EXPECT_NEAR(p.celulas.value("C2").valor.toDouble(), serial({2026, 2, 1}), 1e-9);
    EXPECT_NE(p.celulas.value("C2").estilo, 0);
    // In the workbook format "s" marks a shared string, where the typed export writes its texts
    // inline.
    EXPECT_EQ(p.celulas.value("D2").tipo, "s");
    EXPECT_EQ(p.celulas.value("D2").valor, "abc");
    EXPECT_EQ(p.celulas.value("C3").valor, "x");
    EXPECT_FALSE(p.celulas.contains("A3")); // Null
    EXPECT_FALSE(p.celulas.contains("E1")); // only the first four fields
    // Widths: the label + 3, each value + 5, never narrower than the default.
    EXPECT_NEAR(p.larguras.value(1), 6 + 5 + 0.71, 0.01);  // "1234,5"
    // The widest candidate of a column wins and 0.71 is added. For codigo the label gives 6 + 3 =
    // 9 and "12,50" gives 5 + 5 = 10, so 10. For observacao_do_item the label's 18 + 3 = 21 beats
    // the 3 + 5 = 8 of "abc".
    EXPECT_NEAR(p.larguras.value(2), 5 + 5 + 0.71, 0.01);  // "12,50"
    EXPECT_NEAR(p.larguras.value(3), 10 + 5 + 0.71, 0.01); // "01/02/2026"
    EXPECT_NEAR(p.larguras.value(4), 18 + 3 + 0.71, 0.01); // "observacao_do_item"
}

TEST_F(PlanilhaTest, AnsweringNoToTheOverwriteQuestionKeepsTheFileAndShowsNoSuccess)
{
    korva::Query &q = tipada(1);
    const QString arquivo = pasta.filePath("existente.xlsx");
    escreve(arquivo, "antigo");
    const QString pergunta =
        "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?";
    korva::Report relatorio;
    relatorio.dataSet = &q;
    // A minimal report with a single text is enough, as only the handling of the target file
    // matters here.
    relatorio.addBand(korva::BandKind::Detail, 5)->add<korva::ReportDBText>("Nome", "nome");

    dialogs->expectMessage(korva::MessageKind::Warning, pergunta, korva::ModalResult::No);
    F_Print_Form5->exportar_excel2(q, arquivo);
    dialogs->expectMessage(korva::MessageKind::Warning, pergunta, korva::ModalResult::No);
    F_Print_Form5->exportar_excel(q, arquivo, 0);
    dialogs->expectMessage(korva::MessageKind::Warning, pergunta, korva::ModalResult::No);
    F_Print_Form5->exportar_pdf(relatorio, arquivo);
    // One check after three refusals: if any of the exports had written to the file, "antigo"
    // would be gone.
    EXPECT_EQ(arquivoTexto(arquivo), "antigo");

    // Yes replaces it.
    dialogs->expectMessage(korva::MessageKind::Warning, pergunta, korva::ModalResult::Yes);
    // Registered after the overwrite question because it appears after it, once the file has been
    // written.
    dialogs->expectMessage(korva::MessageKind::Information, "Relatório exportado com sucesso");
    F_Print_Form5->exportar_pdf(relatorio, arquivo);
    EXPECT_TRUE(arquivoTexto(arquivo).startsWith("%PDF"));
}

TEST_F(PlanilhaTest, AFailedExportNamesItsCauseAndLeavesNoHalfWrittenFile)
{
    korva::Query &q = tipada(3);
    // A folder that does not exist is named.
    const QString semPasta = pasta.filePath("nao/existe/x.xlsx");
    // No overwrite question is registered: the missing folder is reported straight away, with its
    // path in the platform's notation.
    dialogs->expectMessage(korva::MessageKind::Information,
                           "Erro ao Gerar Arquivo!\r\nA pasta "
                               + QDir::toNativeSeparators(pasta.filePath("nao/existe"))
                               + " não existe.");
    F_Print_Form5->exportar_excel2(q, semPasta);

    // A file that cannot be replaced (a folder of that name) stays as it was, and no temporary
    // file is left beside it.
    const QString ocupado = pasta.filePath("ocupado.xlsx");
    // A folder bearing the file's name counts as existing, so the question comes first and, after
    // Yes, the replacement fails. The file inside shows that the folder's content survives.
    ASSERT_TRUE(QDir(pasta.path()).mkdir("ocupado.xlsx"));
    escreve(ocupado + "/dentro.txt", "conteudo");
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo "
                           "existente?",
                           korva::ModalResult::Yes);
    // The cause is built from the system's own message for EISDIR, so the expected text follows
    // the platform's wording.
    dialogs->expectMessage(
        korva::MessageKind::Information,
        "Erro ao Gerar Arquivo!\r\nNão foi possível gravar o arquivo "
            + QDir::toNativeSeparators(ocupado) + ": "
            + QString::fromStdString(std::error_code(EISDIR, std::system_category()).message()));
    F_Print_Form5->exportar_excel2(q, ocupado);
    EXPECT_EQ(arquivoTexto(ocupado + "/dentro.txt"), "conteudo");
    // Folders are listed too, so the one expected entry is the blocking folder; a second entry
    // would be a leftover temporary file.
    EXPECT_EQ(arquivosDaPasta(), QStringList{"ocupado.xlsx"});

    // An error of the text path reaches the caller with the same text.
    try {
        // exportar_excel throws where exportar_excel2 shows a message, so a caller of the text
        // path has to catch the error itself.
        F_Print_Form5->exportar_excel(q, semPasta, 0);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Erro ao Gerar Arquivo!\r\nA pasta"));
    }
}

TEST_F(PlanilhaTest, OpeningASpreadsheetWarnsWhenTheDesktopCannot)
{
    dialogs->setOpenDocumentResult(false);
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                           "Verifique se algum destes softwares estão instalado!");
    F_Print_Form5->AbreArquivoPlanilha("/tmp/planilha.xlsx");
    // The path is recorded although opening was refused, so the warning follows a real attempt to
    // open the file.
    EXPECT_EQ(dialogs->openedDocuments(), QStringList{"/tmp/planilha.xlsx"});
    EXPECT_EQ(dialogs->shown().last().caption, ".:: Advertência ::.");
}

} // namespace
