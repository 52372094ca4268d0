// SPDX-License-Identifier: MIT
#include "ui/DlgCheckProgram.h"

#include "model/TextUtil.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Lists the findings of a program check and reports which one the user picks. ShowFindings fills
// the table and keeps a copy of the findings in the same order, so a row number is also an index
// into m_findings. ProgramChanged either refills the table or marks it out of date by disabling it
// and dropping that copy. The dialog runs no check itself: it emits CheckAgain and FindingChosen,
// and new results come in through ShowFindings or ProgramChanged.
enum Column { kSeverity, kLocation, kMessage, kDetail, kColumnCount };

}  // namespace

CDlgCheckProgram::CDlgCheckProgram(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Check Program"));
    setObjectName(QStringLiteral("CheckProgram"));

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("CheckSummary"));
    m_summary->setWordWrap(true);

    m_list = new QTableWidget(0, kColumnCount, this);
    m_list->setObjectName(QStringLiteral("CheckFindings"));
    m_list->setAccessibleName(tr("Findings"));
    m_list->setAccessibleDescription(
        tr("Double-click a finding, or press Enter on it, to select its key, event and action"));
    m_list->setHorizontalHeaderLabels({tr("Severity"), tr("Location"), tr("Message"), tr("Detail")});
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    // The detail is a sentence: it wraps in the widest column.
    // Queued: once the header has its final widths.
    connect(m_list->horizontalHeader(), &QHeaderView::sectionResized, m_list, &QTableWidget::resizeRowsToContents,
            Qt::QueuedConnection);
    m_summary->setBuddy(m_list);

    auto* buttons = new QDialogButtonBox(this);
    // The action role leaves the dialog open; Close has the reject role and ends in reject()
    // through the connection below.
    QPushButton* again = buttons->addButton(tr("Check Again"), QDialogButtonBox::ActionRole);
    again->setObjectName(QStringLiteral("CheckAgain"));
    again->setAccessibleName(tr("Check Again"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setAccessibleName(tr("Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(820, 360);

    // Activated: double-clicked, or Enter pressed on it.
    connect(m_list, &QTableWidget::cellActivated, this, [this](int row) { OnRowActivated(row); });
    connect(again, &QPushButton::clicked, this, &CDlgCheckProgram::CheckAgain);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CDlgCheckProgram::ShowFindings(const CProject& project, const QList<CCheckFinding>& findings)
{
    // Rows are looked up here by number when activated, so the table must stay in this order;
    // sorting it by a column would make a row select another finding.
    m_findings = findings;
    // Ends the out-of-date state, which is held in the enabled flag alone.
    m_list->setEnabled(true);
    // Going through zero rows deletes the old items along with the selection, so no selected row
    // carries over to a different finding.
    m_list->setRowCount(0);
    m_list->setRowCount(int(findings.size()));
    int errors = 0;
    for (int row = 0; row < findings.size(); ++row) {
        const CCheckFinding& f = findings[row];
        if (f.severity == CheckSeverity::Error)
            ++errors;
        // The severity word is marked for translation where it is defined.
        const QString texts[kColumnCount] = {QCoreApplication::translate("ProgramCheck", SeverityWord(f.severity)),
                                             FindingLocation(project, f), OneLine(f.message), OneLine(f.detail)};
        for (int column = 0; column < kColumnCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            // Each cell carries the full detail, so it can be read from any column.
            item->setToolTip(OneLine(f.detail));
            m_list->setItem(row, column, item);
        }
    }
    // Stops before the detail column, which is the last one and stretches over the remaining
    // width.
    for (int column = 0; column < kDetail; ++column)
        m_list->resizeColumnToContents(column);
    // Comes after the column widths, because the height of wrapped text depends on them.
    m_list->resizeRowsToContents();
    // Whatever is not an error counts as a warning: 5 findings with 2 errors give 3 warnings.
    const int warnings = int(findings.size()) - errors;
    if (findings.isEmpty())
        m_summary->setText(tr("No findings: the keypad receives the program as the lists show it."));
    else
        m_summary->setText(tr("%1 error(s), %2 warning(s). Errors: the keypad would receive something other than "
                              "the lists show. Warnings: something is likely wrong.")
                               .arg(errors)
                               .arg(warnings));
}

void CDlgCheckProgram::ProgramChanged(const CProject& project, const QList<CCheckFinding>& findings)
{
    // The limit itself still refills: with the default of 500, 500 findings are listed and 501
    // mark the list out of date.
    if (findings.size() <= m_refillLimit) {
        ShowFindings(project, findings);
        return;
    }
    // The old rows stay visible, but without findings behind them OnRowActivated finds every row
    // out of range and emits nothing.
    m_findings.clear();
    m_list->setEnabled(false);
    m_summary->setText(
        tr("The program has changed since this check, and these findings may name other keys, "
           "events and actions than it holds now. \"Check Again\" checks the program as it is."));
}

bool CDlgCheckProgram::IsOutOfDate() const
{
    // The enabled flag doubles as the state, so the list must not be disabled for any other
    // reason.
    return !m_list->isEnabled();
}

QString CDlgCheckProgram::Summary() const
{
    return m_summary->text();
}

void CDlgCheckProgram::OnRowActivated(int row)
{
    // Also covers the rows left on show after ProgramChanged has emptied m_findings.
    if (row < 0 || row >= m_findings.size())
        return;
    const CCheckFinding& f = m_findings[row];
    emit FindingChosen(f.key, f.slot, f.action);
}
