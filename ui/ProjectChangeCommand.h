// SPDX-License-Identifier: MIT
#pragma once
// One user action on the program, as the whole program before and after
// it. Undo and redo hand one of the two states to the window, which shows
// it; the first redo (when the command is pushed) does nothing, since the
// change has just been made.

#include "model/Project.h"

#include <QUndoCommand>

#include <functional>

class CProjectChangeCommand : public QUndoCommand
{
public:
    using Restore = std::function<void(const CProject&)>;

    CProjectChangeCommand(const QString& text, CProject before, CProject after, Restore restore);

    void undo() override;
    void redo() override;

private:
    CProject m_before;
    CProject m_after;
    Restore m_restore;
    bool m_done = true;  // the change is in the program already
};
