// SPDX-License-Identifier: MIT
#pragma once
// kdctl's message seam: messages go to stderr, questions are asked on the
// terminal (or answered yes by --yes), file requests are refused.

#include "model/MessageSeam.h"

#include <QMutex>

class CTerminalSeam : public CMessageSeam
{
public:
    CTerminalSeam();
    ~CTerminalSeam() override;

    void SetAssumeYes(bool yes) { m_bAssumeYes = yes; }

    Answer Message(const QString& text, Buttons buttons, const QString& caption, Answer defaultAnswer) override;
    Answer Ask(const QString& text) override;
    QString FileName(const FileRequest& request) override;

private:
    void Print(const QString& text);
    // True when the user answered yes on the terminal.
    bool Confirm(const QString& question);

    QMutex m_mutex;  // messages may come from the upload worker too
    bool m_bAssumeYes = false;
};
