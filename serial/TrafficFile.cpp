// SPDX-License-Identifier: MIT
#include "serial/TrafficFile.h"

#include "protocol/TrafficFormat.h"

// Writes a trace as text, one line per entry, flushed at once. One mutex covers the file and the
// error text, and after the first failed write Take drops later entries until Close reports that
// failure.
bool CTrafficFile::Open(const QString& path, QString* error)
{
    QMutexLocker lock(&m_mutex);
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate) || m_file.write(TrafficHeader()) < 0 ||
        !m_file.flush()) {
        *error = m_file.errorString();
        m_file.close();
        return false;
    }
    m_strError.clear();
    return true;
}

bool CTrafficFile::Close(QString* error)
{
    QMutexLocker lock(&m_mutex);
    if (m_file.isOpen())
        m_file.close();
    // Closing can fail too, so the file's error is checked afterwards; an earlier write failure
    // keeps its own text.
    if (m_strError.isEmpty() && m_file.error() != QFileDevice::NoError)
        m_strError = m_file.errorString();
    *error = m_strError;
    return m_strError.isEmpty();
}

void CTrafficFile::Take(const CTrafficEntry& entry)
{
    QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen() || !m_strError.isEmpty())
        return;
    const QByteArray line = TrafficLine(entry);
    if (m_file.write(line) != line.size() || !m_file.flush())
        m_strError = m_file.errorString();
}
