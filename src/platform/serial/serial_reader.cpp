#include "serial_reader.h"

#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace korva {

namespace {

// A reader that never sends the stop string would otherwise grow the buffer without end.
constexpr qsizetype MaxPacketSize = 64 * 1024;

QSerialPort::StopBits toPort(SerialSettings::StopBits stopBits)
{
    switch (stopBits) {
    case SerialSettings::StopBits::One:
        return QSerialPort::OneStop;
    case SerialSettings::StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case SerialSettings::StopBits::Two:
        break;
    }
    return QSerialPort::TwoStop;
}

QSerialPort::Parity toPort(SerialSettings::Parity parity)
{
    switch (parity) {
    case SerialSettings::Parity::None:
        return QSerialPort::NoParity;
    case SerialSettings::Parity::Even:
        return QSerialPort::EvenParity;
    case SerialSettings::Parity::Odd:
        return QSerialPort::OddParity;
    case SerialSettings::Parity::Mark:
        return QSerialPort::MarkParity;
    case SerialSettings::Parity::Space:
        break;
    }
    return QSerialPort::SpaceParity;
}

QSerialPort::FlowControl toPort(SerialSettings::FlowControl flowControl)
{
    switch (flowControl) {
    case SerialSettings::FlowControl::None:
        return QSerialPort::NoFlowControl;
    case SerialSettings::FlowControl::Hardware:
        return QSerialPort::HardwareControl;
    case SerialSettings::FlowControl::Software:
        break;
    }
    return QSerialPort::SoftwareControl;
}

} // namespace

SerialReader::SerialReader(QObject *parent)
    : QObject(parent), port_(new QSerialPort(this)), stopString_("\r\n")
{
    connect(port_, &QSerialPort::readyRead, this, &SerialReader::readAvailable);
    connect(port_, &QSerialPort::errorOccurred, this, &SerialReader::portError);
}

SerialReader::~SerialReader()
{
    // Closed quietly: nobody listens to a reader being destroyed.
    blockSignals(true);
    close();
}

void SerialReader::setStopString(const QByteArray &stopString)
{
    stopString_ = stopString;
}

QString SerialReader::deviceName(const QString &portName)
{
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = com.match(portName.trimmed());
    if (match.hasMatch())
        return QStringLiteral("/dev/ttyS%1").arg(match.captured(1).toInt() - 1);
    return portName;
}

QStringList SerialReader::portNames()
{
    QStringList names;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        names << port.portName();
    return names;
}

bool SerialReader::open()
{
    close();
    errorString_.clear();
    buffer_.clear();

    // Qt SerialPort has one and a half stop bits on Windows only; refuse it before touching the
    // device rather than open with another setting than asked.
    if (settings_.stopBits == SerialSettings::StopBits::OneAndHalf) {
        errorString_ = QStringLiteral("One and a half stop bits are not supported on this system");
        return false;
    }

    port_->setPortName(deviceName(settings_.portName));
    bool ok = port_->setBaudRate(settings_.baudRate)
              && port_->setDataBits(QSerialPort::DataBits(settings_.dataBits))
              && port_->setStopBits(toPort(settings_.stopBits))
              && port_->setParity(toPort(settings_.parity))
              && port_->setFlowControl(toPort(settings_.flowControl));
    ok = ok && port_->open(QIODevice::ReadOnly);
    if (!ok) {
        errorString_ = port_->errorString();
        if (port_->isOpen())
            port_->close();
        return false;
    }
    // Held low as a reader needs it; a device without modem lines (a pseudo-terminal) refuses,
    // which is harmless: its error is not the end of the connection.
    settingLines_ = true;
    if (!port_->setDataTerminalReady(false))
        port_->clearError();
    settingLines_ = false;
    emit openChanged(true);
    return true;
}

void SerialReader::close()
{
    if (!port_->isOpen())
        return;
    port_->close();
    buffer_.clear();
    emit openChanged(false);
}

bool SerialReader::isOpen() const
{
    return port_->isOpen();
}

void SerialReader::readAvailable()
{
    buffer_ += port_->readAll();
    for (;;) {
        const qsizetype end = stopString_.isEmpty() ? -1 : buffer_.indexOf(stopString_);
        if (end < 0)
            break;
        const QString packet = QString::fromLatin1(buffer_.constData(), end);
        buffer_.remove(0, end + stopString_.size());
        emit packetReceived(packet);
        // A handler may have closed the port.
        if (!port_->isOpen())
            return;
    }
    if (buffer_.size() > MaxPacketSize)
        buffer_.clear();
}

void SerialReader::portError()
{
    // A device that went away (unplugged reader, hung-up pseudo-terminal) ends the connection.
    // Qt reports a hang-up as a read error on every turn of the event loop for as long as the
    // port stays open, so a failed read closes the port too.
    const QSerialPort::SerialPortError error = port_->error();
    if (!settingLines_ && port_->isOpen()
        && (error == QSerialPort::ResourceError || error == QSerialPort::ReadError)) {
        errorString_ = port_->errorString();
        close();
    }
}

} // namespace korva
