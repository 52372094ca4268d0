// SPDX-License-Identifier: MIT
// The keypad link's speed and idle cost.
//   bench_upload [idle-seconds]
// 1. Uploads a project of 100 event frames to kdsim (answering at once)
//    through the link engine with the product's timings, and reports the
//    time per frame: the median, and the median beyond the 50 ms burst gap
//    that ends every reply.
// 2. Runs `kdctl learn` against a kdsim that never answers the learning
//    request and reads the CPU time kdctl spends while it is connected and
//    idle for 10 s (or the seconds given).

#include "BenchSeam.h"
#include "support/KdsimProcess.h"

#include "model/MachineType.h"
#include "model/MessageSeam.h"
#include "model/Project.h"
#include "protocol/UploadPlan.h"
#include "serial/LinkEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// Press, Release and Long of keys 0..33: 100 event frames.
CProject ProjectWith100Events()
{
    CProject p;
    p.m_nMachineType = 1;
    ApplyKeyLayout(p, 1);
    for (int i = 0; i < 100; ++i)
        p.m_keys[i / 3].m_events[i % 3].append("RELY : 1 : 0 : 0");
    return p;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// utime + stime of a process, in seconds.
double CpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

int BenchUpload()
{
    CKdsimProcess sim;
    if (!sim.Start()) {
        std::fprintf(stderr, "bench_upload: kdsim did not start\n");
        return 1;
    }
    CLinkEngine engine;
    engine.Discovery().SetExplicitPort(sim.DevicePath());
    QEventLoop loop;
    bool connected = false;
    QObject::connect(&engine, &CLinkEngine::ConnectFinished, &loop, [&](CLinkEngine::ConnectOutcome o) {
        connected = o == CLinkEngine::ConnectOutcome::Confirmed;
        loop.quit();
    });
    if (!engine.ConnectUsb() || (loop.exec(), !connected)) {
        std::fprintf(stderr, "bench_upload: no handshake with kdsim\n");
        return 1;
    }

    const CProject project = ProjectWith100Events();
    const QList<CUploadFrame> plan = BuildUploadFrames(project);
    QElapsedTimer clock;
    std::vector<qint64> at(size_t(plan.size()) + 8, -1);  // ns when each position was reached
    CUploadResult result;
    QObject::connect(&engine, &CLinkEngine::UploadProgress, &loop, [&](int p) {
        if (p >= 0 && size_t(p) < at.size())
            at[size_t(p)] = clock.nsecsElapsed();
    });
    qint64 end = 0;
    QObject::connect(&engine, &CLinkEngine::UploadFinished, &loop, [&](const CUploadResult& r) {
        end = clock.nsecsElapsed();
        result = r;
        loop.quit();
    });
    clock.start();
    if (!engine.StartUpload(project))
        return 1;
    loop.exec();

    // Position 7 + i is reached when frame i has been written; the frame's
    // time runs from there to the next position (or to the end).
    std::vector<double> eventMs, overMs, txMs;
    for (int i = 0; i < plan.size(); ++i) {
        if (!plan[i].isEvent)
            continue;
        const qint64 from = at[size_t(7 + i)];
        const qint64 to = i + 1 < plan.size() ? at[size_t(8 + i)] : end;
        const double ms = double(to - from) / 1e6;
        eventMs.push_back(ms);
        overMs.push_back(ms - kBurstGapMs);
        // At 115200 baud a byte takes 10 bits: the frame out, a 19-byte reply back.
        txMs.push_back(double(plan[i].bytes.size() + 19) * 10.0 * 1000.0 / 115200.0);
    }
    std::printf("upload of %d frames (%zu event frames) to kdsim: %.2f s, %d acknowledged\n", int(plan.size()),
                eventMs.size(), double(result.elapsedMs) / 1000.0, result.framesAcknowledged);
    std::printf("event frame: median %.2f ms, fastest %.2f ms, slowest %.2f ms\n", Median(eventMs),
                *std::min_element(eventMs.begin(), eventMs.end()), *std::max_element(eventMs.begin(), eventMs.end()));
    std::printf(
        "beyond the %d ms burst gap: median %.2f ms (target <= 5 ms; the pseudo-terminal adds no line\n"
        "time; a real line at 115200 baud adds a median %.2f ms of transmission on top)\n",
        kBurstGapMs, Median(overMs), Median(txMs));
    engine.Disconnect();
    return result.Succeeded() ? 0 : 1;
}

int BenchIdle(int seconds)
{
    CKdsimProcess sim;
    if (!sim.Start({"--silent=learn"}))
        return 1;
    QProcess kdctl;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KDCONFIG_HOME"), home.path());
    kdctl.setProcessEnvironment(env);
    kdctl.setReadChannel(QProcess::StandardError);
    kdctl.start(QStringLiteral(KDCTL_PATH), {"learn", "--port", sim.DevicePath()});
    // kdctl says so on stderr once it is connected and waiting.
    QByteArray err;
    while (!err.contains("point the remote control")) {
        if (!kdctl.waitForReadyRead(5000)) {
            std::fprintf(stderr, "bench_upload: kdctl learn did not connect: %s\n", err.constData());
            return 1;
        }
        err += kdctl.readAllStandardError();
    }
    const double before = CpuSeconds(kdctl.processId());
    QThread::sleep(ulong(seconds));
    const double after = CpuSeconds(kdctl.processId());
    if (kdctl.waitForFinished(0)) {
        // It gives up waiting for a code after a while: the figure would be
        // that of a program no longer connected.
        std::fprintf(stderr, "bench_upload: kdctl learn ended before the %d s were up\n", seconds);
        return 1;
    }
    kdctl.kill();
    kdctl.waitForFinished();
    std::printf("kdctl connected and idle for %d s: %.3f s of CPU time (target <= 0.05 s)\n", seconds, after - before);
    return after - before <= 0.05 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir home;
    qputenv("KDCONFIG_HOME", home.path().toLocal8Bit());
    CBenchSeam seam;
    InstallSeam(&seam);
    const int upload = BenchUpload();
    const int idle = BenchIdle(seconds);
    InstallSeam(nullptr);
    return upload | idle;
}
