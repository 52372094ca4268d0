// SPDX-License-Identifier: MIT
#pragma once
// "AddKey": the dialog of a virtual key, a key that another keypad on the
// same loop triggers. It adds the key's Virtual event and sets its name.

#include <QDialog>

class CKeyData;
class CZkrKeyNameEdit;

class CDlgKeyVirt : public QDialog
{
    Q_OBJECT

public:
    // " Set" changes the key's name and closes as cancelled.
    explicit CDlgKeyVirt(CKeyData& key, QWidget* parent = nullptr);

    QByteArray m_strName;  // result of "Add", as typed

    void accept() override;

private:
    CKeyData& m_key;
    CZkrKeyNameEdit* m_edName;
};
