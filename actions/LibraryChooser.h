// SPDX-License-Identifier: MIT
#pragma once
// The library part of the RS232 and IR pages: the library's stored name
// (read-only: it comes from "Change Lib" or from a loaded action), "Change
// Lib", "Edit Lib" and the list of the library's functions, with the
// library they show. The two pages find, show and change their library the
// same way; they differ in the library kind (`Set`, which names its file
// suffix), the editor "Edit Lib" opens, and what choosing a function does.

#include "model/MessageSeam.h"
#include "model/Paths.h"
#include "model/TextUtil.h"
#include "ui/libedit/LibraryFiles.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlPlacer.h"

#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <functional>
#include <utility>

template <typename Set>
class CLibraryChooser
{
public:
    struct Ids
    {
        int libName, changeLib, editLib, function;
    };
    // Where each page puts the controls, in dialog units.
    struct Places
    {
        QRect libName, libNameLabel, changeLib, editLib, function, functionLabel;
    };
    // Opens the page's library editor on the library and function shown.
    using EditLib = std::function<void(const QString& lib, const QString& function)>;
    // What the page does when a function has been chosen: by the user in
    // the list, or as the first one of a library "Change Lib" loaded.
    using FunctionChosen = std::function<void()>;

    // Makes the controls in the order of `Places`: the window's tab order
    // follows the order in which a page's controls were made.
    CLibraryChooser(CControlPlacer& p, QWidget* page, const Ids& ids, const Places& places,
                    const QString& functionLabel, EditLib editLib, FunctionChosen functionChosen = {})
        : m_editLib(std::move(editLib)), m_functionChosen(std::move(functionChosen))
    {
        m_edLibName = p.Edit(ids.libName, places.libName, true);
        p.Label(QCoreApplication::translate("CLibraryChooser", "Lib Name:"), places.libNameLabel, m_edLibName);
        auto* changeButton =
            p.Button(ids.changeLib, QCoreApplication::translate("CLibraryChooser", "Change Lib"), places.changeLib);
        auto* editButton =
            p.Button(ids.editLib, QCoreApplication::translate("CLibraryChooser", "Edit Lib"), places.editLib);
        m_cbFunction = p.DropDown(ids.function, places.function);
        p.Label(functionLabel, places.functionLabel, m_cbFunction);

        QObject::connect(changeButton, &QPushButton::clicked, page, [this] {
            if (ChangeLibrary() && m_functionChosen)
                m_functionChosen();
        });
        QObject::connect(editButton, &QPushButton::clicked, page,
                         [this] { m_editLib(m_edLibName->text(), m_cbFunction->currentText()); });
        if (m_functionChosen)
            QObject::connect(m_cbFunction, &QComboBox::activated, page, [this] { m_functionChosen(); });
    }
    // The connections above hold `this`.
    Q_DISABLE_COPY_MOVE(CLibraryChooser)

    // The library as last loaded: by "Change Lib", a loaded action or
    // FindChosenFunction.
    const Set& Library() const { return m_set; }
    // The library's name and the function as the page shows them.
    QString LibName() const { return m_edLibName->text(); }
    QString FunctionName() const { return m_cbFunction->currentText(); }

    // The library and function of a loaded action, with the library's
    // functions listed when it is in the library folder and the function
    // selected when it is listed. A missing or unreadable library leaves
    // the list empty, without a message.
    void ShowAction(const QByteArray& lib, const QByteArray& function)
    {
        m_edLibName->setText(FromCodePage(lib));
        m_cbFunction->clear();
        if (LoadLibraryNamed(m_set, FromCodePage(lib)))
            FillSorted(m_cbFunction, FunctionNames(m_set));
        SelectText(m_cbFunction, FromCodePage(function));
    }
    // The position of the function shown (library name and function
    // trimmed) in its library, with the library loaded again from the
    // library folder; -1 after the message that says what is missing.
    int FindChosenFunction()
    {
        const QString name = TrimmedText(LibName());
        const QString functionName = TrimmedText(FunctionName());
        if (name.isEmpty()) {
            ShowMessage(QCoreApplication::translate("CLibraryChooser", "Lib name is empty"));
            return -1;
        }
        if (functionName.isEmpty()) {
            ShowMessage(QCoreApplication::translate("CLibraryChooser", "Funciton name is empty"));
            return -1;
        }
        if (!LibraryFileExists(Set::FileName(name))) {
            ShowMessage(QCoreApplication::translate("CLibraryChooser", "No Such Lib"));
            return -1;
        }
        if (!LoadLibraryNamed(m_set, name)) {
            ShowMessage(QCoreApplication::translate("CLibraryChooser", "the lib is destroyed"));
            return -1;
        }
        const int position = m_set.FindFunction(ToCodePage(functionName));
        if (position < 0)
            ShowMessage(QCoreApplication::translate("CLibraryChooser", "No Such Function"));
        return position;
    }

private:
    // "Change Lib": a library file is chosen and loaded; its stored name
    // and its function names are shown, the first function selected. False
    // when nothing was loaded: cancelled (nothing changed), or unreadable
    // (said so, and the library shown emptied).
    bool ChangeLibrary()
    {
        const LibraryChoice choice = ChooseLibraryFile(m_set);
        if (choice == LibraryChoice::Cancelled)
            return false;
        m_edLibName->clear();
        m_cbFunction->clear();
        if (choice == LibraryChoice::Unreadable) {
            ShowMessage(QCoreApplication::translate("CLibraryChooser", "The File is already destroyed"));
            return false;
        }
        m_edLibName->setText(FromCodePage(m_set.m_strName));
        FillSorted(m_cbFunction, FunctionNames(m_set));
        SelectIndex(m_cbFunction, 0);
        return true;
    }

    EditLib m_editLib;
    FunctionChosen m_functionChosen;
    QLineEdit* m_edLibName;
    QComboBox* m_cbFunction;
    Set m_set;
};
