// SPDX-License-Identifier: MIT
#include "protocol/ActionText.h"

#include "model/Rs232LineLists.h"
#include "model/TextUtil.h"
#include "protocol/ActionTypeTable.h"

namespace ActionText {

namespace {

// The type word, then each field after its separator.
class CFields
{
public:
    // `type` must have a row in the table, as the pointer is used at once; kActionNone has none.
    explicit CFields(ActionType type) : m_text(ActionTypeInfoOf(type)->word) {}

    // Returns the object itself, so the order of the calls in a chain is the order of the fields:
    // CFields(kActionRely)(1)(0)(0) holds "RELY : 1 : 0 : 0".
    CFields& operator()(QByteArrayView value) { return Append(kSeparator, value); }
    CFields& operator()(int value) { return Append(kSeparator, Dec(value)); }
    CFields& Tight(QByteArrayView value) { return Append(kTightSeparator, value); }
    CFields& Tight(int value) { return Append(kTightSeparator, Dec(value)); }

    QByteArray Text() const { return m_text; }

private:
    CFields& Append(const char* separator, QByteArrayView value)
    {
        m_text.append(separator).append(value);
        return *this;
    }

    QByteArray m_text;
};

// The stored index of a line setting, empty when it is not listed.
template <size_t N>
QByteArray LineCode(const std::array<const char*, N>& list, QByteArrayView item)
{
    const int index = Rs232IndexOf(list, item);
    return index < 0 ? QByteArray() : Dec(index);
}

}  // namespace

QByteArray Compose(const Uart& f)
{
    // The data goes last and behind the tight separator: its leading blanks belong to it, so a
    // blank written after the colon would be read as data.
    return CFields(kActionUart)(f.name)(f.library)(f.function)(f.baud)(LineCode(kRs232DataBits, f.dataBits))(
               LineCode(kRs232StopBits, f.stopBits))(LineCode(kRs232Parities, f.parity))(f.format)(f.endChar)(f.port)(
               f.mode)(f.count)(f.delay)
        .Tight(f.data)
        .Text();
}

QByteArray Compose(const Ir& f)
{
    // The size field is the constant 198 in hexadecimal, "c6", whatever the length of the code.
    return CFields(kActionInfr)(f.library)(f.function)(f.port)(f.carrier)(f.mode)(f.count)(f.delay)(
               QByteArray::number(kIrCodeFieldDigits, 16))(f.code)
        .Text();
}

QByteArray Compose(const Io& f)
{
    return CFields(kActionGpio)(f.name)(f.port)(f.direction)(f.level)(f.level).Text();
}

QByteArray Compose(const Relay& f)
{
    return CFields(kActionRely)(f.port)(f.action)(f.action).Text();
}

QByteArray Compose(const Delay& f)
{
    // The same time again as one field: 1 h, 2 min, 3 s and a half give "0102031". Two digits are
    // a minimum, so a value of 100 or more would lengthen it.
    const QByteArray compact = Dec(f.hours, 2) + Dec(f.minutes, 2) + Dec(f.seconds, 2) + Dec(f.half, 1);
    return CFields(kActionDely)(f.hours)(f.minutes)(f.seconds)(f.half)(compact).Text();
}

QByteArray Compose(const Compare& f)
{
    // Mode and data both follow the tight separator; for the data this keeps its leading blanks
    // exact, as for UART.
    return CFields(kActionUcmp)(f.name)(f.port)(f.format)(f.endChar).Tight(f.mode).Tight(f.data).Text();
}

QByteArray Compose(const Led& f)
{
    return CFields(kActionLedp)(f.button)(f.light)(f.light).Text();
}

QByteArray Compose(const Page& f)
{
    return CFields(kActionEnpg)(f.name)(f.pageClass).Tight(f.start).Tight("0").Text();
}

QByteArray Compose(const Loop& f)
{
    // The closing "-" is a fixed fourth field, needed to reach the four separators that the type
    // table lists for CASD.
    return CFields(kActionCasd)(f.name)(f.id)(f.key)("-").Text();
}

QByteArray Compose(const Toggle& f)
{
    // The closing "0" is fixed too and makes up the fourth separator listed for LTOG.
    return CFields(kActionLtog)(f.name)(f.button)(f.start)("0").Text();
}

}  // namespace ActionText
