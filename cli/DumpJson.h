// SPDX-License-Identifier: MIT
#pragma once
// "kdctl dump --json": the listing of a project or library as one JSON
// document. Stored text keeps its bytes (BytesToJson: a string when it is
// valid UTF-8, else {"hex": "..."}); readable decodings come beside it.

#include <QByteArray>

class CProject;
class CIrLibSet;
class CRS232LibSet;

QByteArray DumpProjectJson(const CProject& project, int storedOutputPort, const QByteArray& fileName);
QByteArray DumpIrLibraryJson(const CIrLibSet& library);
QByteArray DumpRs232LibraryJson(const CRS232LibSet& library);
