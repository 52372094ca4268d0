// SPDX-License-Identifier: MIT
#include "model/LocalFile.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Length of the valid UTF-8 sequence that starts at `p` (with `left` bytes
// there), 0 when none does: overlong forms, surrogates and values beyond
// U+10FFFF are not valid.
qsizetype Utf8SequenceLength(const uchar* p, qsizetype left)
{
    const uchar lead = p[0];
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (left < length || p[1] < low || p[1] > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    return length;
}

constexpr char16_t kEscapedByteBase = 0xDC00;

bool IsEscapedByte(QStringView text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    return unit >= kEscapedByteBase + 0x80 && unit <= kEscapedByteBase + 0xFF &&
           (i == 0 || !text[i - 1].isHighSurrogate());
}

QString ErrorText(int error)
{
    return qt_error_string(error);
}

QString NotAFileReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("LocalFile", "it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("LocalFile", "it is a pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("LocalFile", "it is a device, not a file");
    return QCoreApplication::translate("LocalFile", "it is not a regular file");
}

QString DanglingLinkReason(const QByteArray& link)
{
    std::error_code ignored;
    const std::string named = std::filesystem::read_symlink(link.constData(), ignored).native();
    return QCoreApplication::translate("LocalFile", "it is a link to %1, which does not exist")
        .arg(FileNameFromLocal(QByteArray::fromStdString(named)));
}

QString TooLargeReason()
{
    return QCoreApplication::translate("LocalFile",
                                       "the file is longer than %1 bytes; no project or library file is that long")
        .arg(kMaxReadFileSize);
}

// Gives the new file the owner and group of the file it replaces, so that
// root saving someone's file leaves it theirs.
void KeepOwner(int fd, const struct stat& replaced)
{
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) == 0)
        return;
    // Only root may give a file away; a user keeps the group when a member
    // of it, else the file is the user's as a new one would be.
    [[maybe_unused]] const bool groupKept = ::fchown(fd, uid_t(-1), replaced.st_gid) == 0;
}

// Closes the descriptor on every way out.
class CDescriptor
{
public:
    explicit CDescriptor(int fd) : m_fd(fd) {}
    ~CDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now, for the caller to see the error.
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

}  // namespace

QString FileNameFromLocal(QByteArrayView bytes)
{
    QString name;
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = Utf8SequenceLength(p + i, bytes.size() - i);
        if (length > 0) {
            i += length;
            continue;
        }
        name += QString::fromUtf8(bytes.sliced(runStart, i - runStart));
        name += QChar(char16_t(kEscapedByteBase + p[i]));
        runStart = ++i;
    }
    name += QString::fromUtf8(bytes.sliced(runStart));
    return name;
}

QByteArray LocalFileName(const QString& path)
{
    QByteArray bytes;
    const QStringView text(path);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsEscapedByte(text, i))
            continue;
        bytes += text.sliced(runStart, i - runStart).toUtf8();
        bytes += char(text[i].unicode() - kEscapedByteBase);
        runStart = i + 1;
    }
    bytes += text.sliced(runStart).toUtf8();
    return bytes;
}

bool LocalPathExists(const QString& path)
{
    struct stat info
    {};
    return ::lstat(LocalFileName(path).constData(), &info) == 0;
}

FileReadStatus ReadBoundedFile(const QString& path, QByteArray* bytes, QString* error)
{
    const auto fail = [error](FileReadStatus status, const QString& why) {
        if (error)
            *error = why;
        return status;
    };
    if (path.isEmpty())
        return fail(FileReadStatus::Unreadable, QCoreApplication::translate("LocalFile", "no file name"));
    const QByteArray name = LocalFileName(path);
    struct stat info;
    if (::stat(name.constData(), &info) != 0)
        return fail(FileReadStatus::Unreadable, ErrorText(errno));
    if (!S_ISREG(info.st_mode))
        return fail(FileReadStatus::Unreadable, NotAFileReason(info.st_mode));
    if (info.st_size > kMaxReadFileSize)
        return fail(FileReadStatus::TooLarge, TooLargeReason());
    // Non-blocking, so that a pipe put there since the check cannot hold
    // the open up; the check is repeated on what was opened.
    const CDescriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        return fail(FileReadStatus::Unreadable, ErrorText(errno));
    if (::fstat(file.Get(), &info) != 0)
        return fail(FileReadStatus::Unreadable, ErrorText(errno));
    if (!S_ISREG(info.st_mode))
        return fail(FileReadStatus::Unreadable, NotAFileReason(info.st_mode));

    // The size is only a hint (the file may grow while it is read): reading
    // stops one byte beyond the limit.
    QByteArray data;
    for (;;) {
        const qsizetype have = data.size();
        if (have > kMaxReadFileSize)
            return fail(FileReadStatus::TooLarge, TooLargeReason());
        const qsizetype chunk =
            qMin<qint64>(kMaxReadFileSize + 1 - have, qMax<qint64>(info.st_size + 1 - have, 64 * 1024));
        data.resize(have + chunk);
        const ssize_t n = ::read(file.Get(), data.data() + have, size_t(chunk));
        const int readError = errno;
        data.resize(have + qMax<ssize_t>(n, 0));
        if (n == 0)
            break;
        if (n < 0 && readError != EINTR)
            return fail(FileReadStatus::Unreadable, ErrorText(readError));
    }
    *bytes = std::move(data);
    return FileReadStatus::Read;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QCoreApplication::translate("LocalFile", "no file name"));
    QByteArray target = LocalFileName(path);
    struct stat info;
    // A link stays: the file it names is the one replaced.
    if (::lstat(target.constData(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char* resolved = ::realpath(target.constData(), nullptr);
        if (!resolved) {
            const int cause = errno;
            return fail(cause == ENOENT ? DanglingLinkReason(target) : ErrorText(cause));
        }
        target = resolved;
        std::free(resolved);
    }
    const bool exists = ::stat(target.constData(), &info) == 0;
    // A pipe or device renamed over would no longer reach what reads it,
    // and the save would still look successful.
    if (exists && !S_ISREG(info.st_mode))
        return fail(NotAFileReason(info.st_mode));
    // The rename needs only the folder's permission; a file made read-only
    // stays as it is.
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return fail(ErrorText(errno));

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(ErrorText(errno));
    }
    if (fd < 0)
        return fail(ErrorText(EEXIST));
    CDescriptor file(fd);
    const auto abandon = [&](int cause) {
        file.Close();
        ::unlink(temporary.constData());
        return fail(ErrorText(cause));
    };
    if (exists) {
        // The mode comes last: a change of owner may clear its set-id bits.
        KeepOwner(file.Get(), info);
        ::fchmod(file.Get(), info.st_mode & 07777);
    }
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(file.Get(), next, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return abandon(errno);
        }
        next += n;
        left -= n;
    }
    if (::fsync(file.Get()) != 0)
        return abandon(errno);
    if (!file.Close()) {
        const int cause = errno;
        ::unlink(temporary.constData());
        return fail(ErrorText(cause));
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int cause = errno;
        ::unlink(temporary.constData());
        return fail(ErrorText(cause));
    }
    return true;
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
