#pragma once

#include <QString>

namespace korva {

// The line settings of a serial port. Plain values, so that code choosing them (from a
// settings table, a dialog) needs no serial-port headers.
struct SerialSettings
{
    enum class StopBits { One, OneAndHalf, Two };
    enum class Parity { None, Even, Odd, Mark, Space };
    // Hardware: RTS/CTS handshake. Software: XON/XOFF in both directions.
    enum class FlowControl { None, Hardware, Software };

    // As the user names it: "COM2" (the second serial port) or a device name ("ttyUSB0",
    // "/dev/pts/3").
    QString portName;
    int baudRate = 9600;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;
    Parity parity = Parity::None;
    FlowControl flowControl = FlowControl::None;

    friend bool operator==(const SerialSettings &, const SerialSettings &) = default;
};

} // namespace korva
