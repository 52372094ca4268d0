// SPDX-License-Identifier: MIT
#pragma once
// Shared pieces of the link engine tests: an engine whose port search
// finds the given devices, with short waits, and a connect that waits for
// the handshake's outcome.

#include "protocol/ZkrCmd.h"
#include "serial/LinkEngine.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

// Timings short enough for tests. The reply waits keep their defaults: a
// keypad that answers is never waited for that long, and a test where
// nobody answers sets its own.
inline void UseShortWaits(CLinkEngine& engine)
{
    engine.Com().SetBurstGapMs(10);
    engine.SetConnectTimeoutMs(300);
    engine.SetClearTickMs(30);
    engine.SetUploadClearTickMs(60);
}

// The port search finds those of `ports` whose device exists, as the
// system's list only holds devices that are there.
inline void FindPorts(CLinkEngine& engine, const QStringList& ports)
{
    engine.Discovery().SetSource([ports] {
        QStringList present;
        for (const QString& p : ports)
            if (QFileInfo::exists(p))
                present.append(p);
        return std::optional<QStringList>(present);
    });
}

// Connects to `port` and waits for the handshake; the outcome, or nullopt
// when no port opened.
inline std::optional<CLinkEngine::ConnectOutcome> ConnectTo(CLinkEngine& engine, const QString& port)
{
    FindPorts(engine, {port});
    QSignalSpy finished(&engine, &CLinkEngine::ConnectFinished);
    if (!engine.ConnectUsb())
        return std::nullopt;
    if (!finished.wait(5000))
        return std::nullopt;
    return finished.first().first().value<CLinkEngine::ConnectOutcome>();
}

// The first argument of every signal a spy caught, as integers.
inline QList<int> Ints(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values.append(args.first().toInt());
    return values;
}

// A frame with the right length field and checksum around `payload`
// (frame code, word and fields).
inline QByteArray FrameAround(const QByteArray& payload)
{
    CZkrCmd cmd = CZkrCmd::BeginFrame();
    cmd.Put(0, kFrameMagic);
    cmd.Put(7, payload);
    cmd.SetLength(int(7 + payload.size()));
    cmd.FinishFrame();
    return cmd.Bytes();
}

// A test peer's answer to what the port wrote: the keypad's reply to the
// handshake, nothing to anything else.
inline QByteArray AnswerHandshake(const QByteArray& written)
{
    return written.contains("CONE") ? QByteArray(kConnectFrame) : QByteArray();
}
