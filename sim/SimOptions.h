// SPDX-License-Identifier: MIT
#pragma once
// The command line of kdsim: how the simulated keypad misbehaves, and
// where it writes what it received.

#include "sim/FrameSelection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct CSimOptions
{
    CFrameSelection silent;   // never answered
    CFrameSelection delayed;  // answered m_nDelayMs late
    int delayMs = 0;
    CFrameSelection erroneous;  // answered with an error reply
    bool oneClre = false;
    bool clreTogether = false;
    QByteArray learnedCode;  // 99 bytes
    enum class LearnFrame { Valid, Short, BadChecksum } learnFrame = LearnFrame::Valid;
    int vanishAfter = 0;  // 0: never
    QString receivedFile;
    QString programFile;
    QString port;  // --port: a link to the device
    bool verbose = false;
    bool help = false;
    bool version = false;
};

// Parses argv (the program first); false with the fault in words.
bool ParseSimOptions(const QStringList& args, CSimOptions* options, QString* error);
QString SimUsageText();
