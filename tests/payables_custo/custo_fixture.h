#pragma once

#include "payables_fixture.h"

#include "U_Titulo_Pagar_Detalhe.h"

#include "support/modal_script.h"

#include "platform/ui/control_events.h"

#include <functional>
#include <memory>

// Title 2 of company 1 (value 100, issued today, due in ten days) and the session user's
// employee with the distribution and occurrence rights; the title opened for editing as the
// order detail window opens it.
class TituloAbasTest : public PayablesTest
{
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        script = std::make_unique<korva::test::ModalScript>();
        exec("INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome, username, "
             "permite_excluir_distrib_fin, alterar_distribuicao, permite_excluir_ocorrencia) "
             "VALUES (900, 1, 'Analista Financeiro', upper(session_user), 1, 1, 1)");
        titulo(2);
    }
    void TearDown() override
    {
        script->verify();
        script.reset();
        PayablesTest::TearDown();
    }
    // Opens title 2 for editing; `acao` runs while the window shows and must close it.
    void modifica(const std::function<void(TF_Titulo_Pagar_Detalhe &)> &acao)
    {
        abre(2);
        ASSERT_FALSE(titulos().isEmpty());
        script->expect("F_Titulo_Pagar_Detalhe", [acao](korva::Form &f) {
            acao(static_cast<TF_Titulo_Pagar_Detalhe &>(f));
        });
        korva::click(registro().B_Altera);
    }
    // Leaves the window without saving the title.
    void sai(TF_Titulo_Pagar_Detalhe &d)
    {
        if (d.MainTable->state() != korva::DataSetState::Browse)
            d.MainTable->cancel();
        korva::userClick(d.B_Sair);
    }
    std::unique_ptr<korva::test::ModalScript> script;
};
