// SPDX-License-Identifier: MIT
#pragma once
// "IR Edit": builds an IR library. The user opens or creates a library,
// adds, renames and deletes functions, learns a function's code from a
// remote control through the keypad, and saves the library. The table is
// the master copy while the dialog is open: saving rebuilds the library
// from its rows.

#include <QDialog>
#include <QTimer>

class CIrLibSet;
class CLinkEngine;
class CZkrIrListCtrl;
class QLineEdit;
class QPushButton;

class CDlgIREditLib : public QDialog
{
    Q_OBJECT

public:
    // Opens the library `libName` of the library folder, if there is one,
    // with the row of `functionName` selected.
    CDlgIREditLib(CLinkEngine& link, const QString& libName, const QString& functionName, QWidget* parent = nullptr);
    // Learning ends with the dialog: the link stops collecting frames.
    ~CDlgIREditLib() override;

    // OK, Cancel and closing first ask about unsaved changes.
    void done(int result) override;

private:
    void OpenByName(const QString& libName, const QString& functionName);
    void OnOpenLib();
    void OnNewLib();
    void OnNewFunction();
    void OnRenameFunction();
    void OnDeleteFunction();
    void OnLearn();
    void OnLearnedCode(const QByteArray& hex);
    // "Save Edit"; false when nothing was saved.
    bool SaveEdit();
    void OnSaveAs();
    // The library name and the rows as they would be saved.
    QByteArrayList State() const;
    // The state now counts as saved (or as nothing to save).
    void MarkSaved() { m_savedState = State(); }
    // True when nothing unsaved would be lost: there is none, the user
    // saved it, or chose not to.
    bool ConfirmSetAside();
    // The library as the table holds it; false, after a message, when there
    // is no library name or no function to save.
    bool BuildLibrary(CIrLibSet& lib) const;
    // The selected row, or -1 after "Please select a Item for list".
    int SelectedRow() const;
    static bool Save(const CIrLibSet& lib, const QString& path);

    CLinkEngine& m_link;
    QLineEdit* m_edLibName;
    CZkrIrListCtrl* m_lstFunctions;
    QPushButton* m_btLearn;
    QTimer m_learnDelay;  // "Learn" is usable again when it fires
    QByteArrayList m_savedState;
    QString m_strFile;  // where the library was opened from or "Save Edit" wrote it
};
