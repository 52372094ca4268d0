// SPDX-License-Identifier: MIT
// The key panel of the main window: building it for a machine type, and
// adding events to keys through the key dialogs.

#include "ui/TaviDlg.h"
#include "ui/widgets/ComboItems.h"

#include "model/MachineType.h"
#include "model/MessageSeam.h"
#include "model/PortRules.h"
#include "model/TextUtil.h"
#include "ui/BaseButton.h"
#include "ui/DeletionQuestion.h"
#include "ui/DlgKeyNormal.h"
#include "ui/DlgKeySys.h"
#include "ui/DlgKeyVirt.h"
#include "ui/DlgPanel.h"
#include "ui/UndoStep.h"
#include "ui/ZkrView2ListCtrl.h"
#include "ui/ZkrView4ListCtrl.h"
#include "ui/widgets/DialogUnits.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

QRect CTaviDlg::KeyPanelRect() const
{
    // The group box's client area is the whole box.
    return m_gbPanel->rect();
}

void CTaviDlg::BuildKeyPanel(int machineType)
{
    if (!IsKnownMachineType(machineType))
        return;
    ApplyKeyLayout(m_project, machineType);
    CreateKeyButtons(machineType);
}

void CTaviDlg::CreateKeyButtons(int machineType)
{
    DeleteKeyButtons();
    // The keypad's places are pixels of the reference font's panel; with
    // another font they scale as the panel does.
    const CDialogUnits du(font());
    const QRect panel = KeyPanelRect();
    const QList<QPoint> positions =
        KeyPositions(machineType, du.ReferenceX(panel.width()), du.ReferenceY(panel.height()));
    if (positions.size() != kKeyCount)
        return;
    const QSize size(du.ScaleX(kKeyButtonWidth), du.ScaleY(kKeyButtonHeight));
    for (int i = 0; i < kKeyCount; ++i) {
        auto* button = new CBaseButton(m_project.m_keys[i], i, m_gbPanel);
        const QPoint at(du.ScaleX(positions[i].x()), du.ScaleY(positions[i].y()));
        button->setGeometry(QRect(at, size));
        // The key's dialog may change its settings even when no event is added.
        connect(button, &QAbstractButton::clicked, this, [this, i] {
            const CUndoStep step(*m_undo, m_project, tr("Edit Key%1").arg(i + 1));
            OnKeyClicked(i);
        });
        AddKeyContextMenu(button, i);
        button->show();
        m_keys[i] = button;
    }
    UpdateTabOrder();
}

void CTaviDlg::DeleteKeyButtons()
{
    for (CBaseButton*& button : m_keys) {
        delete button;
        button = nullptr;
    }
}

void CTaviDlg::ClearLists()
{
    m_lstEvents->setRowCount(0);
    m_lstActions->setRowCount(0);
}

void CTaviDlg::ClearKeyPanel()
{
    m_project.ClearAllEvents();
    DeleteKeyButtons();
    ClearLists();
}

void CTaviDlg::ApplyMachineType(int machineType, int port)
{
    switch (machineType) {
    case 0:
    case 1:
        m_actModel->setChecked(machineType == 1);
        m_stOutputPort->show();
        m_cbOutputPort->show();
        // The choice is made in the System menu's dialog, not here.
        m_cbOutputPort->setEnabled(false);
        m_project.m_nOutputPort = port;
        SelectIndex(m_cbOutputPort, port);
        break;
    case 2:
        m_actModel->setChecked(false);
        m_stOutputPort->hide();
        m_cbOutputPort->hide();
        m_project.m_nOutputPort = 0;
        break;
    default:
        break;
    }
}

void CTaviDlg::SelectModel(int port)
{
    if (m_project.m_nMachineType == 1 && port == m_project.m_nOutputPort)
        return;
    // The key panel is built again without any events.
    const int events = m_project.EventCount();
    if (events > 0 && !ConfirmDeletion(tr("Setting up the keys for ORV-MK1,ORV-MK1B with \"%1\" deletes %2.")
                                           .arg(QString::fromLatin1(OutputPortItemText(port)),
                                                EventsOfKeysText(events, m_project.KeysWithEvents())),
                                       events))
        return;
    ClearKeyPanel();
    BuildKeyPanel(1);
    m_project.m_nMachineType = 1;
    ApplyMachineType(1, port);
    WriteSettings(port);
}

void CTaviDlg::OnSystemModel()
{
    CDlgPanel dlg(m_project.m_nOutputPort, this);
    if (dlg.exec() == QDialog::Accepted)
        SelectModel(dlg.m_nPort);
    // Triggering a checkable item flips its mark; it shows the machine type.
    m_actModel->setChecked(m_project.m_nMachineType == 1);
}

void CTaviDlg::OnKeyClicked(int index)
{
    if (index < 0 || index >= kKeyCount)
        return;
    switch (m_project.m_keys[index].m_nKind) {
    case kKindNormal:
        AddNormalKeyEvent(index);
        break;
    case kKindSystem:
        AddSystemKeyEvent(index);
        break;
    case kKindVirtual:
        AddVirtualKeyEvent(index);
        break;
    default:
        break;
    }
}

void CTaviDlg::AddNormalKeyEvent(int index)
{
    CKeyData& key = m_project.m_keys[index];
    CDlgKeyNormal dlg(key, m_project.m_nMachineType, this);
    const int result = dlg.exec();
    // Opening and "Set" may have changed the key's name and LED level.
    if (m_keys[index])
        m_keys[index]->ShowKey();
    if (result != QDialog::Accepted || !ConfirmEventsLost(index, dlg.m_nType, dlg.m_nIndex, dlg.m_nSub))
        return;
    key.m_nGroup = dlg.m_nGroup;
    key.m_nLedLevel = dlg.m_nLedLevel;
    key.m_strName = dlg.m_strName;
    key.m_nRepeatDelay = dlg.m_nRepeatDelay;
    const int slot = key.AddEvent(dlg.m_nType, dlg.m_nIndex, dlg.m_nSub);
    if (slot < 0) {
        ShowMessage(tr("Add error"));
        return;
    }
    ShowAddedEvent(index, slot, tr("error no cursel"));
    if (m_keys[index])
        m_keys[index]->ShowKey();
}

void CTaviDlg::AddSystemKeyEvent(int index)
{
    const int type = m_project.m_nMachineType;
    // The IOL and IOH keys follow the I/O page's rule for the I/O lines.
    if (index == kIolKey || index == kIohKey) {
        const QString refusal = IoRefusal(type);
        if (!refusal.isEmpty()) {
            Seam().Ask(refusal);
            return;
        }
    }
    CDlgKeySys dlg(index, type, FromCodePage(m_project.m_keys[index].m_strName), this);
    if (dlg.exec() != QDialog::Accepted || !ConfirmEventsLost(index, dlg.m_nType, dlg.m_nIndex, dlg.m_nSub))
        return;
    const int slot = m_project.m_keys[index].AddEvent(dlg.m_nType, dlg.m_nIndex, dlg.m_nSub);
    if (slot < 0) {
        ShowMessage(tr("Add error"));
        return;
    }
    ShowAddedEvent(index, slot, tr("error! no cursel"));
}

void CTaviDlg::AddVirtualKeyEvent(int index)
{
    CKeyData& key = m_project.m_keys[index];
    CDlgKeyVirt dlg(key, this);
    const int result = dlg.exec();
    if (m_keys[index])
        m_keys[index]->ShowKey();
    if (result != QDialog::Accepted || !ConfirmEventsLost(index, kEventVirtual, 0, 0))
        return;
    // Keeps an existing Virtual event; any other events of the key go.
    const int slot = key.AddEvent(kEventVirtual, 0, 0);
    key.m_strName = dlg.m_strName;
    ShowAddedEvent(index, slot, tr("error no cursel"));
    if (m_keys[index])
        m_keys[index]->ShowKey();
}

bool CTaviDlg::ConfirmEventsLost(int index, int type, int eventIndex, int sub)
{
    const CKeyData& key = m_project.m_keys[index];
    const int slot = CKeyData::SlotOf(type, eventIndex, sub);
    if (slot < 0)
        return true;  // nothing is added, nothing deleted: "Add error" follows
    // An event of another type, or a smaller toggle class, deletes events of
    // the key; adding to a copy shows which.
    CKeyData after = key;
    after.AddEvent(type, eventIndex, sub);
    int lost = 0;
    for (int s = 0; s < kSlotCount; ++s)
        if (key.EventExists(s) && !after.EventExists(s))
            ++lost;
    if (lost == 0)
        return true;
    // The key as the event list names it.
    return ConfirmDeletion(tr("Adding the %1 event to Key%2 deletes %3 %4 of that key.")
                               .arg(SlotDisplayText(slot))
                               .arg(index + 1)
                               .arg(lost)
                               .arg(lost == 1 ? tr("event") : tr("events")),
                           lost);
}

void CTaviDlg::ShowAddedEvent(int key, int slot, const QString& notFoundMessage)
{
    m_project.m_nCurKey = key;
    m_project.m_nCurSlot = slot;
    m_lstEvents->DeselectAll();
    m_lstEvents->SyncKeyRows(key, m_project.m_keys[key]);
    int row = m_lstEvents->FindEventRow(key, slot);
    if (row < 0) {
        ShowMessage(notFoundMessage);
        row = 0;
    }
    m_lstEvents->SelectRow(row);
}
