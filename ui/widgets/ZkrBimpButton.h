// SPDX-License-Identifier: MIT
#pragma once
// The buttons beside the two lists. A button with a picture shows only the
// picture (sized to it) and a tool tip; the others show their text.

#include <QPushButton>

class CZkrBimpButton : public QPushButton
{
    Q_OBJECT

public:
    enum class Picture { None, Delete, Refresh, Up, Down };

    // `text` also names a picture button for screen readers.
    CZkrBimpButton(const QString& text, Picture picture, const QString& toolTip, QWidget* parent = nullptr);

    Picture GetPicture() const { return m_picture; }

    // The small picture drawn for a button (empty for Picture::None).
    static QPixmap DrawPicture(Picture picture);

private:
    Picture m_picture;
};
