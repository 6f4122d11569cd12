// The modality window's barcode reader over a pseudo-terminal pair: the test writes to the master
// side what a reader sends; the settings row of the company and workstation names the slave side.
#include "pesquisas_fixture.h"

#include "U_Titulo_Pagar_Detalhe_Modalidade_Porta.h"
#include "luz_leitor.h"

#include "support/capturas.h"

#include "platform/serial/serial_reader.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>

#include <pty.h>
#include <unistd.h>

using korva::MessageKind;

namespace {

// Object names, looked up with findChild, so renaming a light in the window breaks luzesLeem. The
// window's sixteen lights are expected to change together.
const char *const luzes[] = {"ComLed1",  "ComLed2",  "ComLed3",  "ComLed4",     "ComLed5",
                             "ComLed6",  "ComLed7",  "ComLed8",  "ComLed9",     "ComLed10",
                             "ComLed11", "ComLed12", "ComLed13", "ComLed14",    "ComLedSicoob",
                             "ComLedCtoSicoob"};

// Expected when the port fails as the window opens. The same failure after the settings dialog
// must stay silent.
const QString erroAbertura = QStringLiteral(
    "Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no cadastro "
    "de parâmetros ou no botão \"Leitor\" desta Tela!");

// Reads arrive through the event loop, so a test has to keep it running while it waits. The
// condition is tried first, so one that already holds returns without handling events.
bool esperaAte(const std::function<bool()> &condicao, int ms = 60000)
{
    QDeadlineTimer prazo(ms);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        // Handles pending events for at most 20 ms and returns at once when there are none, so the
        // deadline is looked at again in every round.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class LeitorTest : public PesquisasTest
{
protected:
    void SetUp() override
    {
        PesquisasTest::SetUp();
        char nome[256] = {};
        // Creates the connected pair and writes the slave's device name into the buffer. The name
        // goes to the settings row, and the test keeps the master to write on.
        ASSERT_EQ(openpty(&master_, &slave_, nome, nullptr, nullptr), 0);
        escravo = QString::fromLocal8Bit(nome);
        // Saved before it is overwritten, so that TearDown can put back the value of the process.
        clientName_ = qgetenv("ClientName");
        // Has to match the workstation that parametro writes, just as the company set below has to
        // match its company 1.
        qputenv("ClientName", "ESTACAO01");
        exec("CALL pkg_korva.set_empresa(1)");
    }

    void TearDown() override
    {
        // The base is torn down while both ends of the pair are still open, so the device does not
        // vanish under an open port.
        PesquisasTest::TearDown();
        // A null array means that the variable was not set at all, so it is removed again and not
        // left behind empty.
        if (clientName_.isNull())
            qunsetenv("ClientName");
        else
            qputenv("ClientName", clientName_);
        ::close(master_);
        ::close(slave_);
    }

    // Call it before abreCom: the window opens its port as it is created, from the row it finds
    // then.
    void parametro(const QString &porta)
    {
        exec("INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, "
             "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
             "controle_fluxo_leitor) VALUES (1, 'ESTACAO01', '"
             + porta.toStdString() + "', 9600, 8, 1, 'Nenhum', 'Nenhum')");
    }

    void envia(const char *bytes)
    {
        // A short write fails too. The length comes from strlen, so a zero byte would end the text
        // early. The ASSERT leaves this helper, not the calling test.
        ASSERT_EQ(::write(master_, bytes, strlen(bytes)), ssize_t(strlen(bytes)));
    }

    // The lights and their labels all read `aceso`.
    void luzesLeem(bool aceso)
    {
        for (const char *nome : luzes) {
            auto *luz = w->findChild<TLuzLeitor *>(QLatin1String(nome));
            ASSERT_NE(luz, nullptr) << nome;
            EXPECT_EQ(luz->aceso(), aceso) << nome;
            // The label has no name of its own here: it is taken as the item right after the light
            // in the same layout. A widget inserted between them would make this check fail.
            auto *linha = luz->parentWidget()->layout();
            auto *rotulo = qobject_cast<QLabel *>(linha->itemAt(linha->indexOf(luz) + 1)->widget());
            ASSERT_NE(rotulo, nullptr) << nome;
            EXPECT_EQ(rotulo->text(), aceso ? QStringLiteral("Leitor CodBar ativado")
                                            : QStringLiteral("Leitor CodBar desativado"))
                << nome;
        }
    }

    QString escravo;

private:
    // Stays -1 if openpty fails, and closing -1 in TearDown merely returns an error.
    int master_ = -1;
    int slave_ = -1;
    QByteArray clientName_;
};

} // namespace

TEST_F(LeitorTest, WithoutASettingsRowTheWindowOpensSilentlyWithTheLightsOff)
{
    // No call to parametro, and the base fixture empties the table, so there is no port to open
    // and no message is expected.
    abreCom(1, "31");
    EXPECT_FALSE(w->ComPortLeitor->isOpen());
    luzesLeem(false);
    retrato(QStringLiteral("leitor_luzes_apagadas"));
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblCodBarBrasil"))->text(),
              QStringLiteral("Leitor CodBar desativado"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(LeitorTest, ATextReadGoesTrimmedIntoTheBarcodeEditOfThePayingBanksPage)
{
    parametro(escravo);
    // Form 11 of bank 33 is just the starting point. The port opened here serves all the cases
    // below.
    abreCom(33, "11");
    ASSERT_TRUE(w->ComPortLeitor->isOpen());
    EXPECT_EQ(w->ComPortLeitor->settings().portName, escravo);
    luzesLeem(true);
    retrato(QStringLiteral("leitor_luzes_acesas"));

    struct Caso
    {
        // Bank, form of payment and layout together choose the edit: bank 237 with form 31 goes to
        // ed_Codigo_Barra under PAGFOR and to edtCodBarBradesco under CNAB 240.
        int banco;
        const char *codigo;
        const char *leiaute;
        const char *edit;
    };
    const Caso casos[] = {
        {33, "11", "CNAB 240", "edtCodBarraSantanderCtaTriComCodigoBarra"},
        {33, "31", "CNAB 240", "edtCodBarSantander"},
        {422, "CAB", "CNAB 240", "edtSafraCodBarraTT"},
        {237, "31", "PAGFOR", "ed_Codigo_Barra"},
        {237, "31", "CNAB 240", "edtCodBarBradesco"},
        {237, "11", "CNAB 240", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {756, "31", "CNAB 240", "EdtCodBarraSicoob"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.codigo + " " + c.leiaute);
        // The row is changed without leaving the bank field, so the destination has to be worked
        // out from the row when a text arrives, not when the window opened.
        grava("CODIGO_BANCO_MODALIDADE", c.banco);
        grava("MODALIDADE_PAGAMENTO", QString::fromLatin1(c.codigo));
        // Set by hand, because the exit of the bank field does not run here.
        w->leiaute_pagfor = QString::fromLatin1(c.leiaute);
        auto *edit = w->findChild<QLineEdit *>(QLatin1String(c.edit));
        ASSERT_NE(edit, nullptr);
        // An old text shows that a read replaces the content and is not added to it.
        edit->setText(QStringLiteral("antigo"));
        // The spaces on both sides and the line end must go: "  12345  " followed by CR LF arrives
        // as "12345".
        envia("  12345  \r\n");
        EXPECT_TRUE(esperaAte([&] { return edit->text() == QStringLiteral("12345"); }))
            << edit->text().toStdString();
    }
    // A read text is not cut to what typing allows.
    const QString longo(60, u'7');
    // The row still holds the last case, bank 756 with form 31, so the sixty digits go to the
    // Sicoob edit.
    envia((longo + QStringLiteral("\r\n")).toLatin1().constData());
    EXPECT_TRUE(esperaAte([&] { return w->paginaSicoob->EdtCodBarraSicoob->text() == longo; }));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(LeitorTest, ABankWithoutABarcodePageDropsTheTextWithAMessage)
{
    parametro(escravo);
    abreCom(33, "31");
    ASSERT_TRUE(w->ComPortLeitor->isOpen());
    // The window was opened with bank 33 so that the port is open. Changing the bank afterwards
    // leaves a reading with no edit to go to.
    grava("CODIGO_BANCO_MODALIDADE", 104);
    dialogs->expectMessage(MessageKind::Error,
                           QStringLiteral("Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!"));
    envia("12345\r\n");
    // The count falls to 0 once the expected message has been shown, which also tells that the
    // reading was handled. Only then does the empty Santander edit prove anything.
    EXPECT_TRUE(esperaAte([&] { return dialogs->pendingCount() == 0; }));
    EXPECT_TRUE(w->paginaSantander->edtCodBarSantander->text().isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(LeitorTest, AMissingDeviceIsReportedAndTheDialogOpensThePortAgain)
{
    parametro(QStringLiteral("/dev/korva-leitor-inexistente"));
    // Registered before the window is created, because the port fails while abreCom is still
    // running.
    dialogs->expectMessage(MessageKind::Error, erroAbertura);
    abreCom(1, "31");
    EXPECT_FALSE(w->ComPortLeitor->isOpen());
    luzesLeem(false);

    // "Leitor": the dialog shows the settings in use; a port chosen there opens.
    modal->expect("F_LeitorCodBarPorta", [&](korva::Form &f) {
        auto &d = static_cast<TF_LeitorCodBarPorta &>(f);
        // A port this system lacks gives way to one it has, when it has any.
        const QStringList portas = korva::SerialReader::portNames();
        EXPECT_EQ(d.cbPorta->currentText(),
                  portas.isEmpty() ? QStringLiteral("/dev/korva-leitor-inexistente") : portas.first());
        EXPECT_EQ(d.cbVelocidade->currentText(), QStringLiteral("9600"));
        EXPECT_EQ(d.cbParidade->currentIndex(), 0);
        EXPECT_EQ(d.cbBitsParada->currentIndex(), 0);
        // Typed as free text, because a pseudo-terminal need not be among the ports the system
        // lists.
        d.cbPorta->setEditText(escravo);
        d.cbVelocidade->setCurrentText(QStringLiteral("19200"));
        d.grab().save(korva::test::arquivoCaptura(QStringLiteral("pesquisas_dialogo_porta")));
        korva::userClick(d.B_Ok);
    });
    // The click runs the handler registered above, which fills the dialog and presses OK. The port
    // is then open with the chosen speed, 19200 in place of 9600.
    korva::click(w->B_Leitor);
    EXPECT_TRUE(w->ComPortLeitor->isOpen());
    EXPECT_EQ(w->ComPortLeitor->settings().baudRate, 19200);
    luzesLeem(true);
    envia("00190000090\r\n");
    EXPECT_TRUE(esperaAte([&] { return w->paginaBancoBrasil->edtCodBarBB->text() == QStringLiteral("00190000090"); }));

    // Cancelled, the dialog leaves the settings and still opens the port.
    modal->expect("F_LeitorCodBarPorta", [&](korva::Form &f) {
        auto &d = static_cast<TF_LeitorCodBarPorta &>(f);
        // Changed and then cancelled: the speed must still be 19200 afterwards, not 2400.
        d.cbVelocidade->setCurrentText(QStringLiteral("2400"));
        korva::userClick(d.B_Cancela);
    });
    korva::click(w->B_Leitor);
    EXPECT_TRUE(w->ComPortLeitor->isOpen());
    EXPECT_EQ(w->ComPortLeitor->settings().baudRate, 19200);

    // A port that does not open after the dialog: nothing is said.
    modal->expect("F_LeitorCodBarPorta", [&](korva::Form &f) {
        auto &d = static_cast<TF_LeitorCodBarPorta &>(f);
        d.cbPorta->setEditText(QStringLiteral("/dev/korva-leitor-inexistente"));
        korva::userClick(d.B_Ok);
    });
    // No message is registered for this failure, so an error box like the one at opening would be
    // unexpected. The lights must go out again.
    korva::click(w->B_Leitor);
    EXPECT_FALSE(w->ComPortLeitor->isOpen());
    luzesLeem(false);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}
