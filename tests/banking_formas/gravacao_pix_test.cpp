// Saving a PIX transfer checks and upper-cases its key as leaving the key does, and the pages a
// user meets picking forms of payment. KORVA_CAPTURAS names a folder to keep the drawn pages.
#include "formas_fixture.h"

#include "platform/ui/control_events.h"
#include "platform/ui/data/db_lookup_combo_box.h"
#include "platform/ui/data/db_memo.h"
#include "platform/ui/data/db_radio_group.h"
#include "platform/ui/speed_button.h"

#include <QImage>
#include <QRadioButton>

using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;
using korva::MessageKind;

namespace {

// Draws the widget off screen, after pending events have been handled so that the layout is
// current, and fails the test if the picture is null. A file is written solely when KORVA_CAPTURAS
// is set, and the result of that save is not checked, so a wrong folder does not fail the test.
void desenha(QWidget &w, const char *nome)
{
    QCoreApplication::processEvents();
    const QImage imagem = w.grab().toImage();
    EXPECT_FALSE(imagem.isNull()) << nome;
    const QString pasta = qEnvironmentVariable("KORVA_CAPTURAS");
    if (!pasta.isEmpty())
        imagem.save(QStringLiteral("%1/%2.png").arg(pasta, QString::fromLatin1(nome)));
}

} // namespace

TEST_F(FormasTest, SavingAPixTransferChecksAndUpperCasesTheKeyTyped)
{
    struct Caso
    {
        // Id of the button clicked in rgTipoChaveItau, one less than the number stored: button 0
        // ends as "01" and button 1 as "02".
        int tipo;
        const char *teclas;
        const char *mensagem; // empty: saved
        // Empty for the refused key: concat_ws skips nulls, so a row with both columns still null
        // reads back as "".
        const char *guardada; // tipo_chave/chave_pix stored
        const char *desenho;
    };
    // The mobile number has 11 digits and is stored with "+55" in front, while the e-mail changes
    // only in case. The landline has 10 digits and must leave the row as it was.
    const Caso casos[] = {
        {0, "11987654321", "", "01/+5511987654321", "itau_pix_telefone"},
        {1, "joao@fazenda.com.br", "", "02/JOAO@FAZENDA.COM.BR", nullptr},
        {0, "1132654321", "Chave Pix do tipo Telefone inválida!", "", nullptr}, // a landline
    };
    int id = 0;
    for (const Caso &c : casos) {
        // Ids run from 1, one row of its own per case, so a key saved by one case cannot satisfy
        // the check of the next.
        ++id;
        SCOPED_TRACE(c.teclas);
        modalidade(id, 341, "45", ", descricao_modalidade", ", 'PIX TRANSFERÊNCIA'");
        // Nothing is open on the first pass; later passes release the previous owner before
        // abreDono makes another.
        if (dono) {
            dono->free();
            dono = nullptr;
        }
        DonoModalidade &d = abreDono();
        // AlteraRegistro is handed the dataset itself, so the cursor has to stand on this case's
        // row first.
        d.Q_Titulo_Modalidade.locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), id);
        // Both answers are prepared before the form opens, in the order they are met: the error
        // comes from B_Grava, the question about unsaved changes from B_Sair. Answering No drops
        // the refused key.
        if (*c.mensagem) {
            dialogs->expectMessage(MessageKind::Error,
                                   QString::fromUtf8(c.mensagem) + QStringLiteral("\nFavor verificar."));
            dialogs->expectMessage(MessageKind::Confirmation,
                                   QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                   korva::ModalResult::No);
        }
        // Registered before AlteraRegistro, because the steps inside work on the window while it
        // is open.
        modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
            w.resize(1100, 800);
            EXPECT_EQ(w.paginaItau->pgcItau->currentWidget(), w.paginaItau->TabPix);
            w.paginaItau->rgTipoChaveItau->button(c.tipo)->click();
            w.setActiveControl(w.paginaItau->memoChaveItau);
            QTest::keyClicks(w.paginaItau->memoChaveItau, QString::fromUtf8(c.teclas));
            if (c.desenho)
                desenha(w, c.desenho);
            // Saved with the focus still in the key: the text typed is what is checked.
            korva::userClick(w.B_Grava);
            // A refused save must leave the dataset in Edit, which is why leaving then raises the
            // confirmation prepared above.
            if (*c.mensagem) {
                EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Edit);
                korva::userClick(w.B_Sair);
            }
        });
        F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(d.Q_Titulo_Modalidade);
        // Read back from the table rather than from the form, so this shows what was really saved
        // or, for the landline, that nothing was.
        EXPECT_EQ(scalar("SELECT concat_ws('/', tipo_chave, chave_pix) FROM "
                         "korva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = "
                         + std::to_string(id)),
                  c.guardada);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

TEST_F(FormasTest, BancoDoBrasilAndBanrisulPagesWithAFormOfPaymentPicked)
{
    abre(1, true);
    // Positions in the list are not codes: position 2 stores "03" and position 11, picked below,
    // stores "18".
    escolhe(w->paginaBancoBrasil->dbFormaLancamento, 2);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), QStringLiteral("03"));
    EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), QStringLiteral("DOC/TED - Documento de Crédito"));
    EXPECT_EQ(w->paginaBancoBrasil->pgcBB->currentWidget(), w->paginaBancoBrasil->TabCreditoCCBB);
    desenha(*w, "bb_doc_ted");
    escolhe(w->paginaBancoBrasil->dbFormaLancamento, 11);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), QStringLiteral("18"));
    desenha(*w, "bb_darf_simples");
    // The owner is released and both pointers cleared, so that the second half starts with no
    // trace of the Banco do Brasil form.
    dono->free();
    dono = nullptr;
    F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

    // The Banrisul list is filled from these rows, so they have to exist before the form is opened
    // for bank 41.
    exec(R"(
        INSERT INTO korva_fin.modalidade_pagto_banco VALUES
            (41, '01', 'Crédito em Conta Corrente', 'C', 'S'), (41, '03', 'DOC/TED', 'C', 'S'),
            (41, '45', 'Transferências via PIX', 'P', 'S');
        INSERT INTO korva_fin.finalidade_doc_pagto VALUES (41, '20', 'Pagamento a Fornecedores');
        INSERT INTO korva_fin.comp_tipo_servico_pagto VALUES (41, '01', 'Crédito em Conta');
        INSERT INTO korva_fin.finalidade_ted_pagto VALUES (41, '5', 'Pagamento de Fornecedores');
    )");
    abre(41, true);
    // An ASSERT, since the picks of positions 1 and 2 below make no sense on a shorter list.
    ASSERT_EQ(w->paginaBanrisul->dblcbBanrisulFormaLancamento->count(), 3);
    escolhe(w->paginaBanrisul->dblcbBanrisulFormaLancamento, 1);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), QStringLiteral("03"));
    EXPECT_EQ(campo("CODIGO_COMPENSACAO"), QStringLiteral("700"));
    desenha(*w, "banrisul_doc_ted");
    escolhe(w->paginaBanrisul->dblcbBanrisulFormaLancamento, 2);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), QStringLiteral("45"));
    EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), QStringLiteral("Transferências via PIX"));
    // The second pick has to replace the "700" left by DOC/TED, and the key checked next was not
    // typed by the test: the pick fills it in.
    EXPECT_EQ(campo("CODIGO_COMPENSACAO"), QStringLiteral("009"));
    EXPECT_EQ(campo("CHAVE_PIX"), QStringLiteral("joao@fazenda.com.br"));
    EXPECT_TRUE(w->paginaBanrisul->pnlBanrisulPix->isEnabled());
    desenha(*w, "banrisul_pix");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}
