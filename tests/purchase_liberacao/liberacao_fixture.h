#pragma once

#include "detalhe_fixture.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"

// Order 1 of company 1 on a carcass-weight negotiation, priced per arroba, with one item (Boi,
// 20 heads at 300) and its lot 11 slaughtered today and closed at the slaughter. The lot has one
// complete carcass line 111 (20 heads, 5 000 kg, unit price 300) and the 20 weighings behind it,
// so the lot is ready to be released as it stands. Switches for quotas and price releases are
// off; tests turn on what they need.
class LiberacaoTest : public DetalheTest
{
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        exec(R"(
            TRUNCATE korva_pec.tipificacao_gado, korva_pec.qualidade_carcaca,
                     korva_pec.classificacao_pesagem, korva_pec.lote_abate,
                     korva_pec.recebimento_gado, korva_pec.cota_compra_gado,
                     korva_pec.liberacao_cota, korva_pec.forma_pagamento_ordem_compra,
                     korva_pec.tabela_desconto CASCADE;
            UPDATE korva_pec.parametro_ordem_compra_gado
               SET unidade_compra = '@', controle_desconto = 0, validar_cota_oc = 0,
                   utiliza_liberacao_preco = 0, validar_cota_metodo = NULL,
                   cota_abate_data_digitacao = 0 WHERE codigo_empresa = 1;
            INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao) VALUES (3, 'NOVILHO');
            INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, desconto)
                   VALUES (1, 'Macho inteiro', 0);
            INSERT INTO korva_pec.qualidade_carcaca VALUES (1, 'Boa');
            INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao,
                   id_especie_gado, codigo_empresa, tipo_desconto, percentual_desconto)
                   VALUES (1, 'Leve', 1, 1, 'P', 0);
        )");
        ordem(1, 0, "PE", "peso_morto = 1, valor_comissao = 100, funrural_livre = 0");
        exec(R"(
            INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado,
                   id_ordem_compra_gado, id_especie_gado, quantidade, valor_arroba, situacao)
                   VALUES (101, 1, 1, 20, 300, 'P');
            INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
                   sequencia, data, data_encerramento, usuario_encerramento, situacao_lote)
                   VALUES (11, 1, 1, 1, date_trunc('day', LOCALTIMESTAMP(0)), LOCALTIMESTAMP(0),
                           'ABATE', 'C');
            INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate,
                   tipo_peso, id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado,
                   id_qualidade_carcaca, quantidade, quantidade_acerto, peso, desconto,
                   desconto_peso, percentual_aproveitamento, peso_liquido,
                   valor_unitario_original, valor_unitario, id_especie_gado_nota, especie_pauta,
                   valor_desconto_funrural)
            VALUES (111, 11, 'M', 1, 1, 1, 1, 20, 20, 5000, 0, 0, 100, 5000, 300, 300, 1, 1, 0);
            INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
                   id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado,
                   id_qualidade_carcaca, peso1, peso2)
                   SELECT g, 11, 1, 1, 1, 1, 125, 125 FROM generate_series(1, 20) g;
        )");
    }

    // Opens the lots tab and makes lot `lote` current, as a click in the lot grid does.
    static void abreLote(TF_OrdemCompraDetalhe &w, double lote)
    {
        w.PageControl2->setCurrentWidget(w.TabSheet12);
        ASSERT_TRUE(w.paginaLotes()->Q_LoteAbate.locate("id_lote_abate", lote)) << "lot " << lote;
        w.paginaLotes()->cxGrid2DBTableView1FocusedRecordChanged(w.paginaLotes()->cxGrid2);
    }

    // The release toggle as a click runs it (refusals end it silently after their message).
    static void clicaLiberacao(TF_OrdemCompraDetalhe &w)
    {
        korva::Application::guard(w.paginaLotes()->b_LiberaFaturamento,
                                  [&] { w.paginaLotes()->b_LiberaFaturamentoClick(w.paginaLotes()->b_LiberaFaturamento); });
    }

    std::string liberacao(int lote = 11)
    {
        return scalar("SELECT coalesce(to_char(data_liberacao_fat, 'YYYY'), '-') FROM "
                      "korva_pec.lote_abate WHERE id_lote_abate = " + std::to_string(lote));
    }

    std::string situacaoItens()
    {
        return scalar("SELECT string_agg(situacao, ',' ORDER BY id_item_ordem_compra_gado) "
                      "FROM korva_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 1");
    }

    static constexpr const char *kConfirmaLiberacao =
        "Deseja liberar a ordem de compra para o faturamento?";
    static constexpr const char *kConfirmaDesfazer =
        "Deseja desfazer a liberação da ordem de compra para o faturamento?";
};
