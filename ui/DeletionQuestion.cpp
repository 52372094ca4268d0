// SPDX-License-Identifier: MIT
#include "ui/DeletionQuestion.h"

#include "model/MessageSeam.h"

QString EventsOfKeysText(int events, int keys)
{
    return QStringLiteral("%1 %2 of %3 %4")
        .arg(events)
        .arg(events == 1 ? QStringLiteral("event") : QStringLiteral("events"))
        .arg(keys)
        .arg(keys == 1 ? QStringLiteral("key") : QStringLiteral("keys"));
}

bool ConfirmDeletion(const QString& deletion, int events)
{
    const QString text = deletion + (events == 1 ? QStringLiteral("\rDelete it?") : QStringLiteral("\rDelete them?"));
    return Seam().Message(text, CMessageSeam::Buttons::YesNo, QStringLiteral("Attention:"), CMessageSeam::Answer::No) ==
           CMessageSeam::Answer::Yes;
}
