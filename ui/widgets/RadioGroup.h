// SPDX-License-Identifier: MIT
#pragma once
// A group of radio buttons as the action pages and library editors use it.

#include <QButtonGroup>

#include <initializer_list>

class QRadioButton;

// Radio buttons that hold one integer: the value of the checked button, -1
// while none is checked. The buttons are exclusive.
class CRadioGroup : public QButtonGroup
{
    Q_OBJECT

public:
    explicit CRadioGroup(QObject* parent = nullptr);
    // The buttons in value order 0, 1, 2, ...
    void AddButtons(std::initializer_list<QRadioButton*> buttons);
    int Value() const { return checkedId(); }
    // Shows a value without emitting ValueChosen. A value without a button
    // leaves every button unchecked.
    void SetValue(int value);
    void SetVisible(bool visible);

signals:
    // A button became checked by any means other than SetValue: the mouse,
    // the keyboard, an accessibility client's toggle or press, setChecked.
    void ValueChosen(int value);
};
