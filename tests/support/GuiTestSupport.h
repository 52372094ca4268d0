// SPDX-License-Identifier: MIT
#pragma once
// Helpers of the window tests: finding controls by their ids, driving the
// modal dialogs a command opens, and a main window on a machine type with
// its two lists.

#include "ScriptedSeam.h"
#include "TestSupport.h"

#include "model/Paths.h"
#include "model/Settings.h"
#include "ui/BaseButton.h"
#include "ui/TaviDlg.h"
#include "ui/ZkrView2ListCtrl.h"
#include "ui/ZkrView4ListCtrl.h"
#include "ui/widgets/AccessibleFactory.h"
#include "ui/widgets/ControlIds.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QHeaderView>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Sets the application of a window test up as kdconfig sets up its own
// (CTaviApp): every window and dialog gets kdconfig's accessibility
// interfaces, also one a test builds without the main window. And drops
// the offscreen platform's note about fixed-size windows, which every
// dialog would print. Call first in initTestCase: after the application
// has been constructed, and after Qt Test has installed its own message
// handler, which gets everything else.
inline void SetUpWindowTest()
{
    InstallAccessibleFactory();
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("does not support propagateSizeHints")))
            return;
        previous(type, context, text);
    });
}

// The windows are laid out in the desktop's font; the tests measure in
// pixels of one font, the 12-pixel DejaVu Sans that a 9-point font gives
// at 96 dpi, set as the application's font as soon as the application
// exists (before any window).
inline QFont TestFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

inline void PinTestFont()
{
    QApplication::setFont(TestFont());
}
Q_COREAPP_STARTUP_FUNCTION(PinTestFont)

// Makes `font` the application's font while it lives and gives back the
// one before, also when a check fails and the test returns early.
class CAppFont
{
public:
    explicit CAppFont(const QFont& font) : m_previous(QApplication::font()) { QApplication::setFont(font); }
    // The test font at `pixelSize` pixels, as a desktop of a larger or
    // smaller font gives.
    explicit CAppFont(int pixelSize) : CAppFont(TestFontAt(pixelSize)) {}
    ~CAppFont() { QApplication::setFont(m_previous); }
    CAppFont(const CAppFont&) = delete;
    CAppFont& operator=(const CAppFont&) = delete;

private:
    static QFont TestFontAt(int pixelSize)
    {
        QFont font = TestFont();
        font.setPixelSize(pixelSize);
        return font;
    }

    QFont m_previous;
};

template <typename T = QWidget>
T* FindById(const QObject* parent, int id)
{
    return parent->findChild<T*>(QString::number(id));
}

// Runs a script on the next modal dialog that opens while the test runs a
// command. A dialog the script leaves open, and any further dialog while
// the driver lives, is rejected and counts as a failure, so a test never
// hangs on a dialog.
class CModalDriver
{
public:
    using Script = std::function<void(QDialog*)>;

    explicit CModalDriver(Script script) : m_script(std::move(script))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (m_ran) {
                m_unexpected = true;
                dialog->reject();
                return;
            }
            m_ran = true;
            QPointer<QDialog> guard(dialog);
            m_script(dialog);
            if (guard && guard->isVisible()) {
                m_leftOpen = true;
                guard->reject();
            }
        });
        m_timer.start();
    }

    // The script ran, closed its dialog, and no other dialog opened.
    bool Done() const { return m_ran && !m_leftOpen && !m_unexpected; }
    bool Ran() const { return m_ran; }

private:
    Script m_script;
    QTimer m_timer;
    bool m_ran = false;
    bool m_leftOpen = false;
    bool m_unexpected = false;
};

inline void Click(QAbstractButton* button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

inline void ClickId(const QObject* parent, int id)
{
    Click(FindById<QAbstractButton>(parent, id));
}

// Chooses the menu item with command `id`.
inline void TriggerId(const QObject* parent, int id)
{
    auto* action = FindById<QAction>(parent, id);
    QVERIFY(action);
    action->trigger();
}

// Chooses a combo box item with the keyboard, as a user would.
inline void ChooseItem(QComboBox* combo, int index)
{
    QVERIFY(combo);
    QVERIFY(index >= 0 && index < combo->count());
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
}

inline void ChooseItem(const QObject* parent, int id, int index)
{
    ChooseItem(FindById<QComboBox>(parent, id), index);
}

// Writes the settings file the window reads at start.
inline void WriteSetup(int machineType, int port)
{
    Ini::WriteStrings(SettingsFilePath(), QStringLiteral("SYSTEM"),
                      {{QStringLiteral("MACHINE_TYPE"), QString::number(machineType)},
                       {QStringLiteral("MACHINE_PORT"), QString::number(port)}});
}

// A shown main window for a machine type, in a private KDCONFIG_HOME with
// the scripted seam installed, and its two lists.
struct CWindowFixture
{
    CTestHome home;
    CScriptedSeam seam;
    std::unique_ptr<CTaviDlg> window;
    CZkrView2ListCtrl* events = nullptr;
    CZkrView4ListCtrl* actions = nullptr;
    QString projectFile;  // the file LoadProject wrote and loaded

    explicit CWindowFixture(int machineType = 1, int port = 0, const QString& projectPath = QString())
    {
        WriteSetup(machineType, port);
        Open(projectPath);
    }
    void Open(const QString& projectPath = QString())
    {
        window = std::make_unique<CTaviDlg>(projectPath);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        events = FindById<CZkrView2ListCtrl>(window.get(), TaviDlgId::EventsList);
        actions = FindById<CZkrView4ListCtrl>(window.get(), TaviDlgId::ActionsList);
        QVERIFY(events && actions);
    }
    // Saves `project` as `fileName` in the private home and loads it into
    // the window.
    void LoadProject(const CProject& project, const QString& fileName)
    {
        projectFile = home.File(fileName);
        QVERIFY(SaveProjectFile(project, projectFile));
        QVERIFY(window->LoadProject(projectFile));
    }
    CTaviDlg& W() { return *window; }
    const CProject& P() const { return window->Project(); }
    const CActionList& Actions(int key, int slot) const { return P().m_keys[key].m_events[slot]; }
    // Selects a row of the action list as the program does.
    void SelectAction(int row)
    {
        actions->DeselectAll();
        QCOMPARE(actions->SelectRow(row), row);
        QCOMPARE(actions->FirstSelectedRow(), row);
    }
    // Clicks the event list's header over `column`.
    void ClickEventsHeader(int column)
    {
        QHeaderView* header = events->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }
    // Clicks a key and runs `script` on the dialog it opens.
    bool ClickKey(int index, const CModalDriver::Script& script)
    {
        CModalDriver driver(script);
        QTest::mouseClick(window->KeyButton(index), Qt::LeftButton);
        return driver.Done();
    }
};
