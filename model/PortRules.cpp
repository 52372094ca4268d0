// SPDX-License-Identifier: MIT
#include "model/PortRules.h"

#include <QCoreApplication>

namespace {

// Decides whether an action may use a port by looking up a refusal text in constant tables. The
// rule selects a table, the output-port choice a row and the port a column; a null cell means the
// port is allowed. The texts are only marked for translation here and are translated when a
// refusal is returned, so the tables can hold plain pointers. Machine types other than 0 and 1
// never reach the tables.
const char* const kPort1Rs232 =
    QT_TRANSLATE_NOOP("PortRules", "Port1 is unavailable in this setting,\rplease select port 2 or 3");
const char* const kPort2 =
    QT_TRANSLATE_NOOP("PortRules", "Port2 is unavailable in this setting,\rplease select port 1 or 3");
const char* const kPorts12 =
    QT_TRANSLATE_NOOP("PortRules", "Port1 and port2 are unavailable in this setting,\rplease select port3");
const char* const kPorts23 =
    QT_TRANSLATE_NOOP("PortRules", "Port2 and port3 are unavailable in this setting,\rplease select port1");
const char* const kPort3Ir =
    QT_TRANSLATE_NOOP("PortRules", "Port3 is unavailable in this setting,\rplease select port 1 or 2");
const char* const kPort1Compare =
    QT_TRANSLATE_NOOP("PortRules", "Port1 is unavailable in this setting,\rplease select other port.");
const char* const kRelay =
    QT_TRANSLATE_NOOP("PortRules", "the type of the machine only suppotr port 1 and 2,\rplease select port 1 or 2");

// The refusal for each port 0..2 under one output-port choice; null: allowed.
struct CChoiceRule
{
    // Indexed from 0 while the messages count from 1: port[0] holds the refusal for "Port1".
    const char* port[3];
};

// Returns the first of four rows; the caller must keep the row index within 0..3. A new PortRule
// needs its own table and case, because PortRefusal indexes the result without testing it for
// null.
const CChoiceRule* RulesFor(PortRule rule)
{
    static const CChoiceRule kRs232[4] = {{{nullptr, nullptr, nullptr}},
                                          {{kPort1Rs232, nullptr, nullptr}},
                                          {{nullptr, kPort2, nullptr}},
                                          {{kPorts12, kPorts12, nullptr}}};
    // Row 1, for example, allows ports 0 and 1 and refuses port 2, while row 3 allows all three.
    static const CChoiceRule kIr[4] = {{{nullptr, kPorts23, kPorts23}},
                                       {{nullptr, nullptr, kPort3Ir}},
                                       {{nullptr, kPort2, nullptr}},
                                       {{nullptr, nullptr, nullptr}}};
    static const CChoiceRule kCompare[4] = {{{kPort1Compare, nullptr, nullptr}},
                                            {{kPort1Compare, nullptr, nullptr}},
                                            {{kPorts12, kPorts12, nullptr}},
                                            {{kPorts12, kPorts12, nullptr}}};
    // The relay rule does not depend on the output-port choice; the row is repeated so that the
    // lookup stays the same for every rule.
    static const CChoiceRule kRelayRule[4] = {{{nullptr, nullptr, kRelay}},
                                              {{nullptr, nullptr, kRelay}},
                                              {{nullptr, nullptr, kRelay}},
                                              {{nullptr, nullptr, kRelay}}};
    switch (rule) {
    case PortRule::Rs232:
        return kRs232;
    case PortRule::Ir:
        return kIr;
    case PortRule::Compare:
        return kCompare;
    case PortRule::Relay:
        return kRelayRule;
    }
    return nullptr;
}

}  // namespace

QStringList PortItems()
{
    return {QCoreApplication::translate("PortRules", "Port 1"), QCoreApplication::translate("PortRules", "Port 2"),
            QCoreApplication::translate("PortRules", "Port 3")};
}

QString PortRefusal(PortRule rule, int machineType, int outputPort, int port)
{
    if (machineType != 0 && machineType != 1)
        return {};
    // Values outside the tables give no refusal, and this test must stay ahead of the lookup,
    // which has no bounds check.
    if (outputPort < 0 || outputPort > 3 || port < 0 || port > 2)
        return {};
    // With Rs232 and output port 3, port 1 finds kPorts12 and is refused, while port 2 finds null
    // and is allowed.
    const char* message = RulesFor(rule)[outputPort].port[port];
    // The context must equal the one in QT_TRANSLATE_NOOP above, or the translation is not found
    // and the source text is shown.
    return message ? QCoreApplication::translate("PortRules", message) : QString();
}

QString IoRefusal(int machineType)
{
    return machineType == 0 || machineType == 1
               ? QCoreApplication::translate("PortRules", "I/O is unavailable in this model.")
               : QString();
}
