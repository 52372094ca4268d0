// SPDX-License-Identifier: MIT
#include "ui/PasteRules.h"

#include "model/PortRules.h"
#include "protocol/ZkrEventStr.h"
#include "ui/DlgKeySys.h"

#include <QCoreApplication>

namespace {

// The only event type a system key's dialog adds.
int SystemKeyEventType(int keyIndex)
{
    // An index other than the four named ones falls to kEventVirtual, so a system key has exactly
    // one type whatever its index.
    switch (keyIndex) {
    case kIolKey:
        return kEventIoLow;
    case kIohKey:
        return kEventIoHigh;
    case kTimeKey:
        return kEventTime;
    case kStartKey:
        return kEventStart;
    default:
        return kEventVirtual;
    }
}

// keyIndex counts only for system keys, whose type depends on which key it is; a key of a kind not
// listed here accepts no type at all.
bool KeyDialogOffers(const CKeyData& key, int keyIndex, int type)
{
    switch (key.m_nKind) {
    case kKindNormal:
        return type == kEventPressRelease || type == kEventPage || type == kEventToggle;
    case kKindVirtual:
        return type == kEventVirtual;
    case kKindSystem:
        return type == SystemKeyEventType(keyIndex);
    default:
        return false;
    }
}

}  // namespace

QString ActionPortRefusal(const CProject& project, const QByteArray& action)
{
    const CZkrEventStr parsed(action);
    auto port = [&](PortRule rule, const QByteArray& field) {
        // The field is text: " 2" becomes port 2, and text that is no number becomes 0, which the
        // rule then judges like any other port.
        return PortRefusal(rule, project.m_nMachineType, project.m_nOutputPort, field.trimmed().toInt());
    };
    switch (parsed.Type()) {
    case kActionUart:
        return port(PortRule::Rs232, parsed.GetUartPort());
    case kActionInfr:
        return port(PortRule::Ir, parsed.GetIrPort());
    case kActionUcmp:
        return port(PortRule::Compare, parsed.GetCmpPort());
    case kActionRely:
        return port(PortRule::Relay, parsed.GetRelayPort());
    // No port number is read here: the machine type alone decides.
    case kActionGpio:
        return IoRefusal(project.m_nMachineType);
    default:
        return {};
    }
}

QString EventTypeRefusal(const CProject& project, int keyIndex, int type)
{
    // Must come before the lookup, since keyIndex indexes m_keys below.
    if (keyIndex < 0 || keyIndex >= kKeyCount)
        return QCoreApplication::translate("PasteRules", "No such key");
    const CKeyData& key = project.m_keys[keyIndex];
    if (!KeyDialogOffers(key, keyIndex, type)) {
        // Index and sub are 0 because the message names only the type; key index 0 reads as Key1.
        const int slot = CKeyData::SlotOf(type, 0, 0);
        return QCoreApplication::translate("PasteRules", "Key%1 cannot hold a %2 event.")
            .arg(keyIndex + 1)
            .arg(SlotDisplayText(slot));
    }
    // The IOL and IOH keys follow the I/O page's rule, as their dialog does.
    if (type == kEventIoLow || type == kEventIoHigh)
        return IoRefusal(project.m_nMachineType);
    return {};
}
