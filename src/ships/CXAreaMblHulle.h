#pragma once
// Hull of a ship: the supporting structure's material (kind, volume, mean
// density, mass), its condition and the condition part with its damage
// marks. The other parts take the hull's mean density for their structure.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXAreaMbl;
class CXBinOStream;
class CXZustand;

class CXAreaMblHulle : public CXObjekt
{
public:
    // Class factory: kind -1, all values 0, no condition part.
    CXAreaMblHulle();
    CXAreaMblHulle(const CXAreaMblHulle&) = delete;
    CXAreaMblHulle& operator=(const CXAreaMblHulle&) = delete;
    ~CXAreaMblHulle() override;

    // Clears everything; with a ship also the condition part, the values,
    // the text, mass and density by the material mix of the kind, and the
    // condition 1.0.
    void Initialisiere(CXAreaMbl* schiff, const int& art, const double& abmessung1, const double& abmessung2,
                       const double& volumen);
    // Hull check of a damaged hull while the ship is shown: a destroyed hull
    // of an active ship scraps it (a compound member is disabled instead);
    // a damaged one renews its marks every 20th frame.
    void MeldeZerstoerung();
    // Mean density of the material mix of a hull kind, from the raw
    // densities of the catalogue.
    static double MischDichte(const int& art, const class CXElemente* pKatalog);

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    CXAreaMbl* pSchiff = nullptr;
    CXZustand* pZustand = nullptr;
    std::int32_t lArt = -1;
    double dAbmessung1 = 0.0;
    double dAbmessung2 = 0.0;
    double dVolumen = 0.0;
    double dDichte = 0.0;
    double dMasse = 0.0;
    double dZustand = 0.0;
    CXString sText;
};
