// A serial reader over a pseudo-terminal: the test writes to the master side what a barcode
// reader would send, the reader has the slave side open as its port.
#include "banking/leitor_codbar.h"
#include "platform/serial/serial_reader.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/test_database.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <functional>
#include <memory>

using namespace korva;

namespace {

// Runs a SerialReader against a pseudo-terminal and checks its packets, its open and closed
// signals, the settings it takes from a database row and its opening errors. The fixture opens the
// terminal pair, hooks both signals to lists and begins a transaction; a test then stores a row,
// opens the reader from it and writes bytes to the master side. Signals arrive while esperaAte
// turns the event loop, so what a test sends is checked only after such a wait. Teardown closes
// the reader before the descriptors and rolls the row back.
bool esperaAte(const std::function<bool()> &condicao, int ms = 60000)
{
    // The condition is tested before the deadline, so one that already holds returns true without
    // turning the loop, even with ms at 0.
    QDeadlineTimer prazo(ms);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        // The 20 ms is an upper limit, not a pause: with nothing pending the call returns at once
        // and the condition is tested again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Holds both ends of the terminal, the reader under test and one connection whose transaction is
// never committed. The lists record signals in order of arrival.
class LeitorSerial : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char nome[256] = {};
        // openpty writes the slave's path into nome, and that path is what the tests give the
        // reader as its port. The null arguments leave the terminal's attributes and window size
        // at their defaults.
        ASSERT_EQ(openpty(&master_, &slave_, nome, nullptr, nullptr), 0);
        escravo_ = QString::fromLocal8Bit(nome);

        // Connected before any test opens the port, so the first openChanged is recorded too.
        QObject::connect(&leitor_, &SerialReader::packetReceived,
                         [this](const QString &p) { pacotes_ << p; });
        QObject::connect(&leitor_, &SerialReader::openChanged,
                         [this](bool aberta) { estados_ << aberta; });

        conn_ = test::TestDatabase::instance().connect();
        // db_ is attached to this same connection, so its queries see the uncommitted rows of
        // gravaParametros, and the ROLLBACK in TearDown removes them.
        test::exec(conn_.get(), "BEGIN");
        db_ = std::make_unique<Database>(QStringLiteral("Data_Base"));
        db_->attach(conn_.get());
    }

    void TearDown() override
    {
        // Closed while the lists still exist: they are declared after leitor_ and so destroyed
        // before it, and the closing signal writes to estados_.
        leitor_.close();
        test::exec(conn_.get(), "ROLLBACK");
        if (master_ >= 0)
            ::close(master_);
        if (slave_ >= 0)
            ::close(slave_);
    }

    void envia(const char *bytes)
    {
        // A short write fails here, but the assertion leaves only this helper and the test goes
        // on. strlen stops at the first zero byte, so a packet cannot contain one.
        ASSERT_EQ(::write(master_, bytes, strlen(bytes)), ssize_t(strlen(bytes)));
    }

    // The reader's opening as the modality window does it: the row of the company and the
    // workstation, if any, over the design settings. False when there is no row.
    bool abreComParametros(int empresa, const QString &estacao)
    {
        Query q(db_.get());
        q.sql().add(QString::fromLatin1(ParametroPerifericosSql));
        q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(empresa);
        // The station is looked up in capitals, which is how \"caixa-01\" finds the row stored as
        // 'CAIXA-01'.
        q.paramByName(QStringLiteral("estacao")).setAsString(estacao.toUpper());
        q.open();
        if (q.isEmpty())
            return false;
        const auto valor = [&q](const char *nome) {
            return q.fieldByName(QString::fromLatin1(nome))->asString();
        };
        // The row is laid over the settings the reader already has, so a test calls setSettings
        // with the defaults first. The values go by position: port, speed, data bits, stop bits,
        // parity, flow control.
        leitor_.setSettings(AplicaParametroLeitorCodBar(
            leitor_.settings(), {valor("porta_leitor"), valor("bits_segundos_leitor"),
                                 valor("bits_dados_leitor"), valor("bits_parada_leitor"),
                                 valor("paridade_leitor"), valor("controle_fluxo_leitor")}));
        // A false from here means the port did not open; unlike the false for a missing row, the
        // tests expect an errorString with it.
        return leitor_.open();
    }

    // resto is pasted into the statement as SQL: five values in the column order after
    // porta_leitor, with their own quotes, or NULL.
    void gravaParametros(const QString &porta, const char *resto)
    {
        test::exec(conn_.get(),
                   "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (41, 'X') "
                   "ON CONFLICT DO NOTHING");
        test::exec(
            conn_.get(),
            "INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, "
            "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
            "controle_fluxo_leitor) VALUES (41, 'CAIXA-01', '"
                + porta.toStdString() + "', " + resto + ")");
    }

    // -1 means not open. TearDown skips such a descriptor, so a test that closes one itself sets
    // it back to -1 to avoid a second close.
    int master_ = -1;
    int slave_ = -1;
    QString escravo_;
    SerialReader leitor_;
    QStringList pacotes_;
    QList<bool> estados_;
    test::Connection conn_;
    // Declared after conn_, so it is destroyed before the connection it is attached to.
    std::unique_ptr<Database> db_;
};

} // namespace

TEST_F(LeitorSerial, NoSettingsRowLeavesThePortClosedWithoutAWord)
{
    leitor_.setSettings(ConfiguracaoPadraoLeitorCodBar());
    EXPECT_FALSE(abreComParametros(41, QStringLiteral("caixa-01")));
    EXPECT_FALSE(leitor_.isOpen());
    EXPECT_TRUE(estados_.isEmpty());
}

TEST_F(LeitorSerial, OpensWithTheRowsSettingsAndDeliversTrimmedPackets)
{
    gravaParametros(escravo_, "19200, 7, 1, 'Par', 'Hardware'");
    leitor_.setSettings(ConfiguracaoPadraoLeitorCodBar());
    ASSERT_TRUE(abreComParametros(41, QStringLiteral("caixa-01")))
        << leitor_.errorString().toStdString();
    EXPECT_TRUE(leitor_.isOpen());
    EXPECT_EQ(estados_, QList<bool>{true});
    EXPECT_EQ(leitor_.settings().baudRate, 19200);
    EXPECT_EQ(leitor_.settings().dataBits, 7);
    EXPECT_EQ(leitor_.settings().parity, SerialSettings::Parity::Even);
    EXPECT_EQ(leitor_.settings().portName, escravo_);

    // The reader cuts only the CR LF; the outer spaces stay in the packet and are removed by
    // TextoPacoteLeitorCodBar.
    envia("  12345  \r\n");
    ASSERT_TRUE(esperaAte([this] { return pacotes_.size() == 1; }));
    EXPECT_EQ(pacotes_.at(0), QStringLiteral("  12345  "));
    EXPECT_EQ(TextoPacoteLeitorCodBar(pacotes_.at(0)), QStringLiteral("12345"));

    // Two packets in one write, then one split over two writes; a lone CR is no end.
    envia("846100000005\r\n2379\r");
    // \"2379\" and a CR are left over from the first write. The next byte is a 9 and not an LF, so
    // the CR stays as data and the packet ends at the following CR LF.
    envia("9755\r\n");
    ASSERT_TRUE(esperaAte([this] { return pacotes_.size() == 3; }));
    EXPECT_EQ(pacotes_.mid(1), QStringList({"846100000005", "2379\r9755"}));

    leitor_.close();
    EXPECT_EQ(estados_, (QList<bool>{true, false}));
}

TEST_F(LeitorSerial, SpaceParityAndTwoStopBitsOfAnEmptyValue)
{
    // A NULL stop bits value is expected to give two stop bits, and a parity name that is none of
    // the known ones to give space parity.
    gravaParametros(escravo_, "9600, 8, NULL, 'Qualquer', 'Nenhum'");
    leitor_.setSettings(ConfiguracaoPadraoLeitorCodBar());
    ASSERT_TRUE(abreComParametros(41, QStringLiteral("CAIXA-01")))
        << leitor_.errorString().toStdString();
    EXPECT_EQ(leitor_.settings().stopBits, SerialSettings::StopBits::Two);
    EXPECT_EQ(leitor_.settings().parity, SerialSettings::Parity::Space);
    EXPECT_EQ(leitor_.settings().flowControl, SerialSettings::FlowControl::None);
    envia("1\r\n");
    ASSERT_TRUE(esperaAte([this] { return pacotes_.size() == 1; }));
}

TEST_F(LeitorSerial, OneAndAHalfStopBitsIsAnOpeningError)
{
    // The row is found and its settings applied, so the refusal comes from open(): an error text
    // is left and no openChanged is sent.
    gravaParametros(escravo_, "9600, 8, 1.5, 'Nenhum', 'Nenhum'");
    leitor_.setSettings(ConfiguracaoPadraoLeitorCodBar());
    EXPECT_FALSE(abreComParametros(41, QStringLiteral("CAIXA-01")));
    EXPECT_FALSE(leitor_.isOpen());
    EXPECT_FALSE(leitor_.errorString().isEmpty());
    EXPECT_TRUE(estados_.isEmpty());
}

TEST_F(LeitorSerial, AMissingDeviceIsAnOpeningError)
{
    // By the naming rule tested at the end, COM250 is /dev/ttyS249; both names are expected to be
    // absent from the machine.
    for (const QString &porta : {QStringLiteral("/dev/korva-leitor-inexistente"),
                                 QStringLiteral("COM250")}) {
        SerialSettings s = ConfiguracaoPadraoLeitorCodBar();
        s.portName = porta;
        leitor_.setSettings(s);
        EXPECT_FALSE(leitor_.open()) << porta.toStdString();
        EXPECT_FALSE(leitor_.isOpen());
        EXPECT_FALSE(leitor_.errorString().isEmpty());
    }
    EXPECT_TRUE(estados_.isEmpty());
}

TEST_F(LeitorSerial, ReopeningClosesFirst)
{
    SerialSettings s = ConfiguracaoPadraoLeitorCodBar();
    s.portName = escravo_;
    leitor_.setSettings(s);
    ASSERT_TRUE(leitor_.open()) << leitor_.errorString().toStdString();
    ASSERT_TRUE(leitor_.open());
    // The false in the middle is the second open() closing the port before it opens it again.
    EXPECT_EQ(estados_, (QList<bool>{true, false, true}));
    envia("abc\r\n");
    ASSERT_TRUE(esperaAte([this] { return pacotes_.size() == 1; }));
    EXPECT_EQ(pacotes_.at(0), QStringLiteral("abc"));
}

TEST_F(LeitorSerial, ADeviceThatGoesAwayClosesTheReader)
{
    SerialSettings s = ConfiguracaoPadraoLeitorCodBar();
    s.portName = escravo_;
    leitor_.setSettings(s);
    ASSERT_TRUE(leitor_.open()) << leitor_.errorString().toStdString();
    ::close(slave_);
    // With the fixture's slave descriptor gone, only the reader still has that side open when the
    // master closes.
    slave_ = -1;
    ::close(master_); // the other end hangs up
    master_ = -1;
    // Nobody calls close(): the reader notices the hang-up while the event loop turns, and reports
    // it with the same signal as an ordinary close.
    ASSERT_TRUE(esperaAte([this] { return !leitor_.isOpen(); }));
    EXPECT_EQ(estados_, (QList<bool>{true, false}));
}

TEST(SerialReaderNames, ComPortsAreTheSerialDevices)
{
    // COMn becomes ttyS(n-1) in any letter case. COM0 would give -1, so it comes back unchanged,
    // as does a name that is not a COM port.
    EXPECT_EQ(SerialReader::deviceName(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(SerialReader::deviceName(QStringLiteral("com3")), QStringLiteral("/dev/ttyS2"));
    EXPECT_EQ(SerialReader::deviceName(QStringLiteral("COM0")), QStringLiteral("COM0"));
    EXPECT_EQ(SerialReader::deviceName(QStringLiteral("ttyUSB0")), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(SerialReader::deviceName(QStringLiteral("/dev/pts/4")), QStringLiteral("/dev/pts/4"));
}
