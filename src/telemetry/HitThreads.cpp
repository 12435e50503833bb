#include "telemetry/HitThreads.h"

#include <QThread>

struct HitThreads::Hit {
    std::mutex mutex;
    bool stopped = false;
    std::function<void()> onStop; // set while the hit's request is in flight
    std::unique_ptr<QThread> thread;
};

namespace {
// The hit whose thread this is (none on any other thread).
thread_local HitThreads::Hit* t_hit = nullptr;
} // namespace

HitThreads::~HitThreads()
{
    stopAll();
}

void HitThreads::start(std::function<void()> work)
{
    std::lock_guard lock(m_mutex);
    if (m_stopping)
        return;
    reapFinished();
    auto hit = std::make_shared<Hit>();
    Hit* raw = hit.get();
    hit->thread.reset(QThread::create([raw, work = std::move(work)] {
        t_hit = raw;
        try {
            if (!stopRequested())
                work();
        } catch (...) {
            // A failing hit ends quietly; no other hit is affected.
        }
        t_hit = nullptr;
    }));
    hit->thread->setObjectName(QStringLiteral("usage-hit"));
    m_hits.push_back(hit);
    hit->thread->start();
}

void HitThreads::reapFinished()
{
    std::erase_if(m_hits, [](const std::shared_ptr<Hit>& h) {
        if (!h->thread->isFinished())
            return false;
        h->thread->wait();
        return true;
    });
}

void HitThreads::waitAll()
{
    std::vector<std::shared_ptr<Hit>> hits;
    {
        std::lock_guard lock(m_mutex);
        hits = m_hits;
    }
    for (const auto& h : hits)
        h->thread->wait();
    std::lock_guard lock(m_mutex);
    reapFinished();
}

void HitThreads::stopAll()
{
    std::vector<std::shared_ptr<Hit>> hits;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        hits = m_hits;
    }
    for (const auto& h : hits) {
        std::lock_guard lock(h->mutex);
        h->stopped = true;
        if (h->onStop)
            h->onStop();
    }
    for (const auto& h : hits)
        h->thread->wait();
    std::lock_guard lock(m_mutex);
    m_hits.clear();
}

int HitThreads::running() const
{
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const auto& h : m_hits)
        if (!h->thread->isFinished())
            ++n;
    return n;
}

bool HitThreads::stopRequested()
{
    if (!t_hit)
        return false;
    std::lock_guard lock(t_hit->mutex);
    return t_hit->stopped;
}

HitThreads::StopScope::StopScope(std::function<void()> onStop)
{
    if (!t_hit)
        return;
    std::lock_guard lock(t_hit->mutex);
    if (t_hit->stopped)
        m_stopped = true;
    else
        t_hit->onStop = std::move(onStop);
}

HitThreads::StopScope::~StopScope()
{
    if (!t_hit)
        return;
    std::lock_guard lock(t_hit->mutex);
    t_hit->onStop = nullptr;
}
