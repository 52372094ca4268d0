// SPDX-License-Identifier: MIT
#pragma once
// Examines a whole program before it is uploaded: what the keypad would
// receive differently from what the lists show (errors), and what is
// likely wrong (warnings). The upload-related findings come from the
// upload plan itself, so the check and the upload always agree.

#include "protocol/UploadPlan.h"

#include <QList>
#include <QString>

class CProject;

enum class CheckSeverity { Warning, Error };

enum class CheckKind {
    // Errors
    Overflow,      // actions that do not fit the event frame are dropped
    CodeCut,       // an IR code beyond 198 digits is cut
    Unsplittable,  // too few separators for the action's type
    UnknownType,   // not one of the ten type words: sent as type 00 without fields
    DataChanged,   // data cut to the data block, a hex digit left out, a pair that is not hex
    // Warnings
    PortRule,         // the port breaks the rules of the machine type and output-port choice
    IoUnavailable,    // I/O actions on machine types 0 and 1
    Unshowable,       // a key name or action text the keypad cannot show as stored
    LibraryMissing,   // no such library file, or it cannot be read
    FunctionMissing,  // the library has no such function
    CodeDiffers,      // the stored code differs from the library's current one
    EmptyEvent,       // an event without actions
    EventNotForKey,   // an event of a type the key cannot hold
};

struct CCheckFinding
{
    CheckSeverity severity = CheckSeverity::Warning;
    CheckKind kind = CheckKind::EmptyEvent;
    int key = -1;     // key index 0..35, -1 for the whole program
    int slot = -1;    // event slot 0..36, -1 for the whole key
    int action = -1;  // position in the event's action list, -1 for the whole event
    // The message the upload or the action page shows for it where there is
    // one ("too more events", "No Such Lib", a port refusal), else a sentence.
    QString message;
    // What it means for the program, in a sentence.
    QString detail;
};

// `libraryFolder` is the folder the RS232 (.rss) and IR (.irr) libraries
// the actions name are looked up in. Findings come in key, slot and action
// order.
QList<CCheckFinding> ProgramCheck(const CProject& project, const QString& libraryFolder);

bool HasErrors(const QList<CCheckFinding>& findings);
// "key 3 (Door), Press, action 2" (numbers from 1), or "program".
QString FindingLocation(const CProject& project, const CCheckFinding& finding);
const char* SeverityWord(CheckSeverity severity);  // "error", "warning"
const char* CheckKindName(CheckKind kind);         // "overflow", "port-rule", ...
// The finding the check makes of an action the upload does not send as
// listed.
CheckKind CheckKindOf(UploadProblem problem);
