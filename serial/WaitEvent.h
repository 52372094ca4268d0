// SPDX-License-Identifier: MIT
#pragma once
// An automatically resetting event between threads: Set wakes one Wait
// (or lets the next one through at once), and a Wait that succeeds resets it.

#include <chrono>
#include <condition_variable>
#include <mutex>

class CWaitEvent
{
public:
    void Set()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bSignalled = true;
        }
        m_cv.notify_one();
    }
    void Reset()
    {
        std::lock_guard lock(m_mutex);
        m_bSignalled = false;
    }
    // True when the event was set within `ms` milliseconds.
    bool Wait(int ms)
    {
        std::unique_lock lock(m_mutex);
        if (!m_cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_bSignalled; }))
            return false;
        m_bSignalled = false;
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bSignalled = false;
};
