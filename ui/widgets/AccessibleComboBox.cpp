// SPDX-License-Identifier: MIT
#include "ui/widgets/AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>

// Adapts a combo box to Qt's accessibility API on top of the plain widget interface. Reading goes
// straight to the combo box, so nothing is cached here. The step actions and a value set by a
// client end in Choose, which checks the index and emits the signals of a user's choice, while the
// menu and press actions only open or close the popup.
CAccessibleComboBox::CAccessibleComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

QComboBox* CAccessibleComboBox::Combo() const
{
    return static_cast<QComboBox*>(widget());
}

int CAccessibleComboBox::childCount() const
{
    return Combo()->view() ? 1 : 0;
}

QAccessibleInterface* CAccessibleComboBox::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
}

int CAccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const
{
    return child && child->object() == Combo()->view() ? 0 : -1;
}

QString CAccessibleComboBox::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Combo()->currentText();
    // The name comes from the accessible name or the label whose buddy
    // the list is, never from the current item.
    return QAccessibleWidget::text(t);
}

QAccessible::State CAccessibleComboBox::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Combo()->view() && Combo()->view()->isVisible();
    return s;
}

void* CAccessibleComboBox::interface_cast(QAccessible::InterfaceType type)
{
    // Cast before the conversion to void*, because the value interface is a second base class and
    // its address can differ from that of the object.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QStringList CAccessibleComboBox::actionNames() const
{
    return QStringList{showMenuAction(), pressAction(), increaseAction(), decreaseAction()} +
           QAccessibleWidget::actionNames();
}

void CAccessibleComboBox::doAction(const QString& actionName)
{
    QComboBox* combo = Combo();
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (combo->view() && combo->view()->isVisible())
            combo->hidePopup();
        else
            combo->showPopup();
    } else if (actionName == increaseAction()) {
        Choose(combo->currentIndex() + 1);
    } else if (actionName == decreaseAction()) {
        // From the first item this passes -1, which Choose ignores, so stepping does not wrap
        // round.
        Choose(combo->currentIndex() - 1);
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QVariant CAccessibleComboBox::currentValue() const
{
    return Combo()->currentIndex();
}

void CAccessibleComboBox::setCurrentValue(const QVariant& value)
{
    bool ok = false;
    const double index = value.toDouble(&ok);
    // Ignores values that are no number and fractions: 2.0 chooses item 2, while 2.5 changes
    // nothing.
    if (ok && index == double(int(index)))
        Choose(int(index));
}

QVariant CAccessibleComboBox::maximumValue() const
{
    // An empty list gives -1, which is below the minimum of 0.
    return Combo()->count() - 1;
}

QVariant CAccessibleComboBox::minimumValue() const
{
    return 0;
}

QVariant CAccessibleComboBox::minimumStepSize() const
{
    return 1;
}

void CAccessibleComboBox::Choose(int index)
{
    QComboBox* combo = Combo();
    if (index < 0 || index >= combo->count() || !combo->isEnabled())
        return;
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit these two signals, which Qt keeps for user choices. They are
    // sent even when the item was already current, as for a click.
    emit combo->activated(index);
    emit combo->textActivated(combo->itemText(index));
}
