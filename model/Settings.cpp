// SPDX-License-Identifier: MIT
#include "model/Settings.h"

#include "model/LocalFile.h"
#include "model/Project.h"
#include "model/TextUtil.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

const QString kSection = QStringLiteral("SYSTEM");

// The name of a "[section]" line; nothing for other lines.
std::optional<QString> SectionName(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    if (t.startsWith('[') && t.endsWith(']'))
        return FromCodePage(t.mid(1, t.size() - 2).trimmed());
    return std::nullopt;
}

// The key of a "key=value" line, or an empty string.
QString KeyName(const QByteArray& line)
{
    const qsizetype eq = line.indexOf('=');
    if (eq <= 0 || line.trimmed().startsWith(';'))
        return {};
    return FromCodePage(line.left(eq).trimmed());
}

// The lines of the file without their line ends; nothing when it cannot
// be read (missing, not a regular file, too large).
std::optional<QList<QByteArray>> ReadLines(const QString& path)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, &bytes))
        return std::nullopt;
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The value of a key with the blanks around it trimmed, or nothing when it
// is missing.
std::optional<QByteArray> FindValue(const QList<QByteArray>& lines, const QString& section, const QString& key)
{
    bool inSection = false;
    for (const QByteArray& line : lines) {
        if (const std::optional<QString> name = SectionName(line)) {
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && KeyName(line).compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(line.indexOf('=') + 1).trimmed();
    }
    return std::nullopt;
}

// The integer value of a key (like atoi), or `fallback` when it is missing.
int FindInt(const QList<QByteArray>& lines, const QString& section, const QString& key, int fallback)
{
    const std::optional<QByteArray> value = FindValue(lines, section, key);
    return value ? ToInt(*value) : fallback;
}

// Sets one key in the lines of a file: its own line changes, or it is added
// at the end of its section, or with its section at the end of the file.
void SetValue(QList<QByteArray>& lines, const QString& section, const QString& key, const QString& value)
{
    const QByteArray entry = ToCodePage(key) + '=' + ToCodePage(value);
    qsizetype sectionAt = -1;
    qsizetype insertAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const std::optional<QString> name = SectionName(lines[i])) {
            if (sectionAt >= 0)
                break;
            if (name->compare(section, Qt::CaseInsensitive) == 0) {
                sectionAt = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionAt < 0)
            continue;
        if (KeyName(lines[i]).compare(key, Qt::CaseInsensitive) == 0) {
            lines[i] = entry;
            return;
        }
        if (!lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    }
    if (sectionAt < 0) {
        lines.append('[' + ToCodePage(section) + ']');
        lines.append(entry);
    } else {
        lines.insert(insertAt, entry);
    }
}

}  // namespace

int Ini::ReadInt(const QString& path, const QString& section, const QString& key, int fallback)
{
    return FindInt(ReadLines(path).value_or(QList<QByteArray>()), section, key, fallback);
}

QStringList Ini::ReadStrings(const QString& path, const QString& section, const QStringList& keys)
{
    const QList<QByteArray> lines = ReadLines(path).value_or(QList<QByteArray>());
    QStringList values;
    for (const QString& key : keys)
        values << FromCodePage(FindValue(lines, section, key).value_or(QByteArray()));
    return values;
}

bool Ini::WriteStrings(const QString& path, const QString& section, const QList<std::pair<QString, QString>>& entries)
{
    const std::optional<QList<QByteArray>> read = ReadLines(path);
    // A file that is there but cannot be read (too large, not a regular
    // file) stays as it is: writing it from nothing would drop what it holds.
    if (!read && LocalPathExists(path))
        return false;
    QList<QByteArray> lines = read.value_or(QList<QByteArray>());
    for (const auto& [key, value] : entries)
        SetValue(lines, section, key, value);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    for (const QByteArray& l : lines)
        bytes += l + "\r\n";
    return WriteFileAtomically(path, bytes);
}

CSettings ReadSettings(const QString& path)
{
    CSettings s;
    if (const std::optional<QList<QByteArray>> lines = ReadLines(path)) {
        s.existed = true;
        s.machineType = FindInt(*lines, kSection, QStringLiteral("MACHINE_TYPE"), 1);
        s.outputPort = FindInt(*lines, kSection, QStringLiteral("MACHINE_PORT"), 1);
        if (s.outputPort < 0)
            s.outputPort = 0;
        return s;
    }
    // The port choice is written too: read back, a missing one would count
    // as 1 at the next start.
    WriteSettings(path, 0);
    s.machineType = 1;
    s.outputPort = 0;
    return s;
}

bool WriteSettings(const QString& path, int outputPort)
{
    return Ini::WriteStrings(path, kSection,
                             {{QStringLiteral("MACHINE_TYPE"), QStringLiteral("1")},
                              {QStringLiteral("MACHINE_PORT"), QString::number(outputPort)}});
}
