#pragma once
// Shared steps of the accident tasks: finding the ship the accident happens
// to, the damage rule of a hit part, the damage to the whole ship, the
// disabled case, the sounds and the speech bubble with the bridge report.

#include "foundation/CXString.h"

#include <cstdint>
#include <initializer_list>

class CXAfgb;
class CXAreaMbl;
class CXMobile;

// The buoy type of the report's speech bubble and its lifetime in frames.
inline constexpr int klUnfallBlase = 100003;
inline constexpr int klUnfallBlaseDauer = 200;

// The strength as used: NaN counts as 0, anything else is held in [0, 1].
double UnfallStaerke(const double& dStaerke);
// The frame's start shared by every accident: without an owner false (the
// task stays armed); otherwise the task's signal entry is cleared and the
// target is the owner, or the body named sObjekt in the owner's store. A
// name that finds no body ends the task and gives false.
bool BeginneUnfall(CXAfgb* pAufgabe, CXMobile* pBesitzer, const CXString& sObjekt, CXMobile*& pZiel);
// The body an accident's status test looks at: the owner or the named body;
// null when missing.
CXMobile* UnfallZiel(CXMobile* pBesitzer, const CXString& sObjekt);
// The part's new condition after a hit: max(faktor x c, 0.01), where a
// product that differs from 0.01 only by rounding counts as 0.01. Above 0.01
// the part takes it; at 0.01 the ship is disabled instead.
double UnfallZustand(const double& dFaktor, const double& c);
// The whole ship loses a quarter of the strength of its condition through
// its repair rule (never below 0.01), and its impact sound is requested.
void BeschaedigeSchiff(CXAreaMbl* s, const double& dStaerke);
// The part is wrecked: the ship is marked removed (which raises the store's
// removal counter) and left to the scrapping of its next step.
void LegeSchiffStill(CXAreaMbl* s);
// The condition of the plant that serves the ship (its own, else its
// compound owner's); 0 without ship or plant.
double KraftWerkZustand(const CXAreaMbl* s);
// The engine's mean of its own and its tank's condition; 0 without ship or
// engine.
double TreibWerkMittel(const CXAreaMbl* s);
// The sounds, in order, through the world's sound set.
void SpieleUnfallKlaenge(const CXMobile* p, std::initializer_list<const char*> klaenge);
// The first line of a report: the world text of the key, else the built-in
// text.
CXString UnfallKopf(const CXMobile* pBesitzer, const char* szSchluessel, const char* szVorgabe);
// "Zustand: <part>(%d%%) * Gesamt(%d%%)" with both values x 100, truncated.
CXString UnfallStatus(const char* szTeil, const double& dTeil, const double& dGesamt);
// The speech bubble at the target with the head line, the report lines and
// the status line. Nothing when the buoy cannot be made.
void ZeigeUnfallBericht(CXMobile* pZiel, const CXString& sKopf, std::initializer_list<const char*> zeilen,
                        const CXString& sStatus);
