// SPDX-License-Identifier: MIT
#pragma once
// Files as the program reads and writes them: file names that keep every
// byte, reading that takes only regular files of a bounded size, and
// writing beside the target with a rename into place.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// No project or library file comes near this; the largest project is
// under 6 MiB. Longer files are refused before they are read.
constexpr qint64 kMaxReadFileSize = 64 * 1024 * 1024;

// A file name is bytes. Valid UTF-8 decodes as text; each byte that is not
// part of valid UTF-8 becomes the lone surrogate U+DC80 + byte, so that
// LocalFileName gives back exactly the bytes of the name.
QString FileNameFromLocal(QByteArrayView bytes);
QByteArray LocalFileName(const QString& path);

// Whether anything, a dangling symbolic link included, has this name.
bool LocalPathExists(const QString& path);

enum class FileReadStatus {
    Read,
    Unreadable,  // missing, no permission, or not a regular file
    TooLarge,    // longer than kMaxReadFileSize
};

// Reads a whole regular file. A folder, pipe or device is refused before
// it is opened (and again after, should the path have changed meanwhile),
// so that reading never blocks; `error` says why nothing was read.
FileReadStatus ReadBoundedFile(const QString& path, QByteArray* bytes, QString* error = nullptr);
inline bool ReadWholeFile(const QString& path, QByteArray* bytes, QString* error = nullptr)
{
    return ReadBoundedFile(path, bytes, error) == FileReadStatus::Read;
}

// Writes beside the target and renames into place, so a failed write
// never destroys the previous file. Only a regular file this user may write
// is replaced: a folder, pipe or device, a read-only file and a link to
// nothing are refused and left as they are. An existing target keeps its
// permissions and owner; a symbolic link keeps pointing at the file it names.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// A write beyond the file-size limit (ulimit -f) then fails with EFBIG, and
// the save reports it, instead of the signal ending the program.
void IgnoreFileSizeSignal();
