// SPDX-License-Identifier: MIT
#pragma once
// Reads the action records of an event frame back into readable text, the
// way the keypad would take them apart: position number, type code, type
// word, parameter block and data block.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

struct CDecodedAction
{
    int position = 0;  // 1-based place in the event's action list
    QByteArray word;   // "UART", "RELY", ...
    QString text;      // the decoded fields
};

struct CDecodedEvent
{
    QByteArray word;      // "PRES", "PAGE", ...
    QString trigger;      // "key 01, repeat delay 00", ...
    int actionCount = 0;  // the count field
    QList<CDecodedAction> actions;
    QString problem;  // empty when every record was whole
};

// Decodes a complete event frame (frame codes 40..53).
CDecodedEvent DecodeEventFrame(QByteArrayView frame);
// The fields of one record, as text; `length` gets the record's size, or 0
// when the bytes do not hold a whole record.
QString DecodeActionRecord(QByteArrayView record, int* length);
