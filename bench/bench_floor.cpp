// SPDX-License-Identifier: MIT
// How close the upload and kdctl frames come to what the protocol and the
// file allow, for the maximal project (bench/MaximalProject.h).
//   bench_floor [runs]
// 1. The clear phase of its upload: from the keypad's second "CLRE" reply
//    to the first set-up frame reaching the keypad, against the floor of
//    the 50 ms burst gap that must pass before that reply is seen. The
//    keypad is a peer on a pseudo-terminal, in a thread of its own, which
//    writes the reply and waits for the frame; the link engine runs with
//    the product's timings. Median and slowest of the runs (default 7).
// 2. The peak memory (ru_maxrss from wait4) of `kdctl frames` on the
//    project's file, and that of `kdctl --version`, what the program takes
//    before it reads anything; the difference against the file's size.

#include "BenchSeam.h"
#include "MaximalProject.h"

#include "model/MessageSeam.h"
#include "model/Project.h"
#include "protocol/UploadPlan.h"
#include "protocol/ZkrCmd.h"
#include "serial/LinkEngine.h"
#include "sim/PseudoTerminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The keypad's side: answers the handshake, answers the clear twice (the
// second reply 120 ms after the first, as kdsim does) and notes when that
// reply was written and when the first set-up frame has come whole.
class CClearPeer
{
public:
    bool Open()
    {
        QString error;
        return m_pty.Open(&error);
    }
    QString DevicePath() const { return m_pty.DevicePath(); }
    void Start()
    {
        m_thread = std::thread([this] { Run(); });
    }
    ~CClearPeer()
    {
        m_stop.store(true);
        if (m_thread.joinable())
            m_thread.join();
    }
    bool Done() const { return m_done.load(); }
    double PhaseMs() const { return std::chrono::duration<double, std::milli>(m_frameAt - m_replyAt).count(); }

private:
    void Run()
    {
        QByteArray got;
        bool cleared = false;
        while (!m_stop.load() && !m_done.load()) {
            pollfd p{m_pty.MasterFd(), POLLIN, 0};
            if (poll(&p, 1, 5) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(m_pty.MasterFd(), buffer, sizeof buffer);
            if (n <= 0)
                continue;
            got.append(buffer, n);
            if (got.contains(kConnectFrame)) {
                got.clear();
                m_pty.WriteAll(kConnectFrame);
            } else if (!cleared && got.contains(kClearFrame)) {
                cleared = true;
                got.clear();
                m_pty.WriteAll(kClearFrame);
                std::this_thread::sleep_for(std::chrono::milliseconds(120));
                m_pty.WriteAll(kClearFrame);
                m_replyAt = Clock::now();
            } else if (cleared && CZkrCmd::IsComplete(got)) {
                m_frameAt = Clock::now();
                m_done.store(true);
            }
        }
    }

    CPseudoTerminal m_pty;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    Clock::time_point m_replyAt;
    Clock::time_point m_frameAt;
};

// One upload of the project up to its first set-up frame; the clear
// phase in ms, or a negative number when it did not get that far.
double ClearPhase(const CProject& project)
{
    CClearPeer peer;
    if (!peer.Open())
        return -1;
    peer.Start();
    CLinkEngine engine;
    engine.Discovery().SetExplicitPort(peer.DevicePath());
    QEventLoop loop;
    bool connected = false;
    QObject::connect(&engine, &CLinkEngine::ConnectFinished, &loop, [&](CLinkEngine::ConnectOutcome o) {
        connected = o == CLinkEngine::ConnectOutcome::Confirmed;
        loop.quit();
    });
    if (!engine.ConnectUsb() || (loop.exec(), !connected))
        return -1;
    if (!engine.StartUpload(project))
        return -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (peer.Done())
            loop.quit();
    });
    poll.start(20);  // the peer keeps the times: this only ends the wait
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    engine.Disconnect();
    return peer.Done() ? peer.PhaseMs() : -1;
}

// The peak resident memory of a child process, in bytes; -1 on failure.
long long PeakMemory(const QStringList& args)
{
    std::vector<QByteArray> bytes;
    for (const QString& a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss * 1024LL;  // reported in KiB
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTemporaryDir home;
    qputenv("KDCONFIG_HOME", home.path().toLocal8Bit());
    CBenchSeam seam;
    InstallSeam(&seam);

    const CProject project = MaximalProject();
    QElapsedTimer build;
    build.start();
    const int frames = int(BuildUploadFrames(project).size());
    const double buildMs = double(build.nsecsElapsed()) / 1e6;

    std::vector<double> phases;
    for (int i = 0; i < runs; ++i) {
        const double ms = ClearPhase(project);
        if (ms < 0) {
            std::fprintf(stderr, "bench_floor: the upload did not reach its first set-up frame\n");
            return 1;
        }
        phases.push_back(ms);
    }
    InstallSeam(nullptr);
    const double median = Median(phases);
    const double slowest = *std::max_element(phases.begin(), phases.end());
    std::printf("maximal project: %d frames, built in %.1f ms\n", frames, buildMs);
    std::printf(
        "clear phase (second CLRE reply to first set-up frame), %d runs: median %.2f ms = %.3fx, "
        "slowest %.2f ms = %.3fx the %d ms burst gap (target <= 1.02x)\n",
        runs, median, median / kBurstGapMs, slowest, slowest / kBurstGapMs, kBurstGapMs);

    const QString path = home.filePath(QStringLiteral("maximal.kdp"));
    if (!SaveProjectFile(project, path))
        return 1;
    const long long fileSize = QFileInfo(path).size();
    const long long framesPeak = PeakMemory({QStringLiteral(KDCTL_PATH), QStringLiteral("frames"), path});
    const long long idlePeak = PeakMemory({QStringLiteral(KDCTL_PATH), QStringLiteral("--version")});
    if (framesPeak < 0 || idlePeak < 0) {
        std::fprintf(stderr, "bench_floor: kdctl did not run\n");
        return 1;
    }
    // What the program takes before it reads anything (its libraries) is
    // the same for any file: the target is on what the file adds.
    const double ratio = double(framesPeak) / double(fileSize);
    const double added = double(framesPeak - idlePeak) / double(fileSize);
    constexpr double kMiB = 1048576.0;
    std::printf(
        "kdctl frames: peak memory %.1f MiB for a %.1f MiB file = %.2fx; kdctl --version alone: %.1f MiB;\n"
        "  beyond that: %.1f MiB = %.2fx the file (target < 2x)\n",
        double(framesPeak) / kMiB, double(fileSize) / kMiB, ratio, double(idlePeak) / kMiB,
        double(framesPeak - idlePeak) / kMiB, added);
    return median / kBurstGapMs <= 1.02 && added < 2 ? 0 : 1;
}
