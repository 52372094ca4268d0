// SPDX-License-Identifier: MIT
#include "sim/RecordDecoder.h"

#include "model/TextUtil.h"
#include "protocol/ZkrCmd.h"
#include "protocol/ZkrEventStr.h"
#include "sim/FrameStream.h"

// This decoder reads the records back by their byte positions on its own,
// without CZkrEventStr's encoder or the RS232 line lists: it is a cross-check
// of what the keypad receives, so a fault in the encoder shows up here
// instead of being decoded the same wrong way. It shares only the type
// table (type word, code and record length).

namespace {

// Frame bytes as they would be shown: printable ASCII as it is, the rest
// as \xNN.
QString Printable(QByteArrayView bytes)
{
    QString text;
    for (char c : bytes) {
        // Where char is signed, a byte such as 0xE9 would be negative and print as a wrong number;
        // the cast keeps it in 0 to 255.
        const auto u = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5c, so a \x in the output stands for an escaped byte
        // and not for text from the frame.
        if (u >= 0x20 && u < 0x7F && u != '\\')
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return text;
}

// Takes the bytes as they are, without escaping. The caller must have checked that pos + size lies
// within the record, because sliced() does not allow a range beyond the end; the same holds for
// Number().
QString Field(QByteArrayView record, int pos, int size)
{
    return QString::fromLatin1(record.sliced(pos, size).toByteArray());
}

int Number(QByteArrayView record, int pos, int size)
{
    return ToInt(record.sliced(pos, size));
}

// The field holds the mode plus one, so 1 to 3 are the known modes. Other values are shown with
// the one taken off again: 5 gives "mode 4".
QString SendMode(int modePlusOne, int count, int delay)
{
    switch (modePlusOne) {
    case 1:
        return QStringLiteral("once");
    case 2:
        return QStringLiteral("%1 times, every %2").arg(count).arg(delay);
    case 3:
        return QStringLiteral("continuously, every %1").arg(delay);
    default:
        return QStringLiteral("mode %1").arg(modePlusOne - 1);
    }
}

// The code counts from 1: 6 picks kBauds[5], "38400". Codes outside 1 to 8 give "?" instead of
// reading past the table.
const char* BaudText(int code)
{
    static const char* const kBauds[] = {"2400", "4800", "9600", "14400", "19200", "38400", "57600", "115200"};
    return code >= 1 && code <= 8 ? kBauds[code - 1] : "?";
}

// The length byte pair and 32-byte block of UART and UCMP records.
QString SerialData(QByteArrayView record, int pos)
{
    // The clamp keeps the slice within the 32-byte block even if the length field holds a larger
    // number.
    const int length = qBound(0, Number(record, pos, 2), 32);
    return QStringLiteral("data \"%1\"").arg(Printable(record.sliced(pos + 2, length)));
}

// A UART or UCMP record written with a format the pages never use ends
// after its parameter block.
bool HasSerialData(QByteArrayView record, int pos)
{
    // 34 is the two length digits plus the 32-byte block, which is there in full however little of
    // it is used. With pos 16 the record must hold at least 50 bytes.
    if (record.size() < pos + 34)
        return false;
    const QByteArrayView length = record.sliced(pos, 2);
    // Accepts two digits up to 32, so "07" and "32" pass while "33" and "4A" do not. Anything else
    // is taken to mean that the record ended before pos.
    return length[0] >= '0' && length[0] <= '3' && length[1] >= '0' && length[1] <= '9' && ToInt(length) <= 32;
}

}  // namespace

// Sets length to 0 first and to the real size only once the whole record is known to be there.
// DecodeEventFrame relies on this: it steps on by the length, and on 0 it takes the returned text
// as the problem.
QString DecodeActionRecord(QByteArrayView record, int* length)
{
    *length = 0;
    // Two digits of type code and four letters of type word are needed before the record can be
    // identified.
    if (record.size() < 6)
        return QStringLiteral("record cut short");
    const int type = Number(record, 0, 2);
    const QByteArrayView word = record.sliced(2, 4);
    // Code and word say the same thing twice, so a mismatch means a damaged record or a wrong
    // starting position. kActionNone is refused even when both agree.
    if (ActionTypeOfWord(word) != type || type == kActionNone)
        return QStringLiteral("unknown record type %1 \"%2\"").arg(Field(record, 0, 2), Printable(word));
    int size = ActionRecordLength(type);
    // Shortens the record to its first 16 bytes, so that the next position number is looked for
    // right after them.
    if ((type == kActionUart || type == kActionUcmp) && !HasSerialData(record, 16))
        size = 16;
    if (record.size() < size)
        return QStringLiteral("%1 record cut short (%2 of %3 bytes)")
            .arg(QString::fromLatin1(word.toByteArray()), QString::number(record.size()), QString::number(size));
    *length = size;
    // Cuts off whatever follows, so the fields below cannot be read from the next record. The size
    // check above has to come first, as first() needs that many bytes.
    const QByteArrayView r = record.first(size);
    switch (type) {
    case kActionUart:
        // Data bits, stop bits and parity are the pages' choice indexes.
        return QStringLiteral("RS232 port %1, %2 baud, data bits #%3, stop bits #%4, parity #%5, send %6, %7")
            .arg(Number(r, 6, 1))
            .arg(QLatin1String(BaudText(Number(r, 7, 1))))
            .arg(Number(r, 8, 1) - 1)
            .arg(Number(r, 9, 1) - 1)
            .arg(Number(r, 10, 1) - 1)
            .arg(SendMode(Number(r, 11, 1), Number(r, 12, 2), Number(r, 14, 2)),
                 size == 16 ? QStringLiteral("no data block") : SerialData(r, 16));
    case kActionInfr:
        // The learned code is 99 raw bytes from position 18 on, hence hexadecimal instead of text.
        return QStringLiteral("IR port %1, carrier %2, send %3, code %4")
            .arg(Number(r, 6, 2))
            .arg(Number(r, 8, 2))
            .arg(SendMode(Number(r, 10, 2), Number(r, 12, 2), Number(r, 14, 2)),
                 QString::fromLatin1(r.sliced(18, 99).toByteArray().toHex()));
    case kActionGpio:
        // A non-zero number at 8 makes the port an output, and only then does the level at 18 mean
        // anything.
        return Number(r, 8, 2) != 0
                   ? QStringLiteral("I/O port %1 as output, level %2").arg(Number(r, 6, 2)).arg(Field(r, 18, 1))
                   : QStringLiteral("I/O port %1 as input").arg(Number(r, 6, 2));
    case kActionRely:
        // The data character is inverted here: "0" is on, and other characters count as off.
        return QStringLiteral("relay port %1 %2")
            .arg(Number(r, 6, 2))
            .arg(Field(r, 18, 1) == QLatin1String("0") ? QStringLiteral("on") : QStringLiteral("off"));
    case kActionDely:
        // Two digits each for hours, minutes and seconds, then one character for the half second.
        // "0001301" reads as 00 h 01 min 30.5 s.
        return QStringLiteral("delay %1 h %2 min %3%4 s")
            .arg(Field(r, 18, 2), Field(r, 20, 2), Field(r, 22, 2),
                 Field(r, 24, 1) == QLatin1String("0") ? QString() : QStringLiteral(".5"));
    case kActionUcmp:
        return QStringLiteral("compare on port field \"%1\", %2")
            .arg(Field(r, 6, 2), size == 16 ? QStringLiteral("no data block") : SerialData(r, 16));
    case kActionLedp: {
        static const char* const kLights[] = {"on", "off", "on, all others off", "on, group off"};
        const int light = Number(r, 18, 1);
        return QStringLiteral("LED of button %1 %2")
            .arg(Number(r, 6, 2))
            .arg(light >= 0 && light < 4 ? QLatin1String(kLights[light]) : QLatin1String("?"));
    }
    case kActionEnpg:
        return QStringLiteral("page class %1, start number %2").arg(Number(r, 6, 2)).arg(Number(r, 8, 2));
    case kActionCasd:
        return QStringLiteral("loop to keypad ID %1, key %2").arg(Field(r, 6, 2), Field(r, 8, 2));
    case kActionLtog:
        return QStringLiteral("toggle button %1, start state %2").arg(Number(r, 6, 2)).arg(Number(r, 8, 2));
    // A type without its own text still has its length set, so the event decoder steps over it and
    // goes on to the next record.
    default:
        return QString();
    }
}

namespace {

// The same four bytes mean different things depending on the frame code: mostly a two-digit key
// and two more characters, but an input number or a timer for the others.
QString Trigger(int code, QByteArrayView f)
{
    const QString key = QStringLiteral("key %1").arg(QString::fromLatin1(f.first(2).toByteArray()));
    switch (code) {
    case kCodePress:
        return key + QStringLiteral(", repeat delay %1").arg(Field(f, 2, 2));
    case kCodeRelease:
    case kCodeVirtual:
    case kCodeLong:
        return key;
    case kCodePage:
        return key + QStringLiteral(", page class %1 number %2").arg(Field(f, 2, 1), Field(f, 3, 1));
    case kCodeToggle:
        return key + QStringLiteral(", toggle class %1 state %2").arg(Field(f, 2, 1), Field(f, 3, 1));
    case kCodeIoLow:
        return QStringLiteral("input %1 goes low").arg(Field(f, 0, 1));
    case kCodeIoHigh:
        return QStringLiteral("input %1 goes high").arg(Field(f, 0, 1));
    case kCodeTime:
        // One digit of timer and three of value: "2015" is timer 2, value 015.
        return QStringLiteral("timer %1, value %2").arg(Field(f, 0, 1), Field(f, 1, 3));
    case kCodeStart:
        return QStringLiteral("start-up");
    default:
        return QStringLiteral("fields \"%1\"").arg(Printable(f));
    }
}

}  // namespace

// Walks the records in order and stops at the first one that cannot be read, since without its
// length the start of the next is unknown. The actions decoded up to then stay in the result
// beside the problem.
CDecodedEvent DecodeEventFrame(QByteArrayView frame)
{
    CDecodedEvent event;
    // 19 bytes come before the records and 6 after them. The check keeps the fixed fields in range
    // and the length of body from going negative.
    if (frame.size() < 25) {
        event.problem = QStringLiteral("event frame too short");
        return event;
    }
    const int code = FrameCodeOf(frame);
    event.word = FrameWordOf(frame);
    event.trigger = Trigger(code, frame.sliced(13, 4));
    event.actionCount = Number(frame, 17, 2);
    const QByteArrayView body = frame.sliced(19, frame.size() - 19 - 6);
    qsizetype pos = 0;
    while (pos < body.size()) {
        if (body.size() - pos < 2) {
            event.problem = QStringLiteral("a position number without its record");
            break;
        }
        CDecodedAction action;
        action.position = Number(body, int(pos), 2);
        int length = 0;
        const QByteArrayView record = body.sliced(pos + 2);
        action.text = DecodeActionRecord(record, &length);
        // No length means that the text holds the reason for the failure and not an action, so it
        // becomes the event's problem.
        if (length == 0) {
            event.problem = action.text;
            break;
        }
        action.word = record.sliced(2, 4).toByteArray();
        event.actions.append(action);
        // The 2 is the position number in front of the record: after a 16-byte record pos moves on
        // by 18.
        pos += 2 + length;
    }
    // Only the last record's position is compared with the count field, and an event without
    // records counts as 0. A problem found earlier is kept and not replaced.
    if (event.problem.isEmpty() && (event.actions.isEmpty() ? 0 : event.actions.last().position) > event.actionCount)
        event.problem = QStringLiteral("a position number above the action count %1").arg(event.actionCount);
    return event;
}
