/*
 * Builds a ship's power plant from its kind's table row and the ship's catalogue, hull and
 * compartments, destroys it when its condition falls too low, and records it. Both constructors
 * first run SetzeVorgaben, so every owned pointer starts null and every value has a default before
 * anything is derived. The ship constructor then derives material, mass, surface, temperature
 * marks and the fuel-rate bounds the regulator keeps within. The record writes the battery and
 * tank base first, then texts, flags, integers, doubles, strings and the condition part. Lies
 * reads them back in that same order and then rebuilds the histories.
 */
#include "ships/CXAreaMblKraftWerk.h"

#include "definitions/CXAreaMblAbteilungen.h"
#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXZustand.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

namespace
{

// Divides the squared top speed times atomic mass in the constructor's power term P; a larger
// value gives a smaller P and, through the fourth root, a larger largest rate R.
constexpr double kdTreibstoffKonstante = 0.026041267;

// One row per plant kind: name suffix format, catalogue element of the plant material, energy per
// fuel unit (dEnAusMa), upper raise rate, largest-rate factor, idle share placing dNrmKrfMa
// between lowest and largest rate, kind code and dArtZahl.
struct KraftWerkArt
{
    const char* szEndung;
    int lMaterial;
    double dEnergie;
    double dHebRate;
    double dMaxFaktor;
    double dLeerlauf;
    int lCode;
    double dArtZahl;
};

// Kinds 1 to 3: fission, fusion, antimatter.
constexpr KraftWerkArt kArten[] = {{"%srk", 26, 2700.0, 0.045, 0.15, 0.005, 3, 50.0},
                                   {"%sfu", 22, 15300.0, 0.035, 0.125, 0.0005, 16, 100.0},
                                   {"%sam", 28, 58500.0, 0.03, 0.1, 0.0001, 19, 125.0}};

} // namespace

// Default-only plant: the base parts keep their own defaults and nothing is derived.
CXAreaMblKraftWerk::CXAreaMblKraftWerk() { SetzeVorgaben(); }

// The battery element handed to the base comes from AkkuElementFuerArt. Example kind 2: dEnAusMa
// 15300, so dMassenAnteil = 15300 / 90000 = 0.17.
CXAreaMblKraftWerk::CXAreaMblKraftWerk(CXAreaMbl* schiff, const int& art, const double& groesse, const double& volumen,
                                       const double& tankZellVolumen, const double& tankStoffVolumen,
                                       const bool& haltReserve, const int& tankFuellProzent, TeilPunkte* tankZellen,
                                       const CXString& kraftWerkName, TeilTexte* kraftWerkTexte,
                                       const double& akkuZellGroesse, const double& akkuDefWert,
                                       const double& akkuZellVolumen, TeilPunkte* akkuZellen, const CXString& akkuName,
                                       TeilTexte* akkuZellBilder, const int& akkuLadeProzent)
    : CXAreaMblAkku(schiff, art, tankZellVolumen, tankStoffVolumen, haltReserve, tankFuellProzent, tankZellen,
                    akkuZellGroesse, akkuDefWert, akkuZellVolumen, akkuZellen, akkuName, akkuZellBilder,
                    AkkuElementFuerArt(art), akkuLadeProzent)
{
    SetzeVorgaben();
    // Without a ship nothing is derived; the taken-over text list is freed here because pDefTexte
    // is never set to it and the destructor would not reach it.
    if (pSchiff == nullptr)
    {
        LoescheTeilListe(kraftWerkTexte);
        return;
    }
    lArt = art;
    // The plant counts as many cells as the tank base built.
    lTankZellen = lZellen;
    dGroesse = groesse;
    dVolumen = volumen;
    sDefText = kraftWerkName;
    pDefTexte = kraftWerkTexte;
    pZustand = new CXZustand();
    pZustand->dWert = 1.0;
    bAkkuGenutzt = 0;
    lArtCode = 3;

    const CXElemente* pKatalog = pSchiff->Katalog();
    dAtomMasse = pKatalog != nullptr ? pKatalog->HoleAtomMasse(lStoff) : 0.0;
    dKrfMa = 0.0;
    // A missing hull, compartment set or catalogue gives 0 for its share of the material mix.
    const double h = pSchiff->pHulle != nullptr ? pSchiff->pHulle->dDichte : 0.0;
    const double a = pSchiff->pAbteilungen != nullptr ? pSchiff->pAbteilungen->dMasseJeGroesse : 0.0;
    const double rhoCu = pKatalog != nullptr ? pKatalog->HoleDichte(29) : 0.0;
    dWirkgGrd = 0.85;
    // With dWirkgGrd 0.85 the waste-heat share is 1 - 0.85^0.25, about 0.040 of the energy
    // produced.
    dAbwaermeAnteil = BerechneAbwaermeAnteil();

    // Kinds outside 1 to 3 get no row: they take kind 1's material, energy and raise rate, but
    // their rates stay 0 below, so they produce nothing.
    const KraftWerkArt* pArt = art >= 1 && art <= 3 ? &kArten[art - 1] : nullptr;
    const CXString sBasis = pSchiff->Text("00011");
    CXString sText = sBasis;
    if (pArt != nullptr)
        sText.Format(pArt->szEndung, sBasis.Std().c_str());
    const int lMaterial = pArt != nullptr ? pArt->lMaterial : 26;
    dWaermeKapazitaet = pKatalog != nullptr ? pKatalog->HoleWaermeKapazitaet(lMaterial) : 0.0;
    dSchmelzPunkt = pKatalog != nullptr ? pKatalog->HoleSchmelzPunkt(lMaterial) : 0.0;
    const double rhoMaterial = pKatalog != nullptr ? pKatalog->HoleDichte(lMaterial) : 0.0;
    dEnAusMa = pArt != nullptr ? pArt->dEnergie : 2700.0;
    dMassenAnteil = dEnAusMa / 90000.0;
    dSenkRateOben = 0.025;
    dSenkRateUnten = 0.05;
    dHebRateOben = pArt != nullptr ? pArt->dHebRate : 0.045;
    dHebRateUnten = 0.015;
    lArtCode = pArt != nullptr ? pArt->lCode : 3;

    dKuehlAnteil = 1.0 - dWaermeKapazitaet;
    // The marks are fixed shares of the melting point; with 1000 they are 290, 430 and 790, and
    // the regulator uses them for cooling, derating and the overheat flag.
    dTempMarke1 = 0.29 * dSchmelzPunkt;
    dTempMarke2 = 0.43 * dSchmelzPunkt;
    dTempMarke3 = 0.79 * dSchmelzPunkt;
    sName.Format("%s%0.1f", sText.Std().c_str(), dGroesse);
    sTempMarken.Format("T%d,%d,%d:", GanzTeil(dTempMarke1), GanzTeil(dTempMarke2), GanzTeil(dTempMarke3));

    const double V = dVolumen;
    // Cell mass is the volume times a weighted mix of compartment mass per size, hull density, the
    // rhoCu density and the plant material density, so dDichte is that mix and dMasse scales it by
    // the cell count.
    const double zellMasse = V * (0.05 * a + 0.1 * h + 0.125 * rhoCu + 0.6 * rhoMaterial);
    dDichte = V != 0.0 ? zellMasse / V : 0.0;
    dMasse = lTankZellen * zellMasse;
    // Example: 4 cells of volume 3 and size 6 give a surface of 2 * 4 * 3 / 6 = 4.
    dOberflaeche = dGroesse != 0.0 ? 2.0 * lTankZellen * V / dGroesse : 0.0;

    // Without a play area a fixed top speed is used.
    const double vmax = pSchiff->pArea != nullptr ? pSchiff->pArea->GibMaxGeschwindigkeit() : 0.999999999 * 300.0;
    const double P = vmax * vmax * dAtomMasse / kdTreibstoffKonstante * dMassenAnteil;
    // Plants smaller than 12 scale the largest rate by the square root of size / 12; size 3 gives
    // 0.5.
    const double s = dGroesse < 12.0 ? std::sqrt(std::max(dGroesse, 0.0) / 12.0) : 1.0;
    if (pArt != nullptr)
    {
        double faktor = pArt->dMaxFaktor;
        if (art == 1 && pSchiff->lTyp == CXAreaMbl::klTypRakete)
            faktor *= 5.0;
        // A plant without mass or fuel produces nothing (no infinite rates).
        const double R = P > 0.0 && dMasse > 0.0 ? std::pow(dMasse * dMasse * dSchmelzPunkt / P, 0.25) * faktor : 0.0;
        // R grows with the fourth root of mass squared times melting point over P; the base's
        // dAbgabeMax is lowered to R when it lies above it.
        if (dAbgabeMax > R)
            dAbgabeMax = R;
        const double M = s * std::min(R, dAbgabeMax);
        const double K = dEnAusMa;
        // A zero or non-finite rate leaves every rate at 0, and dNennKrfMa then becomes 0 as well.
        if (M > 0.0 && std::isfinite(M))
        {
            dMaxKrfMa = M;
            dMaxEnLvl = K * M;
            // A plant too small for one energy unit a frame (K M < 1) has its
            // lowest rate above its largest: each burn then taps the
            // engine's tank of the same fuel (regulator).
            dMinKrfMa = 1.0 / (K * K * M);
            dStdKrfMa = 1.0 / K;
            // Example: K 2700 and M 10 give dMinKrfMa = 1 / (2700² * 10), about 1.4e-8; with idle
            // share 0.005 dNrmKrfMa is about 0.05.
            dNrmKrfMa = dMinKrfMa + (M - dMinKrfMa) * pArt->dLeerlauf;
            dArtZahl = pArt->dArtZahl;
        }
    }
    // The nominal rate is 85% of the largest.
    dNennKrfMa = 0.85 * dMaxKrfMa;
    dReserveWert = 2.0;
    lVerlaufLaenge = 11;
    dKrfMa = dUeberschuss = dRstEn = dEnLvl = dBtbEn = dNennLeistung = dZsZEn = dZsZEnMittel = dWrmEn = dKhlEn =
        dTemperatur = 0.0;
    // Histories are built last, after every value is set.
    ErzeugeVerlaeufe();
    lReserve = 0;
}

CXAreaMblKraftWerk::~CXAreaMblKraftWerk()
{
    // The plant owns its condition part, its text list and its seven histories.
    delete pZustand;
    pZustand = nullptr;
    LoescheTeilListe(pDefTexte);
    LoescheVerlaeufe();
}

// Runs first in both constructors and nulls every owned pointer, so the destructor finds null for
// anything a constructor did not build.
void CXAreaMblKraftWerk::SetzeVorgaben()
{
    sKlassenName = "CXAreaMblKraftWerk";
    pDefTexte = nullptr;
    pVerlaufKrfMa = pVerlaufTemperatur = pVerlaufEnLvl = pVerlaufZsZEn = pVerlaufBtbEn = pVerlaufKTank = pVerlaufAkku =
        nullptr;
    bAkkuGenutzt = bEingabeOffen = bReserveGemeldet = bKuehlungKnapp = bVersorgungKnapp = bTankWarnung1 =
        bTankWarnung2 = 0;
    lArt = -1;
    lTankZellen = lArtCode = lVerlaufLaenge = lReserve = 0;
    dGroesse = dVolumen = dDichte = dMasse = dOberflaeche = dWaermeKapazitaet = dKuehlAnteil = dSchmelzPunkt = 0.0;
    dTempMarke1 = dTempMarke2 = dTempMarke3 = dTempSpitze = dEnAusMa = 0.0;
    dMassenAnteil = 1.0;
    dSenkRateOben = 0.025;
    dSenkRateUnten = 0.05;
    dHebRateOben = 0.045;
    dHebRateUnten = 0.015;
    dZustand = 1.0;
    dWirkgGrd = dAbwaermeAnteil = dKrfMa = dStdKrfMa = dMinKrfMa = dNrmKrfMa = dNennKrfMa = dArtZahl = 0.0;
    dMaxKrfMa = dKrfMaSumme = 0.0;
    dLastFaktor = 1.0;
    dUeberschuss = dRstEn = dEnLvl = 0.0;
    dReserveWert = 2.0;
    dBtbEn = dNennLeistung = dZsZEn = dZsZEnMittel = dMaxEnLvl = dWrmEn = dKhlEn = dTemperatur = dAtomMasse = 0.0;
    sName = sTempMarken = sDefText = CXString();
    pZustand = nullptr;
    pkEingabeOrt = CXPunkt(-1.0, -1.0);
}

// Kinds 3 and 2 each have their own element; every other kind, -1 included, gets kind 1's.
int CXAreaMblKraftWerk::AkkuElementFuerArt(const int& art) { return art == 3 ? 77 : art == 2 ? 75 : 73; }

// A negative efficiency counts as 0, which gives a share of 1.
double CXAreaMblKraftWerk::BerechneAbwaermeAnteil() const { return 1.0 - std::pow(std::max(dWirkgGrd, 0.0), 0.25); }

void CXAreaMblKraftWerk::ErzeugeVerlaeufe()
{
    // Old histories are freed first, so Lies can rebuild them on a plant that already has some.
    LoescheVerlaeufe();
    for (TeilVerlauf** pp : {&pVerlaufKrfMa, &pVerlaufTemperatur, &pVerlaufEnLvl, &pVerlaufZsZEn, &pVerlaufBtbEn,
                             &pVerlaufKTank, &pVerlaufAkku})
        *pp = new TeilVerlauf;
}

void CXAreaMblKraftWerk::LoescheVerlaeufe()
{
    for (TeilVerlauf** pp : {&pVerlaufKrfMa, &pVerlaufTemperatur, &pVerlaufEnLvl, &pVerlaufZsZEn, &pVerlaufBtbEn,
                             &pVerlaufKTank, &pVerlaufAkku})
        LoescheVerlauf(*pp);
}

void CXAreaMblKraftWerk::SetzeZustand(const double& zustand)
{
    dZustand = zustand;
    CXAreaMblTank::SetzeZustand(zustand);
    // Marks are applied only below 0.99, and only at the first tank cell.
    if (zustand < 0.99 && pZustand != nullptr && pSchiff != nullptr && pZellen != nullptr && !pZellen->empty())
        pZustand->Beschaedige(pSchiff->Zufall(), dZustand, dGroesse, true, pZellen->front(), nullptr);
    // Destruction starts below 0.015 and needs a ship.
    if (!(zustand < 0.015) || pSchiff == nullptr)
        return;
    // A ship flagged as coupled whose pKoppelung is null is disabled instead of scrapped:
    // condition 0, inactive, rotation stopped.
    if (pSchiff->bGekoppelt != 0 && pSchiff->pKoppelung == nullptr)
    {
        pSchiff->CXMobGeo::SetzeZustand(0.0);
        pSchiff->bAktiv = 0;
        pSchiff->dDrehDx = 0.0;
    }
    else
        pSchiff->FordereVerschrottung(true);
    // Only the player's ship gets the alarm, the ticker message and the pause.
    if (pSchiff->IstSpieler())
    {
        pSchiff->SpieleKlang("Achtung", true);
        pSchiff->MeldeTicker("Meldung von Brücke(Technik): Unser KraftWerk wurde zerstört!");
        pSchiff->PausiereWelt();
    }
}

void CXAreaMblKraftWerk::Schreibe(CXBinOStream& ar)
{
    // The base parts come first; Lies must read in exactly this order.
    CXAreaMblAkku::Schreibe(ar);
    // The count includes null entries, which are written as empty strings, so LiesTeilListe reads
    // back as many texts as were counted.
    ar.PutInt(pDefTexte != nullptr ? static_cast<std::int32_t>(pDefTexte->size()) : 0);
    if (pDefTexte != nullptr)
        for (CXString* s : *pDefTexte)
            (s != nullptr ? *s : CXString()).Schreibe(ar);
    for (std::uint8_t b : {bAkkuGenutzt, bEingabeOffen, bReserveGemeldet, bKuehlungKnapp, bVersorgungKnapp,
                           bTankWarnung1, bTankWarnung2})
        ar.PutByte(b);
    ar.PutInt(lArt).PutInt(lArtCode).PutInt(lVerlaufLaenge).PutInt(lReserve);
    // dAbwaermeAnteil is not written; Lies derives it from dWirkgGrd.
    for (double d :
         {dGroesse,      dVolumen,       dDichte,      dMasse,        dOberflaeche, dWaermeKapazitaet, dKuehlAnteil,
          dSchmelzPunkt, dTempMarke1,    dTempMarke2,  dTempMarke3,   dTempSpitze,  dEnAusMa,          dMassenAnteil,
          dSenkRateOben, dSenkRateUnten, dHebRateOben, dHebRateUnten, dZustand,     dWirkgGrd,         dKrfMa,
          dStdKrfMa,     dMinKrfMa,      dNrmKrfMa,    dMaxKrfMa,     dKrfMaSumme,  dNennKrfMa,        dArtZahl,
          dLastFaktor,   dUeberschuss,   dRstEn,       dEnLvl,        dReserveWert, dNennLeistung,     dZsZEn,
          dZsZEnMittel,  dMaxEnLvl,      dBtbEn,       dWrmEn,        dKhlEn,       dTemperatur,       dAtomMasse})
        ar.PutDouble(d);
    sName.Schreibe(ar);
    sTempMarken.Schreibe(ar);
    sDefText.Schreibe(ar);
    pkEingabeOrt.Schreibe(ar);
    SchreibeObjekt(ar, pZustand);
}

void CXAreaMblKraftWerk::Lies(CXBinOStream& ar)
{
    CXAreaMblAkku::Lies(ar);
    LiesTeilListe(ar, pDefTexte);
    for (std::uint8_t* b : {&bAkkuGenutzt, &bEingabeOffen, &bReserveGemeldet, &bKuehlungKnapp, &bVersorgungKnapp,
                            &bTankWarnung1, &bTankWarnung2})
        ar.GetByte(*b);
    ar.GetInt(lArt).GetInt(lArtCode).GetInt(lVerlaufLaenge).GetInt(lReserve);
    for (double* d : {&dGroesse,          &dVolumen,     &dDichte,       &dMasse,        &dOberflaeche,
                      &dWaermeKapazitaet, &dKuehlAnteil, &dSchmelzPunkt, &dTempMarke1,   &dTempMarke2,
                      &dTempMarke3,       &dTempSpitze,  &dEnAusMa,      &dMassenAnteil, &dSenkRateOben,
                      &dSenkRateUnten,    &dHebRateOben, &dHebRateUnten, &dZustand,      &dWirkgGrd})
        ar.GetDouble(*d);
    // Placed right after dWirkgGrd is read, the only value it depends on.
    dAbwaermeAnteil = BerechneAbwaermeAnteil();
    for (double* d : {&dKrfMa,       &dStdKrfMa,     &dMinKrfMa,   &dNrmKrfMa,    &dMaxKrfMa, &dKrfMaSumme,
                      &dNennKrfMa,   &dArtZahl,      &dLastFaktor, &dUeberschuss, &dRstEn,    &dEnLvl,
                      &dReserveWert, &dNennLeistung, &dZsZEn,      &dZsZEnMittel, &dMaxEnLvl, &dBtbEn,
                      &dWrmEn,       &dKhlEn,        &dTemperatur, &dAtomMasse})
        ar.GetDouble(*d);
    sName.Lies(ar);
    sTempMarken.Lies(ar);
    sDefText.Lies(ar);
    pkEingabeOrt.Lies(ar);
    LiesObjekt(ar, pZustand);
    // lTankZellen is taken again from the tank base, and the histories start empty.
    lTankZellen = lZellen;
    ErzeugeVerlaeufe();
}
