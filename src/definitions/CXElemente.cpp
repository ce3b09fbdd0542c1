/*
 * The catalogue owns a heap vector of CXElem entries, filled from ElementTabelle or read from an
 * archive, plus 33 doubles. SetzeVorgaben, Schreibe and Lies reach those doubles through the
 * member-pointer table kDoubles, so that table fixes both the set of fields and the archive order.
 * ErzeugeKatalog fills the entries first and sets the density factor. BerechneKonstanten then
 * derives the densities from the owner's c and G through OrbitDichte and from the densities of the
 * entries at positions 1, 22, 41 and 74; without those entries the matching values are 0.
 * SetzeSkalierung later rescales only the comet densities.
 */
#include "definitions/CXElemente.h"

#include "definitions/ElementTabelle.h"
#include "definitions/ObjekteLesen.h"
#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"
#include "foundation/LoescheObjektListe.h"
#include "world/field/AreaWerte.h"

#include <cmath>
#include <iterator>
#include <string>

namespace
{

constexpr double kdPi = 3.141592653589793;
// Written with this literal G, not the area's.
constexpr double kdMaterieG = 6.67259e-06;
// The Roche factor is set by both BerechneKonstanten and SetzeSkalierung and does not depend on c
// or G.
constexpr double kdRocheFaktor = 2.21705;

// The 33 doubles in field and archive order.
constexpr double CXElemente::*kDoubles[] = {
    &CXElemente::dSchmelzFaktor,   &CXElemente::dDichteFaktor,     &CXElemente::dDichteMin,
    &CXElemente::dDichteMax,       &CXElemente::dDichteMaxKlein,   &CXElemente::dMaterieKoeffizient,
    &CXElemente::dDichteSchrott,   &CXElemente::dDichteAsteroid,   &CXElemente::dDichteAsteroidMax,
    &CXElemente::dDichtePlanetMin, &CXElemente::dDichtePlanet,     &CXElemente::dDichtePlanetMax,
    &CXElemente::dDichteSternMin,  &CXElemente::dDichteGravitator, &CXElemente::dDichteSternMax,
    &CXElemente::dDichteMinX0001,  &CXElemente::dDichteMinX001,    &CXElemente::dDichteMinX01,
    &CXElemente::dDichteMinX1,     &CXElemente::dDichteMinX0005,   &CXElemente::dDichteMinX75,
    &CXElemente::dDichteMinX5,     &CXElemente::dDichteMinX005,    &CXElemente::dDichteMinX25,
    &CXElemente::dDichteWolfram,   &CXElemente::dDichteNiob,       &CXElemente::dDichteTitan,
    &CXElemente::dDichteKomet025,  &CXElemente::dDichteKomet05,    &CXElemente::dRocheFaktor,
    &CXElemente::dDichteKomet02,   &CXElemente::dDichteKomet03,    &CXElemente::dMasseMin,
};
// Adding a double means extending both the table and this count, and it changes the archive layout
// too.
static_assert(std::size(kDoubles) == 33);

} // namespace

CXElemente::CXElemente() { SetzeVorgaben(); }

CXElemente::CXElemente(const AreaWerte* pArea)
{
    SetzeVorgaben();
    ErzeugeKatalog(pArea);
}

CXElemente::~CXElemente()
{
    // The entries are deleted before the vector that holds them.
    LoescheEintraege();
    delete pListe;
    pListe = nullptr;
}

void CXElemente::LoescheEintraege()
{
    if (pListe != nullptr)
        LoescheObjektListe(*pListe);
}

void CXElemente::SetzeVorgaben()
{
    sKlassenName = "CXElemente";
    pBesitzer = nullptr;
    pListe = nullptr;
    // Every stored double is cleared through the table, so none can be missed.
    for (double CXElemente::*p : kDoubles)
        this->*p = 0.0;
}

void CXElemente::ErzeugeKatalog(const AreaWerte* pArea)
{
    pBesitzer = pArea;
    dSchmelzFaktor = 1.0;
    if (pListe == nullptr)
    {
        pListe = new std::vector<CXElem*>();
        pListe->reserve(ElementTabelle().size());
        for (const ElementZeile& z : ElementTabelle())
        {
            const std::uint8_t bElem = (z.lNummer >= 1 && z.lNummer <= 92) ? 1 : 0;
            // New entries start with stock and unit volume 0.
            FuegeHinzu(z.lNummer, z.dAtomMasse, z.dDichte, CXString(z.sSymbol), CXString(z.sName), 0.0, 0.0,
                       z.dWaermeKapazitaet, z.dSchmelzPunkt, bElem);
        }
    }
    // This is set before BerechneKonstanten because HoleDichte multiplies by it; left at the
    // default 0, dDichteMin and every multiple of it would be 0.
    dDichteFaktor = 1.0;
    BerechneKonstanten();
}

CXElem* CXElemente::FuegeHinzu(const std::int32_t& lNr, const double& dAtom, const double& dDicht, const CXString& sSym,
                               const CXString& sNam, const double& dBest, const double& dEinhVol, const double& dWaerme,
                               const double& dSchmelz, const std::uint8_t& bElem)
{
    // Creating the list here lets entries be added to a catalogue made by the class factory.
    if (pListe == nullptr)
        pListe = new std::vector<CXElem*>();
    CXElem* p = new CXElem(lNr, dAtom, dDicht, sSym, sNam, dBest, dEinhVol, dWaerme, dSchmelz, bElem, 0);
    pListe->push_back(p);
    return p;
}

double CXElemente::OrbitDichte(const double& R, const double& v, const double& G)
{
    // Worked with G 1: R 2 and v 1 take the first branch, 3/(4π·4) ≈ 0.0597; R 1.5 and v 1000 take
    // the second, 3000/(4π·1.5) ≈ 159.2.
    if (v < R)
        return 3.0 * v * v / (4.0 * kdPi * G * R * R);
    return 3.0 * v / (4.0 * kdPi * G * R);
}

void CXElemente::BerechneKonstanten()
{
    const FesteAreaWerte standard;
    // Without an owner, a default-constructed FesteAreaWerte supplies c and G.
    const AreaWerte& area = pBesitzer != nullptr ? *pBesitzer : standard;
    const double c = area.LichtGeschwindigkeit();
    const double G = area.GravitationsKonstante();

    // Some constants rest on ones stored after them: compute the bases first.
    const double min = HoleDichte(1);
    // Worked for c 1000: the asteroid speed 3 < 96 and the planet speed 63 < 192 take
    // OrbitDichte's square branch, while the star's 1000 ≥ 384 takes the linear one.
    const double asteroid = OrbitDichte(96.0, 0.003 * c, G);
    const double planet = OrbitDichte(192.0, 0.063 * c, G);
    const double stern = OrbitDichte(384.0, c, G);
    const CXElem* pWolfram = HoleElement(74);
    const CXElem* pNiob = HoleElement(41);
    const CXElem* pTitan = HoleElement(22);

    dDichteMin = min;
    dDichteMax = OrbitDichte(15.0, c, G);
    dDichteMaxKlein = OrbitDichte(1.5, c, G);
    // Worked: c 10000 has a fourth root of 10, so the coefficient is 10 × dDichteMin ×
    // 6.67259e-06.
    dMaterieKoeffizient = std::pow(c, 0.25) * min * kdMaterieG;
    dDichteSchrott = 0.2 * asteroid;
    dDichteAsteroid = asteroid;
    dDichteAsteroidMax = 5.0 * asteroid;
    dDichtePlanetMin = 0.2 * planet;
    dDichtePlanet = planet;
    dDichtePlanetMax = 4.0 * planet;
    dDichteSternMin = 0.6 * stern;
    dDichteGravitator = 1.2 * stern;
    dDichteSternMax = 2.5 * stern;
    dDichteMinX0001 = min * 0.0001;
    dDichteMinX001 = min * 0.01;
    dDichteMinX01 = min * 0.1;
    dDichteMinX1 = min * 1.0;
    dDichteMinX0005 = min * 0.0005;
    dDichteMinX75 = min * 7.5;
    dDichteMinX5 = min * 5.0;
    dDichteMinX005 = min * 0.005;
    dDichteMinX25 = min * 2.5;
    // These are raw entry densities, so dDichteFaktor is not applied here, unlike dDichteMin; a
    // missing entry gives 0.
    dDichteWolfram = pWolfram != nullptr ? pWolfram->dDichte : 0.0;
    dDichteNiob = pNiob != nullptr ? pNiob->dDichte : 0.0;
    dDichteTitan = pTitan != nullptr ? pTitan->dDichte : 0.0;
    dDichteKomet025 = 0.25 * asteroid;
    dDichteKomet05 = 0.5 * asteroid;
    dRocheFaktor = kdRocheFaktor;
    dDichteKomet02 = 0.2 * asteroid;
    dDichteKomet03 = 0.3 * asteroid;
    dMasseMin = min * gdKugelVolumen;
}

void CXElemente::SetzeSkalierung(const double& s)
{
    // Scales from dDichteAsteroid, which this leaves unchanged, so repeated calls do not compound;
    // s 1 restores the values BerechneKonstanten set.
    dDichteKomet025 = s * 0.25 * dDichteAsteroid;
    dDichteKomet05 = s * 0.5 * dDichteAsteroid;
    dDichteKomet02 = s * 0.2 * dDichteAsteroid;
    dDichteKomet03 = s * 0.3 * dDichteAsteroid;
    dRocheFaktor = kdRocheFaktor;
}

CXElem* CXElemente::HoleElement(const std::int32_t& i) const
{
    if (pListe == nullptr || pListe->empty())
        return nullptr;
    // Positions count from the front; a negative one stays at the first.
    if (i <= 0)
        return (*pListe)[0];
    // i is positive here, so the cast keeps its value.
    if (static_cast<std::size_t>(i) >= pListe->size())
        return nullptr;
    return (*pListe)[static_cast<std::size_t>(i)];
}

double CXElemente::HoleAtomMasse(const std::int32_t& i) const
{
    const CXElem* p = HoleElement(i);
    return p != nullptr ? p->dAtomMasse : 0.0;
}

double CXElemente::HoleDichte(const std::int32_t& i) const
{
    const CXElem* p = HoleElement(i);
    return dDichteFaktor * (p != nullptr ? p->dDichte : 0.0);
}

double CXElemente::HoleWaermeKapazitaet(const std::int32_t& i) const
{
    const CXElem* p = HoleElement(i);
    return p != nullptr ? p->dWaermeKapazitaet : 0.0;
}

double CXElemente::HoleSchmelzPunkt(const std::int32_t& i) const
{
    const CXElem* p = HoleElement(i);
    // Worked: a stored 1000 °C with factor 1 gives 1273.
    return p != nullptr ? (p->dSchmelzPunkt + 273.0) * dSchmelzFaktor : 0.0;
}

CXString CXElemente::HoleSymbol(const std::int32_t& i) const
{
    const CXElem* p = HoleElement(i);
    return p != nullptr ? p->sSymbol : CXString();
}

void CXElemente::Schreibe(CXBinOStream& ar)
{
    // The count is that of the entries written, so a reader stays in step.
    std::int32_t anzahl = 0;
    if (pListe != nullptr)
        for (CXElem* p : *pListe)
            if (p != nullptr)
                ++anzahl;
    ar.PutInt(anzahl);
    if (pListe != nullptr)
        for (CXElem* p : *pListe)
            if (p != nullptr)
                SchreibeObjekt(ar, p);
    // The doubles follow the entries, in table order.
    for (double CXElemente::*p : kDoubles)
        ar.PutDouble(this->*p);
}

void CXElemente::Lies(CXBinOStream& ar)
{
    // A list is created so that the deletion and the appends below have one to work on.
    if (pListe == nullptr)
        pListe = new std::vector<CXElem*>();
    // Entries held before reading are deleted, not merged with those read.
    LoescheEintraege();

    // The catalogue's own entry class needs no factory; anything else is made
    // by class name and must be an entry. An entry cut short is dropped.
    LiesEintragsListe<CXElem>(
        ar, "CXElem", [&ar](CXElem* p) { p->Lies(ar); }, [this](CXElem* p) { pListe->push_back(p); });
    if (ar.Failed())
        return;
    // Read into locals first: a record cut short leaves the constants alone.
    double werte[std::size(kDoubles)];
    for (double& w : werte)
        ar.GetDouble(w);
    if (ar.Failed())
        return;
    // The values are copied back through the same table, so they land in the order Schreibe wrote
    // them.
    for (std::size_t k = 0; k < std::size(kDoubles); ++k)
        this->*kDoubles[k] = werte[k];
}
