// SPDX-License-Identifier: MIT
#pragma once
// The lines of kdsim's --received file and of kdctl's output.

#include "FileBytes.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The lines of a text, without their line feeds.
inline QList<QByteArray> Lines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The lines of a file; none when it cannot be read.
inline QList<QByteArray> ReadLines(const QString& path)
{
    return Lines(FileBytes(path));
}
