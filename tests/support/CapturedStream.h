// SPDX-License-Identifier: MIT
#pragma once
// Catches what this process writes to stdout or stderr while it lives, at
// the level of the file descriptor, so that a program's code run inside
// the test is checked byte for byte as the program's own output would be.

#include <QByteArray>

#include <cstdio>

#include <unistd.h>

class CCapturedStream
{
public:
    // `stream` is stdout or stderr.
    explicit CCapturedStream(FILE* stream) : m_stream(stream), m_fd(fileno(stream))
    {
        std::fflush(m_stream);
        m_file = std::tmpfile();
        m_saved = ::dup(m_fd);
        if (m_file && m_saved >= 0 && ::dup2(fileno(m_file), m_fd) >= 0)
            m_bCapturing = true;
    }
    CCapturedStream(const CCapturedStream&) = delete;
    CCapturedStream& operator=(const CCapturedStream&) = delete;
    ~CCapturedStream()
    {
        Stop();
        if (m_file)
            std::fclose(m_file);
    }

    // False when the stream could not be redirected (it is then left alone).
    bool IsCapturing() const { return m_bCapturing; }

    // Puts the stream back and returns what was written to it.
    QByteArray Stop()
    {
        if (m_bCapturing) {
            std::fflush(m_stream);
            ::dup2(m_saved, m_fd);
            m_bCapturing = false;
            std::rewind(m_file);
            char buffer[4096];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
                m_text.append(buffer, qsizetype(n));
        }
        if (m_saved >= 0) {
            ::close(m_saved);
            m_saved = -1;
        }
        return m_text;
    }

private:
    FILE* const m_stream;
    const int m_fd;
    FILE* m_file = nullptr;
    int m_saved = -1;
    bool m_bCapturing = false;
    QByteArray m_text;
};
