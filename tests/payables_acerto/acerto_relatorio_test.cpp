// The settlement statement: the values its layouts compute in the database, the captions its
// print handlers switch, and the e-mail it queues with the statement and the slips.
#include "acerto_fixture.sql.h"
#include "payables_fixture.h"

#include "U_OrdemCompraDetalheRelAdiantamento.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/value_convert.h"
#include "platform/report/report_engine.h"
#include "platform/ui/control_events.h"
#include "support/modal_script.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// Order 1234 (per arroba, live weight): lot 56 with 10 head, 3 000 kg net at 300.00; lot 57
// with 5 head, 1 500 kg at 300.33 and a rendering line of 90 kg at 10.00. Settlement 70 of
// both lots has a rural tax of 1.5 % stated as 1 351.39, which is 0.01 less than its lots'
// rounded shares (900.00 + 451.40).
class AcertoRelatorioTest : public PayablesTest
{
protected:
    // The base fixture starts first because everything below runs on its database and its `app`.
    // The shared rows go in next, then the rows of this suite, which update settlement 70 and lots
    // 56 and 57 and so need them to exist already.
    void SetUp() override
    {
        PayablesTest::SetUp();
        exec(kAcertoFixture);
        exec(R"(
            TRUNCATE korva_pec.tipificacao_gado, korva_pec.especie_gado, korva_pec.pesagem_feto,
                     korva.notificacao, korva.notificacao_anexo, korva.processo_notificacao,
                     korva.auto_texto, korva_ven.entidade_email, korva_pec.carcaca_pesagem,
                     korva_pec.parametro_ordem_compra_gado CASCADE;
            INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'BOI');
            INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla, graxaria)
                VALUES (1, 'NORMAL', 'N', 0), (2, 'GRAXARIA', 'G', 1);
            INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso,
                   id_especie_gado, id_tipificacao_gado, quantidade, peso, peso_liquido,
                   valor_unitario) VALUES
                (1, 56, 'V', 1, 1, 10, 3100, 3000, 300),
                (2, 57, 'V', 1, 1, 5, 1550, 1500, 300.33),
                (3, 57, 'V', 1, 2, 1, 100, 90, 10),
                (4, 57, 'M', 1, 1, 5, 1550, 1500, 999);
            UPDATE korva_pec.acerto SET valor_funrural = 1351.39 WHERE id_acerto = 70;
            UPDATE korva_pec.parametros SET layout_acerto = 'A', imprime_inss = 1,
                   descricao_funrural = 'Funrural', descricao_campo_fundepec = 'Fundepec'
             WHERE codigo_empresa = 1;
            UPDATE korva_pec.lote_abate SET data = DATE '2026-03-02',
                   data_inicio = TIMESTAMP '2026-03-02 07:15:00' WHERE id_lote_abate = 56;
            UPDATE korva_pec.lote_abate SET data = DATE '2026-03-05',
                   data_inicio = TIMESTAMP '2026-03-05 08:00:00' WHERE id_lote_abate = 57;
            UPDATE korva_fis.empresa SET nome_fantasia = 'KORVA MATRIZ', cidade = 'Araguaína',
                   uf = 'TO', e_mail_comprador = 'compras@korva.example' WHERE codigo_empresa = 1;
            UPDATE korva_ven.entidade SET e_mail = 'dono@fazenda.example' WHERE id_entidade = 1;
            INSERT INTO korva.auto_texto (id_auto_texto, nome, assunto, mensagem) VALUES
                (8, 'ACERTO', 'Acerto <DATA_ABATE>', 'Prezado <NOME_PECUARISTA>');
            INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao,
                id_auto_texto, remetente_default) VALUES (8, 'ACERTO', 8, 'acertos@korva.example');
        )");
        // Key list 1 must start empty: GravaClausulaIn adds to it, so a lot left there would widen
        // the selection of the tests that filter.
        LimpaClausulaIn(1);
        janela = korva::createForm(F_OrdemCompraDetalheRelAdiantamento,
                                   static_cast<QObject *>(app.get()));
        // The order and the tax rate are set by hand before a report is prepared. The rate feeds
        // the computed tax column: 60 000 x 1.5 % = 900.
        janela->vORDEM_COMPRA = 1234;
        janela->v_aliquota_funrural = 1.5;
    }

    // The form goes before the base fixture is torn down, and its global pointer is cleared so
    // that the next test does not find a freed form. The error list is checked after the free, so
    // an error recorded while the form is destroyed also fails the test.
    void TearDown() override
    {
        if (F_OrdemCompraDetalheRelAdiantamento) {
            F_OrdemCompraDetalheRelAdiantamento->free();
            F_OrdemCompraDetalheRelAdiantamento = nullptr;
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        PayablesTest::TearDown();
    }

    // The flags are doubles because PreparaRelatorioAcerto takes them so, by position; the names
    // keep the calls readable. All default to 0, and designated initializers must follow the order
    // of declaration.
    struct Opcoes {
        double graxaria = 0;
        double reciboUnico = 0;
        double informaAdto = 0;
        double filtra = 0;
        double adiantamento = 0;
    };
    void prepara(const Opcoes &o)
    {
        janela->PreparaRelatorioAcerto(o.graxaria, o.reciboUnico, o.informaAdto, o.filtra,
                                       o.adiantamento, 1234);
    }

    // Reads the column over all rows in the query's own order, so the expectations also fix the
    // sorting. It rewinds at the end, leaving the cursor on the first row for whatever reads or
    // prints the query next.
    static QStringList coluna(korva::DataSet &ds, const char *campo)
    {
        QStringList valores;
        for (ds.first(); !ds.eof(); ds.next())
            valores << ds.fieldByName(QString::fromLatin1(campo))->asString();
        ds.first();
        return valores;
    }
    // Reads the first row only, which suits totals of the whole selection; it moves the cursor
    // there.
    static QString valor(korva::DataSet &ds, const char *campo)
    {
        ds.first();
        return ds.fieldByName(QString::fromLatin1(campo))->asString();
    }

    // The statement as the PDF's text.
    QString textoPdf(korva::Report &r)
    {
        // The folder and the PDF are deleted on return, so the text is read before that. The
        // pdftotext program must be on the path: if it does not start, the text is empty and the
        // checks for expected captions fail.
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("acerto.pdf"));
        korva::ReportEngine::writePdf(r, pdf);
        QProcess p;
        // With -layout the columns keep their padding, so a check that spans several columns has
        // to collapse the spaces first. The final dash sends the text to standard output.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Not owned here: TearDown frees the form through its global pointer.
    TF_OrdemCompraDetalheRelAdiantamento *janela = nullptr;
};

} // namespace

TEST_F(AcertoRelatorioTest, LayoutASpreadsTheRuralTaxOverTheLotsAndReachesTheNetTotal)
{
    prepara({});
    korva::Query &a = janela->Q_RelatorioA;
    // Rendering lines and lines of the other weight type are left out.
    EXPECT_EQ(coluna(a, "ID_LOTE_ABATE"), (QStringList{"56", "57"}));
    // Both totals come from the net weight in arrobas of 15 kg, not from the gross 3 100 and 1 550
    // kg.
    EXPECT_EQ(coluna(a, "TOTAL"), (QStringList{"60000", "30033"}));
    // This column is each printed total at the typed rate: 30 033 x 1.5 % = 450.495, shown as
    // 450.5. The FUNRURAL column below differs for lot 57, where 451.4 matches 1.5 % of 30 093,
    // the lot with its rendering line of 60 even though that line is not listed.
    EXPECT_EQ(coluna(a, "VALOR_DESCONTO_FUNRURAL"), (QStringList{"900", "450.5"}));
    // The lowest lot takes the rounding difference of its settlement.
    EXPECT_EQ(coluna(a, "FUNRURAL"), (QStringList{"899.99", "451.4"}));
    EXPECT_EQ(valor(a, "TOTAL_GERAL"), "90033");
    EXPECT_EQ(valor(a, "VALOR_FUNRURAL"), "1351.39");
    EXPECT_EQ(valor(a, "DESPESAS"), "2");
    EXPECT_EQ(valor(a, "VALOR_ADIANTAMENTO"), "10");
    EXPECT_EQ(valor(a, "VALOR_IRRF"), "12.3");
    EXPECT_EQ(valor(a, "VALOR_CSLL"), "4.1");
    // 90 033 - 2 - 10 - 1 351.39 - 12.30 - 4.10
    EXPECT_EQ(valor(a, "VALOR_TOTAL_GERAL"), "88653.21");
    // The mean is weighted by arrobas: 90 033 over 3 000 / 15 + 1 500 / 15 = 300 arrobas gives
    // 300.11, not the plain mean of 300 and 300.33.
    EXPECT_EQ(valor(a, "VALOR_UNITARIO_MEDIO"), "300.11");
    // The first row already carries the numbers of both lots joined, and the earliest start of the
    // selection.
    EXPECT_EQ(valor(a, "NUMERO_LOTE"), "1, 2");
    EXPECT_EQ(valor(a, "DATA_INICIO"), "02/03/2026 07:15:00");
    // The date and the hour are split over two labels, and preparing the report is enough to fill
    // them; no report has been built at this point.
    EXPECT_EQ(janela->ppRelatorioA->ppLabelData->caption, "02/03/2026");
    EXPECT_EQ(janela->ppRelatorioA->ppLabelHora->caption, "07:15:00");
    // The due dates of the lots' settlements with each payment form's value as money.
    EXPECT_EQ(valor(janela->Q_AcertoFormaPagamento, "VENCIMENTO"), "01/04/2026 - 50,25");
    // A value above a thousand shows the thousands point, which 50,25 cannot.
    exec("UPDATE korva_pec.acerto_forma_pagamento SET valor = 1234.5 WHERE id_acerto_forma_pagamento = 500");
    prepara({});
    EXPECT_EQ(valor(janela->Q_AcertoFormaPagamento, "VENCIMENTO"), "01/04/2026 - 1.234,50");

    // Without the rural tax deducted the net total keeps it; the rendering lines come back
    // with the box ticked.
    exec("UPDATE korva_pec.parametros SET imprime_inss = 0");
    // The rendering line adds 90 / 15 x 10 = 60 and sorts ahead of the normal lines although it
    // belongs to lot 57. The net total is 90 093 - 2 - 10 - 12.30 - 4.10 = 90 064.60.
    prepara({.graxaria = 1});
    EXPECT_EQ(coluna(a, "TOTAL"), (QStringList{"60", "60000", "30033"}));
    EXPECT_EQ(valor(a, "VALOR_TOTAL_GERAL"), "90064.6");

    // Only lot 57 under the key list: its own share, the settlement's values of the lot.
    exec("UPDATE korva_pec.parametros SET imprime_inss = 1");
    // The list held no lot until now and the earlier calls ignored it, as filtra was 0. Lot 57 is
    // not the lowest lot, so its share stays at 451.40 without the cent of correction. The other
    // deductions still count in full: 30 033 - 451.40 - 2 - 10 - 12.30 - 4.10 = 29 553.20.
    GravaClausulaIn(1, 57.0);
    prepara({.filtra = 1});
    EXPECT_EQ(coluna(a, "ID_LOTE_ABATE"), QStringList{"57"});
    EXPECT_EQ(valor(a, "VALOR_FUNRURAL"), "451.4");
    EXPECT_EQ(valor(a, "VALOR_TOTAL_GERAL"), "29553.2");
    EXPECT_EQ(valor(a, "DATA_INICIO"), "05/03/2026 08:00:00");
}

TEST_F(AcertoRelatorioTest, TypedAdvanceBonusesFundsAndCurrentAccountEntries)
{
    // Typing 0 prints an advance of 0; unticked, the settlements' advances.
    prepara({.informaAdto = 1, .adiantamento = 0});
    // The flag, not the amount, tells a typed advance from none; otherwise a typed 0 would fall
    // back to the settlements' 10.
    EXPECT_EQ(valor(janela->Q_RelatorioA, "VALOR_ADIANTAMENTO"), "0");
    prepara({.informaAdto = 1, .adiantamento = 25.5});
    EXPECT_EQ(valor(janela->Q_RelatorioA, "VALOR_ADIANTAMENTO"), "25.5");

    // Several rows are there to be left out or to tell two sources apart. The credit of 999 has an
    // outgoing invoice, only lot 56 is linked to the bonus, and the fund rate is 1 in the
    // company's parameters but 0.5 in the settlement.
    exec(R"(
        INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa, programa_bonus)
            VALUES (1, 1);
        UPDATE korva_pec.ordem_compra_gado SET participa_programa_bonus = 1;
        UPDATE korva_pec.parametros SET impr_frete_comiss_despesa_gta = 1, aliquota_fundepec = 1;
        INSERT INTO korva_pec.bonus_pecuarista (id_bonus_pecuarista, id_entidade, bonus_fidelidade,
            bonus_ue, bonus_peso, bonus_acabamento, bonus_idade) VALUES (1, 1, 1, 5, 0.5, 0.25, 0.25);
        INSERT INTO korva_pec.bonus_pecuarista_lote VALUES (1, 56);
        INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES
            (7, 7, 'Corretor'), (8, 8, 'Transportadora');
        INSERT INTO korva_fin.conta_corrente_lancamento (id_conta_corrente_lancamento, id_entidade,
            tipo_entidade, tipo_lancamento, debito_credito, valor, id_acerto, id_nota_saida) VALUES
            (1, 7, 10, 'CG', 'C', 100, 70, NULL), (2, 7, 10, 'CG', 'D', 30, 70, NULL),
            (3, 7, 10, 'CG', 'C', 999, 70, 5), (4, 8, 7, 'FG', 'C', 50, 70, NULL);
        INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado,
            codigo_empresa, valor_gta) VALUES (900, 1234, 1, 12.5), (901, 1234, 1, 7.5);
        INSERT INTO korva_pec.item_especie_nota (id_item_especie_nota, id_nota_entrada,
            id_especie_gado, quantidade, valor_unit_pauta_fundepec) VALUES (1, 900, 1, 15, 2000);
        UPDATE korva_pec.acerto SET aliquota_fundepec = 0.5, acerto_pessoa_juridica = 0
         WHERE id_acerto = 70;
    )");
    prepara({});
    korva::Query &a = janela->Q_RelatorioA;
    // Bonuses on lot 56 only, each line's total less the lot's rural tax (imprime_inss):
    // (60 000 - 899.99) x 1 % = 591.0001 -> 591.00; quality 1 % likewise; U.E. needs the
    // property's flag.
    EXPECT_EQ(valor(a, "BONUS_FIDELIDADE"), "591");
    // The quality bonus adds up the weight, finish and age percentages: 0.5 + 0.25 + 0.25 = 1 %,
    // hence the same amount as the loyalty bonus.
    EXPECT_EQ(valor(a, "BONUS_QUALIDADE"), "591");
    EXPECT_EQ(valor(a, "BONUS_UE"), "0");
    // Each bonus line shows its percentage, 0 where it does not apply.
    EXPECT_EQ(valor(a, "PERC_BONUS_FIDELIDADE"), "1");
    EXPECT_EQ(valor(a, "PERC_BONUS_UE"), "0");
    // The 5 % was registered all along; only the property's flag held it back.
    exec("UPDATE korva_pec.propriedade_rural SET habilitado_ue = 1 WHERE id_propriedade_rural = 40");
    prepara({});
    // (60 000 - 899.99) x 5 % = 2 955.0005, rounded to 2 955.
    EXPECT_EQ(valor(a, "BONUS_UE"), "2955");
    // Commission: credits less debits not yet invoiced; freight; the receipts' permit fees.
    EXPECT_EQ(valor(a, "VALOR_COMISSAO"), "70");
    EXPECT_EQ(valor(a, "VALOR_FRETE"), "50");
    EXPECT_EQ(valor(a, "VALOR_GTA"), "20");
    // The natural-person settlement's invoice items at the fund price: 2 000 x 15 x 0.5 %.
    EXPECT_EQ(valor(a, "VALOR_FUNDEPEC"), "150");
    // 90 033 - 2 - 10 - 1 351.39 - 12.30 - 4.10 + 591 + 2 955 + 591 + 70 + 50 + 20 - 150
    EXPECT_EQ(valor(a, "VALOR_TOTAL_GERAL"), "92780.21");
}

TEST_F(AcertoRelatorioTest, LayoutBGroupsBySequenceOrPrintsOneReceipt)
{
    exec("UPDATE korva_pec.parametros SET layout_acerto = 'B'");
    // The same call as for layout A: the company's layout setting decides which query is filled.
    prepara({});
    korva::Query &b = janela->Q_RelatorioB;
    EXPECT_EQ(coluna(b, "SEQUENCIA"), (QStringList{"1", "2"}));
    EXPECT_EQ(coluna(b, "LOTE"), (QStringList{"1 / 1", "2 / 2"}));
    // Each group shows its own lot's slaughter date, not the earliest of the selection.
    EXPECT_EQ(coluna(b, "DATA_ABATE"), (QStringList{"02/03/2026", "05/03/2026"}));
    EXPECT_EQ(coluna(b, "ARROBA"), (QStringList{"200", "100"}));
    // Arrobas per head: 200 / 10 and 100 / 5.
    EXPECT_EQ(coluna(b, "ARROBA_MEDIA"), (QStringList{"20", "20"}));
    EXPECT_EQ(coluna(b, "VALOR_TOTAL"), (QStringList{"60000", "30033"}));
    // The lots' rural tax as their settlements give it, without the rounding correction.
    EXPECT_EQ(valor(b, "FUNRURAL"), "1351.4");
    // This net total takes off only the tax and the advance: 90 033 - 1 351.40 - 10 = 88 671.60.
    // The expenses, IRRF and CSLL that layout A deducts are not in it.
    EXPECT_EQ(valor(b, "VALOR_LIQUIDO"), "88671.6");
    // In spite of its name this is a mean per head, 300 arrobas over 15 head, and not their sum.
    EXPECT_EQ(valor(b, "TOTAL_ARROBA"), "20");

    // One receipt puts every line in sequence 0, so a single group prints, and the lot column
    // keeps just the lot number. The net total grows by exactly the rendering line's 60, to 88
    // 731.60, as the tax share of lot 57 does not change.
    prepara({.graxaria = 1, .reciboUnico = 1});
    EXPECT_EQ(coluna(b, "SEQUENCIA"), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(coluna(b, "LOTE"), (QStringList{"1", "2", "2"}));
    EXPECT_EQ(coluna(b, "DATA_ABATE"), (QStringList{"02/03/2026", "05/03/2026", "05/03/2026"}));
    EXPECT_EQ(valor(b, "VALOR_LIQUIDO"), "88731.6");
    // The addresses are compared to show that the very report object of layout B is chosen, not an
    // equal one.
    EXPECT_EQ(&janela->RelatorioDoLayout(), janela->ppRelatorioB.get());

    // The quality summary never counts rendering lines.
    janela->vORDEM_COMPRA = 1234;
    // The summary is opened by hand here, with its parameters set while it is closed. Sequence 0
    // asks for the whole order, so the 10 and 5 head come as one line of 15; the rendering head
    // would make it 16.
    janela->Q_ResumoQualidadeB.close();
    janela->Q_ResumoQualidadeB.paramByName("ID_ORDEM_COMPRA_GADO").setValue(1234);
    janela->Q_ResumoQualidadeB.paramByName("FILTRA_LOTE_ABATE").setValue(0);
    janela->Q_ResumoQualidadeB.paramByName("SEQUENCIA").setValue(0);
    janela->Q_ResumoQualidadeB.open();
    EXPECT_EQ(coluna(janela->Q_ResumoQualidadeB, "QUANTIDADE"), QStringList{"15"});

    const QString texto = textoPdf(*janela->ppRelatorioB);
    EXPECT_TRUE(texto.contains("Resumo por Acabamento de Carcaça")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Valor Líquido:")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("88.731,60")) << texto.toStdString();
}

// Layout B with a group per lot: each group's header carries its lot's date, and its summary by
// animal age counts the group's weighed carcasses by the age their slaughter record gives,
// youngest class first. Lot 56 (sequence 1) has a young carcass of 242 kg and an old one of
// 261 kg, lot 57 (sequence 2) a young one of 281 kg; a carcass without a slaughter record is
// not counted.
TEST_F(AcertoRelatorioTest, LayoutBGroupsPrintTheirLotsDateAndTheirCarcassesByAge)
{
    // The older class has the lower id and also comes first by name, so only sorting by
    // mes_inicial puts the youngest first. Carcass 4, 300 kg in lot 57, has no slaughter record
    // and would show at once in that lot's count and weight.
    exec(R"(
        UPDATE korva_pec.parametros SET layout_acerto = 'B';
        TRUNCATE korva_pec.idade CASCADE;
        INSERT INTO korva_pec.idade (id_idade, descricao, mes_inicial) VALUES
            (3, 'ACIMA DE 36 MESES', 36), (5, 'ATÉ 24 MESES', 0);
        INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado,
            carcaca1, peso1, peso2) VALUES
            (1, 56, 1, 1, 120.5, 121.5), (2, 56, 1, 3, 130, 131), (3, 57, 1, 1, 140, 141),
            (4, 57, 1, 3, 150, 150);
        INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, data_registro,
            sequencia, id_carcaca_pesagem, id_idade) VALUES
            (1, 56, TIMESTAMP '2026-03-02 08:00:00', 1, 1, 5),
            (2, 56, TIMESTAMP '2026-03-02 08:05:00', 2, 2, 3),
            (3, 57, TIMESTAMP '2026-03-05 09:00:00', 1, 3, 5);
    )");
    struct Caso {
        int sequencia;
        QStringList linhas; // age, count, net kg, mean kg, mean arroba
    };
    // A carcass weighs the sum of its two halves, and an arroba is 15 kg. For sequence 0 the young
    // class is 242 + 281 = 523 kg, a mean of 261.5 kg, and 261.5 / 15 = 17.43 arrobas. Sequences 1
    // and 2 give the same figures lot by lot, and a class without carcasses has no line.
    for (const Caso &c :
         {Caso{0, {"ATÉ 24 MESES|2|523|261.5|17.43", "ACIMA DE 36 MESES|1|261|261|17.4"}},
          Caso{1, {"ATÉ 24 MESES|1|242|242|16.13", "ACIMA DE 36 MESES|1|261|261|17.4"}},
          Caso{2, {"ATÉ 24 MESES|1|281|281|18.73"}}}) {
        SCOPED_TRACE(c.sequencia);
        korva::Query &q = janela->Q_ResumoIdadeB;
        // The query is reused for each case, so it is closed before its parameters change and
        // opened again to run with them.
        q.close();
        q.paramByName("ID_ORDEM_COMPRA_GADO").setValue(1234);
        q.paramByName("FILTRA_LOTE_ABATE").setValue(0);
        q.paramByName("SEQUENCIA").setValue(c.sequencia);
        q.open();
        QStringList linhas;
        for (q.first(); !q.eof(); q.next()) {
            QStringList l;
            for (const char *f : {"IDADE", "QUANTIDADE", "PESO_LIQUIDO", "MEDIA_KG", "MEDIA_ARROBA"})
                l << q.fieldByName(QString::fromLatin1(f))->asString();
            linhas << l.join(QLatin1Char('|'));
        }
        EXPECT_EQ(linhas, c.linhas);
    }

    // The age column of the lines shows only for a company that settles by the animal's age.
    prepara({});
    // Building runs the handlers that switch the column. The company has no parameter row yet,
    // which counts as not settling by age.
    korva::ReportEngine::build(*janela->ppRelatorioB);
    EXPECT_FALSE(janela->ppRelatorioB->ppLabelIdade->visible);
    exec("INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa, acerto_por_idade_animal) "
         "VALUES (1, 1)");
    // The printed statement: each group's date and age summary under its quality summary.
    QStringList linhas;
    // The padding between the printed columns is collapsed to single spaces, so a whole summary
    // line can be matched as one string.
    for (const QString &l : textoPdf(*janela->ppRelatorioB).split(QLatin1Char('\n')))
        linhas << l.simplified();
    // The report was not prepared again after the setting changed: the handler reads it at each
    // build, and textoPdf has just made one.
    EXPECT_TRUE(janela->ppRelatorioB->ppLabelIdade->visible);
    const QString texto = linhas.join(QLatin1Char('\n'));
    // Once for each of the two groups.
    EXPECT_EQ(texto.count(QStringLiteral("Resumo por Idade do Animal")), 2) << texto.toStdString();
    for (const char *l : {"Data: 02/03/2026", "Data: 05/03/2026", "ATÉ 24 MESES 1 242,00 242,00 16,13",
                          "ACIMA DE 36 MESES 1 261,00 261,00 17,40",
                          "ATÉ 24 MESES 1 281,00 281,00 18,73"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(l))) << l << "\n" << texto.toStdString();
}

TEST_F(AcertoRelatorioTest, TheGrandTotalFollowsTheCurrencyAndTheCaptionTheCountry)
{
    exec(R"(
        INSERT INTO korva_fin.indice (codigo_indice, descricao, sigla) VALUES
            (3, 'DOLAR', 'USD'), (4, 'GUARANI', 'GS');
    )");
    struct Caso {
        int indice;
        const char *esperado;
    };
    // Guarani amounts print without decimals, and index 1 prints no currency sign. Index 1 comes
    // last on purpose for the rest of the test: the checks after the loop rely on the order being
    // left in that currency.
    for (const Caso &c : {Caso{3, "USD 90.033,00"}, Caso{4, "GS 90.033"}, Caso{1, "90.033,00"}}) {
        SCOPED_TRACE(c.indice);
        exec("UPDATE korva_pec.ordem_compra_gado SET codigo_indice = " + std::to_string(c.indice));
        // The display format is set while the report is prepared, so each currency needs a new
        // call; no build is needed to read it.
        prepara({});
        EXPECT_EQ(korva::convert::formatFloat(
                      90033, janela->ppRelatorioA->ppDBTextTotalGeral->displayFormat),
                  c.esperado);
    }
    // Up to four decimals when the total has them.
    EXPECT_EQ(korva::convert::formatFloat(1.2345, janela->ppRelatorioA->ppDBTextTotalGeral->displayFormat),
              "1,2345");

    prepara({});
    korva::ReportEngine::build(*janela->ppRelatorioA);
    EXPECT_FALSE(janela->ppRelatorioA->ppLabelMoneda->visible);
    // Only the country changes. The next build shows the label without a new prepara, so the
    // handler looks the country up each time.
    exec("UPDATE korva.config_korva SET codigo_pais_empresa = 595");
    korva::ReportEngine::build(*janela->ppRelatorioA);
    EXPECT_TRUE(janela->ppRelatorioA->ppLabelMoneda->visible);
    EXPECT_EQ(janela->ppRelatorioA->ppLabelMoneda->caption, "Real");

    const QString texto = textoPdf(*janela->ppRelatorioA);
    for (const char *t : {"Acerto", "Ordem Compra:", "Assessor Pecuário:", "Moneda:", "Totais",
                          "Funrural", "Adiantamento", "88.653,21"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // The due dates print before the remarks.
    const qsizetype vencimentos = texto.indexOf(QStringLiteral("Vencimento(s):"));
    // indexOf gives -1 for a missing text, which would also pass as lying before the remarks, so
    // the caption's presence is checked first.
    EXPECT_GE(vencimentos, 0) << texto.toStdString();
    EXPECT_LT(vencimentos, texto.indexOf(QStringLiteral("Observações:"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("01/04/2026 - 50,25"))) << texto.toStdString();
}

// The owner's accounts: every registered one, active or not, in the header when the box is
// ticked; otherwise, for a company that prints the payee accounts, the order's linked accounts
// at the end, or all the owner's when the order has none linked.
TEST_F(AcertoRelatorioTest, TheOwnersBankAccountsPrintInTheHeaderOrAtTheEnd)
{
    // The second account has no branch digit and is inactive: it must still print, with its branch
    // as a plain 0789. A bank that already exists is kept as it is.
    exec(R"(
        INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO'),
            (104, 'CAIXA ECONOMICA') ON CONFLICT (codigo_banco) DO NOTHING;
        INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,
            codigo_banco, agencia, digito_agencia, conta, digito_conta, tipo_conta, ativa) VALUES
            (1, 1, 237, '0456', '7', '11223', '3', 1, 1),
            (2, 1, 104, '0789', NULL, '55501', '0', 2, 0);
        INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa, conta_bancaria_favorecido)
            VALUES (1, 1);
    )");
    struct Caso {
        const char *nome;
        bool cabecalho;
        bool vinculada;
        QStringList esperado;
        QStringList ausente;
    };
    const QString bradesco = QStringLiteral("237 - BRADESCO");
    const QString caixa = QStringLiteral("104 - CAIXA ECONOMICA");
    // The order of the cases matters: the link inserted for the last one is not removed, so a case
    // after it would no longer see an order without linked accounts.
    for (const Caso &c : {Caso{"header", true, false,
                               {"CONTAS BANCÁRIAS", bradesco, "0456-7", "11223-3", caixa, "0789"},
                               {}},
                          Caso{"all the owner's at the end", false, false,
                               {"Contas Bancárias:", bradesco, caixa, "Poupança"}, {}},
                          Caso{"the linked one at the end", false, true,
                               {"Contas Bancárias:", caixa, "55501"}, {bradesco}}}) {
        SCOPED_TRACE(c.nome);
        janela->ckbImprimirContasBancarias->setChecked(c.cabecalho);
        if (c.vinculada)
            exec("INSERT INTO korva_pec.acerto_conta_bancaria VALUES (1, 1234, 2)");
        prepara({});
        const QString texto = textoPdf(*janela->ppRelatorioA);
        TR_AcertoLayoutA &r = *janela->ppRelatorioA;
        // The flags are read after the PDF is written, because the print handlers set them. At
        // most one of the three sub-reports is visible: the header wins, then the linked accounts,
        // then all the owner's.
        EXPECT_EQ(r.ppSubReportContasCabecalho->visible, c.cabecalho);
        EXPECT_EQ(r.ppSubReportContas2->visible, !c.cabecalho && !c.vinculada);
        EXPECT_EQ(r.ppSubReportContas5->visible, c.vinculada);
        for (const QString &t : c.esperado)
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
        for (const QString &t : c.ausente)
            EXPECT_FALSE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    }
}

TEST_F(AcertoRelatorioTest, AnUnknownLayoutWarnsNamingTheSetting)
{
    exec("UPDATE korva_pec.parametros SET layout_acerto = 'X'");
    // Preparing with an unknown layout raises nothing; the warning comes only when the report is
    // chosen.
    prepara({});
    // The expected dialog is registered before the call that shows it. The abort that follows
    // keeps the caller from going on without a report.
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "O layout do acerto (LAYOUT_ACERTO) dos parâmetros da empresa deve ser "
                           "\"A\" ou \"B\".");
    EXPECT_THROW(janela->RelatorioDoLayout(), korva::SilentAbort);
}

TEST_F(AcertoRelatorioTest, EnviaQueuesTheStatementAndTheSlipsOfTheChosenLots)
{
    // With this slip layout each chosen lot gets a text file of its own, unlike layout H, which
    // makes one PDF for all.
    exec("UPDATE korva.config_korva SET layout_romaneio_ordem_compra = 'layout_g'");
    GravaClausulaIn(1, 56.0);
    GravaClausulaIn(1, 57.0);
    // Without this flag the two lots in the key list would not be used as a filter.
    janela->vFILTRA_LOTE_ABATE = 1;
    korva::test::ModalScript script;
    // showModal blocks until the form closes, so the steps are handed over beforehand and run
    // while the form is open. The last step closes it, otherwise the test would never return.
    script.expect("F_OrdemCompraDetalheRelAdiantamento", [&](korva::Form &f) {
        EXPECT_TRUE(janela->ckbInformaValorAdiantamento->isChecked());
        // The settlements' advances are proposed.
        EXPECT_EQ(janela->edtValorAdiantamento->value(), 10);
        janela->chkRomaneioDoAbate->setChecked(true);
        // The refusal goes first, while the table is still empty, so a count of 0 proves that No
        // queues nothing.
        dialogs->expectMessage(korva::MessageKind::Warning,
                               "Deseja enviar o acerto para o email do Pecuarista?",
                               korva::ModalResult::No);
        korva::click(janela->B_Envia);
        EXPECT_EQ(scalar("SELECT count(*) FROM korva.notificacao"), "0");
        dialogs->expectMessage(korva::MessageKind::Warning,
                               "Deseja enviar o acerto para o email do Pecuarista?",
                               korva::ModalResult::Yes);
        korva::click(janela->B_Envia);
        f.close();
    });
    janela->showModal();
    // The message is left queued with enviado = 0. The sender comes from the notification process,
    // the recipient from the owner's record, and the tags of subject and body are replaced; with
    // both lots chosen the date is the earlier one.
    EXPECT_EQ(scalar("SELECT concat_ws('|', tipo, enviado, remetente, destinatario, assunto, mensagem) "
                     "FROM korva.notificacao"),
              "E|0|acertos@korva.example|dono@fazenda.example|Acerto 02/03/2026|Prezado João "
              "Pecuarista");
    // Ordering by id also checks the order of attachment: the statement first, then the slips by
    // lot.
    EXPECT_EQ(scalar("SELECT string_agg(nome_arquivo, ',' ORDER BY id_notificacao_anexo) "
                     "FROM korva.notificacao_anexo"),
              "ACERTO_OC1234.PDF,ROMANEIO_DE_ABATE_ACERTO_OC1234LOTE_56.txt,"
              "ROMANEIO_DE_ABATE_ACERTO_OC1234LOTE_57.txt");
    // The first bytes show that a real PDF was stored under that name, not an empty or text
    // attachment.
    EXPECT_EQ(scalar("SELECT substr(encode(anexo, 'escape'), 1, 5) FROM korva.notificacao_anexo "
                     "WHERE nome_arquivo = 'ACERTO_OC1234.PDF'"),
              "%PDF-");
    // The field keeps the name of the last slip written.
    EXPECT_EQ(janela->nomeArquivoRomaneioLotes, "ROMANEIO_DE_ABATE_ACERTO_OC1234LOTE_57.txt");
}

TEST_F(AcertoRelatorioTest, LayoutHAttachesOneCarcassSlipOfTheSelectedLots)
{
    exec(R"(
        UPDATE korva.config_korva SET layout_romaneio_ordem_compra = 'LAYOUT_H';
        INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado,
            carcaca1, peso1, peso2) VALUES
            (1, 56, 1, 1, 120.5, 121.5), (2, 56, 1, 2, 130, 131), (3, 57, 1, 1, 140, 141);
    )");
    // GeraAnexosRomaneio is called directly, without showing the form, so the filter and the slip
    // box are set here by hand.
    janela->vFILTRA_LOTE_ABATE = 1;
    GravaClausulaIn(1, 56.0);
    GravaClausulaIn(1, 57.0);
    janela->chkRomaneioDoAbate->setChecked(true);
    const QList<Acerto::AnexoEmailAcerto> anexos = janela->GeraAnexosRomaneio();
    // An assertion that stops the test, since the lines below take the first element and an empty
    // list has none.
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(anexos.first().nomeArquivo, "ROMANEIO_DE_ABATE_ACERTO_OC1234.PDF");
    QTemporaryDir pasta;
    // The attachment carries a function that writes the file on demand; its queries are read below
    // only after it has run.
    anexos.first().grava(pasta.filePath("slip.pdf"));
    korva::Query &r = janela->Q_RomaneioAbate;
    // Each row covers the two halves of a carcass, so the number of the first half advances by
    // two.
    EXPECT_EQ(coluna(r, "SEQBANDA1"), (QStringList{"0001", "0003", "0005"}));
    // 242 + 261 + 281 = 784 kg.
    EXPECT_EQ(valor(r, "TOTAL_GERAL"), "784");
    // Both summaries cover the same lots.
    EXPECT_EQ(valor(janela->Q_ResumoRomaneioAbate2, "QUANTIDADE"), "3");

    // The list is emptied first because adding lot 57 alone would leave lot 56 selected.
    LimpaClausulaIn(1);
    GravaClausulaIn(1, 57.0);
    // The same attachment object is written again and follows the new list: its data is fetched at
    // each write, not when the attachment was made. The selection must therefore stay in place
    // until the file is written.
    anexos.first().grava(pasta.filePath("slip.pdf"));
    EXPECT_EQ(coluna(r, "TOTAL"), QStringList{"281"});
    EXPECT_EQ(valor(janela->Q_ResumoRomaneioAbate2, "QUANTIDADE"), "1");
    EXPECT_EQ(janela->rbRelatorioRomaneioAbate->findComponent("ppLabelTitulo") != nullptr, true);
    EXPECT_EQ(static_cast<korva::ReportLabel *>(
                  janela->rbRelatorioRomaneioAbate->findComponent("ppLabelTitulo"))
                  ->caption,
              "Romaneo de Faena");
}
