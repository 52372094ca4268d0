// SPDX-License-Identifier: MIT
#pragma once
// Tells project, IR library and RS232 library files apart: by extension,
// or, for a file without one, by which reader takes its bytes whole.

#include <QByteArray>
#include <QString>

enum class FileKind { Unknown, Project, IrLibrary, Rs232Library };

FileKind FileKindByExtension(const QString& path);
FileKind FileKindByContent(const QByteArray& bytes);
