// SPDX-License-Identifier: MIT
#include "ui/DlgKeyVirt.h"

#include "model/KeyData.h"
#include "model/TextUtil.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/DialogButtons.h"
#include "ui/widgets/DlgAsk.h"
#include "ui/widgets/ZkrKeyNameEdit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Edits a virtual key's name and lets the user add its event, with two separate ways out. "Add"
// runs accept, which hands the name back in m_strName and leaves the key unchanged. " Set" writes
// the trimmed name straight into the key and rejects, so m_strName stays empty.
CDlgKeyVirt::CDlgKeyVirt(CKeyData& key, QWidget* parent) : QDialog(parent), m_key(key)
{
    setWindowTitle(tr("AddKey"));
    auto* group = new QGroupBox(tr("Virtual Key"), this);
    auto* groupLayout = new QVBoxLayout(group);
    auto* text = new QLabel(DisplayLines(tr("Virtual key is custom, \rgenerally controlled by another "
                                            "looped KD.\rPress \"Add\" to add this key to action list.")),
                            group);
    // QLabel otherwise guesses the format from the content; plain text shows a translation
    // literally, whatever characters it has.
    text->setTextFormat(Qt::PlainText);
    groupLayout->addWidget(text);

    m_edName = new CZkrKeyNameEdit(this);
    m_edName->setObjectName(QString::number(KeyVirtDlgId::Name));
    m_edName->setText(FromCodePage(m_key.m_strName));
    auto* label = new QLabel(tr("Key Name"), this);
    label->setBuddy(m_edName);
    auto* form = new QFormLayout;
    form->addRow(label, m_edName);

    QDialogButtonBox* buttons = MakeDialogButtons(this, tr("Add"));
    QPushButton* set = AddDialogButton(buttons, tr(" Set"), KeyVirtDlgId::Set);
    // The key is written before reject closes the dialog. The field's text is stored whether or
    // not the user edited it.
    connect(set, &QPushButton::clicked, this, [this] {
        m_key.m_strName = ToCodePage(m_edName->text()).trimmed();
        reject();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// No event type is returned, as this dialog offers only one event.
void CDlgKeyVirt::accept()
{
    m_strName = ToCodePage(m_edName->text());
    QDialog::accept();
}
