// SPDX-License-Identifier: MIT
#pragma once
// What accessibility clients see of a drop-down list: its name (the label
// that names it), its current item as its value, the item list as its
// child, and a way to choose an item. Choosing through accessibility is
// the user's choice: the list emits activated as for a click on an item,
// so the handlers of the pages and dialogs run.

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class QComboBox;

class CAccessibleComboBox : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit CAccessibleComboBox(QComboBox* combo);

    // The opened list of items, as Qt shows it.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // "ShowMenu" and "Press" open and close the list; "Increase" and
    // "Decrease" choose the next and the previous item, as the arrow keys do.
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // The value is the index of the current item; setting it chooses that item.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QComboBox* Combo() const;
    // Makes item `index` current and reports it as chosen; an index
    // without an item, or a disabled list, changes nothing.
    void Choose(int index);
};
