// SPDX-License-Identifier: MIT
#pragma once
// Runs a job once, after a widget has been painted for the first time: work
// the first picture does not need (the main window's icon and its hidden
// action pages) does not delay it.

#include <QObject>

#include <functional>

class QWidget;

class CAfterFirstPaint : public QObject
{
    Q_OBJECT

public:
    // The object belongs to `widget` and deletes itself once `job` has run.
    static void Run(QWidget* widget, std::function<void()> job);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CAfterFirstPaint(QWidget* widget, std::function<void()> job);

    std::function<void()> m_job;
};
