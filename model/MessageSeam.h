// SPDX-License-Identifier: MIT
#pragma once
// The one path by which the program shows a message box, asks a question
// or asks for a file name. The desktop window installs a seam that shows
// real dialogs, kdctl one that writes to the terminal, and the tests one
// that answers from a script and records every text.
//
// Seam calls may come from any thread; an installed seam must cope.

#include <QString>

class CMessageSeam
{
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    struct FileRequest
    {
        enum class Mode { Open, Save };
        Mode mode = Mode::Open;
        QString folder;         // where the dialog starts
        QString fileName;       // the initial file name ("*.kdp")
        QString filter;         // a name filter ("*.kdp")
        QString defaultSuffix;  // appended when the user types none ("kdp")
        bool confirmOverwrite = false;
    };

    virtual ~CMessageSeam() = default;
    // A message box. `caption` may be empty.
    virtual Answer Message(const QString& text, Buttons buttons, const QString& caption, Answer defaultAnswer) = 0;
    // The small ask dialog: the text with OK and Cancel.
    virtual Answer Ask(const QString& text) = 0;
    // The chosen path, or an empty string when the user cancelled.
    virtual QString FileName(const FileRequest& request) = 0;
};

// The seam in use; without an installed one, messages go to stderr,
// questions get their default answer and file requests are cancelled.
CMessageSeam& Seam();
// Installs a seam (not owned); nullptr restores the default.
void InstallSeam(CMessageSeam* seam);

// An OK message box.
void ShowMessage(const QString& text);
