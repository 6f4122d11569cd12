// The pages whose forms of payment come from the database (Banrisul, Safra, Sofisa, Sicoob): the
// four lists, the set-up of each code's sheet and the clearing of a new row.
#include "formas_fixture.h"

#include "support/capturas.h"

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// The banks' rows of the four views, as the demo has them (a few codes each).
const char *const listasBancos = R"(
    INSERT INTO korva_fin.modalidade_pagto_banco VALUES
        (41, '01', 'Crédito em Conta Corrente', 'C', 'S'), (41, '10', 'OP à Disposição', 'C', 'S'),
        (41, '45', 'Transferências via PIX', 'P', 'S'), (41, '17', 'Tributo - GPS', 'I', 'N'),
        (637, '01', 'Crédito em Conta Corrente', 'C', 'S'), (637, '41', 'TED', 'C', 'S'),
        (637, '31', 'Títulos de Outros Bancos', 'T', 'N'), (637, '50', 'Débito', 'C', 'N'),
        (422, 'CHQ', 'Cheque Administrativo', 'C', 'N'), (756, '16', 'DARF Normal', 'I', 'N');
    INSERT INTO korva_fin.finalidade_doc_pagto VALUES (41, '20', 'Pagamento a Fornecedores'),
        (41, '3', 'Pagamento de Duplicatas/Títulos'), (637, '20', 'Pagamento a Fornecedores');
    INSERT INTO korva_fin.comp_tipo_servico_pagto VALUES (41, '01', 'Crédito em Conta');
    INSERT INTO korva_fin.finalidade_ted_pagto VALUES (41, '5', 'Pagamento de Fornecedores');
)";

} // namespace

// Checks that the four lists hold the paying bank's rows alone, that a pick writes both the code
// and its text, and that reopening the lists follows a change of bank.
TEST_F(FormasTest, BankListsAreReadForThePayingBankAndAPickStoresCodeAndText)
{
    // Inserted before the form opens. The rows of several banks are mixed on purpose: of ten forms
    // of payment four belong to bank 41, and of three DOC purposes two do, which are the counts
    // expected below.
    exec(listasBancos);
    abre(41, true);
    w->AbreListasModalidadeBanco();
    EXPECT_EQ(w->Q_ModalidadePagFor.recordCount(), 4);
    EXPECT_EQ(w->Q_FinalidadeDocPagto.recordCount(), 2);
    EXPECT_EQ(w->Q_CompTipoServicoPagto.recordCount(), 1);
    EXPECT_EQ(w->Q_FinalidadeTedPagto.recordCount(), 1);
    // Sorted by text: "Crédito…", "OP…", "Transferências…", "Tributo…".
    ASSERT_EQ(w->paginaBanrisul->dblcbBanrisulFormaLancamento->count(), 4);
    // Index 1 is the second text in sorted order, "OP à Disposição", so "10" is the code to be
    // stored.
    escolhe(w->paginaBanrisul->dblcbBanrisulFormaLancamento, 1);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), QStringLiteral("10"));
    EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), QStringLiteral("OP à Disposição"));
    EXPECT_EQ(w->paginaBanrisul->cmbBanrisulTipoPagamento->count(), 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    retrato(QStringLiteral("banrisul"));

    // A bank without rows offers no form of payment.
    grava("CODIGO_BANCO_MODALIDADE", 756);
    // Bank 756 had a single row, "16". The other banks keep theirs, so an empty list also shows
    // that no foreign rows slip in.
    exec("DELETE FROM korva_fin.modalidade_pagto_banco WHERE codigo_banco = 756");
    // The lists are read again explicitly, now for the bank just written to
    // CODIGO_BANCO_MODALIDADE.
    w->AbreListasModalidadeBanco();
    EXPECT_EQ(w->paginaSicoob->dblcbSicoobFormaLancamento->count(), 0);
}

// Runs the set-up and then the clearing for five codes, and checks what the two leave together:
// the account sheet, the clearing chamber with its code, and the PIX panel.
TEST_F(FormasTest, BanrisulSetUpAndClearingByCode)
{
    struct Caso
    {
        const char *codigo;
        bool nova;
        // State of the chamber group after both routines have run, not after the set-up alone.
        bool camaraHabilitada;
        const char *compensacao; // nullptr: null
    };
    // Every case starts with "700" stored. A new "01" loses it, a new "10" and an edited "41"
    // change it to "018", a new "45" to "009", and an edited "05" ends with the "700" it began
    // with.
    const Caso casos[] = {
        {"10", true, false, "018"}, // set-up leaves it enabled, clearing writes and disables
        {"05", false, false, "700"},
        {"01", true, true, nullptr},
        {"41", false, false, "018"},
        {"45", true, true, "009"}, // the clearing routine enables it first and keeps it so
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        abre(41, c.nova, [&](korva::Query &q) {
            q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QString::fromLatin1(c.codigo));
            q.fieldByName(QStringLiteral("CODIGO_COMPENSACAO"))->setValue(QStringLiteral("700"));
        });
        mostraPaginaDe(w->paginaBanrisul->pgcBanrisulTipoDocumentos);
        // The set-up comes before the clearing, and the order shows in the result: for "10" it is
        // the later routine that has the last word on the chamber group.
        w->paginaBanrisul->ConfiguraModalidade();
        w->paginaBanrisul->LimpaCamposModalidade();
        EXPECT_EQ(w->paginaBanrisul->pgcBanrisulTipoDocumentos->currentWidget(), w->paginaBanrisul->tabBanrisulContaCorrente);
        EXPECT_EQ(w->paginaBanrisul->rgpBanrisulCamaraCompensacao->isEnabled(), c.camaraHabilitada);
        if (c.compensacao)
            EXPECT_EQ(campo("CODIGO_COMPENSACAO"), QString::fromLatin1(c.compensacao));
        else
            EXPECT_TRUE(nulo("CODIGO_COMPENSACAO"));
        // The PIX panel is usable for "45" and has to be disabled for the other four codes.
        EXPECT_EQ(w->paginaBanrisul->pnlBanrisulPix->isEnabled(), QLatin1String(c.codigo) == QLatin1String("45"));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        if (QLatin1String(c.codigo) == QLatin1String("45"))
            retrato(QStringLiteral("banrisul_pix"));
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}

// Runs the same clearing twice, differing only in the key type the user chose. Payment by key
// drops the supplier's bank and account; payment by bank data ("05") must keep what was typed.
TEST_F(FormasTest, BanrisulPixOnANewRowTakesTheSuppliersKeyUnlessPaidByBankData)
{
    for (const bool dadosBancarios : {false, true}) {
        SCOPED_TRACE(dadosBancarios);
        abre(41, true, [&](korva::Query &q) {
            q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QStringLiteral("45"));
        });
        mostraPaginaDe(w->paginaBanrisul->pgcBanrisulTipoDocumentos);
        // The opening's lay-out already took the supplier's key; the user then types an account
        // and, in the second case, picks "Dados Bancários" (the set-up clears a new row's key
        // type, so the choice is the user's, after the opening).
        grava("CODIGO_BANCO_FORNECEDOR", 341);
        grava("CONTA_CORRENTE_FORNECEDOR", 777);
        grava("TIPO_CHAVE", dadosBancarios ? QStringLiteral("05") : QString());
        // Emptied just before the clearing, so the key found afterwards can only have been filled
        // in by LimpaCamposModalidade.
        grava("CHAVE_PIX", QString());
        w->paginaBanrisul->LimpaCamposModalidade();
        EXPECT_EQ(campo("CODIGO_COMPENSACAO"), QStringLiteral("009"));
        EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
        // The key is filled in either way. With "05" the bank 341 and the key type survive;
        // without it both account fields become null and the type becomes "02", the one stored for
        // an e-mail key.
        if (dadosBancarios) {
            EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("341"));
            EXPECT_EQ(campo("TIPO_CHAVE"), QStringLiteral("05"));
            EXPECT_EQ(campo("CHAVE_PIX"), QStringLiteral("joao@fazenda.com.br"));
        } else {
            EXPECT_TRUE(nulo("CODIGO_BANCO_FORNECEDOR"));
            EXPECT_TRUE(nulo("CONTA_CORRENTE_FORNECEDOR"));
            EXPECT_EQ(campo("TIPO_CHAVE"), QStringLiteral("02"));
            EXPECT_EQ(campo("CHAVE_PIX"), QStringLiteral("joao@fazenda.com.br"));
        }
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}

// Covers the tax sheets of three banks with one set of checks. Code "16" asks for a full date and
// keeps the reference number; "17", "18" and "21" hide the reference and lose it.
TEST_F(FormasTest, TaxSheetsCaptionTheYearAndAskTheReferenceOnlyForDarfNormal)
{
    struct Caso
    {
        double banco;
        const char *codigo;
        const char *legenda;
        int tamanho;
    };
    // The length limit is that of the mask in the caption: MMAAAA gives 6 characters and DDMMAAAA
    // gives 8. Code "18" shares the long mask with "16" but not the reference, so the two rules
    // are tested apart.
    const Caso casos[] = {{41, "17", "Exercício (MMAAAA)", 6}, {41, "16", "Exercício (DDMMAAAA)", 8},
                          {41, "18", "Exercício (DDMMAAAA)", 8}, {637, "21", "Exercício (MMAAAA)", 6},
                          {756, "16", "Exercício (DDMMAAAA)", 8}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        abre(c.banco, true, [&](korva::Query &q) {
            q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QString::fromLatin1(c.codigo));
            // This and the INSS code are filled for every case, so a null found after the clearing
            // is the routine's work and not an empty start.
            q.fieldByName(QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"))->setValue(QStringLiteral("123"));
            q.fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"))->setValue(2100);
        });
        // Filled by the branch of the bank at hand, so that the checks after it can be written
        // once for the three pages.
        QLabel *legenda = nullptr;
        QLineEdit *exercicio = nullptr;
        QWidget *referencia = nullptr;
        // Comparing a double for equality is exact here, since small whole numbers such as 41 and
        // 637 have an exact representation.
        if (c.banco == 41) {
            mostraPaginaDe(w->paginaBanrisul->pgcBanrisulTipoDocumentos);
            w->paginaBanrisul->ConfiguraModalidade();
            w->paginaBanrisul->LimpaCamposModalidade();
            legenda = w->paginaBanrisul->LblExercicioBanrisul;
            exercicio = w->paginaBanrisul->edtExercicioBanrisul;
            referencia = w->paginaBanrisul->edtBanrisulTributoNumeroReferencia;
            // Checked for Banrisul alone: a tax has no favoured party to show.
            EXPECT_FALSE(w->paginaBanrisul->PnlBanrisulFavorecido->isVisible());
        } else if (c.banco == 637) {
            mostraPaginaDe(w->paginaSofisa->pgcSofisaTipoDocumentos);
            w->paginaSofisa->ConfiguraModalidade();
            w->paginaSofisa->LimpaCamposModalidade();
            legenda = w->paginaSofisa->LblExercicioSofisa;
            exercicio = w->paginaSofisa->edtExercicioSofisa;
            referencia = w->paginaSofisa->edtSofisaTributoNumeroReferencia;
        } else {
            mostraPaginaDe(w->paginaSicoob->pgcSicoobTipoDocumentos);
            w->paginaSicoob->ConfiguraModalidade();
            w->paginaSicoob->LimpaCamposModalidade();
            legenda = w->paginaSicoob->LblExercicioSicoob;
            exercicio = w->paginaSicoob->DBEditExercicioSicoob;
            referencia = w->paginaSicoob->edtSicoobTributoNumeroReferencia;
        }
        const bool darfNormal = QLatin1String(c.codigo) == QLatin1String("16");
        EXPECT_EQ(legenda->text(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(exercicio->maxLength(), c.tamanho);
        // isVisible is true in Qt only when every parent is visible too, which is why the bank's
        // page was brought up before the routines ran.
        EXPECT_EQ(referencia->isVisible(), darfNormal);
        EXPECT_EQ(nulo("NUMERO_REFERENCIA_TRIBUTO"), !darfNormal);
        // Follows the reference number: the INSS code stays for "16" and is cleared for the other
        // codes, "17" included.
        EXPECT_EQ(nulo("CODIGO_PARAMETRO_PAG_INSS"), !darfNormal);
        // The purpose is "3" for all five cases, whatever the bank or the tax.
        EXPECT_EQ(campo("FINALIDADE_DOC"), QStringLiteral("3"));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        if (c.banco == 41 && darfNormal)
            retrato(QStringLiteral("banrisul_tributo"));
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}

// Compares new and edited rows on the Sofisa page. Code "41" appears once in each state and must
// end with the same chamber, "018", and a disabled group.
TEST_F(FormasTest, SofisaClearingChamberIsWrittenOnceWhateverTheRowState)
{
    struct Caso
    {
        const char *codigo;
        bool nova;
        const char *compensacao;
        bool camaraHabilitada;
    };
    // The row starts with "999", which no case expects, so each result shows a real change: "018"
    // for "41", null for "50" and "700" for "03". Only "50" leaves the group for the user to
    // choose from.
    const Caso casos[] = {{"41", false, "018", false}, {"41", true, "018", false},
                          {"50", true, nullptr, true}, {"03", false, "700", false}};
    for (const Caso &c : casos) {
        // The row state is part of the trace because "41" occurs twice and the code alone would
        // not say which case failed.
        SCOPED_TRACE(std::string(c.codigo) + (c.nova ? " new" : " edited"));
        abre(637, c.nova, [&](korva::Query &q) {
            q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QString::fromLatin1(c.codigo));
            q.fieldByName(QStringLiteral("CODIGO_COMPENSACAO"))->setValue(QStringLiteral("999"));
        });
        mostraPaginaDe(w->paginaSofisa->pgcSofisaTipoDocumentos);
        w->paginaSofisa->ConfiguraModalidade();
        w->paginaSofisa->LimpaCamposModalidade();
        if (c.compensacao)
            EXPECT_EQ(campo("CODIGO_COMPENSACAO"), QString::fromLatin1(c.compensacao));
        else
            EXPECT_TRUE(nulo("CODIGO_COMPENSACAO"));
        EXPECT_EQ(w->paginaSofisa->rgpSofisaCamaraCompensacao->isEnabled(), c.camaraHabilitada);
        // The TED purpose is a default for new rows. An edited row reads back as an empty text,
        // which this comparison does not tell apart from null.
        EXPECT_EQ(campo("FINALIDADE_TED"), c.nova ? QStringLiteral("5") : QString());
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}

// Changes a new row to "01" from a slip ("31") and from a TED ("41"). Only the change from the
// slip may wipe the barcode type and the two labels read from it.
TEST_F(FormasTest, SofisaLeavingSlipsForAnAccountClearsTheSlipReading)
{
    for (const char *anterior : {"31", "41"}) {
        SCOPED_TRACE(anterior);
        abre(637, true, [&](korva::Query &q) {
            q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QString::fromLatin1(anterior));
        });
        mostraPaginaDe(w->paginaSofisa->pgcSofisaTipoDocumentos);
        // Run once while the former code is still on the row. The row holds "01" by the second
        // call, so the former code has to be remembered outside MODALIDADE_PAGAMENTO for the two
        // cases to differ.
        w->paginaSofisa->LimpaCamposModalidade();
        // The reading is put in after the first clearing, which leaves the second call to decide
        // whether it stays.
        grava("ID_TIPO_CODBAR", 3);
        w->paginaSofisa->LblBancoFornSofisa->setText(QStringLiteral("BRADESCO"));
        w->paginaSofisa->LblTipoCodigoBarraSofisa->setText(QStringLiteral("Boleto"));
        grava("MODALIDADE_PAGAMENTO", QStringLiteral("01"));
        w->paginaSofisa->LimpaCamposModalidade();
        // True for "31" alone; the three checks below expect the column null and both labels empty
        // in that case, and all three kept for "41".
        const bool deBoleto = QLatin1String(anterior) == QLatin1String("31");
        EXPECT_EQ(nulo("ID_TIPO_CODBAR"), deBoleto);
        EXPECT_EQ(w->paginaSofisa->LblBancoFornSofisa->text().isEmpty(), deBoleto);
        EXPECT_EQ(w->paginaSofisa->LblTipoCodigoBarraSofisa->text().isEmpty(), deBoleto);
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}

// Calls the clearing of the four pages in turn on one edited row, pages of other banks included.
// The amount and the person type must survive all of them, since on an edited row they are data
// already saved.
TEST_F(FormasTest, ClearingRoutinesDoNothingOnAnEditedRow)
{
    abre(637, false, [](korva::Query &q) {
        q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QStringLiteral("01"));
        // On a new row with the same code "01" the Banrisul clearing empties this amount, so a
        // surviving 10 shows that the row state made the difference.
        q.fieldByName(QStringLiteral("VALOR_DOCUMENTO"))->setValue(10);
        q.fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO"))->setValue(QStringLiteral("J"));
    });
    w->paginaSofisa->LimpaCamposModalidade();
    w->paginaSicoob->LimpaCamposModalidade();
    w->paginaBanrisul->LimpaCamposModalidade();
    w->paginaSafra->LimpaCamposModalidade();
    EXPECT_EQ(campo("VALOR_DOCUMENTO"), QStringLiteral("10"));
    EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J"));
}

// Lays out the same Safra sheet for a cheque and for a TED. The caption and the chamber group tell
// them apart, while document type and payment indicator end up equal.
TEST_F(FormasTest, SafraChequeAndTransfersLayOutTheAccountSheet)
{
    for (const char *codigo : {"CHQ", "TED"}) {
        SCOPED_TRACE(codigo);
        abre(422, true, [&](korva::Query &q) {
            q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QString::fromLatin1(codigo));
            // Starts as "DUP" so that the "OUT" checked below is seen to replace a value and not
            // merely fill a gap.
            q.fieldByName(QStringLiteral("TIPO_DOCUMENTO"))->setValue(QStringLiteral("DUP"));
        });
        mostraPaginaDe(w->paginaSafra->pgcSafraTipoDocumentos);
        w->paginaSafra->ConfiguraModalidade();
        w->paginaSafra->LimpaCamposModalidade();
        const bool cheque = QLatin1String(codigo) == QLatin1String("CHQ");
        // The tab is looked up by its widget, so the caption check does not depend on the order of
        // the tabs.
        const int aba = w->paginaSafra->pgcSafraTipoDocumentos->indexOf(w->paginaSafra->tabSafraContaCorrente);
        EXPECT_EQ(w->paginaSafra->pgcSafraTipoDocumentos->tabText(aba),
                  cheque ? QStringLiteral("Cheque Administrativo")
                         : QStringLiteral("DOC / TED / Crédito em Conta"));
        EXPECT_EQ(w->paginaSafra->rgpSafraCamaraCompensacao->isVisible(), !cheque);
        EXPECT_EQ(campo("TIPO_DOCUMENTO"), QStringLiteral("OUT"));
        EXPECT_EQ(campo("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
        // A cheque hides the chamber group, and its stored code is left unchecked; a TED has to
        // get "02".
        if (!cheque) {
            EXPECT_EQ(campo("CODIGO_COMPENSACAO"), QStringLiteral("02"));
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        retrato(QStringLiteral("safra_%1").arg(QString::fromLatin1(codigo)));
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}

// Repeats the lay-out on the same new row to show that the clearing works at each call and not
// just at the first.
TEST_F(FormasTest, ANewRowLosesWhatTheCodeDoesNotUseAtEveryLayOut)
{
    abre(41, true, [](korva::Query &q) {
        q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QStringLiteral("01"));
    });
    mostraPaginaDe(w->paginaBanrisul->pgcBanrisulTipoDocumentos);
    for (int vez = 0; vez < 2; ++vez) {
        // Written again at the start of both rounds; otherwise the second would find the columns
        // already null and prove nothing.
        grava("VALOR_DOCUMENTO", 5);
        grava("ID_FGTS", QStringLiteral("9"));
        w->paginaBanrisul->ConfiguraModalidade();
        w->paginaBanrisul->LimpaCamposModalidade();
        EXPECT_TRUE(nulo("VALOR_DOCUMENTO")) << vez;
        EXPECT_TRUE(nulo("ID_FGTS")) << vez;
        // The defaults hold after both rounds. An account credit takes purpose "20", where the tax
        // codes above take "3".
        EXPECT_EQ(campo("FINALIDADE_DOC"), QStringLiteral("20"));
        EXPECT_EQ(campo("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
    }
}

// A page kept for review lands under the build tree (or where KORVA_CAPTURAS says), never in the
// folder the program was started from: a run from the repository root once left its pictures
// there.
TEST_F(FormasTest, PagesKeptForReviewGoUnderTheBuildTreeNotTheStartingFolder)
{
    // Declared first, so it outlives the steps below; its destructor removes the folder at the end
    // of the test.
    QTemporaryDir inicio;
    ASSERT_TRUE(inicio.isValid());
    // Kept so that the process can return to its folder: the current directory is shared by the
    // whole program, and later tests would otherwise run in one that has been removed.
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(inicio.path()));
    abre(41, true);
    const QString arquivo = korva::test::arquivoCaptura(QStringLiteral("formas_revisao"));
    // A picture from an earlier run would satisfy the final check, so it is removed before retrato
    // writes a new one.
    QFile::remove(arquivo);
    retrato(QStringLiteral("revisao"));
    // Restored before the checks and before the temporary folder goes away.
    QDir::setCurrent(antes);
    const QDir pasta(inicio.path());
    // On failure the names of the files found are listed, which shows what was written to the
    // starting folder.
    EXPECT_TRUE(pasta.isEmpty()) << pasta.entryList().join(u' ').toStdString();
    // The name given to retrato was "revisao" and the file looked for is "formas_revisao", so the
    // prefix is part of what is tested.
    EXPECT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
}
