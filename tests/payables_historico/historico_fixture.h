/*
 * Gives tests an editable title and a script that acts inside the modal detail window. SetUp
 * empties the tables the tests fill and adds title 2. modifica queues the action first and then
 * clicks B_Altera, which shows the window and so runs it. TearDown verifies the script before the
 * base fixture is torn down.
 */
#pragma once

#include "payables_fixture.h"

#include "support/modal_script.h"

#include "platform/ui/control_events.h"

#include <functional>

// Title 2 of the payables fixture opened for editing in the detail window, as the order detail
// window opens it; the test acts while the window shows.
class HistoricoTest : public PayablesTest
{
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        script = std::make_unique<korva::test::ModalScript>();
        exec("TRUNCATE korva_fin.movimento_bancario, korva_mat.nota_devolucao, korva_mat.nota_entrada, "
             "korva_fin.tipo_contrato, korva_fin.banco, korva_fin.conta_corrente_entidade CASCADE");
        exec("INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (2101003, 'Gado')");
        titulo(2);
    }
    void TearDown() override
    {
        script->verify();
        script.reset();
        PayablesTest::TearDown();
    }
    void modifica(int chave, const std::function<void(TF_Titulo_Pagar_Detalhe &)> &acao)
    {
        abre(chave);
        ASSERT_FALSE(titulos().isEmpty());
        script->expect("F_Titulo_Pagar_Detalhe", [acao](korva::Form &f) {
            auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(f);
            acao(d);
            // A title still being edited is cancelled so that B_Sair has no pending change to ask
            // about. Changes a test makes to the title row are therefore not saved.
            if (d.MainTable->state() != korva::DataSetState::Browse)
                d.MainTable->cancel();
            korva::userClick(d.B_Sair);
        });
        korva::click(registro().B_Altera);
    }
    std::unique_ptr<korva::test::ModalScript> script;
};
