// SPDX-License-Identifier: MIT
#pragma once
// Readable listings of projects and libraries for "kdctl dump".

#include <QByteArray>

class CProject;
class CIrLibSet;
class CRS232LibSet;

// Text in double quotes, with control characters and quotes escaped and
// the single-byte text shown as UTF-8.
QByteArray Quoted(const QByteArray& text);

// "normal", "virtual", "system" or "unknown".
const char* KeyKindName(int kind);

QByteArray DumpProject(const CProject& project, int storedOutputPort);
QByteArray DumpIrLibrary(const CIrLibSet& library);
QByteArray DumpRs232Library(const CRS232LibSet& library);
