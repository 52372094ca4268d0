// SPDX-License-Identifier: MIT
#include "protocol/ActionTypeTable.h"

#include <QCoreApplication>

// Finds action types in kActionTypeTable by code, type word or row number. Record length and page
// index both build on the lookup by code and turn its nullptr into 0 or -1. Messages are
// translated when asked for, under the same context name that marks them in the table.
const CActionTypeInfo* ActionTypeInfoOf(int type)
{
    for (const CActionTypeInfo& t : kActionTypeTable)
        if (t.code == type)
            return &t;
    return nullptr;
}

int ActionRecordLength(int type)
{
    const CActionTypeInfo* t = ActionTypeInfoOf(type);
    return t ? t->recordLength : 0;
}

int ActionTypeOfWord(QByteArrayView word)
{
    for (const CActionTypeInfo& t : kActionTypeTable)
        if (word == t.word)
            return t.code;
    return kActionNone;
}

int ActionPageIndex(int type)
{
    const CActionTypeInfo* t = ActionTypeInfoOf(type);
    // The distance from the first row is the page index: kActionInfr is in the second row and
    // gives 1.
    return t ? int(t - kActionTypeTable.data()) : -1;
}

const char* ActionChooserItem(int index)
{
    return index >= 0 && index < kActionTypeCount ? kActionTypeTable[size_t(index)].itemText : "";
}

QString TranslatedActionMessage(const char* message)
{
    return QCoreApplication::translate("ActionTypeTable", message);
}

QString TranslatedActionMessage(const QString& message)
{
    return TranslatedActionMessage(message.toLatin1().constData());
}
