// SPDX-License-Identifier: MIT
#pragma once
// Shared helpers of the tests: a private KDCONFIG_HOME and small fixtures.

#include "model/LocalFile.h"
#include "model/MachineType.h"
#include "model/Project.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>

// Points KDCONFIG_HOME at a fresh temporary folder for the life of the object.
class CTestHome
{
public:
    CTestHome()
    {
        QVERIFY2(m_dir.isValid(), "temporary folder");
        m_previous = qgetenv("KDCONFIG_HOME");
        qputenv("KDCONFIG_HOME", m_dir.path().toLocal8Bit());
    }
    ~CTestHome() { qputenv("KDCONFIG_HOME", m_previous); }
    QString Path() const { return m_dir.path(); }
    QString File(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Sets an environment variable for the life of the object (a null value
// removes it), then puts back what was there.
class CScopedEnv
{
public:
    CScopedEnv(const char* name, const QByteArray& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_previous = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~CScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    CScopedEnv(const CScopedEnv&) = delete;
    CScopedEnv& operator=(const CScopedEnv&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_previous;
};

// While it lives, a write that would make a file longer than `bytes` fails,
// even for root (the signal such a write raises is ignored).
class CWriteSizeLimit
{
public:
    explicit CWriteSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit small = m_old;
        small.rlim_cur = bytes;
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~CWriteSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    CWriteSizeLimit(const CWriteSizeLimit&) = delete;
    CWriteSizeLimit& operator=(const CWriteSizeLimit&) = delete;

private:
    struct rlimit m_old;
};

// Removes the file or empty folder of that local name at the end of its
// scope: QTemporaryDir cannot remove names that are not UTF-8.
class CRemoveAtEnd
{
public:
    explicit CRemoveAtEnd(const QByteArray& localPath) : m_path(localPath) {}
    ~CRemoveAtEnd() { std::remove(m_path.constData()); }
    CRemoveAtEnd(const CRemoveAtEnd&) = delete;
    CRemoveAtEnd& operator=(const CRemoveAtEnd&) = delete;

private:
    QByteArray m_path;
};

// Something at `home`/`name` that is no file to read: "folder", "pipe" (a
// FIFO that nobody writes to), "device" (the path of /dev/zero is returned)
// or "too long" (a sparse file one byte longer than any file is read); for
// any other kind nothing is made there.
inline QString SpecialFile(const CTestHome& home, const QByteArray& kind, const QString& name)
{
    const QString path = home.File(name);
    if (kind == "device")
        return QStringLiteral("/dev/zero");
    if (kind == "folder")
        QDir().mkpath(path);
    if (kind == "pipe")
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
    if (kind == "too long") {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.resize(kMaxReadFileSize + 1);
    }
    return path;
}

// A project as a fresh window holds it for machine type `type`.
inline CProject FreshProject(int type = 1)
{
    CProject p;
    p.m_nMachineType = type;
    ApplyKeyLayout(p, type);
    return p;
}

// A small project with a few events and actions on machine type 1.
inline CProject SampleProject()
{
    CProject p = FreshProject(1);
    p.m_nIdNo = 5;
    p.m_nOutputPort = 1;
    CKeyData& k0 = p.m_keys[0];
    k0.m_strName = "Door";
    k0.m_nLedLevel = 3;
    k0.m_nGroup = 2;
    k0.AddEvent(kEventPressRelease, 0, 0);
    k0.AppendAction(kSlotPress, "RELY : 0 : 0 : 0");
    k0.AppendAction(kSlotPress, "DELY : 0 : 0 : 1 : 1 : 0000011");
    k0.AddEvent(kEventPressRelease, 1, 0);
    k0.AppendAction(kSlotRelease, "LEDP : 1 : 2 : 2");
    CKeyData& k3 = p.m_keys[3];
    k3.AddEvent(kEventPage, 0, 2);
    k3.AppendAction(kSlotPage + 2, "ENPG : Go : 0 :2 :0");
    CKeyData& k34 = p.m_keys[34];
    k34.AddEvent(kEventTime, 1, 15);
    k34.AppendAction(kSlotTime + 1,
                     "UART : Kitchen : Lib1 : Power : 9600 : 1 : 0 : 2 : 0 : 1 : 0 : 0 : 1 : 1 :PWR ON: now");
    return p;
}

// The sample project with two actions in the last key's virtual event, the
// last list its file holds.
inline CProject SampleEndingInActions()
{
    CProject p = SampleProject();
    p.m_keys[kKeyCount - 1].m_events[kSlotVirtual] = {"RELY : 0 : 0 : 0", "RELY : 1 : 0 : 1"};
    return p;
}

// The file of SampleEndingInActions() with the count of its last list one
// too small: the list's last action is left behind the data, as 17 bytes.
inline QByteArray CountOneShortProjectFile()
{
    const CProject p = SampleEndingInActions();
    QByteArray bytes = p.ToBytes();
    qsizetype count = bytes.size() - 2;
    for (const QByteArray& action : p.m_keys[kKeyCount - 1].m_events[kSlotVirtual])
        count -= 1 + action.size();
    bytes[count] = char(bytes[count] - 1);
    return bytes;
}
