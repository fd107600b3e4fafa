// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Aborts the process, naming the step, when a step runs longer than its limit: a hang would
// otherwise surface only as a CTest timeout that says nothing about where it hung.
class Watchdog
{
public:
    using Clock = std::chrono::steady_clock;

    // Marks one step as running for as long as it lives.
    class Step
    {
    public:
        Step(Watchdog &watchdog, const QByteArray &what, Clock::duration limit)
            : m_watchdog(watchdog)
        {
            m_watchdog.begin(what, limit);
        }
        ~Step() { m_watchdog.end(); }
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        Watchdog &m_watchdog;
    };

    Watchdog()
        : m_thread([this] { watch(); })
    { }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    void begin(const QByteArray &what, Clock::duration limit)
    {
        const std::lock_guard lock(m_mutex);
        m_what = what;
        m_deadline = Clock::now() + limit;
        m_limit = limit;
        m_busy = true;
    }
    void end()
    {
        const std::lock_guard lock(m_mutex);
        m_busy = false;
    }
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(50));
            if (m_busy && Clock::now() > m_deadline) {
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(m_limit);
                qFatal("%s did not return within %lld ms", m_what.constData(),
                       static_cast<long long>(ms.count()));
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_busy = false;
    QByteArray m_what;
    Clock::time_point m_deadline;
    Clock::duration m_limit {};
    std::thread m_thread; // last: starts once the members above exist
};
