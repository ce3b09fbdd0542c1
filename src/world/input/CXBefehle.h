#pragma once
// Player command table: one entry {state, count} for each command number 0
// to 220. Input sources trigger numbers; once per input tick every state
// moves one step toward 0 and the dispatch hands the table to the handler
// set of the current world mode, whose handlers test, act on and clear the
// entries they know. The table owns the in-game keyboard and mouse.
//
// States: below 0 locked (triggers refused), 0 idle, 1 triggered, 2
// triggered by a deferred command (aged to 1 by the next input tick).

#include "ui/CXBedienung.h"

#include <cstdint>

class CXYphorinWelt;
class CXMausImSpiel;
class CXTastaturImSpiel;
class CXAuswahl;

class CXBefehle : public CXBedienung
{
public:
    static constexpr int klAnzahl = 221;

    struct Eintrag
    {
        std::int32_t lZustand = 0;
        // Accepted triggers since construction; nothing reads or resets it.
        std::int32_t lAnzahl = 0;
    };

    // Builds the table with the world's in-game keyboard and mouse; the mouse
    // is bound to the main window's render window (when there is one). The
    // caller stores the table in the world.
    explicit CXBefehle(CXYphorinWelt* pWelt);
    CXBefehle(const CXBefehle&) = delete;
    CXBefehle& operator=(const CXBefehle&) = delete;
    ~CXBefehle() override;

    // Triggers command n unless it is locked: state 1, pending, count + 1.
    void LoeseAus(const int& n);
    // The deferred player command: state 2, pending, count + 1, unless n is
    // outside 0..220 or locked (then nothing changes). True when accepted.
    bool LoeseVerzoegertAus(const int& n);
    // State of n := 0.
    void Loesche(const int& n);
    // A positive state is lowered by 1 (true); otherwise nothing (false).
    bool Verbrauche(const int& n);
    int GibZustand(const int& n) const { return tabBefehle[n].lZustand; }
    // Sets a state directly, e.g. a negative one to lock n for as many ticks.
    void SetzeZustand(const int& n, const int& lZustand) { tabBefehle[n].lZustand = lZustand; }

    CXMausImSpiel* GibMaus() const { return pMaus; }
    CXTastaturImSpiel* GibTastatur() const { return pTastatur; }
    // Left or right Control (Alt) held at the last keyboard poll.
    bool IstStrg() const;
    bool IstAlt() const;
    // The mouse exists and shows its pointer.
    bool IstMausAktiv() const;

    // Ageing, the first step of the input tick: every state one step toward
    // 0. True when an entry above 13 had a nonzero state before.
    bool Altere();
    // The rest of the input tick after the ageing, while the window has the
    // focus: the mouse polls and triggers its commands and refreshes its
    // points, the keyboard polls; activity of either sets bEnde. The result
    // (mouse present, or bAnstehend from Altere, or keyboard activity) is
    // stored as the last input result and, when true, the dispatch runs.
    bool EingabeTakt(const bool& bAnstehend, std::uint8_t& bEnde);
    // The dispatch by world mode; acts only while a trigger is pending.
    void Verteile();

    // Handler sets of the world modes 1 (game), 8 (bearing selection), 9
    // (flight-path selection) and 10 (jump-target selection).
    void SpielBefehle();
    void PeilMessungBefehle();
    void FlugBahnBefehle();
    void SprungZielBefehle();
    // Parts of the game set: zoom, scroll, the play area's objects (with the
    // player's ship and the markings), and what the selection modes share.
    void ZoomBefehle();
    void ScrollBefehle();
    // bRuhend: the world was paused idle when the game set started.
    void ObjektBefehle(const bool& bRuhend);
    void ObjektSchiffBefehle();
    void ObjektMarkenBefehle(const bool& bRuhend);
    CXAuswahl* AuswahlBeginn(const int& lSchalter, const char* szAbgelehnt);
    // Command n is triggered (state above 0).
    bool Aktiv(const int& n) const;

    // What the widgets use of the table and its in-game mouse and keyboard.
    bool IstZeigerAktiv() const override;
    int GibZeigerX() const override;
    int GibZeigerY() const override;
    int GibZeigerDX() const override;
    int GibZeigerDY() const override;
    int GibZeigerRad() const override;
    int GibMausAktion() const override;
    CXString GibTaste() const override;
    int GibBefehlsZustand(const int& n) const override;
    void SetzeBefehlsZustand(const int& n, const int& lZustand) override;
    void VersetzeZeiger(const CXPkt& pk) override;
    int GibZeigerArt() const override;
    int GibZeigerArtWunsch() const override;
    void SetzeZeigerArtWunsch(const int& lArt) override;

    Eintrag tabBefehle[klAnzahl];
    std::uint8_t bAnstehend = 0;
    std::uint8_t bLetzteEingabe = 0;
    CXYphorinWelt* pWelt = nullptr;
    CXTastaturImSpiel* pTastatur = nullptr;
    CXMausImSpiel* pMaus = nullptr;

private:
    void Zaehle(const int& n);
};
