// SPDX-License-Identifier: MIT
#pragma once
// "Clearing": the progress of "Clear". The link engine moves its bar
// (0..20, one step a tick) and says when the clear has ended, which closes
// the dialog; it has no buttons.

#include <QDialog>

class CLinkEngine;

class CDlgClearAll : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgClearAll(CLinkEngine& link, QWidget* parent = nullptr);

    // The engine has reported the end of the clear.
    bool IsFinished() const { return m_bFinished; }

private:
    bool m_bFinished = false;
};
