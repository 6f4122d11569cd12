#include "detalhe_fixture.h"

#include "U_OrdemCompraDetalheRomaneioAbate.h"
#include "U_Preview.h"
#include "pdf_text.h"

#include "platform/report/report_engine.h"
#include "platform/report/report_viewer.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

using korva::MessageKind;

namespace {

// What a preview showed: the report's name, its pages and their text as pdftotext reads the PDF
// the pages make.
struct Previa
{
    QString relatorio;
    korva::ReportLayout layout;
    QString texto;

    // The texts a component printed on any page.
    QStringList textos(const QString &componente) const
    {
        QStringList r;
        for (int p = 0; p < layout.pageCount(); ++p)
            for (const korva::LayoutItem *i : layout.itemsOf(p, componente))
                r << i->text;
        return r;
    }
};

QString textoPdf(const korva::ReportLayout &layout)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("romaneio.pdf"));
    korva::ReportEngine::writePdf(layout, arquivo);
    return pdfText(arquivo);
}

// Collapses runs of blanks, so a line of the PDF text reads as its words.
QString simples(QString s)
{
    return s.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

} // namespace

// A lot of order 1 with two steers (the first with a half B of its own typification and
// quality, the second in a class without an upper bound), price lines of the live weight and
// two slaughter records.
class RomaneioGraficoTest : public DetalheTest
{
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        ordem(1, 0, "PE");
        exec(R"(
            TRUNCATE korva_pec.tipificacao_gado, korva_pec.qualidade_carcaca,
                     korva_pec.classificacao_pesagem, korva_pec.tipo_ocorrencia_qualidade,
                     korva_pec.pesagem_gado CASCADE;
            INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla, graxaria)
                VALUES (1, 'MACHO JOVEM', 'MJ', 0), (2, 'MACHO ADULTO', 'MA', 0),
                       (3, 'CONDENADO GRAXARIA', 'GX', 1);
            INSERT INTO korva_pec.qualidade_carcaca VALUES (1, 'UNIFORME'), (2, 'ESCASSO');
            INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao,
                codigo_empresa, id_especie_gado, peso_inicial, peso_final)
                VALUES (1, 'BOI ATE 250', 1, 1, 0, 250), (2, 'BOI ACIMA 250', 1, 1, 250.01, 99999),
                       (3, 'VACA', 1, 2, 0, 999.98);
            INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
                sequencia, data, data_inicio, observacoes)
                VALUES (1, 1, 7, 3, timestamp '2026-12-10 00:00', timestamp '2026-12-10 06:40',
                        'Lote conferido na chegada');
            INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
                id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem,
                id_tipificacao_gado, id_qualidade_carcaca, id_tipificacao_gado_b,
                id_qualidade_carcaca_b)
                VALUES (11, 1, 1, 1, 2, 120.5, 119.5, 1, 1, 1, 2, 2),
                       (12, 1, 1, 3, 4, 130.25, 131.12, 2, 1, 1, NULL, NULL);
            INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso,
                id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado,
                id_qualidade_carcaca, quantidade, peso, desconto_peso, peso_liquido,
                valor_unitario)
                VALUES (21, 1, 'V', 1, 1, 1, 1, 1, 240, 0, 240, 300.00),
                       (22, 1, 'V', 1, 2, 1, 1, 1, 261.37, 1.37, 260, 310.00),
                       (23, 1, 'M', 1, 2, 1, 1, 2, 501.37, 0, 501.37, 20.00);
            INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate,
                data_registro, sequencia, sequencia_abate, id_carcaca_pesagem, id_tipificacao)
                VALUES (31, 1, LOCALTIMESTAMP(0), 1, 1, 11, 1),
                       (32, 1, LOCALTIMESTAMP(0), 2, 2, 12, 1);
        )");
    }

    void layout(const char *valor)
    {
        exec(std::string("UPDATE korva.config_korva SET layout_romaneio_ordem_compra = '") + valor
             + "'");
    }

    // Runs the action in the detail window of order 1 with the lot focused on the lots tab; a
    // preview it opens is read and closed.
    Previa naJanela(const std::function<void(TF_OrdemCompraDetalhe &)> &acao, bool esperaPrevia)
    {
        Previa previa;
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            w.PageControl2->setCurrentWidget(w.TabSheet12);
            ASSERT_TRUE(w.paginaLotes()->Q_LoteAbate.locate("id_lote_abate", 1));
            w.paginaLotes()->cxGrid2DBTableView1FocusedRecordChanged(w.paginaLotes()->cxGrid2);
            if (esperaPrevia)
                script->expect("F_Preview", [&](korva::Form &f) {
                    auto &p = static_cast<TF_Preview &>(f);
                    previa.relatorio = p.report()->name;
                    previa.layout = p.ppViewer1->reportLayout();
                    p.close();
                });
            acao(w);
        });
        if (esperaPrevia)
            previa.texto = simples(textoPdf(previa.layout));
        return previa;
    }

    // Clicks the slip button of the lot.
    Previa clicaRomaneio(bool esperaPrevia = true)
    {
        return naJanela([](TF_OrdemCompraDetalhe &w) { korva::userClick(w.paginaLotes()->SpeedButton3); },
                        esperaPrevia);
    }

    // Values of a column of a data set, row by row, as exact text.
    static QStringList coluna(korva::DataSet &ds, const char *campo)
    {
        QStringList r;
        const korva::Field *f = ds.fieldByName(QString::fromLatin1(campo));
        for (int row = 0; row < ds.recordCount(); ++row)
            r << ds.valueAt(row, f).toString();
        return r;
    }
};

// ---- layout H

// With the company's half-carcass grading a carcass whose halves differ counts half a head in
// each of two rows; without it every carcass counts one head under its own typification.
TEST_F(RomaneioGraficoTest, LayoutHSummaryCountsHalvesOnlyWithTheSwitch)
{
    // Rows by typification initials, then class starting weight from the heaviest.
    struct Caso
    {
        const char *chave;
        QStringList tipificacoes;
        QStringList quantidades;
        QStringList pesos;
    };
    const Caso casos[] = {
        {"1", {"MA", "MJ", "MJ"}, {"0.5", "1", "0.5"}, {"119.5", "261.37", "120.5"}},
        {"0", {"MJ", "MJ"}, {"1", "1"}, {"261.37", "240"}},
        {"NULL", {"MJ", "MJ"}, {"1", "1"}, {"261.37", "240"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        exec(std::string("UPDATE korva_pec.parametros SET utiliza_desclassificacao_banda = ")
             + c.chave);
        naJanela(
            [&](TF_OrdemCompraDetalhe &w) {
                w.paginaLotes()->ImprimeRomaneioLayoutH(1, false);
                korva::Query &r = w.paginaLotes()->Q_ResumoRomaneioAbate;
                EXPECT_EQ(coluna(r, "SIGLA"), c.tipificacoes);
                EXPECT_EQ(coluna(r, "QUANTIDADE"), c.quantidades);
                EXPECT_EQ(coluna(r, "PESO"), c.pesos);
                EXPECT_EQ(coluna(r, "QUANTIDADE_TOTAL").value(0), "2");
                EXPECT_EQ(coluna(w.paginaLotes()->Q_ResumoRomaneioAbate2, "QUANTIDADE"), QStringList{"2"});
                EXPECT_EQ(coluna(w.paginaLotes()->Q_ResumoRomaneioAbate2, "PESO"), QStringList{"501.37"});
                EXPECT_EQ(coluna(w.paginaLotes()->Q_ResumoRomaneioAbate2, "MEDIA"), QStringList{"250.69"});
            },
            false);
    }
}

// The slip button previews the report with the lot's captions and totals; the class upper bound
// above 999.98 prints as a dash, a bound of 250 as itself.
TEST_F(RomaneioGraficoTest, LayoutHPreviewsTheLotWithItsTotals)
{
    layout("LAYOUT_H");
    exec("UPDATE korva_pec.parametros SET utiliza_desclassificacao_banda = 1");
    const Previa p = clicaRomaneio();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(p.relatorio, "rbRelatorioRomaneioAbate");
    for (const char *t :
         {"Romaneio de Abate", "Pecuarista: Joaquim Ferreira Bastos",
          "Propriedade: Fazenda Boa Esperança", "Cidade: Campo Grande", "Quantidade: 2",
          "Lote: 7", "OC: 1", "Data de Abate: 10/12/2026", "Moeda: Real",
          "Categoria CG Banda Um Kilos Banda Dois Kilos Total Desde Até",
          "Boi MACHO JOVEM 0001 120,50 0002 119,50 240,00 0,00 250,00",
          "TOTAL 250,75 250,62 501,37", "Espécie Classificação Kg CG Quantidade Peso Média",
          "Quantidade de Animais 2", "Total 501,37 Kg", "Média 250,69 Kg",
          "Usuário: "}) {
        EXPECT_TRUE(p.texto.contains(QString::fromUtf8(t))) << t << "\n" << p.texto.toStdString();
    }
    EXPECT_EQ(p.textos("ppDBText_PESO_FINAL"), (QStringList{"250,00", "  -    "}));
    EXPECT_TRUE(p.texto.contains(QStringLiteral("0003 130,25 0004 131,12 261,37 250,01 -")))
        << p.texto.toStdString();
    // The species summary: two half heads of carcass 11, one head of carcass 12.
    EXPECT_EQ(p.textos("ppDBText_QUANTIDADE").mid(0, 3), (QStringList{"0,5", "1,0", "0,5"}));
}

// The company logo is in the header of every page of H, and on M and N; a logo that cannot be
// read leaves the image out without an error.
TEST_F(RomaneioGraficoTest, CompanyLogoOnTheSlips)
{
    QImage logo(24, 12, QImage::Format_RGB32);
    logo.fill(Qt::darkRed);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    exec("UPDATE korva_fis.empresa SET logotipo = decode('" + png.toHex().toStdString()
         + "', 'hex') WHERE codigo_empresa = 1");
    // Enough weighings for a second page of H.
    exec(R"(
        INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
            id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem,
            id_tipificacao_gado, id_qualidade_carcaca)
        SELECT 100 + g, 1, 1, 2 * g + 10, 2 * g + 11, 125, 124, 1, 1, 1
          FROM generate_series(1, 70) g;
    )");
    const struct
    {
        const char *valor;
        int paginasComLogo; // 0: every page
    } casos[] = {{"LAYOUT_H", 0}, {"LAYOUT_M", 1}, {"LAYOUT_N", 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        layout(c.valor);
        const Previa p = clicaRomaneio();
        if (c.paginasComLogo == 0) {
            ASSERT_GT(p.layout.pageCount(), 1);
        }
        int paginas = 0;
        for (int i = 0; i < p.layout.pageCount(); ++i) {
            const auto imagens = p.layout.itemsOf(i, QStringLiteral("ppImage1"));
            if (!imagens.empty()) {
                ++paginas;
                EXPECT_EQ(imagens.front()->image.size(), QSize(24, 12));
            }
        }
        EXPECT_EQ(paginas, c.paginasComLogo ? c.paginasComLogo : p.layout.pageCount());
    }

    exec("UPDATE korva_fis.empresa SET logotipo = decode('00ff00', 'hex')");
    for (const char *valor : {"LAYOUT_H", "LAYOUT_M", "LAYOUT_N"}) {
        layout(valor);
        const Previa p = clicaRomaneio();
        ASSERT_GT(p.layout.pageCount(), 0);
        EXPECT_TRUE(p.layout.itemsOf(0, QStringLiteral("ppImage1")).empty()) << valor;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// ---- layout M

// Every arroba is the weight / 15 truncated to 4 places and then rounded to 3, in the query.
TEST_F(RomaneioGraficoTest, LayoutMArrobasTruncateThenRound)
{
    naJanela(
        [](TF_OrdemCompraDetalhe &w) {
            w.paginaLotes()->ImprimeRomaneioLayoutM(1, false);
            korva::Query &m = w.paginaLotes()->Q_LayoutM;
            struct Caso
            {
                const char *campo;
                QStringList valores;
            };
            const Caso casos[] = {
                {"PESO_ARROBA", {"8.033", "8.683"}},       // 8.0333.., 8.68333..
                {"PESO_ARROBA2", {"7.967", "8.741"}},      // 7.9666.. truncated 7.9666, 8.74133..
                {"TOTAL_ARROBA", {"16", "17.425"}},        // 16, 17.4246(66..)
                {"TOTAL_GERAL", {"501.37", "501.37"}},
                {"TOTAL_GERAL_ARROBA", {"33.425", "33.425"}}, // 33.4246(66..)
                {"TOTAL_MEDIA_ARROBA", {"16.712", "16.712"}}, // 33.4246 / 2 = 16.7123
                {"TOTAL_GERAL_MEDIA", {"250.685", "250.685"}},
                {"PESO_ARROBA_ESP", {"33.425", "33.425"}},
                {"MEDIA_ARROBA_ESP", {"16.713", "16.713"}}, // 33.425 / 2 = 16.7125
                {"MEDIA_KG_ESP", {"250.685", "250.685"}},
                {"primeira_cabeca", {"11", "11"}},
                {"ultima_cabeca", {"12", "12"}},
            };
            for (const Caso &c : casos) {
                SCOPED_TRACE(c.campo);
                EXPECT_EQ(coluna(m, c.campo), c.valores);
            }
            // The summary of the species: the weighings of the key range.
            EXPECT_EQ(coluna(w.paginaLotes()->Q_TotalGeral, "PESO"), QStringList{"501.37"});
            EXPECT_EQ(coluna(w.paginaLotes()->Q_TotalGeral, "MEDIA"), QStringList{"250.685"});
            EXPECT_EQ(coluna(w.paginaLotes()->Q_TotalGeral, "MEDIA_ARROBA"), QStringList{"16.712"});
            EXPECT_EQ(coluna(w.paginaLotes()->Q_TotalGeral, "PESO_ARROBA"), QStringList{"33.425"});
            EXPECT_EQ(coluna(w.paginaLotes()->Q_TotalGeral_Classi, "PESO_ARROBA"), QStringList{"33.425"});
            // round(240 / 15 × 300, 3) + round(261.37 / 15 × 310, 3)
            EXPECT_EQ(coluna(w.paginaLotes()->Q_Animais_Detalhe, "VALOR_TOTAL_ARROBA"),
                      QStringList{"10201.647"});
        },
        false);
}

// Without condemned carcasses the totals print the fixed "0" and "0,0"; with one, its figures.
TEST_F(RomaneioGraficoTest, LayoutMCondemnedTotals)
{
    layout("LAYOUT_M");
    Previa p = clicaRomaneio();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(p.relatorio, "ppLayout_M");
    EXPECT_TRUE(p.texto.contains("Total Condenados: 0 0,0")) << p.texto.toStdString();
    EXPECT_TRUE(p.textos("ppLineEspecieCondenados").isEmpty());

    exec(
        "UPDATE korva_pec.carcaca_pesagem SET id_tipificacao_gado = 3 WHERE id_carcaca_pesagem = 12");
    p = clicaRomaneio();
    EXPECT_TRUE(p.texto.contains("BOI ACIMA 250 CONDENADO GRAXARIA 1 261,37 17,425"))
        << p.texto.toStdString();
    EXPECT_TRUE(p.texto.contains("Total Condenados: 1 261,37")) << p.texto.toStdString();
    EXPECT_FALSE(p.texto.contains("Total Condenados: 0 0,0"));
}

// The classes, typifications and qualities are read again for each species of the lot.
TEST_F(RomaneioGraficoTest, LayoutMBlocksReopenPerSpecies)
{
    layout("LAYOUT_M");
    exec(R"(
        INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
            id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem,
            id_tipificacao_gado, id_qualidade_carcaca)
            VALUES (13, 1, 2, 5, 6, 100, 101, 3, 2, 2);
        INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso,
            id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado, quantidade, peso,
            valor_unitario)
            VALUES (24, 1, 'V', 2, 3, 2, 1, 201, 250.00);
    )");
    const Previa p = clicaRomaneio();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(p.textos("ppLabelTotalProduto").size(), 2);
    EXPECT_EQ(p.textos("ppDBText_CLASSIFICACAO"),
              (QStringList{"BOI ATE 250", "BOI ACIMA 250", "VACA"}));
    EXPECT_EQ(p.textos("ppDBText_TIPIFICACAO"),
              (QStringList{"MACHO JOVEM", "MACHO ADULTO", "MACHO ADULTO"}));
    EXPECT_EQ(p.textos("ppDBText_QUALIDADE"), (QStringList{"UNIFORME", "ESCASSO", "ESCASSO"}));
    // Species 1: half heads of its own carcasses; species 2: the cow alone.
    EXPECT_TRUE(p.texto.contains("MACHO JOVEM 0001,5 381,870")) << p.texto.toStdString();
    EXPECT_TRUE(p.texto.contains("MACHO ADULTO 0001,0 201,000")) << p.texto.toStdString();
    EXPECT_TRUE(p.texto.contains("Qtd. de Animais: 3")) << p.texto.toStdString();
}

// The summaries of H list the species in the slip's own order (steers, bulls, heifers, cows),
// whatever their keys; the plant follows the order's company and the rancher falls back from
// the lot's receipts to the order's owner.
TEST_F(RomaneioGraficoTest, LayoutHSpeciesOrderPlantAndRancher)
{
    exec(R"(
        UPDATE korva_pec.especie_gado SET descricao = 'Vacas' WHERE id_especie_gado = 1;
        UPDATE korva_pec.especie_gado SET descricao = 'NOVILLOS' WHERE id_especie_gado = 2;
        INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
            id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem,
            id_tipificacao_gado, id_qualidade_carcaca)
            VALUES (13, 1, 2, 5, 6, 100, 101, 3, 2, 2);
    )");
    const struct
    {
        int empresa;
        const char *estabelecimento;
    } casos[] = {{50, "CENTRAL"}, {54, "PLANTA 4"}, {55, "PLANTA 5"}, {56, "PLANTA 35"},
                 {1, ""}};
    // The register lists the orders of the session's company, so the order moves to another
    // plant only while its window is open.
    naJanela(
        [&](TF_OrdemCompraDetalhe &w) {
            for (const auto &c : casos) {
                SCOPED_TRACE(c.empresa);
                exec("UPDATE korva_pec.ordem_compra_gado SET codigo_empresa = "
                     + std::to_string(c.empresa));
                w.paginaLotes()->ImprimeRomaneioLayoutH(1, false);
                EXPECT_EQ(coluna(w.paginaLotes()->Q_RomaneioAbate, "ESTABELECIMENTO").value(0),
                          c.estabelecimento);
                EXPECT_EQ(coluna(w.paginaLotes()->Q_RomaneioAbate, "PECUARISTA").value(0),
                          "Joaquim Ferreira Bastos");
                EXPECT_EQ(coluna(w.paginaLotes()->Q_ResumoRomaneioAbate, "ESPECIE"),
                          (QStringList{"NOVILLOS", "Vacas", "Vacas"}));
                EXPECT_EQ(coluna(w.paginaLotes()->Q_ResumoRomaneioAbate2, "ESPECIE"),
                          (QStringList{"NOVILLOS", "Vacas"}));
                EXPECT_EQ(coluna(w.paginaLotes()->Q_ResumoRomaneioAbate2, "QUANTIDADE"),
                          (QStringList{"1", "2"}));
            }
            // An order without an owner names its assessor.
            exec("UPDATE korva_pec.ordem_compra_gado SET id_entidade_proprietario = NULL");
            w.paginaLotes()->ImprimeRomaneioLayoutH(1, false);
            EXPECT_EQ(coluna(w.paginaLotes()->Q_RomaneioAbate, "PECUARISTA").value(0), "Renata Albuquerque Pires");
        },
        false);
}

// A sanitary slaughter of the lot counts one head with its mean weight in the species totals
// and in the typification and quality blocks of M.
TEST_F(RomaneioGraficoTest, LayoutMCountsSanitarySlaughters)
{
    exec(R"(
        INSERT INTO korva_pec.abate_sanitario (id_abate_sanitario, id_lote_abate,
            id_especie_gado, id_tipificacao_gado, id_qualidade_carcaca, peso_medio)
            VALUES (1, 1, 1, 1, 1, 200);
    )");
    naJanela(
        [](TF_OrdemCompraDetalhe &w) {
            w.paginaLotes()->ImprimeRomaneioLayoutM(1, false);
            // 701.37 / 3 = 233.79; its arroba 15.586; 701.37 / 15 = 46.758
            EXPECT_EQ(coluna(w.paginaLotes()->Q_TotalGeral, "PESO"), QStringList{"701.37"});
            EXPECT_EQ(coluna(w.paginaLotes()->Q_TotalGeral, "QUANTIDADE"), QStringList{"3"});
            EXPECT_EQ(coluna(w.paginaLotes()->Q_TotalGeral, "MEDIA"), QStringList{"233.79"});
            EXPECT_EQ(coluna(w.paginaLotes()->Q_TotalGeral, "MEDIA_ARROBA"), QStringList{"15.586"});
            EXPECT_EQ(coluna(w.paginaLotes()->Q_TotalGeral, "PESO_ARROBA"), QStringList{"46.758"});
        },
        false);
    // The species' blocks: three halves and the sanitary slaughter under typification and
    // quality 1; the mean quality weight over those four rows.
    layout("LAYOUT_M");
    const Previa p = clicaRomaneio();
    for (const char *t : {"MACHO JOVEM 0002,5 581,870", "MACHO ADULTO 0000,5 119,500",
                          "UNIFORME 0002,5 581,87 145,468", "ESCASSO 0000,5 119,50 119,500"})
        EXPECT_TRUE(p.texto.contains(QString::fromUtf8(t))) << t << "\n" << p.texto.toStdString();
}

// ---- layout N

class RomaneioAbateTest : public RomaneioGraficoTest
{
protected:
    // The slip window of the lot with its data sets open, as visualizarRomaneio opens them.
    void comJanela(const std::function<void(TF_OrdemCompraDetalheRomaneioAbate &)> &acao)
    {
        TF_OrdemCompraDetalheRomaneioAbate *janela = nullptr;
        korva::createForm(janela, static_cast<QObject *>(app.get()));
        janela->abreRomaneio(1);
        acao(*janela);
        janela->free();
    }
};

// Break, yields and means of the lot from the farm and plant-scale weights; without a farm
// weight the break and the farm yield are 0.
TEST_F(RomaneioAbateTest, LotFiguresWithAndWithoutFarmWeight)
{
    exec(R"(
        INSERT INTO korva_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, peso_bruto,
            peso_tara, peso_liquido, id_lote_abate) VALUES (1, 1, 15000, 14000, NULL, 1);
        UPDATE korva_pec.lote_abate SET desconto_quilos_lote = 20 WHERE id_lote_abate = 1;
    )");
    struct Caso
    {
        const char *pesoFazenda;
        QStringList esperados; // the columns below, in order
    };
    const char *colunas[] = {"peso_propriedade_bruto", "peso_propriedade_liquido",
                             "peso_frigorifico_bruto", "peso_frigorifico_liquido",
                             "quebra", "media_quebra", "percentual_quebra", "cabecas",
                             "peso_carcacas", "rendimento_frigorifico",
                             "rendimento_propriedade", "media_propriedade",
                             "media_frigorifico", "media_abate"};
    const Caso casos[] = {
        // 1 030 - 1 000 = 30; 30 / 2; 30 / 1 030 × 100; 501.37 / 980 × 100; 501.37 / 1 010 × 100
        {"1030", {"1030", "1010", "1000", "980", "30", "15", "2.91", "2", "501.37", "51.16",
                  "49.64", "505", "490", "250.69"}},
        {"NULL", {"0", "-20", "1000", "980", "0", "0", "0", "2", "501.37", "51.16", "0", "-10",
                  "490", "250.69"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pesoFazenda);
        exec(std::string("UPDATE korva_pec.lote_abate SET peso_fazenda = ") + c.pesoFazenda);
        comJanela([&](TF_OrdemCompraDetalheRomaneioAbate &j) {
            ASSERT_EQ(j.QRelatorio.recordCount(), 2);
            for (size_t i = 0; i < std::size(colunas); ++i)
                EXPECT_EQ(j.QRelatorio.fieldByName(QString::fromLatin1(colunas[i]))->asString(),
                          c.esperados[int(i)])
                    << colunas[i];
        });
    }
}

// The negotiation block is there only when the company groups its lines by unit price.
TEST_F(RomaneioAbateTest, NegotiationOnlyWithTheParameter)
{
    exec(R"(
        UPDATE korva_pec.parametros SET valor_fundesa_cabeca = 1.50;
        UPDATE korva_pec.pecuarista SET aliquota_funrural = 1.5 WHERE id_entidade = 1;
        INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa, unidade_compra)
            VALUES (1, '@') ON CONFLICT (codigo_empresa) DO UPDATE SET unidade_compra = '@';
    )");
    comJanela([](TF_OrdemCompraDetalheRomaneioAbate &j) { EXPECT_TRUE(j.Q_Negociacao.isEmpty()); });

    exec("UPDATE korva_pec.parametros SET agrupar_itens_valor_unitario = 1");
    comJanela([&](TF_OrdemCompraDetalheRomaneioAbate &j) {
        korva::Query &n = j.Q_Negociacao;
        ASSERT_EQ(n.recordCount(), 2);
        EXPECT_EQ(coluna(n, "descricao_negociacao"),
                  (QStringList{"Negociação Peso Vivo", "Negociação Peso Vivo"}));
        EXPECT_EQ(coluna(n, "valor_unitario"), (QStringList{"300", "310"}));
        // 240 / 15 × 300 = 4 800; 260 / 15 × 310 = 5 373.33..; Funrural 1.5 %; 1.50 a head.
        EXPECT_EQ(coluna(n, "valor_funrural"), (QStringList{"72", "80.6"}));
        EXPECT_EQ(coluna(n, "valor_fundesa"), (QStringList{"1.5", "1.5"}));
        EXPECT_EQ(coluna(n, "valor_liquido").value(0), "4726.5");
        EXPECT_TRUE(coluna(n, "valor_liquido").value(1).startsWith("5291.2333"));
        const QString texto = simples(textoPdf(korva::ReportEngine::build(*j.ppReport)));
        EXPECT_TRUE(texto.contains("Negociação Peso Vivo")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Valor (@)")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Fundesa por cabeça: R$ 1,50")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Alíquota Funrural: 1,50%")) << texto.toStdString();
    });
}

// An order bought on carcass weight negotiates its carcass lines; for a company that buys by
// the kilogram (stored "K") the gross value is the net weight times the unit price.
TEST_F(RomaneioAbateTest, NegotiationOnCarcassWeightByTheKilogram)
{
    exec(R"(
        UPDATE korva_pec.parametros SET agrupar_itens_valor_unitario = 1;
        UPDATE korva_pec.ordem_compra_gado SET peso_morto = 1;
        INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa, unidade_compra)
            VALUES (1, 'K') ON CONFLICT (codigo_empresa) DO UPDATE SET unidade_compra = 'K';
    )");
    comJanela([&](TF_OrdemCompraDetalheRomaneioAbate &j) {
        korva::Query &n = j.Q_Negociacao;
        ASSERT_EQ(n.recordCount(), 1);
        EXPECT_EQ(coluna(n, "descricao_negociacao"),
                  QStringList{"Negociação Peso de Carcaça (Morto)"});
        EXPECT_EQ(coluna(n, "cabecas"), QStringList{"2"});
        EXPECT_EQ(coluna(n, "valor_bruto"), QStringList{"10027.4"}); // 501.37 × 20
        const QString texto = simples(textoPdf(korva::ReportEngine::build(*j.ppReport)));
        EXPECT_TRUE(texto.contains("Valor (K)")) << texto.toStdString();
    });
}

// Only occurrences that took weight off are listed.
TEST_F(RomaneioAbateTest, OccurrencesWithADiscountOnly)
{
    exec(R"(
        INSERT INTO korva_pec.tipo_ocorrencia_qualidade VALUES (1, 'HEM', 'Hematoma'),
            (2, 'CTA', 'Contusão leve');
        INSERT INTO korva_pec.ocorrencia_qualidade (id_ocorrencia_qualidade, id_registro_abate,
            id_tipo_ocorrencia_qualidade, desconto_quilo)
            VALUES (1, 32, 1, 2.5), (2, 31, 2, 0);
    )");
    comJanela([&](TF_OrdemCompraDetalheRomaneioAbate &j) {
        EXPECT_EQ(coluna(j.Q_Ocorrencias, "codigo_ocorrencia"), QStringList{"HEM"});
        EXPECT_EQ(coluna(j.Q_Ocorrencias, "desconto_quilos"), QStringList{"2.5"});
        // Both records have an occurrence, with or without a discount.
        EXPECT_EQ(coluna(j.QRelatorio, "Ocorrencia"), (QStringList{"Sim", "Sim"}));
        const QString texto = simples(textoPdf(korva::ReportEngine::build(*j.ppReport)));
        EXPECT_TRUE(texto.contains("Ocorrências Abate")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("2 Boi HEM Hematoma 2,50")) << texto.toStdString();
        EXPECT_FALSE(texto.contains("Contusão leve"));
    });
}

// ---- the slip button

// Each layout value reaches its slip, compared upper-cased; the N window is released after its
// preview.
TEST_F(RomaneioGraficoTest, SlipButtonSelectsTheGraphicalLayouts)
{
    const struct
    {
        const char *valor;
        const char *relatorio;
        const char *marca;
    } casos[] = {{"LAYOUT_H", "rbRelatorioRomaneioAbate", "Banda Dois"},
                 {"layout_m", "ppLayout_M", "Peso Liquído"},
                 {"Layout_N", "ppReport", "Romaneio Abate"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        layout(c.valor);
        const Previa p = clicaRomaneio();
        EXPECT_EQ(p.relatorio, c.relatorio);
        EXPECT_TRUE(p.texto.contains(QString::fromUtf8(c.marca))) << p.texto.toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A lot without weighings: the message, and no slip window nor preview.
TEST_F(RomaneioGraficoTest, EmptyLotStopsTheGraphicalSlipsWithTheMessage)
{
    exec("DELETE FROM korva_pec.registro_abate; DELETE FROM korva_pec.carcaca_pesagem");
    for (const char *valor : {"LAYOUT_H", "LAYOUT_M", "LAYOUT_N"}) {
        SCOPED_TRACE(valor);
        layout(valor);
        naJanela(
            [&](TF_OrdemCompraDetalhe &w) {
                dialogs->expectMessage(MessageKind::Information,
                                       "Não há dados para impressão do relatório!");
                korva::userClick(w.paginaLotes()->SpeedButton3);
            },
            false);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// An error while the N slip is built reaches the error window once its window is released.
TEST_F(RomaneioGraficoTest, FailingSlipWindowIsReleasedBeforeTheError)
{
    layout("LAYOUT_N");
    exec("ALTER TABLE korva_pec.registro_abate RENAME COLUMN id_idade TO id_idade_x");
    naJanela(
        [&](TF_OrdemCompraDetalhe &w) {
            korva::userClick(w.paginaLotes()->SpeedButton3);
            EXPECT_EQ(w.findChildren<TF_OrdemCompraDetalheRomaneioAbate *>().size(), 0);
        },
        false);
    exec("ALTER TABLE korva_pec.registro_abate RENAME COLUMN id_idade_x TO id_idade");
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.join('\n').contains("id_idade")) << errors.join('\n').toStdString();
}
