// SPDX-License-Identifier: MIT
#pragma once
// A pseudo-terminal as a stand-in for the keypad's serial port: the
// program under test opens DevicePath(); whoever holds this object reads
// and writes the other end.
//
// The device side is held open (and raw), so that the line stays usable
// while the program opens and closes it, and nothing is echoed back.

#include <QByteArrayView>
#include <QString>

class CPseudoTerminal
{
public:
    CPseudoTerminal() = default;
    CPseudoTerminal(const CPseudoTerminal&) = delete;
    CPseudoTerminal& operator=(const CPseudoTerminal&) = delete;
    ~CPseudoTerminal() { Close(); }

    // False with the reason on failure.
    bool Open(QString* error);
    // Both ends go away, as an unplugged keypad does.
    void Close();

    bool IsOpen() const { return m_nMaster >= 0; }
    QString DevicePath() const { return m_strDevice; }
    // The far end, non-blocking: poll it for what the program writes.
    int MasterFd() const { return m_nMaster; }
    // The device side held open here.
    int DeviceFd() const { return m_nDevice; }

    // A serial port takes the device for exclusive use while it has it
    // open; a program killed before it could close the port leaves it so,
    // and no one but root could open the device again. This lifts it.
    void ReleaseExclusiveUse();

    // Writes all of `bytes` to the program; false when the line is full or
    // gone (nobody reads it).
    bool WriteAll(QByteArrayView bytes);

private:
    int m_nMaster = -1;
    int m_nDevice = -1;
    QString m_strDevice;
};
