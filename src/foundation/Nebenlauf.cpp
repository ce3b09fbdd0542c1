/*
 * Runs one job at a time on a single worker thread that sleeps on a condition variable. Starte
 * hands over the job and sets bArbeit; Lauf runs it and clears bArbeit; Warte waits for that
 * clearing; the destructor sets bEnde and joins the thread.
 */
#include "foundation/Nebenlauf.h"

#include <system_error>
#include <utility>

Nebenlauf::~Nebenlauf()
{
    // Without a worker there is nothing to stop, either because no job was ever started or because
    // the thread could not be made.
    if (!faden.joinable())
        return;
    {
        std::lock_guard<std::mutex> l(sperre);
        bEnde = true;
    }
    signal.notify_all();
    faden.join();
}

bool Nebenlauf::Starte(std::function<void()> job)
{
    if (bFehlt || !job)
        return false;
    if (!faden.joinable())
    {
        try
        {
            faden = std::thread(&Nebenlauf::Lauf, this);
        }
        catch (const std::system_error&)
        {
            bFehlt = true;
            return false;
        }
    }
    {
        std::lock_guard<std::mutex> l(sperre);
        aufgabe = std::move(job);
        bArbeit = true;
    }
    signal.notify_all();
    return true;
}

void Nebenlauf::Warte()
{
    std::unique_lock<std::mutex> l(sperre);
    signal.wait(l, [this] { return !bArbeit; });
}

void Nebenlauf::Lauf()
{
    std::unique_lock<std::mutex> l(sperre);
    for (;;)
    {
        signal.wait(l, [this] { return bArbeit || bEnde; });
        // bEnde is checked before bArbeit, so a job still pending when the object ends is dropped
        // and never run.
        if (bEnde)
            return;
        // The job is moved out and run without the lock, so Warte can wait and the destructor can
        // set bEnde meanwhile.
        std::function<void()> job = std::move(aufgabe);
        l.unlock();
        job();
        l.lock();
        bArbeit = false;
        signal.notify_all();
    }
}
