// SPDX-License-Identifier: MIT
#pragma once
// The small ask dialog: a message with "OK" and "Cancel". Some callers only
// use it to show a message.

#include <QDialog>

class QLabel;

class CDlgAsk : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgAsk(QWidget* parent = nullptr);

    QString m_strText;  // the message; a carriage return breaks the line

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_stText;
};

// Carriage returns in a message break its lines on screen.
QString DisplayLines(const QString& text);
