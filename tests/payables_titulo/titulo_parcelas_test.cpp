// "G&erar Parcelas": the generator's numbers, due dates, invoice rule, duplicate stop, forecast
// checks and the cost lines copied to each instalment; the detail window reopening on the last
// instalment made.
#include "payables_fixture.h"

#include "U_GerarParcelasContasPagar.h"
#include "U_TituloPagarAnexos.h"
#include "U_TituloPagarCusto.h"
#include "U_TituloPagarNotaEntrada.h"
#include "U_TituloPagarHistorico.h"
#include "U_TituloPagarOcorrencias.h"
#include "banking/conversion_error.h"

#include "support/modal_script.h"

#include "platform/silent_abort.h"
#include "platform/ui/control_events.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using korva::MessageKind;
namespace ModalResult = korva::ModalResult;

namespace {

// Each test drives the real windows through nested modal handlers: gera() opens title 2 in the
// detail window, clicks through to the generator and hands it to the test's callback. Expected
// dialogs must be queued before the click that raises them. Results are then read back from the
// database with scalar() and parcelas().
class ParcelasTest : public PayablesTest
{
protected:
    // The base fixture comes first because the exec() calls need its database. Cost code 2101003
    // is inserted for the cost lines some tests add. With the sequence set to 1000, the next
    // generated key is 1001, so ordering by key lists instalments after titles 2 and 3 and in the
    // order they were made.
    void SetUp() override
    {
        PayablesTest::SetUp();
        script = std::make_unique<korva::test::ModalScript>();
        exec("TRUNCATE korva_mat.vencimentos_nota, korva_mat.nota_entrada CASCADE;"
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (2101003, 'Gado')");
        // Title 2 is the sole title at the start, which is why the tests can update titulo_pagar
        // without a WHERE clause.
        titulo(2);
        // Instalments take keys after the fixture's titles.
        exec("SELECT setval('korva_fin.sq_titulo_pagar', 1000)");
    }
    // verify() runs while the script still exists and before the base fixture is torn down, so an
    // unmet window expectation is reported against the test that queued it.
    void TearDown() override
    {
        script->verify();
        script.reset();
        PayablesTest::TearDown();
    }
    // Opens title 2 for editing, clicks "G&erar Parcelas" and runs `gera` in the generator;
    // `depois` runs in the detail window once the generator closed.
    void gera(const std::function<void(TF_GerarParcelasContasPagar &)> &gerador,
              const std::function<void(TF_Titulo_Pagar_Detalhe &)> &depois = {})
    {
        abre(2);
        // A fatal assertion leaves just this helper, not the calling test. The callbacks then do
        // not run, and values they would have captured keep their initial state.
        ASSERT_FALSE(titulos().isEmpty());
        // The handler is registered before the click on line B_Altera because that click opens the
        // window modally. The generator's handler is nested for the same reason: it has to be in
        // place before b_parcela is clicked. The lambdas capture by reference, which holds because
        // they run while gera() is still on the stack.
        script->expect("F_Titulo_Pagar_Detalhe", [&](korva::Form &f) {
            auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(f);
            script->expect("F_GerarParcelasContasPagar", [&](korva::Form &g) {
                auto &p = static_cast<TF_GerarParcelasContasPagar &>(g);
                gerador(p);
                p.close();
            });
            korva::click(d.b_parcela);
            if (depois)
                depois(d);
            // An edit still open in the detail window is cancelled first, so close() starts from a
            // browsing dataset.
            if (d.MainTable->state() != korva::DataSetState::Browse)
                d.MainTable->cancel();
            d.close();
        });
        korva::click(registro().B_Altera);
    }
    // The generator's click with the confirmation and the result the test expects.
    void ok(TF_GerarParcelasContasPagar &p, const char *fim = "Parcelas geradas com sucesso !",
            MessageKind tipo = MessageKind::Information)
    {
        // The confirmation is queued ahead of the final message because the generator asks before
        // it validates the company or writes. A null fim expects the confirmation alone. Clicks
        // that throw are not made through this helper; those tests queue their own messages.
        dialogs->expectMessage(MessageKind::Confirmation, "Confirma a criação das parcelas?",
                               ModalResult::Yes);
        if (fim)
            dialogs->expectMessage(tipo, fim);
        korva::click(p.B_OK);
    }
    // Joins number, due date, value and origin of every title except the source, in key order, for
    // example "123-2 09/02/2023 100 D". A second title added by a test would be listed too, since
    // just key 2 is left out.
    std::string parcelas()
    {
        return scalar("SELECT string_agg(numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM/YYYY') "
                      "|| ' ' || valor || ' ' || origem, ', ' ORDER BY sequencial_titulo_pagar) "
                      "FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar <> 2");
    }
    std::unique_ptr<korva::test::ModalScript> script;
};

} // namespace

TEST_F(ParcelasTest, OpenerPreparesTheGeneratorFromTheTitle)
{
    // The large value shows both thousands separators and the decimal comma in the label, and the
    // original due date must arrive as the generator's starting date.
    exec("UPDATE korva_fin.titulo_pagar SET valor = 1234567.89, data_vencimento_original = DATE '2027-01-10'");
    gera([&](TF_GerarParcelasContasPagar &p) {
        EXPECT_EQ(p.Edit1->text(), "1");
        EXPECT_EQ(p.Label7->text(), "1.234.567,89");
        EXPECT_EQ(p.cxDateEdit1->text(), "10/01/2027");
        // Mode 2 spaces the instalments by a number of days, so the interval box Edit2 is shown
        // and the fixed-day box is hidden.
        EXPECT_EQ(p.modoData(), 2);
        EXPECT_TRUE(p.Edit2->isVisible());
        EXPECT_FALSE(p.edtDiaFixo->isVisible());
        EXPECT_FALSE(p.Label6->isVisible());
        EXPECT_FALSE(p.Panel2->isVisible());
        // Zero means that no instalment has been made yet.
        EXPECT_EQ(p.v_new_sequencial, 0.0);
    });
}

TEST_F(ParcelasTest, NumbersAndDatesByMode)
{
    // Mode 2 adds 30 days per instalment: 10/01 gives 09/02, 11/03 and 10/04. Mode 1 steps by
    // month and keeps a month-end start at month end: 31/01 gives 28/02, then 31/03. Mode 0
    // repeats the starting date. For numbers, the count after the dash goes up and a "/2019" tail
    // is kept; "ABC-" continues at 2; "123", having no dash, becomes "-124"; "NF123" starts at
    // "-1".
    struct Caso
    {
        const char *numero, *inicio;
        int modo, n;
        const char *esperado;
    } casos[] = {
        {"123-1", "2023-01-10", 2, 3,
         "123-2 09/02/2023 100 D, 123-3 11/03/2023 100 D, 123-4 10/04/2023 100 D"},
        {"NF10-1/2019", "2023-01-31", 1, 2, "NF10-2/2019 28/02/2023 100 D, NF10-3/2019 31/03/2023 100 D"},
        {"ABC-", "2023-04-30", 1, 1, "ABC-2 31/05/2023 100 D"},
        {"123", "2023-02-28", 1, 1, "-124 31/03/2023 100 D"},
        {"NF123", "2023-03-15", 0, 2, "-1 15/03/2023 100 D, -2 15/03/2023 100 D"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        // Instalments of the previous case are deleted so that parcelas() lists the current case
        // alone. The sequence is not reset, which does no harm because the check depends on key
        // order, not key values.
        exec("DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar <> 2;"
             "UPDATE korva_fin.titulo_pagar SET numero_titulo = '" + std::string(c.numero)
             + "', data_vencimento_original = DATE '" + c.inicio + "'");
        // Carries the last key from the generator's callback to the detail window's, which runs
        // after the generator has closed.
        double ultima = 0;
        gera(
            [&](TF_GerarParcelasContasPagar &p) {
                p.setModoData(c.modo);
                // The same start date is ISO text for SQL but day/month/year in the date box,
                // hence the conversion.
                p.cxDateEdit1->setText(QDate::fromString(QString::fromLatin1(c.inicio), Qt::ISODate)
                                           .toString(QStringLiteral("dd/MM/yyyy")));
                p.Edit1->setText(QString::number(c.n));
                ok(p);
                ultima = p.v_new_sequencial;
            },
            [&](TF_Titulo_Pagar_Detalhe &d) {
                // The window goes on with the last instalment made.
                EXPECT_EQ(d.MainTable->fieldByName("SEQUENCIAL_TITULO_PAGAR")->asFloat(), ultima);
                EXPECT_EQ(d.gerou_parcela, 1);
            });
        EXPECT_EQ(parcelas(), c.esperado);
    }
}

TEST_F(ParcelasTest, DuplicateStopsKeepingTheInstalmentsBefore)
{
    exec("UPDATE korva_fin.titulo_pagar SET numero_titulo = '50-1', data_vencimento_original = DATE '2027-01-01'");
    // Title 3 is created after the update above, which has no WHERE clause and would otherwise
    // renumber it as well.
    titulo(3);
    exec("UPDATE korva_fin.titulo_pagar SET numero_titulo = '50-3' WHERE sequencial_titulo_pagar = 3");
    // Three instalments are asked for from 50-1: 50-2 is written, 50-3 collides with title 3, and
    // 50-4 is not reached.
    gera([&](TF_GerarParcelasContasPagar &p) {
        p.Edit1->setText(QStringLiteral("3"));
        ok(p, "Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, "
              "espécie e empresa!",
           MessageKind::Warning);
        // The key stays zero although 50-2 was kept, so a stopped run does not report a last
        // instalment.
        EXPECT_EQ(p.v_new_sequencial, 0.0);
    });
    // Key order puts 50-2 last: it took its key from the sequence, above titles 2 and 3.
    EXPECT_EQ(scalar("SELECT string_agg(numero_titulo, ',' ORDER BY sequencial_titulo_pagar) "
                     "FROM korva_fin.titulo_pagar"),
              "50-1,50-3,50-2");
}

TEST_F(ParcelasTest, LastInstalmentTakesWhatTheInvoiceLacks)
{
    // The invoice totals 1000 and the title covers 700, so the one instalment must be 1000 - 700 =
    // 300 rather than a copy of the title's 700.
    exec("INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, "
         "id_entidade_fornecedor, valor_total) VALUES (70, 1, 4455, 1, 1000);"
         "UPDATE korva_fin.titulo_pagar SET valor = 700, origem = 'M', sequencial_nota_entrada = 70, "
         "data_vencimento_original = DATE '2027-01-01'");
    gera([&](TF_GerarParcelasContasPagar &p) {
        p.Edit1->setText(QStringLiteral("1"));
        ok(p);
        EXPECT_EQ(p.Label7->text(), "300,00");
    });
    EXPECT_EQ(scalar("SELECT string_agg(CAST(valor AS text), ',' ORDER BY sequencial_titulo_pagar) "
                     "FROM korva_fin.titulo_pagar"),
              "700,300");
}

TEST_F(ParcelasTest, CostLinesAreScaledToEachInstalment)
{
    // The two lines add up to the title's 1000, which makes the shares 60% and 40%.
    exec("UPDATE korva_fin.titulo_pagar SET valor = 1000, data_vencimento_original = DATE '2027-01-01';"
         "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
         "codigo_empenho, valor) VALUES (nextval('korva_fin.sq_custo_titulo_pagar'), 2, 2101003, 600), "
         "(nextval('korva_fin.sq_custo_titulo_pagar'), 2, 2101003, 400)");
    // 600 and 400 scaled to 300: 180 and 120.
    EXPECT_EQ(scalar("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                     "sequencial_especie_titulo, numero_titulo, valor, codigo_indice) "
                     "VALUES (90, 1, 12, 'X', 300, 1);"
                     "SELECT korva_fin.copia_rateio_custo(300, 90, 2)"),
              "2");
    // The function returned 2, the number of lines copied, and here their values are checked: 600
    // x 300 / 1000 = 180 and 400 x 300 / 1000 = 120.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(valor AS text), ',' ORDER BY id_custo_titulo_pagar) "
                     "FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 90"),
              "180.00,120.00");
    // A third that does not divide evenly: the last line takes the rest.
    exec("DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 90;"
         "DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 90");
    // The generated instalment has the title's full value of 1000, so its lines keep 600 and 400.
    // Title 90 and its lines were deleted beforehand because the query below takes the lines of
    // every title but 2.
    gera([&](TF_GerarParcelasContasPagar &p) {
        p.Edit1->setText(QStringLiteral("1"));
        ok(p);
    });
    EXPECT_EQ(scalar("SELECT string_agg(CAST(c.valor AS text), ',' ORDER BY c.id_custo_titulo_pagar) "
                     "FROM korva_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar <> 2"),
              "600.00,400.00");
}

TEST_F(ParcelasTest, ForecastNeedsALocalCompanyAndRefusalsWriteNothing)
{
    exec("UPDATE korva_fin.titulo_pagar SET data_vencimento_original = DATE '2027-01-01'");
    // One generator window goes through all the refusals in turn, so values typed for one step
    // remain for the next unless replaced. The count is checked before the confirmation is asked;
    // the company and the term are checked after it.
    gera([&](TF_GerarParcelasContasPagar &p) {
        p.rbPrevisao->click();
        EXPECT_TRUE(p.Panel2->isVisible());
        // The forecast panel opens with local company 1 filled in, so the box has to be cleared to
        // reach the missing-company message.
        EXPECT_EQ(p.EditEmpresaLocal->text(), "1");
        p.EditEmpresaLocal->clear();
        p.Edit1->setText(QStringLiteral("2"));
        ok(p, "É necessário informar a Empresa Local!  ", MessageKind::Error);
        // A term that is no number stops before anything is written.
        p.rbManterOrigem->click();
        // The second character is the letter O, not a zero, so the term cannot be converted.
        p.Edit2->setText(QStringLiteral("3O"));
        dialogs->expectMessage(MessageKind::Confirmation, "Confirma a criação das parcelas?",
                               ModalResult::Yes);
        EXPECT_THROW(korva::click(p.B_OK), std::runtime_error);
        // A count that is no number.
        p.Edit1->setText(QStringLiteral("2x"));
        // No confirmation is queued because the bad count throws before the question. Edit2 still
        // holds the bad term, which shows that the count is read first.
        EXPECT_THROW(korva::click(p.B_OK), korva::ConversionError);
        // No count at all.
        p.Edit1->clear();
        dialogs->expectMessage(MessageKind::Error, "Digite a quantidade de parcelas !");
        korva::click(p.B_OK);
        // A forecast with its company and issue date; a company the user may not use is
        // refused by name first.
        p.Edit2->setText(QStringLiteral("30"));
        p.Edit1->setText(QStringLiteral("1"));
        p.rbPrevisao->click();
        p.EditEmpresaLocal->setText(QStringLiteral("3"));
        p.cxDateEdit2->setText(QStringLiteral("05/01/2027"));
        ok(p, "Empresa Local 3 não permitida para o usuário!", MessageKind::Error);
        EXPECT_EQ(p.v_new_sequencial, 0.0);
        // A refusal leaves the modal result at None, so the window stays open and the user can
        // correct the company and try again.
        EXPECT_EQ(p.modalResult(), korva::ModalResult::None);
        EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.titulo_pagar"), "1");
        p.EditEmpresaLocal->setText(QStringLiteral("2"));
        ok(p);
        // Done, the generator closes.
        EXPECT_EQ(p.modalResult(), korva::ModalResult::Cancel);
    });
    // 01/01/2027 plus 30 days is 31/01/2027, and origin P marks the forecast.
    EXPECT_EQ(parcelas(), "-1 31/01/2027 100 P");
    EXPECT_EQ(scalar("SELECT codigo_empresa_local || ' ' || to_char(data_emissao, 'DD/MM/YYYY') "
                     "FROM korva_fin.titulo_pagar WHERE origem = 'P'"),
              "2 05/01/2027");
}

// After "G&erar Parcelas" the window shows the last instalment: every tab lists its rows, not the
// source title's (whose occurrence must not be the one "Exclui" removes).
TEST_F(ParcelasTest, EveryTabFollowsTheInstalmentShown)
{
    // The replica role turns off ordinary triggers and foreign key checks, so the occurrence can
    // be inserted without the rows it refers to. The role is restored in the same call so that
    // later statements run with them again.
    exec("SET session_replication_role = replica;"
         "INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
         "sequencial_titulo_pagar, complemento) VALUES (77, 1, 2, 'x');"
         "SET session_replication_role = DEFAULT");
    double ultima = 0;
    gera(
        [&](TF_GerarParcelasContasPagar &p) {
            p.Edit1->setText(QStringLiteral("1"));
            ok(p);
            ultima = p.v_new_sequencial;
        },
        [&](TF_Titulo_Pagar_Detalhe &d) {
            // Guards the comparisons below: if the generator had made nothing, zero could match
            // parameters that were not set.
            ASSERT_NE(ultima, 0.0);
            EXPECT_EQ(d.MainTable->fieldByName("SEQUENCIAL_TITULO_PAGAR")->asFloat(), ultima);
            for (korva::Query *q : {&d.paginaCusto()->Q_Custo_Titulo_Pagar, &d.paginaOcorrencias()->Q_HistoricoOcorrencia,
                                    &d.paginaAnexos()->Q_TituloPagarAnexos, &d.paginaNotaEntrada()->Q_NotaEntrada})
                EXPECT_EQ(q->paramByName("sequencial_titulo_pagar").value().toDouble(), ultima)
                    << q->name().toStdString();
            // The history tab's query names its parameter differently, so it cannot join the loop
            // above.
            EXPECT_EQ(d.paginaHistorico()->Q_Baixa.paramByName("sequencial").value().toDouble(), ultima);
            // The only occurrence belongs to title 2; a list that is not empty would mean the tab
            // still shows the source title.
            EXPECT_TRUE(d.paginaOcorrencias()->Q_HistoricoOcorrencia.isEmpty());
        });
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = 2"),
              "1");
}

TEST_F(ParcelasTest, AnUnbalancedCostDistributionStopsBeforeTheFirstInstalment)
{
    // The kind of title now requires a cost distribution, and the single line of 50 does not match
    // the title's value of 100.
    exec("UPDATE korva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1;"
         "UPDATE korva_fin.titulo_pagar SET data_vencimento_original = DATE '2027-01-01';"
         "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
         "codigo_empenho, valor) VALUES (nextval('korva_fin.sq_custo_titulo_pagar'), 2, 2101003, 50)");
    gera([&](TF_GerarParcelasContasPagar &p) {
        p.Edit1->setText(QStringLiteral("2"));
        // A non-zero key is planted so that the zero checked below proves the generator clears it,
        // even when it aborts before writing.
        p.v_new_sequencial = 77;
        dialogs->expectMessage(MessageKind::Confirmation, "Confirma a criação das parcelas?",
                               ModalResult::Yes);
        dialogs->expectMessage(MessageKind::Error, "O total do rateio custo ( 50,00 ) não confere com o "
                                                   "\nvalor do título ( 100,00 ) !");
        // The error has already been shown, so the abort carries no further message. It is caught
        // inside the handler so that gera() can go on to close both windows.
        EXPECT_THROW(korva::click(p.B_OK), korva::SilentAbort);
        EXPECT_EQ(p.v_new_sequencial, 0.0);
        // The detail window closes without asking again for the distribution.
        exec("UPDATE korva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 0");
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.titulo_pagar"), "1");
}

TEST_F(ParcelasTest, AFailedInsertKeepsWholeInstalmentsOnly)
{
    // The second number no longer fits the column (30 characters).
    exec("UPDATE korva_fin.titulo_pagar SET numero_titulo = repeat('A', 28) || '-8', "
         "data_vencimento_original = DATE '2027-01-01';"
         "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
         "codigo_empenho, valor) VALUES (nextval('korva_fin.sq_custo_titulo_pagar'), 2, 2101003, 100)");
    gera([&](TF_GerarParcelasContasPagar &p) {
        p.Edit1->setText(QStringLiteral("3"));
        dialogs->expectMessage(MessageKind::Confirmation, "Confirma a criação das parcelas?",
                               ModalResult::Yes);
        // The source number has exactly 30 characters. The first instalment, ending in -9, also
        // has 30 and is written; the second ends in -10, needs 31 and fails, so the third is not
        // tried.
        EXPECT_THROW(korva::click(p.B_OK), std::exception);
        EXPECT_EQ(p.v_new_sequencial, 0.0);
    });
    // The last three characters tell the titles apart. The total of 100 beside A-9 shows that the
    // surviving instalment was kept together with its cost line, and no trace of the second
    // appears.
    EXPECT_EQ(scalar("SELECT string_agg(right(t.numero_titulo, 3) || ':' || "
                     "(SELECT sum(c.valor) FROM korva_fin.custo_titulo_pagar c "
                     "  WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar), ',' "
                     "ORDER BY t.sequencial_titulo_pagar) FROM korva_fin.titulo_pagar t"),
              "A-8:100,A-9:100");
}
