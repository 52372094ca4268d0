// SPDX-License-Identifier: MIT
#include "protocol/ZkrEventStr.h"

#include "model/Rs232LineLists.h"
#include "model/TextUtil.h"
#include "protocol/ActionText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace {

// The most separators a type splits at (UART's).
constexpr int kMostSeparators = 14;
// ParseAction stores one colon position and one field per separator in arrays of kMostSeparators
// entries. A table row with more separators would write past their ends, so it stops the build
// instead.
static_assert(std::all_of(kActionTypeTable.begin(), kActionTypeTable.end(),
                          [](const CActionTypeInfo& t) { return t.separators <= kMostSeparators; }));

// text[from, to) trimmed of white space at both ends.
QByteArrayView TrimmedView(const char* text, qsizetype from, qsizetype to)
{
    // Both loops stop when the ends meet, so an empty or all-blank range gives an empty view.
    while (from < to && IsBlankChar(text[from]))
        ++from;
    while (to > from && IsBlankChar(text[to - 1]))
        --to;
    // Nothing is copied: the view is valid only as long as the text it points into.
    return QByteArrayView(text + from, to - from);
}

// The record's number of a baud rate: 1.. in the order of the list; 9600
// for a rate that is not listed.
int BaudCode(QByteArrayView baud)
{
    const int index = Rs232IndexOf(kRs232Bauds, baud);
    return index < 0 ? 3 : index + 1;
}

// Pairs of digits as bytes, written to `bytes`; a last single digit is left
// out. Returns the bytes written. `changes`, when given, gets the pairs that
// are not hex numbers and the digit left out.
int HexBytes(char* bytes, QByteArrayView digits, QList<CDataChange>* changes)
{
    int length = 0;
    // All pairs that are not hex are gathered into this one entry, with the characters as typed
    // and the bytes sent for them.
    CDataChange notHex{CDataChange::NotHex, 0, {}, {}};
    // The condition needs a full pair, so a lone last digit is never converted: five digits give
    // two bytes.
    for (qsizetype i = 0; i + 1 < digits.size(); i += 2) {
        const char value = char(HexPairValue(digits[i], digits[i + 1]));
        bytes[length++] = value;
        // A pair that is not hex still produces a byte, so the digits are tested one by one to
        // tell such a byte from a real value.
        if (changes && (HexDigitValue(digits[i]) < 0 || HexDigitValue(digits[i + 1]) < 0)) {
            notHex.chars += digits.sliced(i, 2);
            notHex.sent += value;
        }
    }
    if (!changes)
        return length;
    if (!notHex.sent.isEmpty())
        changes->append(notHex);
    // For "1G2" the list gets the pair "1G" as not hex and then "2" as the digit left out.
    if (digits.size() % 2 != 0)
        changes->append({CDataChange::OddDigit, 0, digits.last(1).toByteArray(), {}});
    return length;
}

// The bytes of a UART or UCMP data block for the data, written to `bytes`
// (32 at most, the end character included). Returns their count, or -1 for
// a format that has no data block. `changes`, when given, gets what is not
// sent as the data shows.
int SerialDataBytes(char* bytes, int format, int end, QByteArrayView data, QList<CDataChange>* changes)
{
    int length = 0;
    // Copies at most the given number of bytes and sets length, so the end characters below are
    // written right after the data.
    auto keep = [&](qsizetype most) {
        length = int(qMin(data.size(), most));
        if (length > 0)
            std::memcpy(bytes, data.data(), size_t(length));
        if (changes && data.size() > most)
            changes->append({CDataChange::TextCut, int(most), {}, {}});
    };
    if (format == 0) {
        if (end == 1) {
            // The end character counts towards the 32 bytes: 31 of data and CR here, 30 and CR LF
            // below.
            keep(31);
            bytes[length++] = '\r';
        } else if (end == 2) {
            keep(30);
            bytes[length++] = '\r';
            bytes[length++] = '\n';
        } else {
            keep(32);  // also for end characters the pages never write
        }
        return length;
    }
    // Format 0 is text and format 1 is hex digits. The end character is not used for hex data.
    if (format != 1)
        return -1;
    // Spaces are dropped; at most 64 digits.
    constexpr int kMostDigits = 64;
    char digits[kMostDigits];
    int count = 0;
    bool cut = false;
    for (char c : data) {
        if (c == ' ')
            continue;
        // The cut is noted only when a further non-blank character turns up, so blanks after the
        // 64th digit do not count as lost data. 64 digits make 32 bytes, the size of the data
        // field.
        if (count == kMostDigits) {
            cut = true;
            break;
        }
        digits[count++] = c;
    }
    if (changes && cut)
        changes->append({CDataChange::HexCut, kMostDigits, {}, {}});
    return HexBytes(bytes, QByteArrayView(digits, count), changes);
}

}  // namespace

// The type word as a view into text (see ActionTypeWord).
static QByteArrayView TypeWordView(const QByteArray& text)
{
    qsizetype start = 0;
    while (start < text.size() && IsBlankChar(text[start]))
        ++start;
    const qsizetype colon = text.indexOf(':', start);
    // This covers both a text without a colon, where indexOf gives -1, and a colon with nothing
    // but blanks before it.
    if (colon <= start)
        return {};
    return TrimmedView(text.constData(), start, colon);
}

// Returns a copy, so the word may outlive the text, unlike the view that the parser uses.
QByteArray ActionTypeWord(const QByteArray& text)
{
    return TypeWordView(text).toByteArray();
}

// The trimmed text is kept in the object because the parsed fields are views into it; it must not
// change after parsing. This form takes no output buffer and serves for reading and describing an
// action.
CZkrEventStr::CZkrEventStr(const QByteArray& text) : m_strText(text.trimmed())
{
    ParseAction();
}

// The record goes to out from pos on, and the buffer stays the caller's. It needs room for the
// longest record: an IR action takes 6 + 12 + 99 = 117 bytes.
CZkrEventStr::CZkrEventStr(const QByteArray& text, char* out, int pos)
    : m_pOut(out), m_nOutPos(pos), m_strText(text.trimmed())
{
    ParseAction();
}

// Splits the text at its first colons into views that the describing and encoding methods read
// later. An unknown type word leaves the type at kActionNone and the fields unset.
void CZkrEventStr::ParseAction()
{
    const QByteArrayView word = TypeWordView(m_strText);
    const int code = ActionTypeOfWord(word);
    if (code == kActionNone)
        return;
    // The type and its word are set even if the split below fails. The action is then still
    // encoded under its own type, from empty fields.
    m_nType = code;
    const CActionTypeInfo& info = *ActionTypeInfoOf(code);

    // Positions of the first N colons; the data after the last may hold more.
    std::array<qsizetype, kMostSeparators> colons;
    int found = 0;
    const char* text = m_strText.constData();
    const qsizetype size = m_strText.size();
    // Stops after the number of separators this type has, so that later colons stay part of the
    // data. When p reaches the end, memchr searches zero bytes and returns null.
    for (const char* p = text; found < info.separators;) {
        p = static_cast<const char*>(std::memchr(p, ':', size_t(text + size - p)));
        if (!p)
            break;
        colons[found++] = p - text;
        ++p;
    }
    m_strType = word;
    if (found < info.separators) {
        // The message is kept for the caller, and the fields remain empty rather than partly
        // filled.
        m_messages.append(QLatin1String(info.splitMessage));
        return;
    }
    std::array<QByteArrayView, kMostSeparators> fields;
    qsizetype start = 0;
    // Field i ends at colon i, so fields[0] is the type word and the last field, which has no
    // closing colon, is taken separately as rest.
    for (int i = 0; i < found; ++i) {
        fields[i] = TrimmedView(text, start, colons[i]);
        start = colons[i] + 1;
    }
    // Some types keep the blanks in front of their data, as the table says. Blanks at the very end
    // are gone already through the trim in the constructor.
    if (!info.lastFieldKeepsLeadingBlanks)
        while (start < size && IsBlankChar(text[start]))
            ++start;
    const QByteArrayView rest(text + start, size - start);

    auto assign = [&](std::initializer_list<QByteArrayView CZkrEventStr::*> members,
                      QByteArrayView CZkrEventStr::*last) {
        // Starts at 1 to skip the type word.
        int i = 1;
        for (auto member : members)
            this->*member = fields[i++];
        this->*last = rest;
    };
    using S = CZkrEventStr;
    // The members must stand in the order of the text, and each list needs one entry fewer than
    // the type has separators. UART has 14 separators: 13 listed members, then the data.
    switch (code) {
    case kActionUart:
        assign({&S::m_strUartName, &S::m_strUartLib, &S::m_strUartFunc, &S::m_strUartBaud, &S::m_strUartDataBits,
                &S::m_strUartStopBits, &S::m_strUartParity, &S::m_strUartFormat, &S::m_strUartEnd, &S::m_strUartPort,
                &S::m_strUartMode, &S::m_strUartCount, &S::m_strUartDelay},
               &S::m_strUartData);
        break;
    case kActionInfr:
        assign({&S::m_strIrLib, &S::m_strIrFunc, &S::m_strIrPort, &S::m_strIrCarrier, &S::m_strIrMode, &S::m_strIrCount,
                &S::m_strIrDelay, &S::m_strIrSize},
               &S::m_strIrCode);
        break;
    case kActionGpio:
        assign({&S::m_strIoName, &S::m_strIoPort, &S::m_strIoDirection, &S::m_strIoLevel}, &S::m_strIoTail);
        break;
    case kActionRely:
        assign({&S::m_strRelayPort, &S::m_strRelayAction}, &S::m_strRelayTail);
        break;
    case kActionDely:
        assign({&S::m_strDelayHours, &S::m_strDelayMinutes, &S::m_strDelaySeconds, &S::m_strDelayHalf},
               &S::m_strDelayTail);
        break;
    case kActionUcmp:
        assign({&S::m_strCmpName, &S::m_strCmpPort, &S::m_strCmpFormat, &S::m_strCmpEnd, &S::m_strCmpMode},
               &S::m_strCmpData);
        break;
    case kActionLedp:
        assign({&S::m_strLedButton, &S::m_strLedLight}, &S::m_strLedTail);
        break;
    case kActionEnpg:
        assign({&S::m_strPageName, &S::m_strPageClass, &S::m_strPageStart}, &S::m_strPageTail);
        break;
    case kActionCasd:
        assign({&S::m_strLoopName, &S::m_strLoopId, &S::m_strLoopKey}, &S::m_strLoopTail);
        break;
    case kActionLtog:
        assign({&S::m_strToggleName, &S::m_strToggleButton, &S::m_strToggleStart}, &S::m_strToggleTail);
        break;
    default:
        break;
    }
}

int CZkrEventStr::TypeCode() const
{
    // The type word is kept trimmed and only for one of the ten types.
    return m_nType;
}

// Gives the untranslated table text, or an empty array for an unknown type.
QByteArray CZkrEventStr::DescribeType() const
{
    const CActionTypeInfo* t = ActionTypeInfoOf(m_nType);
    return t ? QByteArray(t->description) : QByteArray();
}

QString CZkrEventStr::TranslatedType() const
{
    // The words of the action type table are marked for translation there.
    const CActionTypeInfo* t = ActionTypeInfoOf(m_nType);
    return t ? TranslatedActionMessage(t->description) : QString();
}

// Builds the readable line from the parsed fields. Numbers stored from 0 are shown from 1 through
// plus1, while counts, times and loop numbers appear as stored.
QByteArray CZkrEventStr::DescribeAction() const
{
    auto plus1 = [](QByteArrayView field) { return Dec(PlusOne(ToInt(field))); };
    // A name and its separator, or nothing for an empty name.
    auto named = [](QByteArrayView name, const char* sep) {
        const QByteArrayView n = name.trimmed();
        return n.isEmpty() ? QByteArray() : n.toByteArray() + sep;
    };
    QByteArray d;
    switch (m_nType) {
    case kActionUart: {
        d = named(m_strUartName, ",");
        const QByteArrayView func = m_strUartFunc.trimmed();
        if (!func.isEmpty())
            d.append("Fun:").append(func).append(",");
        d.append("Baud:").append(m_strUartBaud).append(",");
        d += "Port:" + plus1(m_strUartPort) + ",";
        d += "Send ";
        // Mode 1 shows a count and a time, and mode 2 only a time. Any other value leaves the text
        // ending in "Send ".
        switch (ToInt(m_strUartMode)) {
        case 0:
            d += "Once";
            break;
        case 1:
            d.append("No.:").append(m_strUartCount).append(",Time:").append(m_strUartDelay);
            break;
        case 2:
            d.append("Continue,Time:").append(m_strUartDelay);
            break;
        default:
            break;
        }
        break;
    }
    case kActionInfr:
        d.append("Lib:").append(m_strIrLib).append(",Fun:").append(m_strIrFunc);
        d += ",Port:" + plus1(m_strIrPort) + ",Send ";
        switch (ToInt(m_strIrMode)) {
        case 0:
            d += "Once";
            break;
        case 1:
            d.append("No.:").append(m_strIrCount).append(",Time:").append(m_strIrDelay);
            break;
        case 2:
            d.append("Continue,Time:").append(m_strIrDelay);
            break;
        default:
            break;
        }
        break;
    case kActionGpio:
        d = named(m_strIoName, ",") + "Port " + plus1(m_strIoPort) + " ";
        // The level is shown for an output only; 0 means input.
        if (ToInt(m_strIoDirection) != 0)
            d.append("as Output ").append(m_strIoLevel);
        else
            d += "as Input";
        break;
    case kActionRely:
        // The stored value runs against intuition: 0 is "On" and anything else "Off". Port 2 with
        // action 0 reads "Port 3 On".
        d = "Port " + plus1(m_strRelayPort) + " " + (ToInt(m_strRelayAction) != 0 ? "Off" : "On");
        break;
    case kActionDely:
        d.append("Time Hour:").append(m_strDelayHours).append(" Minute:").append(m_strDelayMinutes);
        d.append(" Second:").append(m_strDelaySeconds);
        // The half-second flag is joined to the seconds: 3 with the flag set reads "Second:3.5s".
        d += ToInt(m_strDelayHalf) != 0 ? ".5s" : "s";
        break;
    case kActionUcmp:
        d = named(m_strCmpName, ", ") + "Port " + plus1(m_strCmpPort) + " ";
        break;
    case kActionLedp: {
        static const char* const kLights[] = {"On", "Off", "On/All Off", "On/Group Off"};
        const int light = ToInt(m_strLedLight);
        d = "Button " + plus1(m_strLedButton) + " ";
        // A value outside the four names adds nothing, which also keeps the index within the
        // array.
        if (light >= 0 && light <= 3)
            d += kLights[light];
        break;
    }
    case kActionEnpg:
        d = named(m_strPageName, ", ") + "Page Class:" + plus1(m_strPageClass) + ", " +
            "Start No.:" + plus1(m_strPageStart);
        break;
    case kActionCasd:
        d = named(m_strLoopName, ", ");
        d.append("ID:").append(m_strLoopId).append(", Action Key:").append(m_strLoopKey);
        break;
    case kActionLtog:
        d = named(m_strToggleName, ", ") + "Button " + plus1(m_strToggleButton) + " : " + "Start No. " +
            plus1(m_strToggleStart);
        break;
    default:
        break;
    }
    return d;
}

// EncodeAction fills the 12 bytes at p with "0" first, so each case writes only the digits that
// differ. For types with a 12-byte block, the last two digits give the size of the data block that
// WriteDataBlock adds: 99 for IR, 07 for a delay, 01 for a single byte.
void CZkrEventStr::WriteParameterBlock(char* p) const
{
    auto v = [](QByteArrayView field) { return ToInt(field); };
    auto v1 = [](QByteArrayView field) { return PlusOne(ToInt(field)); };
    switch (m_nType) {
    case kActionUart:
        // These fields fill exactly ten bytes. The two digits after them belong to the data block,
        // which begins with its own length.
        PutDigits(p + 0, v1(m_strUartPort), 1);
        PutDigits(p + 1, BaudCode(m_strUartBaud), 1);
        PutDigits(p + 2, v1(m_strUartDataBits), 1);
        PutDigits(p + 3, v1(m_strUartStopBits), 1);
        PutDigits(p + 4, v1(m_strUartParity), 1);
        PutDigits(p + 5, v1(m_strUartMode), 1);
        PutDigits(p + 6, v(m_strUartCount), 2);
        PutDigits(p + 8, v(m_strUartDelay), 2);
        break;
    case kActionInfr:
        PutDigits(p + 0, v1(m_strIrPort), 2);
        PutDigits(p + 2, v(m_strIrCarrier), 2);
        PutDigits(p + 4, v1(m_strIrMode), 2);
        PutDigits(p + 6, v(m_strIrCount), 2);
        PutDigits(p + 8, v(m_strIrDelay), 2);
        // Stays 99 whatever the length of the code, as WriteIrCode fills the unused rest.
        std::memcpy(p + 10, "99", 2);
        break;
    case kActionGpio:
        PutDigits(p + 0, v1(m_strIoPort), 2);
        PutDigits(p + 2, v(m_strIoDirection), 2);
        std::memcpy(p + 10, "01", 2);
        break;
    case kActionRely:
        PutDigits(p + 0, v1(m_strRelayPort), 2);
        std::memcpy(p + 10, "01", 2);
        break;
    case kActionDely:
        // The times themselves are in the data block, so the first ten digits stay "0".
        std::memcpy(p + 10, "07", 2);
        break;
    case kActionUcmp:
        PutDigits(p + 0, v1(m_strCmpPort), 2);
        // Mode 1 is marked in the tens digit of the port: port 0 is sent as "01", and as "11" in
        // this mode.
        if (m_strCmpMode == "1")
            p[0] = '1';
        break;
    case kActionLedp:
        PutDigits(p + 0, v1(m_strLedButton), 2);
        std::memcpy(p + 10, "01", 2);
        break;
    case kActionEnpg:
        PutDigits(p + 0, v1(m_strPageClass), 2);
        PutDigits(p + 2, v1(m_strPageStart), 2);
        std::memcpy(p + 10, "01", 2);
        break;
    case kActionCasd:
        // Both loop numbers are sent as stored, without the step up by one that ports and buttons
        // get.
        PutDigits(p + 0, v(m_strLoopId), 2);
        PutDigits(p + 2, v(m_strLoopKey), 2);
        std::memcpy(p + 10, "01", 2);
        break;
    case kActionLtog:
        PutDigits(p + 0, v1(m_strToggleButton), 2);
        PutDigits(p + 2, v1(m_strToggleStart), 2);
        std::memcpy(p + 10, "01", 2);
        break;
    default:
        break;
    }
}

// The 34-byte data block of UART and UCMP: two-digit length, then 32 bytes
// of data filled up with "-". Returns the bytes written (0 for an unknown
// format, which writes no block).
int CZkrEventStr::WriteSerialData(char* out, int format, int end, QByteArrayView data)
{
    char bytes[32];
    const int length = SerialDataBytes(bytes, format, end, data, nullptr);
    // No block at all is written here, so the record ends after its ten parameter digits.
    if (length < 0)
        return 0;
    // The count includes the end characters and shows where the data stops, since the data may
    // itself contain "-". "AB" with end 1 gives "03", then "AB", CR and 29 fill characters.
    PutDigits(out, length, 2);
    std::memset(out + 2, '-', 32);
    if (length > 0)
        std::memcpy(out + 2, bytes, size_t(length));
    return 34;
}

// The IR code as far as the record takes it.
QByteArrayView CZkrEventStr::IrCodeSent() const
{
    return m_strIrCode.first(qMin<qsizetype>(m_strIrCode.size(), ActionText::kIrCodeFieldDigits));
}

// Writes 99 bytes for any code. The fill is the letter "F", not the byte 0xFF: a code of 10 digits
// gives 5 bytes and 94 letters.
int CZkrEventStr::WriteIrCode(char* out)
{
    // The message is added during encoding, so the messages are complete only after EncodeAction
    // has run.
    if (m_strIrCode.size() > ActionText::kIrCodeFieldDigits)
        m_messages.append(QLatin1String(QT_TRANSLATE_NOOP("ActionTypeTable", "rs232 data over")));
    std::memset(out, 'F', 99);
    HexBytes(out, IrCodeSent(), nullptr);
    return 99;
}

// Runs the same conversions as the encoder into a scratch buffer, so the list matches what is sent
// while the output stays untouched. An IR code that is too long is not listed, because IrCodeSent
// has cut it before; WriteIrCode reports it by message.
QList<CDataChange> CZkrEventStr::DataChanges() const
{
    QList<CDataChange> changes;
    char bytes[kActionRecordBufferSize];
    switch (m_nType) {
    case kActionUart:
        SerialDataBytes(bytes, ToInt(m_strUartFormat), ToInt(m_strUartEnd), m_strUartData, &changes);
        break;
    case kActionUcmp:
        SerialDataBytes(bytes, ToInt(m_strCmpFormat), ToInt(m_strCmpEnd), m_strCmpData, &changes);
        break;
    case kActionInfr:
        HexBytes(bytes, IrCodeSent(), &changes);
        break;
    default:
        break;
    }
    return changes;
}

// Returns the number of bytes written, which EncodeAction adds to the record's length.
int CZkrEventStr::WriteDataBlock(char* out)
{
    switch (m_nType) {
    case kActionUart:
        return WriteSerialData(out, ToInt(m_strUartFormat), ToInt(m_strUartEnd), m_strUartData);
    case kActionUcmp:
        return WriteSerialData(out, ToInt(m_strCmpFormat), ToInt(m_strCmpEnd), m_strCmpData);
    case kActionInfr:
        return WriteIrCode(out);
    case kActionGpio:
        PutDigits(out, ToInt(m_strIoLevel), 1);
        return 1;
    case kActionRely:
        PutDigits(out, ToInt(m_strRelayAction), 1);
        return 1;
    case kActionDely:
        // Hours, minutes and seconds take two digits each and the half-second flag one: 1 h 2 min
        // 3.5 s becomes "0102031".
        PutDigits(out + 0, ToInt(m_strDelayHours), 2);
        PutDigits(out + 2, ToInt(m_strDelayMinutes), 2);
        PutDigits(out + 4, ToInt(m_strDelaySeconds), 2);
        PutDigits(out + 6, ToInt(m_strDelayHalf), 1);
        return 7;
    case kActionLedp:
        PutDigits(out, ToInt(m_strLedLight), 1);
        return 1;
    case kActionEnpg:
    case kActionCasd:
    case kActionLtog:
        out[0] = '0';  // a fixed filler byte
        return 1;
    default:
        return 0;
    }
}

// Writes the record as a two-digit type, a four-character word, the parameters and the data block.
// An unknown type ends after the word, at 6 bytes. Relay port 2 with action 1 has the parameters
// "030000000001" and the data "1", 19 bytes in all.
int CZkrEventStr::EncodeAction()
{
    if (!m_pOut)
        return 0;
    char* p = m_pOut + m_nOutPos;
    PutDigits(p, TypeCode(), 2);
    // The type word, four characters (an unknown word padded with blanks).
    const QByteArrayView word = m_nType != kActionNone ? m_strType : TypeWordView(m_strText);
    // The blanks come first, so that a word shorter than four characters is padded; a longer one
    // is cut to four.
    std::memset(p + 2, ' ', 4);
    if (!word.isEmpty())
        std::memcpy(p + 2, word.data(), size_t(qMin<qsizetype>(word.size(), 4)));
    int pos = 6;
    if (m_nType != kActionNone) {
        // All 12 bytes must be filled before WriteParameterBlock, which leaves gaps. For UART and
        // UCMP the data block then overwrites the last two, as it starts after ten.
        std::memset(p + pos, '0', 12);
        WriteParameterBlock(p + pos);
        pos += (m_nType == kActionUart || m_nType == kActionUcmp) ? 10 : 12;
        pos += WriteDataBlock(p + pos);
    }
    // The position moves past the record, so the result is the end position in the buffer and not
    // the record's length, unless the record began at 0.
    m_nOutPos += pos;
    return m_nOutPos;
}

QByteArray CZkrEventStr::EncodeToBytes(const QByteArray& text, QStringList* messages)
{
    char buffer[kActionRecordBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    // Starting at position 0 makes the end position returned below equal to the record's length.
    CZkrEventStr record(text, buffer, 0);
    const int length = record.EncodeAction();
    // Read after encoding, to include what WriteIrCode adds. The messages are appended to the
    // caller's list, which keeps its earlier entries.
    if (messages)
        *messages += record.Messages();
    return QByteArray(buffer, length);
}
