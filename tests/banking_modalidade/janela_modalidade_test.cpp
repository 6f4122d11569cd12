// The payment-modality window on its own: its pages and the data sources it finds.
#include "modalidade_fixture.h"

#include "platform/silent_abort.h"
#include "platform/ui/translation_dispatcher.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_memo.h"
#include "platform/ui/data/db_radio_group.h"
#include "platform/ui/data/db_time_edit.h"
#include "platform/ui/speed_button.h"

#include <QImage>
#include <QTest>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

// Drives the payment-modality window over a real database and checks its widgets, its row and what
// is stored. Apart from the first test, which builds owner and window by hand, a test stores rows
// with modalidade() or fills a new one in an insert hook, opens the owner with abreDono(), and
// opens the window with AlteraRegistro or NovoRegistro. Expected message boxes and the callback
// that acts inside the window are queued before that call, because the callback does its checks
// and leaves the window while it is open. MainTable is the row being edited, so a test either
// queues an answer for the save question or cancels the row before leaving.
TEST_F(ModalidadeTest, WindowHasOnePagePerPayingBank)
{
    // The owner comes first because the window is built on its two data sources, the title and the
    // title's modalities.
    korva::createForm(dono, app.get());
    korva::createForm(F_Titulo_Pagar_Detalhe_Modalidade, dono, dono->DS_TituloPagar,
                          dono->DS_Titulo_Modalidade);
    TF_Titulo_Pagar_Detalhe_Modalidade &w = *F_Titulo_Pagar_Detalhe_Modalidade;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Modalidade de Pagamento"));
    // Object names are gathered in tab order and compared as one string, so a page added, dropped,
    // renamed or moved fails the test. There are thirteen names for twelve banks, as bank 237 has
    // one page for each of its two layouts.
    QStringList paginas;
    for (int i = 0; i < w.PageControl1->count(); ++i)
        paginas << w.PageControl1->widget(i)->objectName();
    EXPECT_EQ(paginas.join(u','),
              QStringLiteral("TabBradesco,TabHSBC,TabBrasil,TabReal,TabUnibanco,TabCitibank,TabItau,"
                             "TabSantander,TabBradescoCNAB240,TbSSicoob,tabSofisa,tabBanrisul,"
                             "tabSafra"));
    EXPECT_EQ(w.B_Leitor->text(), QStringLiteral("&Leitor"));
    EXPECT_EQ(w.B_AtualizaCadForn->text(), QStringLiteral("&Atualizar Fornecedor"));
    EXPECT_TRUE(w.SQL_TipoDocUnb.contains(QStringLiteral("('9016', ")));
    // The window follows the user's language.
    app->translations().setActiveLanguage(2);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Modalidad de Pago"));
    EXPECT_EQ(w.B_AtualizaCadForn->text(), QStringLiteral("&Actualizar Proveedor"));
    // Under language 3 the bank's name on the tab is expected as it stands, while the label inside
    // its page is translated.
    app->translations().setActiveLanguage(3);
    EXPECT_EQ(w.PageControl1->tabText(w.PageControl1->indexOf(w.TabBrasil)), QStringLiteral("Banco do Brasil"));
    EXPECT_EQ(w.paginaBancoBrasil->lblFavorecidoBB->text(), QStringLiteral("Payee"));
    // Going back to language 1 must bring the first text back, so a translation may not lose the
    // source text it replaced.
    app->translations().setActiveLanguage(1);
    EXPECT_EQ(w.paginaBancoBrasil->lblFavorecidoBB->text(), QStringLiteral("Favorecido"));
}

namespace {

using korva::MessageKind;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

// Reads a column of the row under edit as text, whatever its type: a bank number is compared as
// "237" and a cleared one as "". It shows pending changes, not what the database holds.
QString campo(Janela &w, const char *nome)
{
    return w.MainTable->fieldByName(QString::fromLatin1(nome))->asString();
}

// Tells whether the tab can be seen, not whether it is the current one. A widget that is no page
// of pc has index -1, for which Qt answers false.
bool abaVisivel(QTabWidget *pc, QWidget *aba)
{
    return pc->isTabVisible(pc->indexOf(aba));
}

} // namespace

// Both rows are stored with an account, a QR code and a key, more than either Pix code carries.
// Opening them must drop the account from both, the QR code from code 45 and the key from code 47.
TEST_F(ModalidadeTest, OpeningPixRowsClearsWhatTheyDoNotCarry)
{
    // The list starts with a comma because it is appended to the columns modalidade() already
    // fills. The values passed with it follow the same order, so 237 is the bank, 1234 the agency
    // and 555 the account.
    const std::string conta = ", codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor, "
                              "pix_qrcode, tipo_chave, chave_pix";
    modalidade(1, 341, "45", conta, ", 237, 1234, 555, 'QR-1', '01', '67999990000'");
    modalidade(2, 341, "47", conta, ", 237, 1234, 555, 'QR-2', '01', '67999990000'");
    DonoModalidade &d = abreDono();
    korva::Query &m = d.Q_Titulo_Modalidade;
    // What should be left after opening: row 1 (code 45) keeps only its key, row 2 (code 47) only
    // its QR code.
    struct Caso {
        int id;
        const char *conta, *qr, *chave;
    } casos[] = {{1, "", "", "67999990000"}, {2, "", "QR-2", ""}};
    for (const Caso &c : casos) {
        m.locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), c.id);
        // The test types nothing, yet leaving asks, because the clearing done on opening already
        // counts as a change. "No" leaves the stored row as it was.
        dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                               korva::ModalResult::No);
        modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
            EXPECT_EQ(campo(w, "CONTA_CORRENTE_FORNECEDOR"), c.conta) << c.id;
            EXPECT_EQ(campo(w, "CODIGO_BANCO_FORNECEDOR"), "") << c.id;
            EXPECT_EQ(campo(w, "PIX_QRCODE"), c.qr) << c.id;
            EXPECT_EQ(campo(w, "CHAVE_PIX"), c.chave) << c.id;
            EXPECT_TRUE(abaVisivel(w.PageControl1, w.TabItau));
            EXPECT_EQ(w.paginaItau->pgcItau->currentWidget(), w.paginaItau->TabPix);
            // The memo of the part that was cleared is also disabled, so the user cannot type back
            // what the code does not carry: the QR memo is open for row 2 only and the key memo
            // for row 1 only.
            EXPECT_EQ(w.paginaItau->memoQRCodeItau->isEnabled(), c.id == 2);
            EXPECT_EQ(w.paginaItau->memoChaveItau->isEnabled(), c.id == 1);
            korva::userClick(w.B_Sair);
        });
        F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(m);
    }
    // A new QR row keeps the supplier's account, taken for what the row lacks.
    m.afterInsert = [](korva::DataSet &ds) {
        // NovoRegistro makes the row itself, so its key, its title and its bank and code are given
        // in this hook, to be there when the window sets itself up.
        ds.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))->setValue(3);
        ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->setValue(10);
        ds.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->setValue(341);
        ds.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QStringLiteral("47"));
    };
    dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                           korva::ModalResult::No);
    modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
        // The stored rows above hold account 555, so 56789 with digit 0 can only have come from
        // the supplier's record. Nothing is cleared here, although code 47 loses its account when
        // a stored row is opened.
        EXPECT_EQ(campo(w, "CODIGO_BANCO_FORNECEDOR"), "237");
        EXPECT_EQ(campo(w, "CODIGO_AGENCIA_FORNECEDOR"), "1234");
        EXPECT_EQ(campo(w, "CONTA_CORRENTE_FORNECEDOR"), "56789");
        EXPECT_EQ(campo(w, "DIGITO_CONTA_FORNECEDOR"), "0");
        korva::userClick(w.B_Sair);
    });
    F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(m);
}

// The row has the same code as row 1 of the test before and also carries an account and a QR code,
// but here both must survive the opening. No question is queued either, since an untouched row is
// left without one.
TEST_F(ModalidadeTest, ReadOnlyViewWritesNothingIntoTheRow)
{
    // The rights row is what makes the view read-only, so it is inserted before the owner and the
    // window open. The user name is put in upper case, as these tables hold it.
    exec("INSERT INTO korva.direito_usuario VALUES (upper(session_user), 1, 1, 1)");
    modalidade(1, 341, "45", ", codigo_banco_fornecedor, conta_corrente_fornecedor, pix_qrcode",
               ", 237, 555, 'QR-1'");
    DonoModalidade &d = abreDono();
    modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
        EXPECT_EQ(campo(w, "CONTA_CORRENTE_FORNECEDOR"), "555");
        EXPECT_EQ(campo(w, "PIX_QRCODE"), "QR-1");
        korva::userClick(w.B_Sair);
    });
    F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(d.Q_Titulo_Modalidade);
}

// With a separate payee the new row takes its account from that payee, 341/4321/98765, where the
// supplier alone would give 237/1234/56789. Fields filled this way are not the user's to change,
// so the page locks them.
TEST_F(ModalidadeTest, SeparatePayeeGivesEveryPayeeFieldAndLocksThem)
{
    // The argument is the one difference from the plain opening used elsewhere, and with it the
    // payee's data replaces the supplier's.
    DonoModalidade &d = abreDono(7);
    d.Q_Titulo_Modalidade.afterInsert = [](korva::DataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))->setValue(3);
        ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->setValue(10);
        ds.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->setValue(1);
        ds.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QStringLiteral("01"));
    };
    dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                           korva::ModalResult::No);
    modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
        EXPECT_EQ(campo(w, "TIPO_PESSOA_FAVORECIDO"), "J");
        EXPECT_EQ(campo(w, "CNPJ_CPF_FAVORECIDO"), "11.222.333/0001-81");
        EXPECT_EQ(campo(w, "CODIGO_BANCO_FORNECEDOR"), "341");
        EXPECT_EQ(campo(w, "CODIGO_AGENCIA_FORNECEDOR"), "4321");
        EXPECT_EQ(campo(w, "CONTA_CORRENTE_FORNECEDOR"), "98765");
        EXPECT_EQ(campo(w, "RAZAO_SOCIAL_FAVORECIDO"), "AGROPECUÁRIA FAVORECIDA");
        // Edits and the radio group are locked by being read-only, so their values stay readable,
        // while the bank search and the supplier update button are disabled outright.
        EXPECT_TRUE(w.paginaBancoBrasil->dbeContaBB->isReadOnly());
        EXPECT_TRUE(w.paginaBancoBrasil->dbeCnpjCpfBB->isReadOnly());
        EXPECT_TRUE(w.paginaBancoBrasil->rgTipoPessoaBB->isReadOnly());
        EXPECT_FALSE(w.paginaBancoBrasil->psqBancoBB->isEnabled());
        EXPECT_FALSE(w.B_AtualizaCadForn->isEnabled());
        korva::userClick(w.B_Sair);
    });
    F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(d.Q_Titulo_Modalidade);
}

// Runs the window through pairs of bank and code. For each one exactly one bank page may be
// visible, the named inner sheet must be current, and the case's own checks cover panels, labels
// and enabled state.
TEST_F(ModalidadeTest, FieldSetUpByBankAndCode)
{
    struct Caso {
        int banco;
        const char *codigo;
        // The layout written to the bank before opening. It decides the page where a bank has two:
        // 237 shows TabBradesco under PAGFOR and TabBradescoCNAB240 under CNAB 240.
        const char *leiaute;
        const char *pagina;
        // Object name of the inner sheet that must be current; empty skips that check, as for bank
        // 756.
        const char *folha;
        std::function<void(Janela &)> confere;
    };
    // confere is called for every case, and calling an empty std::function throws, so a case with
    // nothing more to check passes this instead.
    auto nada = [](Janela &) {};
    const Caso casos[] = {
        {1, "01", "CNAB 240", "TabBrasil", "TabCreditoCCBB", [](Janela &w) {
             EXPECT_FALSE(w.paginaBancoBrasil->pnlFavorecidoBB->isHidden());
             // isVisibleTo(&w) also takes the parents up to the window into account, so a control
             // inside a hidden panel or on a sheet that is not current counts as not visible.
             // isHidden, used for the panels, looks at the widget's own state alone.
             EXPECT_FALSE(w.paginaBancoBrasil->ckPagFGTSBB->isVisibleTo(&w));
         }},
        {1, "16", "CNAB 240", "TabBrasil", "TabTributoBB", [](Janela &w) {
             EXPECT_TRUE(w.paginaBancoBrasil->pnlFavorecidoBB->isHidden());
             EXPECT_FALSE(w.paginaBancoBrasil->pnlDataExercicioBB->isHidden());
             EXPECT_TRUE(w.paginaBancoBrasil->pnlIeTributoBB->isHidden());
             EXPECT_EQ(w.paginaBancoBrasil->lblExercicioBB->text(), "Exercício (DDMMAAAA)");
         }},
        {1, "10", "CNAB 240", "TabBrasil", "TabCreditoCCBB",
         [](Janela &w) { EXPECT_FALSE(w.paginaBancoBrasil->dbtCodBancoFornBB->isEnabled()); }},
        {33, "17", "CNAB 240", "TabSantander", "TabTributoSantander", [](Janela &w) {
             // Only the fixed start of the caption is compared, because the text after the dash
             // depends on the code's list entry.
             EXPECT_TRUE(w.paginaSantander->pgcSantander->tabText(w.paginaSantander->pgcSantander->indexOf(w.paginaSantander->TabTributoSantander))
                             .startsWith("Tributos e Impostos SEM código de barras - "));
             EXPECT_EQ(w.paginaSantander->lblExercicioSantander->text(), "Exercício (\"MMAAAA\")");
             // Code 17 has to disable the reference number without hiding it, so both states are
             // checked; a hidden edit would pass the first check alone.
             EXPECT_FALSE(w.paginaSantander->dbeNumReferenciaSantander->isEnabled());
             EXPECT_TRUE(w.paginaSantander->dbeNumReferenciaSantander->isVisibleTo(&w));
         }},
        // DARF Normal: the reference number can be reached and typed; 17 shows it disabled.
        {33, "16", "CNAB 240", "TabSantander", "TabTributoSantander", [](Janela &w) {
             EXPECT_TRUE(w.paginaSantander->dbeNumReferenciaSantander->isVisibleTo(&w));
             EXPECT_TRUE(w.paginaSantander->dbeNumReferenciaSantander->isEnabled());
         }},
        {356, "16", "CNAB 240", "TabReal", "TabTributoReal", [](Janela &w) {
             EXPECT_TRUE(w.paginaBancoReal->dbeNumReferenciaReal->isVisibleTo(&w));
             EXPECT_TRUE(w.paginaBancoReal->dbeNumReferenciaReal->isEnabled());
         }},
        {356, "17", "CNAB 240", "TabReal", "TabTributoReal", [](Janela &w) {
             EXPECT_TRUE(w.paginaBancoReal->dbeNumReferenciaReal->isVisibleTo(&w));
             EXPECT_FALSE(w.paginaBancoReal->dbeNumReferenciaReal->isEnabled());
         }},
        {409, "05", "CNAB 240", "TabUnibanco", "TabTributoUnb", [](Janela &w) {
             EXPECT_TRUE(w.paginaUnibanco->dbeNumReferenciaUnb->isVisibleTo(&w));
             EXPECT_FALSE(w.paginaUnibanco->dbeNumReferenciaUnb->isEnabled());
         }},
        {341, "47", "CNAB 240", "TabItau", "TabPix", [](Janela &w) {
             EXPECT_TRUE(w.paginaItau->memoQRCodeItau->isEnabled());
             EXPECT_FALSE(w.paginaItau->memoChaveItau->isEnabled());
             EXPECT_FALSE(w.paginaItau->rgTipoChaveItau->isEnabled());
         }},
        {341, "30", "CNAB 240", "TabItau", "TabDupBancariaItau",
         [](Janela &w) { EXPECT_FALSE(w.paginaItau->pnlPagadorItau->isHidden()); }},
        {237, "45", "CNAB 240", "TabBradescoCNAB240", "tbPIX",
         [](Janela &w) { EXPECT_TRUE(w.paginaBradescoCnab240->memoChaveBradesco->isEnabled()); }},
        {237, "22", "CNAB 240", "TabBradescoCNAB240", "TabTributoBradesco", [](Janela &w) {
             EXPECT_FALSE(w.paginaBradescoCnab240->pnlHonorarioBradesco->isHidden());
             EXPECT_TRUE(w.paginaBradescoCnab240->pnlCodigoPagamentoBradesco->isHidden());
         }},
        {237, "03", "PAGFOR", "TabBradesco", "TabSheet_doc", [](Janela &w) {
             EXPECT_EQ(w.paginaBradescoPagFor->PageControl2->tabText(1), "DOC - Documento de Ordem de Crédito");
         }},
        {399, "02", "CNAB 240", "TabHSBC", "TabSheet1", [](Janela &w) {
             EXPECT_EQ(w.paginaHSBC->PageControl3->tabText(0), "Crédito Administrativo");
             EXPECT_TRUE(w.paginaHSBC->DBEdit8->isReadOnly());
             EXPECT_FALSE(w.paginaHSBC->DBEdit7->isReadOnly());
         }},
        {356, "27", "CNAB 240", "TabReal", "TabIpvaReal",
         [](Janela &w) { EXPECT_TRUE(w.paginaBancoReal->pnlParcelaIpvaReal->isHidden()); }},
        {409, "07", "CNAB 240", "TabUnibanco", "TabTributoUnb", [](Janela &w) {
             EXPECT_FALSE(w.paginaUnibanco->pnlTipoDocUnb->isHidden());
             EXPECT_EQ(w.paginaUnibanco->lblExercicioUnb->text(), "Exercício (AAAAMM)");
         }},
        {745, "073", "CNAB 240", "TabCitibank", "TabCreditoCCCtb",
         [](Janela &w) { EXPECT_FALSE(w.paginaCitibank->pnlFilialCtb->isHidden()); }},
        {756, "01", "CNAB 240", "TbSSicoob", "", nada},
    };
    int id = 0;
    for (const Caso &c : casos) {
        ++id;
        // Done before the owner and window open, so that the layout is in place when the page is
        // chosen.
        exec("UPDATE korva_fin.banco SET leiaute_pagfor = '" + std::string(c.leiaute) + "' WHERE codigo_banco = "
             + std::to_string(c.banco));
        // The rows of earlier cases stay in the table, so each case stores a new id and has to
        // locate it before opening.
        modalidade(id, c.banco, c.codigo);
        // The owner left by the previous case is freed and its pointer cleared before another is
        // opened, so that the new owner's query is opened after this case's row was inserted.
        if (dono) {
            dono->free();
            dono = nullptr;
        }
        DonoModalidade &d = abreDono();
        d.Q_Titulo_Modalidade.locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), id);
        modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
            // Every tab is compared with the expected name, so the loop proves both that the right
            // page shows and that no other does.
            for (int i = 0; i < w.PageControl1->count(); ++i)
                EXPECT_EQ(w.PageControl1->isTabVisible(i),
                          w.PageControl1->widget(i)->objectName() == QLatin1String(c.pagina))
                    << c.banco << " " << c.codigo << " " << w.PageControl1->widget(i)->objectName().toStdString();
            if (*c.folha) {
                QWidget *folha = w.findChild<QWidget *>(QString::fromLatin1(c.folha));
                // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the
                // sheet's grandparent, not its parent.
                auto *pc = qobject_cast<QTabWidget *>(folha->parentWidget()->parentWidget());
                EXPECT_EQ(pc->currentWidget(), folha) << c.banco << " " << c.codigo;
            }
            c.confere(w);
            // Opening may already have changed the row, as with the Pix codes. Cancelling drops
            // that, so leaving asks nothing, and no answer is queued for it.
            w.MainTable->cancel();
            korva::userClick(w.B_Sair);
        });
        F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(d.Q_Titulo_Modalidade);
    }
}

// A new row normally takes payee data from the supplier, but a tax code such as 17 at bank 33 has
// to end with name and document empty.
TEST_F(ModalidadeTest, NewSantanderTaxRowEndsWithoutPayee)
{
    DonoModalidade &d = abreDono();
    d.Q_Titulo_Modalidade.afterInsert = [](korva::DataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))->setValue(3);
        ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->setValue(10);
        ds.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->setValue(33);
        ds.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QStringLiteral("17"));
        // A shorter text than the list's entry for code 17, so that the checks below can tell the
        // two apart.
        ds.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE"))->setValue(QStringLiteral("Tributo - GPS"));
    };
    dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                           korva::ModalResult::No);
    modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
        EXPECT_EQ(campo(w, "RAZAO_SOCIAL_FAVORECIDO"), "");
        EXPECT_EQ(campo(w, "CNPJ_CPF_FAVORECIDO"), "");
        // The list shows the entry of the row's code, and the sheet takes its text.
        EXPECT_EQ(w.paginaSantander->pgcSantander->tabText(w.paginaSantander->pgcSantander->indexOf(w.paginaSantander->TabTributoSantander)),
                  "Tributos e Impostos SEM código de barras - Tributo - GPS (Guia da Previdência Social)");
        // The caption shows the longer list text, but the row must keep the description it was
        // given: the list may not write its text back into the field.
        EXPECT_EQ(campo(w, "DESCRICAO_MODALIDADE"), "Tributo - GPS");
        korva::userClick(w.B_Sair);
    });
    F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(d.Q_Titulo_Modalidade);
}

// Tries to save rows of bank 41 with combinations of clearing choice, key type and key. A refused
// save must show its own message, keep the row in edit and leave the stored value alone; an
// accepted one must reach the database.
TEST_F(ModalidadeTest, BanrisulPixRulesRefuseTheSave)
{
    struct Caso {
        const char *codigo;
        // Button id in the clearing group. With 2 the code must be 45: code 01 is refused with 2
        // but saved with 0.
        int compensacao;
        // Button id in the key type group; -1 leaves the group untouched, which for code 45 is
        // refused as a missing type. Id 4 is saved even without a key.
        int tipoChave;
        // Two blanks stand for a key that looks filled but is not: with code 45 and type 1 the
        // save must be refused just as for an empty one.
        const char *chave;
        const char *texto; // empty: saved
    } casos[] = {
        {"01", 2, -1, "", "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""},
        {"45", 2, -1, "", "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
                          "\"Tipo PIX\" prenchido! Por favor verifique"},
        {"45", 2, 1, "  ", "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
                           "\"CHAVE PIX\" prenchido! Por favor verifique"},
        {"45", 2, 4, "", ""}, // "Dados Bancários" needs no key
        {"01", 0, -1, "", ""},
    };
    int id = 0;
    for (const Caso &c : casos) {
        ++id;
        modalidade(id, 41, c.codigo);
        if (dono) {
            dono->free();
            dono = nullptr;
        }
        DonoModalidade &d = abreDono();
        d.Q_Titulo_Modalidade.locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), id);
        // A refused case meets two boxes in this order: the rule's message on saving, then the
        // question on leaving, as the row is still changed. An accepted case may show none.
        if (*c.texto) {
            dialogs->expectMessage(MessageKind::Information, QString::fromUtf8(c.texto));
            dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                                   korva::ModalResult::No);
        }
        modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
            // Plain groups of the page: the user's choice.
            if (c.compensacao >= 0)
                w.paginaBanrisul->rgpBanrisulCamaraCompensacao->button(c.compensacao)->setChecked(true);
            if (c.tipoChave >= 0)
                w.paginaBanrisul->ckb_Banrisul_tipo_chave_pix->button(c.tipoChave)->setChecked(true);
            w.paginaBanrisul->edt_Banrisul_chave_pix->setPlainText(QString::fromUtf8(c.chave));
            // The row is stored with 1000, so changing it to 900 lets the database tell afterwards
            // whether the save went through.
            w.MainTable->fieldByName(QStringLiteral("VALOR"))->setValue(900.0);
            korva::userClick(w.B_Grava);
            // After a refusal the window is still open and has to be left by hand. In the accepted
            // cases the save is the callback's last act.
            if (*c.texto) {
                EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Edit) << id;
                korva::userClick(w.B_Sair);
            }
        });
        F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(d.Q_Titulo_Modalidade);
        // Read from the table itself, because the window's own row would show 900 even after a
        // refused save.
        EXPECT_EQ(scalar("SELECT valor FROM korva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = "
                         + std::to_string(id)),
                  *c.texto ? "1000" : "900")
            << id;
    }
}

// Copies account or Pix key from the modality to the supplier's record. The cases build on each
// other: the supplier keeps what earlier ones wrote, so their order matters and each expected text
// is the sum of the writes so far.
TEST_F(ModalidadeTest, SupplierWriteBack)
{
    const QString pergunta = QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e "
                                            "conta-corrente no cadastro do fornecedor?");
    // Puts the whole supplier record into one string, so a column changed by mistake shows as
    // well. concat_ws leaves out Null columns, which would shorten the text instead of leaving an
    // empty place.
    const std::string contaFornecedor =
        "SELECT concat_ws('/', codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor, "
        "digito_conta_corrente, tipo_chave, chave_pix) FROM korva_mat.fornecedor";
    // Row 1 has an account and no key, rows 2 and 4 a key and no account. What a row lacks must
    // not wipe the supplier's value: after row 2 the account is still the 1/777/1/888/2 written by
    // row 1.
    modalidade(1, 1, "01",
               ", codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, "
               "conta_corrente_fornecedor, digito_conta_fornecedor",
               ", 1, 777, '1', 888, '2'");
    modalidade(2, 341, "45", ", tipo_chave, chave_pix", ", '04', '123e4567-e89b-12d3-a456-426614174000'");
    modalidade(3, 341, "47", ", tipo_chave, chave_pix, pix_qrcode", ", '04', 'outra', 'QR'");
    modalidade(4, 341, "45", ", tipo_chave, chave_pix", ", '04', 'chave-aleatoria-1'");
    // The record once row 2 is written: the account from row 1, type 04 and the key in upper case.
    // The later cases must not alter it.
    const char *const aleatoria = "1/777/1/888/2/04/123E4567-E89B-12D3-A456-426614174000";
    struct Caso {
        int id;
        bool semDireito;
        // The boxes expected after the confirmation; the question itself comes in every case and
        // is queued apart.
        std::vector<std::pair<MessageKind, QString>> mensagens;
        const char *fornecedor;
    } casos[] = {
        {1, false, {{MessageKind::Warning, QStringLiteral("Dados atualizados!")}}, "1/777/1/888/2/02/joao@fazenda.com.br"},
        // The key is checked and upper-cased as when it is left, then written.
        {2, false, {}, aleatoria},
        {3, false, {}, aleatoria}, // the QR row's key was cleared on opening
        // A key that is no random key: the check's box, nothing written.
        {4, false,
         {{MessageKind::Error, QStringLiteral("Chave Aleatória inválida!\nFavor verificar.")}},
         aleatoria},
        {1, true,
         {{MessageKind::Warning, QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!")}},
         aleatoria},
    };
    for (const Caso &c : casos) {
        // The bank is set to 237 by hand because the supplier already holds row 1's data. Without
        // that, a write that got through would change nothing and could not be told from a refused
        // one.
        if (c.semDireito) {
            exec("UPDATE korva_mat.fornecedor SET codigo_banco = 237;"
                 "INSERT INTO korva.direito_usuario VALUES (upper(session_user), 0, 1, 0)");
        }
        if (dono) {
            dono->free();
            dono = nullptr;
        }
        DonoModalidade &d = abreDono();
        d.Q_Titulo_Modalidade.locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), c.id);
        // Answered "Yes" in every case, so what stops a write in the later cases is the cleared
        // key, the key check or the server, not the user.
        dialogs->expectMessage(MessageKind::Information, pergunta, korva::ModalResult::Yes);
        for (const auto &[tipo, texto] : c.mensagens)
            dialogs->expectMessage(tipo, texto);
        modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
            // The handler can end by throwing SilentAbort. It is caught here so that the callback
            // still goes on to cancel the row and leave the window.
            try {
                if (c.semDireito) {
                    // The read-only view disables the button (a click of it does nothing); its
                    // handler, run all the same, meets the server's refusal.
                    EXPECT_FALSE(korva::isEnabled(w.B_AtualizaCadForn));
                    const korva::NotifyEvent handler = korva::events(w.B_AtualizaCadForn).onClick;
                    handler(w.B_AtualizaCadForn);
                } else {
                    korva::click(w.B_AtualizaCadForn);
                }
            } catch (const korva::SilentAbort &) {
            }
            w.MainTable->cancel();
            korva::userClick(w.B_Sair);
        });
        F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(d.Q_Titulo_Modalidade);
        // The last case compares with bank 237, the value set just before it; a 1 in first place
        // would mean that row 1 had been written in spite of the refusal.
        if (c.semDireito)
            EXPECT_EQ(scalar(contaFornecedor), "237/777/1/888/2/04/123E4567-E89B-12D3-A456-426614174000");
        else
            EXPECT_EQ(scalar(contaFornecedor), c.fornecedor) << c.id;
    }
}

// Each bank page drawn, at the size the window opens, with a row of its bank; KORVA_CAPTURAS names
// a folder to keep the images.
TEST_F(ModalidadeTest, EveryBankPageIsDrawn)
{
    // Bank 237 stands twice, once for each layout, and its PAGFOR entry has to stay in thirteenth
    // place, where the loop looks for it.
    const std::pair<int, const char *> bancos[] = {
        {1, "01"}, {33, "01"}, {41, "01"}, {237, "01"}, {341, "01"}, {356, "01"}, {399, "01"},
        {409, "01"}, {422, "01"}, {637, "01"}, {745, "071"}, {756, "01"}, {237, "03"}};
    const QString pasta = qEnvironmentVariable("KORVA_CAPTURAS");
    int id = 0;
    for (const auto &[banco, codigo] : bancos) {
        ++id;
        const bool pagFor = id == 13;
        // Set on every pass, not just for bank 237, so the layout is CNAB 240 for the first twelve
        // entries and PAGFOR for the last.
        exec(std::string("UPDATE korva_fin.banco SET leiaute_pagfor = '") + (pagFor ? "PAGFOR" : "CNAB 240")
             + "' WHERE codigo_banco = 237");
        modalidade(id, banco, codigo);
        if (dono) {
            dono->free();
            dono = nullptr;
        }
        DonoModalidade &d = abreDono();
        d.Q_Titulo_Modalidade.locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), id);
        modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
            // At the size the window opens with, on this screen.
            QCoreApplication::processEvents();
            // Taken after the pending events have run, so that the layout and resizing they carry
            // are in the picture.
            const QImage imagem = w.grab().toImage();
            EXPECT_FALSE(imagem.isNull()) << banco;
            if (!pasta.isEmpty()) {
                // Gives names such as banco_33, banco_237_cnab240 and banco_237_pagfor. Without
                // the suffix the second image of bank 237 would overwrite the first.
                const QString nome = QStringLiteral("%1/banco_%2%3")
                                         .arg(pasta)
                                         .arg(banco)
                                         .arg(pagFor ? "_pagfor" : banco == 237 ? "_cnab240" : "");
                imagem.save(nome + QStringLiteral(".png"));
                // The whole client area, as scrolling shows it.
                w.Panel_Client->grab().save(nome + QStringLiteral("_inteira.png"));
            }
            w.MainTable->cancel();
            korva::userClick(w.B_Sair);
        });
        F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(d.Q_Titulo_Modalidade);
    }
}

// The balance-enquiry time: typed as hh:mm onto the field's own date; empty writes Null; a text
// that is no time stays in the edit and the field keeps its value.
TEST_F(ModalidadeTest, BalanceEnquiryTimeIsTypedAsHoursAndMinutes)
{
    // The time edit sits on the PAGFOR page, so bank 237 must have that layout before the window
    // opens.
    exec("UPDATE korva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
    modalidade(1, 237, "05", ", hora_consulta_saldo", ", TIMESTAMP '2026-12-17 09:15:00'");
    DonoModalidade &d = abreDono();
    dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                           korva::ModalResult::No);
    modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
        korva::DBTimeEdit *hora = w.paginaBradescoPagFor->AdrockDBDateTimeEdit1;
        EXPECT_EQ(hora->text(), "09:15");
        korva::Field *f = w.MainTable->fieldByName(QStringLiteral("HORA_CONSULTA_SALDO"));
        // Types as a user would: clear the edit, go to its start, enter the digits without the
        // colon, then commit as leaving the edit does. The cursor is sent home because clearing
        // need not leave it at the first position. An empty string types nothing and so commits an
        // empty edit.
        auto digita = [&](const char *teclas) {
            hora->selectAll();
            QTest::keyClick(hora, Qt::Key_Backspace);
            hora->home(false);
            QTest::keyClicks(hora, QString::fromLatin1(teclas));
            hora->commitOnExit();
        };
        digita("1430");
        // Only the time changes, from 09:15 to 14:30; the date 2026-12-17 stored with the row is
        // kept.
        EXPECT_EQ(f->asDateTime(), QDateTime(QDate(2026, 12, 17), QTime(14, 30)));
        digita("");
        EXPECT_TRUE(f->isNull());
        digita("0705");
        // The step before left the field Null, so there is no date to keep, and the time goes onto
        // 1899-12-30, day zero of the classic date-time count.
        EXPECT_EQ(f->asDateTime(), QDateTime(QDate(1899, 12, 30), QTime(7, 5)));
        korva::userClick(w.B_Sair);
    });
    F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(d.Q_Titulo_Modalidade);
}

// The server refuses a modality of a company the user may not use, whatever the window allows;
// the refusal reaches the error window and nothing is stored.
TEST_F(ModalidadeTest, TheServersRefusalOfTheTitlesCompanyReachesTheErrorWindow)
{
    // Row and rights are prepared while the session still has its first user; after the switch
    // below, statements run with the other user's rights.
    modalidade(1, 1, "01");
    exec("DELETE FROM korva.usuario_empresa WHERE usuario = 'COMPRADOR'");
    // Changes session_user as well as the current user, so the server judges the save as made by
    // comprador.
    exec("SET SESSION AUTHORIZATION comprador");
    DonoModalidade &d = abreDono();
    d.Q_Titulo_Modalidade.first();
    modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
        w.MainTable->fieldByName(QStringLiteral("VALOR"))->setValue(900.0);
        korva::userClick(w.B_Grava);
        // The refusal is expected among the collected errors, not as a message box, so no dialog
        // is queued for the save.
        EXPECT_TRUE(errors.join(u'\n').contains(QStringLiteral("Usuário sem permissão para a empresa 1!")))
            << errors.join(u'\n').toStdString();
        // The row is still being changed: leaving asks, and "No" drops the change.
        dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                               korva::ModalResult::No);
        korva::userClick(w.B_Sair);
    });
    F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(d.Q_Titulo_Modalidade);
    // The first user is restored before the stored value is read, so the check does not depend on
    // what comprador may see.
    exec("RESET SESSION AUTHORIZATION");
    EXPECT_EQ(scalar("SELECT valor FROM korva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 1"),
              "1000");
}

// A new row opens without a bank, so without a page; the bank typed shows its page and the window
// grows to it (within the screen), as it opens for a stored row of that bank.
TEST_F(ModalidadeTest, TheBankTypedInANewRowWidensTheWindowToItsPage)
{
    DonoModalidade &d = abreDono();
    d.Q_Titulo_Modalidade.afterInsert = [](korva::DataSet &ds) {
        // The bank is left out on purpose, unlike in the other insert hooks, so the window opens
        // with no page to size itself to.
        ds.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))->setValue(3);
        ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->setValue(10);
    };
    dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                           korva::ModalResult::No);
    modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
        // Lets the opening layout settle, so the width taken next is the real one before the bank
        // is known. It serves only as detail in the failure text.
        QCoreApplication::processEvents();
        const int antes = w.width();
        w.MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->setValue(1);
        // Called directly because the bank is set through the field here, not typed into its edit.
        w.MostraTabBanco();
        QCoreApplication::processEvents();
        const QRect livre = w.screen()->availableGeometry();
        const int pagina = w.Panel_Client->sizeHint().width();
        // The page's full width is required unless the screen is too narrow, with 40 pixels left
        // for frame and margin. A page 1300 wide needs 1300 on a 1920 screen, but on a 1280 screen
        // 1240 is enough.
        EXPECT_GE(w.width(), std::min(pagina, livre.width() - 40)) << antes << " " << pagina;
        EXPECT_LE(w.frameGeometry().width(), livre.width());
        // The frame, not just the client area, must lie within the free screen area, so a window
        // that grew may also have to move.
        EXPECT_TRUE(livre.contains(w.frameGeometry())) ;
        korva::userClick(w.B_Sair);
    });
    F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(d.Q_Titulo_Modalidade);
}
