// SPDX-License-Identifier: MIT
#include "serial/LineSettings.h"

#include <array>

namespace {

// The position is the index callers pass, so the order must stay: index 6 is 9600 and index 12
// (kBaudIndex115200) is 115200.
constexpr std::array<qint32, 15> kBaudRates = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                               19200, 38400, 56000, 57600, 115200, 128000, 256000};
constexpr std::array<QSerialPort::Parity, 5> kParities = {QSerialPort::NoParity, QSerialPort::EvenParity,
                                                          QSerialPort::MarkParity, QSerialPort::OddParity,
                                                          QSerialPort::SpaceParity};
// 8 is not in this column: kDataBitsIndex8 is 4, one past the last entry, and gets its 8 from the
// fallback in LineSettingsFor. A fifth entry here would take over that index.
constexpr std::array<int, 4> kDataBits = {4, 5, 6, 7};
constexpr std::array<QSerialPort::StopBits, 3> kStopBits = {QSerialPort::OneStop, QSerialPort::OneAndHalfStop,
                                                            QSerialPort::TwoStop};

// An index outside the column reads nothing from it: with three entries, both 3 and -1 give
// otherwise.
template <typename T, size_t N>
T Lookup(const std::array<T, N>& column, int index, T otherwise)
{
    return index >= 0 && size_t(index) < N ? column[size_t(index)] : otherwise;
}

}  // namespace

CLineSettings LineSettingsFor(int baudIndex, int parityIndex, int dataBitsIndex, int stopBitsIndex)
{
    CLineSettings s;
    s.baudRate = Lookup(kBaudRates, baudIndex, 9600);
    s.parity = Lookup(kParities, parityIndex, QSerialPort::NoParity);
    s.dataBits = Lookup(kDataBits, dataBitsIndex, 8);
    s.stopBits = Lookup(kStopBits, stopBitsIndex, QSerialPort::OneStop);
    return s;
}
