/*
 * Sets up the database and the scripted windows for tests of the advances of a purchase order.
 * SetUp fills the tables and stores order 1; a test may then add stored advances with
 * adiantamento, opens the order through naAba and goes on to the editor through noEditor. Both
 * helpers take an action that runs while the window is open, so calls are nested and the window
 * references are meant for use inside the action. The usual action fills the editor with
 * preencheValido, changes a value or two, then saves or leaves with sai.
 */
#pragma once

#include "detalhe_fixture.h"

#include "U_OrdemCompraAdiantamento.h"
#include "U_PesquisaGlobal5.h"

#include "platform/db/field.h"
#include "platform/ui/control_events.h"

#include <functional>

// Order 1 (pending, company 1) of owner entity 1 (code 1001, CPF 482.193.776-05) over the
// detail window's fixture, with three banks, two title species the session user may use, the
// masks of the person types, the owner's supplier row with bank data, and three registered
// accounts of the owner: Itaú 0456/78901 (active, kind "COMPRA"), Banco do Brasil 1234/55555
// (inactive) and Bradesco 0999/44444 (active, kind "FRETE").
class AdiantamentoTest : public DetalheTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the next line hands app to createForm, and the script
        // below updates company 1 without inserting it.
        DetalheTest::SetUp();
        korva::createForm(F_PesquisaGlobal5, static_cast<QObject *>(app.get()));
        // Species 13 gets no row for the session user, so the editor lists two species although
        // three exist. Of the active accounts there is one per kind, 100 for "COMPRA" and 102 for
        // "FRETE", which leaves a lookup by kind a single candidate.
        exec(R"(
            TRUNCATE korva_fin.banco, korva_fin.conta_corrente_entidade, korva_mat.fornecedor,
                     korva_fin.especie_titulo, korva_pec.adiantamento_compra_gado,
                     korva.direito_usuario, korva_ger.empenho, korva_fis.conta_contabil CASCADE;
            UPDATE korva.config_korva SET mascara_cnpj = '99.999.999/9999-99;1;_',
                                          mascara_cpf = '999.999.999-99;1;_';
            UPDATE korva_fis.empresa SET endereco = 'Rodovia BR-163', numero = 'km 12',
                   cidade = 'Campo Grande', cep = '79000-000', fone = '(67) 3333-4444',
                   cgc = '12.345.678/0001-90', inscricao_estadual = '28.123.456-7', uf = 'MS'
             WHERE codigo_empresa = 1;
            INSERT INTO korva_fin.banco VALUES (1, 'Banco do Brasil'), (237, 'Bradesco'),
                                               (341, 'Itaú');
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
                VALUES (11, 'ADT', 'ADIANTAMENTO'), (12, 'DUP', 'DUPLICATA'), (13, 'NP', 'PROMISSÓRIA');
            INSERT INTO korva_fin.especie_titulo_usuario VALUES
                (11, upper(session_user)), (12, upper(session_user));
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc,
                tipo_pessoa, codigo_banco, codigo_agencia, digito_agencia,
                conta_corrente_fornecedor, digito_conta_corrente, tipo_conta)
                VALUES (500, 1, 'Joaquim Ferreira Bastos', '482.193.776-05', 'F', 1, 3210, '5',
                        98765, '4', '1');
            INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade,
                id_entidade, codigo_banco, agencia, digito_agencia, conta, digito_conta, tipo,
                tipo_conta, nome, ativa, cnpj_cpf_favorecido, tipo_pessoa_favorecido) VALUES
                (100, 1, 341, '0456', '1', '78901', '2', 'COMPRA', 1, 'JOAQUIM F BASTOS', 1,
                 '482.193.776-05', 'F'),
                (101, 1, 1, '1234', '0', '55555', '9', 'COMPRA', 1, 'CONTA ENCERRADA', 0, NULL, 'F'),
                (102, 1, 237, '0999', NULL, '44444', NULL, 'FRETE', 2, 'FRETES BASTOS', 1, NULL, 'J');
        )");
        ordem(1, 0, "PE");
    }

    void TearDown() override
    {
        // The pointer is global and outlives the test, so it is cleared after the form is freed.
        // This happens before the base tear-down because the form was created with app.
        if (F_PesquisaGlobal5) {
            F_PesquisaGlobal5->free();
            F_PesquisaGlobal5 = nullptr;
        }
        DetalheTest::TearDown();
    }

    using AcaoAba = std::function<void(TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &)>;
    using AcaoEditor = std::function<void(TF_OrdemCompraAdiantamento &)>;

    // The advances tab of the order's detail window.
    void naAba(const AcaoAba &acao, int id = 1)
    {
        altera(id, [&](TF_OrdemCompraDetalhe &w) {
            w.PageControl2->setCurrentWidget(w.TabSheet5);
            acao(w, *w.paginaAdiantamentos());
        });
    }

    // Clicks an action button of the tab; the editor it shows runs the action.
    void noEditor(QWidget *botao, const AcaoEditor &acao)
    {
        // The expectation must be registered before the click, since the click is what shows the
        // editor. The action is captured by value, so the handler keeps its own copy.
        script->expect("F_OrdemCompraAdiantamento", [acao](korva::Form &f) {
            acao(static_cast<TF_OrdemCompraAdiantamento &>(f));
        });
        korva::userClick(botao);
    }

    static korva::Field *campo(TF_OrdemCompraAdiantamento &e, const char *nome)
    {
        return e.MainTable->fieldByName(QString::fromUtf8(nome));
    }

    // A payee account no registry holds yet: Bradesco 3030-1 / 67890-3.
    static void preencheValido(TF_OrdemCompraAdiantamento &e)
    {
        // Sets only what a new advance doesn't propose, plus the payee's name; tax number, person
        // type, account type and species keep their proposed values. Because the account is
        // unregistered, saving asks whether to register it, and a test that saves must expect that
        // question.
        campo(e, "Tipo")->setAsString(QStringLiteral("COMPRA"));
        campo(e, "Valor")->setAsFloat(1500);
        campo(e, "Favorecido")->setAsString(QStringLiteral("JOAQUIM FERREIRA BASTOS"));
        campo(e, "Banco")->setAsFloat(237);
        campo(e, "Agência")->setAsString(QStringLiteral("3030"));
        campo(e, "DIGITO_AGENCIA")->setAsString(QStringLiteral("1"));
        campo(e, "Conta Corrente")->setAsString(QStringLiteral("67890"));
        campo(e, "DIGITO_CONTA_CORRENTE")->setAsString(QStringLiteral("3"));
        campo(e, "CODIGO_EMPENHO")->setAsFloat(4100);
    }

    // Leaves the editor without saving.
    static void sai(TF_OrdemCompraAdiantamento &e)
    {
        // A pending insert or edit is cancelled first, so that nothing is left to save when the
        // exit button is clicked.
        if (e.MainTable->state() != korva::DataSetState::Browse)
            e.MainTable->cancel();
        korva::userClick(e.B_Sair);
    }

    // A stored advance of order 1, paid into Itaú 0456/78901.
    void adiantamento(int id, double valor, int deduz = 1, const std::string &titulo = "NULL",
                      int ordemCompra = 1)
    {
        // titulo is pasted into the statement as SQL text, so it is either NULL or a title's key
        // such as "900". The species is fixed at 11 and the company at 1. The account is a
        // registered one, so saving such an advance again raises no question.
        exec("INSERT INTO korva_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, "
             "id_ordem_compra_gado, data_pagamento, valor, tipo, favorecido, cnpj_cpf_favorecido, "
             "tipo_pessoa_favorecido, codigo_banco, agencia, digito_agencia, conta_corrente, "
             "digito_conta_corrente, tipo_conta, deduz_acerto_final, codigo_empresa_local, "
             "sequencial_especie_titulo, sequencial_titulo_pagar, codigo_empenho) VALUES ("
             + std::to_string(id) + ", " + std::to_string(ordemCompra)
             + ", date_trunc('day', LOCALTIMESTAMP(0)), " + std::to_string(valor)
             + ", 'COMPRA', 'JOAQUIM FERREIRA BASTOS', '482.193.776-05', 'F', 341, '0456', '1', "
               "'78901', '2', 1, "
             + std::to_string(deduz) + ", 1, 11, " + titulo + ", 4100)");
    }

    // Counts the accounts of every entity, as text; SetUp leaves it at "3".
    std::string contas() { return scalar("SELECT count(*) FROM korva_fin.conta_corrente_entidade"); }
    std::string adiantamentos()
    {
        return scalar("SELECT count(*) FROM korva_pec.adiantamento_compra_gado");
    }
};
