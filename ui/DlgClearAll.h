#pragma once
// "Clearing": the progress of "Clear". The link engine moves its bar
// (0..20, one step a tick) and says when the clear has ended, which closes
// the dialog; it has no buttons.

#include <QDialog>

class CLinkEngine;
class QProgressBar;

class CDlgClearAll : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgClearAll(CLinkEngine& link, QWidget* parent = nullptr);

    QProgressBar* ProgressBar() const { return m_progress; }
    // The engine has reported the end of the clear.
    bool IsFinished() const { return m_bFinished; }

private:
    QProgressBar* m_progress;
    bool m_bFinished = false;
};
