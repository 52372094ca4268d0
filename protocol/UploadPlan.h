// SPDX-License-Identifier: MIT
#pragma once
// Which bytes an upload sends, without any threads: the group mask, the
// set-up frames, the event frames with their action records, the progress
// range and the upload log lines. The upload worker walks this plan.

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>

class CProject;
class CKeyData;

constexpr int kSetupReplyWaitMs = 3000;
constexpr int kEventReplyWaitMs = 30000;
// An event frame holds at most this many bytes before its checksum.
constexpr int kEventFrameLimit = 2039;

// Why an action is not sent as the lists show it.
enum class UploadProblem {
    Unsplittable,  // too few separators: encoded from empty fields
    CodeCut,       // an IR code beyond 198 digits: cut
    Overflow,      // this action and the rest do not fit the event frame
    DataChanged,   // data or an IR code the record cuts or sends as other bytes
    UnknownType,   // not one of the ten type words: sent as type 00 without fields
};

struct CUploadNote
{
    UploadProblem problem;
    int action = -1;       // position in the event's action list
    QStringList messages;  // the message boxes the upload shows for it, in order (none for DataChanged and UnknownType)
};

struct CUploadFrame
{
    QByteArray bytes;
    // What the upload reports before the frame is sent, in order.
    QList<CUploadNote> notes;
    bool isEvent = false;
    int key = -1;
    int slot = -1;
    int actionsSent = 0;        // action records in an event frame
    QList<int> droppedActions;  // positions of the actions that did not fit

    // Every message of the notes, in order.
    QStringList Messages() const;
};

// The keys 1..32 have their names sent (the system keys' are not).
constexpr int kUploadedNameCount = 32;

// Bit g - 1 is set when key group g (1..32) is used by a normal key of the
// machine type.
quint32 ComputeGroupMask(const CProject& project);
// The progress bar's range: event-list rows + 38, + 10 (types 0, 1) or
// + 20 (type 2), + the groups in use.
int ProgressRange(int eventRows, int machineType, quint32 groupMask);

// SYSI (not on type 2), UAIR, 32 KYNA, the LIPR of the normal keys, and one
// KYSG per group in the mask.
QList<CUploadFrame> BuildSetupFrames(const CProject& project, quint32 groupMask);
// The frame code of an event slot (PRES, RELS, LONG, PAGE, ...).
int EventFrameCode(int slot);
// The event frame of one key's slot. Actions that do not fit are dropped
// with the "too more events" messages; the frame still ends with a whole
// record before its checksum.
CUploadFrame BuildEventFrame(const CKeyData& key, int keyIndex, int slot);
// Every frame the upload sends after the clear frame, in order.
QList<CUploadFrame> BuildUploadFrames(const CProject& project);
// The same frames handed to `take` one at a time, as each is built, so that
// they need not all be held at once.
void ForEachUploadFrame(const CProject& project, const std::function<void(const CUploadFrame&)>& take);

// The upload log's line for a frame: "ORV" instead of the magic, then CR LF.
QByteArray UploadLogLine(const QByteArray& frame);
