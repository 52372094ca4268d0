// SPDX-License-Identifier: MIT
#pragma once
// A whole keypad program: the five header values of the main window and
// the 36 keys, as one object that the project file code reads and writes.

#include "model/Archive.h"
#include "model/KeyData.h"

#include <QByteArrayView>
#include <QLatin1String>
#include <QString>

#include <array>

class CProject
{
public:
    // The suffix of project files.
    static constexpr QLatin1String kFileSuffix{"kdp"};
    // The file name of the project `name`: `name` with the suffix.
    static QString FileName(const QString& name) { return name + QLatin1Char('.') + kFileSuffix; }

    qint32 m_nIdNo = 0;        // device ID choice: 0 "--", 1..99
    qint32 m_nOutputPort = 0;  // output-port choice 0..3
    qint32 m_nCurKey = 0;
    qint32 m_nCurSlot = 0;
    qint32 m_nMachineType = 1;
    std::array<CKeyData, kKeyCount> m_keys;

    // Number of events that exist (one row each in the event list).
    int EventCount() const;
    // Number of keys that have at least one event.
    int KeysWithEvents() const;
    void RemoveEmptyEvents();
    void ClearAllEvents();

    // `forms`: strings and counts to write in the form a file stored them.
    QByteArray ToBytes(const QList<CArchiveForm>& forms = {}) const;

    friend bool operator==(const CProject&, const CProject&) = default;
};

// The items of the "Enable RS232/IR:" combo box, by output-port choice.
const char* OutputPortItemText(int choice);
constexpr int kOutputPortChoiceCount = 4;

struct CProjectLoadResult
{
    bool opened = false;    // false: the file could not be read; nothing changed
    bool complete = false;  // the whole file was read, and nothing follows the last key
    QString error;          // what is wrong when not complete
};

// Loads a project into `project` the way the main window does: header
// values, then the keys are cleared of their events and laid out for the
// machine type read, then the stored key records replace them. A damaged
// file stops at its first error; what was read up to there stays. Bytes
// after the last key are damage too (a count one too small leaves an
// action there), though every key was read. Each key's repeat delay is
// not in the file and keeps its value.
// `forms`, when given, receives the strings and counts stored in another
// form than this program writes.
CProjectLoadResult LoadProjectBytes(CProject& project, QByteArrayView bytes, QList<CArchiveForm>* forms = nullptr);
CProjectLoadResult LoadProjectFile(CProject& project, const QString& path);

// Writes beside the target and renames into place, so a failed write
// never destroys the previous file.
bool SaveProjectFile(const CProject& project, const QString& path, QString* error = nullptr);
