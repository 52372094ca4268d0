// SPDX-License-Identifier: MIT
// The main window: layout from dialog units, the key panel per machine
// type, the keys' drawing, menus, status texts, chooser and tabs, start-up.

#include "support/FileBytes.h"
#include "support/GuiTestSupport.h"

#include "actions/ActionPage.h"
#include "model/MachineType.h"
#include "ui/widgets/DialogUnits.h"

#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

// Checks the main window by building it in a test home and reading back its widgets, its project
// and the files it writes. Tests use CWindowFixture where an open window of a given machine type
// will do; those about start-up make the home, the scripted seam and CTaviDlg themselves, in that
// order, because the window already reads its settings while it is constructed. Near and Gradient
// turn a grabbed key into comparable colours for the drawing and hover tests. Windows are locals,
// so none outlives its test.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this slot by its name, once, before the first test.
    void initTestCase() { SetUpWindowTest(); }
    void layoutFromDialogUnits();
    // QtTest pairs a slot with the one of the same name plus "_data" and runs the test once per
    // row, so renaming one without the other leaves QFETCH without its columns.
    void keyPositions_data();
    void keyPositions();
    void keySets_data();
    void keySets();
    void machineTypeControls_data();
    void machineTypeControls();
    void idNoChoice();
    void unknownMachineType();
    void missingSettingsFile();
    void menus();
    void statusTexts();
    void statusTextsShareOnePlace();
    void chooserAndTabsFollowEachOther();
    void workAfterFirstPaint();
    void keyDrawing_data();
    void keyDrawing();
    void keyFontsFollowTheApplicationFont();
    void hoverAndLeave();
    void startWithProjectPath();
    void startWithNewProjectPath_data();
    void startWithNewProjectPath();
    void startWithUnreadablePath_data();
    void startWithUnreadablePath();
};

// The pixel sizes below hold only for the test font, so its family and base units are checked
// first; a missing font then fails here and not as a puzzling size further on.
void TestMainWindow::layoutFromDialogUnits()
{
    CWindowFixture f(1);
    QCOMPARE(QFontInfo(f.W().font()).family(), QStringLiteral("DejaVu Sans"));
    const CDialogUnits du(f.W().font());
    QCOMPARE(du.BaseX(), 7);
    // A horizontal unit is a quarter of BaseX and a vertical one an eighth of BaseY: 329 * 7 / 4 =
    // 575.75, rounded to 576, and 164 * 14 / 8 = 287.
    QCOMPARE(du.BaseY(), 14);
    // "Panel Set" is 329 x 164 units: the key layout's 576 pixels.
    QCOMPARE(f.W().KeyPanelRect(), QRect(0, 0, 576, 287));
    QCOMPARE(FindById(&f.W(), TaviDlgId::PanelSetGroup)->size(), QSize(576, 287));
    // Its combo boxes stand where their units put them inside it (the
    // group's corner is at 0,5 units).
    QCOMPARE(FindById(&f.W(), TaviDlgId::OutputPort)->pos(), du.Rect(96, 148, 81, 39).topLeft());
    QCOMPARE(FindById(&f.W(), TaviDlgId::IdNo)->pos(), du.Rect(250, 146, 28, 92).topLeft());
    // The chooser keeps its width in units beside the tabs.
    QCOMPARE(FindById(&f.W(), TaviDlgId::ActionTypeList)->width(), du.X(62));
}

// Rows pick the corners of each block of keys, so a wrong start, pitch or row break shows up.
// Indices count from 0 while the row names count keys from 1.
void TestMainWindow::keyPositions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("offset");
    // 576 x 287 pixels. Type 1: c = 206, the virtual rows at H / 2 + 20 and + 65.
    QTest::newRow("1: key 1") << 1 << 0 << QPoint(206, 20);
    // Neighbours stand 43 pixels apart and rows 45, so key 4 is at 206 + 3 * 43 = 335 and key 5
    // starts the next row at 20 + 45 = 65.
    QTest::newRow("1: key 2") << 1 << 1 << QPoint(249, 20);
    QTest::newRow("1: key 3") << 1 << 2 << QPoint(292, 20);
    QTest::newRow("1: key 4") << 1 << 3 << QPoint(335, 20);
    QTest::newRow("1: key 5") << 1 << 4 << QPoint(206, 65);
    QTest::newRow("1: IOL") << 1 << 32 << QPoint(206, 110);
    QTest::newRow("1: Start") << 1 << 35 << QPoint(335, 110);
    // H / 2 is an integer division: 287 / 2 = 143, and 143 + 20 = 163.
    QTest::newRow("1: first virtual") << 1 << 8 << QPoint(20, 163);
    // Twelve virtual keys fill a row: indices 8 to 19 end at 20 + 11 * 43 = 493, and index 20
    // starts the second row.
    QTest::newRow("1: end of row 1") << 1 << 19 << QPoint(493, 163);
    QTest::newRow("1: last virtual") << 1 << 31 << QPoint(493, 208);
    // Type 0: s = 34.
    QTest::newRow("0: key 1") << 0 << 0 << QPoint(77, 20);
    // Type 0 puts its normal keys in two columns, odd numbers at 77 and even ones at 120, so key 3
    // stands below key 1 and not beside it.
    QTest::newRow("0: key 3") << 0 << 2 << QPoint(77, 65);
    QTest::newRow("0: key 7") << 0 << 6 << QPoint(77, 155);
    QTest::newRow("0: key 2") << 0 << 1 << QPoint(120, 20);
    QTest::newRow("0: key 8") << 0 << 7 << QPoint(120, 155);
    QTest::newRow("0: virtual 9") << 0 << 8 << QPoint(278, 30);
    QTest::newRow("0: virtual 32") << 0 << 31 << QPoint(493, 180);
    QTest::newRow("0: IOL") << 0 << 32 << QPoint(34, 200);
    // The system keys are indices 32 to 35 at the same pitch of 43: 34 + 3 * 43 = 163.
    QTest::newRow("0: Start") << 0 << 35 << QPoint(163, 200);
    // Type 2: b = 140; keys 16..19 form a cross.
    QTest::newRow("2: key 1") << 2 << 0 << QPoint(140, 20);
    QTest::newRow("2: key 15") << 2 << 14 << QPoint(398, 110);
    // The cross has its centre at 355,50: the side keys are 43 pixels away and the upper and lower
    // ones 30, less than the row pitch elsewhere.
    QTest::newRow("2: cross above") << 2 << 17 << QPoint(355, 20);
    QTest::newRow("2: cross left") << 2 << 16 << QPoint(312, 50);
    QTest::newRow("2: cross right") << 2 << 18 << QPoint(398, 50);
    QTest::newRow("2: cross below") << 2 << 15 << QPoint(355, 80);
    QTest::newRow("2: IOL") << 2 << 32 << QPoint(183, 155);
    QTest::newRow("2: virtual 20") << 2 << 19 << QPoint(10, 225);
    // All thirteen virtual keys of type 2, indices 19 to 31, share one row: 10 + 12 * 43 = 526.
    QTest::newRow("2: virtual 32") << 2 << 31 << QPoint(526, 225);
}

// Offsets are taken from the corner of the key panel, so the table stays valid if the panel itself
// moves within the window.
void TestMainWindow::keyPositions()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QPoint, offset);
    CWindowFixture f(type);
    CBaseButton* button = f.W().KeyButton(index);
    QVERIFY(button);
    // Object names carry the control number, 4608 plus the key's index; index 35 gives "4643".
    QCOMPARE(button->objectName(), QString::number(4608 + index));
    QCOMPARE(button->pos() - f.W().KeyPanelRect().topLeft(), offset);
    QCOMPARE(button->size(), QSize(kKeyButtonWidth, kKeyButtonHeight));
    QVERIFY(button->isVisible());
}

// Rows sit on both sides of the border between normal and virtual keys, which depends on the
// machine type: type 1 has 8 normal keys and type 2 has 19.
void TestMainWindow::keySets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("1: last normal") << 1 << 7 << int(kKindNormal) << QByteArray("8");
    QTest::newRow("1: first virtual") << 1 << 8 << int(kKindVirtual) << QByteArray("9");
    QTest::newRow("2: last normal") << 2 << 18 << int(kKindNormal) << QByteArray("19");
    QTest::newRow("2: first virtual") << 2 << 19 << int(kKindVirtual) << QByteArray("20");
    QTest::newRow("0: IOL") << 0 << 32 << int(kKindSystem) << QByteArray("IOL");
    QTest::newRow("1: Start") << 1 << 35 << int(kKindSystem) << QByteArray("Start");
}

// Name and label are separate: the label is the index plus one for each kind, so the system key at
// index 32 is named "IOL" but labelled "33".
void TestMainWindow::keySets()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, kind);
    QFETCH(QByteArray, name);
    CWindowFixture f(type);
    const CKeyData& key = f.P().m_keys[index];
    QCOMPARE(key.m_nKind, kind);
    QCOMPARE(key.m_nStyle, kind);
    QCOMPARE(key.m_strName, name);
    QCOMPARE(key.m_strLabel, QByteArray::number(index + 1));
    // Compares addresses, not contents: the button must refer to the project's own key, or an edit
    // to the project would not reach what the button draws.
    QCOMPARE(&f.W().KeyButton(index)->Key(), &key);
}

// "port" is what the settings hold and "outputPort" what the project must end up with. They differ
// where the type has no port choice (type 2 turns 3 into 0) and where the value is negative (-3
// becomes 0).
void TestMainWindow::machineTypeControls_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("portShown");
    QTest::addColumn<int>("outputPort");
    QTest::newRow("0") << 0 << 2 << false << true << 2;
    QTest::newRow("1") << 1 << 3 << true << true << 3;
    QTest::newRow("2 forces port 0") << 2 << 3 << false << false << 0;
    QTest::newRow("negative port") << 1 << -3 << true << true << 0;
}

// The port is compared in the project for each row, but in the combo box only where that box is
// shown.
void TestMainWindow::machineTypeControls()
{
    QFETCH(int, type);
    QFETCH(int, port);
    QFETCH(bool, checked);
    QFETCH(bool, portShown);
    QFETCH(int, outputPort);
    CWindowFixture f(type, port);
    QCOMPARE(f.P().m_nMachineType, type);
    QCOMPARE(FindById<QAction>(&f.W(), TaviDlgId::MenuModel)->isChecked(), checked);
    auto* combo = FindById<QComboBox>(&f.W(), TaviDlgId::OutputPort);
    QCOMPARE(combo->isVisible(), portShown);
    QCOMPARE(FindById(&f.W(), TaviDlgId::OutputPortLabel)->isVisible(), portShown);
    QCOMPARE(f.P().m_nOutputPort, outputPort);
    if (portShown) {
        // Shown for reading: the choice is made in the System menu.
        QVERIFY(!combo->isEnabled());
        QCOMPARE(combo->currentIndex(), outputPort);
    }
}

// Entry 0 is "--" and the rest are two-digit numbers, so the index is itself the ID number:
// choosing entry 7, "07", must store 7.
void TestMainWindow::idNoChoice()
{
    CWindowFixture f(1);
    auto* combo = FindById<QComboBox>(&f.W(), TaviDlgId::IdNo);
    QCOMPARE(combo->count(), 100);
    QCOMPARE(combo->itemText(0), QStringLiteral("--"));
    QCOMPARE(combo->itemText(7), QStringLiteral("07"));
    ChooseItem(combo, 7);
    QCOMPARE(f.P().m_nIdNo, 7);
}

// A type outside 0 to 2 is kept in the project as it was read, but no keys are built for it, so
// code that looks up a key button must allow for there being none.
void TestMainWindow::unknownMachineType()
{
    CWindowFixture f(5, 2);
    QVERIFY(f.W().findChildren<CBaseButton*>().isEmpty());
    QCOMPARE(f.P().m_nMachineType, 5);
    // Menu and output-port controls stay as a fresh window has them.
    QVERIFY(!FindById<QAction>(&f.W(), TaviDlgId::MenuModel)->isChecked());
    QVERIFY(FindById(&f.W(), TaviDlgId::OutputPort)->isVisible());
    // The settings asked for port 2; with an unknown type it is not taken over and the project
    // stays at 0.
    QCOMPARE(f.P().m_nOutputPort, 0);
}

// With no settings file the constructor falls back to type 1 and port 0 and writes both out,
// without the window ever being shown.
void TestMainWindow::missingSettingsFile()
{
    CTestHome home;
    CScriptedSeam seam;
    // Guards the premise: a file already in the test home would make the defaults below prove
    // nothing.
    QVERIFY(!QFile::exists(SettingsFilePath()));
    CTaviDlg window;
    QCOMPARE(window.Project().m_nMachineType, 1);
    QCOMPARE(window.Project().m_nOutputPort, 0);
    QCOMPARE(window.findChildren<CBaseButton*>().size(), kKeyCount);
    // Read before the second window is made, so the text can only come from the first.
    const QByteArray text = FileBytes(SettingsFilePath());
    QVERIFY(text.contains("MACHINE_TYPE=1"));
    QVERIFY(text.contains("MACHINE_PORT=0"));
    // The next start keeps the first start's output-port choice.
    CTaviDlg next;
    QCOMPARE(next.Project().m_nMachineType, 1);
    QCOMPARE(next.Project().m_nOutputPort, 0);
}

// Mnemonic ampersands are stripped before comparing, so a shortcut letter may move without
// breaking the test, while a changed caption does not pass.
void TestMainWindow::menus()
{
    CWindowFixture f;
    QStringList titles;
    for (QAction* menu : f.W().menuBar()->actions())
        titles << QString(menu->text()).remove(QLatin1Char('&'));
    QCOMPARE(titles, (QStringList{"File", "Edit", "System", "Connection", "Help"}));
    const struct
    {
        int id;
        const char* text;
        bool enabled;
    } items[] = {{TaviDlgId::MenuOpen, "Open", true},       {TaviDlgId::MenuSave, "Save", true},
                 {TaviDlgId::MenuSaveAs, "Save as", true},  {TaviDlgId::MenuModel, "ORV-MK1,ORV-MK1B", true},
                 {TaviDlgId::MenuUsb, "USB", true},         {TaviDlgId::MenuDisconnect, "Disconnect", true},
                 {TaviDlgId::MenuUpload, "Upload", true},   {TaviDlgId::MenuClear, "Clear", true},
                 {TaviDlgId::MenuUnusual, "Unusual", true}, {TaviDlgId::MenuAbout, "about", true}};
    for (const auto& item : items) {
        auto* action = FindById<QAction>(&f.W(), item.id);
        // On failure this returns from the test, so the lines below never use a null action.
        QVERIFY2(action, item.text);
        QCOMPARE(QString(action->text()).remove(QLatin1Char('&')), QString::fromLatin1(item.text));
        QCOMPARE(action->isEnabled(), item.enabled);
    }
}

// The three states are separate labels in one window, and showing one must hide the one shown
// before. A new window starts as unconnected without any call to ShowLinkStatus.
void TestMainWindow::statusTexts()
{
    CWindowFixture f;
    auto* connected = FindById<QLabel>(&f.W(), TaviDlgId::Connected);
    auto* unconnected = FindById<QLabel>(&f.W(), TaviDlgId::Unconnected);
    auto* waiting = FindById<QLabel>(&f.W(), TaviDlgId::WaitConnect);
    QCOMPARE(unconnected->text(), QStringLiteral("USB unconnect!"));
    // isVisible is true only when the parents are shown too, so this relies on the fixture having
    // opened the window.
    QVERIFY(unconnected->isVisible() && !connected->isVisible() && !waiting->isVisible());
    // Red, amber and green, in the shade that reads on the background.
    QCOMPARE(unconnected->palette().color(QPalette::WindowText).hslHue(), 0);
    f.W().ShowLinkStatus(CTaviDlg::LinkStatus::WaitConnect);
    QVERIFY(waiting->isVisible() && !unconnected->isVisible());
    // Hue does not change with lightness, so the shade is left free. Red and green have two equal
    // channels and keep exactly 0 and 120 when rounded; amber has three different ones and its hue
    // can shift slightly, hence the margin of 2.
    QVERIFY(qAbs(waiting->palette().color(QPalette::WindowText).hslHue() - 45) <= 2);
    f.W().ShowLinkStatus(CTaviDlg::LinkStatus::Connected);
    QVERIFY(connected->isVisible() && !waiting->isVisible());
    QCOMPARE(connected->text(), QStringLiteral("Connect SUCCESS"));
    QCOMPARE(connected->palette().color(QPalette::WindowText).hslHue(), 120);
}

void TestMainWindow::statusTextsShareOnePlace()
{
    // Whichever status text shows, it shows whole, and the row of the
    // event list's buttons keeps its controls where they are.
    CWindowFixture f;
    const QLabel* devState = nullptr;
    // This label is found by its text, so changing the caption "Dev State:" means changing this
    // loop as well.
    for (const QLabel* label : f.W().findChildren<QLabel*>())
        if (label->text() == QLatin1String("Dev State:"))
            devState = label;
    QVERIFY(devState);
    const QWidget* clearAll = FindById(&f.W(), TaviDlgId::ClearAllEvents);
    // Reads the geometry anew at each call; the two widgets are the row's fixed points.
    auto places = [&] { return QList<QRect>{devState->geometry(), clearAll->geometry()}; };
    QList<QRect> first;
    // The first state only records the places, and the two after it are compared with them.
    for (auto [status, id] : {std::pair{CTaviDlg::LinkStatus::Unconnected, TaviDlgId::Unconnected},
                              std::pair{CTaviDlg::LinkStatus::Connected, TaviDlgId::Connected},
                              std::pair{CTaviDlg::LinkStatus::WaitConnect, TaviDlgId::WaitConnect}}) {
        f.W().ShowLinkStatus(status);
        // Lays the row out now: a layout asks for its pass through a posted
        // event, and a pass may post the next one up.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const auto* label = FindById<QLabel>(&f.W(), id);
        QVERIFY(label->isVisible());
        if (first.isEmpty())
            first = places();
        else
            QCOMPARE(places(), first);
        // Measures the text against the room inside the label's margins; a fixed place alone would
        // also be met by a label that cuts its text off.
        QVERIFY2(label->fontMetrics().boundingRect(label->text()).width() <= label->contentsRect().width(),
                 qPrintable(label->text()));
    }
}

// Chooser row and tab index are the same number, so both lists must keep the same order. Each
// direction is tried: a click in the chooser, a click on a tab, and a call to SelectActionType.
void TestMainWindow::chooserAndTabsFollowEachOther()
{
    CWindowFixture f;
    auto* chooser = FindById<QListWidget>(&f.W(), TaviDlgId::ActionTypeList);
    auto* tabs = FindById<QTabWidget>(&f.W(), TaviDlgId::ActionTabs);
    QStringList items;
    for (int i = 0; i < chooser->count(); ++i) {
        items << chooser->item(i)->text();
        QCOMPARE(tabs->tabText(i), chooser->item(i)->text());
    }
    QCOMPARE(items, (QStringList{"RS232", "IR", "I/O", "Relay", "Delay", "Compare", "LED", "Page", "Loop", "Toggle"}));
    QCOMPARE(chooser->currentRow(), 0);
    QCOMPARE(tabs->currentIndex(), 0);

    QListWidgetItem* loop = chooser->item(8);
    // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    QTest::mouseClick(chooser->viewport(), Qt::LeftButton, {}, chooser->visualItemRect(loop).center());
    QCOMPARE(tabs->currentIndex(), 8);

    QTabBar* bar = tabs->tabBar();
    // This moves to tab 7 and not 9, so that the click that follows still has a change to make.
    tabs->setCurrentIndex(7);  // brings the last tabs into view
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(9).center());
    QCOMPARE(tabs->currentIndex(), 9);
    QCOMPARE(chooser->currentRow(), 9);

    f.W().SelectActionType(3);
    QCOMPARE(chooser->currentRow(), 3);
    QCOMPARE(tabs->currentIndex(), 3);
}

// The window is made by hand because its state before being shown matters. Until the first paint
// it holds one built page; the others and the icon come afterwards, and WorkAfterFirstPaintDone
// reports the end of that work.
void TestMainWindow::workAfterFirstPaint()
{
    CTestHome home;
    CScriptedSeam seam;
    WriteSetup(1, 0);
    CTaviDlg window;
    // Connected before the window is shown, so that an early or a repeated signal is counted too.
    QSignalSpy done(&window, &CTaviDlg::WorkAfterFirstPaintDone);
    auto* tabs = FindById<QTabWidget>(&window, TaviDlgId::ActionTabs);
    // Counts tabs whose widget is a real CActionPage; the cast gives null for anything else, which
    // adds 0.
    auto pagesBuilt = [tabs] {
        int built = 0;
        for (int i = 0; i < tabs->count(); ++i)
            built += qobject_cast<CActionPage*>(tabs->widget(i)) != nullptr;
        return built;
    };
    // Taken while most pages are still unbuilt, to show later that exchanging the widgets left the
    // labels in order.
    QStringList labels;
    for (int i = 0; i < tabs->count(); ++i)
        labels << tabs->tabText(i);

    // Not painted yet: the window has the page shown only, and no icon.
    QCoreApplication::processEvents();
    QCOMPARE(done.count(), 0);
    QCOMPARE(pagesBuilt(), 1);
    QVERIFY(window.windowIcon().isNull());

    window.show();
    // Returns as soon as the signal arrives; the ten seconds are only the limit for a slow
    // machine.
    QVERIFY(done.wait(10000));
    QCOMPARE(pagesBuilt(), tabs->count());
    QVERIFY(!window.windowIcon().isNull());
    // The pages went in behind the one shown, each under its own label.
    QCOMPARE(tabs->currentIndex(), 0);
    for (int i = 0; i < tabs->count(); ++i)
        QCOMPARE(tabs->tabText(i), labels[i]);
    // Once only: a second paint starts no second job.
    window.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(done.count(), 1);
}

// One key of each kind, all on machine type 1. The normal key is plain white, so its two colours
// are equal; the others run from light to dark.
void TestMainWindow::keyDrawing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    QTest::newRow("normal") << 1 << 0 << QColor(255, 255, 255) << QColor(255, 255, 255);
    QTest::newRow("virtual") << 1 << 8 << QColor(199, 224, 248) << QColor(64, 148, 232);
    QTest::newRow("system") << 1 << 35 << QColor(245, 248, 199) << QColor(218, 227, 28);
}

// The tolerance holds for each channel by itself: 239 passes for 255, 238 does not. It is far
// smaller than the gradients tested, where a virtual key's red alone falls from 199 to 64, so
// swapped ends still fail.
static bool Near(const QColor& a, const QColor& b, int tolerance = 16)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// The colour near the right edge of the first and last inner rows.
static std::pair<QColor, QColor> Gradient(QWidget* button)
{
    // Grabbing draws the button afresh, so the image shows its present state without waiting for a
    // paint event.
    const QImage image = button->grab().toImage();
    // Two columns in from the last one, away from the label in the left corner and the name in the
    // middle.
    const int x = image.width() - 3;
    return {image.pixelColor(x, 1), image.pixelColor(x, image.height() - 2)};
}

// Checks the background first, then counts pixels by colour, which shows that label and name are
// drawn in their places without depending on exact glyph shapes.
void TestMainWindow::keyDrawing()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    CWindowFixture f(type);
    CBaseButton* button = f.W().KeyButton(index);
    const auto [drawnTop, drawnBottom] = Gradient(button);
    QVERIFY2(Near(drawnTop, top), qPrintable(drawnTop.name()));
    QVERIFY2(Near(drawnBottom, bottom), qPrintable(drawnBottom.name()));

    const QImage image = button->grab().toImage();
    // QRect's right and bottom are the last pixels inside, hence the "<=" in both loops.
    auto count = [&image](const QRect& area, auto&& is) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += is(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    // A red label in the top-left corner, a black name in the middle.
    auto red = [](const QColor& c) { return c.red() > 190 && c.green() < 90 && c.blue() < 90; };
    // The key backgrounds in the table match neither test: even the darkest, 64,148,232, has too
    // much green and blue to count as black.
    auto black = [](const QColor& c) { return c.red() < 70 && c.green() < 70 && c.blue() < 70; };
    // LabelRect is given the area inside a one-pixel border, so its result is moved by 1,1 to get
    // back to image coordinates.
    const QRect label = button->LabelRect(button->size() - QSize(2, 2)).translated(1, 1);
    QVERIFY(count(label, red) > 0);
    // Looks for stray red to the right of the label. Starting at right + 2 leaves one column free
    // beside it, and the width ends the area at image.width() - 2, just inside the border.
    QCOMPARE(count(QRect(label.right() + 2, 1, image.width() - label.right() - 3, image.height() - 2), red), 0);
    QVERIFY(count(QRect(8, 6, image.width() - 16, image.height() - 12), black) > 0);
}

void TestMainWindow::keyFontsFollowTheApplicationFont()
{
    CWindowFixture f(1);
    QCOMPARE(QFontInfo(f.W().KeyButton(0)->NameFont()).family(), QStringLiteral("DejaVu Sans"));
    // The keys made after a font change take the new one, although the
    // key fonts are worked out once for all keys.
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPixelSize(12);
    {
        // The font applies for as long as this object lives, so it needs a name and its own block;
        // a temporary would be gone before the panel is built.
        const CAppFont font(serif);
        f.W().BuildKeyPanel(1);
        // The button is asked for again after each build, as a pointer kept from before would
        // refer to a key of the old panel.
        QCOMPARE(QFontInfo(f.W().KeyButton(0)->NameFont()).family(), QStringLiteral("DejaVu Serif"));
    }
    // Built again once the test font is back, they take it again.
    f.W().BuildKeyPanel(1);
    // Uses the last key this time, as the font has to be right for the whole panel and not only
    // for the first key built.
    QCOMPARE(QFontInfo(f.W().KeyButton(35)->NameFont()).family(), QStringLiteral("DejaVu Sans"));
}

// Sends the events straight to the button, so the result does not depend on where the real pointer
// is. sendEvent returns after the handler has run, and the flags can be read at once.
void TestMainWindow::hoverAndLeave()
{
    CWindowFixture f(1);
    CBaseButton* button = f.W().KeyButton(0);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(button, &enter);
    QVERIFY(button->m_bHover);
    QVERIFY(button->m_bTracking);
    // Under the pointer the gradient starts at pure green; after leaving, it must be back to the
    // normal key's white.
    QVERIFY(Near(Gradient(button).first, QColor(0, 255, 0)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QVERIFY(!button->m_bHover);
    QVERIFY(!button->m_bTracking);
    QVERIFY(Near(Gradient(button).first, QColor(255, 255, 255)));
}

// A path given at start loads the file and names it in the title, but leaves the current path and
// folder empty. "[*]" is Qt's placeholder for the mark of unsaved changes.
void TestMainWindow::startWithProjectPath()
{
    CTestHome home;
    CScriptedSeam seam;
    WriteSetup(1, 0);
    const QString path = home.File(QStringLiteral("start.kdp"));
    QVERIFY(SaveProjectFile(SampleProject(), path));
    CTaviDlg window(path);
    QCOMPARE(window.windowTitle(), path + QStringLiteral("[*]"));
    QCOMPARE(window.EventRowCount(), SampleProject().EventCount());
    QCOMPARE(window.Project().m_nIdNo, 5);
    QCOMPARE(FindById<QComboBox>(&window, TaviDlgId::IdNo)->currentText(), QStringLiteral("05"));
    QVERIFY(window.CurrentPath().isEmpty());
    QVERIFY(window.CurrentFolder().isEmpty());
    QVERIFY(seam.Texts().isEmpty());
    // The file came from the command line: "Save" still asks.
    window.SaveProject();
    QCOMPARE(seam.FileRequests().size(), 1);

    CTaviDlg plain;
    QCOMPARE(plain.windowTitle(), QStringLiteral("ORV-Control[*]"));
}

void TestMainWindow::startWithNewProjectPath_data()
{
    QTest::addColumn<bool>("relative");  // as typed in the project's folder
    QTest::newRow("absolute") << false;
    QTest::newRow("relative") << true;
}

// Unlike an existing file, a missing one becomes the target of "Save". The title keeps the path as
// typed, while the path saved to is the absolute one.
void TestMainWindow::startWithNewProjectPath()
{
    QFETCH(bool, relative);
    CTestHome home;
    CScriptedSeam seam;
    WriteSetup(1, 0);
    const QString file = home.File(QStringLiteral("new.kdp"));
    const QString previousFolder = QDir::currentPath();
    // Only the constructor runs inside the project's folder, as it would when started from there.
    if (relative)
        QVERIFY(QDir::setCurrent(home.Path()));
    const QString path = relative ? QStringLiteral("new.kdp") : file;
    CTaviDlg window(path);
    // Restored before anything is compared, since a failed comparison returns at once. It also
    // means that saving to the relative name later would miss the file, so the window must have
    // fixed the full path when it was made.
    QVERIFY(QDir::setCurrent(previousFolder));
    QCOMPARE(window.windowTitle(), path + QStringLiteral("[*]"));
    // The message waits for the window.
    QCoreApplication::processEvents();
    QVERIFY(seam.Texts().isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(seam.Texts(), QStringList{QStringLiteral("The project file %1 does not exist.\rA new project is "
                                                          "started under that name; \"Save\" creates the file.")
                                               .arg(path)});
    // The message alone must not create the file; that is left to "Save".
    QVERIFY(!QFile::exists(file));
    QCOMPARE(window.findChildren<CBaseButton*>().size(), kKeyCount);

    // "Save" creates the file without asking, wherever the process now runs.
    window.AddAction(0, 0, "RELY : 0 : 0 : 0");
    // Goes through the menu action, so its connection is tested along with the saving.
    TriggerId(&window, TaviDlgId::MenuSave);
    QVERIFY(seam.FileRequests().isEmpty());
    QCOMPARE(FileBytes(file), window.Project().ToBytes());
    QCOMPARE(window.CurrentPath(), file);
    QCOMPARE(window.windowTitle(), path + QStringLiteral("[*]"));
    QCOMPARE(seam.Texts().size(), 1);
    // Showing the window a second time must not bring the message back.
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    QCOMPARE(seam.Texts().size(), 1);
}

void TestMainWindow::startWithUnreadablePath_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << QStringLiteral("directory");
    QTest::newRow("link to nothing") << QStringLiteral("link");
}

// Both names are taken but cannot be read as a project. They must give the error message and an
// untitled window, not the new project that a missing file gets.
void TestMainWindow::startWithUnreadablePath()
{
    QFETCH(QString, kind);
    CTestHome home;
    CScriptedSeam seam;
    const QString path = home.File(QStringLiteral("there.kdp"));
    if (kind == QLatin1String("directory"))
        QVERIFY(QDir(home.Path()).mkdir(QStringLiteral("there.kdp")));
    else
        QVERIFY(QFile::link(home.File(QStringLiteral("nothing.kdp")), path));
    CTaviDlg window(path);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(seam.Texts(), QStringList{QStringLiteral("The File is Destroy")});
    QCOMPARE(window.windowTitle(), QStringLiteral("ORV-Control[*]"));
    QVERIFY(window.CurrentPath().isEmpty());
    QVERIFY(window.CurrentFolder().isEmpty());
    QCOMPARE(window.findChildren<CBaseButton*>().size(), kKeyCount);
    // Nothing is written through the name: "Save" asks for a file.
    window.SaveProject();
    QCOMPARE(seam.FileRequests().size(), 1);
    // Matters for the link: writing to it would create the file it points to.
    QVERIFY(!QFile::exists(home.File(QStringLiteral("nothing.kdp"))));
}

// QTEST_MAIN supplies the application object and main(). As the class is declared in a .cpp file,
// the moc file has to be included after it, or its meta-object is missing when linking.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
