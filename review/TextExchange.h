// SPDX-License-Identifier: MIT
#pragma once
// Projects and libraries as JSON text, for version control and review.
//
// A document names its format ("kdconfig-project", "kdconfig-ir-library",
// "kdconfig-rs232-library") and version (1) and holds every value of the
// file: importing an exported document gives back the file byte for byte.
// A project's actions also carry a readable decoding ("decoded"), which
// import ignores, as it ignores "number" and "event" of keys and events.

#include "library/FileKind.h"

#include <QByteArray>
#include <QString>

#include <optional>

enum class ExchangeKind { Project, IrLibrary, Rs232Library };

// The file extension of a kind: "kdp", "irr", "rss".
QString ExchangeSuffix(ExchangeKind kind);

// The kind of a file kind; none for an unknown file.
std::optional<ExchangeKind> ExchangeKindOf(FileKind kind);

struct CExchangeResult
{
    bool ok = false;
    QByteArray bytes;  // the JSON document (export) or the file (import)
    ExchangeKind kind = ExchangeKind::Project;
    QString error;  // why not; on import it begins with the JSON path
};

// The document of a file's bytes. Refuses bytes that the kind's reader does
// not take whole, and bytes that would not come back the same (strings in
// a form this program does not write).
CExchangeResult ExportFileBytes(ExchangeKind kind, const QByteArray& fileBytes);

// The file of a document. Refuses a document that is not of a known format
// and version, or holds a value out of range, naming the value's JSON path
// ("keys[3].events[0].actions[2]: ...").
CExchangeResult ImportDocument(const QByteArray& json);
