#pragma once
// One bearing from an origin body to a target body: distance, direction,
// relative, shear and closing speed, pull, circular speed and period, flight
// time, orbit type, landing data and the panel texts. The bearing holds ids
// only and finds its bodies anew in every operation.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXMobGeo;
class CXMobile;
class CXYphorinAreaObj;
class CXYphorinArea;

class CXPeilMess : public CXObjekt
{
public:
    CXPeilMess();
    // CXPeilMessZwischen.
    CXPeilMess(const std::int32_t& lVon, const std::int32_t& lArtVonNeu, const std::int32_t& lNach,
               const std::int32_t& lArtNachNeu);
    ~CXPeilMess() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    void SetzeVorgaben();
    // One computation; false when the store is missing, an id is 0, a kind
    // is not 1..3 or a body is gone (then the bearing is dead).
    bool Berechne(CXYphorinAreaObj* pObjekte);

    // Drawing (panel, landing sketch, travel computer, framing).
    void ZeichneTafel(CXYphorinAreaObj* pObjekte, CXPunkt& pkTafel, const int& lTafelNummer, const int& lRingNummer,
                      const bool& bMehrere);
    void ZeichneLandeAnflug(CXYphorinAreaObj* pObjekte);
    bool ZeichneReiseRechner(CXYphorinAreaObj* pObjekte);
    // The travel computer's two reports, once each: the turning point at the
    // corridor's middle and the arrival near the target. Each pauses the
    // world, sounds and posts its ticker line.
    void MeldeReiseEreignisse(CXYphorinArea* pFeld, const CXMobile* pVon);
    void ZeigePeilBereich(CXYphorinArea* pFeld);

    std::uint8_t bGezeichnet = 0;
    std::uint8_t bLandeAnflug = 0;
    std::uint8_t bDirektAnflug = 0;
    std::uint8_t bReiseRechner = 0;
    std::uint8_t bReserviert = 1;
    std::uint8_t bBereichGezeigt = 0;
    std::uint8_t bUmkehrpunktGemeldet = 0;
    std::uint8_t bZielGemeldet = 0;
    std::int32_t lIdVon = 0;
    std::int32_t lIdNach = 0;
    std::int32_t lArtVon = -1;
    std::int32_t lArtNach = -1;
    std::int32_t lUmlaufZeit = 0;
    std::int32_t lFlugZeit = 0;
    std::int32_t lBahnTyp = 0;
    std::int32_t lStriche = 0;
    std::int32_t lRechenZaehler = 0;
    double dKursVon = 0.0, dKursNach = 0.0;
    double dVgVon = 0.0, dVgNach = 0.0;
    double dMasseVon = 0.0, dMasseNach = 0.0;
    double dDistanz = 0.0;
    double dRichtung = 0.0;
    double dRelVg = 0.0;
    double dScherVg = 0.0;
    double dNahVg = 0.0;
    double dRelRichtung = 0.0;
    double dKursVonGrad = 0.0;
    double dGravKraft = 0.0;
    double dGravA = 0.0;
    double dKreisVg = 0.0;
    double dAbweichung = 0.0;
    double dTangente = 0.0;
    double dLandeRadius = 0.0;
    double dBodenVg = 0.0;
    double dBodenRichtung = 0.0;
    double dRueckRichtung = 0.0;
    double dOberflaechenGravA = 0.0;
    double dSchubA = 0.0;
    double dSchubRadius = 0.0;
    double dHoehe = 0.0;
    double dReiseVg = 0.0, dPlanBeschl = 0.0, dPlanBrems = 0.0, dReiseWeg = 0.0, dReiseZeit = 0.0, dReiseKw = 0.0,
           dReiseTw = 0.0;
    CXString sDistanzText;
    CXString sPeilText;
    CXString sBahnText;
    CXString sBahnTyp;
    CXString sLandeText;
    CXPunkt pkVon, pkNach, pkMitte, pkMarke, pkLandeZiel, pkReiseStart, pkReiseZiel, pkReiseHilf1, pkReiseHilf2,
        pkStreckeAnfang, pkStreckeEnde;

private:
    bool Stirb();
};
