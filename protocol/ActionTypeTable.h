// SPDX-License-Identifier: MIT
#pragma once
// The ten action types: their codes, type words, the chooser's item texts,
// the action list's type column, the message for a string that cannot be
// split, and the length of their upload records. The table is in the order
// of the action type chooser, so a type's row number is its page index.

#include <QByteArrayView>
#include <QString>

#include <array>

enum ActionType {
    kActionNone = 0,
    kActionUart = 60,
    kActionInfr = 61,
    kActionGpio = 62,
    kActionRely = 63,
    kActionDely = 64,
    kActionUcmp = 65,
    kActionLedp = 66,
    kActionEnpg = 67,
    kActionCasd = 68,
    kActionLtog = 69,
};

struct CActionTypeInfo
{
    ActionType code;
    const char* word;          // the type word that starts the action string
    const char* itemText;      // the chooser's item and the page's tab label (translated where shown)
    const char* description;   // the type column of the action list (translated where shown)
    const char* splitMessage;  // shown when the string has too few separators (translated where shown)
    int separators;            // colons the string holds before its last field
    int recordLength;          // bytes of the upload record
    // The data of UART and UCMP keeps the blanks after its separator; the
    // last field of the other types loses them. (The string is trimmed as a
    // whole, so no field ends in blanks at the end of the string.)
    bool lastFieldKeepsLeadingBlanks;
};

constexpr int kActionTypeCount = 10;

inline constexpr std::array<CActionTypeInfo, kActionTypeCount> kActionTypeTable = {{
    {kActionUart, "UART", QT_TRANSLATE_NOOP("ActionTypeTable", "RS232"), QT_TRANSLATE_NOOP("ActionTypeTable", "RS232"),
     QT_TRANSLATE_NOOP("ActionTypeTable", "rs232 : Initialization failed"), 14, 50, true},
    {kActionInfr, "INFR", QT_TRANSLATE_NOOP("ActionTypeTable", "IR"), QT_TRANSLATE_NOOP("ActionTypeTable", "IR"),
     QT_TRANSLATE_NOOP("ActionTypeTable", "ir : Initialization failed"), 9, 117, false},
    {kActionGpio, "GPIO", QT_TRANSLATE_NOOP("ActionTypeTable", "I/O"), QT_TRANSLATE_NOOP("ActionTypeTable", "GPIO"),
     QT_TRANSLATE_NOOP("ActionTypeTable", "GPIO : Initialization failed"), 5, 19, false},
    {kActionRely, "RELY", QT_TRANSLATE_NOOP("ActionTypeTable", "Relay"), QT_TRANSLATE_NOOP("ActionTypeTable", "Relay"),
     QT_TRANSLATE_NOOP("ActionTypeTable", "Relay : Initialization failed"), 3, 19, false},
    {kActionDely, "DELY", QT_TRANSLATE_NOOP("ActionTypeTable", "Delay"), QT_TRANSLATE_NOOP("ActionTypeTable", "Delay"),
     QT_TRANSLATE_NOOP("ActionTypeTable", "Delay : not enougth"), 5, 25, false},
    {kActionUcmp, "UCMP", QT_TRANSLATE_NOOP("ActionTypeTable", "Compare"),
     QT_TRANSLATE_NOOP("ActionTypeTable", "Compare"),
     QT_TRANSLATE_NOOP("ActionTypeTable", "Compare : Initialization failed"), 6, 50, true},
    {kActionLedp, "LEDP", QT_TRANSLATE_NOOP("ActionTypeTable", "LED"), QT_TRANSLATE_NOOP("ActionTypeTable", "Led"),
     QT_TRANSLATE_NOOP("ActionTypeTable", "LED : Initialization failed"), 3, 19, false},
    {kActionEnpg, "ENPG", QT_TRANSLATE_NOOP("ActionTypeTable", "Page"), QT_TRANSLATE_NOOP("ActionTypeTable", "Page"),
     QT_TRANSLATE_NOOP("ActionTypeTable", "Page : Initialization failed"), 4, 19, false},
    {kActionCasd, "CASD", QT_TRANSLATE_NOOP("ActionTypeTable", "Loop"), QT_TRANSLATE_NOOP("ActionTypeTable", "Loop"),
     QT_TRANSLATE_NOOP("ActionTypeTable", "Loop : Initialization failed"), 4, 19, false},
    {kActionLtog, "LTOG", QT_TRANSLATE_NOOP("ActionTypeTable", "Toggle"),
     QT_TRANSLATE_NOOP("ActionTypeTable", "Toggle"),
     QT_TRANSLATE_NOOP("ActionTypeTable", "toggle : Initialization failed"), 4, 19, false},
}};

// The row of a type code; nullptr for an unknown code.
const CActionTypeInfo* ActionTypeInfoOf(int type);
// Upload record lengths by type; 0 for an unknown type.
int ActionRecordLength(int type);
// The type code of a type word (exact, case-sensitive); 0 when unknown.
int ActionTypeOfWord(QByteArrayView word);
// The action page (0..9, the order of the action type chooser) for a type
// code; -1 for none.
int ActionPageIndex(int type);
// The chooser's item of page `index`: "RS232", "IR", "I/O", "Relay",
// "Delay", "Compare", "LED", "Page", "Loop", "Toggle"; "" outside 0..9.
const char* ActionChooserItem(int index);
// A message of an action string or the upload plan ("rs232 data over",
// "too more events"), which the core keeps in English, in the language
// of the translation installed.
QString TranslatedActionMessage(const char* message);
QString TranslatedActionMessage(const QString& message);
