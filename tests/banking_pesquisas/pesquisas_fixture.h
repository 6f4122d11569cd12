#pragma once

#include "formas_fixture.h"

#include "U_PesquisaGlobal.h"

#include "platform/silent_abort.h"
#include "platform/ui/control_events.h"

// The modality window with the shared search dialog, opened afresh for each case: a paying bank
// typed into a row (as the user does, through the field's exit), the payee's banks and the
// payment codes of the payroll module.
class PesquisasTest : public FormasTest
{
protected:
    void SetUp() override
    {
        FormasTest::SetUp();
        exec(R"(
            TRUNCATE korva_rh.parametro_pagamento_inss, korva_fin.tipo_codbar,
                     korva_pcp.parametro_balanca, korva_fin.conta_corrente_entidade CASCADE;
            INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico,
                                         leiaute_pagfor) VALUES
                (208, 'BTG PACTUAL', 'S', NULL), (218, 'BS2', NULL, 'CNAB 240');
            INSERT INTO korva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo,
                                                           descricao) VALUES
                (71, 1007, 'Contribuinte Individual - Recolhimento Mensal'),
                (72, 2100, 'Empresas em Geral - CNPJ');
            INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco,
                                               codigo_barra_padrao) VALUES
                (1, 'BOLETO BB', 1, 1), (2, 'BOLETO BB CARTEIRA 17', 1, 0),
                (4, 'BOLETO ITAU 109', 341, 1), (3, 'BOLETO ITAU', 341, 1),
                (5, 'BOLETO ITAU 175', 341, 0);
        )");
        korva::createForm(F_PesquisaGlobal, app.get());
    }

    void TearDown() override
    {
        FormasTest::TearDown();
        F_PesquisaGlobal = nullptr; // freed with the application
    }

    // A new modality row (or a stored one being edited) of form of payment `codigo`; the paying
    // bank is typed and its field left.
    void abreCom(int banco, const char *codigo, bool nova = true, const Preenche &preenche = {})
    {
        if (dono) {
            dono->free();
            dono = nullptr;
            F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
        }
        abre(0, nova, [&](korva::Query &q) {
            q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QString::fromLatin1(codigo));
            if (preenche)
                preenche(q);
        });
        grava("CODIGO_BANCO_MODALIDADE", banco);
        sai(w->DBEdit2);
    }

    // What leaving a field runs; false when its exit stopped (a refusal).
    bool sai(QWidget *campo)
    {
        const korva::NotifyEvent saida = korva::events(campo).onExit;
        if (!saida)
            return true;
        try {
            saida(campo);
        } catch (const korva::SilentAbort &) {
            return false;
        }
        return true;
    }

    // F3 in a field.
    void f3(QWidget *campo)
    {
        int tecla = Qt::Key_F3;
        korva::events(campo).onKeyDown(campo, tecla, Qt::NoModifier);
    }

    bool paginaVisivel(QWidget *pagina)
    {
        return w->PageControl1->isTabVisible(w->PageControl1->indexOf(pagina));
    }
    int paginasVisiveis()
    {
        int n = 0;
        for (int i = 0; i < w->PageControl1->count(); ++i)
            n += w->PageControl1->isTabVisible(i) ? 1 : 0;
        return n;
    }
};
