// SPDX-License-Identifier: MIT
#pragma once
// The action list: the actions of the current event ("Num", "Type", "Data"),
// one row per action in the order the keypad runs them. Row n is action n
// of the event, so the list never sorts.

#include "ui/widgets/ZkrListCtrl.h"

class CKeyData;

class CZkrView4ListCtrl : public CZkrListCtrl
{
    Q_OBJECT

public:
    explicit CZkrView4ListCtrl(QWidget* parent = nullptr);

    // Shows the actions of one event; an event that holds only its empty
    // placeholder shows no rows. Like emptying and refilling the list it
    // clears the selection and scrolls to the top, but it rewrites only the
    // cells whose text differs and adds or removes rows only at the end.
    void RefreshActions(const CKeyData& key, int slot);
    // A row for an action string: its type and its description.
    void AppendActionRow(const QByteArray& action);
    // The selected row (when there is one) shows this action instead.
    void SetSelectedActionRow(const QByteArray& action);

private:
    void ShowActionRow(int row, const QByteArray& action);
};
