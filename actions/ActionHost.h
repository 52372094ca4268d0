// SPDX-License-Identifier: MIT
#pragma once
// What the main window offers the action pages: the only way a page
// reaches the window.

#include <QByteArray>

class CLinkEngine;
class CProject;

// What the main window offers the pages.
class CActionHost
{
public:
    virtual ~CActionHost() = default;

    // The program being edited, with the current key and event slot (where
    // "Add" puts an action), the machine type and the output-port choice.
    virtual const CProject& Project() const = 0;
    // Rows of the event list; while there are none, pages refuse Add and Edit.
    virtual int EventRowCount() const = 0;

    // "Add": appends the action to the event (key, slot) ...
    virtual void AddAction(int key, int slot, const QByteArray& text) = 0;
    // ... and shows it as a new last row of the action list.
    virtual void ShowAddedAction(const QByteArray& text) = 0;
    // "Edit": replaces the action of the selected row of the action list
    // (nothing happens without a selected row) ...
    virtual void ReplaceAction(int key, int slot, const QByteArray& text) = 0;
    // ... and shows the new texts in that row.
    virtual void ShowReplacedAction(const QByteArray& text) = 0;
    // The action of the selected row of the action list; empty without one.
    virtual QByteArray SelectedActionText() const = 0;
    // Selects the action type in the chooser and shows its page.
    virtual void SelectActionType(int index) = 0;
    // The keypad link (the IR library editor learns codes through it).
    virtual CLinkEngine& Link() = 0;
};
