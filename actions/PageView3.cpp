// SPDX-License-Identifier: MIT
#include "actions/PageView3.h"

#include "model/MessageSeam.h"
#include "model/Project.h"
#include "model/TextUtil.h"
#include "protocol/ActionTypeTable.h"
#include "protocol/ZkrEventStr.h"
#include "ui/widgets/ControlPlacer.h"
#include "ui/widgets/NoColonFilter.h"
#include "ui/widgets/TypedText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

// Carries what the action pages share: loading an action string, and the Add and Edit sequence.
// LoadAction splits the string and hands the result to the page's LoadFields. The two buttons and
// the Enter key lead to AddOrEdit, which runs the page's checks, gets the text from BuildAction
// and gives it to the host.
CPageView3::CPageView3(CActionHost& host, QWidget* parent) : CActionPage(host, parent)
{
    // Base constructors run first, so the font is set before a derived page places its controls;
    // minimumSizeHint takes its dialog units from it too.
    setFont(DialogFont());
}

void CPageView3::PlaceAddEdit(CControlPlacer& p, int addId, int editId)
{
    QPushButton* add = p.Button(addId, tr("Add"), {160, 126, 40, 14});
    QPushButton* edit = p.Button(editId, tr("Edit"), {206, 126, 40, 14});
    connect(add, &QPushButton::clicked, this, [this] { AddOrEdit(false); });
    connect(edit, &QPushButton::clicked, this, [this] { AddOrEdit(true); });
}

QLineEdit* CPageView3::PlaceNameField(CControlPlacer& p, int id, const QString& label)
{
    QLineEdit* edit = p.Edit(id, {50, 127, 90, 12});
    p.Label(label, {2, 129, 47, 8}, edit);
    CNoColonFilter::Install(edit);
    // Kept for TypedTextRefusal; on a page without a name field it stays null and that check
    // passes.
    m_nameField = edit;
    return edit;
}

void CPageView3::LoadAction(const QByteArray& text)
{
    const CZkrEventStr action(text);
    // The parser's messages are texts of the action type table, marked for
    // translation there.
    for (const QString& message : action.Messages())
        ShowMessage(TranslatedActionMessage(message));
    LoadFields(action);
}

QByteArray CPageView3::TrimmedName(const QLineEdit* edit)
{
    return ToCodePage(edit->text()).trimmed();
}

void CPageView3::ShowTrimmedName(QLineEdit* edit, const QByteArray& name)
{
    edit->setText(FromCodePage(name.trimmed()));
}

bool CPageView3::CheckPort(PortRule rule, int port) const
{
    const CProject& project = Host().Project();
    return Allowed(PortRefusal(rule, project.m_nMachineType, project.m_nOutputPort, port));
}

bool CPageView3::Allowed(const QString& refusal)
{
    if (refusal.isEmpty())
        return true;
    // The answer is ignored: whatever the user picks, the refusal stands.
    Seam().Ask(refusal);
    return false;
}

QString CPageView3::TypedTextRefusal() const
{
    return m_nameField ? EventNameRefusal(m_nameField->text()) : QString();
}

void CPageView3::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries KeypadModifier, so that one is masked out; Ctrl+Enter
    // still goes to the base class.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
        CActionPage::keyPressEvent(event);
        return;
    }
    // Fields pass on the Enter they do not use; a button without a
    // default role passes it on too.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        button->click();
        return;
    }
    const QByteArray selected = Host().SelectedActionText();
    // Edit needs a selected action of this page's own type: with a "DELY" row selected, Enter on
    // the "UCMP" page adds a new action.
    AddOrEdit(!selected.isEmpty() && ActionTypeWord(selected) == TypeWord());
}

// The order of the checks decides which message appears when several things are wrong. The action
// is composed after the last one, so a refused action never reaches the host.
void CPageView3::AddOrEdit(bool edit)
{
    const QString refusal = TypedTextRefusal();
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    if (!CheckBeforeEvent())
        return;
    if (Host().EventRowCount() == 0) {
        ShowMessage(tr("Please Add a Action in Action List"));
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
