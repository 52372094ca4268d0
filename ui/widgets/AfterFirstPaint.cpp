// SPDX-License-Identifier: MIT
#include "ui/widgets/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

// Watches the widget as its child and event filter, queues the job at the first paint and then
// deletes itself; a widget destroyed earlier takes the pending job with it.
CAfterFirstPaint::CAfterFirstPaint(QWidget* widget, std::function<void()> job) : QObject(widget), m_job(std::move(job))
{
    widget->installEventFilter(this);
}

void CAfterFirstPaint::Run(QWidget* widget, std::function<void()> job)
{
    new CAfterFirstPaint(widget, std::move(job));
}

bool CAfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // Removed at once, so that later paints cannot queue the job again.
        watched->removeEventFilter(this);
        // Queued: the paint event is delivered first.
        QTimer::singleShot(0, this, [this] {
            m_job();
            deleteLater();
        });
    }
    return false;
}
