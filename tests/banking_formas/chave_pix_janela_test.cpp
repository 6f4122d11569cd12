// PIX key entry as the user meets it: key events sent to the key memo go through the window's
// keystroke filter; leaving the key checks it; Banrisul's key type and clearing chamber.
#include "formas_fixture.h"

#include "platform/ui/data/db_memo.h"

#include <QApplication>
#include <QRadioButton>

namespace {

// Exercises PIX key entry on several banks' pages: what the keystroke filter makes of typed keys,
// what the exit check accepts, rewrites or refuses, and how the key type and the clearing chamber
// change the key and the fields around it. A test opens the window over a prepared row, shows the
// page and its PIX sheet, acts on the key memo and moves the focus away to run the check. The
// pages share one row, so a key or type set through one of them is seen by the others. The helper
// sends characters one at a time, turning a backspace character into the Backspace key, so that
// the filter meets real key events.
void digita(QWidget *controle, const QString &teclas)
{
    for (QChar t : teclas) {
        if (t == QLatin1Char('\b'))
            QTest::keyClick(controle, Qt::Key_Backspace);
        else
            QTest::keyClicks(controle, QString(t));
    }
}

} // namespace

TEST_F(FormasTest, TelephoneKeyTypedAsDigitsGetsItsPlusFiftyFive)
{
    struct Caso
    {
        int tipo;
        QString antes;
        QString teclas;
        QString depois;
    };
    // Type 0 is telephone, 1 e-mail and 2 CPF/CNPJ. The first digit of a telephone brings "+55"
    // with it, so "1198" becomes "+551198"; Backspace then removes the digit and leaves the
    // prefix. A "+" typed first means that no prefix is added: "+1" ends as "1". Letters are
    // dropped from a telephone and punctuation from a CPF/CNPJ, while an e-mail passes unchanged.
    const Caso casos[] = {
        {0, "", "1198", "+551198"},
        {0, "", "11987654321", "+5511987654321"},
        {0, "", "1198765432199", "+5511987654321"}, // 14 at most
        {0, "", "+1", "1"},
        {0, "", "1\b", "+55"},
        {0, "", "1a", "+551"},
        {2, "", "123.456-7", "1234567"},
        {1, "", "joao@x.com", "joao@x.com"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.teclas.toStdString());
        abre(341, true, [&](korva::Query &q) {
            q.fieldByName(QStringLiteral("CHAVE_PIX"))->setValue(c.antes);
        });
        mostraPaginaDe(w->paginaItau->memoChaveItau);
        w->paginaItau->pgcItau->setCurrentWidget(w->paginaItau->TabPix);
        // The type is clicked before typing because it selects both the filter's rules and the
        // length limit; on this page the click also empties the key.
        w->paginaItau->rgTipoChaveItau->button(c.tipo)->click();
        w->setActiveControl(w->paginaItau->memoChaveItau);
        digita(w->paginaItau->memoChaveItau, c.teclas);
        EXPECT_EQ(w->paginaItau->memoChaveItau->text(), c.depois);
        // 14 holds "+55" with eleven digits as well as the 14 digits of a CNPJ; only the e-mail
        // needs 77 here.
        EXPECT_EQ(w->paginaItau->memoChaveItau->maxLength(), c.tipo == 1 ? 77 : 14);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // Freeing the owner takes the window with it; both pointers are cleared so that the next
        // case starts from a new window.
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}

TEST_F(FormasTest, LeavingAKeyChecksItAndKeepsTheFocusWhenRefused)
{
    // One stored key, the refusal expected on leaving it, and the text the row must hold
    // afterwards.
    struct Caso
    {
        int tipo;
        QString chave;
        QString mensagem; // empty: accepted
        QString guardada;
    };
    // The refused keys each break one rule: 12345678900 has wrong check digits, 123456789012 has
    // 12 characters, "+551132654321" is one digit short, "+5500987654321" has area code 00, the
    // long e-mail has 66 + 12 = 78 characters against 77, and the last random key has 35 instead
    // of 36.
    const Caso casos[] = {
        {2, "12345678900", "CPF/CNPJ da Chave Pix inválido!", "12345678900"},
        {2, "11222333000181", "", "11222333000181"},
        {2, "123.456.789-09", "", "12345678909"},
        {2, "123456789012", "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!", "123456789012"},
        {0, "+5511987654321", "", "+5511987654321"},
        {0, "+551132654321", "Chave Pix do tipo Telefone inválida!", "+551132654321"},
        {0, "+5500987654321", "Chave Pix do tipo Telefone inválida!", "+5500987654321"},
        {1, "joao.fazenda.com.br", "O padrão do Tipo Chave E-mail está incorreto", "joao.fazenda.com.br"},
        {1, QString(66, QLatin1Char('a')) + "@fazenda.com", "Chave Pix do tipo E-mail inválida!",
         QString(66, QLatin1Char('a')) + "@fazenda.com"},
        {1, "joao@fazenda.com.br", "", "JOAO@FAZENDA.COM.BR"},
        {3, "123e4567-e89b-12d3-a456-426614174000", "", "123E4567-E89B-12D3-A456-426614174000"},
        {3, "123E4567-E89B-12D3-A456-426614174000", "", "123E4567-E89B-12D3-A456-426614174000"},
        {3, "123e4567-e89b-12d3-a456-42661417400", "Chave Aleatória inválida!",
         "123e4567-e89b-12d3-a456-42661417400"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave.toStdString());
        abre(237, true, [&](korva::Query &q) {
            // The row stores the radio button's index plus one, in two digits: index 2 is "03".
            q.fieldByName(QStringLiteral("TIPO_CHAVE"))
                ->setValue(QStringLiteral("0%1").arg(c.tipo + 1));
            // The key is put into the row before the window opens, so it never meets the keystroke
            // filter and only the exit check judges it. This is how the 78-character e-mail gets
            // in.
            q.fieldByName(QStringLiteral("CHAVE_PIX"))->setValue(c.chave);
        });
        mostraPaginaDe(w->paginaBradescoCnab240->memoChaveBradesco);
        w->paginaBradescoCnab240->pgcBradesco->setCurrentWidget(w->paginaBradescoCnab240->tbPIX);
        w->setActiveControl(w->paginaBradescoCnab240->memoChaveBradesco);
        if (!c.mensagem.isEmpty())
            dialogs->expectMessage(korva::MessageKind::Error,
                                   c.mensagem + QStringLiteral("\nFavor verificar."));
        // Moving to the value edit runs the key's exit; a refusal brings the focus back while the
        // events are processed.
        w->setActiveControl(w->paginaBradescoCnab240->dbeValorBradesco);
        QCoreApplication::processEvents();
        // An accepted key is rewritten in its stored form, with a CPF losing its mask and e-mail
        // and random keys put in capitals; a refused one stays exactly as it was.
        EXPECT_EQ(campo("CHAVE_PIX"), c.guardada);
        EXPECT_EQ(w->activeControl() == w->paginaBradescoCnab240->memoChaveBradesco, !c.mensagem.isEmpty());
        EXPECT_EQ(dialogs->pendingCount(), 0);
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}

TEST_F(FormasTest, ItauKeyTypeChangeEmptiesTheKeyOthersKeepALongerKey)
{
    abre(237, true, [](korva::Query &q) {
        q.fieldByName(QStringLiteral("TIPO_CHAVE"))->setValue(QStringLiteral("02"));
        q.fieldByName(QStringLiteral("CHAVE_PIX"))->setValue(QStringLiteral("joao@fazenda.com.br"));
    });
    mostraPaginaDe(w->paginaBradescoCnab240->memoChaveBradesco);
    w->paginaBradescoCnab240->pgcBradesco->setCurrentWidget(w->paginaBradescoCnab240->tbPIX);
    // Changing to telephone lowers the limit to 14 but does not cut the 19 characters already
    // there.
    w->paginaBradescoCnab240->rgTipoChaveBradesco->button(0)->click();
    EXPECT_EQ(campo("CHAVE_PIX"), QStringLiteral("joao@fazenda.com.br"));
    EXPECT_EQ(w->paginaBradescoCnab240->memoChaveBradesco->maxLength(), 14);
    // Typing past the limit is refused; the longer text stays for the exit's check.
    w->setActiveControl(w->paginaBradescoCnab240->memoChaveBradesco);
    // With the cursor at the end and nothing selected, the next digit could only lengthen the
    // text.
    w->paginaBradescoCnab240->memoChaveBradesco->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->paginaBradescoCnab240->memoChaveBradesco, QStringLiteral("1"));
    EXPECT_EQ(w->paginaBradescoCnab240->memoChaveBradesco->text(), QStringLiteral("joao@fazenda.com.br"));
    // Leaving it, the e-mail text is no telephone key.
    dialogs->expectMessage(korva::MessageKind::Error,
                           QStringLiteral("Chave Pix do tipo Telefone inválida!\nFavor verificar."));
    w->setActiveControl(w->paginaBradescoCnab240->dbeValorBradesco);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->activeControl(), w->paginaBradescoCnab240->memoChaveBradesco);
    // A valid telephone key replaces the refused text; otherwise the exit would refuse it again
    // and hold the focus on this page.
    grava("CHAVE_PIX", QStringLiteral("+5511987654321"));

    mostraPaginaDe(w->paginaItau->memoChaveItau);
    w->paginaItau->pgcItau->setCurrentWidget(w->paginaItau->TabPix);
    // Unlike Bradesco's, this page's type change sets the key to null, even though the key held a
    // valid telephone.
    w->paginaItau->rgTipoChaveItau->button(3)->click();
    EXPECT_TRUE(nulo("CHAVE_PIX"));
    EXPECT_EQ(w->paginaItau->memoChaveItau->maxLength(), 36);
}

TEST_F(FormasTest, BanrisulKeyTypeDecidesWhetherTheAccountIsTyped)
{
    abre(41, true);
    mostraPaginaDe(w->paginaBanrisul->edtBanrisulAgencia);
    // A disabled button ignores click(), so the group has to be enabled before its options are
    // chosen.
    w->paginaBanrisul->ckb_Banrisul_tipo_chave_pix->setEnabled(true);
    w->paginaBanrisul->ckb_Banrisul_tipo_chave_pix->button(4)->click(); // "Dados Bancários"
    // Bank details stand in for a key here, so the branch can be typed and the bank search is
    // available.
    EXPECT_FALSE(w->paginaBanrisul->edtBanrisulAgencia->isReadOnly());
    EXPECT_TRUE(w->paginaBanrisul->psqBancoBanrisul->isEnabled());
    w->paginaBanrisul->ckb_Banrisul_tipo_chave_pix->button(1)->click(); // "E-mail"
    // With a real key type the account fields are closed to typing, since the key takes their
    // place.
    EXPECT_TRUE(w->paginaBanrisul->edtBanrisulAgencia->isReadOnly());
    EXPECT_TRUE(w->paginaBanrisul->edtBanrisulConta->isReadOnly());
    EXPECT_FALSE(w->paginaBanrisul->psqBancoBanrisul->isEnabled());
    EXPECT_EQ(w->paginaBanrisul->edt_Banrisul_chave_pix->maxLength(), 77);
    w->paginaBanrisul->ckb_Banrisul_tipo_chave_pix->setEnabled(false);
    // The handler is called directly because a disabled group takes no click. The e-mail option is
    // still the chosen one, yet the account opens again: the type counts only while the group is
    // enabled.
    w->paginaBanrisul->ckb_Banrisul_tipo_chave_pixClick(w->paginaBanrisul->ckb_Banrisul_tipo_chave_pix);
    EXPECT_FALSE(w->paginaBanrisul->edtBanrisulAgencia->isReadOnly());
}

TEST_F(FormasTest, BanrisulPixChamberOutsidePixTransfersClearsTheKeyAndSaysSo)
{
    // Modality "01" is not a PIX transfer, which is what makes the PIX chamber chosen below out of
    // place.
    abre(41, false, [](korva::Query &q) {
        q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QStringLiteral("01"));
        q.fieldByName(QStringLiteral("CHAVE_PIX"))->setValue(QStringLiteral("+5511987654321"));
        q.fieldByName(QStringLiteral("TIPO_CHAVE"))->setValue(QStringLiteral("01"));
    });
    mostraPaginaDe(w->paginaBanrisul->rgpBanrisulCamaraCompensacao);
    dialogs->expectMessage(korva::MessageKind::Information,
                           QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento "
                                          "= \"Transferências via PIX\""));
    // Button 2 is the PIX chamber; its click shows the message and clears the key while the
    // handler runs.
    w->paginaBanrisul->rgpBanrisulCamaraCompensacao->button(2)->click();
    EXPECT_EQ(dialogs->shown().last().caption, QStringLiteral(".:: Opção Não Disponível ::."));
    EXPECT_EQ(campo("CODIGO_COMPENSACAO"), QStringLiteral("009")); // refused when saved
    // Key and type are cleared together, so no type is left behind without its key.
    EXPECT_TRUE(nulo("CHAVE_PIX"));
    EXPECT_TRUE(nulo("TIPO_CHAVE"));
    // The message does not lock the PIX panel: it stays open with the chamber still set.
    EXPECT_TRUE(w->paginaBanrisul->pnlBanrisulPix->isEnabled());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(FormasTest, SafraChamberClearsTheKeyFieldsOfTheRow)
{
    abre(422, false, [](korva::Query &q) {
        q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QStringLiteral("TED"));
        q.fieldByName(QStringLiteral("CHAVE_PIX"))->setValue(QStringLiteral("X"));
    });
    mostraPaginaDe(w->paginaSafra->rgpSafraCamaraCompensacao);
    // A TED row's chamber is set to "TED" and locked by the page's set-up at every lay-out.
    EXPECT_EQ(campo("CODIGO_COMPENSACAO"), QStringLiteral("02"));
    EXPECT_FALSE(w->paginaSafra->rgpSafraCamaraCompensacao->isEnabled());
    // The set-up fixes the chamber but leaves the key alone; it takes a click on the group to
    // clear it.
    EXPECT_EQ(campo("CHAVE_PIX"), QStringLiteral("X"));
    // Once clickable, the group runs the Banrisul chamber's handler.
    w->paginaSafra->rgpSafraCamaraCompensacao->setEnabled(true);
    w->paginaSafra->rgpSafraCamaraCompensacao->button(0)->click();
    EXPECT_EQ(campo("CODIGO_COMPENSACAO"), QStringLiteral("01"));
    EXPECT_TRUE(nulo("CHAVE_PIX"));
    // Choosing this chamber clears the key silently; the message of the PIX option does not
    // appear.
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(FormasTest, APastedKeySkipsTheKeystrokeFilterAndIsCheckedWhenLeft)
{
    struct Caso
    {
        int tipo;
        QString colado;
        QString mensagem; // empty: accepted
        QString guardada;
    };
    // The lengths decide what gets in: the telephone has 13 characters and the masked CPF exactly
    // 14, so both fit, while "+55 11 98765-4321" has 17. The last key therefore stays empty, and
    // leaving an empty key raises no message.
    const Caso casos[] = {
        // No "+55" for a pasted telephone number: leaving it, it is no telephone key.
        {0, "11 98765-4321", "Chave Pix do tipo Telefone inválida!", "11 98765-4321"},
        // A masked CPF loses its mask.
        {2, "123.456.789-09", "", "12345678909"},
        // Past the type's maximum a paste is refused whole.
        {0, "+55 11 98765-4321", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.colado.toStdString());
        abre(341, true);
        mostraPaginaDe(w->paginaItau->memoChaveItau);
        w->paginaItau->pgcItau->setCurrentWidget(w->paginaItau->TabPix);
        w->paginaItau->rgTipoChaveItau->button(c.tipo)->click();
        w->setActiveControl(w->paginaItau->memoChaveItau);
        // insertPlainText puts the text in without key events, which is how it bypasses the filter
        // while the length limit still applies.
        w->paginaItau->memoChaveItau->insertPlainText(c.colado);
        if (!c.mensagem.isEmpty())
            dialogs->expectMessage(korva::MessageKind::Error,
                                   c.mensagem + QStringLiteral("\nFavor verificar."));
        w->setActiveControl(w->paginaItau->dbeValorItau);
        QCoreApplication::processEvents();
        EXPECT_EQ(campo("CHAVE_PIX"), c.guardada);
        EXPECT_EQ(w->activeControl() == w->paginaItau->memoChaveItau, !c.mensagem.isEmpty());
        EXPECT_EQ(dialogs->pendingCount(), 0);
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}

TEST_F(FormasTest, TelephoneKeyIsLeftWithTabAndReplacedAfterCtrlA)
{
    abre(237, false, [](korva::Query &q) {
        q.fieldByName(QStringLiteral("TIPO_CHAVE"))->setValue(QStringLiteral("01"));
        q.fieldByName(QStringLiteral("CHAVE_PIX"))->setValue(QStringLiteral("+5511987654321"));
    });
    mostraPaginaDe(w->paginaBradescoCnab240->memoChaveBradesco);
    w->paginaBradescoCnab240->pgcBradesco->setCurrentWidget(w->paginaBradescoCnab240->tbPIX);
    // Tab moves the focus within the active window, so the window is activated first.
    w->activateWindow();
    w->setActiveControl(w->paginaBradescoCnab240->memoChaveBradesco);
    QCoreApplication::processEvents();
    // The filter sees Tab as well and must let it through, neither swallowing it nor adding it to
    // the key.
    QTest::keyClick(w->paginaBradescoCnab240->memoChaveBradesco, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_NE(w->activeControl(), w->paginaBradescoCnab240->memoChaveBradesco);
    EXPECT_EQ(w->paginaBradescoCnab240->memoChaveBradesco->text(), QStringLiteral("+5511987654321"));

    w->setActiveControl(w->paginaBradescoCnab240->memoChaveBradesco);
    QCoreApplication::processEvents();
    // Ctrl+A as the keyboard sends it: the key with its control character.
    QTest::sendKeyEvent(QTest::Press, w->paginaBradescoCnab240->memoChaveBradesco, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, w->paginaBradescoCnab240->memoChaveBradesco, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
    EXPECT_EQ(w->paginaBradescoCnab240->memoChaveBradesco->textCursor().selectedText(), QStringLiteral("+5511987654321"));
    // The stored key already fills the limit of 14, so the first digit is accepted only because it
    // replaces the selection. Typing starts again from nothing, and "+55" is put before the eleven
    // new digits.
    QTest::keyClicks(w->paginaBradescoCnab240->memoChaveBradesco, QStringLiteral("21912345678"));
    EXPECT_EQ(w->paginaBradescoCnab240->memoChaveBradesco->text(), QStringLiteral("+5521912345678"));
    w->setActiveControl(w->paginaBradescoCnab240->dbeValorBradesco);
    QCoreApplication::processEvents();
    EXPECT_EQ(campo("CHAVE_PIX"), QStringLiteral("+5521912345678"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(FormasTest, KeyLengthFollowsTheStoredOrTakenKeyTypeWithoutAClick)
{
    // Stored type codes with their limits: "02" e-mail, "01" telephone, "03" CPF/CNPJ and "04"
    // random key.
    const std::pair<const char *, int> casos[] = {{"02", 77}, {"01", 14}, {"03", 14}, {"04", 36}};
    for (const auto &[tipo, tamanho] : casos) {
        SCOPED_TRACE(tipo);
        abre(237, false, [&](korva::Query &q) {
            q.fieldByName(QStringLiteral("TIPO_CHAVE"))->setValue(QString::fromLatin1(tipo));
        });
        // The key memos of four banks' pages are checked although the window is open for bank 237,
        // because they take their limit from the same row.
        for (korva::DBMemo *chave : {w->paginaItau->memoChaveItau, w->paginaBradescoCnab240->memoChaveBradesco, w->paginaSofisa->edt_Sofisa_chave_pix,
                                     w->paginaBanrisul->edt_Banrisul_chave_pix})
            EXPECT_EQ(chave->maxLength(), tamanho) << chave->objectName().toStdString();
        // A type taken into the row (the supplier's) limits the key as well.
        grava("TIPO_CHAVE", QStringLiteral("02"));
        // For the last three cases this is a real change, from 14 or 36 to 77; in the first the
        // type was already "02".
        EXPECT_EQ(w->paginaBradescoCnab240->memoChaveBradesco->maxLength(), 77);
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}
