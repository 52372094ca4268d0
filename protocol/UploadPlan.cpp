// SPDX-License-Identifier: MIT
#include "protocol/UploadPlan.h"

#include "model/MachineType.h"
#include "model/Project.h"
#include "model/TextUtil.h"
#include "protocol/ZkrCmd.h"
#include "protocol/ZkrEventStr.h"

#include <bit>

// Turns a project into the frames of an upload, in sending order: the setup frames, then one frame
// for each event slot that is not empty. ForEachUploadFrame drives this: the mask from
// ComputeGroupMask selects the groups that BuildSetupFrames describes, and BuildEventFrame packs
// the actions of a slot into records, noting what was altered or left out. The frames are handed
// to the caller's function one at a time; BuildUploadFrames gathers them in a list.
quint32 ComputeGroupMask(const CProject& project)
{
    quint32 mask = 0;
    const int n = NormalKeyCount(project.m_nMachineType);
    for (int i = 0; i < n; ++i) {
        const int g = project.m_keys[i].m_nGroup;
        // Group g owns bit g - 1; the range check also keeps the shift below the 32 bits of the
        // mask.
        if (g >= 1 && g <= 32)
            mask |= 1u << (g - 1);
    }
    return mask;
}

// Each group in the mask adds one step, matching its one group frame. With 5 rows, machine type 1
// and groups 1 and 3 in use: 5 + 38 + 10 + 2 = 55.
int ProgressRange(int eventRows, int machineType, quint32 groupMask)
{
    int range = eventRows + 38;
    if (machineType == 0 || machineType == 1)
        range += 10;
    else if (machineType == 2)
        range += 20;
    return range + std::popcount(groupMask);
}

QList<CUploadFrame> BuildSetupFrames(const CProject& project, quint32 groupMask)
{
    QList<CUploadFrame> frames;
    auto add = [&frames](QByteArray bytes) {
        CUploadFrame f;
        f.bytes = std::move(bytes);
        frames.append(f);
    };
    if (project.m_nMachineType != 2)
        add(CZkrCmd::BuildSysId(project.m_nIdNo));
    add(CZkrCmd::BuildOutputPort(project.m_nOutputPort));
    for (int i = 0; i < kUploadedNameCount; ++i)
        add(CZkrCmd::BuildKeyName(i, project.m_keys[i].m_strName));
    const int n = NormalKeyCount(project.m_nMachineType);
    for (int i = 0; i < n; ++i)
        add(CZkrCmd::BuildLedLevel(i, project.m_keys[i].m_nLedLevel));
    // The mask moves right in step with g, so its lowest bit is that of group g, and the loop ends
    // once no groups remain. Mask 0b101 gives frames for groups 1 and 3.
    for (int g = 1; g <= 32 && groupMask != 0; ++g, groupMask >>= 1) {
        if (!(groupMask & 1))
            continue;
        // Bit i stands for key i, so keys 0 and 4 give 0x11. The shift needs n to be at most 32.
        quint32 keys = 0;
        for (int i = 0; i < n; ++i)
            if (project.m_keys[i].m_nGroup == g)
                keys |= 1u << i;
        add(CZkrCmd::BuildKeyGroup(g, keys));
    }
    return frames;
}

// The order of the tests matters: each "<" takes the first slot of the next kind as its upper
// bound, so the slot constants must ascend in the order tested. Slots after kSlotStart count as
// virtual.
int EventFrameCode(int slot)
{
    if (slot == kSlotPress)
        return kCodePress;
    if (slot == kSlotRelease)
        return kCodeRelease;
    if (slot == kSlotLong)
        return kCodeLong;
    if (slot < kSlotToggle)
        return kCodePage;
    if (slot < kSlotIoLow)
        return kCodeToggle;
    if (slot < kSlotIoHigh)
        return kCodeIoLow;
    if (slot < kSlotTime)
        return kCodeIoHigh;
    if (slot < kSlotStart)
        return kCodeTime;
    if (slot == kSlotStart)
        return kCodeStart;
    return kCodeVirtual;
}

CUploadFrame BuildEventFrame(const CKeyData& key, int keyIndex, int slot)
{
    CUploadFrame frame;
    frame.isEvent = true;
    frame.key = keyIndex;
    frame.slot = slot;

    const int code = EventFrameCode(slot);
    CZkrCmd cmd = CZkrCmd::BeginFrame();
    cmd.SetHeader(code);
    cmd.SetWord(code);
    int b = 0;
    int c = 0;
    if (code == kCodePage) {
        b = key.m_nLastIndex;
        // Page slots come in runs of four, and c is the place within the run: slot kSlotPage + 6
        // gives 2.
        c = (slot - kSlotPage) % 4;
    } else if (code == kCodeToggle) {
        b = key.m_nLastIndex;
        c = (slot - kSlotToggle) % 4;
    } else if (code == kCodeIoLow) {
        b = slot - kSlotIoLow;
    } else if (code == kCodeIoHigh) {
        b = slot - kSlotIoHigh;
    } else if (code == kCodeTime) {
        b = slot - kSlotTime;
        // The timers repeat every three slots: slot kSlotTime + 4 has b = 4 and uses m_nTimer[1].
        c = key.m_nTimer[(slot - kSlotTime) % 3];
    }
    cmd.SetEventFields(code, keyIndex, b, c);
    if (code == kCodePress)  // the repeat delay: "0" and its digit below 10
        cmd.Put(15, Digits(key.m_nRepeatDelay, 2));

    const CActionList actions = key.m_events[slot];
    int count = int(actions.size());
    // Only a list of a single blank action counts as empty. In longer lists blank entries are
    // included in the count but get no record.
    if (count == 1 && IsBlankAction(actions.first()))
        count = 0;
    cmd.Put(17, Digits(count, 2));
    // The records start at 19, right behind the two count digits at 17 and 18.
    cmd.SetLength(19);

    char record[kActionRecordBufferSize];
    for (int l = 0; l < count; ++l) {
        if (IsBlankAction(actions[l]))
            continue;
        CZkrEventStr action(actions[l], record, 0);
        // Taken before EncodeAction, since afterwards a message about a cut code would also make
        // it true.
        const bool unsplittable = !action.Messages().isEmpty();
        const int length = action.EncodeAction();
        // The parse failure is reported before the encoder runs, a cut code after it.
        for (const QString& message : action.Messages())
            frame.notes.append({unsplittable ? UploadProblem::Unsplittable : UploadProblem::CodeCut, l, {message}});
        // The upload shows no message for changed data; the check describes
        // each change.
        if (!unsplittable && !action.DataChanges().isEmpty())
            frame.notes.append({UploadProblem::DataChanged, l, {}});
        if (action.Type() == kActionNone)
            frame.notes.append({UploadProblem::UnknownType, l, {}});
        // Position number plus record must stay below the frame limit.
        if (cmd.Length() + 2 + length >= kEventFrameLimit) {
            frame.notes.append({UploadProblem::Overflow,
                                l,
                                {QLatin1String(QT_TRANSLATE_NOOP("ActionTypeTable", "too more events")),
                                 QLatin1String(QT_TRANSLATE_NOOP("ActionTypeTable", "event no success=0"))}});
            // Packing stops at the first action that does not fit. It and all later ones that are
            // not blank are listed as dropped, even a shorter one that would still have fitted.
            for (int rest = l; rest < count; ++rest)
                if (!IsBlankAction(actions[rest]))
                    frame.droppedActions.append(rest);
            break;
        }
        // The number is the place in the list, from 1, not a count of records: with the second
        // action blank, the third still gets "03".
        cmd.Append(Digits(l + 1, 2));
        cmd.Append(QByteArrayView(record, length));
        ++frame.actionsSent;
    }
    cmd.FinishFrame();
    frame.bytes = cmd.Bytes();
    return frame;
}

QStringList CUploadFrame::Messages() const
{
    QStringList all;
    // Notes of kind DataChanged and UnknownType carry no text and so add nothing here.
    for (const CUploadNote& note : notes)
        all += note.messages;
    return all;
}

QList<CUploadFrame> BuildUploadFrames(const CProject& project)
{
    QList<CUploadFrame> frames;
    ForEachUploadFrame(project, [&frames](const CUploadFrame& frame) { frames.append(frame); });
    return frames;
}

void ForEachUploadFrame(const CProject& project, const std::function<void(const CUploadFrame&)>& take)
{
    for (const CUploadFrame& frame : BuildSetupFrames(project, ComputeGroupMask(project)))
        take(frame);
    // Goes key by key, with the slots of a key in ascending order. Each event frame is a temporary
    // that lives only during the call, so `take` must copy what it wants to keep.
    for (int j = 0; j < kKeyCount; ++j)
        for (int k = 0; k < kSlotCount; ++k)
            if (!project.m_keys[j].IsEventEmpty(k))
                take(BuildEventFrame(project.m_keys[j], j, k));
}

QByteArray UploadLogLine(const QByteArray& frame)
{
    QByteArray line = frame;
    // Only the three characters of a leading magic are replaced, and only in the copy; other bytes
    // are logged as they are.
    if (line.startsWith(kFrameMagic))
        line.replace(0, 3, "ORV");
    return line + "\r\n";
}
