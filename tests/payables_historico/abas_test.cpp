// Every tab of the title window drawn for the kinds of title a user opens: a title in reais with
// payments, cost lines, occurrences, attachments, a modality, cancelled electronic payment and
// settlement, converted from two others; an advance; an entry invoice's
// instalment; a title in dollars. KORVA_CAPTURAS names a folder to keep the images (one per title
// and tab, the window at the size it opens with), so two builds of the window can be compared
// picture by picture.
#include "historico_fixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QTest>

namespace {

class AbasTituloTest : public HistoricoTest
{
protected:
    void SetUp() override
    {
        HistoricoTest::SetUp();
        titulo(3);
        titulo(4);
        titulo(5);
        exec(R"(
            SET session_replication_role = replica;
            TRUNCATE korva_fin.conversao_titulo_pagar, korva_fin.historico_cancelamento_liquida CASCADE;
            UPDATE korva_fin.titulo_pagar SET origem = 'A', valor = 1000 WHERE sequencial_titulo_pagar = 4;
            UPDATE korva_fin.titulo_pagar SET origem = 'M', sequencial_nota_entrada = 40
             WHERE sequencial_titulo_pagar = 3;
            UPDATE korva_fin.titulo_pagar SET codigo_indice = 2, valor = 250 WHERE sequencial_titulo_pagar = 5;
            INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, serie,
                data_emissao, id_entidade_fornecedor, valor_total) VALUES
                (40, 1, 1234, '1', DATE '2026-12-01', 1, 300);
            INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,
                codigo_empenho, valor) VALUES (1, 2, 2101003, 60), (2, 2, 2101003, 40),
                (3, 4, 2101003, 1000), (4, 3, 2101003, 100);
            INSERT INTO korva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar,
                sequencial_titulo_adiantamento, data_pagamento, valor) VALUES
                (2, 4, DATE '2026-12-01', 300), (3, 4, DATE '2026-12-02', 200);
            INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao) VALUES (901, 'Aviso');
            INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar,
                sequencial_titulo_pagar, data, usuario, complemento) VALUES
                (1, 901, 2, TIMESTAMP '2026-12-02 10:00', 'ANA', 'Ligar ao fornecedor');
            INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar,
                descricao, nome_arquivo) VALUES (1, 2, 'Boleto', 'boleto.txt');
            INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade,
                sequencial_titulo_pagar, valor) VALUES (5, 2, 7);
            INSERT INTO korva_fin.movimento_bancario (id_movimento_bancario, codigo_banco, agencia,
                conta_corrente, codigo_especie, documento, situacao, usuario, data_criacao, data_movimento) VALUES
                (10, 237, '1234', '55501', 'TED', '9001', 'C', 'ANA', TIMESTAMP '2026-12-01 09:00', TIMESTAMP '2026-12-01'),
                (20, 237, '1234', '55501', 'TED', '9002', 'C', 'ANA', TIMESTAMP '2026-12-10 09:00', TIMESTAMP '2026-12-10');
            INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
                id_movimento_bancario, id_titulo_pagar_modalidade, data_pagamento, valor_pago, moeda_pagamento,
                codigo_tipo_baixa, valor_bruto, acrescimo1, desconto1) VALUES
                (1, 2, 10, NULL, DATE '2026-12-01', 30, 1, 'PG', 31, 1, 2),
                (2, 5, 20, NULL, DATE '2026-12-10', 10, 2, 'PG', 10, 0, 0);
            INSERT INTO korva_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar,
                id_titulo_pagar_modalidade, data_pagamento, retorno, usuario_cancelamento,
                data_cancelamento) VALUES
                (2, 5, DATE '2026-12-03', 'R', 'ANA', TIMESTAMP '2026-12-04 11:00');
            INSERT INTO korva_fin.historico_cancelamento_liquida (id_documento, tipo, data, usuario,
                valor, data_criacao) VALUES
                (2, 'P', DATE '2026-11-30', 'ANA', 15, TIMESTAMP '2026-12-05 08:00');
            INSERT INTO korva_fin.conversao_titulo_pagar (sequencial_conversao, data, usuario,
                codigo_empresa) VALUES (7, DATE '2026-12-01', 'ANA', 1);
            INSERT INTO korva_fin.item_conversao_pagar (sequencial_conversao, sequencial_titulo_origem,
                sequencial_titulo_destino, valor) VALUES (7, 3, 2, 60), (7, 5, 2, 40);
            RESET session_replication_role;
        )");
    }
};

} // namespace

TEST_F(AbasTituloTest, EveryTabOfEveryKindOfTitleIsDrawn)
{
    const QString pasta = qEnvironmentVariable("KORVA_CAPTURAS");
    if (!pasta.isEmpty())
        QDir().mkpath(pasta);
    // The text cursor does not blink, so the same window draws the same picture every time.
    QApplication::setCursorFlashTime(0);
    const std::pair<int, const char *> titulos[] = {
        {2, "nacional"}, {4, "adiantamento"}, {3, "nota_entrada"}, {5, "estrangeira"}};
    for (const auto &[chave, nome] : titulos) {
        SCOPED_TRACE(nome);
        modifica(chave, [&, nome = nome](TF_Titulo_Pagar_Detalhe &d) {
            auto *abas = d.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
            auto *observacoes = d.findChild<QTabWidget *>(QStringLiteral("PageControl2"));
            ASSERT_TRUE(abas && observacoes);
            const auto desenha = [&](const QString &aba) {
                // Drawn once the window has settled: the grids lay out their rows and columns
                // a moment after a tab is shown, so the picture is taken when three grabs in a
                // row, a little apart, are alike (only when the pictures are kept).
                QCoreApplication::processEvents();
                QImage imagem = d.grab().toImage();
                for (int volta = 0, iguais = 0; !pasta.isEmpty() && volta < 60 && iguais < 3; ++volta) {
                    QTest::qWait(50);
                    QImage nova = d.grab().toImage();
                    iguais = nova == imagem ? iguais + 1 : 0;
                    imagem = std::move(nova);
                }
                EXPECT_FALSE(imagem.isNull()) << aba.toStdString();
                if (!pasta.isEmpty())
                    imagem.save(QStringLiteral("%1/%2_%3.png").arg(pasta, QString::fromLatin1(nome), aba));
            };
            int desenhadas = 0;
            for (int i = 0; i < abas->count(); ++i) {
                if (!abas->isTabVisible(i) || !abas->isTabEnabled(i))
                    continue;
                abas->setCurrentIndex(i);
                const QString aba = QStringLiteral("%1_%2").arg(i, 2, 10, QLatin1Char('0')).arg(
                    abas->widget(i)->objectName());
                desenha(aba);
                ++desenhadas;
                if (abas->widget(i)->isAncestorOf(observacoes))
                    for (int j = 1; j < observacoes->count(); ++j) {
                        observacoes->setCurrentIndex(j);
                        desenha(aba + QStringLiteral("_%1").arg(observacoes->widget(j)->objectName()));
                    }
            }
            EXPECT_GE(desenhadas, 6);
            abas->setCurrentIndex(0);
            observacoes->setCurrentIndex(0);
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}
