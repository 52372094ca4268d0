// SPDX-License-Identifier: MIT
#pragma once
// A traffic trace written to a file as it happens (kdctl --trace FILE):
// the header line, then one line per entry, each one flushed, so that the
// file holds everything up to the moment a run ends, however it ends.

#include "serial/TrafficSink.h"

#include <QFile>
#include <QMutex>
#include <QString>

class CTrafficFile : public CTrafficSink
{
public:
    // Creates (or empties) the file and writes the header; false with the
    // reason in `error` when it cannot.
    bool Open(const QString& path, QString* error);
    // Closes the file; false with the reason when a line could not be written.
    bool Close(QString* error);

protected:
    void Take(const CTrafficEntry& entry) override;

private:
    QMutex m_mutex;
    QFile m_file;
    QString m_strError;  // the first failed write
};
