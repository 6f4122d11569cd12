// The slaughter-schedule lot editor against the test database, opened from the order detail
// window the way its lots tab opens it: the day's lots with their pens and totals, a new lot at
// the end of the day, the delete of a lot without pens, the moves up and down the sequence and
// the locks of an exported or already weighed day.
#include "detalhe_fixture.h"

#include "U_OrdemCompraAlteraEscalaAbate.h"

#include "platform/db/field.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/data/db_text.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>

namespace ModalResult = korva::ModalResult;
using korva::MessageKind;

namespace {

using Escala = TF_OrdemCompraAlteraEscalaAbate;

// Today, at the server: orders 1 to 3 of company 1 (line 10) each have one lot (sequences 1 to
// 3); order 1's cattle were received and put in pens 12 and 13 of its lot (12 steers and 8
// cows), and a third pen of the receipt waits for a lot. Order 9 of company 2 slaughters the
// same day. Order 5 slaughters tomorrow and has nothing yet.
class EscalaTest : public DetalheTest
{
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        exec(R"(
            TRUNCATE korva_pec.lote_abate, korva_pec.recebimento_gado,
                     korva_pec.lote_abate_curral, korva.direito_usuario CASCADE;
            DROP SCHEMA IF EXISTS inac CASCADE;
            SELECT setval('korva_pec.sq_lote_abate', 1000);
            UPDATE korva_pec.especie_gado SET sexo = 'M' WHERE id_especie_gado = 1;
            UPDATE korva_pec.especie_gado SET sexo = 'F' WHERE id_especie_gado = 2;
            INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao, sexo)
                   VALUES (3, 'Touro', 'M');
        )");
        for (int id : {1, 2, 3})
            ordem(id, 0, "PE");
        ordem(5, 1, "PE");
        ordem(9, 0, "PE", {}, 2, 20);
        exec(R"(
            INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado,
                   id_ordem_compra_gado, id_especie_gado, quantidade, valor_arroba, situacao)
                   VALUES (11, 1, 1, 12, 300, 'P'), (12, 1, 2, 10, 280, 'P'),
                          (21, 2, 1, 15, 300, 'P'), (22, 2, 2, 3, 280, 'P'),
                          (31, 3, 1, 30, 300, 'P'), (91, 9, 1, 40, 300, 'P');
            INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
                   sequencia, data, rastreado, observacoes)
            SELECT l.id, l.ordem, 1, l.seq, date_trunc('day', LOCALTIMESTAMP(0)), l.rastreado, l.obs
              FROM (VALUES (11, 1, 1, 0, 'Chegou cedo'), (21, 2, 2, 1, NULL),
                           (31, 3, 3, 0, NULL), (91, 9, 1, 0, NULL))
                   AS l(id, ordem, seq, rastreado, obs);
            INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado,
                   codigo_empresa, id_entidade_proprietario, id_propriedade_rural)
                   VALUES (101, 1, 1, 3, 2);
            INSERT INTO korva_pec.item_recebimento_gado VALUES (1001, 101, 1, 12), (1002, 101, 2, 8),
                   (1003, 101, 1, 5);
            INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, curral,
                   quantidade, id_item_recebimento_gado, observacao)
                   VALUES (1, 11, '12', 12, 1001, 'Bebedouro baixo'), (2, 11, '13', 8, 1002, NULL),
                          (3, NULL, '14', 5, 1003, NULL);
        )");
    }

    using AcaoEscala = std::function<void(Escala &)>;

    // Opens the order's detail window and, from it, the schedule editor as the lots tab does:
    // owned by the detail window, modal, released afterwards, the lot list read again. The
    // action runs while the editor is shown; `depois` runs on the detail window afterwards.
    void escala(int id, const AcaoEscala &acao,
                const std::function<void(TF_OrdemCompraDetalhe &)> &depois = {})
    {
        altera(id, [&](TF_OrdemCompraDetalhe &w) {
            script->expect("F_OrdemCompraAlteraEscalaAbate", [&](korva::Form &f) {
                acao(static_cast<Escala &>(f));
                korva::userClick(static_cast<Escala &>(f).B_Sair);
            });
            korva::createForm(F_OrdemCompraAlteraEscalaAbate, &w);
            F_OrdemCompraAlteraEscalaAbate->lotesDetalhe = &w.paginaLotes()->Q_LoteAbate;
            F_OrdemCompraAlteraEscalaAbate->showModal();
            F_OrdemCompraAlteraEscalaAbate->free();
            F_OrdemCompraAlteraEscalaAbate = nullptr;
            w.paginaLotes()->Q_LoteAbate.close();
            w.paginaLotes()->Q_LoteAbate.open();
            if (depois)
                depois(w);
        });
        script->verify();
    }

    // The lots shown, "lot id:sequence" in the grid's order.
    static QString lotes(Escala &e)
    {
        QStringList linhas;
        korva::DataSet &t = *e.MainTable;
        const korva::Field *id = t.fieldByName("ID_LOTE_ABATE");
        const korva::Field *seq = t.fieldByName("SEQUENCIA");
        for (int row = 0; row < t.recordCount(); ++row)
            linhas << t.valueAt(row, id).toString() + ":" + t.valueAt(row, seq).toString();
        return linhas.join(',');
    }

    static QString texto(Escala &e, const char *campo)
    {
        return e.MainTable->fieldByName(QString::fromUtf8(campo))->asString();
    }

    std::string sequencias()
    {
        return scalar("SELECT string_agg(id_lote_abate || ':' || sequencia, ',' ORDER BY sequencia, "
                      "id_lote_abate) FROM korva_pec.lote_abate "
                      "WHERE data = date_trunc('day', LOCALTIMESTAMP(0)) AND id_lote_abate < 90");
    }

    // Which of the editor's change controls are enabled: B_Novo, B_Exclui, Novo1, Altera1,
    // Exclui1, advance, delay, as "1" and "0".
    static std::string botoes(Escala &e)
    {
        std::string s;
        for (QObject *c : std::initializer_list<QObject *>{e.B_Novo, e.B_Exclui, e.Novo1,
                                                           e.Altera1, e.Exclui1, e.SpeedButton3,
                                                           e.SpeedButton1})
            s += korva::isEnabled(c) ? '1' : '0';
        return s;
    }

    // The other system's export history, in this test's own database only.
    void criaHistoricoExportacao()
    {
        exec("CREATE SCHEMA inac;"
             "CREATE TABLE inac.historico_exportacao_escala (data_abate timestamp(0), "
             "codigo_empresa numeric(4), usuario varchar(30))");
    }
};

} // namespace

TEST_F(EscalaTest, ShowsTheDaysLotsOfTheLineInSequenceWithPensAndTotals)
{
    exec("UPDATE korva_pec.ordem_compra_gado SET id_entidade_proprietario = NULL "
         "WHERE id_ordem_compra_gado = 3;"
         "UPDATE korva_pec.ordem_compra_gado SET observacao_recebimento = 'Descarregar no curral 20' "
         "WHERE id_ordem_compra_gado = 2");
    escala(1, [&](Escala &e) {
        EXPECT_EQ(e.caption(), "Altera Escala de Abate");
        // Company 2's lot of the same day is not on line 10's schedule.
        EXPECT_EQ(lotes(e), "11:1,21:2,31:3");
        EXPECT_FALSE(e.DBLookupComboBox1->isEnabled());
        EXPECT_FALSE(e.cxDataAbate->isEnabled());
        EXPECT_EQ(e.DBLookupComboBox1->currentText(), "Abate Um");
        EXPECT_EQ(e.cxDataAbate->date(), QDate::fromString(QString::fromStdString(
                      scalar("SELECT to_char(LOCALTIMESTAMP(0), 'YYYY-MM-DD')")), Qt::ISODate));
        EXPECT_TRUE(e.B_Altera->isHidden());
        EXPECT_TRUE(e.B_Print->isHidden());

        korva::DataSet &t = *e.MainTable;
        ASSERT_TRUE(t.locate("ID_LOTE_ABATE", 11));
        EXPECT_EQ(texto(e, "CURRAL"), "12, 13");
        // The receipt's owner and property, not the order's.
        EXPECT_EQ(texto(e, "PECUARISTA"), "Agropecuária Rio Formoso Ltda");
        EXPECT_EQ(texto(e, "PROCEDENCIA"), "Fazenda Rio Formoso");
        EXPECT_EQ(texto(e, "PROPRIEDADE_RURAL"), "Fazenda Boa Esperança");
        EXPECT_EQ(texto(e, "ESPECIE"), "Boi / Vaca");
        EXPECT_EQ(texto(e, "QUANTIDADE"), "20");
        EXPECT_EQ(texto(e, "QUANTIDADE_PREVISTA"), "20");
        EXPECT_EQ(texto(e, "QUANTIDADE_BOI"), "12");
        EXPECT_EQ(texto(e, "QUANTIDADE_VACA"), "8");
        EXPECT_EQ(texto(e, "QUANTIDADE_TOURO"), "0");
        EXPECT_EQ(texto(e, "OBSERVACAO_RECEBIMENTO"), "Bebedouro baixo");
        EXPECT_EQ(texto(e, "OBSERVACOES"), "Chegou cedo");
        EXPECT_EQ(texto(e, "LOTE_RASTREAO"), "Não");

        // Without pens the forecast is the order's items; the receiving remarks come first.
        ASSERT_TRUE(t.locate("ID_LOTE_ABATE", 21));
        EXPECT_EQ(texto(e, "CURRAL"), "");
        EXPECT_EQ(texto(e, "QUANTIDADE"), "");
        EXPECT_EQ(texto(e, "QUANTIDADE_PREVISTA"), "18");
        EXPECT_EQ(texto(e, "PECUARISTA"), "Joaquim Ferreira Bastos");
        EXPECT_EQ(texto(e, "PROCEDENCIA"), "Fazenda Boa Esperança");
        EXPECT_EQ(texto(e, "OBSERVACAO_RECEBIMENTO"), "Descarregar no curral 20");
        EXPECT_EQ(texto(e, "LOTE_RASTREAO"), "Sim");
        // An order without an owner shows its assessor.
        ASSERT_TRUE(t.locate("ID_LOTE_ABATE", 31));
        EXPECT_EQ(texto(e, "PECUARISTA"), "Renata Albuquerque Pires");

        EXPECT_EQ(texto(e, "QUANTIDADE_BOI_TOTAL"), "12");
        EXPECT_EQ(texto(e, "QUANTIDADE_VACA_TOTAL"), "8");
        EXPECT_EQ(texto(e, "QUANTIDADE_TOTAL"), "20");
        EXPECT_EQ(texto(e, "QUANTIDADE_PREVISTA_TOTAL"), "68");
        EXPECT_EQ(e.DBText_Bois->text(), "12");
        EXPECT_EQ(e.DBText_Vacas->text(), "8");
        EXPECT_EQ(e.DBText_TotalGado->text(), "20");
        EXPECT_EQ(e.DBText_TotalPrevisto->text(), "68");

        // The nine columns; the sequence stands out bold red on the info colour.
        QStringList titulos;
        for (int i = 0; i < e.DBGrid1->columnCount(); ++i)
            titulos << e.DBGrid1->column(i).title;
        EXPECT_EQ(titulos.join('|'), "Sequência|Lote|Curral|O. Compra|Pecuarista|Observação|"
                                     "Espécie|Qtd. Prevista|Quantidade");
        const QModelIndex seq = e.DBGrid1->model()->index(0, 0);
        EXPECT_EQ(seq.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
        EXPECT_EQ(seq.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 225));
        EXPECT_TRUE(seq.data(Qt::FontRole).value<QFont>().bold());
        EXPECT_FALSE(e.DBGrid1->model()->index(0, 1).data(Qt::FontRole).isValid());

        if (const char *png = std::getenv("KORVA_ESCALA_PNG"))
            e.grab().save(QString::fromLocal8Bit(png));
    });
}

TEST_F(EscalaTest, ThousandsOfHeadShowWithSeparators)
{
    exec("UPDATE korva_pec.lote_abate_curral SET quantidade = 1200 WHERE id_lote_abate_curral = 1");
    escala(1, [&](Escala &e) {
        ASSERT_TRUE(e.MainTable->locate("ID_LOTE_ABATE", 11));
        EXPECT_EQ(e.DBGrid1->cellText(0, 8), "1.208");
    });
}

// A new lot goes to the end of the day's sequence of the line.
TEST_F(EscalaTest, NewLotTakesTheNextSequenceOfTheDay)
{
    struct Caso
    {
        const char *nome;
        int lotesNoDia; // lots already on order 5's day (tomorrow)
        int esperada;
    };
    const Caso casos[] = {{"empty day", 0, 1}, {"lots 1 to 4", 4, 5}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM korva_pec.lote_abate WHERE id_ordem_compra_gado IN (5, 6, 7, 8, 10)");
        exec("DELETE FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (6, 7, 8, 10)");
        for (int i = 0; i < c.lotesNoDia; ++i) {
            const int id = i == 3 ? 10 : 6 + i;
            ordem(id, 1, "PE");
            exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, sequencia, "
                 "data) VALUES (" + std::to_string(id * 10) + ", " + std::to_string(id) + ", "
                 + std::to_string(i + 1) + ", date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 day')");
        }
        if (F_OrdemCompra) { // the register lists the orders added for this case
            F_OrdemCompra->free();
            F_OrdemCompra = nullptr;
        }
        escala(5, [&](Escala &e) {
            EXPECT_EQ(e.MainTable->recordCount(), c.lotesNoDia);
            korva::userClick(e.B_Novo);
            EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
            EXPECT_EQ(e.MainTable->recordCount(), c.lotesNoDia + 1);
            ASSERT_TRUE(e.MainTable->locate("ID_ORDEM_COMPRA_GADO", 5));
            EXPECT_EQ(texto(e, "SEQUENCIA"), QString::number(c.esperada));
            EXPECT_EQ(texto(e, "PECUARISTA"), "Joaquim Ferreira Bastos");
            EXPECT_FALSE(e.MainTable->updatesPending());
            EXPECT_FALSE(database().inTransaction());
        }, [&](TF_OrdemCompraDetalhe &w) {
            // The detail window's lot list reads the new lot.
            EXPECT_EQ(w.paginaLotes()->Q_LoteAbate.recordCount(), 1);
        });
        EXPECT_EQ(scalar("SELECT sequencia || '/' || to_char(data, 'YYYY-MM-DD HH24:MI') || '/' || "
                         "coalesce(rastreado, -1) FROM korva_pec.lote_abate "
                         "WHERE id_ordem_compra_gado = 5"),
                  std::to_string(c.esperada) + "/"
                      + scalar("SELECT to_char(LOCALTIMESTAMP(0) + interval '1 day', "
                               "'YYYY-MM-DD') || ' 00:00'") + "/0");
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

// A new lot is stored with what the editor shows: the order's first lot number and, as planned
// heads, its items' heads.
TEST_F(EscalaTest, NewLotIsStoredWithItsLotNumberAndPlannedHeads)
{
    exec("INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado,"
         " id_ordem_compra_gado, id_especie_gado, quantidade, valor_arroba, situacao)"
         " VALUES (51, 5, 1, 15, 300, 'P'), (52, 5, 2, 10, 280, 'P')");
    escala(5, [&](Escala &e) {
        korva::userClick(e.B_Novo);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        ASSERT_TRUE(e.MainTable->locate("ID_ORDEM_COMPRA_GADO", 5));
        EXPECT_EQ(texto(e, "NUMERO_LOTE"), "1");
        EXPECT_EQ(texto(e, "QUANTIDADE_PREVISTA"), "25");
    });
    EXPECT_EQ(scalar("SELECT numero_lote || '/' || quantidade_prevista FROM korva_pec.lote_abate"
                     " WHERE id_ordem_compra_gado = 5"),
              "1/25");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The detail window's guard refuses a lot for an order that has one or has received cattle.
TEST_F(EscalaTest, NewLotRefusedByTheGuardWritesNothing)
{
    struct Caso
    {
        const char *nome;
        int ordem;
        const char *preparo;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"order with a lot", 2, "",
         "Já existe um Lote Abate lançado para esta Ordem de Compra\rCaso deseje incluir um novo "
         "lote, somente será possível após o Recebimento do Gado, através do programa \"Altera "
         "Escala do Abate\""},
        {"received order", 5,
         "INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, "
         "codigo_empresa) VALUES (105, 5, 1); "
         "INSERT INTO korva_pec.item_recebimento_gado VALUES (1051, 105, 1, 20)",
         "Esta Ordem de Compra já foi recebida.\rCaso deseje incluir um novo lote, faça através "
         "do programa \"Altera Escala do Abate\""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo)
            exec(c.preparo);
        const std::string antes = scalar("SELECT count(*) FROM korva_pec.lote_abate");
        escala(c.ordem, [&](Escala &e) {
            const int linhas = e.MainTable->recordCount();
            dialogs->expectMessage(MessageKind::Warning, c.mensagem, ModalResult::Ok);
            korva::userClick(e.B_Novo);
            EXPECT_EQ(e.MainTable->recordCount(), linhas);
        });
        EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.lote_abate"), antes);
        EXPECT_EQ(dialogs->pendingCount(), 0);
    }
}

TEST_F(EscalaTest, LotWithAPenCannotBeDeleted)
{
    escala(1, [&](Escala &e) {
        ASSERT_TRUE(e.MainTable->locate("ID_LOTE_ABATE", 11));
        dialogs->expectMessage(MessageKind::Warning,
                               "O Lote não pode ser excluído.\rVerifique na Escala do Abate a "
                               "Alocação de Currais",
                               ModalResult::Ok);
        korva::userClick(e.B_Exclui);
        EXPECT_EQ(dialogs->shown().last().caption, "Atenção");
        EXPECT_EQ(lotes(e), "11:1,21:2,31:3");
    });
    EXPECT_EQ(sequencias(), "11:1,21:2,31:3");
}

// Deleting asks nothing; the day, the detail window's lot list and the date follow.
TEST_F(EscalaTest, LotWithoutPensIsDeletedAtOnce)
{
    escala(2, [&](Escala &e) {
        ASSERT_TRUE(e.MainTable->locate("ID_LOTE_ABATE", 21));
        korva::userClick(e.B_Exclui);
        EXPECT_EQ(lotes(e), "11:1,31:3");
        EXPECT_FALSE(e.MainTable->updatesPending());
        EXPECT_FALSE(database().inTransaction());
        // The order has no lot left: the date is the order's slaughter day again.
        EXPECT_EQ(e.cxDataAbate->date(), QDate::currentDate());
        ASSERT_NE(F_OrdemCompraDetalhe, nullptr);
        EXPECT_TRUE(F_OrdemCompraDetalhe->paginaLotes()->Q_LoteAbate.isEmpty());
    });
    EXPECT_EQ(sequencias(), "11:1,31:3");
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// The routine moves the lot; the cursor stays on it and the move is committed.
TEST_F(EscalaTest, MovesKeepTheCursorOnTheMovedLot)
{
    escala(1, [&](Escala &e) {
        ASSERT_TRUE(e.MainTable->locate("ID_LOTE_ABATE", 21));
        korva::userClick(e.SpeedButton3); // advance
        EXPECT_EQ(lotes(e), "21:1,11:2,31:3");
        EXPECT_EQ(texto(e, "ID_LOTE_ABATE"), "21");
        korva::userClick(e.SpeedButton1); // delay
        korva::userClick(e.SpeedButton1);
        EXPECT_EQ(lotes(e), "11:1,31:2,21:3");
        EXPECT_EQ(texto(e, "ID_LOTE_ABATE"), "21");
        EXPECT_EQ(e.DBGrid1->currentIndex().row(), 2);
        EXPECT_FALSE(database().inTransaction());
    });
    EXPECT_EQ(sequencias(), "11:1,31:2,21:3");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A refused move reaches the error window and leaves the day as it was.
TEST_F(EscalaTest, RoutineErrorReachesTheErrorWindow)
{
    escala(1, [&](Escala &e) {
        ASSERT_TRUE(e.MainTable->locate("ID_LOTE_ABATE", 21));
        exec("UPDATE korva_pec.lote_abate SET data = data + interval '1 day' WHERE id_lote_abate = 21");
        korva::userClick(e.SpeedButton3);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains("não pertence à escala do dia")) << errors[0].toStdString();
    });
    EXPECT_EQ(sequencias(), "11:1,31:3");
}

// With the company closing the schedule at the first weighed carcass of the day.
TEST_F(EscalaTest, SequenceButtonsFollowTheClosingRule)
{
    struct Caso
    {
        const char *nome;
        int fechamento;
        bool pesada;
        bool habilitados;
    };
    const Caso casos[] = {
        {"no closing, nothing weighed", 0, false, true},
        {"no closing, weighed", 0, true, true},
        {"closing, nothing weighed", 1, false, true},
        {"closing, one carcass weighed", 1, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM korva_pec.carcaca_pesagem;"
             "UPDATE korva_pec.parametros SET fechamento_escala_abate = "
             + std::to_string(c.fechamento) + " WHERE codigo_empresa = 1");
        if (c.pesada)
            exec("INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
                 "id_especie_gado, peso1, peso2) VALUES (1, 31, 1, 130, 129)");
        escala(1, [&](Escala &e) {
            for (int id : {11, 21, 31}) {
                ASSERT_TRUE(e.MainTable->locate("ID_LOTE_ABATE", id));
                EXPECT_EQ(e.SpeedButton1->isEnabled(), c.habilitados) << id;
                EXPECT_EQ(e.SpeedButton3->isEnabled(), c.habilitados) << id;
            }
        });
    }
}

// The closing rule is the rule of the company whose day is shown, not of the first listed line.
TEST_F(EscalaTest, ClosingRuleOfTheLinesOwnCompany)
{
    exec("INSERT INTO korva_pec.parametros (codigo_empresa, fechamento_escala_abate) VALUES (2, 1);"
         "INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa) VALUES (2);"
         "INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
         "id_especie_gado, peso1, peso2) VALUES (1, 91, 1, 130, 129)");
    TF_OrdemCompra *r = abre();
    r->DBLookupComboBox1->setCurrentIndex(1); // line 20, company 2
    korva::userClick(r->B_Localiza);
    escala(9, [&](Escala &e) {
        EXPECT_EQ(e.DBLookupComboBox1->currentText(), "Abate Dois");
        EXPECT_EQ(lotes(e), "91:1");
        EXPECT_EQ(e.EmpresaEscala(), 2);
        EXPECT_FALSE(e.SpeedButton1->isEnabled());
        EXPECT_FALSE(e.SpeedButton3->isEnabled());
    });
}

TEST_F(EscalaTest, AnEmptyDayHasNoSequenceButtonsAndGivesSequenceOne)
{
    escala(5, [&](Escala &e) {
        EXPECT_TRUE(e.MainTable->isEmpty());
        EXPECT_EQ(botoes(e), "1011000");
        EXPECT_EQ(e.UltimaSequenciaLote(), 0);
        EXPECT_EQ(e.DBText_TotalGado->text(), "0");
    });
}

// A day the other system exported can be viewed, not changed; other days and companies stay
// open, and an export history that cannot be read changes nothing.
TEST_F(EscalaTest, ExportedDayLocksEveryChange)
{
    struct Caso
    {
        const char *nome;
        const char *historico;
        std::string esperado;
    };
    const Caso casos[] = {
        {"no export system", nullptr, "1111111"},
        {"exported today for company 1",
         "INSERT INTO inac.historico_exportacao_escala VALUES "
         "(date_trunc('day', LOCALTIMESTAMP(0)) + interval '5 hours', 1, 'ESCALA')",
         "0000000"},
        {"exported for company 2 and yesterday",
         "INSERT INTO inac.historico_exportacao_escala VALUES "
         "(date_trunc('day', LOCALTIMESTAMP(0)), 2, 'ESCALA'), "
         "(date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 1, 'ESCALA')",
         "1111111"},
        {"history unreadable", "DROP TABLE inac.historico_exportacao_escala", "1111111"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DROP SCHEMA IF EXISTS inac CASCADE");
        if (c.historico) {
            criaHistoricoExportacao();
            exec(c.historico);
        }
        escala(1, [&](Escala &e) {
            EXPECT_EQ(botoes(e), c.esperado);
            EXPECT_EQ(e.MainTable->recordCount(), 3); // the day is still shown
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

// The column title orders the day by that column; the next Localiza keeps that order.
TEST_F(EscalaTest, TitleClickOrdersByTheColumn)
{
    escala(1, [&](Escala &e) {
        e.DBGrid1TitleClick(3); // "O. Compra"
        exec("UPDATE korva_pec.lote_abate SET sequencia = 4 - sequencia WHERE id_lote_abate < 90");
        korva::userClick(e.B_Localiza);
        EXPECT_EQ(lotes(e), "11:3,21:2,31:1");
        e.DBGrid1TitleClick(0);
        EXPECT_EQ(lotes(e), "31:1,21:2,11:3");
    });
}

// A change the database refuses reaches the error window; the grid keeps showing what is stored.
TEST_F(EscalaTest, RefusedInsertOrDeleteLeavesTheDayAsStored)
{
    struct Caso
    {
        const char *nome;
        int ordem;
        const char *preparo;
        const char *botao; // "novo" or "exclui" (on lot 21)
    };
    const Caso casos[] = {
        // The key sequence hands out a key an existing lot already has.
        {"insert with a taken key", 5, "SELECT setval('korva_pec.sq_lote_abate', 10)", "novo"},
        // A settled lot is still referenced by its settlement.
        {"delete of a settled lot", 2,
         "INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa) "
         "VALUES (1, 2, 1); INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, "
         "id_lote_abate) VALUES (1, 1, 21)",
         "exclui"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(c.preparo);
        errors.clear();
        const std::string antes = scalar("SELECT count(*) FROM korva_pec.lote_abate");
        escala(c.ordem, [&](Escala &e) {
            const QString dia = lotes(e);
            if (std::string(c.botao) == "novo") {
                korva::userClick(e.B_Novo);
            } else {
                ASSERT_TRUE(e.MainTable->locate("ID_LOTE_ABATE", 21));
                korva::userClick(e.B_Exclui);
            }
            EXPECT_EQ(errors.size(), 1);
            EXPECT_EQ(lotes(e), dia);
            EXPECT_FALSE(e.MainTable->updatesPending());
            EXPECT_FALSE(database().inTransaction());
        });
        EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.lote_abate"), antes);
    }
}

// Without an export the buttons follow the user's rights, as on every register.
TEST_F(EscalaTest, DayNotExportedKeepsTheUsersRights)
{
    criaHistoricoExportacao();
    exec("INSERT INTO korva.direito_usuario (usuario, no_insert, no_update, no_delete) "
         "VALUES (upper(session_user), 1, 0, 1)");
    escala(1, [&](Escala &e) { EXPECT_EQ(botoes(e), "0001011"); });
}

namespace {

// The lot grid's "&Detalhe" and its double click open the editor; the order is saved first and
// the lot list is read again when the editor closes.
TEST_F(EscalaTest, TheLotMenuAndADoubleClickOpenTheEditorAndTheLotsAreReadAgain)
{
    altera(5, [&](TF_OrdemCompraDetalhe &w) {
        w.PageControl2->setCurrentWidget(w.TabSheet12);
        EXPECT_TRUE(w.paginaLotes()->Q_LoteAbate.isEmpty());
        EXPECT_EQ(korva::popupMenu(w.paginaLotes()->cxGrid2), w.paginaLotes()->PopupMenuLote);
        script->expect("F_OrdemCompraAlteraEscalaAbate", [&](korva::Form &f) {
            korva::userClick(static_cast<Escala &>(f).B_Novo);
            korva::userClick(static_cast<Escala &>(f).B_Sair);
        });
        w.paginaLotes()->Detalhe1->trigger();
        EXPECT_EQ(F_OrdemCompraAlteraEscalaAbate, nullptr);
        EXPECT_EQ(w.paginaLotes()->Q_LoteAbate.recordCount(), 1);
        EXPECT_TRUE(w.MainTable->state() == korva::DataSetState::Edit);

        script->expect("F_OrdemCompraAlteraEscalaAbate", [&](korva::Form &f) {
            korva::userClick(static_cast<Escala &>(f).B_Sair);
        });
        w.paginaLotes()->cxGrid2->onDblClick(w.paginaLotes()->cxGrid2);
    });
    script->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.lote_abate WHERE id_ordem_compra_gado = 5"), "1");
}

} // namespace
