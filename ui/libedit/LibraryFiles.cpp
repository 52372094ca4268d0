// SPDX-License-Identifier: MIT
#include "ui/libedit/LibraryFiles.h"

#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/MessageSeam.h"
#include "model/Paths.h"
#include "model/TextUtil.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Puts the library dialogs and questions through the message seam. The open and save dialogs share
// one request built here and differ in their filter and in the overwrite question. Before an
// editor writes a file, the replace check compares the target with the editor's own file and asks
// only when an existing target is a different one. The two name lists convert stored text from the
// code page for display.
CMessageSeam::FileRequest LibraryRequest(CMessageSeam::FileRequest::Mode mode, const QString& suffix)
{
    CMessageSeam::FileRequest request;
    request.mode = mode;
    request.folder = LibraryFolder();
    request.fileName = QStringLiteral("*.") + suffix;
    request.defaultSuffix = suffix;
    if (mode == CMessageSeam::FileRequest::Mode::Open) {
        // For the suffix irr this gives FILE(*.irr), while saving uses the plain *.irr.
        request.filter = QCoreApplication::translate("LibraryFiles", "FILE(*.%1)").arg(suffix);
    } else {
        request.filter = QStringLiteral("*.") + suffix;
        request.confirmOverwrite = true;
    }
    return request;
}

}  // namespace

QString AskOpenLibrary(const QString& suffix)
{
    return Seam().FileName(LibraryRequest(CMessageSeam::FileRequest::Mode::Open, suffix));
}

QString AskSaveLibrary(const QString& suffix)
{
    return Seam().FileName(LibraryRequest(CMessageSeam::FileRequest::Mode::Save, suffix));
}

void ReportLibraryNotSaved(const QString& path, const QString& error)
{
    // Both texts go into one arg call, so a %2 inside the path stays as it is and is not filled
    // with the error.
    ShowMessage(QCoreApplication::translate("LibraryFiles",
                                            "The library could not be saved to %1.\r%2\rThe file there is unchanged.")
                    .arg(path, error));
}

CMessageSeam::Answer AskSaveLibraryChanges()
{
    return Seam().Message(QCoreApplication::translate("LibraryFiles", "Save the File in Editting?"),
                          CMessageSeam::Buttons::YesNoCancel, QCoreApplication::translate("LibraryFiles", "Attention:"),
                          CMessageSeam::Answer::Yes);
}

bool MayReplaceLibraryFile(const QString& target, const QString& ownFile)
{
    const QFileInfo file(target);
    if (!file.exists())
        return true;
    // Canonical paths match the same file through links or relative spellings. The target exists
    // by now, so its path is not empty and cannot equal the empty one of an own file that has
    // vanished.
    if (!ownFile.isEmpty() && file.canonicalFilePath() == QFileInfo(ownFile).canonicalFilePath())
        return true;
    const QString question =
        QCoreApplication::translate("LibraryFiles", "\"%1\" in the library folder holds another library.\rReplace it?");
    return Seam().Message(question.arg(file.fileName()), CMessageSeam::Buttons::YesNo,
                          QCoreApplication::translate("LibraryFiles", "Attention:"),
                          CMessageSeam::Answer::No) == CMessageSeam::Answer::Yes;
}

QStringList FunctionNames(const CIrLibSet& set)
{
    QStringList names;
    for (int i = 0; i < set.m_functions.size(); ++i)
        names << FromCodePage(set.FunctionName(i));
    return names;
}

QStringList FunctionNames(const CRS232LibSet& set)
{
    QStringList names;
    for (const CRS232LibFun& f : set.m_functions)
        names << FromCodePage(f.m_strName);
    return names;
}
