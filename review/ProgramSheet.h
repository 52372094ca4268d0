// SPDX-License-Identifier: MIT
#pragma once
// The program sheet: a readable document of a whole program for the
// installer's customer. The header, then every key with its name, label,
// LED level and group, its events and each action in plain words.
// Its words are in the language of the translation installed (context
// "ProgramSheet"; event and action types as the window shows them); the
// names the program holds and the model names stay as they are.

#include <QString>

class CProject;

// The sheet as an HTML document. `title` is the project's name (usually
// its file name without the extension).
QString ProgramSheetHtml(const CProject& project, const QString& title);

// The plain-word details of one action beyond the action list's
// description: library and function, port, repeat count and time, the
// delay in seconds. Empty when the description says it all.
QString ActionDetails(const QByteArray& action);
