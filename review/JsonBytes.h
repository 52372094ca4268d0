// SPDX-License-Identifier: MIT
#pragma once
// Stored text (single-byte strings) in JSON. Bytes that are valid UTF-8
// become a JSON string; any other bytes become an object {"hex": "..."}
// with two lower-case hexadecimal digits per byte. Both forms read back to
// the same bytes.

#include <QByteArray>
#include <QJsonValue>

QJsonValue BytesToJson(const QByteArray& bytes);
// False when the value is neither form (a string, or an object holding
// only "hex" with an even number of hex digits).
bool JsonToBytes(const QJsonValue& value, QByteArray* bytes);
