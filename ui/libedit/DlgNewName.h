// SPDX-License-Identifier: MIT
#pragma once
// Asks for the name of a new code library or of a new function in one, and
// refuses a name that is empty or already taken.

#include <QDialog>
#include <QStringList>

class QLineEdit;

class CDlgNewName : public QDialog
{
    Q_OBJECT

public:
    enum Mode {
        kNewRs232Lib = 0,       // taken: name + ".rss" is in the library folder
        kNewRs232Function = 1,  // taken: one of m_existingNames
        kNewIrLib = 2,          // taken: name + ".irr" is in the library folder
        kNewIrFunction = 3,     // taken: one of m_existingNames, trimmed
    };

    explicit CDlgNewName(QWidget* parent = nullptr);

    int m_nMode = kNewRs232Lib;
    QString m_strNewName;
    bool m_bAccepted = false;
    // The function names of the editor that asks (modes 1 and 3), in order.
    QStringList m_existingNames;

    void accept() override;

private:
    bool IsLibraryMode() const { return m_nMode == kNewRs232Lib || m_nMode == kNewIrLib; }

    QLineEdit* m_edName;
};

// Why a library name cannot be the name of its file in the library folder
// or a field of an action, or an empty string when it can.
QString LibraryNameRefusal(const QString& name);
