// SPDX-License-Identifier: MIT
#pragma once
// Drops a typed ":" in a name field, the way the key-name field drops the
// characters it does not take: the fields of an action string are split at
// colons. Text the program sets is not filtered; what is stored is checked
// again before it is used.

#include <QObject>

class QLineEdit;

class CNoColonFilter : public QObject
{
    Q_OBJECT

public:
    // Filters the keys typed into `edit`, which owns the filter.
    static void Install(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
