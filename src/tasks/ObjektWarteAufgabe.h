#pragma once
// Shared form of the waits on one object named by sObjekt (its id kept once
// found) that show a status text: the record is the base record, the name,
// the status, the id and the class's own fields; the detail text is
// "(sObjekt)".

#include "tasks/CXAfgb.h"

#include <cstdint>

class ObjektWarteAufgabe : public CXAfgb
{
public:
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    const CXString* GibStatusText() const override { return &sStatus; }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    CXString sStatus;
    std::uint32_t lObjektId = 0;

protected:
    // Names, type, no object, empty status, armed.
    void SetzeWarteVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp);

    // The class's own fields, stored after the id.
    virtual void SchreibeZusatz(CXBinOStream& ar) = 0;
    virtual void LiesZusatz(CXBinOStream& ar) = 0;
};
