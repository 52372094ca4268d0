#pragma once
// How the action pages live in the main window. Each page edits one action
// type; the main window shows it as a tab, loads a selected action into it
// and receives the action strings it composes.

#include <QByteArray>
#include <QWidget>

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
    // Selects the action type in the chooser and shows its page.
    virtual void SelectActionType(int index) = 0;
    // The keypad link (the IR library editor learns codes through it).
    virtual CLinkEngine& Link() = 0;
};

// One action page, a tab of the main window.
class CActionPage : public QWidget
{
    Q_OBJECT

public:
    CActionPage(CActionHost& host, QWidget* parent = nullptr) : QWidget(parent), m_host(host) {}

    // The type word of the actions this page composes ("UART", "INFR", ...).
    virtual QByteArray TypeWord() const = 0;
    // The action string composed from the page's controls.
    virtual QByteArray BuildAction() = 0;
    // Puts the fields of an action string into the page's controls.
    virtual void LoadAction(const QByteArray& text) = 0;

protected:
    CActionHost& Host() const { return m_host; }

private:
    CActionHost& m_host;
};
