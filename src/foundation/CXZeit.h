#pragma once
// Millisecond clock on the monotonic counter. One instance paces the main
// loop (WarteAufTakt busy-waits out the rest of each frame while it drains
// the window's events); others serve as stopwatches (Neustart, Vergangen).
// VerarbeiteEreignisse is the only reader of the window's event queue.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <functional>

namespace sf
{
class Event;
class Window;
}
class CXMaus;
class CXSfmlWindow;
class CXStdioFile;
class CXTastatur;

// Frames-per-second estimate kept by WarteAufTakt; 0 at program start.
extern std::int32_t glBilderProSekunde;

class CXZeit : public CXObjekt
{
public:
    CXZeit();
    CXZeit(const CXZeit&) = delete;
    CXZeit& operator=(const CXZeit&) = delete;
    ~CXZeit() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Starts a measurement now.
    void Neustart();
    // Milliseconds since the start (0 while the start is 0).
    double Vergangen();
    // Waits until more than dTakt ms have passed since the frame's start,
    // draining events meanwhile; starts the next frame and returns the idle
    // time dTakt - work (negative when the work took longer than a frame).
    double WarteAufTakt(sf::Window* quelle, CXSfmlWindow* fenster, CXTastatur* tastatur, CXMaus* maus);
    // Drains the source window's event queue (nothing without a source).
    void VerarbeiteEreignisse(sf::Window* quelle, CXSfmlWindow* fenster, CXTastatur* tastatur, CXMaus* maus);
    // Handles one event as VerarbeiteEreignisse does.
    void VerarbeiteEreignis(const sf::Event& ereignis, sf::Window* quelle, CXSfmlWindow* fenster, CXTastatur* tastatur,
                            CXMaus* maus);
    // Opens (creates or empties) the log file; false when one is open, the
    // path is empty or the file cannot be opened.
    bool OeffneProtokoll(const CXString& ordner, const CXString& pfad);

    // The current time in ms from the clock's time source.
    double GibZeit();
    // Replaces the time source (ms, positive); an empty function restores
    // the counter. Lets tests drive the clock without waiting.
    void SetzeZeitQuelle(std::function<double()> quelle);

    double dStart = 0.0;
    double dJetzt = 0.0;
    double dMsProZaehler = 1.0;
    double dTakt = 1000.0;
    std::int64_t llFrequenz = 0;
    std::uint8_t bHochAufgeloest = 0;
    std::uint8_t bFokus = 1;
    std::int32_t lReserve = 0;
    CXStdioFile* pProtokoll = nullptr;

private:
    std::function<double()> fnZeitQuelle;
};
