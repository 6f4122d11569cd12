/*
 * Prepares the database rows, data sources and random numbers that weighing tests share. SetUp
 * fills the lookup tables, creates lot 100 and configures the queries without opening them; a test
 * then adjusts rows and calls abreDados, so that the windows see its changes. Draws made through
 * pesagem::Sorteio are fed from sorteios and logged in limites. TearDown undoes this before the
 * base class tears down its own part.
 */
#pragma once

#include "ordem_compra_fixture.h"
#include "pesagem_calculo.h"
#include "support/modal_script.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"
#include "platform/ui/form.h"

#include <deque>

// A slaughter lot (100) of order 1 of company 1, with two species, their weight bands, the
// qualities and the typifications the generator and the closing use. The weighing windows are
// owned by a plain window that carries the order windows' data sources by name: the lot, the
// lot's price line and the company's switches.
class PesagemTest : public OrdemCompraTest
{
protected:
    void SetUp() override
    {
        OrdemCompraTest::SetUp();
        // The active ox bands meet without overlap: 199.99 falls in band 10 and 200 in band 11.
        // Inactive band 12 covers both, so a lookup that ignored ativo would find two bands for
        // one weight.
        exec(R"(
            TRUNCATE korva_pec.especie_gado, korva_pec.classificacao_pesagem,
                     korva_pec.qualidade_carcaca, korva_pec.tipificacao_gado,
                     korva.direito_usuario CASCADE;
            INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao, sexo, ativo) VALUES
                (1, 'BOI', 'M', 1), (2, 'VACA', 'F', 1), (3, 'NOVILHA', 'F', 1);
            -- Bands of company 1 for oxen and cows; heifers have none.
            INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao,
                codigo_empresa, id_especie_gado, peso_inicial, peso_final, ativo) VALUES
                (10, 'BOI LEVE', 1, 1, 0, 199.99, 1),
                (11, 'BOI PESADO', 1, 1, 200, 999.99, 1),
                (12, 'BOI INATIVO', 1, 1, 0, 999.99, 0),
                (20, 'VACA', 1, 2, 0, 999.99, 1);
            INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES
                (24, 'PADRÃO'), (1, 'Q1'), (2, 'Q2'), (3, 'Q3'), (4, 'Q4');
            INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao) VALUES
                (54, 'NORMAL'), (60, 'MORTO VIAGEM'), (61, 'MORTO SEQUESTRO'), (62, 'ESPECIAL');
        )");
        ordem(1, 0, "AP");
        exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, "
             "quantidade_prevista) VALUES (100, 1, 1, 40)");

        dono = new korva::Form(app.get());
        dono->setObjectName(QStringLiteral("F_Dono"));
        lote.setDatabaseName(QStringLiteral("Data_Base"));
        lote.sql().setLines({QStringLiteral(
            "select id_lote_abate, quantidade_prevista, data_inicio from korva_pec.lote_abate "
            "where id_lote_abate = 100")});
        parametros.setDatabaseName(QStringLiteral("Data_Base"));
        parametros.sql().setLines({QStringLiteral(
            "select informar_animais_mortos, funcao from korva_pec.parametros "
            "where codigo_empresa = 1")});
        sorteios.clear();
        // A test queues the numbers it wants; an empty queue yields 0. With sorteios holding 3 and
        // 5, three draws return 3, 5 and 0, and limites gains three entries.
        pesagem::Sorteio::setFonte([this](int n) {
            limites.push_back(n);
            if (sorteios.empty())
                return 0;
            const int v = sorteios.front();
            sorteios.pop_front();
            return v;
        });
    }

    void TearDown() override
    {
        // The source captures this fixture, so it is replaced before the object goes away.
        pesagem::Sorteio::setFonte({});
        lote.close();
        parametros.close();
        if (dono) {
            dono->free();
            dono = nullptr;
        }
        OrdemCompraTest::TearDown();
    }

    void abreDados()
    {
        // Closing first makes open run the select again.
        lote.close();
        lote.open();
        parametros.close();
        parametros.open();
    }

    // The lot's weighings as "carcaca1/carcaca2:peso1+peso2 c<class> q<quality> <origin>", by key.
    std::string pesagens(const std::string &filtro = "true")
    {
        // Only origem has a fallback, and string_agg skips nulls, so a weighing with a null in
        // another listed column drops out of the text. No match gives an empty string. filtro is
        // raw SQL after an AND, so an OR in it needs parentheses.
        return scalar("select coalesce(string_agg(carcaca1 || '/' || carcaca2 || ':' "
                      "|| trim_scale(peso1) || '+' || trim_scale(peso2) || ' c' "
                      "|| id_classificacao_pesagem || ' q' || id_qualidade_carcaca || ' ' "
                      "|| coalesce(origem, '-'), ', ' order by id_carcaca_pesagem), '') "
                      "from korva_pec.carcaca_pesagem where id_lote_abate = 100 and "
                      + filtro);
    }

    korva::Form *dono = nullptr;
    korva::Query lote;
    korva::Query parametros;
    std::deque<int> sorteios;
    std::vector<int> limites;
};
