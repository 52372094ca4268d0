// SPDX-License-Identifier: MIT
#include "ui/DlgKeySys.h"

#include "model/KeyData.h"
#include "model/MachineType.h"
#include "ui/BaseButton.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/DialogButtons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

// Fits one dialog to several keys: the key index decides the event type and which controls appear,
// and accept reports that type with the combo row and the slider value. IOL and IOH keys offer a
// number, the Time key a number and a period, and other keys show neither. With an unknown machine
// type the constructor stops early, leaving the number list empty and the event type 0.
CDlgKeySys::CDlgKeySys(int keyIndex, int machineType, const QString& keyName, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(CBaseButton::KeyTitle(keyIndex, keyName));
    m_cbNo = new QComboBox(this);
    m_cbNo->setObjectName(QString::number(KeySysDlgId::No));
    auto* label = new QLabel(tr("No."), this);
    label->setObjectName(QString::number(KeySysDlgId::NoLabel));
    label->setBuddy(m_cbNo);
    m_slPeriod = new QSlider(Qt::Horizontal, this);
    m_slPeriod->setObjectName(QString::number(KeySysDlgId::PeriodSlider));
    m_slPeriod->setAccessibleName(tr("Period in minutes"));
    m_slPeriod->setMinimumWidth(200);
    m_edPeriod = new QLineEdit(this);
    m_edPeriod->setObjectName(QString::number(KeySysDlgId::PeriodValue));
    m_edPeriod->setReadOnly(true);
    m_edPeriod->setAccessibleName(tr("Minutes"));
    m_edPeriod->setMaximumWidth(60);

    auto* grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_cbNo, 0, 1, 1, 2);
    grid->addWidget(m_slPeriod, 1, 0, 1, 2);
    grid->addWidget(m_edPeriod, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeDialogButtons(this, tr("Add")));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_slPeriod, &QSlider::valueChanged, this,
            [this](int value) { m_edPeriod->setText(QString::number(value)); });

    // Hidden before the early return, so that only the Time key ever shows the period.
    m_slPeriod->hide();
    m_edPeriod->hide();
    if (!IsKnownMachineType(machineType))
        return;
    // The event's word as the event list shows it; the item's position is
    // what the dialog returns.
    auto fill = [this](int slot) {
        const QString word = SlotDisplayText(slot);
        // The labels count from 1 but the result counts from 0: the item ending in "2" is row 1.
        for (int i = 1; i <= 3; ++i)
            m_cbNo->addItem(QStringLiteral("%1 %2").arg(word).arg(i));
        m_cbNo->setCurrentIndex(0);
    };
    switch (keyIndex) {
    case kIolKey:
        m_nEventType = kEventIoLow;
        fill(kSlotIoLow);
        break;
    case kIohKey:
        m_nEventType = kEventIoHigh;
        fill(kSlotIoHigh);
        break;
    case kTimeKey:
        m_nEventType = kEventTime;
        fill(kSlotTime);
        // The same limits apply when a copied timer event is read back in CEventClip::FromMime, so
        // the two must change together.
        m_slPeriod->setRange(0, 999);
        m_slPeriod->setPageStep(0);
        m_slPeriod->setValue(0);
        // Setting the value to 0 does not change the slider and sends no signal, so the text is
        // filled here.
        m_edPeriod->setText(QStringLiteral("0"));
        m_slPeriod->show();
        m_edPeriod->show();
        break;
    default:
        // Every index other than the four system keys counts as a virtual key.
        m_nEventType = keyIndex == kStartKey ? kEventStart : kEventVirtual;
        label->hide();
        m_cbNo->hide();
        break;
    }
}

// For Start and Virtual the combo is empty, so the index is -1, and the untouched slider gives a
// sub of 0. Only the Time key's sub carries a period.
void CDlgKeySys::accept()
{
    m_nType = m_nEventType;
    m_nIndex = m_cbNo->currentIndex();
    m_nSub = m_slPeriod->value();
    QDialog::accept();
}
