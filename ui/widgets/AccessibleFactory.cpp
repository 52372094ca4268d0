// SPDX-License-Identifier: MIT
#include "ui/widgets/AccessibleFactory.h"

#include "ui/widgets/AccessibleComboBox.h"

#include <QAccessible>
#include <QComboBox>

namespace {

// Asked for every class from the object's own up to QObject, before the
// factories installed earlier (Qt's own among them).
QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    // An editable list keeps Qt's interface, which shows its text field.
    if (className == QLatin1String("QComboBox"))
        if (auto* combo = qobject_cast<QComboBox*>(object); combo && !combo->isEditable())
            return new CAccessibleComboBox(combo);
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(&MakeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
