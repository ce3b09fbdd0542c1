#pragma once
// Shared form of the fill waits (tanks and battery): the ship named sObjekt
// is looked up every frame (not found: the owner); the wait ends once the
// ship's part is full enough. Time-out lRestZeit in waiting frames (0:
// none); the re-arm reloads it from lZeitLimit. A ship without the part
// neither ends nor counts.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAreaMbl;

class FuellWarteAufgabe : public CXAfgb
{
public:
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { ZaehleRest(lRestZeit); }
    void Aktiviere() override
    {
        lRestZeit = lZeitLimit;
        bAufgabeAktiv = 1;
    }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    std::int32_t lZeitLimit = 0;
    std::int32_t lRestZeit = 0;
    CXString sObjekt;

protected:
    // The defaults every fill wait shares, under its own class and short name.
    void SetzeFuellVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp);
    // 1 when the ship's part is full enough, 0 when not yet, -1 when the
    // ship has no such part.
    virtual int IstVoll(CXAreaMbl* s) const = 0;
};
