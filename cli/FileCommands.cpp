// SPDX-License-Identifier: MIT
#include "cli/FileCommands.h"

#include "cli/Dump.h"
#include "cli/DumpJson.h"
#include "library/FileKind.h"
#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/Archive.h"
#include "model/LocalFile.h"
#include "model/Project.h"
#include "protocol/UploadPlan.h"

#include <QtEndian>

namespace {

// Prints what a project or library file holds, as a listing (dump) or as its upload frames in hex
// (frames). The bytes are read with a size limit, loaded into a model object on the stack and
// handed to a dump function or to the frame planner, whose result goes to PrintOut. Each helper
// that fails has already written its line to stderr, so the commands only turn that into
// kExitFailure.
const char* KindWord(FileKind kind)
{
    switch (kind) {
    case FileKind::Project:
        return "project";
    case FileKind::IrLibrary:
        return "IR library";
    case FileKind::Rs232Library:
        return "RS232 library";
    default:
        return "file";
    }
}

// Gives damage one wording, as in "a.kdp: damaged project: ...". A kind without a word of its own
// reads "damaged file".
void ReportDamage(const QString& path, FileKind kind, const QString& error)
{
    PrintError(QStringLiteral("%1: damaged %2: %3").arg(path, QLatin1String(KindWord(kind)), error));
}

// A file too long for any project or library counts as damaged.
bool ReadInput(const QString& path, QByteArray* bytes)
{
    QString error;
    switch (ReadBoundedFile(path, bytes, &error)) {
    case FileReadStatus::Read:
        return true;
    case FileReadStatus::TooLarge:
        // Only the name can tell the kind here, because the content has not been examined yet.
        ReportDamage(path, FileKindByExtension(path), error);
        return false;
    case FileReadStatus::Unreadable:
        break;
    }
    PrintError(QStringLiteral("%1: cannot open: %2").arg(path, error));
    return false;
}

// Reads a project the way the desktop window opens it.
bool LoadProject(const QString& path, const QByteArray& bytes, CProject* project)
{
    // A project that loaded only in part counts as damaged; the callers then stop and drop the
    // object.
    const CProjectLoadResult r = LoadProjectBytes(*project, bytes);
    if (!r.complete)
        ReportDamage(path, FileKind::Project, r.error);
    return r.complete;
}

// The output-port choice as the file holds it (loading may replace it).
int StoredOutputPort(const QByteArray& bytes)
{
    // Takes bytes 4 to 7, lowest first, as a signed number: 03 00 00 00 gives 3. The length is not
    // tested here, so the buffer must hold at least 8 bytes; RunDump calls this only after the
    // project has loaded completely.
    return qFromLittleEndian<qint32>(bytes.constData() + 4);
}

// Shared by both library types. The caller passes an empty library and the function that prints
// it, so the choice between text and JSON is just a choice of pointer. Nothing goes to stdout
// unless the archive was read successfully.
template <typename Library>
int DumpLibrary(const QString& path, FileKind kind, const QByteArray& bytes, Library& library,
                QByteArray (*dump)(const Library&))
{
    QString error;
    if (!ReadArchived(bytes, library, &error)) {
        ReportDamage(path, kind, error);
        return kExitFailure;
    }
    PrintOut(dump(library));
    return kExitOk;
}

}  // namespace

int RunDump(const CCliArgs& args)
{
    if (args.positional.size() != 1)
        return -1;
    const QString path = args.positional.first();
    QByteArray bytes;
    if (!ReadInput(path, &bytes))
        return kExitFailure;
    FileKind kind = FileKindByExtension(path);
    if (kind == FileKind::Unknown)
        kind = FileKindByContent(bytes);

    switch (kind) {
    case FileKind::Project: {
        CProject project;
        if (!LoadProject(path, bytes, &project))
            return kExitFailure;
        // The JSON document takes the file name as a value, while the text listing gets it as a
        // line put in front.
        if (args.json)
            PrintOut(DumpProjectJson(project, StoredOutputPort(bytes), LocalFileName(path)));
        else
            PrintOut("project: " + LocalFileName(path) + "\n" + DumpProject(project, StoredOutputPort(bytes)));
        return kExitOk;
    }
    case FileKind::IrLibrary: {
        CIrLibSet library;
        return DumpLibrary(path, kind, bytes, library, args.json ? DumpIrLibraryJson : DumpIrLibrary);
    }
    case FileKind::Rs232Library: {
        CRS232LibSet library;
        return DumpLibrary(path, kind, bytes, library, args.json ? DumpRs232LibraryJson : DumpRs232Library);
    }
    default:
        PrintError(QStringLiteral("%1: not a project, IR library or RS232 library file").arg(path));
        return kExitFailure;
    }
}

int RunFrames(const CCliArgs& args)
{
    if (args.positional.size() != 1)
        return -1;
    const QString path = args.positional.first();
    QByteArray bytes;
    if (!ReadInput(path, &bytes))
        return kExitFailure;
    // There is no choice of kind here: whatever the file is called, it is read as a project, and a
    // failure is reported as a damaged project.
    CProject project;
    if (!LoadProject(path, bytes, &project))
        return kExitFailure;
    bytes = QByteArray();  // the project holds it all now
    // Frame by frame: the output is never held whole.
    ForEachUploadFrame(project, [](const CUploadFrame& frame) {
        // A frame's messages come before its hex line and go to stderr, so stdout stays at one
        // line for each frame; bytes 02 1F print as "021f". Messages do not change the exit
        // status.
        for (const QString& message : frame.Messages())
            PrintError(message);
        PrintOut(frame.bytes.toHex() + '\n');
    });
    return kExitOk;
}
