#pragma once

// The settlement fixture on top of the payables one: order 1234 of company 1 with lots 56 and 57
// of the same producer invoice, the owner's property, settlement 70 in situation "C" (net value
// 100.50, entry invoice with IRRF 12.30 and CSLL 4.10) and settlement 71 in situation "E"; the
// payment forms 1 (cash, 0 days), 10, 11 and 30 days and 99 (typed date); accounts 3001 (cash),
// 3002 (term), 3003 (transfer), 3004 inactive, 3005 not financial, with ledger accounts of
// company 1 (3001, 3002 leaves; 3003 with a child account).
inline const char *kAcertoFixture = R"(
    SET client_min_messages = warning;
    TRUNCATE korva_pec.acerto, korva_pec.acerto_lote, korva_pec.acerto_forma_pagamento,
             korva_pec.ordem_compra_gado, korva_pec.propriedade_rural, korva_pec.lote_abate,
             korva_pec.parametros, korva_mat.forma_pagamento, korva_ger.empenho,
             korva_fis.conta_contabil, korva_fis.filial, korva_mat.nota_entrada,
             korva_mat.tributacao_entrada, korva_pec.nota_fiscal_produtor CASCADE;
    UPDATE korva.config_korva SET empenho_a_vista = 3001, empenho_a_prazo = 3002,
           plano_contas_unificado = 0, grupo_empenho = 5;
    INSERT INTO korva_pec.parametros (codigo_empresa, empenho_transferencia) VALUES (1, 3003);
    INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade_proprietario,
        inscricao_produtor) VALUES (40, 'Fazenda Boa Vista', 1, '123456');
    INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_propriedade_rural,
        id_entidade_proprietario, situacao, compra_transferencia)
        VALUES (1234, 1, 40, 1, 'CA', 0);
    INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia)
        VALUES (56, 1234, 1, 1), (57, 1234, 2, 2);
    INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado,
        numero_nota, serie) VALUES (1, 1234, 881, '1');
    INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota,
        id_entidade_fornecedor, situacao) VALUES (900, 1, 4455, 1, 'N');
    INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, id_nota_entrada,
        codigo_tipo_imposto, codigo_tipo_tributacao, imposto_creditado)
        VALUES (1, 900, 5, 1, 12.30), (2, 900, 11, 1, 4.10), (3, 900, 5, 2, 99);
    INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data_acerto,
        usuario, id_propriedade_rural, id_nota_entrada, valor_bruto, icms_origem,
        aliquota_funrural, valor_adiantamento, valor_funrural, valor_liquido, valor_despesas,
        situacao_acerto, cancelado, encerrado, data_icms, cidade_icms, especie_icms, serie_icms,
        documento_icms)
        VALUES (70, 1234, 1, TIMESTAMP '2026-03-02 10:00:00', 'COMPRADOR', 40, 900, 120.00, 5.00,
                1.5, 10.00, 1.80, 100.50, 2.00, 'C', 0, 1, DATE '2026-03-01', 'Cuiabá', 'NF', 'a1',
                'Documentos de origem'),
               (71, 1234, 1, TIMESTAMP '2026-03-03 10:00:00', 'COMPRADOR', 40, NULL, 10, 0, 1.5, 0,
                0, 10, 0, 'E', 0, 0, NULL, NULL, NULL, NULL, NULL);
    INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)
        VALUES (1, 70, 56), (2, 70, 57);
    INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES
        (1, 'À VISTA', 0, 'VI'), (10, '10 DIAS', 10, 'PR'), (11, '11 DIAS', 11, 'PR'),
        (30, '30 DIAS', 30, 'PR'), (99, 'DATA INFORMADA', 0, 'PR');
    INSERT INTO korva_ger.grupo_empenho (id_grupo_empenho, descricao, tipo) VALUES (5, 'COMPRA DE GADO', 'D')
        ON CONFLICT DO NOTHING;
    INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro,
        id_grupo_empenho) VALUES
        (3001, 'GADO A VISTA', 1, 1, 5), (3002, 'GADO A PRAZO', 1, 1, 5),
        (3003, 'GADO TRANSFERENCIA', 1, 1, 5), (3004, 'DESATIVADO', 0, 1, 5),
        (3005, 'NAO FINANCEIRO', 1, 0, 5);
    INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,
        codigo_conta_contabil_pai, ativa) VALUES
        (1, 1, 3001, 'GADO A VISTA', NULL, 1), (2, 1, 3002, 'GADO A PRAZO', NULL, 1),
        (3, 1, 3003, 'GADO TRANSFERENCIA', NULL, 1), (4, 1, 9999, 'FILHA', 3, 1);
    INSERT INTO korva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto,
        codigo_forma_pagamento, sequencial_especie_titulo, data, percentagem, valor,
        codigo_empenho, situacao_pagamento) VALUES
        (500, 70, 30, 12, DATE '2026-04-01', 50, 50.25, 3002, 'C'),
        (501, 70, 1, 12, DATE '2026-03-02', 50, 50.25, 3001, 'X');
)";
