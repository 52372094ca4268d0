// SPDX-License-Identifier: MIT
#include "ui/widgets/RadioGroup.h"

#include <QRadioButton>
#include <QSignalBlocker>

CRadioGroup::CRadioGroup(QObject* parent) : QButtonGroup(parent)
{
    // Moving the choice toggles two buttons, one off and one on; only the one switched on is
    // reported.
    connect(this, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit ValueChosen(id);
    });
}

void CRadioGroup::AddButtons(std::initializer_list<QRadioButton*> buttons)
{
    int value = 0;
    for (QRadioButton* button : buttons)
        addButton(button, value++);
}

void CRadioGroup::SetValue(int value)
{
    // Silences the group, not its buttons, whose own toggled signals still go out.
    const QSignalBlocker blocker(this);
    if (QAbstractButton* b = button(value)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // meanwhile.
    setExclusive(false);
    for (QAbstractButton* b : buttons())
        b->setChecked(false);
    setExclusive(true);
}

void CRadioGroup::SetVisible(bool visible)
{
    for (QAbstractButton* b : buttons())
        b->setVisible(visible);
}
