// SPDX-License-Identifier: MIT
#include "actions/PageView3Ir.h"

#include "actions/LibraryChooser.h"
#include "actions/RepeatControls.h"
#include "library/IrLibSet.h"
#include "model/TextUtil.h"
#include "protocol/ActionText.h"
#include "protocol/ZkrEventStr.h"
#include "ui/libedit/DlgIREditLib.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"
#include "ui/widgets/TypedText.h"

#include <QComboBox>

// Lays out the page and creates the two helpers it leans on: m_library finds the function,
// m_repeat holds count and delay. Every list is stored by position, so the order of its items is
// part of the saved action.
CPageView3Ir::CPageView3Ir(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    using Chooser = CLibraryChooser<CIrLibSet>;
    const Chooser::Ids ids{IrPageId::LibName, IrPageId::ChangeLib, IrPageId::EditLib, IrPageId::Function};
    const Chooser::Places places{.libName = {38, 3, 70, 12},
                                 .libNameLabel = {2, 5, 35, 8},
                                 .changeLib = {112, 2, 44, 14},
                                 .editLib = {160, 2, 40, 14},
                                 .function = {38, 18, 110, 12},
                                 .functionLabel = {2, 20, 35, 8}};
    // The callback runs the editor as a modal dialog: exec returns only once it is closed, so a
    // local object lives long enough.
    m_library = std::make_unique<Chooser>(p, this, ids, places, tr("Function:"),
                                          [this](const QString& lib, const QString& function) {
                                              CDlgIREditLib editor(Host().Link(), lib, function, this);
                                              editor.exec();
                                          });

    m_cbMode = p.DropDown(IrPageId::Mode, {38, 33, 70, 12}, {tr("Send Ir Once"), tr("More Time")});
    p.Label(tr("Active:"), {2, 35, 35, 8}, m_cbMode);
    m_cbCarrier = p.DropDown(IrPageId::Carrier, {38, 48, 40, 12}, {tr("Off"), tr("On")}, 1);
    p.Label(tr("Carrier"), {2, 50, 35, 8}, m_cbCarrier);
    m_cbPort = p.DropDown(IrPageId::Port, {112, 48, 44, 12}, PortItems());
    p.Label(tr("Port"), {90, 50, 20, 8}, m_cbPort);

    m_repeat = std::make_unique<CRepeatControls>(p, this,
                                                 CRepeatControls::Ids{IrPageId::CountLabel, IrPageId::CountSlider,
                                                                      IrPageId::CountValue, IrPageId::DelayLabel,
                                                                      IrPageId::DelaySlider, IrPageId::DelayValue},
                                                 2, 66, QStringLiteral("1"));

    PlaceAddEdit(p, IrPageId::Add, IrPageId::Edit);
    // QComboBox emits activated only for a choice by the user. LoadFields selects the mode in code
    // and therefore calls ApplyLoadedMode itself.
    connect(m_cbMode, &QComboBox::activated, this, [this](int mode) { m_repeat->OnSendMode(mode); });
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
CPageView3Ir::~CPageView3Ir() = default;

QByteArray CPageView3Ir::BuildAction()
{
    // An entry is split at its first colon, so "Power:12:34" gives the code "12:34" and later
    // colons stay in it. An entry without a colon, or an empty one, gives an empty code.
    const int colon = m_strEntry.indexOf(':');
    const QByteArray code = colon < 0 ? QByteArray() : TrimLeft(m_strEntry.mid(colon + 1));
    return ActionText::Compose(ActionText::Ir{.library = m_library->Library().m_strName,
                                              .function = CIrLibSet::EntryName(m_strEntry),
                                              .port = m_cbPort->currentIndex(),
                                              .carrier = m_cbCarrier->currentIndex(),
                                              .mode = m_cbMode->currentIndex(),
                                              .count = m_repeat->Count(),
                                              .delay = m_repeat->Delay(),
                                              .code = code});
}

void CPageView3Ir::LoadFields(const CZkrEventStr& action)
{
    // Drops the entry of the action shown before, so that its code cannot end up in an action
    // built from the newly loaded fields. The next successful CheckBeforeEvent fills it again.
    m_strEntry.clear();
    m_library->ShowAction(action.GetIrLib(), action.GetIrFunc());
    const int mode = ToInt(action.GetIrMode());
    SelectIndex(m_cbMode, mode);
    SelectIndex(m_cbPort, ToInt(action.GetIrPort()));
    SelectIndex(m_cbCarrier, ToInt(action.GetIrCarrier()));
    m_repeat->Load(action.GetIrCount(), action.GetIrDelay());
    // Runs after Load, with the same mode number that was used for the list, so the repeat
    // controls and the selected mode agree.
    m_repeat->ApplyLoadedMode(mode);
}

QString CPageView3Ir::TypedTextRefusal() const
{
    // The library's stored name may hold a colon.
    return ActionLibraryNameRefusal(m_library->LibName());
}

bool CPageView3Ir::CheckBeforeEvent()
{
    // A negative position means the lookup failed: the check refuses and m_strEntry keeps its
    // previous value.
    const int position = m_library->FindChosenFunction();
    if (position < 0)
        return false;
    // Keeps the whole entry, name and code, because BuildAction takes both from it and does not
    // search the library again.
    m_strEntry = m_library->Library().FunctionEntry(position);
    return true;
}

bool CPageView3Ir::CheckAfterEvent()
{
    // The rule gets the zero-based list position, the same number that BuildAction stores as the
    // port.
    return CheckPort(PortRule::Ir, m_cbPort->currentIndex());
}
