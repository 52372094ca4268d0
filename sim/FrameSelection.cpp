// SPDX-License-Identifier: MIT
#include "sim/FrameSelection.h"

#include "protocol/ZkrCmd.h"
#include "sim/FrameStream.h"

namespace {

// Turns a comma-separated list of names into a set of frame codes that Contains looks up. Parse
// tries the group names and fixed aliases first, then compares the name with the command word of
// each code in these two tables. Calls add up, since nothing here empties the set.
const int kSetupCodes[] = {kCodeSysId, kCodeKeyGroup, kCodeKeyName, kCodeLedLevel, kCodeOutputPort};
const int kEventCodes[] = {kCodePress, kCodeRelease, kCodeToggle, kCodePage,  kCodeVirtual,
                           kCodeLong,  kCodeIoLow,   kCodeIoHigh, kCodeStart, kCodeTime};

}  // namespace

bool CFrameSelection::Parse(const QString& list, QString* error)
{
    for (const QString& raw : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = raw.trimmed();
        if (name == QLatin1String("all")) {
            // The loop goes on, so an unknown name after "all" still makes Parse fail.
            m_bAll = true;
        } else if (name == QLatin1String("connect") || name == QLatin1String("CONE")) {
            m_codes.insert(kCodeConnect);
        } else if (name == QLatin1String("clear") || name == QLatin1String("CLRE")) {
            m_codes.insert(kCodeClear);
        } else if (name == QLatin1String("learn") || name == QLatin1String("NONE")) {
            m_codes.insert(kCodeLearn);
        } else if (name == QLatin1String("setup")) {
            for (int c : kSetupCodes)
                m_codes.insert(c);
        } else if (name == QLatin1String("events")) {
            for (int c : kEventCodes)
                m_codes.insert(c);
        } else {
            // The lambda takes the tables by reference to array, which keeps their differing
            // lengths for the range loop.
            bool found = false;
            auto byWord = [&](const auto& codes) {
                for (int c : codes) {
                    if (name == QLatin1String(FrameWord(c))) {
                        m_codes.insert(c);
                        found = true;
                    }
                }
            };
            byWord(kSetupCodes);
            byWord(kEventCodes);
            // Names ahead of the unknown one stay selected although Parse returns false.
            if (!found) {
                *error = QStringLiteral("unknown frame name \"%1\"").arg(name);
                return false;
            }
        }
    }
    return true;
}

bool CFrameSelection::Contains(int frameCode) const
{
    return m_bAll || m_codes.contains(frameCode);
}
