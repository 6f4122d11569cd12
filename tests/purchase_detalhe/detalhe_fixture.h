/*
 * Prepares the database and the helpers for tests that drive the order detail window the way a
 * user does. SetUp seeds fixed rows on top of the inherited ones. A test then adds its orders and
 * calls altera, which queues an action in the modal script and clicks the register's button. The
 * action runs inside the open window, where digita types into fields and campo reads the current
 * row back. Orders must be in the database before the register reads them, and the script must be
 * filled before the click that shows the window.
 */
#pragma once

#include "ordem_compra_fixture.h"

#include "U_OrdemCompraDetalhe.h"

#include "support/scripted_dialogs.h"

#include "platform/ui/components.h"
#include "platform/ui/control_events.h"

#include <QLineEdit>
#include <QTest>

#include <functional>

// The order detail window over the register's fixture: entity roles (entity 1 and 3 are
// ranchers, 2 an assessor), the session user's employee row (buyer 7, all rights), two
// species, two destinations (the second requires the signature check), a carrier and the
// national currency configured.
class DetalheTest : public OrdemCompraTest
{
protected:
    void SetUp() override
    {
        OrdemCompraTest::SetUp();
        script = std::make_unique<korva::test::ModalScript>();
        // The values are chosen so that a change of property shows. Property 1 lies in MS and
        // property 3 in GO, both of owner 1, so moving an order from one to the other turns the
        // species 1 price from 2150.00 into 2380.50 and the total distance from 12 + 80 = 92 into
        // 30 + 200 = 230. The buyer row carries upper(session_user), which ties it to whichever
        // role runs the tests.
        exec(R"(
            SET client_min_messages = warning;
            TRUNCATE korva_ven.tipo_entidade, korva_ven.relacionamento_entidade,
                     korva_rh.funcionario, korva_pec.destino_abate, korva_pec.especie_gado,
                     korva_pec.tipo_comissao, korva_pec.assessor_pecuario,
                     korva_pec.tipo_comissao_especie, korva_pec.pauta_compra_gado,
                     korva_pec.pecuarista_assinatura, korva.config_korva,
                     korva_pec.historico_bloqueio_propriedade,
                     korva_pec.propriedade_rural_distancia CASCADE;
            INSERT INTO korva.config_korva (id, moeda_nacional) VALUES (1, 1);
            INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (2, 'Dólar');
            INSERT INTO korva_ven.tipo_entidade VALUES (50, 5, 'Pecuarista'), (60, 6, 'Assessor');
            INSERT INTO korva_ven.relacionamento_entidade VALUES (1, 50), (3, 50), (2, 60);
            INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
                VALUES (4, 2002, 'Assessor Inativo', 'F', 0), (5, 3001, 'Transportes Boiadeiro Ltda', 'J', 1);
            INSERT INTO korva_ven.relacionamento_entidade VALUES (4, 60);
            INSERT INTO korva_pec.pecuarista (id_entidade, previdencia, destaca_funrural,
                tipo_pessoa, previdencia_contribuicao)
                VALUES (1, 'I', 0, 'F', 'I'), (3, NULL, 1, 'J', 'S');
            INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome, username,
                id_entidade, permissao_ordem_compra_gado, cancelar_ordem_compra_gado,
                altera_tab_desconto_gado)
                VALUES (7, 1, 'Paulo Henrique Comprador', upper(session_user), 2, 1, 1, 1),
                       (8, 1, 'Comprador Inativo', 'OUTRO_USUARIO', 4, 1, 0, 0);
            INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi'), (2, 'Vaca');
            INSERT INTO korva_pec.destino_abate (id_destino_abate, sigla, descricao,
                exige_conferencia_assinatura, tipo_destino, ativo, rastreado)
                VALUES (1, 'FRI', 'Frigorífico', 0, 'P', 1, 1),
                       (2, 'ASS', 'Exportação com assinatura', 1, 'P', 1, 0),
                       (3, 'OLD', 'Destino inativo', 0, 'P', 0, 0);
            INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social)
                VALUES (1, 'Transportes Boiadeiro Ltda');
            INSERT INTO korva_fin.cidade VALUES (1, 'Campo Grande', 'MS', 5002704), (2, 'Goiânia', 'GO', 5208707)
                ON CONFLICT DO NOTHING;
            INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('79000000', 1), ('74000000', 2)
                ON CONFLICT DO NOTHING;
            UPDATE korva_pec.propriedade_rural SET cep = '79000000', numero_car = 'MS-5002704-ABC'
                WHERE id_propriedade_rural = 1;
            UPDATE korva_pec.propriedade_rural SET cep = '74000000' WHERE id_propriedade_rural = 2;
            INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao,
                id_entidade_proprietario, cep) VALUES (3, 'Fazenda Santa Luzia', 1, '74000000');
            INSERT INTO korva_pec.propriedade_rural_distancia VALUES (1, 1, 12, 80), (3, 1, 30, 200);
            INSERT INTO korva_pec.pauta_compra_gado VALUES ('MS', 1, 2150.00), ('GO', 1, 2380.50),
                ('MS', 2, 1800.00), ('GO', 2, 1999.99);
        )");
    }

    void TearDown() override
    {
        // Released before the base teardown, in the reverse order of SetUp.
        script.reset();
        OrdemCompraTest::TearDown();
    }

    using Acao = std::function<void(TF_OrdemCompraDetalhe &)>;

    // Opens the register and runs the detail window of the order through "&Altera"; the action
    // runs while the window is shown; the window is then left without saving unless the
    // action closed it itself (the close runs once the action returns).
    void altera(int id, const Acao &acao)
    {
        // An open register is reused with the rows it has already read, so a test that changes
        // orders by SQL has to search again or free the register first.
        TF_OrdemCompra *r = F_OrdemCompra ? F_OrdemCompra : abre();
        // A failed assertion returns from this helper only; the calling test goes on without its
        // action having run.
        ASSERT_TRUE(r->MainTable->locate("Número Ordem Compra", id)) << "order " << id;
        // Queued before the click below, because that click returns only after the modal window
        // has closed. The action is captured by copy.
        script->expect("F_OrdemCompraDetalhe", [acao](korva::Form &f) {
            auto &w = static_cast<TF_OrdemCompraDetalhe &>(f);
            acao(w);
            if (w.modalResult() == korva::ModalResult::None) {
                // Cancelling first drops pending edits, so leaving raises no save question.
                w.MainTable->cancel();
                korva::userClick(w.B_Sair);
            }
        });
        korva::userClick(r->B_Altera);
    }

    // Types into a data-aware edit and leaves it, so its exit handler runs.
    static void digita(TF_OrdemCompraDetalhe &w, QLineEdit *edit, const QString &texto)
    {
        w.setActiveControl(edit);
        edit->selectAll();
        // Typing an empty string sends no key and would leave the old code in place, so the
        // selection is deleted instead.
        if (texto.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, texto);
        w.setActiveControl(nullptr);
        QCoreApplication::processEvents(); // a refused code takes the focus back
    }

    // Reads the window's row, including values not saved yet; a cleared column reads as an empty
    // string.
    static QString campo(TF_OrdemCompraDetalhe &w, const char *nome)
    {
        return w.MainTable->fieldByName(QString::fromUtf8(nome))->asString();
    }

    // The switch belongs to the database session: "1" while the window is open, "0" once it has
    // closed.
    std::string gerarRegistros()
    {
        return scalar("SELECT pkg_lote_abate_preco.g_gerar_registros()");
    }

    // Expectations for the same form are used up in order, one per showing, so a window shown
    // again after a refused save needs a second one.
    std::unique_ptr<korva::test::ModalScript> script;
};
