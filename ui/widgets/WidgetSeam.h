// SPDX-License-Identifier: MIT
#pragma once
// The message seam of the desktop window: message boxes, the ask dialog and
// file dialogs. A call from another thread waits while the window's thread
// shows the dialog.

#include "model/MessageSeam.h"

class CWidgetSeam : public CMessageSeam
{
public:
    // The program asks through the desktop's own file dialogs (or its
    // portal); tests drive Qt's widget dialog, which they can reach.
    enum class FileDialogs { Native, Widgets };
    explicit CWidgetSeam(FileDialogs fileDialogs = FileDialogs::Native) : m_fileDialogs(fileDialogs) {}

    Answer Message(const QString& text, Buttons buttons, const QString& caption, Answer defaultAnswer) override;
    Answer Ask(const QString& text) override;
    QString FileName(const FileRequest& request) override;

private:
    FileDialogs m_fileDialogs;
};

// The caption of a message box that names none.
inline constexpr const char* kDefaultCaption = "ORV-Control";
