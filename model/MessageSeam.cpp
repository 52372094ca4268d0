// SPDX-License-Identifier: MIT
#include "model/MessageSeam.h"

#include <atomic>
#include <cstdio>

namespace {

// Sends messages, questions and file requests through one process-wide pointer, falling back to a
// built-in seam that waits for no user: it prints the text to stderr and answers at once.
class CDefaultSeam : public CMessageSeam
{
public:
    Answer Message(const QString& text, Buttons, const QString&, Answer defaultAnswer) override
    {
        const QByteArray line = text.toUtf8() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        return defaultAnswer;
    }
    Answer Ask(const QString& text) override { return Message(text, Buttons::OkCancel, {}, Answer::Cancel); }
    QString FileName(const FileRequest&) override { return {}; }
};

CDefaultSeam g_defaultSeam;
std::atomic<CMessageSeam*> g_seam{nullptr};

}  // namespace

CMessageSeam& Seam()
{
    // Loaded once into a local: testing the pointer and loading it again could see null if another
    // thread restores the default in between.
    CMessageSeam* seam = g_seam.load();
    return seam ? *seam : g_defaultSeam;
}

void InstallSeam(CMessageSeam* seam)
{
    g_seam.store(seam);
}

void ShowMessage(const QString& text)
{
    Seam().Message(text, CMessageSeam::Buttons::Ok, QString(), CMessageSeam::Answer::Ok);
}
