// SPDX-License-Identifier: MIT
#pragma once
// The undo history of the window's program. A user action is recorded as a
// copy of the program taken before it and the program after it, so every
// command, whatever it changes (actions, events, key settings, the machine
// type and its key layout), is undone by the same restore. The copies share
// their action strings with the program (Qt's implicit sharing), so a step
// costs little more than the keys' headers. The key's repeat delay, which
// the project file does not hold, is restored too.

#include "model/Project.h"

#include <QObject>

#include <functional>

class QUndoStack;

class CProjectUndo : public QObject
{
    Q_OBJECT

public:
    using Restore = std::function<void(const CProject&)>;
    static constexpr int kUndoLimit = 100;

    // `restore` shows a state of the program in the window.
    CProjectUndo(const CProject& project, Restore restore, QObject* parent = nullptr);

    QUndoStack* Stack() const { return m_stack; }

    // Pushes one command named `text` when the program now differs from
    // `before`; the current key and event (the selection) alone are no
    // change, but undo returns to the ones `before` had.
    void Record(const QString& text, const CProject& before);
    // The program was opened or started anew: nothing to undo, nothing unsaved.
    void Reset();
    // The program was written to its file.
    void MarkSaved();
    // A new program that no file holds yet: nothing to undo, all unsaved.
    void ResetUnsaved();

    // True when the two programs differ in more than the selection.
    static bool Differ(const CProject& a, const CProject& b);

private:
    const CProject& m_project;
    Restore m_restore;
    QUndoStack* m_stack;
};
