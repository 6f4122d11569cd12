/*
 * Builds the data and the item list that the item, term and editor tests share. SetUp lays fixed
 * rows over the order fixture; a test then adjusts parameters, opens the list with itens(), fills
 * a row with preenche() and posts it with posta(). The list's hooks call the production rules,
 * which read the order and rule settings kept as members here. Parameters must therefore be set
 * before the order is read, and a list must not outlive its fixture.
 */
#pragma once

#include "ordem_compra_fixture.h"

#include "itens_ordem_compra.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/silent_abort.h"

#include <memory>

// Order 1 of company 1 (pending, slaughtered in five days, property in MT, origination table 7)
// with species, breeds, weighing classes and the item list the detail window edits.
class ItensTest : public OrdemCompraTest
{
protected:
    void SetUp() override
    {
        OrdemCompraTest::SetUp();
        // TRUNCATE ... CASCADE reports every further table it empties as a notice; this level
        // keeps those out of the output.
        exec("SET client_min_messages = warning");
        // The fixed ids rely on the truncation. City and postal code are not truncated, so they
        // use ON CONFLICT to end in MT whatever was there. The calf's weighing class belongs to
        // company 2, which leaves company 1 without one.
        exec(R"(
            TRUNCATE korva_pec.especie_gado, korva_pec.raca, korva_pec.classificacao_pesagem,
                     korva_pec.preco_originacao, korva_pec.preco_originacao_item,
                     korva_pec.cota_compra_gado, korva_pec.item_cota_compra_gado,
                     korva_pec.liberacao_cota, korva_pec.pauta_compra_gado, korva_mat.estado,
                     korva_mat.forma_pagamento,
                     korva_fin.especie_titulo, korva_fin.parametros, korva_fin.parametros_empenho,
                     korva_pec.forma_pagamento_ordem_compra, korva_pec.acerto_lote,
                     korva_pec.lote_abate, korva_rh.funcionario CASCADE;
            INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao, ativo) VALUES
                (1, 'Boi Gordo', 1), (2, 'Vaca Gorda', 1), (3, 'Novilha', 0), (4, 'Bezerro', 1);
            INSERT INTO korva_pec.raca (id_raca, codigo_raca, descricao) VALUES
                (1, 'NEL', 'Nelore'), (2, 'ANG', 'Angus');
            -- Every species but the calf has weighing classes at company 1.
            INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao,
                id_especie_gado, codigo_empresa) VALUES
                (1, 'Boi até 16@', 1, 1), (2, 'Vaca', 2, 1), (3, 'Novilha', 3, 1), (4, 'Bezerro', 4, 2);
            INSERT INTO korva_fin.cidade (codigo_cidade, nome, uf) VALUES (9001, 'Cáceres', 'MT')
                ON CONFLICT (codigo_cidade) DO UPDATE SET uf = 'MT';
            INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('78200000', 9001)
                ON CONFLICT (cep) DO UPDATE SET codigo_cidade = 9001;
            INSERT INTO korva_mat.estado (uf, nome, aliquota_icms_gado) VALUES ('MT', 'Mato Grosso', 12);
            UPDATE korva_pec.propriedade_rural SET cep = '78200000' WHERE id_propriedade_rural = 1;
            INSERT INTO korva_pec.preco_originacao (id_preco_originacao, codigo_empresa, descricao,
                vigencia_inicial, vigencia_final) VALUES (7, 1, 'Tabela Pantanal', DATE '2020-01-01',
                DATE '2099-12-31');
            INSERT INTO korva_pec.preco_originacao_item (id_preco_originacao_item,
                id_preco_originacao, id_especie_gado, valor_arroba, valor_base,
                valor_margem_negociacao) VALUES (1, 7, 1, 10.00, 10.00, 1.50), (2, 7, 2, 10.10, 10.10, 1.20);
        )");
        // The order comes last because it points at price table 7, inserted above.
        ordem(1, 5, "PE", "data_compra = date_trunc('day', LOCALTIMESTAMP(0)), id_preco_originacao = 7");
    }

    void parametro(const std::string &atribuicao)
    {
        // The text is pasted after SET, so one call can carry several assignments separated by
        // commas. An order read earlier has to be read again to see the change.
        exec("UPDATE korva_pec.parametro_ordem_compra_gado SET " + atribuicao
             + " WHERE codigo_empresa = 1");
    }

    // The item list of order 1 with the rules on its posts.
    std::unique_ptr<korva::Query> itens(ItensOrdemCompra::RegrasItem regras = {})
    {
        ordemLida = ItensOrdemCompra::LeOrdem(1);
        regrasItem = regras;
        // The rules are copied into the fixture because the post hook reads them long after this
        // call. The pointer leads to a member for the same reason; a second call to itens()
        // replaces both for earlier lists too.
        regrasItem.ordem = &ordemLida;
        auto q = std::make_unique<korva::Query>(&database());
        q->setUpdateObject(&updItens);
        ItensOrdemCompra::PreparaItens(*q, 1);
        // The hooks are in place before the list opens, so even the first inserted row gets its
        // defaults and its checks.
        q->afterInsert = [](korva::DataSet &ds) { ItensOrdemCompra::NovoItem(ds, 1); };
        q->beforePost = [this](korva::DataSet &ds) { ItensOrdemCompra::ValidaItem(ds, regrasItem); };
        q->open();
        return q;
    }

    // Adds an item; "" leaves a field blank.
    static void preenche(korva::DataSet &q, const QString &raca, const QVariant &especie,
                         const QVariant &quantidade, const QVariant &peso, const QVariant &valor,
                         const QString &forma = QStringLiteral("VI"))
    {
        // append() fires the insert hook first, so the values set below override what NovoItem
        // proposed. The row is left unposted for the test to change or post.
        q.append();
        q.fieldByName("CODIGO_RACA")->setValue(raca);
        q.fieldByName("Código")->setValue(especie);
        q.fieldByName("Quantidade")->setValue(quantidade);
        q.fieldByName("Média de Peso")->setValue(peso);
        q.fieldByName("Valor Arroba")->setValue(valor);
        q.fieldByName("FORMA_PAGAMENTO")->setValue(forma);
    }

    // Posts; true when the rules let it through.
    static bool posta(korva::DataSet &q)
    {
        // SilentAbort is how a rule refuses after showing its message. Other exceptions pass
        // through and fail the test instead of counting as a refusal.
        try {
            q.post();
            return true;
        } catch (const korva::SilentAbort &) {
            return false;
        }
    }

    int contaItens() { return std::stoi(scalar("SELECT count(*) FROM korva_pec.item_ordem_compra_gado")); }

    // Read anew by each call that opens a list, and used by the hooks on every post.
    ItensOrdemCompra::Ordem ordemLida;
    ItensOrdemCompra::RegrasItem regrasItem;
    // A member, since the list keeps using it for its writes after itens() has returned.
    korva::UpdateSql updItens;
};

