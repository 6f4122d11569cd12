// The bank's print models: the cheque mock-up with its six line and column dialogs bound to the
// bank row, and the slip routine's name.
#include "banco_fixture.h"

#include "U_BancoDetalheCheque.h"
#include "U_BancoDetalheChequeValores.h"
#include "U_BancoNomeProcedureBoleto.h"

#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_spin_edit.h"
#include "platform/ui/dialogs.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using ChequeTest = BancoTest;

// The counterpart of digita for a spin edit, which is not a QLineEdit. Selecting everything first
// makes the typed digits replace the old value; otherwise 9 would be added to the digits already
// shown.
void digitaSpin(korva::Form &w, korva::DBSpinEdit *spin, const QString &texto)
{
    w.setActiveControl(spin);
    spin->selectAll();
    QTest::keyClicks(spin, texto);
}

// Each item's dialog: its caption and the two fields its spin edits write, as typed, whether it
// ends with "&Ok" or with "&Cancela"; the bank's save stores them.
TEST_F(ChequeTest, EachItemsDialogWritesItsLineAndColumnIntoTheBankRow)
{
    // One dialog: the button that opens it, its window name and caption, the two fields it writes,
    // and whether it is left by B_Ok or by B_Cancel.
    struct Caso {
        const char *botao;
        const char *janela;
        const char *titulo;
        const char *linha, *coluna;
        bool ok;
    };
    // The captions are compared exactly, and they do differ: the first has a small "valores", the
    // fourth reads "Valor". Half of the dialogs are left with B_Cancel, spread among the others.
    const Caso casos[] = {
        {"SpeedButton1", "F_BancoDetalheChequeValores", "Informe os valores...", "LINHA_VALOR",
         "COLUNA_VALOR", true},
        {"SpeedButton2", "F_BancoDetalheChequeExtenso1", "Informe os Valores...", "LINHA_EXTENSO1",
         "COLUNA_EXTENSO1", false},
        {"SpeedButton3", "F_BancoDetalheChequeExtenso2", "Informe os Valores...", "LINHA_EXTENSO2",
         "COLUNA_EXTENSO2", true},
        {"SpeedButton4", "F_BancoDetalheChequeNominal", "Informe o Valor...", "LINHA_NOMINAL",
         "COLUNA_NOMINAL", false},
        {"SpeedButton5", "F_BancoDetalheChequeData", "Informe os Valores...", "LINHA_DATA",
         "COLUNA_DATA", true},
        {"Button1", "F_BancoDetalheChequeAno", "Informe os Valores...", "LINHA_ANO", "COLUNA_ANO",
         false},
    };
    noDetalhe(237, [&](TF_BancoDetalhe &d) {
        script->expect("F_BancoDetalheCheque", [&](korva::Form &f) {
            auto &ch = static_cast<TF_BancoDetalheCheque &>(f);
            // Numbers the dialogs so that no value occurs twice: the third writes 3 and 30, the
            // sixth 6 and 60. A dialog bound to another item's field, or with line and column
            // exchanged, would show up.
            int n = 0;
            for (const Caso &caso : casos) {
                SCOPED_TRACE(caso.janela);
                ++n;
                // The six windows have different names but are all handled through the one class
                // with SpinEdit1 and SpinEdit2.
                script->expect(caso.janela, [&](korva::Form &dlg) {
                    auto &v = static_cast<TCF_BancoDetalheChequeValores &>(dlg);
                    EXPECT_EQ(v.caption(), caso.titulo);
                    EXPECT_EQ(v.activeControl(), v.SpinEdit1);
                    EXPECT_EQ(v.SpinEdit1->dataField(), caso.linha);
                    EXPECT_EQ(v.SpinEdit2->dataField(), caso.coluna);
                    digitaSpin(v, v.SpinEdit1, QString::number(n));
                    digitaSpin(v, v.SpinEdit2, QString::number(10 * n));
                    korva::userClick(caso.ok ? v.B_Ok : v.B_Cancel);
                    EXPECT_EQ(v.modalResult(),
                              caso.ok ? korva::ModalResult::Ok : korva::ModalResult::Cancel);
                });
                korva::userClick(ch.findComponent(QString::fromLatin1(caso.botao)));
                // Read from the bank window's own table while the mock-up is still open and
                // nothing is saved: the dialogs edit that same row. The values are expected after
                // B_Cancel as well, so it does not undo them.
                EXPECT_EQ(d.MainTable->fieldByName(caso.linha)->asInteger(), n);
                EXPECT_EQ(d.MainTable->fieldByName(caso.coluna)->asInteger(), 10 * n);
            }
            // A width still being typed reaches the row when "Sair" is pressed.
            digita(ch, ch.DBEdit1, "66");
            digita(ch, ch.DBEdit2, "80");
            // The focus is still in DBEdit2, with no Tab sent after the 80, so closing the window
            // has to bring that text into the row itself.
            korva::userClick(ch.B_Sair);
        });
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        korva::userClick(d.B_Cheque);
        EXPECT_EQ(F_BancoDetalheCheque, nullptr);
        EXPECT_EQ(d.MainTable->fieldByName("LARGURA")->asInteger(), 80);
        korva::userClick(d.B_Grava);
    });
    // The row now holds 66 and 80, then the six pairs from 1|10 to 6|60. The final 1 is the number
    // of cheques, which no dialog here touches.
    EXPECT_EQ(banco(237, "quantidade_linhas, largura, linha_valor, coluna_valor, linha_extenso1, "
                         "coluna_extenso1, linha_extenso2, coluna_extenso2, linha_nominal, "
                         "coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano, "
                         "quantidade_cheques"),
              "66|80|1|10|2|20|3|30|4|40|5|50|6|60|1");
}

// The positions belong to the bank row: discarding the bank's changes discards them.
TEST_F(ChequeTest, DiscardingTheBankDiscardsThePositions)
{
    noDetalhe(237, [&](TF_BancoDetalhe &d) {
        script->expect("F_BancoDetalheCheque", [&](korva::Form &f) {
            auto &ch = static_cast<TF_BancoDetalheCheque &>(f);
            script->expect("F_BancoDetalheChequeValores", [&](korva::Form &dlg) {
                auto &v = static_cast<TCF_BancoDetalheChequeValores &>(dlg);
                // Only the line is typed; the 9 is then followed from the dialog to the bank row
                // and on to its loss.
                digitaSpin(v, v.SpinEdit1, "9");
                korva::userClick(v.B_Ok);
            });
            korva::userClick(ch.SpeedButton1);
            korva::userClick(ch.B_Sair);
        });
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        korva::userClick(d.B_Cheque);
        // The 9 has reached the row in memory although nothing is written yet, which is what makes
        // the check after the discard meaningful.
        EXPECT_EQ(d.MainTable->fieldByName("LINHA_VALOR")->asInteger(), 9);
        // Both inner windows closed without asking. The single question comes from the bank
        // window, and No drops the positions together with the rest of the row.
        dialogs->expectMessage(korva::MessageKind::Confirmation,
                               "Dados alterados. Deseja gravar o registro?",
                               korva::ModalResult::No);
        korva::userClick(d.B_Sair);
    });
    EXPECT_EQ(banco(237, "linha_valor"), "0");
}

// Only a routine name is taken; a valid one waits in the row for the bank's save.
TEST_F(ChequeTest, TheSlipRoutineTakesOnlyARoutineName)
{
    noDetalhe(237, [&](TF_BancoDetalhe &d) {
        script->expect("F_BancoNomeProcedureBoleto", [&](korva::Form &f) {
            auto &p = static_cast<TF_BancoNomeProcedureBoleto &>(f);
            EXPECT_EQ(p.activeControl(), p.DBEdit1);
            // Three ways to break the rule: further text after a semicolon, an argument list, and
            // an empty part between two dots. Each message leaves the window open, so the next
            // text is typed into the same one.
            for (const char *invalido :
                 {"pkg_boleto.imprime; drop table x", "imprime(1)", "a..b"}) {
                SCOPED_TRACE(invalido);
                digita(p, p.DBEdit1, QString::fromUtf8(invalido));
                dialogs->expectMessage(korva::MessageKind::Error, "Nome de procedimento inválido!");
                korva::userClick(p.B_Ok);
                EXPECT_TRUE(p.isVisible());
            }
            // A package and a routine name joined by one dot are accepted, and B_Ok then closes
            // the window without a message.
            digita(p, p.DBEdit1, "pkg_boleto.imprime_237");
            korva::userClick(p.B_Ok);
        });
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        korva::userClick(d.B_Boleto);
        EXPECT_EQ(d.MainTable->state(), korva::DataSetState::Edit);
        // The database still has null, shown as '-', while the row is in Edit: the name is stored
        // only by the bank's own B_Grava.
        EXPECT_EQ(banco(237, "coalesce(procedure_imprime_boleto, '-')"), "-");
        korva::userClick(d.B_Grava);
    });
    EXPECT_EQ(banco(237, "procedure_imprime_boleto"), "pkg_boleto.imprime_237");
}

} // namespace
