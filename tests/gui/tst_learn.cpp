// SPDX-License-Identifier: MIT
// "Learn" in the IR library editor against kdsim over a pseudo-terminal:
// the learned code fills the selected row, the button waits out its delay,
// a code with no row selected is dropped, and closing the editor ends the
// learning.

#include "support/PageTestSupport.h"

#include "support/KdsimProcess.h"
#include "support/LinkFixture.h"
#include "ui/libedit/ZkrIrListCtrl.h"

#include <QElapsedTimer>
#include <QPushButton>

namespace {

constexpr int kShortDelayMs = 400;

// Connects the window's link to `sim`, started to learn `code`, with short
// waits and "Learn" disabled for kShortDelayMs.
bool ConnectLearning(CWindowFixture& f, CKdsimProcess& sim, const QByteArray& code)
{
    if (!sim.Start({QStringLiteral("--code"), QString::fromLatin1(code)}))
        return false;
    CLinkEngine& link = f.W().Link();
    UseShortWaits(link);
    if (ConnectTo(link, sim.DevicePath()) != CLinkEngine::ConnectOutcome::Confirmed)
        return false;
    link.SetLearnButtonDelayMs(kShortDelayMs);
    f.seam.Clear();
    return true;
}

}  // namespace

class TestLearn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void learnFillsTheSelectedRow();
    void learnNeedsAnOpenPort();
    void learnAfterThePortClosed();
};

void TestLearn::learnFillsTheSelectedRow()
{
    CWindowFixture f(1);
    const QByteArray code = IrCode(0x80);
    CLinkEngine& link = f.W().Link();
    QCOMPARE(link.LearnButtonDelayMs(), 8000);
    CKdsimProcess sim;
    QVERIFY(ConnectLearning(f, sim, code));
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", {"Power : 00", "Mute : 11"});

    CActionPage* page = f.W().ActionPage(1);
    page->LoadAction("INFR : TV : Mute : 0 : 1 : 0 : 1 : 1 : c6 : ");
    CModalDriver driver([&](QDialog* d) {
        auto* table = FindById<CZkrIrListCtrl>(d, IrEditLibDlgId::Functions);
        auto* learn = FindById<QPushButton>(d, IrEditLibDlgId::Learn);
        QSignalSpy codes(&link, &CLinkEngine::LearnedCode);
        QCOMPARE(table->FirstSelectedRow(), 1);
        QElapsedTimer clock;
        clock.start();
        Click(learn);
        QVERIFY(!learn->isEnabled());
        QVERIFY(link.IsLearning());
        QTRY_COMPARE_WITH_TIMEOUT(table->RowData(1), QString::fromLatin1(code), 5000);
        QCOMPARE(table->RowData(1).size(), 198);
        QCOMPARE(table->RowData(0), QStringLiteral("00"));
        // Disabled for the whole delay, then usable again.
        QTRY_VERIFY_WITH_TIMEOUT(learn->isEnabled(), 5000);
        QVERIFY2(clock.elapsed() >= kShortDelayMs - 20, qPrintable(QString::number(clock.elapsed())));
        // A code that arrives with no row selected changes nothing.
        table->SetRowData(1, QStringLiteral("11"));
        table->ClearSelection();
        Click(learn);
        QTRY_COMPARE_WITH_TIMEOUT(codes.size(), 2, 5000);
        QCOMPARE(table->RowData(0), QStringLiteral("00"));
        QCOMPARE(table->RowData(1), QStringLiteral("11"));
        // Learned and saved.
        QTRY_VERIFY_WITH_TIMEOUT(learn->isEnabled(), 5000);
        table->SelectRow(0);
        Click(learn);
        QTRY_COMPARE_WITH_TIMEOUT(table->RowData(0), QString::fromLatin1(code), 5000);
        ClickId(d, IrEditLibDlgId::SaveEdit);
        QVERIFY(link.IsLearning());
        ClickId(d, DialogButtonId::Ok);
    });
    ClickId(page, IrPageId::EditLib);
    QVERIFY(driver.Done());
    // Closing the editor ended the learning.
    QVERIFY(!link.IsLearning());
    QCOMPARE(link.LinkState(), 0);
    CIrLibSet saved;
    QVERIFY(saved.LoadObject(LibraryFilePath(QStringLiteral("TV.irr"))));
    QCOMPARE(saved.m_functions, (QList<QByteArray>{"Power : " + code, "Mute : 11"}));
    QVERIFY(f.seam.Texts().isEmpty());
    QVERIFY(!CKdsimProcess::SawBadInput(sim.Stop()));
}

void TestLearn::learnNeedsAnOpenPort()
{
    CWindowFixture f(1);
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", {"Power : 00"});
    CActionPage* page = f.W().ActionPage(1);
    page->LoadAction("INFR : TV : Power : 0 : 1 : 0 : 1 : 1 : c6 : ");
    CModalDriver driver([&](QDialog* d) {
        auto* learn = FindById<QPushButton>(d, IrEditLibDlgId::Learn);
        Click(learn);
        QCOMPARE(f.seam.Texts(), QStringList{"Please Open Com"});
        QVERIFY(learn->isEnabled());
        QVERIFY(!f.W().Link().IsLearning());
        ClickId(d, DialogButtonId::Cancel);
    });
    ClickId(page, IrPageId::EditLib);
    QVERIFY(driver.Done());
}

void TestLearn::learnAfterThePortClosed()
{
    CWindowFixture f(1);
    CKdsimProcess sim;
    QVERIFY(ConnectLearning(f, sim, IrCode(0x10)));
    CLinkEngine& link = f.W().Link();
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", {"Power : 00"});
    CActionPage* page = f.W().ActionPage(1);
    page->LoadAction("INFR : TV : Power : 0 : 1 : 0 : 1 : 1 : c6 : ");
    CModalDriver driver([&](QDialog* d) {
        auto* table = FindById<CZkrIrListCtrl>(d, IrEditLibDlgId::Functions);
        auto* learn = FindById<QPushButton>(d, IrEditLibDlgId::Learn);
        Click(learn);
        QTRY_COMPARE_WITH_TIMEOUT(table->RowData(0), QString::fromLatin1(IrCode(0x10)), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(learn->isEnabled(), 5000);
        // The port closes while the editor stays open: "Learn" says so and
        // stays usable, as it does when the port was never open.
        link.Disconnect();
        Click(learn);
        QCOMPARE(f.seam.Texts(), QStringList{"Please Open Com"});
        QVERIFY(learn->isEnabled());
        ClickId(d, DialogButtonId::Cancel);
    });
    ClickId(page, IrPageId::EditLib);
    QVERIFY(driver.Done());
    QVERIFY(!link.IsLearning());
    QVERIFY(!CKdsimProcess::SawBadInput(sim.Stop()));
}

QTEST_MAIN(TestLearn)
#include "tst_learn.moc"
