// SPDX-License-Identifier: MIT
// The window stays readable on light and dark desktops: the status texts'
// contrast to the background, the lists after a palette change, and the
// key numbers in the keys' corners.

#include "support/GuiTestSupport.h"

#include "ui/StatusLabel.h"
#include "ui/ZkrView2ListCtrl.h"
#include "ui/widgets/ReadableColor.h"

#include <QFontMetrics>

// Checks readability by numbers: contrast ratios of colours, and rectangles and font widths of the
// keys in an open main window. initTestCase() prepares the run, then a slot with a _data partner
// runs once per table row and fetches its columns by name. The application palette is shared by
// the whole process, so the two slots that replace it keep the old one, wait until the window has
// taken over the new one, and put the old one back at the end.
class TestReadable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void contrastRatio_data();
    void contrastRatio();
    void statusTexts_data();
    void statusTexts();
    void listFollowsPalette();
    void keyCorners_data();
    void keyCorners();
};

// The ratio divides the lighter colour's luminance by the darker one's, each raised by 0.05, so
// black and white give 1.05 / 0.05 = 21, the largest value, and equal colours give 1, the
// smallest.
void TestReadable::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("equal") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    // The old status colours on the old grey: 1.2:1 and less.
    QTest::newRow("green on grey") << QColor(0, 255, 0) << QColor(240, 240, 240) << 1.20;
    QTest::newRow("yellow on grey") << QColor(255, 255, 0) << QColor(240, 240, 240) << 1.06;
    QTest::newRow("grey 767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
}

void TestReadable::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The table holds two decimals, so an exact comparison would fail: green on grey comes to
    // about 1.204 and not 1.20.
    QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
    QCOMPARE(ContrastRatio(b, a), ContrastRatio(a, b));
}

static QPalette PaletteOn(const QColor& window, const QColor& text)
{
    // The constructor derives the other roles from this one colour. The two roles that matter to
    // the status texts are then set for all colour groups, so an inactive window has them too.
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    return p;
}

void TestReadable::statusTexts_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light grey") << PaletteOn(QColor(239, 239, 239), Qt::black);
    QTest::newRow("white") << PaletteOn(Qt::white, Qt::black);
    QTest::newRow("dark grey") << PaletteOn(QColor(53, 53, 53), Qt::white);
    QTest::newRow("black") << PaletteOn(Qt::black, Qt::white);
    // The tightest background: on grey 128 black text reaches about 5.3:1 and white text only
    // 3.9:1, so a status colour has little room in either direction.
    QTest::newRow("mid grey") << PaletteOn(QColor(128, 128, 128), Qt::black);
}

void TestReadable::statusTexts()
{
    QFETCH(QPalette, palette);
    CWindowFixture f;
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    // The window hears of the new palette through a posted event.
    QTRY_COMPARE(f.W().palette().color(QPalette::Window), palette.color(QPalette::Window));
    const QColor background = f.W().palette().color(QPalette::Window);
    const struct
    {
        int id;
        const char* text;
        // Degrees on the HSL colour wheel: 120 is green, 0 red and 45 an amber. The check below
        // allows 2 degrees, so 43 to 47 pass for the amber.
        int hue;
    } statuses[] = {{TaviDlgId::Connected, "Connect SUCCESS", 120},
                    {TaviDlgId::Unconnected, "USB unconnect!", 0},
                    {TaviDlgId::WaitConnect, "Wait Connect", 45}};
    for (const auto& status : statuses) {
        auto* label = FindById<CStatusLabel>(&f.W(), status.id);
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromLatin1(status.text));
        const QColor shown = label->palette().color(QPalette::WindowText);
        const double ratio = ContrastRatio(shown, background);
        QVERIFY2(ratio >= kReadableContrast,
                 qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                .arg(QString::fromLatin1(status.text), shown.name(), background.name())
                                .arg(ratio)));
        // Still the same signal colour, only darker or lighter.
        QVERIFY2(qAbs(shown.hslHue() - status.hue) <= 2, qPrintable(shown.name()));
    }
    QApplication::setPalette(before);
}

void TestReadable::listFollowsPalette()
{
    CWindowFixture f;
    // Confirming the key's dialog gives the event list its one row. The row count is checked next
    // because item(0, 0) is null in an empty table and is dereferenced below.
    QVERIFY(f.ClickKey(0, [](QDialog* d) { ClickId(d, DialogButtonId::Ok); }));
    QCOMPARE(f.events->rowCount(), 1);
    const QPalette before = QApplication::palette();
    QPalette dark = PaletteOn(QColor(53, 53, 53), Qt::white);
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    QApplication::setPalette(dark);
    // The sorted column is marked in the new palette's colour.
    QTRY_COMPARE(f.events->item(0, 0)->background().color(), QColor(66, 66, 66));
    // The way back is tested as well, since a cell that took its colour only once would keep the
    // dark one.
    QApplication::setPalette(before);
    QTRY_COMPARE(f.events->item(0, 0)->background().color(), before.color(QPalette::AlternateBase));
}

void TestReadable::keyCorners_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("key 1") << 1 << 0 << QByteArray("1");
    QTest::newRow("key 10") << 1 << 9 << QByteArray("10");
    QTest::newRow("key 10, four wide letters") << 1 << 9 << QByteArray("WWWW");
    QTest::newRow("key 19 of type 2") << 2 << 18 << QByteArray("19");
    QTest::newRow("key 33, IOL") << 1 << 32 << QByteArray("IOL");
    QTest::newRow("key 34, IOH") << 1 << 33 << QByteArray("IOH");
    QTest::newRow("key 35, Time") << 1 << 34 << QByteArray("Time");
    QTest::newRow("key 36, Start") << 1 << 35 << QByteArray("Start");
}

void TestReadable::keyCorners()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QByteArray, name);
    CWindowFixture f(type);
    CBaseButton* button = f.W().KeyButton(index);
    button->Key().m_strName = name;
    const QString label = QString::number(index + 1);
    // The index counts from 0 and the number on the key from 1: index 9 shows 10. The widths below
    // are measured for this text.
    QCOMPARE(QString::fromLatin1(button->Key().m_strLabel), label);
    const QSize inner = button->size() - QSize(2, 2);
    const QRect corner = button->LabelRect(inner);
    const QFontMetrics labelMetrics(button->LabelFont());
    // The whole number fits its corner, and the corner the key.
    QVERIFY2(labelMetrics.horizontalAdvance(label) <= corner.width(),
             qPrintable(QStringLiteral("%1 px in %2").arg(labelMetrics.horizontalAdvance(label)).arg(corner.width())));
    QVERIFY(labelMetrics.height() <= corner.height());
    QVERIFY(QRect(QPoint(0, 0), inner).contains(corner));
    // The name, where it is drawn, stays clear of the number.
    const QRect nameBox =
        QFontMetrics(button->NameFont())
            .boundingRect(button->NameRect(inner), Qt::AlignCenter | Qt::TextSingleLine, QString::fromLatin1(name));
    // The box is that of the text and can be larger than the rectangle it is centred in, so a long
    // name may reach the corner even when the two rectangles do not touch.
    QVERIFY2(!nameBox.intersects(corner), qPrintable(QStringLiteral("name %1,%2 %3x%4")
                                                         .arg(nameBox.x())
                                                         .arg(nameBox.y())
                                                         .arg(nameBox.width())
                                                         .arg(nameBox.height())));
    // bottom() is the last pixel row inside a QRect, top() + height() - 1, so with an inner height
    // of 40 a bottom of 39 still fits.
    QVERIFY(nameBox.top() >= 0 && nameBox.bottom() < inner.height());
}

QTEST_MAIN(TestReadable)
#include "tst_readable.moc"
