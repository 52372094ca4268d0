// SPDX-License-Identifier: MIT
#pragma once
// Counting the pages of a PDF the program wrote.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// Page objects of a PDF ("/Type /Page", not "/Type /Pages").
inline int PdfPageObjects(const QByteArray& pdf)
{
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}
