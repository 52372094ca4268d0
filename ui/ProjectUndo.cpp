// SPDX-License-Identifier: MIT
#include "ui/ProjectUndo.h"

#include "ui/ProjectChangeCommand.h"

#include <QUndoStack>

#include <utility>

CProjectUndo::CProjectUndo(const CProject& project, Restore restore, QObject* parent)
    : QObject(parent), m_project(project), m_restore(std::move(restore)), m_stack(new QUndoStack(this))
{
    // A step keeps two copies of the keys (their headers and list heads,
    // some tens of kilobytes); the limit bounds a long day's history.
    m_stack->setUndoLimit(kUndoLimit);
}

bool CProjectUndo::Differ(const CProject& a, const CProject& b)
{
    CProject sameSelection = b;
    sameSelection.m_nCurKey = a.m_nCurKey;
    sameSelection.m_nCurSlot = a.m_nCurSlot;
    return !(a == sameSelection);
}

void CProjectUndo::Record(const QString& text, const CProject& before)
{
    if (Differ(before, m_project))
        m_stack->push(new CProjectChangeCommand(text, before, m_project, m_restore));
}

void CProjectUndo::Reset()
{
    m_stack->clear();
    m_stack->setClean();
}

void CProjectUndo::MarkSaved()
{
    m_stack->setClean();
}

void CProjectUndo::ResetUnsaved()
{
    Reset();
    m_stack->resetClean();
}
