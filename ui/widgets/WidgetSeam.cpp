// SPDX-License-Identifier: MIT
#include "ui/widgets/WidgetSeam.h"

#include "ui/widgets/DlgAsk.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

namespace {

// Runs `f` on the application's thread and returns its result.
template <typename F>
auto OnGuiThread(F f) -> decltype(f())
{
    QCoreApplication* app = QCoreApplication::instance();
    // Already on the application's thread, `f` must run directly: a blocking queued call to one's
    // own thread would deadlock.
    if (!app || QThread::currentThread() == app->thread())
        return f();
    decltype(f()) result{};
    // The caller blocks until the lambda has run, which keeps the references to `result` and `f`
    // valid. The application's thread has to be processing events, or the wait does not end.
    QMetaObject::invokeMethod(
        app, [&result, &f] { result = f(); }, Qt::BlockingQueuedConnection);
    return result;
}

QWidget* DialogParent()
{
    // A modal dialog already open becomes the parent, so the new one stacks above it. With no
    // active window either, the result is null and the dialog has no parent.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::StandardButton ButtonOf(CMessageSeam::Answer answer)
{
    switch (answer) {
    case CMessageSeam::Answer::Ok:
        return QMessageBox::Ok;
    case CMessageSeam::Answer::Cancel:
        return QMessageBox::Cancel;
    case CMessageSeam::Answer::Yes:
        return QMessageBox::Yes;
    case CMessageSeam::Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

CMessageSeam::Answer AnswerOf(int button, CMessageSeam::Answer fallback)
{
    switch (button) {
    case QMessageBox::Ok:
        return CMessageSeam::Answer::Ok;
    case QMessageBox::Cancel:
        return CMessageSeam::Answer::Cancel;
    case QMessageBox::Yes:
        return CMessageSeam::Answer::Yes;
    case QMessageBox::No:
        return CMessageSeam::Answer::No;
    // Any other result of exec() ends here, and the caller chooses what it means.
    default:
        return fallback;
    }
}

}  // namespace

CMessageSeam::Answer CWidgetSeam::Message(const QString& text, Buttons buttons, const QString& caption,
                                          Answer defaultAnswer)
{
    return OnGuiThread([&] {
        QMessageBox box(DialogParent());
        box.setWindowTitle(caption.isEmpty() ? QString::fromLatin1(kDefaultCaption) : caption);
        box.setTextFormat(Qt::PlainText);
        box.setText(DisplayLines(text));
        // Each set of buttons picks its mildest answer for a box closed without a choice: Cancel
        // where there is one, else No, and Ok when that is the only button.
        Answer escape = Answer::Ok;
        switch (buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            escape = Answer::Cancel;
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            escape = Answer::No;
            break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            escape = Answer::Cancel;
            break;
        }
        // A default answer that has no button in this box finds null here, and the choice of
        // default button is left to Qt.
        if (QAbstractButton* def = box.button(ButtonOf(defaultAnswer)))
            box.setDefaultButton(static_cast<QPushButton*>(def));
        // Closing the box without a button gives the answer of Escape.
        return AnswerOf(box.exec(), escape);
    });
}

CMessageSeam::Answer CWidgetSeam::Ask(const QString& text)
{
    return OnGuiThread([&] {
        CDlgAsk dlg(DialogParent());
        dlg.m_strText = text;
        // Escape and closing the window reject the dialog just as the Cancel button does, so they
        // also give Cancel.
        return dlg.exec() == QDialog::Accepted ? Answer::Ok : Answer::Cancel;
    });
}

QString CWidgetSeam::FileName(const FileRequest& request)
{
    return OnGuiThread([&] {
        QFileDialog dlg(DialogParent(), QString(), request.folder);
        dlg.setOption(QFileDialog::DontUseNativeDialog, m_fileDialogs == FileDialogs::Widgets);
        const bool save = request.mode == FileRequest::Mode::Save;
        dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Saving may name a file that does not exist yet; opening accepts only one that does.
        dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!request.filter.isEmpty())
            dlg.setNameFilter(request.filter);
        dlg.setDefaultSuffix(request.defaultSuffix);
        // The option is phrased the other way round from the request, hence the negation.
        dlg.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        // A pattern such as "*.kdp" is the filter, not a name to start with.
        if (!request.fileName.isEmpty() && !request.fileName.contains(QLatin1Char('*')))
            dlg.selectFile(request.fileName);
        // An empty string tells the caller that no file was chosen.
        if (dlg.exec() != QDialog::Accepted)
            return QString();
        return dlg.selectedFiles().value(0);
    });
}
