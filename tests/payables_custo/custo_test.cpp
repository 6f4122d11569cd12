// The cost distribution of a payable title: the permission, the checks before a line is stored
// in both charts of accounts, the entry-invoice lock, the totals, the lines rebuilt from the
// entry invoice and the import of an apportionment table.
#include "custo_fixture.h"

#include "U_PesquisaGlobal2.h"
#include "U_Titulo_Pagar_Detalhe_Custo.h"
#include "U_TituloPagarCusto.h"
#include "U_TituloPagarDocumento.h"
#include "user_error.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"

#include <QLineEdit>

using korva::MessageKind;
namespace ModalResult = korva::ModalResult;

namespace {

// Drives the cost distribution tab of title 2 and its line editor against the test database,
// mostly through the windows themselves. A test prepares rows with exec, opens the title through
// modifica and works inside the callback, which has to close the window. Messages and modal
// windows are queued on dialogs and script before the click or post that raises them. Lines posted
// to the dataset stay pending until something saves them, so the tests check the dataset and the
// stored rows separately. The plano_contas_unificado setting switches the checks between budget
// codes and ledger accounts.
const char *const TextoBloqueio =
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
    "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!";

// Adds the two charts of accounts to the title and employee of the base fixture, plus helpers that
// reach the tab's dataset and its editor. The helpers taking a window work only while that window
// is open, so call them inside the modifica callback.
class CustoTest : public TituloAbasTest
{
protected:
    // The truncation uses CASCADE, which also empties tables holding foreign keys to the listed
    // ones. It runs after the base rows exist, so a new foreign key from the title or the employee
    // to one of these tables would wipe them. The company's minimum term is set to 0, which keeps
    // the due date check out of the way until a test raises it.
    void SetUp() override
    {
        // Has to come first: the cost objects granted below go to employee 900, whom the base
        // inserts.
        TituloAbasTest::SetUp();
        // Budget codes of expenses (D), non-operating costs (I) and a revenue (R); the user's
        // cost objects are 10 and 20. Ledger accounts of company 1 for the unified chart:
        // 3102005 takes objects 10 and 20, 3104002 none, 3105001 only 30 (filled in), 3106001
        // lists 30 without taking objects, 3100000 is a parent account.
        exec(R"(
            TRUNCATE korva_ger.grupo_empenho, korva_ger.objeto_custo, korva_fis.conta_contabil,
                     korva_fis.historico, korva_ger.tabela_rateio, korva_mat.nota_entrada,
                     korva_fis.parametro_contabil CASCADE;
            INSERT INTO korva_ger.grupo_empenho VALUES (1, 'Despesas', 'D'), (2, 'Não Operacionais', 'I'),
                                                       (3, 'Receitas', 'R');
            INSERT INTO korva_ger.empenho (codigo_empenho, descricao, id_grupo_empenho) VALUES
                (3100000, 'Despesas gerais', 1), (3102005, 'Fretes', 1), (3104002, 'Insumos', 1),
                (3105001, 'Multas contratuais', 2), (3106001, 'Energia', 1), (3109000, 'Taxas', 1),
                (4101001, 'Receita de serviços', 3);
            INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES
                (10, 'Compras de Gado'), (20, 'Currais'), (30, 'Abate');
            INSERT INTO korva_ger.objeto_custo_funcionario VALUES (10, 900), (20, 900);
            INSERT INTO korva_ger.empenho_conta VALUES (3102005, 1, 10), (3102005, 1, 20),
                (3102005, 1, 30), (3109000, 1, 30), (4101001, 1, 10);
            INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,
                codigo_conta_contabil_pai, possui_centro_custo) VALUES
                (100, 1, 3100000, 'Despesas gerais', NULL, 0), (101, 1, 3102005, 'Fretes', 100, 1),
                (102, 1, 3104002, 'Insumos', NULL, 0), (103, 1, 3105001, 'Multas', NULL, 1),
                (104, 1, 3106001, 'Energia', NULL, 0);
            INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (101, 10), (101, 20), (103, 30), (104, 30);
            INSERT INTO korva_fin.parametros (id_parametro, codigo_empresa, dias_minimo_vencimento)
                VALUES (1, 1, 0);
        )");
    }
    korva::Query &linhas(TF_Titulo_Pagar_Detalhe &d) { return d.paginaCusto()->Q_Custo_Titulo_Pagar; }
    // Reads the stored rows, not the dataset, largest amount first: lines of 40 and 60 give
    // "60/40". The text keeps the scale of the column's value, hence "100" in one test and
    // "75.00/25.00" in another. string_agg gives NULL when there are no rows, so the tests that
    // expect none count them instead.
    std::string valorLinhas()
    {
        return scalar("SELECT string_agg(valor::text, '/' ORDER BY valor DESC) FROM korva_fin.custo_titulo_pagar "
                      "WHERE sequencial_titulo_pagar = 2");
    }
    // A new line with the code and object (the editor's account lookup first, as its exits do).
    void novaLinha(TF_Titulo_Pagar_Detalhe &d, const QVariant &empenho, const QVariant &objeto)
    {
        // Leaves the line in insert state; the caller posts or cancels it. The editor window is
        // not shown on this path, so the title and the lines' dataset are handed to it here,
        // before the insert.
        TF_Titulo_Pagar_Detalhe_Custo &editor = *d.paginaCusto()->editor();
        editor.Titulo = d.MainTable;
        editor.MainTable = &linhas(d);
        linhas(d).insert();
        linhas(d).fieldByName("CODIGO_EMPENHO")->setValue(empenho);
        // The lookup sits between the two fields because it can fill in the object itself, as
        // account 3105001 does with 30. For the same reason a null objeto leaves the field alone
        // instead of clearing it.
        if (editor.plano_contas_unificado == 1)
            editor.verifica_conta_contabil(empenho);
        if (!objeto.isNull())
            linhas(d).fieldByName("CODIGO_OBJETO_CUSTO")->setValue(objeto);
    }
};

// One attempt to store a line, with the answer expected. When mensagem is null the line must post
// and tipo is not read, so the Information in the "allowed" rows has no effect.
struct Caso {
    const char *nome;
    qlonglong empenho;
    QVariant objeto;
    // Chooses the value of calculo_faturamento written before the attempt: METODO_C when true,
    // NULL when false.
    bool metodoC;
    MessageKind tipo;
    const char *mensagem; // nullptr: stored
};

} // namespace

// Asks the permission directly for the three kinds of change under five setups. A refusal has to
// show its message and throw SilentAbort; a grant returns true and shows nothing.
TEST_F(CustoTest, PermissionDependsOnTheEmployeeAndOnTheApproval)
{
    // The last three cases all take away alterar_distribuicao and differ in the approval. Status A
    // with payment approval switched on is refused. Status V on a title of origin P passes, and so
    // does status A while payment approval is not switched on.
    struct CasoPermissao {
        const char *preparo;
        const char *fimDaMensagem; // nullptr: allowed
    } casos[] = {
        {"UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 0", " a Distribuição Financeira !"},
        {"DELETE FROM korva_rh.funcionario", " a Distribuição Financeira !"},
        {"UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
         "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'A';"
         "UPDATE korva_rh.funcionario SET alterar_distribuicao = 0",
         " a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
        {"UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
         "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'V', origem = 'P';"
         "UPDATE korva_rh.funcionario SET alterar_distribuicao = 0",
         nullptr},
        {"UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'A';"
         "UPDATE korva_rh.funcionario SET alterar_distribuicao = 0",
         nullptr},
    };
    // Indexed by tipo, so the order matters: 0 adds, 1 changes, 2 deletes. The verb goes into the
    // middle of the expected message.
    const char *const acoes[] = {"adicionar", "alterar", "excluir"};
    for (const CasoPermissao &c : casos) {
        SCOPED_TRACE(c.preparo);
        exec(c.preparo);
        // The setup is written before the title opens, so the window loads with the rights and the
        // approval status of this case.
        modifica([&](TF_Titulo_Pagar_Detalhe &d) {
            for (int tipo = 0; tipo < 3; ++tipo) {
                if (c.fimDaMensagem) {
                    // Three pieces make the text: tipo 0 in the first case gives "Usuário não
                    // possui permissão para adicionar a Distribuição Financeira !".
                    dialogs->expectMessage(MessageKind::Information,
                                           QStringLiteral("Usuário não possui permissão para ")
                                               + QString::fromLatin1(acoes[tipo])
                                               + QString::fromUtf8(c.fimDaMensagem));
                    EXPECT_THROW(d.paginaCusto()->PermiteAlterarDistribuicao(tipo), korva::SilentAbort);
                } else {
                    EXPECT_TRUE(d.paginaCusto()->PermiteAlterarDistribuicao(tipo));
                }
            }
            sai(d);
        });
        // Puts back what the cases change, so each one starts from the fixture's state. The
        // employee is deleted and inserted again because the second case removes the row; a plain
        // update would then touch nothing, and the later cases would run without an employee.
        exec("UPDATE korva.config_korva SET aprovacao_pagamento = NULL;"
             "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'N', origem = 'D';"
             "DELETE FROM korva_rh.funcionario;"
             "INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome, username, "
             "permite_excluir_distrib_fin, alterar_distribuicao, permite_excluir_ocorrencia) "
             "VALUES (900, 1, 'Analista Financeiro', upper(session_user), 1, 1, 1)");
    }
}

// Tries both lists of lines, one window per chart. A refused line has to stay in insert state, so
// the user could correct it, and an accepted one posts without a message.
TEST_F(CustoTest, ChecksBeforeALineIsStoredInBothCharts)
{
    // The rows follow the order in which the checks answer. Code 3109000 is tied only to object
    // 30, while the user holds 10 and 20, so it stops at the first check. With METODO_C the same
    // code gets past that check and stops at the missing object instead.
    const Caso casos[] = {
        // Budget codes (steps 1 to 5).
        {"code without the user's objects", 3109000, 30, false, MessageKind::Warning,
         "Empenho Inexistente ou não permitido para o usuário!"},
        {"object not the user's", 3102005, 30, false, MessageKind::Warning,
         "Objeto Custo Inexistente ou não permitido para o usuário!"},
        {"no object for the code", 3102005, QVariant(), false, MessageKind::Warning,
         "Empenho não cadastrado ou não permitido para o objeto de custo!"},
        {"METODO_C skips the user's code", 3109000, QVariant(), true, MessageKind::Warning,
         "Empenho não cadastrado ou não permitido para o objeto de custo!"},
        {"revenue group", 4101001, 10, false, MessageKind::Error,
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
        {"allowed", 3102005, 10, false, MessageKind::Information, nullptr},
    };
    // Account 3102005 is tied to objects 10 and 20, so 30 fails. METODO_C does not let that line
    // through either; it only changes which check refuses it. Account 3100000 is refused for being
    // the parent of 3102005, and 3106001 for listing object 30 while its possui_centro_custo is 0.
    const Caso unificados[] = {
        {"account of many objects, no object", 3102005, QVariant(), false, MessageKind::Warning,
         "Conta Contábil não cadastrada ou não permitida para o objeto de custo!"},
        {"object not the user's", 3102005, 30, false, MessageKind::Warning,
         "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, "
         "verifique no Plano de Contas Unificado, aba Objeto Custo!"},
        {"METODO_C skips the user's object", 3102005, 30, true, MessageKind::Warning,
         "Conta Contábil não cadastrada ou não permitida para o objeto de custo!"},
        {"account listing objects without taking them", 3106001, QVariant(), false, MessageKind::Error,
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        {"parent account", 3100000, QVariant(), false, MessageKind::Error,
         "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
         "cadastro de Plano de Contas! "},
        {"allowed", 3102005, 20, false, MessageKind::Information, nullptr},
    };
    for (int unificado = 0; unificado < 2; ++unificado) {
        exec(unificado ? "UPDATE korva.config_korva SET plano_contas_unificado = 1"
                       : "UPDATE korva.config_korva SET plano_contas_unificado = 0");
        const std::vector<Caso> lista = unificado ? std::vector<Caso>(std::begin(unificados), std::end(unificados))
                                                  : std::vector<Caso>(std::begin(casos), std::end(casos));
        modifica([&](TF_Titulo_Pagar_Detalhe &d) {
            // The table alone is not enough here: novaLinha decides on the account lookup by the
            // editor's own field, and the editor is never shown in this test.
            d.paginaCusto()->editor()->plano_contas_unificado = unificado;
            for (const Caso &c : lista) {
                SCOPED_TRACE(std::string(unificado ? "unified: " : "") + c.nome);
                // Written for every case, NULL included, so that METODO_C does not carry over to
                // the next line.
                exec(c.metodoC ? "UPDATE korva.config_korva SET calculo_faturamento = 'METODO_C'"
                               : "UPDATE korva.config_korva SET calculo_faturamento = NULL");
                novaLinha(d, c.empenho, c.objeto);
                if (c.mensagem) {
                    dialogs->expectMessage(c.tipo, QString::fromUtf8(c.mensagem));
                    EXPECT_THROW(linhas(d).post(), korva::SilentAbort);
                    // The refusal must not drop or store the line. It is still being inserted,
                    // which is why the cancel comes next.
                    EXPECT_EQ(linhas(d).state(), korva::DataSetState::Insert);
                    linhas(d).cancel();
                } else {
                    EXPECT_NO_THROW(linhas(d).post());
                }
                // An accepted line is posted but not yet stored. Dropping it here lets the next
                // case start with no pending lines.
                linhas(d).cancelUpdates();
            }
            sai(d);
        });
    }
}

// Follows the cost object under the unified chart in two opposite cases: an account that dictates
// its object and one that takes none.
TEST_F(CustoTest, UnifiedAccountFillsLocksOrClearsTheCostObject)
{
    exec("UPDATE korva.config_korva SET plano_contas_unificado = 1");
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        TF_Titulo_Pagar_Detalhe_Custo &editor = *d.paginaCusto()->editor();
        editor.plano_contas_unificado = 1;
        // One account object: filled in and locked.
        novaLinha(d, 3105001, QVariant());
        // No object was passed, so the 30 comes from the account lookup, being the only object
        // listed for account 3105001.
        EXPECT_EQ(linhas(d).fieldByName("CODIGO_OBJETO_CUSTO")->asInteger(), 30);
        // The object can be changed by the search button or by typing, so both have to be locked.
        EXPECT_FALSE(editor.b_objeto->isEnabled());
        EXPECT_TRUE(editor.DBEdit2->isReadOnly());
        // Object 30 is not among the user's 10 and 20, yet the line posts: an object imposed by
        // the account is not refused for lack of the user's grant.
        EXPECT_NO_THROW(linhas(d).post());
        EXPECT_EQ(linhas(d).fieldByName("CODIGO_OBJETO_CUSTO")->asInteger(), 30);
        linhas(d).cancelUpdates();
        // An account that takes no objects: the one typed goes on save.
        novaLinha(d, 3104002, 10);
        EXPECT_NO_THROW(linhas(d).post());
        // novaLinha set object 10 after the lookup, so it was still there when the post began. The
        // post clears it without a message, since the account has possui_centro_custo at 0.
        EXPECT_TRUE(linhas(d).fieldByName("CODIGO_OBJETO_CUSTO")->isNull());
        linhas(d).cancelUpdates();
        sai(d);
    });
}

// Moves the title's due date around the limit and posts the same valid line each time, so the date
// alone decides the result.
TEST_F(CustoTest, MinimumTermOfTheCollectionPlaceOrOfTheBudgetCode)
{
    exec("UPDATE korva_fin.parametros SET dias_minimo_vencimento = 10");
    // Today is taken from the server, so the days are counted from the same date the SQL uses even
    // if the client's clock differs. The empty QTime gives midnight.
    const QDateTime hoje = QDateTime(QDate::fromString(QString::fromStdString(scalar("SELECT current_date")),
                                                       Qt::ISODate), QTime());
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        korva::Query &t = *d.MainTable;
        // Ten days pass; nine do not.
        novaLinha(d, 3102005, 10);
        // The title falls due in ten days and the minimum is ten, so meeting the limit exactly is
        // enough.
        EXPECT_NO_THROW(linhas(d).post());
        linhas(d).cancelUpdates();
        // The new due date is set only on the open title and never saved, so the check has to read
        // the title's dataset and not the stored row. Leaving the window cancels it.
        t.fieldByName("DATA_VENCIMENTO")->setValue(hoje.addDays(9));
        novaLinha(d, 3102005, 10);
        dialogs->expectMessage(MessageKind::Information, "O prazo de vencimento deve ser maior que 10 dias!");
        EXPECT_THROW(linhas(d).post(), korva::SilentAbort);
        linhas(d).cancel();
        // The budget code's own minimum replaces the company's.
        exec("INSERT INTO korva_fin.parametros_empenho VALUES (1, 3102005, 12)");
        // Eleven days satisfy the company's 10 but not the code's 12, so a refusal naming 12 shows
        // which minimum was applied. The code's row was inserted while the window was open, so it
        // is looked up when the line posts.
        t.fieldByName("DATA_VENCIMENTO")->setValue(hoje.addDays(11));
        novaLinha(d, 3102005, 10);
        dialogs->expectMessage(MessageKind::Information, "O prazo de vencimento deve ser maior que 12 dias!");
        EXPECT_THROW(linhas(d).post(), korva::SilentAbort);
        linhas(d).cancel();
        sai(d);
    });
}

// The collection place (company 2) has no finance parameters: the budget code's minimum term
// (of the title's company) holds all the same.
TEST_F(CustoTest, BudgetCodeMinimumHoldsWithoutParametersOfTheCollectionPlace)
{
    // Company 2 becomes the collection place and is left without a parameters row. The minimum of
    // 12 hangs on parameters row 1, which belongs to company 1.
    exec("DELETE FROM korva_fin.parametros WHERE codigo_empresa = 2;"
         "INSERT INTO korva_fin.parametros_empenho VALUES (1, 3102005, 12);"
         "UPDATE korva_fin.titulo_pagar SET codigo_empresa_local = 2");
    const QDateTime hoje = QDateTime(QDate::fromString(QString::fromStdString(scalar("SELECT current_date")),
                                                       Qt::ISODate), QTime());
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        // SetUp gave company 1 a minimum of 0, so only the budget code's 12 can refuse eleven
        // days.
        d.MainTable->fieldByName("DATA_VENCIMENTO")->setValue(hoje.addDays(11));
        novaLinha(d, 3102005, 10);
        dialogs->expectMessage(MessageKind::Information, "O prazo de vencimento deve ser maior que 12 dias!");
        EXPECT_THROW(linhas(d).post(), korva::SilentAbort);
        linhas(d).cancel();
        sai(d);
    });
}

// Tries to add, change and delete a line of a title that came from an entry invoice. Only the
// change of amount and remark may go through.
TEST_F(CustoTest, EntryInvoiceKeepsItsLinesButTheirAmountsMayChange)
{
    // The title gets origin M and a link to invoice 70, entered today, one day after the date in
    // data_sistema_custo_ne. One line of 100 is already stored, to be changed and deleted below.
    exec("INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, "
         "id_entidade_fornecedor, origem, data_entrada) VALUES (70, 1, 555, 1, 'M', current_date);"
         "UPDATE korva.config_korva SET data_sistema_custo_ne = current_date - 1;"
         "UPDATE korva_fin.titulo_pagar SET origem = 'M', sequencial_nota_entrada = 70;"
         "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
         "codigo_empenho, codigo_objeto_custo, valor) VALUES (1, 2, 3102005, 10, 100)");
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        // The steps below edit and delete the current record, so they make no sense unless the
        // stored line was loaded.
        ASSERT_EQ(linhas(d).recordCount(), 1);
        // Adding.
        novaLinha(d, 3102005, 20);
        dialogs->expectMessage(MessageKind::Error, TextoBloqueio);
        // The user holds object 20 and code 3102005 is tied to it, so the line itself is
        // acceptable and the refusal comes from the invoice lock alone.
        EXPECT_THROW(linhas(d).post(), korva::SilentAbort);
        linhas(d).cancel();
        // The amount and the remark.
        linhas(d).edit();
        linhas(d).fieldByName("VALOR")->setValue(90);
        linhas(d).fieldByName("OBSERVACAO")->setValue(QStringLiteral("ajuste"));
        EXPECT_NO_THROW(linhas(d).post());
        // Drops the accepted 90, so the next step changes the object of the line as it was stored.
        linhas(d).cancelUpdates();
        // The cost object.
        linhas(d).edit();
        // Object 20 would be valid for this user and code; what is refused is moving an invoice's
        // line to another object.
        linhas(d).fieldByName("CODIGO_OBJETO_CUSTO")->setValue(20);
        dialogs->expectMessage(MessageKind::Error, TextoBloqueio);
        EXPECT_THROW(linhas(d).post(), korva::SilentAbort);
        linhas(d).cancel();
        // Deleting.
        dialogs->expectMessage(MessageKind::Error, TextoBloqueio);
        // The delete goes straight to the dataset and not through the tab's button, so no
        // confirmation is queued. The lock has to hold at this level too.
        EXPECT_THROW(linhas(d).deleteRecord(), korva::SilentAbort);
        sai(d);
    });
    // The accepted change to 90 was only pending and then dropped, so the stored line is still
    // 100.
    EXPECT_EQ(valorLinhas(), "100");
}

// Distributes 100 in two lines through the editor, then deletes both and follows the amount left
// at each step.
TEST_F(CustoTest, NewLinesProposeWhatIsLeftAndDeletingTheLastWarnsOfTheWholeValue)
{
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        // This label shows what is left to distribute. With no lines yet, that is the title's
        // whole value.
        EXPECT_EQ(d.paginaCusto()->DBText24->text(), "100,00");
        // The first line is offered 100 and cut to 40. The second is offered 100 - 40 = 60 and
        // keeps it, which completes the distribution.
        for (const char *esperado : {"100", "60"}) {
            script->expect("F_Titulo_Pagar_Detalhe_Custo", [&, esperado](korva::Form &f) {
                auto &editor = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(f);
                EXPECT_EQ(editor.MainTable->fieldByName("VALOR")->asString(), esperado);
                // Compared as strings, because == between two char pointers would compare
                // addresses.
                if (QLatin1String(esperado) == QLatin1String("100"))
                    editor.MainTable->fieldByName("VALOR")->setValue(40);
                editor.MainTable->fieldByName("CODIGO_EMPENHO")->setValue(3102005);
                editor.MainTable->fieldByName("CODIGO_OBJETO_CUSTO")->setValue(10);
                korva::userClick(editor.B_Grava);
            });
            korva::userClick(d.paginaCusto()->b_adiciona);
        }
        // The title is still open and unsaved here, so saving in the editor stores the line by
        // itself.
        EXPECT_EQ(valorLinhas(), "60/40");
        EXPECT_TRUE(d.paginaCusto()->Q_Total_Custo.fieldByName("A_DISTRIBUIR")->asFloat() == 0);
        // The confirmation comes before the warning. After the first deletion 60 are missing, so
        // the line of 60 went first and the one of 40 remained; after the second, the whole 100 is
        // missing.
        for (int i = 0; i < 2; ++i) {
            dialogs->expectMessage(MessageKind::Confirmation, "Deseja excluir registro?", ModalResult::Yes);
            dialogs->expectMessage(MessageKind::Warning,
                                   i == 0 ? "Atenção! Faltam 60 a serem distribuídos na apuração dos custos!!!"
                                          : "Atenção! Faltam 100 a serem distribuídos na apuração dos custos!!!");
            d.paginaCusto()->DBGrid2->setFocus();
            korva::userClick(d.paginaCusto()->b_exclui);
        }
        EXPECT_EQ(d.paginaCusto()->DBText24->text(), "100,00");
        sai(d);
    });
    // Checked after the window closed: leaving without saving the title must not bring the deleted
    // lines back.
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.custo_titulo_pagar"), "0");
}

// A new line left at once holds only what the tab proposed (its key, title and the value
// left to distribute): it goes without a question; a value typed over the proposal asks.
TEST_F(CustoTest, ANewLineLeftUntouchedGoesWithoutAQuestion)
{
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        script->expect("F_Titulo_Pagar_Detalhe_Custo", [&](korva::Form &f) {
            auto &editor = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(f);
            // The proposed 100 is already in the field, so a mere check for filled fields could
            // not tell an untouched line from one the user worked on.
            EXPECT_EQ(editor.MainTable->fieldByName("VALOR")->asString(), "100");
            korva::userClick(editor.B_Sair);
            EXPECT_NE(editor.modalResult(), ModalResult::None); // closing, nothing asked
        });
        korva::userClick(d.paginaCusto()->b_adiciona);
        // Leaving the editor has to discard the inserted line as well; otherwise an empty line
        // would stay pending on the title.
        EXPECT_EQ(linhas(d).state(), korva::DataSetState::Browse);
        EXPECT_TRUE(linhas(d).isEmpty());

        script->expect("F_Titulo_Pagar_Detalhe_Custo", [&](korva::Form &f) {
            auto &editor = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(f);
            // 40 replaces the proposed 100, and that single difference is enough for the question.
            // The answer No then drops the line, as leaving it untouched did.
            editor.MainTable->fieldByName("VALOR")->setValue(40);
            dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                                   ModalResult::No);
            korva::userClick(editor.B_Sair);
        });
        korva::userClick(d.paginaCusto()->b_adiciona);
        EXPECT_TRUE(linhas(d).isEmpty());
        sai(d);
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.custo_titulo_pagar"), "0");
}

// Checks the right twice, in the database routine and at the tab's button, then imports table 5
// into the title.
TEST_F(CustoTest, TableImportSharesWhatIsLeftAndNeedsTheRight)
{
    // Three items of equal weight, so the title's 100 does not divide evenly into cents.
    exec("INSERT INTO korva_ger.tabela_rateio VALUES (5, 'Rateio de fretes');"
         "INSERT INTO korva_ger.tabela_rateio_item VALUES (1, 5, 3102005, 10, 1), (2, 5, 3102005, 20, 1), "
         "(3, 5, 3102005, 30, 1)");
    // The strip shows with the unified chart of accounts.
    exec("UPDATE korva.config_korva SET plano_contas_unificado = 1");
    // The server refuses a user without the right, whoever calls it.
    exec("UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 0");
    // A try block instead of EXPECT_THROW, because the text matters: the failure has to be the
    // missing right and not some other SQL error. The message is searched for and not compared
    // whole, as the database error may carry more text around it.
    try {
        exec("SELECT pkg_tabela_rateio_item.incluir_custo_titulo_pagar(5, 2)");
        ADD_FAILURE() << "the import ran without the right";
    } catch (const std::exception &e) {
        EXPECT_NE(std::string(e.what()).find("Usuário não possui permissão para adicionar a Distribuição "
                                             "Financeira !"),
                  std::string::npos)
            << e.what();
    }
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        d.paginaCusto()->Edit2->setText(QStringLiteral("5"));
        // The button gives the same sentence as the server, but as a message in the window, and no
        // line may appear.
        dialogs->expectMessage(MessageKind::Information,
                               "Usuário não possui permissão para adicionar a Distribuição Financeira !");
        korva::userClick(d.paginaCusto()->SpeedButton5);
        EXPECT_EQ(linhas(d).recordCount(), 0);
        // The right returns while the window stays open, so the next click must look it up again
        // instead of keeping the earlier refusal.
        exec("UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 1");
        // A number that is not one fails before the routine runs.
        d.paginaCusto()->Edit2->setText(QStringLiteral("5a"));
        // The right is already back, so only the text "5a" can cause this error. No confirmation
        // is queued, because the number has to be rejected before the question.
        EXPECT_THROW(korva::click(d.paginaCusto()->SpeedButton5), korva::UserError);
        d.paginaCusto()->Edit2->setText(QStringLiteral("5"));
        // The exit handler is called by hand after the text is set. It looks up the table's
        // description for the label, and the question below quotes the same description.
        korva::events(d.paginaCusto()->Edit2).onExit(d.paginaCusto()->Edit2);
        EXPECT_EQ(d.paginaCusto()->Label44->text(), "Rateio de fretes");
        dialogs->expectMessage(MessageKind::Confirmation,
                               "Deseja incluir a Distribuição Financeira com base na Tabela Rateio de fretes?",
                               ModalResult::Yes);
        korva::userClick(d.paginaCusto()->SpeedButton5);
        // All three items come in, including the one for object 30, which the user does not hold
        // and could not type in a line.
        EXPECT_EQ(linhas(d).recordCount(), 3);
        sai(d);
    });
    // 100 / 3 gives 33.33 three times, or 99.99; the missing cent goes to one line, so the sum is
    // exactly 100.
    EXPECT_EQ(valorLinhas(), "33.34/33.33/33.33");
    // DISTINCT folds equal origins together, so a lone "T" means that no imported line carries
    // another origin.
    EXPECT_EQ(scalar("SELECT string_agg(DISTINCT origem, '') FROM korva_fin.custo_titulo_pagar"), "T");
}

namespace {

// Title 2 comes from entry invoice 70, distributed 300 and 100 to two cost objects.
const char *const NotaDoTitulo =
    "INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, "
    "id_entidade_fornecedor, origem, data_entrada) VALUES (70, 1, 555, 1, 'M', current_date);"
    "INSERT INTO korva_mat.nota_entrada_custo VALUES (1, 70, 3102005, 10, 300), (2, 70, 3102005, 20, 100);"
    "UPDATE korva.config_korva SET data_sistema_custo_ne = current_date - 1;"
    "UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = 70";

} // namespace

// Rebuilds the lines from the invoice for two values, then lets the title's checks refuse a third.
// Value and lines have to change together or not at all.
TEST_F(CustoTest, InvoiceLinesFollowTheValueInTheSameUnitAsTheTitlesSave)
{
    exec(NotaDoTitulo);
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        korva::Query &t = *d.MainTable;
        // No line yet: the invoice's distribution for the stored value.
        d.GeraCustoTituloPagar();
        // The invoice splits 300 and 100, which is three quarters and one quarter; on the title's
        // 100 that makes 75 and 25.
        EXPECT_EQ(valorLinhas(), "75.00/25.00");
        t.fieldByName("VALOR")->setValue(200);
        d.GeraCustoTituloPagar();
        EXPECT_EQ(valorLinhas(), "150.00/50.00");
        // The 200 was only typed in the open title, so the rebuild has to store the value along
        // with the lines.
        EXPECT_EQ(scalar("SELECT valor FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 2"), "200");
        // The rebuild must not end the user's editing, and the tab has to show the two rebuilt
        // lines and not four.
        EXPECT_EQ(t.state(), korva::DataSetState::Edit);
        EXPECT_EQ(linhas(d).recordCount(), 2);
        // A save the title's checks refuse changes neither the value nor the lines.
        t.fieldByName("VALOR")->setValue(300);
        // Clearing the supplier's name is the way to make the title's checks fail; the value of
        // 300 itself is acceptable.
        t.fieldByName("RAZAO_SOCIAL_FORNECEDOR")->clear();
        dialogs->expectMessage(MessageKind::Error, "Fornecedor inexistente ou inativo!");
        EXPECT_THROW(d.GeraCustoTituloPagar(), korva::SilentAbort);
        EXPECT_EQ(t.state(), korva::DataSetState::Edit);
        // Still the 200 of the previous rebuild. Had 300 been stored with the old lines, they
        // would no longer add up to the title's value.
        EXPECT_EQ(scalar("SELECT valor FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 2"), "200");
        EXPECT_EQ(valorLinhas(), "150.00/50.00");
        // The row saves again afterwards (its version follows the rebuild's write).
        t.fieldByName("RAZAO_SOCIAL_FORNECEDOR")->setValue(QStringLiteral("João Pecuarista"));
        // Supplier and value go back to what is stored, leaving the title number as the change to
        // save. With a stale row version this save would be refused.
        t.fieldByName("VALOR")->setValue(200);
        t.fieldByName("NUMERO_TITULO")->setValue(QStringLiteral("NF2-B"));
        d.Grava();
        // The title was just saved, so there is nothing to cancel and sai is not needed.
        d.close();
    });
    EXPECT_EQ(scalar("SELECT numero_titulo FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 2"), "NF2-B");
    // Rebuilt lines carry origin A, where the import from an apportionment table leaves T.
    EXPECT_EQ(scalar("SELECT string_agg(DISTINCT origem, '') FROM korva_fin.custo_titulo_pagar"), "A");
}

// Leaving the value on "Documento" rebuilds an entry invoice's lines first, then the charges
// follow the new value; a rebuild the title's checks refuse ends the exit there.
TEST_F(CustoTest, LeavingTheValueRebuildsTheInvoiceLinesBeforeTheCharges)
{
    // Uses the same invoice split of 300 to 100, so the expected amounts match those of the
    // rebuild test.
    exec(NotaDoTitulo);
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        korva::Query &t = *d.MainTable;
        TP_TituloPagarDocumento &documento = *d.paginaDocumento();
        t.fieldByName("JUROS_MULTA")->setValue(1);
        t.fieldByName("VALOR")->setValue(200);
        // Calls the exit handler directly. It works on the title's dataset, where 200 has been set
        // but not saved.
        documento.DBEdit7Exit(documento.DBEdit7);
        EXPECT_EQ(valorLinhas(), "150.00/50.00");
        // The charge is 1 percent of the new 200, hence 2.0; on the former 100 it would be 1.0.
        EXPECT_EQ(t.fieldByName("MULTA")->asFloat(), 2.0);
        t.fieldByName("VALOR")->setValue(300);
        t.fieldByName("RAZAO_SOCIAL_FORNECEDOR")->clear();
        dialogs->expectMessage(MessageKind::Error, "Fornecedor inexistente ou inativo!");
        EXPECT_THROW(documento.DBEdit7Exit(documento.DBEdit7), korva::SilentAbort);
        EXPECT_EQ(valorLinhas(), "150.00/50.00");
        // The charge for 300 would be 3.0. The old 2.0 shows that the refused rebuild stopped the
        // handler before it reached the charges.
        EXPECT_EQ(t.fieldByName("MULTA")->asFloat(), 2.0);
        // Drops the typed 300 and the cleared supplier, so that the window can close with no
        // pending changes.
        t.cancel();
        d.close();
    });
}

TEST_F(CustoTest, LineOpenedAndLeftUnchangedAsksNothingAndShowsItsHistory)
{
    // The panel depends on two rows: the parameter that turns the history on, and the line's
    // id_historico, which points to history 1.
    exec("INSERT INTO korva_fis.historico VALUES (1, 101, 'Pagamento de frete');"
         "INSERT INTO korva_fis.parametro_contabil VALUES ('p$_visualiza_historico_titulo_pagar', 1);"
         "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
         "codigo_empenho, codigo_objeto_custo, valor, id_historico) VALUES (1, 2, 3102005, 10, 70, 1)");
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        // Distributed and left to distribute: the line takes 70 of the title's 100, so 30 remain.
        EXPECT_EQ(d.paginaCusto()->DBText23->text(), "70,00");
        EXPECT_EQ(d.paginaCusto()->DBText24->text(), "30,00");
        script->expect("F_Titulo_Pagar_Detalhe_Custo", [&](korva::Form &f) {
            auto &editor = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(f);
            EXPECT_EQ(editor.windowTitle(), "Distribuição Financeira");
            EXPECT_TRUE(editor.Panelhistorico->isVisible());
            EXPECT_EQ(editor.DBText5->text(), "Pagamento de frete");
            EXPECT_EQ(editor.DBText2->text(), "(10) Compras de Gado");
            EXPECT_EQ(editor.Label2->text(), "Empenho");
            // No question is queued, so opening the line and filling its labels must not count as
            // a change.
            korva::userClick(editor.B_Sair);
        });
        korva::userClick(d.paginaCusto()->b_modifica);
        sai(d);
    });
}

// Fills a whole line through the search windows and saves it, once for each chart, then compares
// the stored row.
TEST_F(CustoTest, SearchesAndExitsOfTheLineInBothCharts)
{
    exec("INSERT INTO korva_fis.historico VALUES (1, 101, 'Pagamento de frete'), (2, 102, 'Compra de sal');"
         "INSERT INTO korva_fis.parametro_contabil VALUES ('p$_visualiza_historico_titulo_pagar', 1)");
    // The shared search window, made at the module's load.
    korva::createForm(F_PesquisaGlobal2, app.get());
    // The search window is a global, so it is freed by a destructor, which also runs when the test
    // is left early. The pointer is set to null afterwards, so that a later test does not find a
    // window that is gone.
    struct Libera {
        ~Libera()
        {
            if (F_PesquisaGlobal2)
                F_PesquisaGlobal2->free();
            F_PesquisaGlobal2 = nullptr;
        }
    } libera;
    for (int unificado = 0; unificado < 2; ++unificado) {
        SCOPED_TRACE(unificado);
        exec(unificado ? "UPDATE korva.config_korva SET plano_contas_unificado = 1"
                       : "UPDATE korva.config_korva SET plano_contas_unificado = 0");
        // Picks the row whose column holds the value in the search that opens next.
        auto escolhe = [&](const QStringList &esperados, const char *coluna, const QVariant &valor) {
            // Captures by copy, because the callback runs later, when the search opens, and the
            // parameters of escolhe are gone by then.
            script->expect("F_PesquisaGlobal2", [=](korva::Form &f) {
                auto &busca = static_cast<TF_PesquisaGlobal2 &>(f);
                QStringList lidos;
                // Collects the second column of each row and sorts it, so the check is on which
                // rows the user is offered and not on their order.
                for (busca.Query.first(); !busca.Query.eof(); busca.Query.next())
                    lidos << busca.Query.fields().at(1)->asString();
                lidos.sort();
                EXPECT_EQ(lidos, esperados);
                // The search hands back the row its cursor stands on, so it has to be moved before
                // the window is closed with Ok.
                EXPECT_TRUE(busca.Query.locate(QString::fromUtf8(coluna), valor));
                busca.setModalResult(korva::ModalResult::Ok);
            });
        };
        modifica([&](TF_Titulo_Pagar_Detalhe &d) {
            d.PageControl1->setCurrentWidget(d.TabSheet2);
            script->expect("F_Titulo_Pagar_Detalhe_Custo", [&](korva::Form &f) {
                auto &editor = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(f);
                EXPECT_EQ(editor.Label2->text(), unificado ? "Conta Contábil" : "Empenho");
                // An unknown code: the exit's warning, by the chart.
                editor.MainTable->fieldByName("CODIGO_EMPENHO")->setValue(3109000);
                // 3109000 fails in both charts for different reasons: no ledger account has that
                // number, and as a budget code it belongs only to object 30, which the user does
                // not hold.
                dialogs->expectMessage(
                    MessageKind::Warning,
                    unificado ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou "
                                "não estar marcada como visível para o módulo financeiro! Verifique o "
                                "cadastro de Conta Contábil!"
                              : "Este empenho pode não estar cadastrado ou então não permitido para o "
                                "usuário, pode não estar ativo ou não ser um empenho financeiro! "
                                "Verifique no cadastro de empenho!");
                EXPECT_THROW(korva::events(editor.DBEdit3).onExit(editor.DBEdit3), korva::SilentAbort);
                // The unified search offers the four accounts and leaves out the parent 3100000.
                // The budget search offers only 3102005: the other expense codes have no object of
                // this user, and 4101001 is a revenue.
                if (unificado)
                    escolhe({"3102005", "3104002", "3105001", "3106001"}, "Conta Contábil", 3102005);
                else
                    escolhe({"3102005"}, "Código Empenho", 3102005);
                korva::click(editor.b_empenho);
                EXPECT_EQ(editor.DBText1->text(), "(3102005) Fretes");
                // The same two objects are expected in both charts: 3102005 takes 10 and 20, and
                // the user holds both.
                escolhe({"10", "20"}, "Código", 20);
                korva::click(editor.b_objeto);
                EXPECT_EQ(editor.DBText2->text(), "(20) Currais");
                // Only with budget codes does the editor show the matching ledger account; under
                // the unified chart the code is the account itself.
                if (!unificado) {
                    EXPECT_EQ(editor.L_Conta_Contabil->text(), "3102005 - Fretes");
                }
                // Picked by its code, 101, which is not its key: the row's id is 1.
                escolhe({"Compra de sal", "Pagamento de frete"}, "Código", 101);
                korva::click(editor.btn_historico);
                EXPECT_EQ(editor.DBText5->text(), "Pagamento de frete");
                korva::userClick(editor.B_Grava);
            });
            korva::userClick(d.paginaCusto()->b_adiciona);
            sai(d);
        });
        // The 100 was proposed and never typed. The last part is the history's id 1, not the code
        // 101 used to pick it.
        EXPECT_EQ(scalar("SELECT concat_ws('/', codigo_empenho, codigo_objeto_custo, valor, id_historico) "
                         "FROM korva_fin.custo_titulo_pagar"),
                  "3102005/20/100/1");
        // Empties the distribution so that the second chart starts with the whole 100 left to
        // propose.
        exec("DELETE FROM korva_fin.custo_titulo_pagar");
    }
}

// Covers a line stored while the user still held its object. Opening it warns, but the warning
// must not keep the window from showing.
TEST_F(CustoTest, LineWhoseObjectIsNoLongerAllowedStillOpensAfterTheWarning)
{
    // Only the user's grant of object 10 is removed; the object and its tie to code 3102005
    // remain, so the missing grant alone causes the warning.
    exec("INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
         "codigo_empenho, codigo_objeto_custo, valor) VALUES (1, 2, 3102005, 10, 100);"
         "DELETE FROM korva_ger.objeto_custo_funcionario WHERE codigo_objeto_custo = 10");
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        dialogs->expectMessage(MessageKind::Warning,
                               "Este objeto de custo pode não estar cadastrado ou então não permitido "
                               "para o usuário, pode não estar ativo ou não pertencer a este empenho! "
                               "Verifique no cadastro de empenho!");
        // One click brings both the warning and the editor, so both are queued before it. Leaving
        // then asks nothing, as the line was not changed.
        script->expect("F_Titulo_Pagar_Detalhe_Custo", [&](korva::Form &f) {
            auto &editor = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(f);
            EXPECT_TRUE(editor.isVisible());
            korva::userClick(editor.B_Sair);
        });
        korva::userClick(d.paginaCusto()->b_modifica);
        sai(d);
    });
}
