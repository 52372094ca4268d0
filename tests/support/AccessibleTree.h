// SPDX-License-Identifier: MIT
#pragma once
// Finding controls as an accessibility client does: by role and name in
// the tree of accessible interfaces, the one the AT-SPI bridge walks.

#include <QAccessible>
#include <QObject>
#include <QString>

inline QAccessibleInterface* Iface(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Lists and tables are searched as controls, not row by row.
inline bool IsItemView(QAccessible::Role role)
{
    return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree ||
           role == QAccessible::ComboBox || role == QAccessible::PageTabList;
}

// The first control below `root` with `role` and `name`, depth first.
inline QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role, const QString& name)
{
    if (!root)
        return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child)
            continue;
        if (child->role() == role && child->text(QAccessible::Name) == name)
            return child;
        if (IsItemView(child->role()))
            continue;
        if (QAccessibleInterface* found = Find(child, role, name))
            return found;
    }
    return nullptr;
}
