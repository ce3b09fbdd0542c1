/*
 * Builds a ship's inner structure. Initialisiere takes the ship's size, volume factor, catalogue,
 * hull mass per size and radius, derives the structural mass and total volume, and
 * FuelleAbteilungen then splits that volume over nine compartments by the fixed shares below.
 * Schreibe and Lies move the condition part, the scalars and the compartments in one fixed order,
 * so the two must change together. The default constructor calls Initialisiere with no ship, which
 * leaves only the defaults.
 */
#include "definitions/CXAreaMblAbteilungen.h"

#include "definitions/CXElem.h"
#include "definitions/CXElemente.h"
#include "definitions/ObjekteLesen.h"
#include "foundation/CXBinOStream.h"
#include "ships/CXZustand.h"

#include <string>

namespace
{

struct AbteilungsAnteil
{
    const char* sName;
    double dAnteil;
};

// Names and shares of the total volume, in compartment order; they add up
// to 1.
constexpr AbteilungsAnteil kAnteile[CXAreaMblAbteilungen::klAnzahl] = {
    {"KraftWerk", 0.30}, {"TreibWerk", 0.15}, {"Kommando", 0.07}, {"Ortung", 0.09}, {"Waffen", 0.08},
    {"Schild", 0.07},    {"Lager", 0.04},     {"Hangar", 0.07},   {"Lebens", 0.13},
};

// Catalogue positions of the materials of the inner build.
constexpr std::int32_t klSilizium = 14;
constexpr std::int32_t klEisen = 26;
constexpr std::int32_t klAluminium = 13;

// The table density of a catalogue entry, without the catalogue's factor.
double RohDichte(const CXElemente* pKatalog, std::int32_t i)
{
    // A null catalogue or a missing entry gives density 0, which drops that material's term from
    // the mass.
    const CXElem* e = pKatalog != nullptr ? pKatalog->HoleElement(i) : nullptr;
    return e != nullptr ? e->dDichte : 0.0;
}

} // namespace

CXAreaMblAbteilungen::CXAreaMblAbteilungen() { Initialisiere(nullptr, 0.0, 0.0, nullptr, 0.0, 0.0); }

CXAreaMblAbteilungen::~CXAreaMblAbteilungen()
{
    pBesitzer = nullptr;
    delete pZustand;
    pZustand = nullptr;
}

void CXAreaMblAbteilungen::Initialisiere(CXAreaMbl* pSchiff, const double& groesse, const double& faktor,
                                         const CXElemente* pKatalog, const double& dHulleMasseJeGroesse,
                                         const double& dSchiffRadius)
{
    sKlassenName = "CXAreaMblAbteilungen";
    pBesitzer = nullptr;
    // A condition part from an earlier set-up is replaced, not leaked.
    delete pZustand;
    pZustand = nullptr;
    lReserve = 0;
    dGroesse = 0.0;
    dMasseJeGroesse = 0.0;
    dMasse = 0.0;
    dVolumen = 0.0;
    dZustand = 1.0;
    if (pSchiff == nullptr)
        return;

    pBesitzer = pSchiff;
    pZustand = new CXZustand();
    const double a = groesse;
    dGroesse = a;
    // The mass is a times (0.35 hull + 0.075 silicon + 0.2 iron + 0.3 aluminium). For example, a =
    // 10, hull 2 and all densities 0 give 7.0.
    dMasse = (dHulleMasseJeGroesse * 0.35) * a + (RohDichte(pKatalog, klSilizium) * 0.075) * a +
             (RohDichte(pKatalog, klEisen) * 0.2) * a + (RohDichte(pKatalog, klAluminium) * 0.3) * a;
    // A size of 0 has no mass per size (and no division by it).
    dMasseJeGroesse = a != 0.0 ? dMasse / a : 0.0;
    // For example, a = 10, radius 4 and factor 2 give (10/10 + 3) * 2 = 8.
    dVolumen = (a / (dSchiffRadius + 6.0) + 3.0) * faktor;
    FuelleAbteilungen();
}

void CXAreaMblAbteilungen::FuelleAbteilungen()
{
    for (int i = 0; i < klAnzahl; ++i)
    {
        Abteilung& ab = aAbteilungen[i];
        ab.sName = kAnteile[i].sName;
        // With a total of 8, "KraftWerk" gets 0.30 * 8 = 2.4.
        ab.dVolumen = dVolumen * kAnteile[i].dAnteil;
        ab.dInhalt = 0.0;
        ab.dFaktor = 1.0;
    }
}

void CXAreaMblAbteilungen::Schreibe(CXBinOStream& ar)
{
    SchreibeObjekt(ar, pZustand);
    ar.PutInt(lReserve);
    ar.PutDouble(dGroesse).PutDouble(dMasseJeGroesse).PutDouble(dMasse).PutDouble(dZustand).PutDouble(dVolumen);
    // Names and doubles alternate per compartment, in the same order that Lies expects.
    for (Abteilung& ab : aAbteilungen)
    {
        ab.sName.Schreibe(ar);
        ar.PutDouble(ab.dVolumen).PutDouble(ab.dInhalt).PutDouble(ab.dFaktor);
    }
}

void CXAreaMblAbteilungen::Lies(CXBinOStream& ar)
{
    // When the condition part fails to read, the scalars and compartments keep their earlier
    // values.
    if (!LiesEigenesObjekt(ar, "CXZustand", pZustand))
        return;
    ar.GetInt(lReserve);
    ar.GetDouble(dGroesse).GetDouble(dMasseJeGroesse).GetDouble(dMasse).GetDouble(dZustand).GetDouble(dVolumen);
    for (Abteilung& ab : aAbteilungen)
    {
        ab.sName.Lies(ar);
        ar.GetDouble(ab.dVolumen).GetDouble(ab.dInhalt).GetDouble(ab.dFaktor);
    }
}
