#include "actions/PageView3.h"

#include "model/MessageSeam.h"
#include "model/Project.h"
#include "ui/DialogUnits.h"

#include <QAbstractButton>

CPageView3::CPageView3(CActionHost& host, QWidget* parent) : CActionPage(host, parent)
{
    setFont(DialogFont());
}

void CPageView3::WireAddEdit(QAbstractButton* add, QAbstractButton* edit)
{
    connect(add, &QAbstractButton::clicked, this, [this] { AddOrEdit(false); });
    connect(edit, &QAbstractButton::clicked, this, [this] { AddOrEdit(true); });
}

bool CPageView3::CheckPort(PortRule rule, int port) const
{
    const CProject& project = Host().Project();
    const QString refusal = PortRefusal(rule, project.m_nMachineType, project.m_nOutputPort, port);
    if (refusal.isEmpty())
        return true;
    Seam().Ask(refusal);
    return false;
}

void CPageView3::AddOrEdit(bool edit)
{
    if (!CheckBeforeEvent())
        return;
    if (Host().EventRowCount() == 0) {
        ShowMessage(QStringLiteral("Please Add a Action in Action List"));
        return;
    }
    if (!CheckAfterEvent())
        return;
    const QByteArray text = BuildAction();
    // The action goes to the event the window has current at this moment.
    const int key = Host().Project().m_nCurKey;
    const int slot = Host().Project().m_nCurSlot;
    if (edit) {
        Host().ReplaceAction(key, slot, text);
        Host().ShowReplacedAction(text);
    } else {
        Host().AddAction(key, slot, text);
        Host().ShowAddedAction(text);
    }
}
