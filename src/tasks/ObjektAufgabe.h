#pragma once
// Shared form of the tasks that act on one object named by sObjekt, whose id
// is kept once found: the record is the base record, the class's own
// fields, the name and the id; the detail text is "(sObjekt)".

#include "tasks/CXAfgb.h"

#include <cstdint>

class ObjektAufgabe : public CXAfgb
{
public:
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    std::uint32_t lObjektId = 0;

protected:
    // Names, type, no object, armed.
    void SetzeObjektVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp);
    // Clears the owner's own signal and finds the object (its id kept once
    // found); null without owner or object.
    CXMobile* SucheObjekt(CXMobile* pBesitzer);

    // The class's own fields, stored before the name. None by default.
    virtual void SchreibeZusatz(CXBinOStream& ar) { (void)ar; }
    virtual void LiesZusatz(CXBinOStream& ar) { (void)ar; }
};
