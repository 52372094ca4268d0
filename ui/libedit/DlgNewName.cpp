// SPDX-License-Identifier: MIT
#include "ui/libedit/DlgNewName.h"

#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/MessageSeam.h"
#include "model/Paths.h"
#include "model/TextUtil.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"
#include "ui/widgets/DialogButtons.h"
#include "ui/widgets/NoColonFilter.h"
#include "ui/widgets/TypedText.h"

#include <QCoreApplication>
#include <QLineEdit>

// Asks for a library or function name and lets the dialog close only with one that passes the
// checks. The caller sets m_nMode, and for function modes m_existingNames, before exec(), then
// reads m_bAccepted and m_strNewName. accept() trims the text and branches on the mode: a library
// name goes through LibraryNameRefusal() and a file lookup, a function name through its own
// refusal and the list of existing names. A refusal shows a message and leaves the dialog open.
QString LibraryNameRefusal(const QString& name)
{
    // The name becomes a file name in the library folder: it must not lead
    // out of it, whichever separator a system uses.
    if (name.contains(QLatin1Char('/')))
        return QCoreApplication::translate("CDlgNewName", "A library name cannot contain \"/\".");
    if (name.contains(QLatin1Char('\\')))
        return QCoreApplication::translate("CDlgNewName", "A library name cannot contain \"\\\".");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QCoreApplication::translate("CDlgNewName", "A library name cannot be \".\" or \"..\".");
    // A file name ends at a NUL byte, and no other control character
    // belongs in one either.
    for (QChar c : name) {
        // This also catches a tab or line break inside the name, not just NUL.
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate("CDlgNewName", "A library name cannot contain control characters.");
    }
    // The name also goes into the actions that use the library.
    return ActionLibraryNameRefusal(name);
}

// Callers set m_nMode after construction, so nothing built here may depend on it.
CDlgNewName::CDlgNewName(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("NewName"));
    m_edName = new QLineEdit(this);
    m_edName->setObjectName(QString::number(NewNameDlgId::Name));
    m_edName->setMinimumWidth(180);
    CNoColonFilter::Install(m_edName);
    LayOutOneField(this, tr("Name:"), m_edName);
}

// QDialog::accept() is called only on the two success paths; every other return keeps the dialog
// open for another try.
void CDlgNewName::accept()
{
    m_strNewName = TrimmedText(m_edName->text());
    if (m_strNewName.isEmpty()) {
        if (m_nMode == kNewRs232Function || m_nMode == kNewIrFunction)
            ShowMessage(tr("Please create a new function name"));
        else if (IsLibraryMode())
            ShowMessage(tr("Please create a new lib name"));
        m_bAccepted = false;
        return;
    }
    if (IsLibraryMode()) {
        const QString refusal = LibraryNameRefusal(m_strNewName);
        if (!refusal.isEmpty()) {
            ShowMessage(refusal);
            m_bAccepted = false;
            m_strNewName.clear();
            return;
        }
        // Comes after the refusal check because the name is used as a file name from here on. The
        // mode picks the extension, so "TV" is looked up as "TV.rss" or "TV.irr", and one does not
        // block the other.
        const QString file =
            m_nMode == kNewRs232Lib ? CRS232LibSet::FileName(m_strNewName) : CIrLibSet::FileName(m_strNewName);
        if (LibraryFileExists(file)) {
            // The taken name goes, from the field too, for the next try.
            ShowMessage(tr("the name is aready exsit in the Library"));
            m_bAccepted = false;
            m_strNewName.clear();
            m_edName->clear();
            return;
        }
        m_bAccepted = true;
        QDialog::accept();
        return;
    }
    if (m_nMode == kNewRs232Function || m_nMode == kNewIrFunction) {
        const QString refusal = FunctionNameRefusal(m_strNewName);
        if (!refusal.isEmpty()) {
            ShowMessage(refusal);
            m_bAccepted = false;
            return;
        }
        for (const QString& existing : m_existingNames) {
            // The new name is already trimmed. A stored IR name "Power " therefore clashes with
            // "Power", while an RS232 name is compared exactly as listed.
            const QString name = m_nMode == kNewIrFunction ? TrimmedText(existing) : existing;
            if (name == m_strNewName) {
                ShowMessage(tr("The Function name is already exist"));
                m_bAccepted = false;
                return;
            }
        }
        m_bAccepted = true;
        QDialog::accept();
        return;
    }
    // Reached only when m_nMode is none of the four modes: the dialog stays open without a
    // message.
    m_bAccepted = false;
}
