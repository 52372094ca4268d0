// SPDX-License-Identifier: MIT
// The desktop's message seam: message boxes, the ask dialog and the file
// dialog, also when asked from another thread.

#include "support/GuiTestSupport.h"

#include "ui/widgets/WidgetSeam.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

// Checks CWidgetSeam by operating the modal dialogs it opens. Each test that opens one sets up a
// CModalDriver first, because the seam call blocks until the dialog closes. The driver's callback
// inspects the dialog and dismisses it, and the test then compares the value the seam call
// returned. Done() is checked after that call, so a dialog that never came up fails the test. The
// thread test differs in that it reaches the seam through InstallSeam() and Seam(), from a worker.
class TestWidgetSeam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void messageBox_data();
    void messageBox();
    void askDialog();
    void fromAnotherThread();
    void saveFileDialog();
    void openFileDialogCancelled();
};

using Answer = CMessageSeam::Answer;
using Buttons = CMessageSeam::Buttons;

// Enum values travel as int and are cast back in messageBox(). Several rows click a button other
// than the default, so an answer taken from the default instead of the click would fail.
void TestWidgetSeam::messageBox_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("defaultAnswer");
    QTest::addColumn<int>("click");  // a QMessageBox::StandardButton
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes/No, No first") << int(Buttons::YesNo) << "Attention:" << int(Answer::No) << int(QMessageBox::Yes)
                                      << "Attention:" << int(Answer::Yes);
    QTest::newRow("Yes/No, No") << int(Buttons::YesNo) << "Attention:" << int(Answer::No) << int(QMessageBox::No)
                                << "Attention:" << int(Answer::No);
    // An empty caption must come out as the fixed window title given in the title column, while
    // the rows with a caption expect it unchanged.
    QTest::newRow("OK without caption") << int(Buttons::Ok) << "" << int(Answer::Ok) << int(QMessageBox::Ok)
                                        << "ORV-Control" << int(Answer::Ok);
    QTest::newRow("OK/Cancel") << int(Buttons::OkCancel) << "" << int(Answer::Ok) << int(QMessageBox::Cancel)
                               << "ORV-Control" << int(Answer::Cancel);
    QTest::newRow("Yes/No/Cancel, Cancel") << int(Buttons::YesNoCancel) << "Attention:" << int(Answer::Yes)
                                           << int(QMessageBox::Cancel) << "Attention:" << int(Answer::Cancel);
    QTest::newRow("Yes/No/Cancel, No") << int(Buttons::YesNoCancel) << "Attention:" << int(Answer::Yes)
                                       << int(QMessageBox::No) << "Attention:" << int(Answer::No);
}

void TestWidgetSeam::messageBox()
{
    QFETCH(int, buttons);
    QFETCH(QString, caption);
    QFETCH(int, defaultAnswer);
    QFETCH(int, click);
    QFETCH(QString, title);
    QFETCH(int, answer);
    CWidgetSeam seam;
    // A failed check in the callback returns from the lambda alone, before the click. The
    // remaining checks after Message() belong to the test function itself.
    CModalDriver driver([&](QDialog* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(box->text(), QStringLiteral("Port1 and port2 are unavailable\nplease select port3"));
        // Yes/No gives cancel false and no true, OK/Cancel the reverse, Yes/No/Cancel both true
        // and OK alone both false.
        const bool cancel = buttons == int(Buttons::OkCancel) || buttons == int(Buttons::YesNoCancel);
        const bool no = buttons == int(Buttons::YesNo) || buttons == int(Buttons::YesNoCancel);
        QCOMPARE(box->standardButtons().testFlag(QMessageBox::Cancel), cancel);
        QCOMPARE(box->standardButtons().testFlag(QMessageBox::No), no);
        if (defaultAnswer == int(Answer::No))
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        if (defaultAnswer == int(Answer::Yes))
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        Click(box->button(QMessageBox::StandardButton(click)));
    });
    // The text goes in with a carriage return and is expected in the box with a line feed, so the
    // seam has to convert it.
    const Answer got = seam.Message(QStringLiteral("Port1 and port2 are unavailable\rplease select port3"),
                                    Buttons(buttons), caption, Answer(defaultAnswer));
    QVERIFY(driver.Done());
    QCOMPARE(int(got), answer);
}

void TestWidgetSeam::askDialog()
{
    CWidgetSeam seam;
    CModalDriver driver([](QDialog* d) {
        QCOMPARE(FindById<QLabel>(d, AskDlgId::Text)->text(), QStringLiteral("I/O is unavailable in this model."));
        ClickId(d, DialogButtonId::Cancel);
    });
    QCOMPARE(int(seam.Ask(QStringLiteral("I/O is unavailable in this model."))), int(Answer::Cancel));
    QVERIFY(driver.Done());
}

void TestWidgetSeam::fromAnotherThread()
{
    CWidgetSeam seam;
    // The worker finds the seam through Seam(), so it must be installed before the thread starts.
    InstallSeam(&seam);
    std::atomic<int> answer{-1};
    QThread* worker = QThread::create([&answer] {
        answer = int(Seam().Message(QStringLiteral("Clear all data? Yes or No ?"), Buttons::YesNo, {}, Answer::No));
    });
    CModalDriver driver([](QDialog* d) {
        QVERIFY(QThread::currentThread() == QCoreApplication::instance()->thread());
        Click(qobject_cast<QMessageBox*>(d)->button(QMessageBox::Yes));
    });
    worker->start();
    // This wait handles events, which lets the box open and be clicked in this thread. Blocking in
    // wait() here would leave the worker waiting for an answer that cannot come.
    QTRY_COMPARE(answer.load(), int(Answer::Yes));
    QVERIFY(worker->wait(5000));
    // A QThread must have finished before it is deleted, hence the checked wait() above.
    delete worker;
    // The seam lives on this function's stack, so the global pointer is reset before it goes out
    // of scope.
    InstallSeam(nullptr);
    QVERIFY(driver.Done());
}

void TestWidgetSeam::saveFileDialog()
{
    CTestHome home;
    // The test types into the dialog's own line edit, which needs Qt's widget dialog and not the
    // platform's.
    CWidgetSeam seam(CWidgetSeam::FileDialogs::Widgets);
    CMessageSeam::FileRequest request;
    request.mode = CMessageSeam::FileRequest::Mode::Save;
    request.folder = home.Path();
    // A wildcard is no proposal for a name: the callback expects the name field to be empty.
    request.fileName = QStringLiteral("*.kdp");
    request.filter = QStringLiteral("*.kdp");
    request.defaultSuffix = QStringLiteral("kdp");
    request.confirmOverwrite = true;
    CModalDriver driver([&](QDialog* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->directory().absolutePath(), home.Path());
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("*.kdp")});
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("kdp"));
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QVERIFY(name->text().isEmpty());
        // Typing "office" without an ending must return office.kdp in the requested folder, so the
        // default suffix is really applied.
        QTest::keyClicks(name, QStringLiteral("office"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    QCOMPARE(seam.FileName(request), home.File(QStringLiteral("office.kdp")));
    QVERIFY(driver.Done());
}

void TestWidgetSeam::openFileDialogCancelled()
{
    CTestHome home;
    CWidgetSeam seam(CWidgetSeam::FileDialogs::Widgets);
    CMessageSeam::FileRequest request;
    // The mode is left at its default, which the callback expects to be opening an existing file.
    request.folder = home.Path();
    request.filter = QStringLiteral("(*.kdp)");
    CModalDriver driver([](QDialog* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        d->reject();
    });
    // Rejecting the dialog is reported as an empty file name.
    QVERIFY(seam.FileName(request).isEmpty());
    QVERIFY(driver.Done());
}

QTEST_MAIN(TestWidgetSeam)
#include "tst_widgetseam.moc"
