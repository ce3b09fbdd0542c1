#pragma once
// One worker thread beside the caller, running one job at a time: the caller
// starts a job, does its own share, and waits for the job. The thread is made
// at the first job and ends with the object.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class Nebenlauf
{
public:
    Nebenlauf() = default;
    Nebenlauf(const Nebenlauf&) = delete;
    Nebenlauf& operator=(const Nebenlauf&) = delete;
    ~Nebenlauf();

    // Starts the job on the worker. False when no thread could be made; the
    // caller then runs the job itself. A started job must be waited for
    // before the next one starts.
    bool Starte(std::function<void()> job);
    // Returns once the started job is done (at once when none runs).
    void Warte();

private:
    void Lauf();

    std::thread faden;
    std::mutex sperre;
    std::condition_variable signal;
    std::function<void()> aufgabe;
    bool bArbeit = false;
    bool bEnde = false;
    bool bFehlt = false;
};
