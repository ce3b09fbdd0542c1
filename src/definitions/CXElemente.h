#pragma once
// The element and goods catalogue of a play area: the material table of the
// simulation (entries addressed by list position) and the area-wide densities
// and masses derived from the area's speed of light c and gravitational
// constant G.

#include "definitions/CXElem.h"
#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <vector>

class AreaWerte;
class CXBinOStream;

class CXElemente : public CXObjekt
{
public:
    // Class factory: defaults only (no list, all factors 0).
    CXElemente();
    // CXElementeMitArea: defaults, then the filled catalogue of that area.
    explicit CXElemente(const AreaWerte* pArea);
    CXElemente(const CXElemente&) = delete;
    CXElemente& operator=(const CXElemente&) = delete;
    // Deletes every entry and the list.
    ~CXElemente() override;

    // Tag "CXElemente", no owner, no list, all 33 doubles 0. Call it only on
    // a catalogue without entries: the list is dropped, not deleted.
    void SetzeVorgaben();

    // Owner := area, melting-point factor 1, the 110 built-in entries when
    // there is no list yet (a filled catalogue keeps its entries and stocks),
    // density factor 1, then the derived constants.
    void ErzeugeKatalog(const AreaWerte* pArea);

    // Appends a new entry (bMarke and dFrei 0) and returns it; the catalogue
    // owns it.
    CXElem* FuegeHinzu(const std::int32_t& lNr, const double& dAtom, const double& dDicht, const CXString& sSym,
                       const CXString& sNam, const double& dBest, const double& dEinhVol, const double& dWaerme,
                       const double& dSchmelz, const std::uint8_t& bElem);

    // Recomputes the 31 derived constants from the owner's c and G (those of
    // a default area when there is no owner), dDichteFaktor and the densities
    // of the entries at positions 1, 22, 41 and 74.
    void BerechneKonstanten();
    // The four comet densities become s times their share of the asteroid
    // density; the Roche factor is reset.
    void SetzeSkalierung(const double& s);

    // Accessors by list position. A position at or beyond the end, or a
    // catalogue without entries, gives 0.0, an empty text or null; a negative
    // position gives the entry at position 0.
    double HoleAtomMasse(const std::int32_t& i) const;
    // dDichteFaktor times the entry's density.
    double HoleDichte(const std::int32_t& i) const;
    double HoleWaermeKapazitaet(const std::int32_t& i) const;
    // The melting point in kelvin times dSchmelzFaktor.
    double HoleSchmelzPunkt(const std::int32_t& i) const;
    CXString HoleSymbol(const std::int32_t& i) const;
    // The entry itself, still owned by the catalogue.
    CXElem* HoleElement(const std::int32_t& i) const;

    int Anzahl() const { return pListe == nullptr ? 0 : static_cast<int>(pListe->size()); }

    // Record: int32 entry count, per entry int32 1, its tag and its record,
    // then the 33 doubles from dSchmelzFaktor to dMasseMin in field order.
    void Schreibe(CXBinOStream& ar) override;
    // Replaces the entries by those read, then reads the 33 doubles. A failed
    // stream (bad count, unknown tag, early end) stops the reading and leaves
    // the doubles as they were.
    void Lies(CXBinOStream& ar) override;

    // The area whose c and G feed the derived constants; not archived.
    const AreaWerte* pBesitzer = nullptr;
    // The entries in catalogue order; absent until filled or read.
    std::vector<CXElem*>* pListe = nullptr;

    double dSchmelzFaktor = 0.0;
    double dDichteFaktor = 0.0;

    // Derived constants, in archive order.
    // Reference density: the lowest density of a body (hydrogen's, times the
    // density factor).
    double dDichteMin = 0.0;
    double dDichteMax = 0.0;
    double dDichteMaxKlein = 0.0;
    // Interstellar gas density.
    double dMaterieKoeffizient = 0.0;
    double dDichteSchrott = 0.0;
    double dDichteAsteroid = 0.0;
    double dDichteAsteroidMax = 0.0;
    double dDichtePlanetMin = 0.0;
    double dDichtePlanet = 0.0;
    double dDichtePlanetMax = 0.0;
    double dDichteSternMin = 0.0;
    double dDichteGravitator = 0.0;
    double dDichteSternMax = 0.0;
    // Multiples of dDichteMin: 0.0001, 0.01, 0.1, 1, 0.0005, 7.5, 5, 0.005, 2.5.
    double dDichteMinX0001 = 0.0;
    double dDichteMinX001 = 0.0;
    double dDichteMinX01 = 0.0;
    double dDichteMinX1 = 0.0;
    double dDichteMinX0005 = 0.0;
    double dDichteMinX75 = 0.0;
    double dDichteMinX5 = 0.0;
    double dDichteMinX005 = 0.0;
    double dDichteMinX25 = 0.0;
    // Raw densities of tungsten, niobium and titanium (for cannons).
    double dDichteWolfram = 0.0;
    double dDichteNiob = 0.0;
    double dDichteTitan = 0.0;
    // Comet matter: 0.25 and 0.5 times the asteroid density.
    double dDichteKomet025 = 0.0;
    double dDichteKomet05 = 0.0;
    double dRocheFaktor = 0.0;
    // Comet tails and matter shedding: 0.2 and 0.3 times the asteroid density.
    double dDichteKomet02 = 0.0;
    double dDichteKomet03 = 0.0;
    // Lowest mass of a body: dDichteMin times the volume of a sphere of radius 1.5.
    double dMasseMin = 0.0;

    // Density at which a homogeneous sphere of radius R has the circular
    // orbital speed sqrt(v min(v, R)) at its surface.
    static double OrbitDichte(const double& R, const double& v, const double& G);

private:
    void LoescheEintraege();
};
