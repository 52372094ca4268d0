// SPDX-License-Identifier: MIT
// The demonstration projects in samples/ are what DemoProject writes, each
// opens in the window without a message, and each of their actions is one
// its page shows and builds back as it is.

#include "support/FileBytes.h"
#include "support/PageTestSupport.h"

#include "DemoProject.h"

#include "library/LibraryFile.h"
#include "model/Paths.h"
#include "protocol/ActionTypeTable.h"
#include "protocol/ZkrEventStr.h"

class TestSamples : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void samples_data();
    void samples();
    void actionsRoundTripThroughTheirPages_data();
    void actionsRoundTripThroughTheirPages();
};

void TestSamples::samples_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("type 0") << 0;
    QTest::newRow("type 1") << 1;
    QTest::newRow("type 2") << 2;
}

void TestSamples::samples()
{
    QFETCH(int, type);
    const QString path = QStringLiteral(KD_SAMPLES_DIR "/demo-type%1.kdp").arg(type);
    const CProject demo = DemoProject(type);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QCOMPARE(FileBytes(path), demo.ToBytes());

    CWindowFixture f(1, 0, path);
    QVERIFY(f.seam.Texts().isEmpty());
    QCOMPARE(f.P().m_nMachineType, type);
    QCOMPARE(f.W().EventRowCount(), demo.EventCount());
    QCOMPARE(f.W().KeyButton(0)->Key().m_strName, QByteArray("On"));
}

void TestSamples::actionsRoundTripThroughTheirPages_data()
{
    samples_data();
}

void TestSamples::actionsRoundTripThroughTheirPages()
{
    QFETCH(int, type);
    CPageFixture f(type);
    // The libraries the demonstration actions come from, where the pages
    // look for them.
    QVERIFY(SaveLibraryFile(DemoIrLibrary(), LibraryFilePath(QStringLiteral("Meeting TV.irr")), nullptr));
    QVERIFY(SaveLibraryFile(DemoRs232Library(), LibraryFilePath(QStringLiteral("Beamer.rss")), nullptr));
    const CProject demo = DemoProject(type);
    int actions = 0;
    for (const CKeyData& key : demo.m_keys)
        for (const CActionList& event : key.m_events)
            for (const QByteArray& action : event) {
                const int page = ActionPageIndex(ActionTypeOfWord(ActionTypeWord(action)));
                QVERIFY2(page >= 0, action.constData());
                CActionPage* p = f.Page(page);
                if (page == kIr) {
                    // The IR page takes its code from the library at "Edit".
                    if (f.Key1Press().value(0).isEmpty()) {
                        f.W().AddAction(0, kSlotPress, "RELY : 0 : 0 : 0");
                        f.W().RefreshEventList();
                    }
                    f.actions->SelectRow(0);
                    p->LoadAction(action);
                    ClickId(p, IrPageId::Edit);
                    QCOMPARE(f.Key1Press().value(0), action);
                } else {
                    p->LoadAction(action);
                    QCOMPARE(p->BuildAction(), action);
                }
                ++actions;
            }
    QVERIFY(actions > 0);
    QVERIFY(f.seam.Texts().isEmpty());
}

QTEST_MAIN(TestSamples)
#include "tst_samples.moc"
