// SPDX-License-Identifier: MIT
#include "library/RS232LibSet.h"

#include "model/Archive.h"
#include "model/TextUtil.h"

#include <QCoreApplication>

namespace {
// Name, baud, data bits, stop bits and parity (one length byte each at
// least), three integers and the data block.
constexpr qsizetype kMinFunctionRecord = 5 + 12 + kRs232DataSize;
}  // namespace

// Stores the functions as a 32-bit count followed by that many records, and looks them up by exact
// name. Reading checks the count against the bytes left before it reads a record, then appends
// complete records one at a time, so an error keeps those before it.
void CRS232LibSet::WriteFunctions(CArchiveWriter& ar) const
{
    ar.WriteInt32(qint32(m_functions.size()));
    for (const CRS232LibFun& f : m_functions)
        f.Write(ar);
}

void CRS232LibSet::ReadFunctions(CArchiveReader& ar)
{
    ar.SetContext(QCoreApplication::translate("Archive", "the function count"));
    const qint32 count = ar.ReadInt32();
    if (!ar.Ok())
        return;
    // A record takes at least 5 + 12 + 33 = 50 bytes, so 120 bytes left allow a count of 2 and
    // refuse 3.
    if (count < 0 || count > ar.Remaining() / kMinFunctionRecord) {
        ar.Fail(QCoreApplication::translate("Archive",
                                            "the library claims %1 functions, more than the %2 bytes left can hold")
                    .arg(count)
                    .arg(ar.Remaining()));
        return;
    }
    for (qint32 i = 0; i < count; ++i) {
        ar.SetContext(QCoreApplication::translate("Archive", "function %1").arg(i + 1));
        CRS232LibFun f;
        f.Read(ar);
        // Checked before appending, so a half-read function never enters the list.
        if (!ar.Ok())
            return;
        m_functions.append(f);
    }
}

int CRS232LibSet::FindFunction(const QByteArray& name) const
{
    for (int i = 0; i < m_functions.size(); ++i)
        if (m_functions[i].m_strName == name)
            return i;
    return -1;
}

CRS232LibFun CRS232LibSet::GetFunction(const QByteArray& name) const
{
    const int i = FindFunction(name);
    // To tell a missing name from a function with empty fields, use FindFunction and test for -1.
    return i >= 0 ? m_functions[i] : CRS232LibFun();
}
