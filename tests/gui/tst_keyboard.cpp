// SPDX-License-Identifier: MIT
// The main window without a mouse: mnemonics, F10 and Ctrl+Q; Tab and
// Shift+Tab through every control in reading order; Delete in the lists;
// Enter in a page's fields.

#include "support/GuiTestSupport.h"
#include "support/PageTestSupport.h"

#include "ui/ZkrView2ListCtrl.h"
#include "ui/ZkrView4ListCtrl.h"

#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void mnemonics();
    void mnemonicsReachEveryItem();
    void f10OpensTheMenuBar();
    void quit_data();
    void quit();
    void tabOrder_data();
    void tabOrder();
    void deleteKey_data();
    void deleteKey();
    void enterMeansAdd_data();
    void enterMeansAdd();
    void enterMeansEdit();
};

namespace {

void Activate(CTaviDlg& w)
{
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

QChar Mnemonic(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

// The key of a letter or digit mnemonic.
Qt::Key MnemonicKey(const QString& text)
{
    const QChar m = Mnemonic(text);
    return m.isDigit() ? Qt::Key(Qt::Key_0 + m.digitValue()) : Qt::Key(Qt::Key_A + (m.unicode() - u'a'));
}

// Every control that Tab should reach now: shown, enabled, taking focus by
// Tab, and not handing its focus on to a part of itself.
QSet<QWidget*> Inputs(QWidget* window)
{
    QSet<QWidget*> inputs;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            inputs.insert(w);
    return inputs;
}

// The widgets focus goes through from `start`, pressing `key`, until it
// comes back.
QList<QWidget*> FocusCycle(QWidget* start, Qt::KeyboardModifiers modifiers)
{
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget*> seen{QApplication::focusWidget()};
    for (int i = 0; i < 500; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        QWidget* now = QApplication::focusWidget();
        if (now == seen.first())
            return seen;
        seen.append(now);
    }
    return seen;
}

QPushButton* ButtonNamed(QWidget* page, const QString& text)
{
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The first field of a page that takes focus by Tab and is no button.
QWidget* FirstField(QWidget* page)
{
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            !qobject_cast<QPushButton*>(w))
            return w;
    return nullptr;
}

}  // namespace

void TestKeyboard::mnemonics()
{
    CWindowFixture f;
    QSet<QChar> titles;
    for (QAction* menuAction : f.W().menuBar()->actions()) {
        const QChar m = Mnemonic(menuAction->text());
        QVERIFY2(!m.isNull(), qPrintable(menuAction->text()));
        QVERIFY2(!titles.contains(m), qPrintable(menuAction->text()));
        titles.insert(m);
        // Within a menu each item has its own letter.
        QSet<QChar> items;
        for (QAction* item : menuAction->menu()->actions()) {
            if (item->isSeparator())
                continue;
            const QChar im = Mnemonic(item->text());
            QVERIFY2(!im.isNull(), qPrintable(item->text()));
            QVERIFY2(!items.contains(im), qPrintable(item->text()));
            items.insert(im);
        }
    }
    QCOMPARE(titles.size(), 5);
}

void TestKeyboard::mnemonicsReachEveryItem()
{
    CWindowFixture f;
    Activate(f.W());
    for (QAction* menuAction : f.W().menuBar()->actions()) {
        QMenu* menu = menuAction->menu();
        for (QAction* item : menu->actions()) {
            // A disabled item (Undo with nothing to undo) takes no key.
            if (item->isSeparator() || item->menu() || !item->isEnabled())
                continue;
            // Only the keys are under test here, not what the command does.
            item->disconnect(SIGNAL(triggered(bool)));
            QSignalSpy triggered(item, &QAction::triggered);
            QTest::keyClick(&f.W(), MnemonicKey(menuAction->text()), Qt::AltModifier);
            QTRY_VERIFY2(menu->isVisible(), qPrintable(menuAction->text()));
            QTest::keyClick(menu, MnemonicKey(item->text()));
            QTRY_VERIFY2(triggered.count() == 1, qPrintable(item->text()));
            QTRY_VERIFY(!menu->isVisible());
        }
    }
}

void TestKeyboard::f10OpensTheMenuBar()
{
    CWindowFixture f;
    Activate(f.W());
    QVERIFY(!f.W().menuBar()->activeAction());
    QTest::keyClick(&f.W(), Qt::Key_F10);
    QAction* file = f.W().menuBar()->activeAction();
    QVERIFY(file);
    QCOMPARE(file, f.W().menuBar()->actions().first());
    QTRY_VERIFY(file->menu()->isVisible());
    QTest::keyClick(file->menu(), Qt::Key_Escape);
}

void TestKeyboard::quit_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << int(CMessageSeam::Answer::No);
    QTest::newRow("Yes, file dialog cancelled") << int(CMessageSeam::Answer::Yes);
}

void TestKeyboard::quit()
{
    QFETCH(int, answer);
    CWindowFixture f;
    Activate(f.W());
    auto* quit = FindById<QAction>(&f.W(), TaviDlgId::MenuQuit);
    QVERIFY(quit);
    QCOMPARE(QString(quit->text()).remove(QLatin1Char('&')), QStringLiteral("Quit"));
    QCOMPARE(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    f.seam.QueueAnswer(CMessageSeam::Answer(answer));
    QTest::keyClick(&f.W(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f.seam.Texts(), QStringList{"Save the File in Editting?"});
    QVERIFY(!f.W().isVisible());
}

void TestKeyboard::tabOrder_data()
{
    QTest::addColumn<int>("machineType");
    QTest::addColumn<int>("page");
    for (int page = 0; page < kActionPageCount; ++page)
        QTest::addRow("type 1, page %d", page) << 1 << page;
    QTest::newRow("type 2, RS232 page") << 2 << int(kRs232);
}

void TestKeyboard::tabOrder()
{
    QFETCH(int, machineType);
    QFETCH(int, page);
    CPageFixture f(machineType);
    // Rows in both lists: Tab must leave a list, not walk its cells.
    ClickId(f.Page(kDelay), DelayPageId::Add);
    f.Page(page);
    Activate(f.W());
    CTaviDlg& w = f.W();
    QVERIFY(f.actions->rowCount() > 0);
    QVERIFY(f.events->rowCount() > 0);

    // Where each control sits in the reading order.
    QWidget* pageWidget = w.ActionPage(page);
    auto rank = [&](QWidget* x) {
        if (qobject_cast<CBaseButton*>(x))
            return 0;
        if (x == FindById(&w, TaviDlgId::OutputPort) || x == FindById(&w, TaviDlgId::IdNo))
            return 1;
        for (int id : {TaviDlgId::DeleteEvent, TaviDlgId::RemoveEmptyEvents, TaviDlgId::ClearAllEvents})
            if (x == FindById(&w, id))
                return 2;
        if (x == f.events)
            return 3;
        if (x == FindById(&w, TaviDlgId::ActionTypeList))
            return 4;
        // The tab bar, with its scroll arrows while some tabs are hidden.
        QTabBar* bar = FindById<QTabWidget>(&w, TaviDlgId::ActionTabs)->tabBar();
        if (x == bar || bar->isAncestorOf(x))
            return 5;
        if (pageWidget->isAncestorOf(x))
            return 6;
        for (int id : {TaviDlgId::DeleteAction, TaviDlgId::ActionUp, TaviDlgId::ActionDown, TaviDlgId::ClearActions})
            if (x == FindById(&w, id))
                return 7;
        if (x == f.actions)
            return 8;
        return -1;
    };

    const QList<QWidget*> forward = FocusCycle(w.KeyButton(0), Qt::NoModifier);
    QVERIFY(forward.size() < 500);
    QCOMPARE(QSet<QWidget*>(forward.cbegin(), forward.cend()), Inputs(&w));
    QCOMPARE(forward.size(), Inputs(&w).size());
    int last = 0;
    for (QWidget* x : forward) {
        const int r = rank(x);
        QVERIFY2(r >= last, qPrintable(x->objectName() + QStringLiteral(" out of order")));
        last = r;
    }
    // The keys row by row, left to right.
    for (qsizetype i = 1; i < forward.size() && rank(forward[i]) == 0; ++i) {
        const QWidget* a = forward[i - 1];
        const QWidget* b = forward[i];
        QVERIFY(a->y() < b->y() || (a->y() == b->y() && a->x() < b->x()));
    }
    // Shift+Tab goes the same way back.
    QList<QWidget*> backward = FocusCycle(w.KeyButton(0), Qt::ShiftModifier);
    std::reverse(backward.begin() + 1, backward.end());
    QCOMPARE(backward, forward);
}

void TestKeyboard::deleteKey_data()
{
    QTest::addColumn<int>("focus");  // the event list, the action list, or a page field
    QTest::addColumn<int>("eventRows");
    QTest::addColumn<int>("actions");
    QTest::newRow("event list") << TaviDlgId::EventsList << 0 << 0;
    QTest::newRow("action list") << TaviDlgId::ActionsList << 1 << 1;
    QTest::newRow("a page field") << 0 << 1 << 2;
}

void TestKeyboard::deleteKey()
{
    QFETCH(int, focus);
    QFETCH(int, eventRows);
    QFETCH(int, actions);
    CPageFixture f(1);
    QWidget* delay = f.Page(kDelay);
    ClickId(delay, DelayPageId::Add);
    ClickId(delay, DelayPageId::Add);
    QCOMPARE(f.Key1Press().size(), 2);
    Activate(f.W());
    f.events->SelectRow(0);
    f.actions->SelectRow(0);
    QWidget* target = focus ? FindById(&f.W(), focus) : FirstField(delay);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Delete);
    QCOMPARE(f.events->rowCount(), eventRows);
    QCOMPARE(int(f.Key1Press().size()), actions);
}

void TestKeyboard::enterMeansAdd_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("adds");  // the page's Add works with its fields as they start
    QTest::newRow("RS232") << int(kRs232) << false;
    QTest::newRow("IR") << int(kIr) << false;
    QTest::newRow("I/O") << int(kIo) << true;
    QTest::newRow("Relay") << int(kRelay) << true;
    QTest::newRow("Delay") << int(kDelay) << true;
    QTest::newRow("Compare") << int(kCompare) << true;
    QTest::newRow("LED") << int(kLed) << true;
    QTest::newRow("Page") << int(kPageChange) << true;
    QTest::newRow("Loop") << int(kLoop) << true;
    QTest::newRow("Toggle") << int(kToggle) << true;
}

void TestKeyboard::enterMeansAdd()
{
    QFETCH(int, page);
    QFETCH(bool, adds);
    CPageFixture f(2);
    QWidget* p = f.Page(page);
    Activate(f.W());
    QWidget* field = FirstField(p);
    QVERIFY(field);
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    const CActionList before = f.Key1Press();
    QTest::keyClick(field, Qt::Key_Return);
    const CActionList afterEnter = f.Key1Press();
    const QStringList enterTexts = f.seam.Texts();
    QCOMPARE(afterEnter != before, adds);
    // Enter did what "Add" does.
    Click(ButtonNamed(p, QStringLiteral("Add")));
    QCOMPARE(f.seam.Texts(), enterTexts + enterTexts);
    if (adds) {
        QCOMPARE(f.Key1Press().size(), afterEnter.size() + 1);
        QCOMPARE(f.Key1Press().last(), afterEnter.last());
        QCOMPARE(f.actions->rowCount(), int(f.Key1Press().size()));
    } else {
        QCOMPARE(f.Key1Press(), before);
    }
}

void TestKeyboard::enterMeansEdit()
{
    CPageFixture f(2);
    QWidget* delay = f.Page(kDelay);
    ClickId(delay, DelayPageId::Add);
    QCOMPARE(f.Key1Press(), (CActionList{"DELY : 0 : 0 : 0 : 0 : 0000000"}));
    Activate(f.W());
    // The row selected is loaded into the page: Enter is "Edit".
    f.actions->SelectRow(0);
    Play(delay, Step(DelayPageId::HourSlider, 2));
    auto* hours = FindById(delay, DelayPageId::HourSlider);
    hours->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), hours);
    QTest::keyClick(hours, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.Key1Press(), (CActionList{"DELY : 2 : 0 : 0 : 0 : 0200000"}));
    // On a button, Enter presses that button.
    QPushButton* add = ButtonNamed(delay, QStringLiteral("Add"));
    add->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), add);
    QTest::keyClick(add, Qt::Key_Return);
    QCOMPARE(f.Key1Press().size(), 2);
    // Without a selected row it is "Add" again.
    f.actions->DeselectAll();
    hours->setFocus();
    QTest::keyClick(hours, Qt::Key_Return);
    QCOMPARE(f.Key1Press().size(), 3);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
