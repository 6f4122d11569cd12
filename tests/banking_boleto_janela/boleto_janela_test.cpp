// Slip pages as the user meets them: a linha digitável or barcode typed into a page's slip edit is
// checked on leaving it; a linha digitável is then cut into the modality's columns.
#include "boleto_janela_fixture.h"

#include "U_PesquisaGlobal.h"

#include "platform/ui/control_events.h"

#include <QRadioButton>

namespace {

// Drives the slip edits of several banks' pages through key events, focus changes and button
// clicks, then reads back the row's columns, the grid, the labels and the dialogs. A test opens
// the window with abre over a row it has prepared, types with digita and leaves with sai, which
// makes the exit handler do the checking. Expected messages and modal answers are registered
// before the action that raises them, because they are consumed while it runs. The payee's bank in
// CODIGO_BANCO_FORNECEDOR ties the steps together: it decides which barcode types apply and which
// one is the default.
const QString linha = QStringLiteral("23793381286000782713695000063305975520000370000");
// The same slip as linha in barcode order: 2379, the general check digit 9 at position 5, 7552,
// the value 0000370000, then the 25 digits of the free field. The linha regroups these digits and
// adds a check digit at positions 10, 21 and 32, hence 47 characters against 44.
const QString barra = QStringLiteral("23799755200003700003381260007827139500006330");

// One character of the text replaced (position counted from 1).
QString troca(QString texto, int posicao, QChar c)
{
    // The position must lie between 1 and the text's length; the length never changes, so a length
    // check still passes on the altered text.
    texto[posicao - 1] = c;
    return texto;
}

} // namespace

TEST_F(BoletoJanelaTest, SantanderSlipTypedAsLinhaStoresItsBarcodeAndIsCutIntoTheGrid)
{
    // Type 1 belongs to Bradesco, whose configured positions count characters of the linha
    // digitável, not of the barcode.
    abre(33, QStringLiteral("31"), [](korva::Query &q) {
        q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(237);
        q.fieldByName(QStringLiteral("ID_TIPO_CODBAR"))->setValue(1);
    });
    mostra(w->paginaSantander->edtCodBarSantander);
    // The kind is chosen before typing, so that the exit checks the text as a linha digitável.
    w->paginaSantander->rgTipoLayoutSantander->button(1)->click();
    EXPECT_EQ(w->paginaSantander->lblCodBarSantander->text(), QStringLiteral("Linha Digitável"));
    digita(w->paginaSantander->edtCodBarSantander, linha);
    sai(w->paginaSantander->dbtTipoCodBarSantander);

    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // The typed 47 characters are not stored as they stand: the exit rebuilds the 44 of the
    // barcode from them.
    EXPECT_EQ(campo("CODIGO_BARRA_BOLETO"), barra);
    EXPECT_EQ(campo("CODIGO_BANCO"), QStringLiteral("237"));
    // Three configured pieces join into one column: 5-9 gives 33812, 11-20 gives 6000782713 and
    // 22-31 gives 9500006330. The gaps at 10 and 21 skip the check digits.
    EXPECT_EQ(campo("CAMPO_LIVRE"), QStringLiteral("3381260007827139500006330"));
    // Positions 38-47 read 0000370000, whose last two digits are cents.
    EXPECT_EQ(m().fieldByName(QStringLiteral("VALOR_DOCUMENTO"))->asFloat(), 3700.0);
    QStringList grade = linhasGrade();
    // Sorted because the test fixes the grid's content, not its order.
    grade.sort();
    EXPECT_EQ(grade, (QStringList{QStringLiteral("BANCO=237"),
                                  QStringLiteral("CAMPO LIVRE=3381260007827139500006330"),
                                  QStringLiteral("VALOR DOCUMENTO=3700")}));
    EXPECT_EQ(w->paginaSantander->DBCtrlGrid6->dataSet(), &w->Q_Grid);
    retrato(QStringLiteral("boleto_santander_linha_digitavel"));
}

TEST_F(BoletoJanelaTest, SlipTextLeftRefusedWithItsBoxTheFocusBackAndNothingCut)
{
    // One text to type and its outcome; tipo is also the index of the radio button that selects
    // the kind.
    struct Caso
    {
        int tipo; // 0 barcode, 1 linha digitável
        QString texto;
        QString mensagem; // empty: accepted
    };
    // The lengths tried are one digit over and one under 44 for the barcode, and one under 47 for
    // the linha. The altered digits are the barcode's check digit (9 to 8), the first field's
    // check digit (8 to 9) and a digit of the value, which turns 3700.00 into 3790.00.
    const Caso casos[] = {
        {0, barra, {}},
        {1, linha, {}},
        {0, barra + u'1', QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!")},
        {0, barra.left(43), QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!")},
        {0, troca(barra, 5, u'8'),
         QStringLiteral("Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!")},
        {1, linha.left(46), QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!")},
        {1, troca(linha, 10, u'9'),
         QStringLiteral("Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!")},
        // the value changed: the field digits do not cover it, the general digit does
        {1, troca(linha, 44, u'9'),
         QStringLiteral("Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        abre(1, QStringLiteral("31"), [](korva::Query &q) {
            q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(237);
            q.fieldByName(QStringLiteral("ID_TIPO_CODBAR"))->setValue(1);
        });
        mostra(w->paginaBancoBrasil->edtCodBarBB);
        w->paginaBancoBrasil->rgTipoLayoutBB->button(c.tipo)->click();
        if (!c.mensagem.isEmpty())
            dialogs->expectMessage(korva::MessageKind::Error, c.mensagem);
        digita(w->paginaBancoBrasil->edtCodBarBB, c.texto);
        sai(w->paginaBancoBrasil->dbtTipoCodBarBB);
        // Zero pending means that the expected message really came up, not merely that no other
        // did.
        EXPECT_EQ(dialogs->pendingCount(), 0);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // Compares two conditions: the edit holds the focus exactly when the case expects a
        // message.
        EXPECT_EQ(w->activeControl() == w->paginaBancoBrasil->edtCodBarBB, !c.mensagem.isEmpty());
        EXPECT_EQ(w->paginaBancoBrasil->edtCodBarBB->text(), c.texto);
        // The barcode is cut by Enter only; a refused linha is not cut at all.
        EXPECT_EQ(nulo("CODIGO_BANCO"), c.tipo == 0 || !c.mensagem.isEmpty());
        EXPECT_TRUE(nulo("CODIGO_BARRA_BOLETO")); // only the Santander page stores the text
        // The window and its owner go before the next case, so that no row value or focus carries
        // over.
        fecha();
    }
}

TEST_F(BoletoJanelaTest, NonDigitInASlipGivesTheConversionErrorAndKeepsTheFocus)
{
    abre(1, QStringLiteral("30"), [](korva::Query &q) {
        q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(237);
    });
    mostra(w->paginaBancoBrasil->edtCodBarBB);
    // The letter replaces the first digit of the free field, so the text keeps its 44 characters
    // and gets past the length check to the conversion of its digits.
    digita(w->paginaBancoBrasil->edtCodBarBB, troca(barra, 20, u'A'));
    sai(w->paginaBancoBrasil->dbtTipoCodBarBB);
    // The conversion failure arrives in errors as an exception text, not as one of the window's
    // own message boxes.
    EXPECT_EQ(errors, QStringList{QStringLiteral("'A' is not a valid integer value")});
    EXPECT_EQ(w->activeControl(), w->paginaBancoBrasil->edtCodBarBB);
}

TEST_F(BoletoJanelaTest, BanrisulSlipAsksForThePayeeBankBeforeAnyCheck)
{
    // No payee's bank is given, so the row is stored with NULL there and the supplier's bank fills
    // it in on the paying bank's exit.
    abre(41, QStringLiteral("30"));
    // Leaving the paying bank put the supplier's bank back; the user empties it.
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("237"));
    grava("CODIGO_BANCO_FORNECEDOR", QVariant());
    mostra(w->paginaBanrisul->edtBanrisulCodBarraTT);
    dialogs->expectMessage(korva::MessageKind::Warning,
                           QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"));
    digita(w->paginaBanrisul->edtBanrisulCodBarraTT, barra + u'9'); // also too long: the bank comes first
    sai(w->paginaBanrisul->rgpBanrisulTipoLayout->button(0));
    // The caption is checked apart, since expectMessage was given only the kind and the text.
    EXPECT_EQ(dialogs->shown().last().caption, QStringLiteral(".:: Advertência ::."));
    // The payee's bank is typed on the page's account sheet: the focus goes there when it shows.
    EXPECT_NE(w->activeControl(), w->paginaBanrisul->edtBanrisulCodBarraTT);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(BoletoJanelaTest, BarcodeTypeShowsItsDescriptionOrAsksForThePayeeBank)
{
    // Type 3 is Itaú's but not its default, so the label has to come from the row's own type.
    abre(341, QStringLiteral("30"), [](korva::Query &q) {
        q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(341);
        q.fieldByName(QStringLiteral("ID_TIPO_CODBAR"))->setValue(3);
    });
    mostra(w->paginaItau->dbtTipoCodBarItau);
    w->setActiveControl(w->paginaItau->dbtTipoCodBarItau);
    sai(w->paginaItau->edtCodBarItau);
    EXPECT_EQ(w->paginaItau->lblTipoCodBarItau->text(), QStringLiteral("ITAÚ CARTEIRA 109"));
    // Of Itaú's two types only 2 is marked as default; bank 104 has no type at all, which gives 0.
    EXPECT_EQ(w->TipoCodBarPadrao(341), 2);
    EXPECT_EQ(w->TipoCodBarPadrao(104), 0);

    // A type of another bank shows nothing.
    grava("ID_TIPO_CODBAR", 1);
    w->setActiveControl(w->paginaItau->dbtTipoCodBarItau);
    sai(w->paginaItau->edtCodBarItau);
    EXPECT_EQ(w->paginaItau->lblTipoCodBarItau->text(), QString());

    grava("CODIGO_BANCO_FORNECEDOR", QVariant());
    dialogs->expectMessage(korva::MessageKind::Warning,
                           QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"));
    w->setActiveControl(w->paginaItau->dbtTipoCodBarItau);
    sai(w->paginaItau->edtCodBarItau);
    // The focus does not return to the type edit just left but goes to the bank that has to be
    // filled in first.
    EXPECT_EQ(w->activeControl(), w->paginaItau->dbtCodBancoFornItau);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(BoletoJanelaTest, PayeeBankLeftOnASlipPageShowsItsDefaultTypeAndRebuildsTheGrid)
{
    abre(341, QStringLiteral("30"));
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("237")); // the supplier's
    digita(w->paginaItau->dbtCodBancoFornItau, QStringLiteral("341"));
    // This exit does the work checked below: it names the bank, sets its default type 2 and
    // rebuilds the grid.
    sai(w->paginaItau->edtCodBarItau);
    EXPECT_EQ(campo("BANCO_CREDITO"), QStringLiteral("ITAU"));
    EXPECT_EQ(campo("ID_TIPO_CODBAR"), QStringLiteral("2"));
    EXPECT_EQ(w->paginaItau->lblTipoCodBarItau->text(), QStringLiteral("BOLETO ITAÚ"));
    QStringList grade = linhasGrade();
    grade.sort();
    // Nothing has been cut yet, so empty columns show as 0 or as a single space. Itaú's four
    // configured rows give three lines, because the two NOSSO_NUMERO pieces share one column.
    EXPECT_EQ(grade, (QStringList{QStringLiteral("BANCO=0"), QStringLiteral("NOSSO NÚMERO= "),
                                  QStringLiteral("VALOR=0")}));

    // A type chosen by hand stays while the same bank is left again, and is shown.
    grava("ID_TIPO_CODBAR", 3);
    w->setActiveControl(w->paginaItau->dbtCodBancoFornItau);
    sai(w->paginaItau->edtCodBarItau);
    EXPECT_EQ(campo("ID_TIPO_CODBAR"), QStringLiteral("3"));
    EXPECT_EQ(w->paginaItau->lblTipoCodBarItau->text(), QStringLiteral("ITAÚ CARTEIRA 109"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(BoletoJanelaTest, ClearButtonEmptiesTheSlipEditAndFocusesIt)
{
    abre(341, QStringLiteral("30"));
    mostra(w->paginaItau->edtCodBarItau);
    // setText moves no focus, so the button itself has to bring it to the edit.
    w->paginaItau->edtCodBarItau->setText(barra);
    w->paginaItau->SpeedButton22->click();
    EXPECT_TRUE(w->paginaItau->edtCodBarItau->text().isEmpty());
    EXPECT_EQ(w->activeControl(), w->paginaItau->edtCodBarItau);
}

TEST_F(BoletoJanelaTest, F3SearchesThePayeeBanksBarcodeTypes)
{
    korva::createForm(F_PesquisaGlobal, app.get());
    abre(341, QStringLiteral("30"), [](korva::Query &q) {
        q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(341);
    });
    mostra(w->paginaItau->dbtTipoCodBarItau);
    // The lambda runs while the search form is open, inside the key click below, so it must be
    // registered first.
    modal->expect("F_PesquisaGlobal", [&](korva::Form &f) {
        auto &q = static_cast<TF_PesquisaBase &>(f).Query;
        QStringList listados;
        for (q.first(); !q.eof(); q.next())
            listados << q.fieldByName(QStringLiteral("Código"))->asString();
        EXPECT_EQ(listados, (QStringList{QStringLiteral("2"), QStringLiteral("3")})) << "Itaú's only";
        // A failed ASSERT leaves only this lambda, so the form would then not get its OK click.
        ASSERT_TRUE(q.locate(QStringLiteral("Código"), 3));
        korva::userClick(f.findComponent(QStringLiteral("B_OK")));
    });
    w->setActiveControl(w->paginaItau->dbtTipoCodBarItau);
    // The chosen code comes back into the row and the label follows without the type edit being
    // left.
    QTest::keyClick(w->paginaItau->dbtTipoCodBarItau, Qt::Key_F3);
    QCoreApplication::processEvents();
    EXPECT_EQ(campo("ID_TIPO_CODBAR"), QStringLiteral("3"));
    EXPECT_EQ(w->paginaItau->lblTipoCodBarItau->text(), QStringLiteral("ITAÚ CARTEIRA 109"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // The first window must be gone before abre builds another one over the same global pointers.
    fecha();

    // Banco do Brasil without the payee's bank: back to that edit, no search; leaving the type
    // edit on the way asks for the bank.
    abre(1, QStringLiteral("31"));
    grava("CODIGO_BANCO_FORNECEDOR", QVariant()); // the supplier's, put back: emptied
    mostra(w->paginaBancoBrasil->psqTipoCodBarBB);
    dialogs->expectMessage(korva::MessageKind::Warning,
                           QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"));
    w->paginaBancoBrasil->psqTipoCodBarBB->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->activeControl(), w->paginaBancoBrasil->dbtCodBancoFornBB);
    EXPECT_TRUE(nulo("ID_TIPO_CODBAR"));
    F_PesquisaGlobal = nullptr; // freed with the application
}
