// SPDX-License-Identifier: MIT
#include "review/JsonBytes.h"

#include "model/TextUtil.h"

#include <QJsonObject>
#include <QString>

// Converts stored bytes to a JSON value and back, picking the form by whether the bytes survive
// decoding and encoding as UTF-8.
QJsonValue BytesToJson(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    // Decoding replaces malformed sequences, so a lone byte FF comes back as EF BF BD and fails
    // this comparison.
    if (text.toUtf8() == bytes)
        return text;
    return QJsonObject{{QStringLiteral("hex"), QString::fromLatin1(bytes.toHex())}};
}

bool JsonToBytes(const QJsonValue& value, QByteArray* bytes)
{
    if (value.isString()) {
        *bytes = value.toString().toUtf8();
        return true;
    }
    const QJsonObject object = value.toObject();
    if (!value.isObject() || object.size() != 1 || !object.value(QStringLiteral("hex")).isString())
        return false;
    const QString hex = object.value(QStringLiteral("hex")).toString();
    if (hex.size() % 2 != 0)
        return false;
    // The range test must come first: narrowed to char, U+0141 would pass as the digit A.
    for (QChar c : hex)
        if (c.unicode() > 0x7F || HexDigitValue(char(c.unicode())) < 0)
            return false;
    *bytes = QByteArray::fromHex(hex.toLatin1());
    return true;
}
