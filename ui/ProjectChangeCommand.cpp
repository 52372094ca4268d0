// SPDX-License-Identifier: MIT
#include "ui/ProjectChangeCommand.h"

#include <utility>

CProjectChangeCommand::CProjectChangeCommand(const QString& text, CProject before, CProject after, Restore restore)
    : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)), m_restore(std::move(restore))
{
}

void CProjectChangeCommand::undo()
{
    m_restore(m_before);
    // Lets the next redo() restore m_after; while m_done is still true from construction, the
    // redo() made by QUndoStack::push() skips that restore.
    m_done = false;
}

void CProjectChangeCommand::redo()
{
    if (!m_done)
        m_restore(m_after);
    m_done = true;
}
