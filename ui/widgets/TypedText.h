// SPDX-License-Identifier: MIT
#pragma once
// Checks of text the user typed before it goes into an action string or a
// library file. Fields of an action are split at colons, so a name holding
// one would shift every later field; stored text is single-byte, so a
// character the code page lacks cannot be kept. Both are refused with a
// message, never altered.

#include <QString>

#include <initializer_list>

// Why `text` cannot be stored, naming its first character that the code
// page lacks; empty when it can.
QString CodePageRefusal(const QString& text);

// Why `name` cannot be used as a name of that kind: it holds a colon (or a
// character the code page lacks); empty when it can.
QString EventNameRefusal(const QString& name);
QString FunctionNameRefusal(const QString& name);
QString ActionLibraryNameRefusal(const QString& name);

// The first non-empty refusal of the list, or an empty string.
QString FirstRefusal(std::initializer_list<QString> refusals);
