// SPDX-License-Identifier: MIT
// The main window resized: the lists and the action pages grow with it,
// every control stays inside it, its minimum size fits a small screen and
// shows all ten action tabs with each page whole, and it can be maximised.
// When a large font makes it larger than a small screen, its controls
// scroll and stay reachable with the keyboard. Run on a large and a small
// (1280 x 720 logical pixels) offscreen screen, once at 96 dpi and once at
// 144 dpi, and the first show on a screen narrower than the lists need on
// such a screen alone (see CMakeLists.txt).

#include "support/GuiTestSupport.h"

#include "actions/ActionPage.h"
#include "model/MachineType.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/ZkrListCtrl.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Room a desktop takes around a window: its frame, the title bar and a panel.
constexpr QSize kFrameAllowance(8, 60);

// The window at its smallest: it refuses to get smaller than its minimum
// (once a change of the minimum has reached it).
void ShrinkToMinimum(QWidget& window)
{
    QCoreApplication::processEvents();
    window.resize(1, 1);
    QCoreApplication::processEvents();
}

void ResizeTo(QWidget& window, const QSize& size)
{
    window.resize(size);
    QCoreApplication::processEvents();
}

// Every shown control lies inside the widget it belongs to, and so inside
// the window; the names of those that do not.
QStringList ControlsOutside(const QWidget& window)
{
    QStringList outside;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisible())
            continue;
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()))
            outside << QStringLiteral("%1 (%2) in %3")
                           .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                                parent->objectName());
    }
    return outside;
}

QScrollArea* ClientScroll(const QWidget& window)
{
    return window.findChild<QScrollArea*>(QStringLiteral("ClientScroll"));
}

bool Scrolls(const QWidget& window)
{
    const QScrollArea* area = ClientScroll(window);
    return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
}

// The whole of `w` shows in the client's scroll area.
bool InView(const QWidget& window, const QWidget* w)
{
    const QWidget* viewport = ClientScroll(window)->viewport();
    return viewport->rect().contains(QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()));
}

// The screen of 1280 x 720 logical pixels (at 144 dpi, 1920 x 1080 of its own).
QScreen* SmallScreen()
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().size() == QSize(1280, 720))
            return s;
    return nullptr;
}

// The window moved to the small screen and shrunk to its minimum there.
void ShrinkOnSmallScreen(QWidget& window)
{
    QScreen* small = SmallScreen();
    QVERIFY2(small, "the test needs a screen of 1280 x 720");
    window.windowHandle()->setScreen(small);
    window.move(small->availableGeometry().topLeft());
    QTRY_COMPARE(window.screen(), small);
    ShrinkToMinimum(window);
}

QSize SizeOf(const QWidget& window, int id)
{
    const QWidget* w = FindById(&window, id);
    return w ? w->size() : QSize();
}

}  // namespace

class TestResize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void opensAtSizeInUnits_data();
    void opensAtSizeInUnits();
    void firstShownOnNarrowScreen_data();
    void firstShownOnNarrowScreen();
    void growsWithWindow_data();
    void growsWithWindow();
    void minimumFitsSmallScreen_data();
    void minimumFitsSmallScreen();
    void controlsReachableWhenScrolled_data();
    void controlsReachableWhenScrolled();
    void clickDoesNotScroll();
    void allTabsAtMinimum_data();
    void allTabsAtMinimum();
    void keysScaleWithFont_data();
    void keysScaleWithFont();
    void maximised();
};

void TestResize::opensAtSizeInUnits_data()
{
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("12-pixel font") << 12;
    QTest::newRow("16-pixel font") << 16;
}

void TestResize::opensAtSizeInUnits()
{
    // On a large screen the window opens with its client area at its size
    // in units, which is above its minimum, and wider where the lists need
    // the room to show their columns whole.
    QFETCH(int, fontPixels);
    const CAppFont font(fontPixels);
    CWindowFixture f(1);
    const CDialogUnits du(f.W().font());
    const QSize client = SizeOf(f.W(), TaviDlgId::Client);
    QCOMPARE(client.height(), du.Y(369));
    QVERIFY(client.width() >= du.X(610));
    const CZkrListCtrl* const lists[] = {f.events, f.actions};
    for (const CZkrListCtrl* list : lists)
        QVERIFY2(list->width() >= list->WidthForColumns(), qPrintable(list->objectName()));
    const QSize opened = f.W().size();
    ShrinkToMinimum(f.W());
    QVERIFY(f.W().width() < opened.width());
    QVERIFY(f.W().height() < opened.height());
}

void TestResize::firstShownOnNarrowScreen_data()
{
    QTest::addColumn<int>("fontPixels");
    // The window opens wider than its size in units, or (a larger font)
    // already its size in units is wider than the screen.
    QTest::addColumn<bool>("widened");
    QTest::newRow("12-pixel font") << 12 << true;
    QTest::newRow("13-pixel font") << 13 << false;
}

void TestResize::firstShownOnNarrowScreen()
{
    // The lists need more width than their share of the window's size in
    // units; on a screen narrower than that the window opens as wide as the
    // screen allows, no wider, and the lists take the width it gains.
    QFETCH(int, fontPixels);
    QFETCH(bool, widened);
    if (QGuiApplication::primaryScreen()->name() != QLatin1String("narrow"))
        QSKIP("needs a narrow first screen: run as tst_resize_narrow");
    const CAppFont font(fontPixels);
    CWindowFixture f(1);
    CTaviDlg& w = f.W();
    const CDialogUnits du(w.font());
    const QRect available = w.screen()->availableGeometry();
    auto listWidths = [&f] { return QList<int>{f.events->width(), f.actions->width()}; };
    // The window with its frame fits the screen and takes all its width.
    QVERIFY(available.contains(w.geometry()));
    QCOMPARE(w.width() + kFrameAllowance.width(), available.width());
    QVERIFY(w.height() + kFrameAllowance.height() <= available.height());
    QVERIFY2(f.events->width() < f.events->WidthForColumns(), "the screen should be narrower than the lists need");
    const QSize client = SizeOf(w, TaviDlgId::Client);
    QCOMPARE(client.width() > du.X(610), widened);
    // Controls wider than the screen scroll.
    QCOMPARE(Scrolls(w), !widened);
    if (!widened)
        return;
    QCOMPARE(ControlsOutside(w), QStringList());
    // Back at its size in units, the lists give back all it gained.
    const int gained = client.width() - du.X(610);
    const QList<int> opened = listWidths();
    ResizeTo(w, w.size() - QSize(gained, 0));
    QCOMPARE(SizeOf(w, TaviDlgId::Client).width(), du.X(610));
    const QList<int> inUnits = listWidths();
    for (int i = 0; i < opened.size(); ++i)
        QCOMPARE(opened[i] - inUnits[i], gained);
}

void TestResize::growsWithWindow_data()
{
    QTest::addColumn<int>("machineType");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QSize>("growth");
    QTest::newRow("type 1, wider and taller") << 1 << 12 << QSize(300, 200);
    QTest::newRow("type 1, taller only") << 1 << 12 << QSize(0, 250);
    QTest::newRow("type 0, wider and taller") << 0 << 12 << QSize(400, 150);
    QTest::newRow("type 2, wider and taller") << 2 << 12 << QSize(250, 300);
    QTest::newRow("type 2, 16-pixel font") << 2 << 16 << QSize(200, 200);
}

void TestResize::growsWithWindow()
{
    QFETCH(int, machineType);
    QFETCH(int, fontPixels);
    QFETCH(QSize, growth);
    const CAppFont font(fontPixels);
    CWindowFixture f(machineType);
    CTaviDlg& w = f.W();
    ShrinkToMinimum(w);
    QVERIFY(!Scrolls(w));
    QCOMPARE(ControlsOutside(w), QStringList());
    const QSize events = f.events->size();
    const QSize actions = f.actions->size();
    const QSize tabs = SizeOf(w, TaviDlgId::ActionTabs);
    const QSize chooser = SizeOf(w, TaviDlgId::ActionTypeList);
    const QRect panel = FindById(&w, TaviDlgId::PanelSetGroup)->geometry();
    const int dataColumn = f.events->columnCount() - 1;
    const int dataWidth = f.events->columnWidth(dataColumn);

    ResizeTo(w, w.size() + growth);
    QCOMPARE(ControlsOutside(w), QStringList());
    // Both lists take the height and the width; the action pages and the
    // chooser take the height; the key panel keeps its size and place.
    using Before = std::pair<const QWidget*, QSize>;
    for (auto [list, before] : {Before{f.events, events}, Before{f.actions, actions}}) {
        const QSize after = list->size();
        QVERIFY2(after.height() > before.height(), qPrintable(list->objectName()));
        if (growth.width() > 0)
            QCOMPARE(after.width(), before.width() + growth.width());
    }
    // The Data column takes the width the list grows by.
    if (growth.width() > 0)
        QVERIFY(f.events->columnWidth(dataColumn) > dataWidth);
    QCOMPARE(f.events->height() + f.actions->height(), events.height() + actions.height() + growth.height());
    QCOMPARE(SizeOf(w, TaviDlgId::ActionTabs).height(), tabs.height() + growth.height());
    QCOMPARE(SizeOf(w, TaviDlgId::ActionTypeList).height(), chooser.height() + growth.height());
    QCOMPARE(FindById(&w, TaviDlgId::PanelSetGroup)->geometry(), panel);
}

void TestResize::minimumFitsSmallScreen_data()
{
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("scrolls");
    // A 9-point font at 96 dpi, then the 10 and 11 points of desktops.
    QTest::newRow("12-pixel font") << 12 << false;
    QTest::newRow("13-pixel font") << 13 << true;
    QTest::newRow("15-pixel font") << 15 << true;
}

void TestResize::minimumFitsSmallScreen()
{
    // At 96 dpi the window fits 1280 x 720 with room for its frame; at
    // 144 dpi (a device pixel ratio of 1.5) 1920 x 1080, which is the same
    // in logical pixels. A font that needs more makes the controls scroll.
    QFETCH(int, fontPixels);
    QFETCH(bool, scrolls);
    const CAppFont font(fontPixels);
    CWindowFixture f(1);
    CTaviDlg& w = f.W();
    const QSize content = FindById(&w, TaviDlgId::Client)->minimumSizeHint();
    // The pages built after the first paint need no more room than the first.
    w.BuildActionPages();
    QCoreApplication::processEvents();
    QCOMPARE(FindById(&w, TaviDlgId::Client)->minimumSizeHint(), content);
    ShrinkOnSmallScreen(w);
    const QSize screen = w.screen()->availableGeometry().size();
    const QSize needed = w.size() + kFrameAllowance;
    qInfo("%d px: minimum %dx%d (controls %dx%d) at a pixel ratio of %.2f, %dx%d with the frame on %dx%d", fontPixels,
          w.width(), w.height(), content.width(), content.height(), w.devicePixelRatioF(), needed.width(),
          needed.height(), screen.width(), screen.height());
    QVERIFY(needed.width() <= screen.width());
    QVERIFY(needed.height() <= screen.height());
    QCOMPARE(Scrolls(w), scrolls);
    if (!scrolls) {
        QCOMPARE(ControlsOutside(w), QStringList());
        return;
    }
    // The window takes the height the screen offers; the controls of these
    // rows are narrower than the screen, so the vertical scroll bar takes its
    // width from the room beside them and no horizontal one shows.
    QCOMPARE(needed.height(), screen.height());
    const QScrollArea* area = ClientScroll(w);
    QVERIFY(content.width() + area->verticalScrollBar()->width() <= screen.width() - kFrameAllowance.width());
    QVERIFY(!area->horizontalScrollBar()->isVisible());

    // Back on the large screen the window may be as small as its controls.
    w.windowHandle()->setScreen(QGuiApplication::primaryScreen());
    w.move(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    QTRY_COMPARE(w.screen(), QGuiApplication::primaryScreen());
    ShrinkToMinimum(w);
    QVERIFY(!Scrolls(w));
    QCOMPARE(FindById(&w, TaviDlgId::Client)->size(), content);
}

void TestResize::controlsReachableWhenScrolled_data()
{
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("13-pixel font") << 13;
    QTest::newRow("15-pixel font") << 15;
}

void TestResize::controlsReachableWhenScrolled()
{
    // With the window at its minimum on the small screen, Tab and any
    // other move of the focus by the keyboard bring the control into view.
    QFETCH(int, fontPixels);
    const CAppFont font(fontPixels);
    CWindowFixture f(1);
    CTaviDlg& w = f.W();
    ShrinkOnSmallScreen(w);
    QVERIFY(Scrolls(w));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    // Every control Tab reaches, starting from the first key.
    QWidget* first = w.KeyButton(0);
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> stops{first};
    for (int i = 0; i < 500; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == first)
            break;
        stops.append(now);
        QVERIFY2(InView(w, now), qPrintable(now->objectName()));
    }
    QCOMPARE(QApplication::focusWidget(), first);

    // Some of them lay outside the view with the controls scrolled back
    // to their start; focus given to those by a shortcut scrolls too.
    QScrollArea* area = ClientScroll(w);
    QList<QWidget*> hidden;
    for (QWidget* stop : stops) {
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
        first->setFocus(Qt::ShortcutFocusReason);
        if (InView(w, stop))
            continue;
        hidden.append(stop);
        stop->setFocus(Qt::ShortcutFocusReason);
        QVERIFY2(InView(w, stop), qPrintable(stop->objectName()));
    }
    QVERIFY(!hidden.isEmpty());
    QVERIFY(hidden.contains(f.actions));
}

void TestResize::clickDoesNotScroll()
{
    // A click on a control that shows in part takes the focus where it is:
    // scrolling then would move the control from under the pointer.
    const CAppFont font(13);
    CWindowFixture f(1);
    CTaviDlg& w = f.W();
    ShrinkOnSmallScreen(w);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.KeyButton(0)->setFocus(Qt::OtherFocusReason);
    QScrollArea* area = ClientScroll(w);
    area->verticalScrollBar()->setValue(0);
    QAbstractItemView* list = f.actions;
    QWidget* rows = list->viewport();
    const QRect shown =
        QRect(rows->mapTo(area->viewport(), QPoint(0, 0)), rows->size()).intersected(area->viewport()->rect());
    QVERIFY2(!shown.isEmpty() && !InView(w, list), "the list should show in part");
    // Through the window, as the desktop delivers a click.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, area->viewport()->mapTo(&w, shown.center()));
    QVERIFY(list->hasFocus());
    QCOMPARE(area->verticalScrollBar()->value(), 0);
}

void TestResize::allTabsAtMinimum_data()
{
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("12-pixel font") << 12;
    QTest::newRow("15-pixel font") << 15;
    QTest::newRow("18-pixel font") << 18;
}

void TestResize::allTabsAtMinimum()
{
    QFETCH(int, fontPixels);
    const CAppFont font(fontPixels);
    CWindowFixture f(1);
    ShrinkToMinimum(f.W());
    QTabBar* bar = FindById<QTabWidget>(&f.W(), TaviDlgId::ActionTabs)->tabBar();
    QCOMPARE(bar->count(), kActionPageCount);
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        QVERIFY2(bar->rect().contains(tab), qPrintable(bar->tabText(i)));
        // The whole label, not an elided one.
        QVERIFY(tab.width() > bar->fontMetrics().horizontalAdvance(bar->tabText(i)));
    }
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
        QVERIFY(!arrow->isVisible());
    // The pages place their controls without a layout, so the tabs are as
    // small as the pages say they may be: in the window at its smallest
    // every page still holds all its controls, those it hides included.
    f.W().BuildActionPages();
    ShrinkToMinimum(f.W());
    for (int i = 0; i < kActionPageCount; ++i) {
        f.W().SelectActionType(i);
        CActionPage* page = f.W().ActionPage(i);
        QCoreApplication::processEvents();
        QVERIFY(page->isVisible());
        for (const QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(page->rect().contains(w->geometry()),
                     qPrintable(QStringLiteral("page %1: %2 at %3,%4 %5x%6 in %7x%8")
                                    .arg(i)
                                    .arg(w->objectName())
                                    .arg(w->x())
                                    .arg(w->y())
                                    .arg(w->width())
                                    .arg(w->height())
                                    .arg(page->width())
                                    .arg(page->height())));
    }
}

void TestResize::keysScaleWithFont_data()
{
    QTest::addColumn<int>("machineType");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("referencePlace");
    // The places on the reference font's 576 x 287 panel (type 1: c = 206).
    QTest::newRow("type 1, key 1, 12 px") << 1 << 12 << 0 << QPoint(206, 20);
    QTest::newRow("type 1, key 1, 16 px") << 1 << 16 << 0 << QPoint(206, 20);
    QTest::newRow("type 1, last virtual, 16 px") << 1 << 16 << 31 << QPoint(493, 208);
    QTest::newRow("type 2, cross right, 18 px") << 2 << 18 << 18 << QPoint(398, 50);
    QTest::newRow("type 0, Start, 15 px") << 0 << 15 << 35 << QPoint(163, 200);
}

void TestResize::keysScaleWithFont()
{
    QFETCH(int, machineType);
    QFETCH(int, fontPixels);
    QFETCH(int, key);
    QFETCH(QPoint, referencePlace);
    const CAppFont font(fontPixels);
    CWindowFixture f(machineType);
    const CDialogUnits du(f.W().font());
    const QRect panel = f.W().KeyPanelRect();
    QCOMPARE(panel.size(), QSize(du.X(329), du.Y(164)));
    CBaseButton* button = f.W().KeyButton(key);
    QVERIFY(button);
    // The place and the size scale with the font's units.
    QCOMPARE(button->pos() - panel.topLeft(), QPoint(du.ScaleX(referencePlace.x()), du.ScaleY(referencePlace.y())));
    QCOMPARE(button->size(), QSize(du.ScaleX(kKeyButtonWidth), du.ScaleY(kKeyButtonHeight)));
    // Every key stays inside the panel.
    for (int i = 0; i < kKeyCount; ++i)
        QVERIFY(panel.contains(f.W().KeyButton(i)->geometry()));
}

void TestResize::maximised()
{
    CWindowFixture f(1);
    CTaviDlg& w = f.W();
    ShrinkToMinimum(w);
    const QSize minimum = w.size();
    const QSize events = f.events->size();
    const QSize tabs = SizeOf(w, TaviDlgId::ActionTabs);
    const QRect available = w.screen()->availableGeometry();
    QVERIFY2(available.width() > minimum.width() + 200 && available.height() > minimum.height() + 200,
             "the test needs a screen larger than the window's minimum");

    w.showMaximized();
    QTRY_VERIFY(w.isMaximized());
    // The whole screen but its panels; a fractional pixel ratio may round
    // either size by a pixel.
    auto fillsScreen = [&] {
        const QSize gap = w.frameGeometry().size() - available.size();
        return qAbs(gap.width()) <= 1 && qAbs(gap.height()) <= 1;
    };
    QTRY_VERIFY(fillsScreen());
    QCOMPARE(ControlsOutside(w), QStringList());
    QVERIFY(f.events->width() > events.width());
    QVERIFY(f.events->height() > events.height());
    QVERIFY(SizeOf(w, TaviDlgId::ActionTabs).height() > tabs.height());

    w.showNormal();
    QTRY_VERIFY(!w.isMaximized());
    QCOMPARE(ControlsOutside(w), QStringList());
}

QTEST_MAIN(TestResize)
#include "tst_resize.moc"
