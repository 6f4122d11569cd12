// The payable-title register: its statement, a new title's defaults, the checks before a save
// and what the update object writes.
#include "payables_fixture.h"

#include "U_TituloPagarCusto.h"
#include "U_TituloPagarDocumento.h"

#include "banking/conversion_error.h"
#include "platform/silent_abort.h"
#include "platform/ui/control_events.h"

#include <string>

using korva::MessageKind;

using RegistroTest = PayablesTest;

namespace {

// Gives the text as UTF-8 in a std::string, so accented values compare directly with the narrow
// literals of the tests.
std::string texto(const korva::Field *f)
{
    return f->asString().toStdString();
}

} // namespace

// Title 2 meets every condition of the register; each of the others departs from it in one column
// only, so a wrong result points at that condition. The right lifts just the condition on the
// creator: title 3 appears with it, while 4, 5 and 6 stay hidden in both passes.
TEST_F(RegistroTest, StatementListsOnlyTitlesTheUserMaySee)
{
    titulo(2);                                                     // the user's own
    titulo(3);
    exec("UPDATE korva_fin.titulo_pagar SET usuario_criacao = 'OUTRO' WHERE sequencial_titulo_pagar = 3");
    titulo(4);
    // Species 10 (NP) exists but has no row in especie_titulo_usuario for the session user.
    exec("UPDATE korva_fin.titulo_pagar SET sequencial_especie_titulo = 10 WHERE sequencial_titulo_pagar = 4");
    titulo(5);
    // Company 3 exists too, but usuario_empresa gives the session user only 1 and 2.
    exec("UPDATE korva_fin.titulo_pagar SET codigo_empresa_local = 3 WHERE sequencial_titulo_pagar = 5");
    titulo(6);
    exec("UPDATE korva_fin.titulo_pagar SET codigo_empresa_local = NULL WHERE sequencial_titulo_pagar = 6");

    struct Caso {
        int chave;
        bool semDireito;
        bool comDireito;
        const char *porque;
    } casos[] = {
        {2, true, true, "created by the user"},
        {3, false, true, "another user's: only with VISUALIZAR_TITULO_PAGAR"},
        {4, false, false, "species not linked to the user"},
        {5, false, false, "local company not permitted"},
        {6, false, false, "no local company"},
    };
    // The pass without the right has to come first: the employee row that grants it is inserted on
    // the second pass and stays until the next set-up truncates the table.
    for (bool direito : {false, true}) {
        if (direito)
            exec("INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome, "
                 "username, visualizar_titulo_pagar) VALUES (1, 1, 'Ana', upper(session_user), 1)");
        for (const Caso &c : casos)
            EXPECT_EQ(!abre(c.chave).isEmpty(), direito ? c.comDireito : c.semDireito)
                << c.porque << (direito ? " (with the right)" : " (without the right)");
    }
}

// All three titles are stored as due in ten days; title 3 is then moved to yesterday and title 4
// settled while its due date is still ahead, so each is left out for a different reason.
TEST_F(RegistroTest, OpenTitlesNotYetDueWhenNoKeyIsGiven)
{
    titulo(2);
    titulo(3);
    exec("UPDATE korva_fin.titulo_pagar SET data_vencimento = current_date - 1 WHERE sequencial_titulo_pagar = 3");
    titulo(4);
    exec("UPDATE korva_fin.titulo_pagar SET data_baixa = current_date WHERE sequencial_titulo_pagar = 4");
    registro().Q_Empresa.open();
    registro().SelecionaEmpresa(0);
    korva::click(registro().B_Pesquisa);
    ASSERT_EQ(titulos().recordCount(), 1);
    EXPECT_EQ(campo("SEQUENCIAL_TITULO_PAGAR")->asInteger(), 2);
    // The number search: part of the number, any case.
    titulo(7);
    // titulo(7) stores the number as 'NF7', so the lower-case text finds it only if case is
    // ignored; 'NF2', 'NF3' and 'NF4' must not match.
    registro().Word_Search->setText(QStringLiteral("nf7"));
    korva::click(registro().B_Pesquisa);
    ASSERT_EQ(titulos().recordCount(), 1);
    EXPECT_EQ(campo("SEQUENCIAL_TITULO_PAGAR")->asInteger(), 7);
}

TEST_F(RegistroTest, ComputedColumnsOfTheRegisterRow)
{
    // No rate is stored for today itself: this one is three days old and the fixture's dates from
    // 2020. Both are 4.8, so the amounts expected below do not depend on which of them is picked.
    exec("INSERT INTO korva_fin.indice_valor VALUES (2, current_date - 3, 4.8)");
    // 2: national; 3: dollars of a contract with its exchange contract at 5.0; 4: dollars of an
    // expense (today's 4.8, the contract does not count).
    titulo(2);
    titulo(3);
    titulo(4);
    // Titles 3 and 4 are both in dollars with an exchange contract at 5.0; what separates them is
    // the origin, 'T' against the 'D' that titulo() stores. Each is worth 100, so title 3 gives
    // 100 x 5.0 = 500 and title 4 gives 100 x 4.8 = 480.
    exec("UPDATE korva_fin.titulo_pagar SET codigo_indice = 2, origem = 'T' WHERE sequencial_titulo_pagar = 3;"
         "UPDATE korva_fin.titulo_pagar SET codigo_indice = 2, situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 4;"
         "INSERT INTO korva_fin.contrato_cambio VALUES (1, 3, 'CC-1', 5.0), (2, 4, 'CC-2', 5.0);"
         "INSERT INTO korva_fin.titulo_pagar_aprovacao VALUES (4, 'A', 'DIRETOR', now());"
         "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
         "  sequencial_titulo_pagar, valor, descricao_modalidade) VALUES "
         "  (1, 2, 60, 'TED'), (2, 2, 40, 'BOLETO'), (3, 3, 100, 'TED')");
    // The modality text has three outcomes, one per title: two modalities give "DIVERSAS", a
    // single one gives its own description, and none gives an empty text.
    struct Caso {
        int chave;
        const char *valorTitulo;
        const char *situacao;
        const char *modalidade;
        int aprovacoes;
    } casos[] = {
        {2, "100", "Pendente", "DIVERSAS", 0},
        {3, "500", "Pendente", "TED", 0},
        {4, "480", "Aprovado", "", 1},
    };
    for (const Caso &c : casos) {
        abre(c.chave);
        // Title 2 has two modality rows and must still come back as one register row; a join that
        // repeated it would stop the test here, before any field is read.
        ASSERT_EQ(titulos().recordCount(), 1) << c.chave;
        EXPECT_EQ(campo("VALOR_TITULO")->asFloat(), QString::fromLatin1(c.valorTitulo).toDouble()) << c.chave;
        EXPECT_EQ(texto(campo("SITUACAO")), c.situacao) << c.chave;
        EXPECT_EQ(texto(campo("DESCRICAO_MODALIDADE_PAGAMENTO")), c.modalidade) << c.chave;
        EXPECT_EQ(campo("EXISTE_APROVACAO")->asInteger(), c.aprovacoes) << c.chave;
        EXPECT_EQ(texto(campo("RAZAO_SOCIAL_FORNECEDOR")), "João Pecuarista");
        EXPECT_EQ(campo("P_CHAVE")->asInteger(), c.chave);
    }
    // Today's rate with a decimal comma, whatever the server's numeric locale.
    exec("SET lc_numeric = 'C'");
    // The setting is made on the connection the data module uses, and the title is opened again so
    // that its row is computed under it. The text must still read like "17/12/2026 - 4,800": a
    // comma and three decimals.
    abre(4);
    EXPECT_EQ(texto(campo("COTACAO_DIA")),
              QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString() + " - 4,800");
}

TEST_F(RegistroTest, NewTitleDefaults)
{
    // The parameter names company 2 as the local company of company 1. With two different numbers,
    // a default that merely copied the title's own company would be noticed.
    exec("INSERT INTO korva_fin.parametros (id_parametro, codigo_empresa, codigo_empresa_local_tit_pagar) "
         "VALUES (1, 1, 2)");
    // No title has been stored, so this leaves the register open but empty, ready for the insert.
    abre(1);
    EXPECT_TRUE(titulos().isEmpty());
    titulos().insert();
    EXPECT_GE(campo("SEQUENCIAL_TITULO_PAGAR")->asInteger(), 2);
    EXPECT_EQ(campo("CODIGO_EMPRESA")->asInteger(), 1);
    EXPECT_EQ(texto(campo("RAZAO_SOCIAL_EMPRESA")), "Frigorífico Korva Matriz");
    EXPECT_EQ(campo("CODIGO_EMPRESA_LOCAL")->asInteger(), 2);
    EXPECT_EQ(texto(campo("RAZAO_SOCIAL_LOCAL")), "Frigorífico Korva Filial");
    EXPECT_EQ(texto(campo("ORIGEM")), "D");
    EXPECT_EQ(texto(campo("MODALIDADE_PAGAMENTO")), "00");
    EXPECT_EQ(texto(campo("TIPO_DESCONTO")), "P");
    EXPECT_EQ(texto(campo("DESC_TIPO_DESCONTO")), "%");
    EXPECT_EQ(campo("CODIGO_INDICE")->asInteger(), 1);
    // Midnight is part of the expectation: a default that carried the time of day would fail.
    EXPECT_EQ(campo("DATA_EMISSAO")->asDateTime(), QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
    // The species: a duplicate before a title before any other the user may use.
    EXPECT_EQ(texto(campo("CODIGO_ESPECIE")), "DUP");
    EXPECT_EQ(texto(campo("DESCRICAO_ESPECIE_TITULO")), "DUPLICATA");
    titulos().cancel();
    // The species is chosen when the insert starts, so each change of permission comes between a
    // cancel and a new insert. Without DUP the choice falls to TIT; with no permission left the
    // key reads 0 and the code is empty, yet the insert itself still works.
    exec("DELETE FROM korva_fin.especie_titulo_usuario WHERE id_especie_titulo = 12");
    titulos().insert();
    EXPECT_EQ(texto(campo("CODIGO_ESPECIE")), "TIT");
    titulos().cancel();
    exec("DELETE FROM korva_fin.especie_titulo_usuario");
    titulos().insert();
    EXPECT_EQ(campo("SEQUENCIAL_ESPECIE_TITULO")->asInteger(), 0);
    EXPECT_EQ(texto(campo("CODIGO_ESPECIE")), "");
    titulos().cancel();
    // A cancelled insert leaves no title current.
    EXPECT_TRUE(titulos().isEmpty());
}

TEST_F(RegistroTest, SaveWritesDotAndZerosForEmptyAndDatesWithoutTime)
{
    novo();
    const int chave = campo("SEQUENCIAL_TITULO_PAGAR")->asInteger();
    campo("NUMERO_TITULO_BANCO")->clear();
    for (const char *nome : {"MULTA", "MORA_DIARIA", "ABATIMENTO", "DESPESAS", "DESCONTO_DIARIO",
                             "JUROS_MULTA", "JUROS_MORA", "VALOR_JUROS", "VALOR_DOCUMENTO"})
        campo(nome)->clear();
    // The time is given on purpose: the stored due date must come back as 00:00:00 of the same
    // day.
    campo("DATA_VENCIMENTO")->setValue(QDateTime(QDate(2026, 12, 27), QTime(15, 30)));
    grava();
    const std::string onde = " FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + std::to_string(chave);
    EXPECT_EQ(scalar("SELECT numero_titulo_banco" + onde), ".");
    // concat_ws skips nulls, so a column stored as null instead of zero would shorten the list of
    // nine zeros and fail the comparison.
    EXPECT_EQ(scalar("SELECT concat_ws('/', multa, mora_diaria, abatimento, despesas, desconto_diario, "
                     "juros_multa, juros_mora, valor_juros, valor_documento)" + onde),
              "0/0/0/0/0/0/0/0/0");
    EXPECT_EQ(scalar("SELECT data_vencimento" + onde), "2026-12-27 00:00:00");
    EXPECT_EQ(scalar("SELECT concat_ws('/', usuario_criacao = upper(session_user), origem, "
                     "modalidade_pagamento, tipo_desconto)" + onde),
              "t/D/00/P");
}

TEST_F(RegistroTest, LongRemarkKeptWhenSavedWithoutEditingIt)
{
    // The two extra arguments add a column and its value to the insert of titulo(). Only the due
    // date is edited afterwards, so the 2000 characters must survive an update that never touched
    // them.
    titulo(2, ", observacao", ", repeat('x', 2000)");
    abre(2);
    titulos().edit();
    campo("DATA_VENCIMENTO")->setValue(QDateTime(QDate(2027, 1, 5), QTime()));
    grava();
    EXPECT_EQ(scalar("SELECT length(observacao) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 2"),
              "2000");
}

// Each refusal: its message in a box of its kind, the row still being inserted with what was
// typed, nothing stored.
TEST_F(RegistroTest, ChecksBeforeASaveRefuseInOrder)
{
    // Valid rows that do not fit the new title: contract 9 belongs to supplier 501, and enrolment
    // 44 leads through its grade to a course of company 2.
    exec("INSERT INTO korva_fin.tipo_contrato VALUES (1, 'Fornecimento', 'FO');"
         "INSERT INTO korva_fin.contrato VALUES (9, 'Contrato de outro', 1, 501);"
         "INSERT INTO korva_acad.curso VALUES (1, 'Zootecnia', 2);"
         "INSERT INTO korva_acad.serie VALUES (1, 1, '1º ano');"
         "INSERT INTO korva_acad.pessoa VALUES (1, 'Responsável');"
         "INSERT INTO korva_acad.matricula VALUES (44, 1, 1)");
    using Ajuste = std::function<void()>;
    // One refusal: `ajuste` spoils a single thing in an otherwise valid new title, and the kind
    // and message are those of the box that must appear.
    struct Caso {
        const char *nome;
        Ajuste ajuste;
        MessageKind tipo;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"no supplier found", [&] { campo("RAZAO_SOCIAL_FORNECEDOR")->clear(); },
         MessageKind::Error, "Fornecedor inexistente ou inativo!"},
        {"inactive supplier",
         [&] { exec("UPDATE korva_mat.fornecedor SET situacao = 'I' WHERE codigo_fornecedor = 500"); },
         MessageKind::Error, "ATENÇÃO: Este fornecedor está inativo !"},
        {"supplier of an inactive entity", [&] { campo("CODIGO_FORNECEDOR")->setValue(501); },
         MessageKind::Error,
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"contract title without contract", [&] { campo("ORIGEM")->setValue(QStringLiteral("T")); },
         MessageKind::Warning, "É necessário informar o contrato !"},
        {"another supplier's contract",
         [&] {
             campo("ORIGEM")->setValue(QStringLiteral("T"));
             // With a contract filled in, the save gets past the check of the previous case and
             // reaches the one on the contract's supplier.
             campo("ID_CONTRATO")->setValue(9);
         },
         MessageKind::Warning, "Este contrato não pertence a este fornecedor !"},
        {"enrolment of another company",
         [&] {
             campo("ORIGEM")->setValue(QStringLiteral("C"));
             campo("DOCUMENTO")->setValue(QStringLiteral("44"));
         },
         MessageKind::Error, "A matrícula informada não pertence a mesma empresa do título!"},
        {"company not permitted", [&] { campo("CODIGO_EMPRESA")->setValue(3); }, MessageKind::Error,
         "Empresa não permitida para este usuário! "},
        {"collection place not permitted", [&] { campo("CODIGO_EMPRESA_LOCAL")->setValue(3); },
         MessageKind::Error, "Local de Cobrança não permitido para este usuário! "},
        {"discount without its date", [&] { campo("DESCONTO")->setValue(5); }, MessageKind::Error,
         "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. "
         "Por favor, verifique!"},
        {"species not allowed", [&] { campo("CODIGO_ESPECIE")->setValue(QStringLiteral("NP")); },
         MessageKind::Error, "Espécie de título não permitida para o usuário! Por favor, verifique!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Undoes the inactive supplier case, which changes the database and not the row; otherwise
        // the later cases would be refused for the supplier and show the wrong message.
        exec("UPDATE korva_mat.fornecedor SET situacao = 'A'");
        novo();
        // Runs after the title is filled in. The supplier made inactive here was active when it
        // was entered, so the check has to look at its situation at the time of saving.
        c.ajuste();
        const QString numero = campo("NUMERO_TITULO")->asString();
        // Announced before the post, because the box is shown and answered while post() runs.
        dialogs->expectMessage(c.tipo, QString::fromUtf8(c.mensagem));
        EXPECT_THROW(titulos().post(), korva::SilentAbort);
        EXPECT_EQ(titulos().state(), korva::DataSetState::Insert);
        EXPECT_EQ(campo("NUMERO_TITULO")->asString(), numero);
        EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.titulo_pagar"), "0");
        titulos().cancel();
    }
    // A non-numeric enrolment: the conversion error, nothing else.
    novo();
    campo("ORIGEM")->setValue(QStringLiteral("C"));
    campo("DOCUMENTO")->setValue(QStringLiteral("A1"));
    // No box is scripted here: the error reaches the caller as an exception, and the row stays in
    // insertion as after a refusal.
    EXPECT_THROW(titulos().post(), korva::ConversionError);
    EXPECT_EQ(titulos().state(), korva::DataSetState::Insert);
    titulos().cancel();
    // With everything right the title is stored.
    novo();
    // The counterpart of the cases above: the same new title without an adjustment is accepted, so
    // each refusal came from its adjustment.
    grava();
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.titulo_pagar"), "1");
}

TEST_F(RegistroTest, LooseTitleIssuedAtMostTheAllowedDaysBack)
{
    // Five days back from 17/12/2026 is 12/12/2026. The 11th is refused and the 12th accepted, so
    // the limit day itself is allowed.
    exec("INSERT INTO korva_fis.parametro_contabil VALUES ('p$dias_emissao_titulo_avulso', 5)");
    novo();
    campo("DATA_EMISSAO")->setValue(QDateTime(QDate(2026, 12, 11), QTime()));
    dialogs->expectMessage(MessageKind::Warning,
                           "Data de Emissão não permitida!\r Informe uma data entre 12/12/2026 e "
                           "17/12/2026");
    EXPECT_THROW(titulos().post(), korva::SilentAbort);
    EXPECT_EQ(titulos().state(), korva::DataSetState::Insert);
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_EQ(dialogs->shown().last().caption, "Atenção");
    // The refused row is still being inserted, so correcting the date and saving again is enough.
    campo("DATA_EMISSAO")->setValue(QDateTime(QDate(2026, 12, 12), QTime()));
    grava();
    EXPECT_FALSE(F_Titulo_Pagar_Detalhe->paginaDocumento()->DBDateEdit1->isEnabled());
}

TEST_F(RegistroTest, DuePeriodLimitAppliesOnlyToTitlesWithCostLines)
{
    exec("INSERT INTO korva_fin.parametros (id_parametro, codigo_empresa, dias_vencimento_futuro_pagar) "
         "VALUES (1, 1, 30);"
         "INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (2101003, 'Compra de gado')");
    titulo(2);
    // A fixed issue date makes the periods exact: 1 January 2027 is 31 days later and 31 December
    // 2026 is 30.
    exec("UPDATE korva_fin.titulo_pagar SET data_emissao = DATE '2026-12-01' WHERE sequencial_titulo_pagar = 2");
    // The pass without cost lines comes first, since the line inserted for the second one stays.
    // That first pass stores the 31-day due date, so the second is refused even though it sets the
    // date the row already has.
    for (bool comCusto : {false, true}) {
        SCOPED_TRACE(comCusto ? "with cost lines" : "without cost lines");
        if (comCusto)
            exec("INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, "
                 "sequencial_titulo_pagar, codigo_empenho, valor) VALUES (1, 2, 2101003, 100)");
        abre(2);
        // Reopened on each pass so that the cost page holds the line just inserted.
        Pagar::reabre(F_Titulo_Pagar_Detalhe->paginaCusto()->Q_Custo_Titulo_Pagar,
                      QStringLiteral("sequencial_titulo_pagar"), 2);
        titulos().edit();
        campo("DATA_VENCIMENTO")->setValue(QDateTime(QDate(2027, 1, 1), QTime())); // 31 days
        if (comCusto) {
            dialogs->expectMessage(MessageKind::Information, "Data vencimento maior que 30 dias!");
            EXPECT_THROW(titulos().post(), korva::SilentAbort);
            EXPECT_EQ(titulos().state(), korva::DataSetState::Edit);
            campo("DATA_VENCIMENTO")->setValue(QDateTime(QDate(2026, 12, 31), QTime())); // 30
        }
        grava();
    }
}

TEST_F(RegistroTest, RebateIsTheSumOfTheRebateOccurrences)
{
    titulo(2);
    // Occurrence type 1 is the rebate and type 2 a plain remark that does not update the title.
    // The title has 30 and 20 of the first and 99 of the second, so the rebate is 30 + 20 = 50.
    exec("INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, "
         "tipo_complemento, campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES "
         "(1, 'Abatimento', 1, 'N', 'A', 'A', 1), (2, 'Observação', 1, 'T', NULL, NULL, 0);"
         "INSERT INTO korva_fin.ocorrencia_pagar_usuario VALUES (1, upper(session_user)), "
         "(2, upper(session_user));"
         "INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, "
         "id_ocorrencia_pagar, complemento) VALUES (1, 2, 1, '30'), (2, 2, 1, '20'), (3, 2, 2, '99')");
    abre(2);
    titulos().edit();
    // A typed value that differs from the sum: the save must replace 80 with 50.
    campo("ABATIMENTO")->setValue(80);
    grava();
    EXPECT_EQ(scalar("SELECT abatimento FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 2"), "50");
}

TEST_F(RegistroTest, FavouredPartyOfAnApprovedTitleMayOnlyBeCleared)
{
    titulo(2, ", codigo_favorecido, situacao_aprovacao", ", 501, 'A'");
    abre(2);
    titulos().edit();
    campo("CODIGO_FAVORECIDO")->setValue(500);
    dialogs->expectMessage(MessageKind::Error,
                           "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso "
                           "necessário desfaça o processo de aprovação!");
    EXPECT_THROW(titulos().post(), korva::SilentAbort);
    // The row is still in edit after the refusal. Zero stands for no favoured party and is
    // accepted although the title remains approved.
    campo("CODIGO_FAVORECIDO")->setValue(0);
    grava();
    // The coalesce turns a null account into -1; concat_ws would otherwise drop it and the result
    // would not show that the account is empty as well.
    EXPECT_EQ(scalar("SELECT concat_ws('/', codigo_favorecido, coalesce(id_conta_corrente_entidade, -1)) "
                     "FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 2"),
              "0/-1");
}
