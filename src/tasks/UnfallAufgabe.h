#pragma once
// Shared form of the accident tasks: the owner or the ship named sObjekt has
// an accident of strength dStaerke in one of its parts. The frame finds the
// target (UnfallHilfen), lets the class hit its part, plays its sounds and
// shows its bridge report, and ends. The record is the base record, the
// target name, the class's own fields and the strength.

#include "tasks/CXAfgb.h"

class CXAreaMbl;

class UnfallAufgabe : public CXAfgb
{
public:
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    // Whether the accident has taken effect on its target (the part is at
    // most at 1 - strength); false without owner, target or part.
    bool IstEingetreten(CXMobile* pBesitzer) const;
    // "(SCHADEN)" once the accident has taken effect, else "(Alles OK!)".
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    double dStaerke = 0.0;

protected:
    // Names, type, empty target, strength 0, armed.
    void SetzeUnfallVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp);

    // The class's own fields, stored between the target name and the
    // strength. None by default.
    virtual void SchreibeZusatz(CXBinOStream& ar) { (void)ar; }
    virtual void LiesZusatz(CXBinOStream& ar) { (void)ar; }

    // The hit on the target ship with the held strength k; s is null when
    // the target is no ship.
    virtual void Schade(CXAreaMbl* s, const double& k) = 0;
    // The sounds and the bridge report at the target after the hit.
    virtual void Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s) = 0;
    // Whether the ship has the part the status test looks at, and that
    // part's condition.
    virtual bool HatTeil(const CXAreaMbl* s) const = 0;
    virtual double TeilZustand(const CXAreaMbl* s) const = 0;
};
