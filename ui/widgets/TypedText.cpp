// SPDX-License-Identifier: MIT
#include "ui/widgets/TypedText.h"

#include "model/TextUtil.h"

#include <QCoreApplication>

namespace {

// The colon test comes first, so a name with both faults gets the colon message.
QString NameRefusal(const QString& name, const QString& colonRefusal)
{
    if (name.contains(QLatin1Char(':')))
        return colonRefusal;
    return CodePageRefusal(name);
}

}  // namespace

QString CodePageRefusal(const QString& text)
{
    // A negative position means that every character can be stored.
    const qsizetype at = FirstOutsideCodePage(text);
    if (at < 0)
        return {};
    // A character beyond the basic plane is a surrogate pair: name it whole.
    const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
    // Padded to at least four digits: 0x152 becomes "0152", while a joined surrogate pair such as
    // 0x1F600 keeps its five.
    const QString hex = QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QCoreApplication::translate("TypedText",
                                       "The character \"%1\" (U+%2) cannot be stored: only Latin-1 characters can.")
        .arg(text.mid(at, pair ? 2 : 1), hex);
}

QString EventNameRefusal(const QString& name)
{
    // Only the colon message belongs to this kind of name; the tests and their order are shared
    // with the two functions below.
    return NameRefusal(name, QCoreApplication::translate("TypedText", "An event name cannot contain \":\"."));
}

QString FunctionNameRefusal(const QString& name)
{
    return NameRefusal(name, QCoreApplication::translate("TypedText", "A function name cannot contain \":\"."));
}

QString ActionLibraryNameRefusal(const QString& name)
{
    return NameRefusal(name, QCoreApplication::translate("TypedText", "A library name cannot contain \":\"."));
}

QString FirstRefusal(std::initializer_list<QString> refusals)
{
    // The refusals are already computed when they arrive, so the order of the list alone decides
    // which one the user sees.
    for (const QString& refusal : refusals) {
        if (!refusal.isEmpty())
            return refusal;
    }
    return {};
}
