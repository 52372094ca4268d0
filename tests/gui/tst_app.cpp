// SPDX-License-Identifier: MIT
// The application object as kdconfig starts it: what CTaviApp sets up
// before any window exists holds for a dialog built on its own, too. The
// test runs on a CTaviApp of its own instead of Qt Test's application.

#include "support/AccessibleTree.h"

#include "app/TaviApp.h"
#include "ui/DlgPanel.h"

#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QtTest>

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void dialogComboIsChoosable();
};

void TestApp::dialogComboIsChoosable()
{
    // Qt's own interface of a drop-down list only shows it; kdconfig's lets
    // a screen reader choose an item.
    CDlgPanel dialog(0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAccessibleInterface* list = Find(Iface(&dialog), QAccessible::ComboBox, QStringLiteral("Enable RS232/IR"));
    QVERIFY(list);
    QVERIFY(list->valueInterface());
    auto* box = qobject_cast<QComboBox*>(list->object());
    QVERIFY(box && box->count() > 2);
    list->valueInterface()->setCurrentValue(2);
    QCOMPARE(box->currentIndex(), 2);
}

int main(int argc, char** argv)
{
    CTaviApp app(argc, argv);
    TestApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"
