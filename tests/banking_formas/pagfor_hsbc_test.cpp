// The Bradesco PagFor and HSBC pages: each pick lays out its own sheet; typing in their lists
// does nothing; the small field handlers default kind, purpose, account and person type.
#include "formas_fixture.h"

#include <QRadioButton>

// Opens a fresh form for each pick, so that a sheet, caption or default left by one form of
// payment cannot help the next one pass.
TEST_F(FormasTest, PagForPicksShowTheirSheet)
{
    struct Caso
    {
        int posicao;
        // Passed to abre as its second argument: true opens a new row, false an edited one.
        bool nova;
        const char *codigo;
        const char *folha;
        const char *legenda; // nullptr: the sheet keeps its caption
        // Compared with the read-only flag of DBEdit1, which is its opposite.
        bool valorEditavel;
        // Columns to check after the pick, with the value expected; a nullptr value means that the
        // column must be null.
        std::vector<std::pair<const char *, const char *>> depois;
    };
    // Several codes share a sheet, so the caption tells them apart: "03", "07" and "08" all show
    // TabSheet_doc, captioned as DOC, TED CIP and TED STR. Of the two TEDs, "07" stores "C" in
    // CAMPO_LIVRE and locks the value, while "08" leaves the column null and the value editable.
    const Caso casos[] = {
        {0, true, "01", "TabSheet_cc", "Crédito em Conta Corrente", true, {{"TIPO_DOCUMENTO", "05"}}},
        {1, true, "02", "TabSheet_ChequeOp", nullptr, false, {}},
        {2, true, "03", "TabSheet_doc", "DOC - Documento de Ordem de Crédito", true, {}},
        {3, true, "05", "TabSheet_cc", "Crédito em Conta Corrente Real Time", true, {}},
        {4, true, "07", "TabSheet_doc", "TED CIP", false, {{"CAMPO_LIVRE", "C"}}},
        {5, true, "08", "TabSheet_doc", "TED STR", true, {{"CAMPO_LIVRE", nullptr}}},
        {6, true, "31", "TabSheet_terceiro", nullptr, false, {}},
        {7, true, "30", "TabDDA", "Rastreamento de Titulos (DDA)", true, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        abre(237, c.nova);
        escolhe(w->paginaBradescoPagFor->DBComboBox1, c.posicao);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), QString::fromLatin1(c.codigo));
        EXPECT_EQ(w->paginaBradescoPagFor->PageControl2->currentWidget()->objectName(), QString::fromLatin1(c.folha));
        // Hidden tabs still count in count(), so visibility is asked tab by tab. Checking the
        // current sheet alone would miss a second one left open beside it.
        int abertas = 0;
        for (int i = 0; i < w->paginaBradescoPagFor->PageControl2->count(); ++i)
            abertas += w->paginaBradescoPagFor->PageControl2->isTabVisible(i) ? 1 : 0;
        EXPECT_EQ(abertas, 1);
        if (c.legenda) {
            EXPECT_EQ(w->paginaBradescoPagFor->PageControl2->tabText(w->paginaBradescoPagFor->PageControl2->currentIndex()),
                      QString::fromUtf8(c.legenda));
        }
        EXPECT_EQ(w->paginaBradescoPagFor->DBEdit1->isReadOnly(), !c.valorEditavel);
        for (const auto &[nome, v] : c.depois) {
            if (v) {
                EXPECT_EQ(campo(nome), QString::fromLatin1(v)) << nome;
            } else {
                EXPECT_TRUE(nulo(nome)) << nome;
            }
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        retrato(QStringLiteral("pagfor_%1").arg(QString::fromLatin1(c.folha)));
        // The form is taken down within the loop because the next pass calls abre again; the
        // pointers are cleared with it.
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}

// The row's paying bank is 237, so a supplier's bank of 237 hides the panel and 341 shows it. A
// null supplier's bank counts as no other bank and hides it too.
TEST_F(FormasTest, PagForDdaSlipPanelOnlyForAnotherBanksSlip)
{
    const std::pair<QVariant, bool> casos[] = {{237, false}, {341, true}, {QVariant(), false}};
    for (const auto &[banco, painel] : casos) {
        abre(237, true, [&](korva::Query &q) {
            q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(banco);
        });
        // Position 7 is code "30", the pick that brings up the DDA sheet.
        escolhe(w->paginaBradescoPagFor->DBComboBox1, 7);
        EXPECT_EQ(w->paginaBradescoPagFor->Panel14->isVisible(), painel) << banco.toString().toStdString();
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}

// Sends letters and the Down key to both lists, which an ordinary combo box would answer by moving
// its selection. The index has to stay at -1, meaning that nothing is selected.
TEST_F(FormasTest, TypingInThePagForAndHsbcListsDoesNothing)
{
    abre(237, true);
    // The casts give both lists one pointer type, without which the braced list could not be
    // deduced.
    for (QComboBox *lista : {static_cast<QComboBox *>(w->paginaBradescoPagFor->DBComboBox1),
                             static_cast<QComboBox *>(w->paginaHSBC->DBComboBox2)}) {
        // The list's page is brought up first, as a widget on a hidden page cannot take the
        // keyboard focus.
        mostraPaginaDe(lista);
        w->setActiveControl(lista);
        QTest::keyClicks(lista, QStringLiteral("CT"));
        QTest::keyClick(lista, Qt::Key_Down);
        EXPECT_EQ(lista->currentIndex(), -1) << lista->objectName().toStdString();
    }
    // Checked once after both lists: a code written through either of them would still be on the
    // row.
    EXPECT_TRUE(nulo("MODALIDADE_PAGAMENTO"));
}

// Calls the exit handlers directly instead of moving the focus, on a single form. The steps build
// on one another: the DOC pick comes before the kind and purpose checks, and the DDA pick before
// the last one.
TEST_F(FormasTest, PagForFieldHandlersDefaultKindPurposeAndAccount)
{
    // Bradesco on its PagFor layout: leaving the paying bank keeps this page.
    exec("UPDATE korva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
    abre(237, true);
    escolhe(w->paginaBradescoPagFor->DBComboBox1, 2); // DOC
    // Leaving the kind without a purpose: purpose "1", focus on the purpose list shown.
    w->paginaBradescoPagFor->AdrockRadioGroup2->button(1)->click();
    // The second button of the kind swaps the purpose lists, AdrockRadioGroup4 taking the place of
    // AdrockRadioGroup3. The focus check below depends on this swap.
    EXPECT_FALSE(w->paginaBradescoPagFor->AdrockRadioGroup3->isVisible());
    EXPECT_TRUE(w->paginaBradescoPagFor->AdrockRadioGroup4->isVisible());
    w->paginaBradescoPagFor->AdrockRadioGroup2Exit(w->paginaBradescoPagFor->AdrockRadioGroup2);
    EXPECT_EQ(campo("FINALIDADE_DOC"), QStringLiteral("1"));
    // The focus sits on a radio button inside the group, so it is the parent of the active control
    // that is compared.
    EXPECT_EQ(w->activeControl()->parentWidget(), w->paginaBradescoPagFor->AdrockRadioGroup4);
    // Leaving a purpose: "1" or null becomes "01", "2" (savings) "02".
    for (const auto &[antes, depois] : {std::pair<QVariant, QString>{QVariant(), "01"},
                                        {QStringLiteral("1"), "01"}, {QStringLiteral("2"), "02"},
                                        {QStringLiteral("11"), "11"}}) {
        // Rewritten before each call, so no case depends on the one before. "11" is the value that
        // must pass through unchanged.
        grava("TIPO_CONTA", antes);
        w->paginaBradescoPagFor->AdrockRadioGroup3Exit(w->paginaBradescoPagFor->AdrockRadioGroup3);
        EXPECT_EQ(campo("TIPO_CONTA"), depois);
    }
    // Leaving the time: a kind "D" stays, an unknown one becomes "C".
    grava("CAMPO_LIVRE", QStringLiteral("D"));
    w->paginaBradescoPagFor->AdrockDBDateTimeEdit4Exit(w->paginaBradescoPagFor->AdrockDBDateTimeEdit4);
    EXPECT_EQ(campo("CAMPO_LIVRE"), QStringLiteral("D"));
    grava("CAMPO_LIVRE", QStringLiteral("X"));
    w->paginaBradescoPagFor->AdrockDBDateTimeEdit4Exit(w->paginaBradescoPagFor->AdrockDBDateTimeEdit4);
    EXPECT_EQ(campo("CAMPO_LIVRE"), QStringLiteral("C"));
    // After the unknown kind has been replaced, the focus goes back to the kind group so that the
    // user can see the choice.
    EXPECT_EQ(w->activeControl()->parentWidget(), w->paginaBradescoPagFor->AdrockRadioGroup2);
    // The favoured party's name: a natural person unless a type was chosen.
    grava("RAZAO_SOCIAL_FAVORECIDO", QStringLiteral("Frigorífico Boa Vista Ltda"));
    grava("TIPO_PESSOA_FAVORECIDO", QStringLiteral("J"));
    w->paginaBradescoPagFor->DBEdit32Exit(w->paginaBradescoPagFor->DBEdit32);
    EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J"));
    grava("TIPO_PESSOA_FAVORECIDO", QVariant());
    w->paginaBradescoPagFor->DBEdit32Exit(w->paginaBradescoPagFor->DBEdit32);
    EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
    // DDA: the document type defaults when its group is shown.
    escolhe(w->paginaBradescoPagFor->DBComboBox1, 7);
    // TIPO_DOCUMENTO gets its default as the focus moves on to cxDBRadioGroup18, so the handler is
    // checked both for the value and for where it leaves the user.
    w->paginaBradescoPagFor->cxDBRadioGroup10Exit(w->paginaBradescoPagFor->cxDBRadioGroup10);
    EXPECT_EQ(campo("TIPO_DOCUMENTO"), QStringLiteral("01"));
    EXPECT_EQ(w->activeControl()->parentWidget(), w->paginaBradescoPagFor->cxDBRadioGroup18);
}

// Follows the payee bank through each pick, then the sheet, the service type and the GPS code.
// Every case gets its own form.
TEST_F(FormasTest, HsbcPicksSetSheetBankAndGpsCode)
{
    struct Caso
    {
        int posicao;
        // Payee bank on the row just before the pick; an empty QVariant stands for null.
        QVariant bancoAntes;
        const char *codigo;
        const char *folha;
        const char *banco;     // nullptr: null
        const char *servico;   // FINALIDADE_DOC, nullptr: untouched (null)
        bool agenciaEditavel;
        bool gpsVisivel;
    };
    // Most picks here turn a null bank into "399", but "03" leaves it null. Code "31" depends on
    // what was there: 399 is cleared to null, while 237 is kept.
    const Caso casos[] = {
        {0, QVariant(), "01", "TabSheet1", "399", nullptr, true, false},
        {2, QVariant(), "03", "TabSheet1", nullptr, nullptr, true, false},
        {3, QVariant(), "05", "TabSheet1", "399", nullptr, false, false},
        {5, QVariant(), "34", "TabSheet1", "399", "95", false, true},
        {6, QVariant(), "30", "TabSheet2", "399", "1", true, false},
        {7, 399, "31", "TabSheet2", nullptr, "1", true, false},
        {7, 237, "31", "TabSheet2", "237", "1", true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        abre(399, true, [&](korva::Query &q) {
            // The code is present from the start, so finding it null later shows that the pick
            // removed it. Only "34" among the first-sheet cases keeps it.
            q.fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"))->setValue(2100);
        });
        // The opening gives a new row the supplier's bank (237): the payee bank the user left
        // before the pick.
        grava("CODIGO_BANCO_FORNECEDOR", c.bancoAntes);
        escolhe(w->paginaHSBC->DBComboBox2, c.posicao);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), QString::fromLatin1(c.codigo));
        EXPECT_EQ(w->paginaHSBC->PageControl3->currentWidget()->objectName(), QString::fromLatin1(c.folha));
        if (c.banco) {
            EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QString::fromLatin1(c.banco));
        } else {
            EXPECT_TRUE(nulo("CODIGO_BANCO_FORNECEDOR"));
        }
        // Cases with nullptr make no check of the service type.
        if (c.servico) {
            EXPECT_EQ(campo("FINALIDADE_DOC"), QString::fromLatin1(c.servico));
        }
        // Positions 6 and 7 lay out TabSheet2; the branch code, the GPS field and the INSS code
        // are checked just for the picks on TabSheet1.
        if (c.posicao < 6) {
            EXPECT_EQ(w->paginaHSBC->DBEdit7->isReadOnly(), !c.agenciaEditavel);
            EXPECT_EQ(w->paginaHSBC->DBEdit11->isVisible(), c.gpsVisivel);
            EXPECT_EQ(nulo("CODIGO_PARAMETRO_PAG_INSS"), !c.gpsVisivel);
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        retrato(QStringLiteral("hsbc_%1").arg(QString::fromLatin1(c.codigo)));
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}

// No form of payment is picked here. Leaving DBEdit5 fills in "20", and leaving the radio group
// must not overwrite a "10" that is already on the row.
TEST_F(FormasTest, HsbcFieldsDefaultTheServiceType)
{
    abre(399, true);
    w->paginaHSBC->DBEdit5Exit(w->paginaHSBC->DBEdit5);
    EXPECT_EQ(campo("FINALIDADE_DOC"), QStringLiteral("20"));
    grava("FINALIDADE_DOC", QStringLiteral("10"));
    w->paginaHSBC->AdrockDBRadioGroup6Exit(w->paginaHSBC->AdrockDBRadioGroup6);
    EXPECT_EQ(campo("FINALIDADE_DOC"), QStringLiteral("10"));
}
