// SPDX-License-Identifier: MIT
#include "cli/ReviewCommands.h"

#include "library/FileKind.h"
#include "model/LocalFile.h"
#include "model/Project.h"
#include "review/TextExchange.h"

// Converts a stored file to its JSON document and back, one function for each direction. Both read
// the whole input, let the exchange functions convert it in memory and write only after that
// succeeded, so a failed conversion leaves the output as it was. They return -1 for wrong
// arguments, which RunKdctl turns into a usage line; other failures get one line on stderr and
// kExitFailure. Both compare the output's name with the kind: export before it reads anything,
// import only once the document has told its kind.
int RunExport(const CCliArgs& args)
{
    if (args.positional.size() != 1)
        return -1;
    const QString& path = args.positional.first();
    // JSON under a project's or a library's name (the exported file's own,
    // say) would replace that file with text its reader does not take.
    if (const std::optional<ExchangeKind> named = ExchangeKindOf(FileKindByExtension(args.output))) {
        PrintError(QStringLiteral("%1: the document is a JSON file, not .%2").arg(args.output, ExchangeSuffix(*named)));
        return kExitFailure;
    }
    QByteArray bytes;
    QString error;
    if (!ReadWholeFile(path, &bytes, &error)) {
        PrintError(QStringLiteral("%1: cannot open: %2").arg(path, error));
        return kExitFailure;
    }
    // The extension wins over the content: the bytes are looked at only when the name says
    // nothing, so a misnamed file is exported as what its name claims.
    FileKind kind = FileKindByExtension(path);
    if (kind == FileKind::Unknown)
        kind = FileKindByContent(bytes);
    const std::optional<ExchangeKind> exchange = ExchangeKindOf(kind);
    if (!exchange) {
        PrintError(QStringLiteral("%1: not a project, IR library or RS232 library").arg(path));
        return kExitFailure;
    }
    const CExchangeResult result = ExportFileBytes(*exchange, bytes);
    if (!result.ok) {
        PrintError(QStringLiteral("%1: cannot export: %2").arg(path, result.error));
        return kExitFailure;
    }
    if (args.output.isEmpty()) {
        // A failed write to stdout is not seen here; PrintOut notes it and RunKdctl then replaces
        // the kExitOk below.
        PrintOut(result.bytes);
    } else if (!WriteFileAtomically(args.output, result.bytes, &error)) {
        PrintError(QStringLiteral("%1: cannot write: %2").arg(args.output, error));
        return kExitFailure;
    }
    return kExitOk;
}

int RunImport(const CCliArgs& args)
{
    if (args.positional.size() != 1 || args.output.isEmpty())
        return -1;
    const QString& path = args.positional.first();
    QByteArray json;
    QString error;
    if (!ReadWholeFile(path, &json, &error)) {
        PrintError(QStringLiteral("%1: cannot open: %2").arg(path, error));
        return kExitFailure;
    }
    const CExchangeResult result = ImportDocument(json);
    if (!result.ok) {
        PrintError(QStringLiteral("%1: %2").arg(path, result.error));
        return kExitFailure;
    }
    // An output named for another kind of file would not open as that kind.
    const std::optional<ExchangeKind> named = ExchangeKindOf(FileKindByExtension(args.output));
    // A name that stands for no kind passes, so the result can be written under any neutral
    // extension.
    if (named && *named != result.kind) {
        PrintError(QStringLiteral("%1: the document is a .%2 file, not .%3")
                       .arg(path, ExchangeSuffix(result.kind), ExchangeSuffix(*named)));
        return kExitFailure;
    }
    if (!WriteFileAtomically(args.output, result.bytes, &error)) {
        PrintError(QStringLiteral("%1: cannot write: %2").arg(args.output, error));
        return kExitFailure;
    }
    return kExitOk;
}
