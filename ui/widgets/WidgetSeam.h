#pragma once
// The message seam of the desktop window: message boxes, the ask dialog and
// file dialogs. A call from another thread waits while the window's thread
// shows the dialog.

#include "model/MessageSeam.h"

class CWidgetSeam : public CMessageSeam
{
public:
    Answer Message(const QString& text, Buttons buttons, const QString& caption, Answer defaultAnswer) override;
    Answer Ask(const QString& text) override;
    QString FileName(const FileRequest& request) override;
};

// The caption of a message box that names none.
inline constexpr const char* kDefaultCaption = "ORV-Control";
