#include "dados.h"

#include "support/test_database.h"

namespace korva::concorrencia::dados {

// Call this before clients work on the tables: TRUNCATE needs an exclusive lock on each one and
// waits for transactions that have touched it. An empty buyer list still loads the base data but
// no employees, which leaves the statements of titulo and custo that act on all employees without
// a row to change.
void prepara(PGconn *conn, const std::vector<Comprador> &compradores)
{
    // Raising client_min_messages hides the notice PostgreSQL sends for each further table that
    // CASCADE reaches, and the setting stays on this session afterwards. CASCADE also empties
    // tables that point at the listed ones through foreign keys, even when they are not named
    // here. cidade and cep are not named, so their rows may still be there from an earlier run,
    // and ON CONFLICT DO NOTHING lets the same inserts pass again. Rows that others refer to go in
    // first, for example city, then postal code, then property.
    korva::test::exec(conn, R"(
        SET client_min_messages = warning;
        TRUNCATE korva_pec.ordem_compra_gado, korva_pec.item_ordem_compra_gado,
                 korva_pec.forma_pagamento_ordem_compra, korva_pec.lote_abate,
                 korva_pec.lote_abate_preco, korva_pec.carcaca_pesagem,
                 korva_pec.historico_aprovacao_compra, korva_pec.modifica_oc,
                 korva_ger.workflow_anexo, korva_mat.integracao_log,
                 korva_mat.integracao_recurso, korva_mat.integracao_api,
                 korva_pec.monitoramento_ordem_compra, korva_pec.pesagem_gado,
                 korva_pec.acerto, korva_pec.acerto_nota_fiscal, korva_mat.nota_entrada,
                 korva_pec.propriedade_rural, korva_pec.pecuarista, korva_pec.parametros,
                 korva_pec.parametro_ordem_compra_gado, korva_pec.permissao_aprovacao,
                 korva_pec.previsao_escala, korva_pcp.linha_producao, korva_fin.indice,
                 korva.usuario_empresa, korva_ven.entidade, korva_fis.empresa,
                 korva_ven.tipo_entidade, korva_ven.relacionamento_entidade,
                 korva_rh.funcionario, korva_pec.destino_abate, korva_pec.especie_gado,
                 korva_pec.tipo_comissao, korva_pec.assessor_pecuario,
                 korva_pec.tipo_comissao_especie, korva_pec.pauta_compra_gado,
                 korva_pec.pecuarista_assinatura, korva.config_korva,
                 korva_pec.historico_bloqueio_propriedade,
                 korva_pec.propriedade_rural_distancia, korva_pec.raca,
                 korva_pec.classificacao_pesagem, korva_mat.forma_pagamento,
                 korva_fin.especie_titulo, korva_fin.parametros, korva.log_korva,
                 korva_pec.tipificacao_gado, korva_pec.qualidade_carcaca,
                 korva_pec.recebimento_gado, korva_pec.cota_compra_gado,
                 korva_pec.liberacao_cota, korva_pec.tabela_desconto,
                 korva_ven.transportadora, korva_fin.titulo_pagar, korva_mat.fornecedor,
                 korva_fin.especie_titulo_usuario CASCADE;
        INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Um');
        INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao)
            VALUES (10, 1, 'Abate Um');
        INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real'), (2, 'Dólar');
        INSERT INTO korva.config_korva (id, moeda_nacional, ativa_log_auditoria) VALUES (1, 1, 0);
        INSERT INTO korva_pec.parametros (codigo_empresa, aprovacao_ordem_compra,
            dias_limite_abate) VALUES (1, 1, 30);
        INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa,
            utiliza_fechamento_previsao, unidade_compra, controle_desconto, validar_cota_oc,
            utiliza_liberacao_preco, cota_abate_data_digitacao)
            VALUES (1, 1, '@', 0, 0, 0, 0);
        INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade,
            cpf_cnpj, ativa)
            VALUES (1, 1001, 'Joaquim Ferreira Bastos', 'F', '482.193.776-05', 1),
                   (2, 2001, 'Renata Albuquerque Pires', 'F', '390.726.514-63', 1),
                   (3, 1002, 'Agropecuária Rio Formoso Ltda', 'J', '08.441.927/0001-36', 1),
                   (5, 3001, 'Transportes Boiadeiro Ltda', 'J', NULL, 1);
        INSERT INTO korva_ven.tipo_entidade VALUES (50, 5, 'Pecuarista'), (60, 6, 'Assessor');
        INSERT INTO korva_ven.relacionamento_entidade VALUES (1, 50), (3, 50), (2, 60);
        INSERT INTO korva_pec.pecuarista (id_entidade, previdencia, destaca_funrural,
            tipo_pessoa, previdencia_contribuicao)
            VALUES (1, 'I', 0, 'F', 'I'), (3, NULL, 1, 'J', 'S');
        INSERT INTO korva_fin.cidade VALUES (1, 'Campo Grande', 'MS', 5002704)
            ON CONFLICT DO NOTHING;
        INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('79000000', 1)
            ON CONFLICT DO NOTHING;
        INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao,
            id_entidade_proprietario, cep, numero_car)
            VALUES (1, 'Fazenda Boa Esperança', 1, '79000000', 'MS-5002704-ABC');
        INSERT INTO korva_pec.propriedade_rural_distancia VALUES (1, 1, 12, 80);
        INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao, ativo)
            VALUES (1, 'Boi', 1), (2, 'Vaca', 1), (3, 'NOVILHO', 1);
        INSERT INTO korva_pec.raca (id_raca, codigo_raca, descricao) VALUES (1, 'NEL', 'Nelore');
        INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao,
            id_especie_gado, codigo_empresa, tipo_desconto, percentual_desconto, peso_inicial,
            peso_final, ativo)
            VALUES (1, 'Leve', 1, 1, 'P', 0, 0, 999.99, 1), (2, 'Vaca', 2, 1, 'P', 0, 0, 999.99, 1),
                   (3, 'Novilho', 3, 1, 'P', 0, 0, 999.99, 1);
        INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, desconto)
            VALUES (1, 'Macho inteiro', 0), (54, 'NORMAL', 0);
        INSERT INTO korva_pec.qualidade_carcaca VALUES (1, 'Boa'), (24, 'PADRÃO');
        INSERT INTO korva_pec.destino_abate (id_destino_abate, sigla, descricao,
            exige_conferencia_assinatura, tipo_destino, ativo, rastreado)
            VALUES (1, 'FRI', 'Frigorífico', 0, 'P', 1, 1);
        INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social)
            VALUES (1, 'Transportes Boiadeiro Ltda');
        INSERT INTO korva_pec.pauta_compra_gado VALUES ('MS', 1, 2150.00), ('MS', 2, 1800.00);
        INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo)
            VALUES (1, 'À vista', 0, 'VI'), (30, '30 dias', 30, 'PR');
        INSERT INTO korva_fin.especie_titulo VALUES (1, 'DP', 'Duplicata');
        INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao)
            VALUES (500, 1, 'Joaquim Ferreira Bastos', 'A');
    )");
    // Employee codes count up from 100 in list order: three buyers get 100, 101 and 102, and the
    // same number ends the employee's name, as in 'Comprador 100'.
    int codigo = 100;
    for (const Comprador &c : compradores) {
        // This holds an SQL expression, not a plain value: the server turns the role name into
        // upper case, so a role korva_t_a is stored as KORVA_T_A in all four tables below. The
        // name enters the literal unescaped and must not contain a single quote.
        const std::string usuario = "upper('" + c.papel + "')";
        const std::string n = std::to_string(codigo++);
        // All buyers share entity 2, the same one ordem names as adviser on its orders, so they
        // differ only in user name, employee code and the name built from it. The title species
        // granted here is the one that adiantamento, titulo and acerto put on their rows.
        korva::test::exec(conn,
            "INSERT INTO korva.usuario_empresa VALUES (" + usuario + ", 1);"
            "INSERT INTO korva_pec.permissao_aprovacao VALUES (1, " + usuario + ");"
            "INSERT INTO korva_fin.especie_titulo_usuario VALUES (1, " + usuario + ");"
            "INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome, "
            "username, id_entidade, permissao_ordem_compra_gado, cancelar_ordem_compra_gado, "
            "altera_tab_desconto_gado, alterar_valor_negociado, permite_alterar_precos_lote) VALUES ("
            + n + ", 1, 'Comprador " + n + "', " + usuario + ", 2, 1, 1, 1, 1, 1)");
    }
}

// The order id also serves as the id of its payment term and of its item, so one number per order
// keeps all three tables free of duplicates. For example, ordem(7, -2, "A") gives order 7, term 7
// and item 7, with the slaughter date two days ago; a negative dias is valid and means the past.
std::string ordem(int id, int dias, const std::string &situacao, bool comItem)
{
    const std::string i = std::to_string(id);
    // The head count on the order has to agree with the item added below: 20 with the item, 0
    // without it. The day comes from the database server's clock, cut to midnight, so a client
    // machine with another time or zone does not shift it.
    std::string sql =
        "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, situacao, codigo_empresa,"
        " id_linha_producao, codigo_indice, id_entidade_proprietario, id_propriedade_rural,"
        " id_entidade_acessor, cabeca, data_abate, peso_morto, funrural_livre) VALUES (" + i
        + ", '" + situacao + "', 1, 10, 1, 1, 1, 2, " + (comItem ? "20" : "0")
        + ", date_trunc('day', LOCALTIMESTAMP(0)) + " + std::to_string(dias)
        + " * interval '1 day', 1, 0);"
          "INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra,"
          " id_ordem_compra_gado, codigo_forma_pagamento, porcentagem) VALUES (" + i + ", " + i
        + ", 1, 100);";
    // The item's situation is 'P' whatever situation the order itself was given. Without the item
    // the order still has its full payment term, so only the cattle side of it is empty.
    if (comItem)
        sql += "INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado,"
               " id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba,"
               " situacao) VALUES (" + i + ", " + i + ", 1, 20, 18, 300, 'P');";
    return sql;
}

// The order has to be in the database before this text runs, or come earlier in the same text. The
// lot number and sequence are 1 for any order, so a second lot on the same order would repeat
// both.
std::string loteLiberavel(int lote, int ordem)
{
    const std::string l = std::to_string(lote);
    // The figures of the price line and the weighings must agree: 20 carcasses with two halves of
    // 125 kg make 20 * 250 = 5000 kg, which is both the gross and the net weight because every
    // discount is 0. The weighings carry the same species, class, type and quality as the price
    // line, all 1, so they belong to that line. Their ids are the lot times 100 plus 1 to 20: lot
    // 3 takes 301 to 320, which keeps clear of lot 4 at 401.
    return "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,"
           " sequencia, data, data_encerramento, usuario_encerramento, situacao_lote) VALUES ("
           + l + ", " + std::to_string(ordem)
           + ", 1, 1, date_trunc('day', LOCALTIMESTAMP(0)), LOCALTIMESTAMP(0), 'ABATE', 'C');"
             "INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate,"
             " tipo_peso, id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado,"
             " id_qualidade_carcaca, quantidade, quantidade_acerto, peso, desconto,"
             " desconto_peso, percentual_aproveitamento, peso_liquido,"
             " valor_unitario_original, valor_unitario, id_especie_gado_nota, especie_pauta,"
             " valor_desconto_funrural) VALUES (" + l + ", " + l
           + ", 'M', 1, 1, 1, 1, 20, 20, 5000, 0, 0, 100, 5000, 300, 300, 1, 1, 0);"
             "INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,"
             " id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado,"
             " id_qualidade_carcaca, peso1, peso2)"
             " SELECT " + l + " * 100 + g, " + l + ", 1, 1, 1, 1, 125, 125"
             " FROM generate_series(1, 20) g;";
}

// The species on the advance is the title species 1 ('DP'), not the cattle species with the same
// number. The payee is the name of owner 1 in capitals, which matches the owner that ordem sets.
std::string adiantamento(int id, int ordem)
{
    return "INSERT INTO korva_pec.adiantamento_compra_gado (id_adiantamento_compra_gado,"
           " id_ordem_compra_gado, data_pagamento, valor, tipo, favorecido, codigo_banco, agencia,"
           " conta_corrente, sequencial_especie_titulo, codigo_empresa_local)"
           " VALUES (" + std::to_string(id) + ", " + std::to_string(ordem)
           + ", date_trunc('day', LOCALTIMESTAMP(0)) + interval '5 days', 1500.50, 'COMPRA',"
             " 'JOAQUIM FERREIRA BASTOS', 1, '1234', '56789', 1, 1);";
}

// Ids share one table with loteLiberavel, so a scenario that uses both needs different lot
// numbers. Slaughter date, closing and situation are left to the column defaults, and previstas is
// written as given, without a range check.
std::string loteSemPesagens(int lote, int ordem, int previstas)
{
    return "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,"
           " sequencia, quantidade_prevista) VALUES (" + std::to_string(lote) + ", "
           + std::to_string(ordem) + ", 1, 1, " + std::to_string(previstas) + ");";
}

// Besides the title, the text changes the rights of every employee row that exists when it runs.
// It must therefore run after prepara, which creates those rows anew without these rights. origem
// is placed inside quotes unescaped.
std::string titulo(int id, const std::string &origem)
{
    const std::string i = std::to_string(id);
    // The portfolio value has to equal the title value, 300, as long as all charges and discounts
    // are 0. Both due dates start out the same, and the creator 'OUTRO' is a fixed name that does
    // not come from the buyer list. With id 7 the title number reads NF7-1.
    return "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa,"
           " codigo_empresa_local, origem, sequencial_especie_titulo, numero_titulo,"
           " codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor,"
           " codigo_indice, usuario_criacao, multa, juros_multa, mora_diaria, juros_mora,"
           " valor_juros, desconto, tipo_desconto, desconto_diario, abatimento, despesas,"
           " valor_carteira, modalidade_pagamento) VALUES (" + i + ", 1, 1, '" + origem
           + "', 1, 'NF" + i + "-1', 500, date_trunc('day', LOCALTIMESTAMP(0)),"
             " date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 days',"
             " date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 days', 300, 1, 'OUTRO',"
             " 0, 0, 0, 0, 0, 0, 'V', 0, 0, 0, 300, '00');"
             "UPDATE korva_rh.funcionario SET visualizar_titulo_pagar = 1,"
             " permite_excluir_distrib_fin = 1, alterar_distribuicao = 1;";
}

// valor is inserted as bare SQL, so it needs a decimal point: "150.00" is one value, while
// "150,00" would become two and no longer fit the column list. The title must come first. Two
// lines worth "200.00" and "100.00" together cover the 300 of a title from titulo, but nothing
// here checks the sum.
std::string custo(int id, int titulo, const std::string &valor)
{
    // The group, budget code, cost object and their links are shared by all cost lines, so ON
    // CONFLICT DO NOTHING lets a second call add only its own line. The cost object is granted to
    // the employees present at that moment, which again requires prepara to have run before.
    return "INSERT INTO korva_ger.grupo_empenho VALUES (1, 'Despesas', 'D') ON CONFLICT DO NOTHING;"
           "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, id_grupo_empenho)"
           " VALUES (3102005, 'Fretes', 1) ON CONFLICT DO NOTHING;"
           "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao)"
           " VALUES (10, 'Compras de Gado') ON CONFLICT DO NOTHING;"
           "INSERT INTO korva_ger.empenho_conta VALUES (3102005, 1, 10) ON CONFLICT DO NOTHING;"
           "INSERT INTO korva_ger.objeto_custo_funcionario SELECT 10, codigo_funcionario"
           " FROM korva_rh.funcionario ON CONFLICT DO NOTHING;"
           "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar,"
           " sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor) VALUES ("
           + std::to_string(id) + ", " + std::to_string(titulo) + ", 3102005, 10, " + valor + ");";
}

// One id is used for the entry invoice and its number, the settlement, both link rows and the
// payment line, so it must be unused in all five tables. The order and the lot have to exist
// already, and the lot should belong to that order, since nothing here compares them.
std::string acerto(int id, int ordem, int lote)
{
    const std::string a = std::to_string(id);
    const std::string o = std::to_string(ordem);
    // The first update changes the configuration for the whole database, not just this settlement,
    // and lasts until prepara loads the row again. The payment line must follow these settings:
    // its 30-day form goes to 3002, the account just set for term payments. Its amount is 50 % of
    // the net 1000, so 500, and no line is written for the other half. Invoice and settlement come
    // before the rows that link to them.
    return "UPDATE korva.config_korva SET gera_faturamento_ordem_compra = 1,"
           " empenho_a_vista = 3001, empenho_a_prazo = 3002, plano_contas_unificado = 0;"
           "INSERT INTO korva_ger.grupo_empenho VALUES (5, 'Compra de Gado', 'D')"
           " ON CONFLICT DO NOTHING;"
           "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, id_grupo_empenho)"
           " VALUES (3001, 'GADO A VISTA', 5), (3002, 'GADO A PRAZO', 5) ON CONFLICT DO NOTHING;"
           "INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota,"
           " id_entidade_fornecedor, situacao) VALUES (" + a + ", 1, " + a + ", 1, 'N');"
           "INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa,"
           " data_acerto, usuario, id_propriedade_rural, id_nota_entrada, valor_bruto,"
           " valor_liquido, situacao_acerto, cancelado, encerrado) VALUES (" + a + ", " + o
           + ", 1, LOCALTIMESTAMP(0), 'COMPRADOR', 1, " + a + ", 1000, 1000, 'C', 0, 1);"
             "INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto,"
             " id_nota_entrada) VALUES (" + a + ", " + a + ", " + a + ");"
             "INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES ("
           + a + ", " + a + ", " + std::to_string(lote) + ");"
             "INSERT INTO korva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto,"
             " codigo_forma_pagamento, sequencial_especie_titulo, data, percentagem, valor,"
             " codigo_empenho, situacao_pagamento) VALUES (" + a + ", " + a
           + ", 30, 1, date_trunc('day', LOCALTIMESTAMP(0)) + interval '30 days', 50, 500, 3002,"
             " 'C');";
}

} // namespace korva::concorrencia::dados
