// SPDX-License-Identifier: MIT
#pragma once
// Records one user action on the program for undo: takes a copy of the
// program when constructed and records the change when it goes out of
// scope, so that a command with several early returns is recorded (or,
// having changed nothing, not recorded) without care at each return.

#include "model/Project.h"
#include "ui/ProjectUndo.h"

#include <QString>

class CUndoStep
{
public:
    CUndoStep(CProjectUndo& undo, const CProject& project, QString text)
        : m_undo(undo), m_before(project), m_text(std::move(text))
    {
    }
    ~CUndoStep() { m_undo.Record(m_text, m_before); }
    CUndoStep(const CUndoStep&) = delete;
    CUndoStep& operator=(const CUndoStep&) = delete;

private:
    CProjectUndo& m_undo;
    const CProject m_before;
    const QString m_text;
};
