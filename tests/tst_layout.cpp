// SPDX-License-Identifier: MIT
#include "support/TestSupport.h"

#include "model/MachineType.h"

#include <QtTest>

// Checks where the 36 keys of a panel are placed and how they are set up, for machine types 0, 1
// and 2. KeyPositions returns one point per key from the type and the panel size, while
// ApplyKeyLayout changes a project in place. An unknown type must yield no points and leave the
// project as it was.
class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void positions_data();
    void positions();
    void unknownTypePlacesNothing();
    void keySets_data();
    void keySets();
};

// Type 1 keys sit 43 apart across and 45 down. Their left edge fits (width - 164) / 2, which gives
// 206 for 576 and -32 for 100; key 4 then lies at 206 + 3 * 43 = 335.
void TestLayout::positions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("pos");
    // Type 1, 576 wide: c = 206.
    QTest::newRow("t1 key 1") << 1 << 576 << 300 << 0 << QPoint(206, 20);
    QTest::newRow("t1 key 4") << 1 << 576 << 300 << 3 << QPoint(335, 20);
    QTest::newRow("t1 key 6") << 1 << 576 << 300 << 5 << QPoint(249, 65);
    QTest::newRow("t1 IOL") << 1 << 576 << 300 << 32 << QPoint(206, 110);
    QTest::newRow("t1 first virtual") << 1 << 576 << 300 << 8 << QPoint(20, 170);
    // Twelve virtual keys fill a line, so index 31 ends the second one: 20 + 11 * 43 = 493 and 170
    // + 45 = 215.
    QTest::newRow("t1 last virtual") << 1 << 576 << 300 << 31 << QPoint(493, 215);
    // Type 0, 576 wide: s = 34.
    QTest::newRow("t0 key 1") << 0 << 576 << 300 << 0 << QPoint(77, 20);
    QTest::newRow("t0 key 2") << 0 << 576 << 300 << 1 << QPoint(120, 20);
    QTest::newRow("t0 key 7") << 0 << 576 << 300 << 6 << QPoint(77, 155);
    QTest::newRow("t0 virtual 15") << 0 << 576 << 300 << 14 << QPoint(278, 80);
    QTest::newRow("t0 Start") << 0 << 576 << 300 << 35 << QPoint(34 + 129, 200);
    // Type 2, 576 wide: b = 140; keys 15..18 form a cross.
    QTest::newRow("t2 key 1") << 2 << 576 << 300 << 0 << QPoint(140, 20);
    QTest::newRow("t2 key 15") << 2 << 576 << 300 << 14 << QPoint(140 + 258, 110);
    // Indices 15 to 18 go round the centre (355, 50) from below to the left, above and right, 43
    // away sideways and 30 up or down.
    QTest::newRow("t2 cross below") << 2 << 576 << 300 << 15 << QPoint(355, 80);
    QTest::newRow("t2 cross left") << 2 << 576 << 300 << 16 << QPoint(312, 50);
    QTest::newRow("t2 cross above") << 2 << 576 << 300 << 17 << QPoint(355, 20);
    QTest::newRow("t2 cross right") << 2 << 576 << 300 << 18 << QPoint(398, 50);
    QTest::newRow("t2 IOL") << 2 << 576 << 300 << 32 << QPoint(183, 155);
    QTest::newRow("t2 virtual 20") << 2 << 576 << 300 << 19 << QPoint(10, 225);
    // Narrow panels give negative offsets, unclamped.
    QTest::newRow("t1 narrow") << 1 << 100 << 300 << 0 << QPoint(-32, 20);
    QTest::newRow("t0 narrow") << 0 << 100 << 300 << 0 << QPoint(-5 + 43, 20);
}

void TestLayout::positions()
{
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, index);
    QFETCH(QPoint, pos);
    const QList<QPoint> all = KeyPositions(type, width, height);
    // A failed QCOMPARE leaves the function, so the size check keeps the index below within the
    // list.
    QCOMPARE(all.size(), 36);
    QCOMPARE(all[index], pos);
}

void TestLayout::unknownTypePlacesNothing()
{
    QVERIFY(KeyPositions(5, 576, 300).isEmpty());
    CProject p = SampleProject();
    const CProject before = p;
    ApplyKeyLayout(p, 5);
    QCOMPARE(p, before);
}

void TestLayout::keySets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("name");
    // Type 1 has 8 normal keys and type 2 has 19; these rows take the keys on either side of each
    // limit.
    QTest::newRow("t1 key 8") << 1 << 7 << int(kKindNormal) << QByteArray("8");
    QTest::newRow("t1 key 9") << 1 << 8 << int(kKindVirtual) << QByteArray("9");
    QTest::newRow("t2 key 19") << 2 << 18 << int(kKindNormal) << QByteArray("19");
    QTest::newRow("t2 key 20") << 2 << 19 << int(kKindVirtual) << QByteArray("20");
    QTest::newRow("t0 IOH") << 0 << 33 << int(kKindSystem) << QByteArray("IOH");
    QTest::newRow("t2 Start") << 2 << 35 << int(kKindSystem) << QByteArray("Start");
}

void TestLayout::keySets()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, kind);
    QFETCH(QByteArray, name);
    CProject p;
    ApplyKeyLayout(p, type);
    QCOMPARE(p.m_keys[index].m_nKind, kind);
    QCOMPARE(p.m_keys[index].m_nStyle, kind);
    QCOMPARE(p.m_keys[index].m_strName, name);
    // The label is the plain number even for system keys: Start is labelled 36.
    QCOMPARE(p.m_keys[index].m_strLabel, QByteArray::number(index + 1));
}

QTEST_GUILESS_MAIN(TestLayout)
#include "tst_layout.moc"
