// SPDX-License-Identifier: MIT
#pragma once
// The line settings a port is opened with, chosen by four indexes into one
// table (each column looked up by its own index). The program opens every
// port with 12, 0, 4, 0: 115200 baud, no parity, 8 data bits, 1 stop bit.

#include <QSerialPort>

struct CLineSettings
{
    qint32 baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    int dataBits = 8;  // 4 is in the table but no Linux line can do it
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;

    friend bool operator==(const CLineSettings&, const CLineSettings&) = default;
};

// An index outside the table gives 9600 baud, no parity, 8 data bits, 1 stop bit.
CLineSettings LineSettingsFor(int baudIndex, int parityIndex, int dataBitsIndex, int stopBitsIndex);

constexpr int kBaudIndex115200 = 12;
constexpr int kParityIndexNone = 0;
constexpr int kDataBitsIndex8 = 4;
constexpr int kStopBitsIndexOne = 0;
