// SPDX-License-Identifier: MIT
#pragma once
// "Uploading": the progress of an upload, with "Cancel". It only shows what
// the link engine reports: the range as the upload starts, every position,
// and its end, which closes the dialog. "Cancel" (also Escape and the close
// box) asks the engine to stop before the next event and closes at once.

#include <QDialog>

class CLinkEngine;
class QProgressBar;

class CDlgProgress : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgProgress(CLinkEngine& link, QWidget* parent = nullptr);

    QProgressBar* ProgressBar() const { return m_progress; }

    // The Cancel handler.
    void reject() override;

private:
    CLinkEngine& m_link;
    QProgressBar* m_progress;
};
