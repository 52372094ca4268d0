// SPDX-License-Identifier: MIT
// The demonstration projects in samples/ are what DemoProject writes, and
// each opens in the window without a message.

#include "support/FileBytes.h"
#include "support/GuiTestSupport.h"

#include "DemoProject.h"

class TestSamples : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void samples_data();
    void samples();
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

QTEST_MAIN(TestSamples)
#include "tst_samples.moc"
