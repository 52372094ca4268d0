// SPDX-License-Identifier: MIT
#pragma once
// A group of radio buttons as the action pages and library editors use it.

#include <QButtonGroup>

#include <initializer_list>

class QRadioButton;

// Radio buttons that hold one integer: the value of the checked button, -1
// while none is checked.
class CRadioGroup : public QButtonGroup
{
    Q_OBJECT

public:
    using QButtonGroup::QButtonGroup;
    // The buttons in value order 0, 1, 2, ...
    void AddButtons(std::initializer_list<QRadioButton*> buttons);
    int Value() const { return checkedId(); }
    // A value without a button leaves every button unchecked.
    void SetValue(int value);
    void SetVisible(bool visible);
};
