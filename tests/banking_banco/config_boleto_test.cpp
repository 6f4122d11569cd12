// A bank's slip-field rows: the defaults of a new row, the bank saved before it, the field-name
// check and picker, the missing sequence, and the copy of one bank's rows to another.
#include "banco_fixture.h"

#include "U_BancoConfigBoleto.h"
#include "U_BancoCopiaConfigBoleto.h"

#include "platform/ui/data/num_edit.h"
#include "platform/ui/dialogs.h"

#include <QCheckBox>

namespace {

using ConfigBoletoTest = BancoTest;

// Writes a row directly, without the dialog and its checks. Position 1 and size 3 are fixed, and
// the field name doubles as the description. The name is put between quotes as it is, so it must
// not contain an apostrophe.
void linhaConfig(BancoTest &t, int banco, int ordem, const char *campo, int tipo)
{
    t.exec("INSERT INTO korva_fin.config_boleto (codigo_banco, ordem, nome_campo, posicao, "
           "tamanho, descricao, tipo) VALUES (" + std::to_string(banco) + ", "
           + std::to_string(ordem) + ", '" + campo + "', 1, 3, '" + campo + "', "
           + std::to_string(tipo) + ")");
}

// A bank's rows as "tipo:ordem:campo", by type and order.
std::string linhas(BancoTest &t, int banco)
{
    // string_agg over no rows gives null, so coalesce turns a bank without rows into an empty
    // string. A row of type 1, order 2 and field B reads "1:2:B".
    return t.scalar("SELECT coalesce(string_agg(tipo || ':' || ordem || ':' || nome_campo, ' ' "
                    "ORDER BY tipo, ordem), '') FROM korva_fin.config_boleto WHERE codigo_banco = "
                    + std::to_string(banco));
}

// The first row ever gets order 0, the next one the greatest order of every bank plus one; a
// row added to a bank being created saves the bank first and is listed when the dialog closes.
TEST_F(ConfigBoletoTest, ANewRowTakesItsDefaultsAndSavesTheNewBankFirst)
{
    struct Caso {
        const char *nome;
        std::function<void()> antes;
        const char *ordem;
    };
    // In the second case the greatest order is 107 and belongs to bank 341, yet the new bank's row
    // gets 108: the count runs over the whole table and not per bank.
    const Caso casos[] = {
        {"empty table", [] {}, "0"},
        {"rows of another bank", [this] { linhaConfig(*this, 341, 107, "CARTEIRA", 1); }, "108"},
    };
    // Raised before use, so the passes create banks 501 and 502. The bank of the first pass stays
    // in the table, and a repeated code would clash with it.
    int codigo = 500;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Clears the row that the previous pass added, before antes puts in what this case needs.
        exec("DELETE FROM korva_fin.config_boleto");
        caso.antes();
        ++codigo;
        noDetalhe(0, [&](TF_BancoDetalhe &d) {
            digita(d, d.DBEdit1, QString::number(codigo));
            digita(d, d.DBEdit2, "BANCO NOVO");
            script->expect("F_BancoConfigBoleto", [&](korva::Form &f) {
                auto &c = static_cast<TF_BancoConfigBoleto &>(f);
                // The bank is stored before its row is.
                EXPECT_EQ(scalar("SELECT nome FROM korva_fin.banco WHERE codigo_banco = "
                                 + std::to_string(codigo)),
                          "BANCO NOVO");
                korva::Query &q = *c.MainTable;
                EXPECT_EQ(c.activeControl(), c.DBEdit2);
                EXPECT_EQ(q.fieldByName("ORDEM")->asString(), caso.ordem);
                EXPECT_EQ(q.fieldByName("TIPO")->asInteger(), 0);
                EXPECT_EQ(q.fieldByName("CODIGO_BANCO")->asInteger(), codigo);
                // The row already holds its sequence number when the dialog opens. Reading
                // last_value does not advance the sequence, so the two can be compared.
                EXPECT_EQ(q.fieldByName("SEQUENCIAL_CONFIG_BOLETO")->asString().toStdString(),
                          scalar("SELECT last_value FROM korva_fin.sq_config_boleto"));
                // Typed in small letters and stored that way, as the final check expects, whereas
                // the description in DBEdit3 is turned into capitals.
                digita(c, c.DBEdit2, "valor_documento");
                digita(c, c.DBEdit3, "valor");
                EXPECT_EQ(c.DBEdit3->text(), "VALOR");
                digita(c, c.DBEdit4, "10");
                digita(c, c.DBEdit5, "10");
                // Changes the type from its default 0 to 1, which is the first figure in the
                // expected "1:0:valor_documento".
                c.DBRadioGroup1->choose(1);
                korva::userClick(c.B_Grava);
            });
            // This one click saves the new bank, opens the row's dialog and, once that closes,
            // lists the row.
            korva::userClick(d.SpeedButton2);
            EXPECT_EQ(d.Q_Config_Boleto.recordCount(), 1);
            // The early save does not end the work on the bank: its row is in Edit again and is
            // saved once more with B_Grava.
            EXPECT_EQ(d.MainTable->state(), korva::DataSetState::Edit);
            korva::userClick(d.B_Grava);
        });
        EXPECT_EQ(linhas(*this, codigo), std::string("1:") + caso.ordem + ":valor_documento");
    }
}

TEST_F(ConfigBoletoTest, ChangeAndDeleteARowOfTheList)
{
    // Put in out of order on purpose of the check below: sorted by type and then order, the rows
    // are 0:1, 0:3 and 1:2.
    linhaConfig(*this, 237, 3, "MOEDA", 0);
    linhaConfig(*this, 237, 1, "CODIGO_BANCO", 0);
    linhaConfig(*this, 237, 2, "CODIGO_BANCO", 1);
    noDetalhe(237, [&](TF_BancoDetalhe &d) {
        ASSERT_EQ(d.Q_Config_Boleto.recordCount(), 3);
        EXPECT_EQ(d.Q_Config_Boleto.fieldByName("NOME_CAMPO")->asString(), "CODIGO_BANCO")
            << "listed by type, then order";
        // Moves to 0:3, MOEDA. Sorted by order alone the second row would be 1:2, so the text
        // found in the dialog also confirms the sorting.
        d.Q_Config_Boleto.next();
        script->expect("F_BancoConfigBoleto", [&](korva::Form &f) {
            auto &c = static_cast<TF_BancoConfigBoleto &>(f);
            EXPECT_EQ(c.DBEdit2->text(), "MOEDA");
            digita(c, c.DBEdit4, "4");
            korva::userClick(c.B_Grava);
        });
        korva::userClick(d.SpeedButton3);
        dialogs->expectMessage(korva::MessageKind::Confirmation, "Deseja excluir registro?",
                               korva::ModalResult::Yes);
        // The delete acts on the current row. Order 2 occurs once, at the row of type 1, so the
        // two rows with the same field name are not confused.
        ASSERT_TRUE(d.Q_Config_Boleto.locate("ORDEM", 2));
        korva::userClick(d.SpeedButton4);
        EXPECT_EQ(d.Q_Config_Boleto.recordCount(), 2);
        // The bank's own row was not changed, so closing brings no question about saving.
        d.close();
    });
    EXPECT_EQ(linhas(*this, 237), "0:1:CODIGO_BANCO 0:3:MOEDA");
    // Shows that the 4 typed in the row's dialog was stored by that dialog, since the bank window
    // was closed without a save.
    EXPECT_EQ(scalar("SELECT posicao FROM korva_fin.config_boleto WHERE nome_campo = 'MOEDA'"),
              "4");
}

// The name must be a column of the payment-modality row, in any letter case; the check only
// warns and puts the focus back.
TEST_F(ConfigBoletoTest, TheFieldNameIsCheckedAgainstTheModalityColumnsAndPicked)
{
    struct Caso {
        const char *nome;
        bool valido;
    };
    // The two valid names differ in letter case, and the empty name counts as invalid like the
    // unknown one.
    const Caso casos[] = {{"nosso_numero", true}, {"VALOR_DOCUMENTO", true},
                          {"NAO_EXISTE", false}, {"", false}};
    noDetalhe(237, [&](TF_BancoDetalhe &d) {
        script->expect("F_BancoConfigBoleto", [&](korva::Form &f) {
            auto &c = static_cast<TF_BancoConfigBoleto &>(f);
            for (const Caso &caso : casos) {
                SCOPED_TRACE(caso.nome);
                if (!caso.valido)
                    dialogs->expectMessage(korva::MessageKind::Error, "Nome de Campo Inválido!");
                digita(c, c.DBEdit2, caso.nome);
                // Leaving the field is what triggers the check; typing alone does not.
                c.setActiveControl(c.DBEdit3);
                QCoreApplication::processEvents(); // the focus goes back after the message
                EXPECT_EQ(c.activeControl(), caso.valido ? static_cast<QWidget *>(c.DBEdit3)
                                                         : c.DBEdit2);
                // Counted per case, so a message that failed to appear is reported with the name
                // that should have caused it.
                EXPECT_EQ(dialogs->pendingCount(), 0);
            }
            // The second part takes the name from the picker. F3 opens it from DBEdit2, so the
            // focus is put there first.
            script->expect("F_PesquisaGlobal5", [&](korva::Form &p) {
                auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
                ASSERT_TRUE(pesquisa.Query.locate("Nome do Campo", "CAMPO_LIVRE"));
                korva::userClick(pesquisa.findComponent("B_OK"));
            });
            c.setActiveControl(c.DBEdit2);
            QTest::keyClick(c.DBEdit2, Qt::Key_F3);
            // The picked name is in the row at once, without the field being left.
            EXPECT_EQ(c.MainTable->fieldByName("NOME_CAMPO")->asString(), "CAMPO_LIVRE");
            // The picked name is an unsaved change, so leaving asks. No drops the new row, and the
            // list is expected to be empty after it.
            dialogs->expectMessage(korva::MessageKind::Confirmation,
                                   "Dados alterados. Deseja gravar o registro?",
                                   korva::ModalResult::No);
            korva::userClick(c.B_Sair);
        });
        korva::userClick(d.SpeedButton2);
        EXPECT_EQ(d.Q_Config_Boleto.recordCount(), 0);
        d.close();
    });
    EXPECT_EQ(linhas(*this, 237), "");
}

TEST_F(ConfigBoletoTest, AMissingSequenceFailsTheNewRowWithItsMessage)
{
    // Renaming hides the sequence and keeps its position, so the end of the test can put it back
    // as it was.
    exec("ALTER SEQUENCE korva_fin.sq_config_boleto RENAME TO sq_config_boleto_fora");
    noDetalhe(237, [&](TF_BancoDetalhe &d) {
        // No window is queued for this click: the row must fail before its dialog opens.
        korva::userClick(d.SpeedButton2);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors.first(), "Sequence KORVA_FIN.SQ_CONFIG_BOLETO não existe!");
        errors.clear();
        // The failed insert leaves no half-made row behind: the list is back in Browse and empty.
        EXPECT_EQ(d.Q_Config_Boleto.state(), korva::DataSetState::Browse);
        EXPECT_EQ(d.Q_Config_Boleto.recordCount(), 0);
        d.close();
    });
    // The schema outlives the test, so the name has to be restored for the tests that run after
    // this one.
    exec("ALTER SEQUENCE korva_fin.sq_config_boleto_fora RENAME TO sq_config_boleto");
}

// ---- copy --------------------------------------------------------------------------------------

class CopiaConfigBoletoTest : public BancoTest
{
protected:
    // The copy dialog opened from bank 237's detail window.
    void naCopia(const std::function<void(TF_BancoCopiaConfigBoleto &)> &acao)
    {
        // Checks the dialog's starting state before the action runs: origin 237 with its name,
        // both types ticked, the focus on the first box. The dialog is cancelled afterwards, so
        // acao must not press B_Cancel itself.
        noDetalhe(237, [&](TF_BancoDetalhe &d) {
            script->expect("F_BancoCopiaConfigBoleto", [&](korva::Form &f) {
                auto &c = static_cast<TF_BancoCopiaConfigBoleto &>(f);
                EXPECT_EQ(c.L_BancoOrigem->text(), "237");
                EXPECT_EQ(c.L_NomeBancoOrigem->text(), "BRADESCO");
                EXPECT_TRUE(c.CheckBox1->isChecked());
                EXPECT_TRUE(c.CheckBox2->isChecked());
                EXPECT_EQ(c.activeControl(), c.CheckBox1);
                acao(c);
                korva::userClick(c.B_Cancel);
            });
            korva::userClick(d.SpeedButton6);
            EXPECT_EQ(F_BancoCopiaConfigBoleto, nullptr);
            d.close();
        });
    }
    static void destino(TF_BancoCopiaConfigBoleto &c, int banco)
    {
        // The focus must first be in NumEdit1, since it is leaving the field that looks up the
        // name; setting the value alone would not do it.
        c.setActiveControl(c.NumEdit1);
        c.NumEdit1->setValue(banco);
        c.setActiveControl(c.CheckBox1); // leaving the destination shows its name
    }
};

// Asked when the barcode box is ticked and the origin has no row of type 0. SemLinha is its
// counterpart for type 1.
const char *const SemBarras =
    "O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?";
const char *const SemLinha =
    "O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?";
// Asked only if the destination has rows that the copy would replace; the case with an empty
// destination goes straight to the copy.
const char *const Regrava = "O Banco Destino já possui configurações! Deseja regravá-las?";
const char *const Efetuada = "Copia Efetuada!";
const char *const SemTipo = "Nenhum tipo de configuração selecionado para a cópia!";

TEST_F(CopiaConfigBoletoTest, CopiesTheTickedTypesAfterItsQuestions)
{
    // The boxes ticked, the rows of both banks, the messages in the order they must come, and the
    // destination's rows afterwards in the form linhas returns.
    struct Caso {
        const char *nome;
        bool barras, linha;
        std::vector<std::pair<int, const char *>> origem, destino; // type, field
        // Each box shown: its text and the answer (Yes, No, or 0 for an information box).
        std::vector<std::pair<const char *, int>> caixas;
        const char *destinoDepois;
    };
    using korva::ModalResult::No;
    using korva::ModalResult::Yes;
    // Take "only linha digitavel": the origin has 0:1:A and 1:2:B, the destination 0:11:X and
    // 1:12:Y. Only type 1 is replaced, so Y goes, B arrives with its order 2, and X stays. Yes to
    // an origin question goes on without the missing type, so its rows at the destination stay
    // too; if no type is left, SemTipo ends the attempt.
    const Caso casos[] = {
        {"both types over both", true, true, {{0, "A"}, {1, "B"}}, {{0, "X"}, {1, "Y"}},
         {{Regrava, Yes}, {Efetuada, 0}}, "0:1:A 1:2:B"},
        {"No to the destination question", true, true, {{0, "A"}, {1, "B"}}, {{0, "X"}, {1, "Y"}},
         {{Regrava, No}}, "0:11:X 1:12:Y"},
        {"only linha digitavel", false, true, {{0, "A"}, {1, "B"}}, {{0, "X"}, {1, "Y"}},
         {{Regrava, Yes}, {Efetuada, 0}}, "0:11:X 1:2:B"},
        {"origin without barcode rows", true, true, {{1, "B"}}, {{0, "X"}, {1, "Y"}},
         {{SemBarras, Yes}, {Regrava, Yes}, {Efetuada, 0}}, "0:11:X 1:1:B"},
        {"No to an origin question", true, true, {{1, "B"}}, {{0, "X"}, {1, "Y"}},
         {{SemBarras, No}}, "0:11:X 1:12:Y"},
        {"no type left", true, true, {}, {{0, "X"}},
         {{SemBarras, Yes}, {SemLinha, Yes}, {SemTipo, 0}}, "0:11:X"},
        {"both unticked", false, false, {{0, "A"}}, {{0, "X"}}, {{SemTipo, 0}}, "0:11:X"},
        {"empty destination", true, true, {{0, "A"}, {1, "B"}}, {}, {{Efetuada, 0}},
         "0:1:A 1:2:B"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        exec("DELETE FROM korva_fin.config_boleto");
        int ordem = 0;
        for (const auto &[tipo, campo] : caso.origem)
            linhaConfig(*this, 237, ++ordem, campo, tipo);
        // Destination rows are numbered from 11 and origin rows from 1, so the order in the result
        // tells whether a row was copied or was there before.
        ordem = 10;
        for (const auto &[tipo, campo] : caso.destino)
            linhaConfig(*this, 341, ++ordem, campo, tipo);
        // A row of a third bank, which neither the delete nor the inserts of the copy may touch.
        linhaConfig(*this, 1, 99, "OUTRO", 0);
        naCopia([&](TF_BancoCopiaConfigBoleto &c) {
            c.CheckBox1->setChecked(caso.barras);
            c.CheckBox2->setChecked(caso.linha);
            destino(c, 341);
            EXPECT_EQ(c.Label36->text(), "ITAU");
            // Queued in the order of the table before B_Ok, because all the boxes appear within
            // that one click. An answer of 0 marks a box without a question: Efetuada is
            // information, SemTipo an error.
            for (const auto &[texto, resposta] : caso.caixas) {
                const QString t = QString::fromUtf8(texto);
                if (resposta == 0)
                    dialogs->expectMessage(t == QString::fromUtf8(Efetuada)
                                               ? korva::MessageKind::Information
                                               : korva::MessageKind::Error,
                                           t);
                else
                    dialogs->expectMessage(korva::MessageKind::Confirmation, t, resposta);
            }
            korva::userClick(c.B_Ok);
            // Looked at while the case is still in the trace, so a question that was not asked is
            // reported under its name.
            EXPECT_EQ(dialogs->pendingCount(), 0);
        });
        EXPECT_EQ(linhas(*this, 341), caso.destinoDepois);
        // The origin must have rows after the copy exactly when it had some before.
        EXPECT_EQ(linhas(*this, 237).size() > 0, !caso.origem.empty()) << "the origin stays";
        EXPECT_EQ(linhas(*this, 1), "0:99:OUTRO");
    }
}

// Same bank, no bank, a bank nobody registered: refused before any question, nothing written.
TEST_F(CopiaConfigBoletoTest, ADestinationThatIsTheOriginOrNoBankIsRefusedFirst)
{
    linhaConfig(*this, 237, 1, "A", 0);
    struct Caso {
        int destino;
        const char *nome;
        const char *mensagem;
    };
    // The origin itself has a name, while 0 and 999 have none. The empty name label and the
    // refusal go together for the last two.
    const Caso casos[] = {
        {237, "BRADESCO", "Não é permitido fazer a copia para o mesmo banco!"},
        {0, "", "Banco Destino não cadastrado!"},
        {999, "", "Banco Destino não cadastrado!"},
    };
    naCopia([&](TF_BancoCopiaConfigBoleto &c) {
        c.CheckBox1->setChecked(false); // no origin question could come first
        for (const Caso &caso : casos) {
            SCOPED_TRACE(caso.destino);
            destino(c, caso.destino);
            EXPECT_EQ(c.Label36->text(), caso.nome);
            dialogs->expectMessage(korva::MessageKind::Error, caso.mensagem);
            korva::userClick(c.B_Ok);
            // The refusal puts the focus back in the destination field, although destino had moved
            // it to CheckBox1.
            EXPECT_EQ(c.activeControl(), c.NumEdit1);
        }
    });
    EXPECT_EQ(linhas(*this, 237), "0:1:A");
    // Counts the rows of all banks, so a row written under 0 or 999 would be noticed too.
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.config_boleto"), "1");
}

// The delete and the inserts are one unit: an insert refused half-way leaves the destination as
// it was.
TEST_F(CopiaConfigBoletoTest, AFailingInsertLeavesTheDestinationUnchanged)
{
    // The condition applies to bank 341 only, so the origin can hold a row FALHA and just its copy
    // is refused.
    exec("ALTER TABLE korva_fin.config_boleto ADD CONSTRAINT teste_falha "
         "CHECK (codigo_banco <> 341 OR nome_campo <> 'FALHA')");
    linhaConfig(*this, 237, 1, "A", 0);
    linhaConfig(*this, 237, 2, "FALHA", 0);
    linhaConfig(*this, 341, 11, "X", 0);
    naCopia([&](TF_BancoCopiaConfigBoleto &c) {
        destino(c, 341);
        // Both types are ticked by default and the origin has only rows of type 0, so the question
        // about type 1 comes first. The second question follows because 341 has a row.
        dialogs->expectMessage(korva::MessageKind::Confirmation, SemLinha, korva::ModalResult::Yes);
        dialogs->expectMessage(korva::MessageKind::Confirmation, Regrava, korva::ModalResult::Yes);
        korva::userClick(c.B_Ok);
        // The copy ends in the database's error; Efetuada is not queued, so the success message
        // must not appear.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().contains("teste_falha")) << errors.first().toStdString();
        errors.clear();
    });
    // Tables are emptied between tests but keep their constraints, so this one is removed here.
    exec("ALTER TABLE korva_fin.config_boleto DROP CONSTRAINT teste_falha");
    // X with order 11 is back although the delete had been confirmed, and A was not left behind.
    EXPECT_EQ(linhas(*this, 341), "0:11:X");
}

} // namespace

namespace {

// The windows and their messages follow the user's language.
TEST_F(CopiaConfigBoletoTest, TextsFollowTheLanguage)
{
    // Set before the windows are created, so their captions, tabs and check boxes are checked as
    // they come up in that language.
    app->translations().setActiveLanguage(3);
    noDetalhe(237, [&](TF_BancoDetalhe &d) {
        EXPECT_EQ(d.caption(), "Bank Detail");
        EXPECT_EQ(d.PageControl1->tabText(0), "Electronic Payment");
        script->expect("F_BancoCopiaConfigBoleto", [&](korva::Form &f) {
            auto &c = static_cast<TF_BancoCopiaConfigBoleto &>(f);
            EXPECT_EQ(c.CheckBox2->text(), "Typeable Line");
            // Choosing the origin as destination is the shortest way to a message: that refusal
            // comes ahead of the questions, and nothing is copied.
            destino(c, 237);
            dialogs->expectMessage(korva::MessageKind::Error,
                                   "Copying to the same bank is not allowed!");
            // The dialog is still open after the refusal, so it has to be cancelled to let the
            // detail window go on.
            korva::userClick(c.B_Ok);
            korva::userClick(c.B_Cancel);
        });
        korva::userClick(d.SpeedButton6);
        d.close();
    });
}

} // namespace
