// SPDX-License-Identifier: MIT
#pragma once
// "IR Edit": builds an IR library. The user opens or creates a library,
// adds, renames and deletes functions, learns a function's code from a
// remote control through the keypad, and saves the library. The table is
// the master copy while the dialog is open: saving rebuilds the library
// from its rows.

#include "ui/libedit/DlgEditLib.h"

#include <QTimer>

class CIrLibSet;
class CLinkEngine;
class CZkrIrListCtrl;
class QPushButton;

class CDlgIREditLib : public CDlgEditLib
{
    Q_OBJECT

public:
    // Opens the library `libName` of the library folder, if there is one,
    // with the row of `functionName` selected.
    CDlgIREditLib(CLinkEngine& link, const QString& libName, const QString& functionName, QWidget* parent = nullptr);
    // Learning ends with the dialog: the link stops collecting frames.
    ~CDlgIREditLib() override;

private:
    void OpenByName(const QString& libName, const QString& functionName);
    void OnOpenLib() override;
    void StartNewLibrary(const QString& name) override;
    void ForgetShownLibrary() override;
    void OnNewFunction();
    void OnRenameFunction();
    void OnDeleteFunction();
    void OnLearn();
    void OnLearnedCode(const QByteArray& hex);
    bool SaveEdit() override;
    void OnSaveAs() override;
    // The library name and the rows as they would be saved.
    QByteArrayList State() const;
    void MarkSaved() override { m_savedState = State(); }
    bool HasUnsavedChanges() const override { return State() != m_savedState; }
    // The library as the table holds it; false, after a message, when there
    // is no library name or no function to save.
    bool BuildLibrary(CIrLibSet& lib) const;
    // The selected row, or -1 after "Please select a Item for list".
    int SelectedRow() const;

    CLinkEngine& m_link;
    CZkrIrListCtrl* m_lstFunctions;
    QPushButton* m_btLearn;
    QTimer m_learnDelay;  // "Learn" is usable again when it fires
    QByteArrayList m_savedState;
};
