// SPDX-License-Identifier: MIT
#pragma once
// Runs one of the project's programs to its end and collects its output.

#include <QProcess>
#include <QStringList>

#include <functional>

struct CProgramRun
{
    int status = -1;  // -1: crashed or did not end in time
    QByteArray out;
    QByteArray err;
};

// Without a terminal to answer questions on; KDCONFIG_PORT removed from the
// environment, or set to `port`. `prepare` sets the process up further
// before it starts: a working folder, stdout or stderr to a file (output
// sent to a file is not in `out` or `err`), a child-process modifier.
inline CProgramRun RunProgram(const QString& path, const QStringList& args, const QByteArray& port = {},
                              const std::function<void(QProcess&)>& prepare = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KDCONFIG_PORT"));
    if (!port.isEmpty())
        env.insert(QStringLiteral("KDCONFIG_PORT"), QString::fromLocal8Bit(port));
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    if (prepare)
        prepare(p);
    p.start(path, args);
    CProgramRun r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}
