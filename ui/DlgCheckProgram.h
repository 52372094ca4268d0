// SPDX-License-Identifier: MIT
#pragma once
// "Check Program": the findings of the program check in a list, one row
// each with its severity, where it is and what is wrong. Double-clicking a
// row asks the window to select that key, event and action. The dialog is
// modeless, so the lists stay usable while it is open; it follows the
// program's changes, and "Check Again" runs the check once more on the
// program as it is then.

#include "review/ProgramCheck.h"

#include <QDialog>

class QLabel;
class QTableWidget;

class CDlgCheckProgram : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgCheckProgram(QWidget* parent = nullptr);

    // Rows refilled at most when the program changes: about 20 ms; the
    // largest program may have tens of thousands of findings, seconds of
    // work to list.
    static constexpr int kRefillLimit = 500;

    void ShowFindings(const CProject& project, const QList<CCheckFinding>& findings);
    // The program changed while the dialog is open: shows the new findings
    // when they are few enough to list at once, else marks the list out of
    // date (until "Check Again"), so that no finding selects what it does
    // not name.
    void ProgramChanged(const CProject& project, const QList<CCheckFinding>& findings);
    void SetRefillLimit(int rows) { m_refillLimit = rows; }
    bool IsOutOfDate() const;
    QTableWidget* List() const { return m_list; }
    QString Summary() const;

signals:
    // A row was double-clicked; -1 for a part the finding does not name.
    void FindingChosen(int key, int slot, int action);
    void CheckAgain();

private:
    void OnRowActivated(int row);

    QLabel* m_summary = nullptr;
    QTableWidget* m_list = nullptr;
    QList<CCheckFinding> m_findings;
    int m_refillLimit = kRefillLimit;
};
