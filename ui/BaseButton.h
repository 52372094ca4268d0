// SPDX-License-Identifier: MIT
#pragma once
// The button of one key slot on the key panel. It shows the key's name and
// number and opens the key's dialog when clicked; the key's program lives
// in the window's project (CKeyData), which the button only refers to.

#include <QAbstractButton>

class CKeyData;
class QPainter;

class CBaseButton : public QAbstractButton
{
    Q_OBJECT

public:
    CBaseButton(CKeyData& key, int index, QWidget* parent = nullptr);

    CKeyData& Key() const { return m_key; }
    // Shows a change of the key: repaints it and names it again.
    void ShowKey();
    // "Key 5 Lights", or "Key 5" for a key without a name or named by its
    // number: the key's accessible name and the title of its dialog.
    static QString KeyTitle(int index, const QString& name);

    // Paints the key into a rectangle of `size` at the painter's origin:
    // the gradient of its style (green while hovered), the label in red in
    // the top-left corner and the name in black below it, in the middle.
    void DrawItem(QPainter& painter, const QSize& size) const;
    // Where DrawItem puts the label and the name in a rectangle of `size`:
    // the label's corner is as wide as its text, and the name's area lies
    // below the corner's band so that the two never overlap.
    QRect LabelRect(const QSize& size) const;
    QRect NameRect(const QSize& size) const;
    const QFont& LabelFont() const { return m_labelFont; }
    const QFont& NameFont() const { return m_nameFont; }

    bool m_bHover = false;     // the mouse is over the button
    bool m_bTracking = false;  // leave notification is pending for this stay

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CKeyData& m_key;
    int m_nIndex;
    QFont m_labelFont;
    QFont m_nameFont;
};

// Control id of a key's button: 4608 + index.
constexpr int kKeyButtonFirstId = 4608;
