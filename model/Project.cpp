// SPDX-License-Identifier: MIT
#include "model/Project.h"

#include "model/Archive.h"
#include "model/LocalFile.h"
#include "model/MachineType.h"

#include <QCoreApplication>

// Counts and clears events across all keys, and turns a project into file bytes and back. Saving
// writes five header values and then the keys in array order; loading reads them in that same
// order, so both sides must change together. Between header and keys, loading resets the keys and
// applies the layout of the machine type just read. The file functions only add reading and
// writing of the whole file around this.
int CProject::EventCount() const
{
    int n = 0;
    for (const CKeyData& key : m_keys)
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (key.EventExists(slot))
                ++n;
    return n;
}

int CProject::KeysWithEvents() const
{
    int n = 0;
    for (const CKeyData& key : m_keys)
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (key.EventExists(slot)) {
                ++n;
                // One event is enough: a key with three events adds 1 here but 3 in EventCount.
                break;
            }
    return n;
}

void CProject::RemoveEmptyEvents()
{
    for (CKeyData& key : m_keys)
        key.RemoveEmptyEvents();
}

void CProject::ClearAllEvents()
{
    for (CKeyData& key : m_keys)
        key.ClearAllEvents();
}

QByteArray CProject::ToBytes(const QList<CArchiveForm>& forms) const
{
    CArchiveWriter ar;
    ar.ReplayForms(forms);
    // Same order as the header array in LoadProjectBytes; swapping values on one side only would
    // load them into the wrong fields.
    ar.WriteInt32(m_nIdNo);
    ar.WriteInt32(m_nOutputPort);
    ar.WriteInt32(m_nCurKey);
    ar.WriteInt32(m_nCurSlot);
    ar.WriteInt32(m_nMachineType);
    for (const CKeyData& key : m_keys)
        key.Write(ar);
    return ar.Data();
}

const char* OutputPortItemText(int choice)
{
    static const char* const kItems[kOutputPortChoiceCount] = {"RS232(1),(2)", "RS232(2),IR 2", "RS232(1),IR 3",
                                                               "IR 2,3"};
    // A choice out of range gives an empty text, never null.
    return choice >= 0 && choice < kOutputPortChoiceCount ? kItems[choice] : "";
}

CProjectLoadResult LoadProjectBytes(CProject& project, QByteArrayView bytes, QList<CArchiveForm>* forms)
{
    CProjectLoadResult result;
    result.opened = true;
    CArchiveReader ar(bytes);
    ar.RecordForms(forms);
    ar.SetContext(QCoreApplication::translate("Archive", "the project header"));
    // Header values go straight into the project, as far as they were read.
    qint32* header[5] = {&project.m_nIdNo, &project.m_nOutputPort, &project.m_nCurKey, &project.m_nCurSlot,
                         &project.m_nMachineType};
    for (qint32* field : header) {
        const qint32 v = ar.ReadInt32();
        // A failed read leaves its field alone: if the file ends after two values, the ID and
        // output port are new and the other three keep their old values.
        if (ar.Ok())
            *field = v;
    }
    if (ar.Ok()) {
        // Keys start over (their repeat delay is not in the file and stays),
        // so a file that ends early never leaves keys of the previous
        // project behind.
        for (CKeyData& key : project.m_keys) {
            const qint32 repeatDelay = key.m_nRepeatDelay;
            key = CKeyData();
            key.m_nRepeatDelay = repeatDelay;
        }
        // Must run after the reset and before the records are read; run later, it would overwrite
        // the names, labels and kinds just loaded.
        ApplyKeyLayout(project, project.m_nMachineType);
        // A file of machine type 2 that stores output port 3 therefore loads with 0.
        ApplyMachineTypeToOutputPort(project);
        for (int i = 0; i < kKeyCount && ar.Ok(); ++i) {
            ar.SetContext(QCoreApplication::translate("Archive", "key %1").arg(i + 1));
            project.m_keys[i].Read(ar);
        }
        ar.FailUnlessAtEnd(QT_TRANSLATE_NOOP("Archive", "the last key"));
    }
    result.complete = ar.Ok();
    result.error = ar.Error();
    return result;
}

CProjectLoadResult LoadProjectFile(CProject& project, const QString& path)
{
    QByteArray bytes;
    CProjectLoadResult result;
    // On failure `opened` and `complete` stay false and the project has not been touched.
    if (!ReadWholeFile(path, &bytes, &result.error))
        return result;
    return LoadProjectBytes(project, bytes);
}

bool SaveProjectFile(const CProject& project, const QString& path, QString* error)
{
    return WriteFileAtomically(path, project.ToBytes(), error);
}
