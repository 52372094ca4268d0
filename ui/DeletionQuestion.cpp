// SPDX-License-Identifier: MIT
#include "ui/DeletionQuestion.h"

#include "model/MessageSeam.h"

#include <QCoreApplication>

// Words and asks the question that precedes a deletion. EventsOfKeysText chooses singular or
// plural for each count by itself, so 1 and 3 give "1 event of 3 keys", and 0 takes the plural.
// ConfirmDeletion appends the closing question to the caller's text and puts it through the
// message seam.
QString EventsOfKeysText(int events, int keys)
{
    return QCoreApplication::translate("DeletionQuestion", "%1 %2 of %3 %4")
        .arg(events)
        .arg(events == 1 ? QCoreApplication::translate("DeletionQuestion", "event")
                         : QCoreApplication::translate("DeletionQuestion", "events"))
        .arg(keys)
        .arg(keys == 1 ? QCoreApplication::translate("DeletionQuestion", "key")
                       : QCoreApplication::translate("DeletionQuestion", "keys"));
}

bool ConfirmDeletion(const QString& deletion, int events)
{
    // The count decides between "it" and "them" and nothing else; a count of 0 asks as well.
    const QString text = deletion + (events == 1 ? QCoreApplication::translate("DeletionQuestion", "\rDelete it?")
                                                 : QCoreApplication::translate("DeletionQuestion", "\rDelete them?"));
    // Any answer other than Yes counts as a refusal.
    return Seam().Message(text, CMessageSeam::Buttons::YesNo,
                          QCoreApplication::translate("DeletionQuestion", "Attention:"),
                          CMessageSeam::Answer::No) == CMessageSeam::Answer::Yes;
}
