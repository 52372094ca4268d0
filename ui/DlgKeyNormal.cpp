// SPDX-License-Identifier: MIT
#include "ui/DlgKeyNormal.h"

#include "model/KeyData.h"
#include "model/MachineType.h"
#include "model/TextUtil.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"
#include "ui/widgets/DialogButtons.h"
#include "ui/widgets/ZkrKeyNameEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Offers one action type at a time and shows only the controls that type needs. The values below
// are rows of the action-type combo, so they must keep the order in which its items are added. The
// constructor builds the controls, then loads the key's settings and last event into them; after
// that the combo signals switch the sets. The dialog has two ways out: accept copies the fields
// into the public results and leaves the key alone, while OnSet writes name, LED level and group
// into the key and rejects.
enum { kPress = 0, kRelease = 1, kPage = 2, kToggle = 3 };

// The id becomes the object name. An empty list selects nothing (-1), otherwise the first item is
// chosen.
QComboBox* NewCombo(QWidget* parent, int id, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    combo->addItems(items);
    combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
    return combo;
}

// An id of 0 leaves the label without an object name. The buddy must exist already, so the fields
// are created before their labels.
QLabel* NewLabel(QWidget* parent, int id, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    if (id)
        label->setObjectName(QString::number(id));
    label->setBuddy(buddy);
    return label;
}

// Row 0 is "--", so row n stands for the number n: with a count of 9 there are ten rows, and level
// 5 is row 5. Callers can therefore store and select the row itself.
QStringList Numbered(const QString& format, int count)
{
    QStringList items{QStringLiteral("--")};
    for (int i = 1; i <= count; ++i)
        items << format.arg(i);
    return items;
}

// 15 gives "1.5S" and the slider's maximum of 99 gives "9.9S".
QString SecondsText(int tenths)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1fS", tenths / 10.0);
    return QString::fromLatin1(buf);
}

}  // namespace

CDlgKeyNormal::CDlgKeyNormal(CKeyData& key, int machineType, QWidget* parent) : QDialog(parent), m_key(key)
{
    setWindowTitle(tr("Add key action"));

    m_cbActionType = NewCombo(this, KeyNormalDlgId::ActionType, {tr("Press"), tr("Release"), tr("Page"), tr("Toggle")});
    m_cbPageClass = NewCombo(this, KeyNormalDlgId::PageClass, {QStringLiteral("1")});
    m_cbPageNum = NewCombo(this, KeyNormalDlgId::PageNum,
                           {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    m_cbToggleClass =
        NewCombo(this, KeyNormalDlgId::ToggleClass, {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    m_cbToggleNum = NewCombo(this, KeyNormalDlgId::ToggleNum, {QStringLiteral("1"), QStringLiteral("2")});
    m_slRepeat = new QSlider(Qt::Horizontal, this);
    m_slRepeat->setObjectName(QString::number(KeyNormalDlgId::RepeatSlider));
    m_slRepeat->setRange(0, 99);
    // With a page step of 0, Page Up and Page Down do not move the slider.
    m_slRepeat->setPageStep(0);
    m_slRepeat->setValue(0);
    // The first text is set by hand: the slider already stands at 0 and its signal is connected
    // only further down.
    m_edRepeat = new QLineEdit(SecondsText(0), this);
    m_edRepeat->setObjectName(QString::number(KeyNormalDlgId::RepeatValue));
    m_edRepeat->setReadOnly(true);
    m_edRepeat->setAccessibleName(tr("Repeat delay"));
    m_edRepeat->setMaximumWidth(60);
    m_edName = new CZkrKeyNameEdit(this);
    m_edName->setObjectName(QString::number(KeyNormalDlgId::Name));
    m_edName->setMaxLength(4);
    m_cbGroup = NewCombo(this, KeyNormalDlgId::Group, Numbered(tr("Group %1"), KeyGroupChoiceCount(machineType)));
    m_cbLed = NewCombo(this, KeyNormalDlgId::Led, Numbered(tr("Level %1"), 9));

    m_stPageClass = NewLabel(this, KeyNormalDlgId::PageClassLabel, tr("Page Class"), m_cbPageClass);
    m_stPageNum = NewLabel(this, KeyNormalDlgId::PageNumLabel, tr("Page Num"), m_cbPageNum);
    m_stToggleClass = NewLabel(this, KeyNormalDlgId::ToggleClassLabel, tr("Toggle Class"), m_cbToggleClass);
    m_stToggleNum = NewLabel(this, KeyNormalDlgId::ToggleNumLabel, tr("Toggle Num"), m_cbToggleNum);
    m_stRepeat = NewLabel(this, KeyNormalDlgId::RepeatLabel, tr("Repeat Interval:"), m_slRepeat);

    // The page, toggle and repeat controls share two rows: only one set
    // shows at a time.
    auto* grid = new QGridLayout;
    grid->addWidget(NewLabel(this, 0, tr("Key Action Type"), m_cbActionType), 0, 0);
    grid->addWidget(m_cbActionType, 0, 1, 1, 2);
    grid->addWidget(m_stPageClass, 1, 0);
    grid->addWidget(m_cbPageClass, 1, 1, 1, 2);
    grid->addWidget(m_stPageNum, 2, 0);
    grid->addWidget(m_cbPageNum, 2, 1, 1, 2);
    grid->addWidget(m_stToggleClass, 1, 0);
    grid->addWidget(m_cbToggleClass, 1, 1, 1, 2);
    grid->addWidget(m_stToggleNum, 2, 0);
    grid->addWidget(m_cbToggleNum, 2, 1, 1, 2);
    grid->addWidget(m_stRepeat, 1, 0);
    grid->addWidget(m_slRepeat, 1, 1);
    grid->addWidget(m_edRepeat, 1, 2);
    // Hidden widgets take no space in the grid. These minimum heights keep both rows open when
    // Press fills only the first and Release fills neither, so the dialog does not change height
    // with the type.
    grid->setRowMinimumHeight(1, m_cbPageClass->sizeHint().height());
    grid->setRowMinimumHeight(2, m_cbPageNum->sizeHint().height());
    grid->addWidget(NewLabel(this, 0, tr("LED Brightness"), m_cbLed), 3, 0);
    grid->addWidget(m_cbLed, 3, 1, 1, 2);
    grid->addWidget(NewLabel(this, 0, tr("Key Group"), m_cbGroup), 4, 0);
    grid->addWidget(m_cbGroup, 4, 1, 1, 2);
    grid->addWidget(NewLabel(this, 0, tr("Key Name"), m_edName), 5, 0);
    grid->addWidget(m_edName, 5, 1);
    auto* set = new QPushButton(tr("Set"), this);
    set->setObjectName(QString::number(KeyNormalDlgId::Set));
    // Buttons in a QDialog are auto-default. Without this, Enter could trigger "Set", which
    // changes the key and closes the dialog.
    set->setAutoDefault(false);
    grid->addWidget(set, 5, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeDialogButtons(this, tr("Add")));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // activated fires only when the user picks an item, not on setCurrentIndex. The loading code
    // below therefore has to show the controls and fill the toggle numbers itself.
    connect(m_cbActionType, &QComboBox::activated, this, &CDlgKeyNormal::OnActionTypeChanged);
    connect(m_cbToggleClass, &QComboBox::activated, this, [this](int index) {
        FillToggleNumbers(index);
        m_cbToggleNum->setCurrentIndex(0);
    });
    connect(m_slRepeat, &QSlider::valueChanged, this, [this](int value) { m_edRepeat->setText(SecondsText(value)); });
    connect(set, &QPushButton::clicked, this, &CDlgKeyNormal::OnSet);

    // The starting state matches row 0, Press; the switch on the last event changes it where
    // needed, and an event type it does not handle keeps it.
    ShowPageControls(false);
    ShowToggleControls(false);
    ShowRepeatControls(true);

    // The key's values; an LED level of 0 shows (and becomes) level 1.
    if (m_key.m_nLedLevel == 0)
        m_key.m_nLedLevel = 1;
    SelectIndex(m_cbLed, m_key.m_nLedLevel);
    SelectIndex(m_cbGroup, m_key.m_nGroup);
    // setText clears the field's modified flag and cuts the text to 4 characters. OnSet and accept
    // rely on that flag to tell a shortened display from a user's edit.
    m_edName->setText(FromCodePage(m_key.m_strName));

    // The key's last event.
    switch (m_key.m_nLastType) {
    case kEventPage:
        ShowPageControls(true);
        ShowRepeatControls(false);
        m_cbActionType->setCurrentIndex(kPage);
        SelectIndex(m_cbPageClass, m_key.m_nLastIndex);
        SelectIndex(m_cbPageNum, m_key.m_nLastSub);
        break;
    case kEventToggle: {
        ShowToggleControls(true);
        ShowRepeatControls(false);
        m_cbActionType->setCurrentIndex(kToggle);
        // The stored class is one more than its row: 3 becomes row 2, the item "4". A stored 0
        // also falls to row 0.
        const int c = m_key.m_nLastIndex > 0 ? m_key.m_nLastIndex - 1 : 0;
        SelectIndex(m_cbToggleClass, c);
        // The numbers must be refilled before one is selected: the combo starts with two items, so
        // state row 3 of class "4" would not exist yet.
        FillToggleNumbers(c);
        SelectIndex(m_cbToggleNum, m_key.m_nLastSub);
        break;
    }
    // Press and Release share one event type and differ by index, 0 or 1. Only Release hides the
    // repeat controls here.
    case kEventNone:
    case kEventPressRelease:
        // A key whose last event is Long shows Press: no dialog adds Long.
        ShowRepeatControls(m_key.m_nLastIndex != 1);
        if (m_key.m_nLastIndex == 0 || m_key.m_nLastIndex == 1)
            m_cbActionType->setCurrentIndex(m_key.m_nLastIndex);
        break;
    default:
        break;
    }
}

void CDlgKeyNormal::ShowPageControls(bool show)
{
    // The casts give the braced list a single element type, which the loop needs to iterate over
    // it.
    for (QWidget* w : {static_cast<QWidget*>(m_stPageClass), static_cast<QWidget*>(m_cbPageClass),
                       static_cast<QWidget*>(m_stPageNum), static_cast<QWidget*>(m_cbPageNum)})
        w->setVisible(show);
}

void CDlgKeyNormal::ShowToggleControls(bool show)
{
    for (QWidget* w : {static_cast<QWidget*>(m_stToggleClass), static_cast<QWidget*>(m_cbToggleClass),
                       static_cast<QWidget*>(m_stToggleNum), static_cast<QWidget*>(m_cbToggleNum)})
        w->setVisible(show);
}

void CDlgKeyNormal::ShowRepeatControls(bool show)
{
    for (QWidget* w :
         {static_cast<QWidget*>(m_stRepeat), static_cast<QWidget*>(m_slRepeat), static_cast<QWidget*>(m_edRepeat)})
        w->setVisible(show);
}

// Release matches none of the three tests, so it leaves both shared rows empty.
void CDlgKeyNormal::OnActionTypeChanged(int index)
{
    ShowPageControls(index == kPage);
    ShowToggleControls(index == kToggle);
    ShowRepeatControls(index == kPress);
}

// Takes the row of the toggle class, not its label: row 2 lists 1 to 4. A row outside 0 to 2, such
// as -1 for no selection, leaves the present list as it is.
void CDlgKeyNormal::FillToggleNumbers(int toggleClass)
{
    // Toggle class "2" has two states, "3" three and "4" four.
    if (toggleClass < 0 || toggleClass > 2)
        return;
    m_cbToggleNum->clear();
    for (int i = 1; i <= toggleClass + 2; ++i)
        m_cbToggleNum->addItem(QString::number(i));
}

// The repeat delay and the chosen event are not written to the key here.
void CDlgKeyNormal::OnSet()
{
    m_key.m_nLedLevel = m_cbLed->currentIndex();
    m_key.m_nGroup = m_cbGroup->currentIndex();
    // The field holds at most 4 characters: a longer stored name is kept
    // unless the user changed the field.
    if (m_edName->isModified())
        m_key.m_strName = ToCodePage(m_edName->text()).trimmed();
    // Calling reject instead of accept leaves the public results at their defaults.
    reject();
}

// Turns the combo rows into the type, index and sub numbers of an event. The results must be
// complete before the base class closes the dialog.
void CDlgKeyNormal::accept()
{
    switch (m_cbActionType->currentIndex()) {
    case kPress:
        m_nType = kEventPressRelease;
        m_nIndex = 0;
        m_nSub = 0;
        break;
    case kRelease:
        m_nType = kEventPressRelease;
        m_nIndex = 1;
        m_nSub = 0;
        break;
    case kPage:
        m_nType = kEventPage;
        m_nIndex = m_cbPageClass->currentIndex();
        m_nSub = m_cbPageNum->currentIndex();
        break;
    case kToggle:
        m_nType = kEventToggle;
        // Undoes the shift made when loading: class "3" is row 1 and gives index 2, and its state
        // "2" gives sub 1.
        m_nIndex = m_cbToggleClass->currentIndex() + 1;
        m_nSub = m_cbToggleNum->currentIndex();
        break;
    default:
        break;
    }
    m_nLedLevel = m_cbLed->currentIndex();
    m_nGroup = m_cbGroup->currentIndex();
    // An untouched field returns the full stored name, since the field may show only its first 4
    // characters.
    m_strName = m_edName->isModified() ? ToCodePage(m_edName->text()) : m_key.m_strName;
    // In tenths of a second. The slider is read for every action type, and it starts at 0 rather
    // than at a value from the key.
    m_nRepeatDelay = m_slRepeat->value();
    QDialog::accept();
}
