// "Título" of the order detail window's advances tab: the advance's payable title created in
// the hidden title register and linked once saved, or the existing title opened.
#include "detalhe_fixture.h"

#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_TituloPagarDocumento.h"

#include "platform/silent_abort.h"
#include "platform/ui/components.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_radio_group.h"

using korva::MessageKind;

namespace {

class GeraTituloTest : public DetalheTest
{
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        exec(R"(
            TRUNCATE korva_fin.especie_titulo, korva_fin.titulo_pagar, korva_mat.fornecedor,
                     korva_fin.banco, korva_fin.parametros CASCADE;
            INSERT INTO korva_fin.banco VALUES (1, 'Banco do Brasil');
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
                VALUES (10, 'NP', 'NOTA PROMISSÓRIA'), (12, 'DUP', 'DUPLICATA');
            INSERT INTO korva_fin.especie_titulo_usuario VALUES (12, upper(session_user));
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao)
                VALUES (500, 1, 'Joaquim Ferreira Bastos', 'A');
            UPDATE korva_ven.entidade SET ativa = 1;
        )");
        ordem(100, 5, "PE");
        exec("INSERT INTO korva_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, "
             "id_ordem_compra_gado, data_pagamento, valor, tipo, favorecido, codigo_banco, agencia, "
             "conta_corrente, sequencial_especie_titulo, codigo_empresa_local) VALUES "
             "(7, 100, DATE '2026-12-20', 1500.50, 'ADIANTAMENTO COMPRA', 'Joaquim', 1, '1234', "
             "'56789', 12, 1)");
    }

    void TearDown() override
    {
        EXPECT_EQ(F_Titulo_Pagar, nullptr) << "the title register is released";
        EXPECT_TRUE(script->shownForms().size() >= 1);
        DetalheTest::TearDown();
    }

    // Clicks "Título" on the order's first advance; `janela` runs while the title window shows.
    void clicaTitulo(const std::function<void(TF_Titulo_Pagar_Detalhe &)> &janela)
    {
        altera(100, [this, janela](TF_OrdemCompraDetalhe &w) {
            if (janela)
                script->expect("F_Titulo_Pagar_Detalhe", [janela](korva::Form &f) {
                    janela(static_cast<TF_Titulo_Pagar_Detalhe &>(f));
                });
            TP_OrdemCompraDetalheAdiantamentos &p = *w.paginaAdiantamentos();
            p.Ativa_Adiantamento(); // as the tab is entered: the advances and their buttons
            ASSERT_FALSE(p.Q_Adiantamento.isEmpty());
            // The button says what it will do for the current advance.
            const bool temTitulo =
                !p.Q_Adiantamento.fieldByName("sequencial_titulo_pagar")->isNull();
            EXPECT_EQ(korva::hint(p.SpeedButton7), temTitulo ? "Modifica Título" : "Gera Título");
            // A refusal ends the click silently, as the application's guard would.
            try {
                korva::click(p.SpeedButton7);
            } catch (const korva::SilentAbort &) {
            }
        });
    }

    std::string vinculo() { return scalar("SELECT coalesce(sequencial_titulo_pagar, 0) FROM "
                                          "korva_pec.adiantamento_compra_gado WHERE id_adiantamento_compra_gado = 7"); }
};

} // namespace

TEST_F(GeraTituloTest, SpeciesNotAllowedWarnsAndMakesNoTitle)
{
    exec("UPDATE korva_pec.adiantamento_compra_gado SET sequencial_especie_titulo = 10");
    dialogs->expectMessage(MessageKind::Warning,
                           "Espécie de Título não permitida para o usuário! Por favor, verifique!");
    clicaTitulo({});
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.titulo_pagar"), "0");
    EXPECT_EQ(vinculo(), "0");
}

TEST_F(GeraTituloTest, NewTitleCarriesTheAdvanceAndIsLinkedWhenSaved)
{
    clicaTitulo([](TF_Titulo_Pagar_Detalhe &d) {
        korva::Query &t = *d.MainTable;
        EXPECT_EQ(t.state(), korva::DataSetState::Insert);
        auto c = [&](const char *nome) { return t.fieldByName(QString::fromLatin1(nome))->asString(); };
        EXPECT_EQ(c("ORIGEM"), "A");
        EXPECT_EQ(t.fieldByName("VALOR")->asFloat(), 1500.50);
        // Its net and updated values are there from the start (a modality defaults to them and
        // is checked against them), though the value edit is never left.
        EXPECT_EQ(t.fieldByName("VALOR_LIQUIDO")->asFloat(), 1500.50);
        EXPECT_EQ(t.fieldByName("VALOR_ATUALIZADO")->asFloat(), 1500.50);
        EXPECT_EQ(t.fieldByName("VALOR_ABERTO")->asFloat(), 1500.50);
        EXPECT_EQ(c("NUMERO_TITULO"), "100");
        EXPECT_EQ(c("NUMERO_TITULO_BANCO"), ".");
        EXPECT_EQ(c("CODIGO_FORNECEDOR"), "500");
        EXPECT_EQ(c("RAZAO_SOCIAL_FORNECEDOR"), "Joaquim Ferreira Bastos");
        EXPECT_EQ(c("CODIGO_ESPECIE"), "DUP");
        EXPECT_EQ(c("CODIGO_EMPRESA"), "1");
        EXPECT_EQ(t.fieldByName("DATA_VENCIMENTO")->asDateTime().date(), QDate(2026, 12, 20));
        EXPECT_EQ(c("COMPRA_GADO_APROVADA"), "0"); // the company approves its orders
        EXPECT_TRUE(F_Titulo_Pagar->titulo);
        EXPECT_FALSE(d.RG_Origem->isEnabled());
        EXPECT_FALSE(d.DBEdit2->isEnabled());
        EXPECT_TRUE(d.paginaDocumento()->DBEdit7->isReadOnly());
        EXPECT_FALSE(d.B_Novo->isEnabled());
        korva::userClick(d.B_Grava);
    });
    const std::string chave = scalar("SELECT max(sequencial_titulo_pagar) FROM korva_fin.titulo_pagar");
    EXPECT_EQ(vinculo(), chave);
    EXPECT_EQ(scalar("SELECT concat_ws('/', origem, valor = 1500.50, numero_titulo, "
                     "id_adiantamento_fornecedor) FROM korva_fin.titulo_pagar"),
              "A/t/100/0");
}

// Two clerks press "Gera Título" on one advance: the second save finds the advance linked by the
// first and stores nothing, so one advance never has two payable titles.
TEST_F(GeraTituloTest, SecondTitleOfOneAdvanceIsRefusedAndLeavesNothing)
{
    clicaTitulo([this](TF_Titulo_Pagar_Detalhe &d) {
        // The other clerk saved first.
        exec("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
             "codigo_empresa_local, origem, sequencial_especie_titulo, numero_titulo, "
             "codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, "
             "codigo_indice) VALUES (999, 1, 1, 'A', 12, '100', 500, current_date, current_date, "
             "current_date, 1500.50, 1);"
             "UPDATE korva_pec.adiantamento_compra_gado SET sequencial_titulo_pagar = 999");
        dialogs->expectMessage(MessageKind::Warning,
                               "Este Adiantamento já possui o Título 999, gerado por outro usuário! "
                               "O título não foi gravado.");
        korva::userClick(d.B_Grava);
        EXPECT_TRUE(d.isVisible());
        dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                               korva::ModalResult::No);
        korva::userClick(d.B_Sair);
    });
    EXPECT_EQ(scalar("SELECT string_agg(CAST(sequencial_titulo_pagar AS text), ',') FROM korva_fin.titulo_pagar"),
              "999");
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar <> 999"), "0");
    EXPECT_EQ(vinculo(), "999");
}

TEST_F(GeraTituloTest, CancelledTitleLinksNothing)
{
    dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                           korva::ModalResult::No);
    clicaTitulo([](TF_Titulo_Pagar_Detalhe &d) { korva::userClick(d.B_Sair); });
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.titulo_pagar"), "0");
    EXPECT_EQ(vinculo(), "0");
}

TEST_F(GeraTituloTest, ExistingTitleOpensEditableReadOnlyOrNotAtAll)
{
    exec("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
         "codigo_empresa_local, origem, sequencial_especie_titulo, numero_titulo, codigo_fornecedor, "
         "data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, "
         "usuario_criacao) VALUES (40, 1, 1, 'A', 12, '100', 500, current_date, current_date + 3, "
         "current_date + 3, 1500.50, 1, upper(session_user));"
         "UPDATE korva_pec.adiantamento_compra_gado SET sequencial_titulo_pagar = 40");
    // No approval: opened for editing, without "Novo".
    clicaTitulo([](TF_Titulo_Pagar_Detalhe &d) {
        EXPECT_EQ(d.MainTable->state(), korva::DataSetState::Edit);
        EXPECT_TRUE(d.AtivaOuDesativa);
        EXPECT_FALSE(d.Novo1->isEnabled());
        korva::userClick(d.B_Sair);
    });
    // Approved, and the company does not allow changes (no parameter row, then 0): consulted.
    exec("INSERT INTO korva_fin.titulo_pagar_aprovacao VALUES (40, 'A', 'DIRETOR', now());"
         "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'A'");
    for (const char *parametro : {"", "INSERT INTO korva_fin.parametros (id_parametro, codigo_empresa, "
                                      "altera_titulo_pagar) VALUES (1, 1, 0)"}) {
        if (*parametro)
            exec(parametro);
        clicaTitulo([](TF_Titulo_Pagar_Detalhe &d) {
            EXPECT_EQ(d.MainTable->state(), korva::DataSetState::Browse);
            EXPECT_FALSE(d.AtivaOuDesativa);
            korva::userClick(d.B_Sair);
        });
    }
    // Another user's title, without the right to see it.
    exec("UPDATE korva_fin.titulo_pagar SET usuario_criacao = 'OUTRO'");
    dialogs->expectMessage(MessageKind::Information,
                           "Usuário não possui direitos para alterar este vencimento !");
    clicaTitulo({});
}

// Linking the new title on its first save leaves its row as that save read it back: a second save
// in the same window (as adding its first payment modality does) is not taken for another user's
// change.
TEST_F(GeraTituloTest, NewTitleSavedTwiceInItsWindowIsNotTakenForAnotherUsersChange)
{
    clicaTitulo([](TF_Titulo_Pagar_Detalhe &d) {
        korva::Query &t = *d.MainTable;
        try {
            d.Grava();
            ASSERT_NE(t.state(), korva::DataSetState::Insert);
            t.edit();
            t.fieldByName("OBSERVACAO")->setValue(QStringLiteral("SEGUNDA GRAVAÇÃO"));
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
        korva::userClick(d.B_Grava); // a refusal would be shown as an error message
    });
    EXPECT_EQ(scalar("SELECT concat_ws('/', observacao, id_adiantamento_fornecedor) FROM korva_fin.titulo_pagar"),
              "SEGUNDA GRAVAÇÃO/0");
    EXPECT_NE(vinculo(), "0");
}
