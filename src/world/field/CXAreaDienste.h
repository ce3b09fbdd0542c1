#pragma once
// The services of the world that the things living in a play area (bodies,
// ships, tasks and instruments) may use: the random pool, the display list,
// the sounds, the message ticker, the texts, the world tick and the pause
// state. They reach them through their area (CXYphorinFeld::GibDienste) and
// nothing else of the world; the world implements them.

#include "foundation/CXString.h"

#include <cstdint>

class CXZufall;
class CXZeichnen;
class CXKrachVrw;
class CXInfo;
class CXBedienung;
class CXYphorinFeld;
class CXMobile;
class CXAreaMbl;

class CXAreaDienste
{
public:
    virtual ~CXAreaDienste() = default;

    // The world's random pool; null without one.
    virtual CXZufall* GibZufall() const = 0;
    // The display list of the frame; null without one.
    virtual CXZeichnen* GibZeichnen() const = 0;
    // The sound effects; may be null.
    virtual CXKrachVrw* GibKrach() const = 0;
    // The message ticker; may be null.
    virtual CXInfo* GibInfo() const = 0;
    // The language text of a key; the default when there is none.
    virtual CXString Text(const CXString& sSchluessel, const CXString& sVorgabe) const = 0;
    // The world tick: counts the unpaused steps since the scene was built.
    virtual std::uint32_t GibWeltTakt() const = 0;
    // True while the world is paused (no single steps pending).
    virtual bool IstPausiert() const = 0;
    // The unlock threshold of feature k (0 to 6), and whether the current
    // level has reached it; outside a level every feature is free.
    virtual int FreischaltStufe(const int& k) const
    {
        (void)k;
        return 0;
    }
    virtual bool IstFunktionFrei(const int& k) const { return k >= 0 && k < 7; }
    // The player command table as the ship panels' widgets see it; null
    // without one (the panels then ignore the pointer).
    virtual CXBedienung* GibBefehlsTafel() const { return nullptr; }
    // Sets the world mode (1 play, 11 while a panel field takes typed text).
    virtual void SetzeWeltModus(const int& lModus) { (void)lModus; }
    // Count of player command n in the world's command table (0 without
    // one or outside the table), and setting it.
    virtual std::int32_t BefehlsAnzahl(const int& n) const
    {
        (void)n;
        return 0;
    }
    virtual void SetzeBefehlsAnzahl(const int& n, const std::int32_t& v)
    {
        (void)n;
        (void)v;
    }
    // Presses of key n of the in-game keyboard; clearing every key.
    virtual std::int32_t TastenAnzahl(const int& n) const
    {
        (void)n;
        return 0;
    }
    virtual void LoescheTasten() {}
    // Adds points to the player's bonus counter while a numbered level is
    // played and there is a player.
    virtual void AddiereBonus(const int& lPunkte) { (void)lPunkte; }
    // A game was started: a numbered level is being played.
    virtual bool IstLevelSpiel() const { return false; }
    // The world's cursor-visible flag.
    virtual bool IstZeigerSichtbar() const { return false; }
    // The in-game mouse's pointer is shown; showing or hiding it (and the
    // window's) without touching the world's cursor-visible flag.
    virtual bool IstSpielZeigerSichtbar() const { return false; }
    virtual void SetzeZeigerSichtbar(const bool& bAn) { (void)bAn; }
    // Puts level dialog n of the field into its waiting state; false when the
    // field has no level dialogs.
    virtual bool SetzeDialogWartend(CXYphorinFeld* pFeld, const int& n)
    {
        (void)pFeld;
        (void)n;
        return false;
    }

    // Has the world run its next step even while paused (one single step),
    // so a change made while paused is shown.
    virtual void FordereEinzelSchritt() {}

    // The world's switch that hides the on-screen texts.
    virtual bool SindAnzeigenAus() const { return false; }
    // The ejection spray of the explosion controller of the body's area at
    // the body; false when there is no body, area or controller.
    virtual bool Ausstoss(const CXMobile* pKoerper)
    {
        (void)pKoerper;
        return false;
    }
    // The in-game mouse is active and this frame's poll found its pointer
    // over the active area's overview window.
    virtual bool IstMausUeberUebersicht() const { return false; }
    // The main window has the input focus.
    virtual bool HatFensterFokus() const { return true; }

    // ---- the player's ship and its level
    // Pauses the world, its sound and music with it (the gravest alarms of
    // the player's ship; the travel computer at its turning point and on
    // arrival).
    virtual void PausiereWelt() {}
    // One frame of the player's level scoring: the ship while its level
    // runs, null once the level is lost. Only while a level numbered 1 to 999
    // is played and there is a player.
    virtual void BewerteLevel(CXAreaMbl* pMbl) { (void)pMbl; }
    // The result panel of the player's ship and, once the level of the
    // ship's area has ended, the result message below it. Only while a game
    // runs in a level from 1 on and there is a player.
    virtual void ZeichneLevelErgebnis(CXAreaMbl* pMbl) { (void)pMbl; }
    // The bonus task's change of the player's bonus counter: a negative
    // value sets the counter to its magnitude, any other value adds to it.
    // Nothing without a player.
    virtual void AendereBonus(const int& lWert) { (void)lWert; }

    // ---- Ships: construction ----
    // The overload flag that new engines take: the world's overload value
    // while its overload switch is set, else on.
    virtual bool UeberlastFuerTreibWerke() const { return true; }

protected:
    CXAreaDienste() = default;
    CXAreaDienste(const CXAreaDienste&) = default;
    CXAreaDienste& operator=(const CXAreaDienste&) = default;
};
