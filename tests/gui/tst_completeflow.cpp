// SPDX-License-Identifier: MIT
// A whole session in the window: from an empty project, events on three
// keys through the key dialogs, one action of each of the ten types through
// the pages, File > Save, and the frames kdctl makes of the saved file.

#include "support/PageTestSupport.h"

#include "protocol/UploadPlan.h"
#include "support/RunProgram.h"

#include <QAction>

namespace {

const QByteArray kCode = IrCode(0x30);

// The actions the pages are expected to compose, per key.
const QList<QByteArray> kKey1Actions = {
    "UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 2 : 1 : 0 : 1 : 1 :PWR",
    "INFR : TV : Power : 0 : 1 : 0 : 1 : 1 : c6 : " + kCode,
    "GPIO :  : 2 : 1 : 1 : 1",
    "UCMP :  : 1 : 0 : 0 :0 :OK",
};
const QList<QByteArray> kKey2Actions = {
    "RELY : 0 : 1 : 1",    "DELY : 0 : 1 : 30 : 1 : 0001301", "LEDP : 1 : 2 : 2", "ENPG : Go : 0 :1 :0",
    "CASD :  : 5 : 9 : -",
};
const QList<QByteArray> kKey3Actions = {"LTOG : T : 2 : 1 : 0"};

// The event frame of key 3's Press: repeat delay 00, one action, the
// toggle record of button 3 with start state 2, filler "0", checksum 3E.
const QByteArray kKey3Frame = "ZKR003340PRES0300010169LTOG03020000000103EENND";

void AddOn(CActionPage* page, int addId, const QString& script)
{
    Play(page, script);
    ClickId(page, addId);
}

}  // namespace

class TestCompleteFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void projectFromPagesToFrames();
};

void TestCompleteFlow::projectFromPagesToFrames()
{
    CWindowFixture f(2);
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", {"Power : " + kCode});
    QCOMPARE(f.P().EventCount(), 0);
    auto page = [&f](int index) {
        f.W().SelectActionType(index);
        return f.W().ActionPage(index);
    };

    // Key 1: Press, with RS232, IR, I/O and compare actions.
    QVERIFY(f.ClickKey(0, [](QDialog* d) { ClickId(d, DialogButtonId::Ok); }));
    AddOn(page(0), Rs232PageId::Add,
          Step(Rs232PageId::Data, "PWR") + Step(Rs232PageId::EndCarriageReturn) + Step(Rs232PageId::Port, 1));
    f.seam.QueueFile(LibraryFilePath(QStringLiteral("TV.irr")));
    AddOn(page(1), IrPageId::Add, Step(IrPageId::ChangeLib));
    AddOn(page(2), IoPageId::Add, Step(IoPageId::Port, 2) + Step(IoPageId::Direction, 1) + Step(IoPageId::Level, 1));
    AddOn(page(5), ComparePageId::Add, Step(ComparePageId::Port, 1) + Step(ComparePageId::Data, "OK"));
    // Key 2: Release, with relay, delay, LED, page and loop actions.
    QVERIFY(f.ClickKey(1, [](QDialog* d) {
        ChooseItem(d, KeyNormalDlgId::ActionType, 1);
        ClickId(d, DialogButtonId::Ok);
    }));
    AddOn(page(3), RelayPageId::Add, Step(RelayPageId::Action, 1));
    AddOn(page(4), DelayPageId::Add,
          Step(DelayPageId::MinuteSlider, 1) + Step(DelayPageId::SecondSlider, 30) + Step(DelayPageId::HalfSecond, 1));
    AddOn(page(6), LedPageId::Add, Step(LedPageId::Button, 1) + Step(LedPageId::LightAction, 2));
    AddOn(page(7), PagePageId::Add, Step(PagePageId::Name, "Go") + Step(PagePageId::Start, 1));
    AddOn(page(8), LoopPageId::Add, Step(LoopPageId::Id, 4) + Step(LoopPageId::Key, 8));
    // Key 3: Press, with a toggle action.
    QVERIFY(f.ClickKey(2, [](QDialog* d) { ClickId(d, DialogButtonId::Ok); }));
    AddOn(page(9), TogglePageId::Add,
          Step(TogglePageId::Name, "T") + Step(TogglePageId::Button, 2) + Step(TogglePageId::Start, 1));
    QVERIFY(f.seam.Texts().isEmpty());

    QCOMPARE(f.P().m_keys[0].m_events[kSlotPress], kKey1Actions);
    QCOMPARE(f.P().m_keys[1].m_events[kSlotRelease], kKey2Actions);
    QCOMPARE(f.P().m_keys[2].m_events[kSlotPress], kKey3Actions);
    QCOMPARE(f.P().EventCount(), 3);

    const QString path = f.home.File(QStringLiteral("flow.kdp"));
    f.seam.QueueFile(path);
    auto* save = f.W().findChild<QAction*>(QString::number(TaviDlgId::MenuSave));
    QVERIFY(save);
    save->trigger();
    QVERIFY(QFile::exists(path));

    const CProgramRun run = RunProgram(QStringLiteral(KDCTL_PATH), {QStringLiteral("frames"), path});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QList<QByteArray> frames;
    for (const QByteArray& line : run.out.split('\n'))
        if (!line.isEmpty())
            frames.append(QByteArray::fromHex(line));

    // The same program made directly from the expected actions.
    CProject expected = FreshProject(2);
    for (int key : {0, 1, 2})
        expected.m_keys[key].m_nLedLevel = 1;  // the key dialog's lowest level
    expected.m_keys[0].AddEvent(kEventPressRelease, 0, 0);
    expected.m_keys[1].AddEvent(kEventPressRelease, 1, 0);
    expected.m_keys[2].AddEvent(kEventPressRelease, 0, 0);
    for (const QByteArray& a : kKey1Actions)
        expected.m_keys[0].AppendAction(kSlotPress, a);
    for (const QByteArray& a : kKey2Actions)
        expected.m_keys[1].AppendAction(kSlotRelease, a);
    expected.m_keys[2].AppendAction(kSlotPress, kKey3Actions.first());
    QList<QByteArray> expectedFrames;
    for (const CUploadFrame& frame : BuildUploadFrames(expected))
        expectedFrames.append(frame.bytes);
    QCOMPARE(frames, expectedFrames);
    QCOMPARE(frames.last(), kKey3Frame);
}

QTEST_MAIN(TestCompleteFlow)
#include "tst_completeflow.moc"
