// SPDX-License-Identifier: MIT
// The program check: one small project per kind of finding, the samples
// without findings, and the check agreeing with the upload's own messages.

#include "support/FileBytes.h"
#include "support/TestSupport.h"

#include "../samples/DemoProject.h"
#include "library/LibraryFile.h"
#include "model/Paths.h"
#include "protocol/UploadPlan.h"
#include "review/ProgramCheck.h"

#include <QDir>
#include <QtTest>

// Lets the enum travel in a QVariant, which is how Qt Test stores the columns that QFETCH reads.
Q_DECLARE_METATYPE(CheckKind)
Q_DECLARE_METATYPE(CheckSeverity)

namespace {

// Library and function are left empty, so the action gives no library finding that would add to
// the one a test expects.
const QByteArray kIrPlain = "INFR :  :  : 0 : 1 : 0 : 1 : 1 : c6 : " + Demo::IrCode(9);

// An event frame takes 16 of these IR actions, so the last two of the 18, at indexes 16 and 17, do
// not fit.
CProject Overflowing()
{
    CProject p = FreshProject(2);
    for (int i = 0; i < 18; ++i)
        p.m_keys[0].AppendAction(kSlotPress, kIrPlain);
    return p;
}

}  // namespace

// Runs ProgramCheck() on small projects and compares its findings with expected ones, with the
// shipped samples and with the notes of BuildUploadFrames(). The library files written in
// initTestCase() are shared by the slots, which leave them unchanged.
class TestCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneFindingPerKind_data();
    void oneFindingPerKind();
    void samplesAreClean();
    void checkAndUploadAgreeOnAnOverflow();
    void findingsAreInProgramOrder();
    void dataTheUploadCutsIsFound_data();
    void dataTheUploadCutsIsFound();

private:
    // A member rather than a local, because the temporary home must exist before initTestCase()
    // writes the libraries and must last until the final slot has run.
    CTestHome m_home;
};

void TestCheck::initTestCase()
{
    // The actions in the rows refer to these files by name without the suffix, "Beamer" and
    // "Meeting TV". Renaming one here would turn the function and code rows into missing-library
    // findings.
    QVERIFY(SaveLibraryFile(DemoRs232Library(), LibraryFilePath(QStringLiteral("Beamer.rss")), nullptr));
    QVERIFY(SaveLibraryFile(DemoIrLibrary(), LibraryFilePath(QStringLiteral("Meeting TV.irr")), nullptr));
    // A library file that cannot be read counts as missing.
    QVERIFY(WriteBytes(LibraryFilePath(QStringLiteral("Broken.irr")),
                       "\x05"
                       "ab"));
}

// A row holds the whole state that matters, from machine type to action list, and the one finding
// it must cause. Key, slot and action are indexes from 0, while the texts count from 1. A slot of
// -1 means the finding is about the key name, and an action of -1 that it belongs to no single
// action.
void TestCheck::oneFindingPerKind_data()
{
    QTest::addColumn<int>("machineType");
    QTest::addColumn<int>("outputPort");
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("keyName");
    QTest::addColumn<int>("slot");
    QTest::addColumn<CActionList>("actions");
    QTest::addColumn<CheckSeverity>("severity");
    QTest::addColumn<CheckKind>("kind");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("detailPart");

    const auto E = CheckSeverity::Error;
    const auto W = CheckSeverity::Warning;
    CActionList eighteen;
    for (int i = 0; i < 18; ++i)
        eighteen << kIrPlain;
    // Ends where the IR code begins, so a row adds the code it wants to compare with the library
    // function.
    const QByteArray tv = "INFR : Meeting TV : Power : 0 : 1 : 0 : 1 : 1 : c6 : ";
    // Ends where the data begins. The fields before it must match the library function "On", so
    // that a row differs from it just in the part it changes.
    const QByteArray beamer = "UART : P : Beamer : On : 9600 : 1 : 0 : 0 : 0 : 1 : 1 : 0 : 1 : 1 :";

    // The finding points at the first action left out, index 16, and its detail lists them counted
    // from 1 as 17 and 18.
    QTest::newRow("overflow") << 2 << 0 << 0 << QByteArray("1") << kSlotPress << eighteen << E << CheckKind::Overflow
                              << 16 << "too more events"
                              << "actions 17, 18 are not sent";
    // The 200 digits are valid hex and even in number, so the length is the sole thing to report:
    // 198 digits are kept.
    QTest::newRow("IR code cut") << 2 << 0 << 0 << QByteArray("1") << kSlotPress
                                 << CActionList{"INFR :  :  : 0 : 1 : 0 : 1 : 1 : c6 : " + QByteArray(200, 'a')} << E
                                 << CheckKind::CodeCut << 0 << "rs232 data over"
                                 << "198";
    // RELY needs three fields after its word and has two here, so it cannot be split although the
    // type is known.
    QTest::newRow("unsplittable") << 2 << 0 << 0 << QByteArray("1") << kSlotPress << CActionList{"RELY : 0 : 1"} << E
                                  << CheckKind::Unsplittable << 0 << "Relay : Initialization failed"
                                  << "too few fields";
    QTest::newRow("unknown type") << 2 << 0 << 0 << QByteArray("1") << kSlotPress << CActionList{"BEEP : 1 : 2"} << E
                                  << CheckKind::UnknownType << 0 << "Unknown action type \"BEEP\""
                                  << "type 00 without fields";
    // Port index 1 is shown as Port 2. The \r belongs to the message text and is compared with it.
    QTest::newRow("IR port") << 1 << 0 << 0 << QByteArray("1") << kSlotPress
                             << CActionList{"INFR :  :  : 1 : 1 : 0 : 1 : 1 : c6 : 00"} << W << CheckKind::PortRule << 0
                             << "Port2 and port3 are unavailable in this setting,\rplease select port1"
                             << "Port 2";
    // Uses another key and slot than most rows, which shows that the finding carries the real
    // position and not the first one.
    QTest::newRow("RS232 port") << 0 << 3 << 1 << QByteArray("2") << kSlotRelease
                                << CActionList{"UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 0 : 1 : 1 :x"} << W
                                << CheckKind::PortRule << 0
                                << "Port1 and port2 are unavailable in this setting,\rplease select port3"
                                << "IR 2,3";
    // The first relay action uses an allowed port and must stay silent, so the finding has to name
    // index 1, the second action.
    QTest::newRow("relay port") << 1 << 2 << 0 << QByteArray("1") << kSlotPress
                                << CActionList{"RELY : 0 : 0 : 0", "RELY : 2 : 0 : 0"} << W << CheckKind::PortRule << 1
                                << "the type of the machine only suppotr port 1 and 2,\rplease select port 1 or 2"
                                << "Port 3";
    QTest::newRow("compare port") << 1 << 1 << 0 << QByteArray("1") << kSlotPress
                                  << CActionList{"UCMP : D : 0 : 1 : 0 :1 :41"} << W << CheckKind::PortRule << 0
                                  << "Port1 is unavailable in this setting,\rplease select other port."
                                  << "Port 1";
    QTest::newRow("I/O on type 1") << 1 << 0 << 0 << QByteArray("1") << kSlotPress
                                   << CActionList{"GPIO : Door : 0 : 1 : 1 : 1"} << W << CheckKind::IoUnavailable << 0
                                   << "I/O is unavailable in this model."
                                   << "machine type 1";
    // The name has four characters, so its length is fine and the byte 0xe9 is the one thing
    // reported. Its position counts from 1.
    QTest::newRow("key name byte") << 2 << 0 << 3 << QByteArray("Tr\xe9s") << -1 << CActionList{} << W
                                   << CheckKind::Unshowable << -1
                                   << "The key name holds a character the keypad cannot show"
                                   << "0xe9 at character 3";
    // Six characters where four fit; the detail quotes the part that is left, "Scre".
    QTest::newRow("key name too long") << 2 << 0 << 3 << QByteArray("Screen") << -1 << CActionList{} << W
                                       << CheckKind::Unshowable << -1 << "The key name is longer than 4 characters"
                                       << "\"Scre\"";
    // The position counts from the start of the action string, not of the field: "CASD : T" takes
    // eight characters, so 0xfc is the ninth.
    QTest::newRow("action byte") << 2 << 0 << 19 << QByteArray("20") << kSlotVirtual
                                 << CActionList{"CASD : T\xfcr : 2 : 5 : -"} << W << CheckKind::Unshowable << 0
                                 << "The action holds a character the keypad cannot show"
                                 << "0xfc at character 9";
    QTest::newRow("no such IR library") << 2 << 0 << 0 << QByteArray("1") << kSlotPress
                                        << CActionList{"INFR : Hall TV : Power : 0 : 1 : 0 : 1 : 1 : c6 : 00"} << W
                                        << CheckKind::LibraryMissing << 0 << "No Such Lib"
                                        << "\"Hall TV\"";
    // The file exists but cannot be read. The message is that of a missing library, and the detail
    // tells the two cases apart.
    QTest::newRow("damaged library") << 2 << 0 << 0 << QByteArray("1") << kSlotPress
                                     << CActionList{"INFR : Broken : Power : 0 : 1 : 0 : 1 : 1 : c6 : 00"} << W
                                     << CheckKind::LibraryMissing << 0 << "No Such Lib"
                                     << "cannot be read";
    // The saved library is called "Beamer". A name that differs just in case counts as missing.
    QTest::newRow("no such RS232 library")
        << 2 << 0 << 0 << QByteArray("1") << kSlotPress
        << CActionList{"UART : P : beamer : On : 9600 : 1 : 0 : 0 : 0 : 1 : 1 : 0 : 1 : 1 :PWR ON"} << W
        << CheckKind::LibraryMissing << 0 << "No Such Lib"
        << "\"beamer\"";
    // The library is found here, so the check goes one step further and misses the function.
    QTest::newRow("no such IR function") << 2 << 0 << 0 << QByteArray("1") << kSlotPress
                                         << CActionList{"INFR : Meeting TV : Mute : 0 : 1 : 0 : 1 : 1 : c6 : 00"} << W
                                         << CheckKind::FunctionMissing << 0 << "No Such Function"
                                         << "\"Mute\"";
    QTest::newRow("no such RS232 function")
        << 2 << 0 << 0 << QByteArray("1") << kSlotPress
        << CActionList{"UART : P : Beamer : Standby : 9600 : 1 : 0 : 0 : 0 : 1 : 1 : 0 : 1 : 1 :PWR ON"} << W
        << CheckKind::FunctionMissing << 0 << "No Such Function"
        << "\"Standby\"";
    QTest::newRow("IR code differs") << 2 << 0 << 0 << QByteArray("1") << kSlotPress
                                     << CActionList{tv + Demo::IrCode(2)} << W << CheckKind::CodeDiffers << 0
                                     << "The action differs from its library function"
                                     << "IR code of \"Power\"";
    // The data has the digit 0 in place of the letter O, a difference that is easy to overlook on
    // screen.
    QTest::newRow("RS232 data differs") << 2 << 0 << 0 << QByteArray("1") << kSlotPress
                                        << CActionList{beamer + "PWR 0N"} << W << CheckKind::CodeDiffers << 0
                                        << "The action differs from its library function"
                                        << "data of \"On\"";
    // The data equals that of the library, so the baud rate is what differs. The replacement works
    // on a temporary and leaves the shared prefix as it is for other rows.
    QTest::newRow("RS232 baud differs") << 2 << 0 << 0 << QByteArray("1") << kSlotPress
                                        << CActionList{QByteArray(beamer + "PWR ON").replace("9600", "4800")} << W
                                        << CheckKind::CodeDiffers << 0 << "The action differs from its library function"
                                        << "baud rate of";
    // A list with one blank action counts as no event at all and is not uploaded, whereas the two
    // empty actions of the next row still make an event, which goes out without actions.
    QTest::newRow("empty event") << 2 << 0 << 0 << QByteArray("1") << kSlotLong << CActionList{" "} << W
                                 << CheckKind::EmptyEvent << -1 << "The event has no actions"
                                 << "not uploaded";
    QTest::newRow("blank actions only") << 2 << 0 << 0 << QByteArray("1") << kSlotLong << CActionList{"", ""} << W
                                        << CheckKind::EmptyEvent << -1 << "The event has no actions"
                                        << "uploaded without actions";
    // On machine type 1, key 9 (index 8) is already a virtual key. The action itself is valid, so
    // the finding belongs to the event and its action index is -1.
    QTest::newRow("press on a virtual key")
        << 1 << 0 << 8 << QByteArray("9") << kSlotPress << CActionList{"RELY : 0 : 0 : 0"} << W
        << CheckKind::EventNotForKey << -1 << "a virtual key cannot hold a Press event"
        << "never";
    // Index 32 is a system key, which has its own set of permitted events; Start is not among
    // those of IOL.
    QTest::newRow("start on the IOL key")
        << 2 << 0 << 32 << QByteArray("IOL") << kSlotStart << CActionList{"RELY : 0 : 0 : 0"} << W
        << CheckKind::EventNotForKey << -1 << "the system key IOL cannot hold a Start event"
        << "never";
}

void TestCheck::oneFindingPerKind()
{
    QFETCH(int, machineType);
    QFETCH(int, outputPort);
    QFETCH(int, key);
    QFETCH(QByteArray, keyName);
    QFETCH(int, slot);
    QFETCH(CActionList, actions);
    QFETCH(CheckSeverity, severity);
    QFETCH(CheckKind, kind);
    QFETCH(int, action);
    QFETCH(QString, message);
    QFETCH(QString, detailPart);

    CProject p = FreshProject(machineType);
    p.m_nOutputPort = outputPort;
    // Replaces the name from the key layout, so that a name finding can come just from the row.
    p.m_keys[key].m_strName = keyName;
    // Rows about a key name have slot -1, which must not be used as an index.
    if (slot >= 0)
        p.m_keys[key].m_events[slot] = actions;
    const QList<CCheckFinding> findings = ProgramCheck(p, LibraryFolder());
    // Exactly one finding is allowed, so a new row has to avoid side effects such as a bad port or
    // an unknown library name. The count is also checked before first(), which needs a filled
    // list.
    QCOMPARE(findings.size(), 1);
    const CCheckFinding& f = findings.first();
    QCOMPARE(f.severity, severity);
    QCOMPARE(f.kind, kind);
    QCOMPARE(f.key, key);
    QCOMPARE(f.slot, slot);
    QCOMPARE(f.action, action);
    QCOMPARE(f.message, message);
    QVERIFY2(f.detail.contains(detailPart), qPrintable(f.detail));
    // Ties the summary to the severity: a warning alone must not count as an error.
    QCOMPARE(HasErrors(findings), severity == CheckSeverity::Error);
}

void TestCheck::samplesAreClean()
{
    const QStringList samples = QDir(QStringLiteral(KDCONFIG_SAMPLES)).entryList({QStringLiteral("*.kdp")});
    // Without the fixed count, a wrong folder would give an empty list and the loop would pass
    // without testing anything. Adding a sample means raising the number.
    QCOMPARE(samples.size(), 3);
    for (const QString& name : samples) {
        CProject p;
        QVERIFY(LoadProjectFile(p, QDir(QStringLiteral(KDCONFIG_SAMPLES)).filePath(name)).complete);
        // The samples are checked against the libraries lying beside them, not against those in
        // the temporary home.
        const QList<CCheckFinding> findings = ProgramCheck(p, QStringLiteral(KDCONFIG_SAMPLES));
        // The inner test for an empty list keeps first() from being called on it, as the message
        // may be built even when the check passes.
        QVERIFY2(findings.isEmpty(),
                 qPrintable(name + QLatin1String(": ") + (findings.isEmpty() ? QString() : findings.first().message)));
    }
    // Without its libraries the same program is not clean.
    CProject p = DemoProject(1);
    // The folder does not exist, so the names used in the demo project cannot be found. This shows
    // that the silence above depends on the libraries.
    QVERIFY(!ProgramCheck(p, m_home.File(QStringLiteral("nowhere"))).isEmpty());
}

// Spoils two of the 18 actions, so that three kinds of error meet in one event. The check and the
// upload must then report the same actions with the same messages in the same order.
void TestCheck::checkAndUploadAgreeOnAnOverflow()
{
    CProject p = Overflowing();
    p.m_keys[0].m_events[kSlotPress][3] = "DELY : 1";  // unsplittable
    p.m_keys[0].m_events[kSlotPress][5] = "INFR :  :  : 0 : 1 : 0 : 1 : 1 : c6 : " + QByteArray(202, '1');  // cut
    QList<CCheckFinding> errors;
    // Warnings are left out because the comparison below pairs the errors one to one with the
    // upload notes.
    for (const CCheckFinding& f : ProgramCheck(p, LibraryFolder()))
        if (f.severity == CheckSeverity::Error)
            errors.append(f);
    QList<CUploadNote> notes;
    QList<int> dropped;
    // Notes and dropped actions are gathered from all frames, so the test does not depend on which
    // frame carries them.
    for (const CUploadFrame& frame : BuildUploadFrames(p)) {
        notes += frame.notes;
        dropped += frame.droppedActions;
    }
    // Equal sizes are required before the loop, which uses one index for both lists. The three are
    // the unsplittable action, the cut code and the overflow.
    QCOMPARE(errors.size(), notes.size());
    QCOMPARE(errors.size(), 3);
    for (int i = 0; i < notes.size(); ++i) {
        QCOMPARE(errors[i].action, notes[i].action);
        QCOMPARE(errors[i].message, notes[i].messages.first());
    }
    QCOMPARE(errors.last().kind, CheckKind::Overflow);
    // The dropped actions the upload leaves out are the ones the check names.
    QStringList numbers;
    // The upload counts dropped actions from 0 and the detail from 1, so index 16 has to appear as
    // 17.
    for (int d : dropped)
        numbers << QString::number(d + 1);
    // Needed for the next check to mean anything: with nothing dropped the joined text would be
    // empty, and an empty string is contained in any detail.
    QVERIFY(!dropped.isEmpty());
    QVERIFY2(errors.last().detail.contains(numbers.join(QStringLiteral(", "))), qPrintable(errors.last().detail));
}

// Findings must come by key and then by action, however the project was filled. Key 6 is therefore
// set before key 3.
void TestCheck::findingsAreInProgramOrder()
{
    CProject p = FreshProject(1);
    p.m_keys[5].m_events[kSlotRelease] = {"GPIO : a : 0 : 1 : 0 : 0"};
    p.m_keys[2].m_events[kSlotPress] = {"RELY : 0 : 0 : 0", "GPIO : b : 0 : 1 : 0 : 0"};
    // An action's own finding before a later one the event frame reports.
    p.m_keys[7].m_events[kSlotPress] = {"BEEP : 1", "DELY : 0 : 0 : 30"};
    // Key 8 mixes two sources: BEEP is an unknown type, and DELY has too few fields. Action 1 must
    // still come before action 2.
    const QList<CCheckFinding> findings = ProgramCheck(p, LibraryFolder());
    QCOMPARE(findings.size(), 4);
    // The location gives the key number counted from 1, the key name in brackets, the event and
    // the action, also from 1. Index 2 thus becomes "key 3 (3)".
    QCOMPARE(FindingLocation(p, findings[0]), QStringLiteral("key 3 (3), Press, action 2"));
    QCOMPARE(FindingLocation(p, findings[1]), QStringLiteral("key 6 (6), Release, action 1"));
    QCOMPARE(FindingLocation(p, findings[2]), QStringLiteral("key 8 (8), Press, action 1"));
    QCOMPARE(FindingLocation(p, findings[3]), QStringLiteral("key 8 (8), Press, action 2"));
}

// Data the upload shortens or turns into other bytes: the keypad would get
// something other than the action list shows. An empty detail: sent as shown.
void TestCheck::dataTheUploadCutsIsFound_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("detail");
    // The shared start ends after the parity, so the rows begin with the format: 0 for text, 1 for
    // hex. The next value is the end character: 1 adds CR, 2 adds CR LF.
    const QByteArray uart = "UART :  :  :  : 9600 : 1 : 0 : 0 : ";
    // format, end, port 2 (index 1), mode, count, delay, then the data
    QTest::newRow("text over 31 bytes with CR") << uart + "0 : 1 : 1 : 0 : 1 : 1 :" + QByteArray(40, 'A')
                                                << "data longer than 31 bytes: the keypad gets the first 31";
    // Exactly full: 30 characters and the two end bytes make 32, so there must be no finding. One
    // character more, in the next row, is too many.
    QTest::newRow("text of 30 bytes with CR LF") << uart + "0 : 2 : 1 : 0 : 1 : 1 :" + QByteArray(30, 'A') << "";
    QTest::newRow("text over 30 bytes with CR LF") << uart + "0 : 2 : 1 : 0 : 1 : 1 :" + QByteArray(31, 'A')
                                                   << "data longer than 30 bytes: the keypad gets the first 30";
    QTest::newRow("text over 32 bytes") << uart + "0 : 0 : 1 : 0 : 1 : 1 :" + QByteArray(33, 'A')
                                        << "data longer than 32 bytes: the keypad gets the first 32";
    // Spaces between the pairs do not count. 35 pairs are 70 digits, and 64 of them fit.
    QTest::newRow("hex over 32 bytes") << uart + "1 : 0 : 1 : 0 : 1 : 1 :" + QByteArray("01 ").repeated(35)
                                       << "hex data longer than 64 digits: the keypad gets the first 32 bytes";
    // The largest hex data that fits. Its mixed case shows that both cases count as hexadecimal.
    QTest::newRow("hex of 32 bytes") << uart + "1 : 0 : 1 : 0 : 1 : 1 :" + QByteArray("aB ").repeated(32) << "";
    // A pair counts up to its first character that is no hex digit. ZZ and Q1 both fail at once
    // and give 00, even though Q1 ends in a valid digit.
    QTest::newRow("hex not hex digits") << uart + "1 : 0 : 1 : 0 : 1 : 1 :ZZ Q1"
                                        << "hex pairs \"ZZ\", \"Q1\" are not hexadecimal: sent as 00, 00";
    // The 4 comes before the bad character and is kept, so the pair is sent as 04, not as 40 or
    // 00.
    QTest::newRow("hex half a pair") << uart + "1 : 0 : 1 : 0 : 1 : 1 :4. 12"
                                     << "hex pair \"4.\" is not hexadecimal: sent as 04";
    // Digits are taken in pairs from the left: 12 is sent, and the 3 has no partner.
    QTest::newRow("hex odd digit dropped") << uart + "1 : 0 : 1 : 0 : 1 : 1 :123"
                                           << "the last digit \"3\" of the data is not sent";
    QTest::newRow("compare over 32 bytes") << QByteArray("UCMP : 1 : 0 : 0 : 0 : 0 :") + QByteArray(40, 'B')
                                           << "data longer than 32 bytes: the keypad gets the first 32";
    // Just the bad pair is named; 30 and 3b after it are valid.
    QTest::newRow("IR not hex digits") << QByteArray("INFR :  :  : 0 : 1 : 0 : 1 : 1 : c6 : GG303b")
                                       << "hex pair \"GG\" is not hexadecimal: sent as 00";
    QTest::newRow("IR odd digit dropped") << QByteArray("INFR :  :  : 0 : 1 : 0 : 1 : 1 : c6 : 303b4")
                                          << "the last digit \"4\" of the IR code is not sent";
}

// The row's action is the sole one in a project that is otherwise fresh, so the finding has to be
// at key 1, Press, action 1.
void TestCheck::dataTheUploadCutsIsFound()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, detail);
    CProject p = FreshProject(2);
    p.m_nOutputPort = 0;
    p.m_keys[0].m_strName = "1";
    p.m_keys[0].m_events[kSlotPress] = CActionList{action};
    QList<CCheckFinding> findings = ProgramCheck(p, LibraryFolder());
    // Tested before the list is filtered, so an error of another kind in a row that expects none
    // is caught as well.
    QVERIFY(HasErrors(findings) == !detail.isEmpty());
    // Drops findings of other kinds, so the size check below counts data changes alone.
    findings.removeIf([](const CCheckFinding& f) { return f.kind != CheckKind::DataChanged; });
    if (detail.isEmpty()) {
        QVERIFY2(findings.isEmpty(), findings.isEmpty() ? "" : qPrintable(findings.first().detail));
        // Ends the rows without a finding here, since the checks below call first() on the list.
        return;
    }
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.first().severity, CheckSeverity::Error);
    QCOMPARE(findings.first().action, 0);
    QCOMPARE(findings.first().detail, detail);
    // The name in brackets is the "1" set above, not the key number.
    QCOMPARE(FindingLocation(p, findings.first()), QStringLiteral("key 1 (1), Press, action 1"));
}

QTEST_GUILESS_MAIN(TestCheck)
#include "tst_check.moc"
