#pragma once
// Record of the form that creates a gravitational body (asteroid, planet,
// gravitator, mega-gravitator, buoy): its 25 texts with their defaults, a
// place, a few values, the list of dialog pictures with the chosen one and
// the picture's text file.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <list>

class CXAreaDienste;
class CXTxtLeser;

class CXEgbMachAreaGravi : public CXObjekt
{
public:
    static constexpr int klFelder = 25;
    static constexpr int klArt = 0;
    static constexpr int klBild = 24;

    CXEgbMachAreaGravi();
    CXEgbMachAreaGravi(const CXEgbMachAreaGravi&) = delete;
    CXEgbMachAreaGravi& operator=(const CXEgbMachAreaGravi&) = delete;
    ~CXEgbMachAreaGravi() override;

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    CXAreaDienste* pBesitzer = nullptr;
    CXPunkt pkOrt;
    double dWert1 = 0.0;
    double dWert2 = 0.0;
    std::int32_t lWert = 0;
    std::uint8_t bWert = 0;
    CXString asFelder[klFelder];
    std::int32_t lSpriteInstanz = 0;
    CXPunkt pkHilf1;
    CXPunkt pkHilf2;
    std::list<CXString*>* pBildListe = nullptr;
    std::int32_t lBildNr = 0;
    CXTxtLeser* pLeser = nullptr;
};
