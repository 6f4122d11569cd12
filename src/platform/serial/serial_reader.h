#pragma once

#include "serial_settings.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QSerialPort;

namespace korva {

// A serial port read as text packets: every run of characters up to the stop string (CR LF
// unless changed) is one packet, delivered without the stop string by packetReceived on the
// thread that owns the reader (the user-interface thread for a window's reader), from its event
// loop. Nothing is written to the device.
class SerialReader : public QObject
{
    Q_OBJECT

public:
    explicit SerialReader(QObject *parent = nullptr);
    ~SerialReader() override;

    const SerialSettings &settings() const { return settings_; }
    // Takes effect at the next open.
    void setSettings(const SerialSettings &settings) { settings_ = settings; }

    QByteArray stopString() const { return stopString_; }
    void setStopString(const QByteArray &stopString);

    // Opens the device with the settings; false with errorString() when it cannot (missing or
    // busy device, a setting the system refuses). Data terminal ready is held low; a device
    // without modem lines (a pseudo-terminal) refusing that is not an error. Reopens when open.
    bool open();
    void close();
    bool isOpen() const;
    QString errorString() const { return errorString_; }

    // The device a port name means here: "COMn" is the n-th serial port, ttyS(n-1); any other
    // name stands as it is.
    static QString deviceName(const QString &portName);
    // The serial ports the system lists, by name ("ttyS0", "ttyUSB0").
    static QStringList portNames();

signals:
    void packetReceived(const QString &packet);
    // The port opened or closed (also when a device went away while open).
    void openChanged(bool open);

private:
    void readAvailable();
    void portError();

    QSerialPort *port_;
    SerialSettings settings_;
    QByteArray stopString_;
    QByteArray buffer_;
    QString errorString_;
    bool settingLines_ = false;
};

} // namespace korva
