// SPDX-License-Identifier: MIT
#include "sim/SimProgram.h"

#include "model/Project.h"
#include "model/TextUtil.h"
#include "protocol/ZkrCmd.h"
#include "sim/FrameStream.h"

namespace {

// The payload length each fixed-size frame must have.
int FixedPayload(int code)
{
    switch (code) {
    case kCodeSysId:
        return 8;
    case kCodeOutputPort:
        return 7;
    case kCodeKeyName:
    case kCodeKeyGroup:
        return 12;
    case kCodeLedLevel:
        return 9;
    default:
        return -1;
    }
}

// Turns a group mask into key numbers: bit i stands for key i + 1, so mask 0x5 (bits 0 and 2)
// gives "01 03". A mask of 0 gives "none".
QString KeyList(quint32 mask)
{
    // The shift uses 1u because bit 31 is tested too, and that does not fit a signed int.
    QStringList keys;
    for (int i = 0; i < 32; ++i)
        if (mask & (1u << i))
            keys.append(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    return keys.isEmpty() ? QStringLiteral("none") : keys.join(QLatin1Char(' '));
}

}  // namespace

// Assigning a default-constructed program also puts the ID and the output port back to -1, so that
// Describe shows them as not set.
void CSimProgram::Clear()
{
    *this = CSimProgram();
}

// All checks come before the write they guard, so a refused frame leaves the program as it was.
// *problem is written only when the result is false.
bool CSimProgram::Apply(const QByteArray& frame, QString* problem)
{
    const int code = FrameCodeOf(frame);
    const int n = CZkrCmd::PayloadLength(frame);
    const QString word = QString::fromLatin1(FrameWordOf(frame));
    if (word != QLatin1String(FrameWord(code))) {
        *problem = QStringLiteral("word \"%1\" does not belong to frame code %2").arg(word, QString::number(code));
        return false;
    }
    // The payload starts at offset 7 with two bytes of code and four of word, so the fields start
    // at 13. A key name frame of 12 payload bytes ends at 19, exactly where mid(15, 4) stops.
    // Event frames get -1 here and skip this length check.
    const int fixed = FixedPayload(code);
    if (fixed > 0 && n != fixed) {
        *problem = QStringLiteral("a %1 frame must hold %2 payload bytes, not %3")
                       .arg(word, QString::number(fixed), QString::number(n));
        return false;
    }
    switch (code) {
    case kCodeSysId:
        m_nIdNo = ToInt(frame.mid(13, 2));
        return true;
    case kCodeOutputPort:
        m_nOutputPort = ToInt(frame.mid(13, 1));
        return true;
    case kCodeKeyName:
        m_names[ToInt(frame.mid(13, 2))] = frame.mid(15, 4);
        return true;
    case kCodeLedLevel:
        m_ledLevels[ToInt(frame.mid(13, 2))] = ToInt(frame.mid(15, 1));
        return true;
    case kCodeKeyGroup: {
        // char may be signed: without the cast a byte of 0x80 or more would be sign-extended and
        // set the higher bits of the mask.
        const auto b = [&frame](int i) { return quint32(static_cast<unsigned char>(frame[15 + i])); };
        // The first byte is the highest, so the bytes 00 00 00 05 give mask 5, which KeyList
        // prints as keys 01 and 03.
        m_groups[ToInt(frame.mid(13, 2))] = b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
        return true;
    }
    default:
        break;
    }
    // Event codes run from kCodePress to kCodeTime, without those strictly between kCodeLong and
    // kCodeIoLow.
    if (code < kCodePress || code > kCodeTime || (code > kCodeLong && code < kCodeIoLow)) {
        *problem = QStringLiteral("frame code %1 is not one the keypad stores").arg(code);
        return false;
    }
    CStoredEvent event{frame.mid(7, 10), DecodeEventFrame(frame)};
    if (!event.decoded.problem.isEmpty()) {
        *problem = event.decoded.problem;
        return false;
    }
    // An event sent again with the same header replaces the stored one in its place, so the order
    // and the number of events stay the same.
    for (CStoredEvent& stored : m_events) {
        if (stored.header == event.header) {
            stored = event;
            return true;
        }
    }
    m_events.append(event);
    return true;
}

QString CSimProgram::Describe() const
{
    // An ID of 0 is a set value shown as "--", unlike -1, which means that no frame has set it; 7
    // is shown as "07".
    QString text;
    text += QStringLiteral("ID No.: %1\n")
                .arg(m_nIdNo < 0    ? QStringLiteral("(not set)")
                     : m_nIdNo == 0 ? QStringLiteral("--")
                                    : QStringLiteral("%1").arg(m_nIdNo, 2, 10, QLatin1Char('0')));
    // A value past the known choices is printed as a bare number, so OutputPortItemText is not
    // asked for an item beyond its range.
    text +=
        QStringLiteral("Output port: %1\n")
            .arg(m_nOutputPort < 0 ? QStringLiteral("(not set)")
                 : m_nOutputPort < kOutputPortChoiceCount
                     ? QStringLiteral("%1 %2").arg(m_nOutputPort).arg(QLatin1String(OutputPortItemText(m_nOutputPort)))
                     : QString::number(m_nOutputPort));
    // A key may have a level but no name. Such keys are added here and listed with an empty name.
    QList<int> keys = m_names.keys();
    for (int key : m_ledLevels.keys())
        if (!keys.contains(key))
            keys.append(key);
    std::sort(keys.begin(), keys.end());
    text += QStringLiteral("Keys: %1\n").arg(keys.size());
    for (int key : keys) {
        text +=
            QStringLiteral("  %1 name \"%2\"").arg(key, 2, 10, QLatin1Char('0')).arg(FromCodePage(m_names.value(key)));
        if (m_ledLevels.contains(key))
            text += QStringLiteral(" LED %1").arg(m_ledLevels.value(key));
        text += QLatin1Char('\n');
    }
    text += QStringLiteral("Groups: %1\n").arg(m_groups.size());
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it)
        text += QStringLiteral("  %1: keys %2\n").arg(it.key()).arg(KeyList(it.value()));
    text += QStringLiteral("Events: %1\n").arg(m_events.size());
    for (const CStoredEvent& e : m_events) {
        text +=
            QStringLiteral("  %1 %2, %3 action(s)\n")
                .arg(QString::fromLatin1(e.decoded.word), e.decoded.trigger, QString::number(e.decoded.actionCount));
        // The word and the text go in with one two-argument arg() call, so a "%3" inside the word
        // is not taken for a place marker.
        for (const CDecodedAction& a : e.decoded.actions)
            text += QStringLiteral("    %1 %2 %3\n")
                        .arg(a.position, 2, 10, QLatin1Char('0'))
                        .arg(QString::fromLatin1(a.word), a.text);
    }
    return text;
}
