// SPDX-License-Identifier: MIT
// Times loading, saving, framing and checking the maximal project.
//   bench_core [runs]
// Prints the median and the fastest of each, the file size and the total
// bytes of all frames.

#include "MaximalProject.h"

#include "model/Project.h"
#include "protocol/UploadPlan.h"
#include "review/ProgramCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct CTiming
{
    double median;
    double best;
};

template <typename F>
CTiming Time(int runs, F&& f)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front()};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maximal.kdp"));
    const CProject project = MaximalProject();
    if (!SaveProjectFile(project, path))
        return 1;

    int frames = 0;
    qint64 frameBytes = 0;
    for (const CUploadFrame& f : BuildUploadFrames(project)) {
        ++frames;
        frameBytes += f.bytes.size();
    }

    const CTiming load = Time(runs, [&] {
        CProject p;
        if (!LoadProjectFile(p, path).complete)
            std::abort();
    });
    const CTiming save = Time(runs, [&] {
        if (!SaveProjectFile(project, path))
            std::abort();
    });
    const CTiming build = Time(runs, [&] {
        if (BuildUploadFrames(project).size() != frames)
            std::abort();
    });

    // What "Check Again", or the edit that marks the open check window's
    // list out of date, costs on the largest program. The Library folder is empty,
    // so every IR and RS232 action is looked up and found missing.
    const qsizetype findings = ProgramCheck(project, dir.path()).size();
    const CTiming check = Time(runs, [&] {
        if (ProgramCheck(project, dir.path()).size() != findings)
            std::abort();
    });

    std::printf("maximal project: %lld bytes; %d frames, %lld frame bytes; %d runs\n",
                static_cast<long long>(QFileInfo(path).size()), frames, static_cast<long long>(frameBytes), runs);
    std::printf("load:   median %.2f ms, best %.2f ms\n", load.median, load.best);
    std::printf("save:   median %.2f ms, best %.2f ms\n", save.median, save.best);
    std::printf("frames: median %.2f ms, best %.2f ms\n", build.median, build.best);
    std::printf("check:  median %.2f ms, best %.2f ms (%lld findings)\n", check.median, check.best,
                static_cast<long long>(findings));
    return 0;
}
