// SPDX-License-Identifier: MIT
#include "library/IrLibSet.h"

#include "model/Archive.h"
#include "model/TextUtil.h"

#include <QCoreApplication>

// Keeps every function as one text and cuts the name or data out of it at each query, so there is
// no second copy to keep in step. Queries by position return an empty array when the position is
// out of range.
void CIrLibSet::WriteFunctions(CArchiveWriter& ar) const
{
    ar.WriteStringList(m_functions);
}

void CIrLibSet::ReadFunctions(CArchiveReader& ar)
{
    ar.SetContext(QCoreApplication::translate("Archive", "the function list"));
    m_functions = ar.ReadStringList();
}

int CIrLibSet::FindFunction(const QByteArray& name) const
{
    // Entry names are compared after trimming, so a name with outer spaces finds nothing. The
    // first of several equal names wins.
    for (int i = 0; i < m_functions.size(); ++i)
        if (EntryName(m_functions[i]) == name)
            return i;
    return -1;
}

QByteArray CIrLibSet::FunctionName(int position) const
{
    return position >= 0 && position < m_functions.size() ? EntryName(m_functions[position]) : QByteArray();
}

QByteArray CIrLibSet::FunctionData(int position) const
{
    return position >= 0 && position < m_functions.size() ? EntryData(m_functions[position]) : QByteArray();
}

QByteArray CIrLibSet::FunctionEntry(int position) const
{
    return position >= 0 && position < m_functions.size() ? m_functions[position] : QByteArray();
}

QByteArray CIrLibSet::EntryName(const QByteArray& entry)
{
    const qsizetype colon = entry.indexOf(':');
    return colon <= 0 ? QByteArray() : entry.left(colon).trimmed();
}

QByteArray CIrLibSet::EntryData(const QByteArray& entry)
{
    const qsizetype colon = entry.indexOf(':');
    // A colon at position 0 counts as no entry, like a missing one. "Mute : ff00" gives "ff00".
    return colon <= 0 ? QByteArray() : TrimLeft(entry.mid(colon + 1)).left(kIrCodeDigits);
}

QByteArray CIrLibSet::MakeEntry(const QByteArray& name, const QByteArray& data)
{
    // A colon inside the name would end it early on reading: "a:b" comes back as "a".
    return name + " : " + data;
}
