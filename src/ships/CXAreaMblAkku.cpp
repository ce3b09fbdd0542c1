/*
 * A ship's battery built on the tank base, which holds the plant's fuel tank; the plant kind picks
 * that tank's substance. Capacity comes from cell count, cell volume, element density and a
 * material factor, and the charge carries mass at charge / c². Withdrawals and self-discharge cost
 * the charge divided by the efficiency. Each cell has a condition kept beside its point: the
 * points and conditions are walked in step to draw damage and destroy worn cells, while condition
 * changes can also destroy the whole battery. The record writes the tank's part first, then the
 * battery's fields in a fixed order that reading repeats.
 */
#include "ships/CXAreaMblAkku.h"

#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXZustand.h"

#include <algorithm>

namespace
{

// One per cent of the capacity in 60 hours of 25 frames a second.
constexpr double kdVerlustFrames = 60.0 * 60.0 * 60.0 * 25.0;

// Capacity scales with this factor: elements 73, 75 and 77 give 0.7 to 0.9, and any other element
// keeps the full factor 1.0.
double MaterialFaktor(const int& lElement)
{
    switch (lElement)
    {
    case 73: return 0.7;
    case 75: return 0.8;
    case 77: return 0.9;
    default: return 1.0;
    }
}

} // namespace

CXAreaMblAkku::CXAreaMblAkku() { SetzeVorgaben(); }

CXAreaMblAkku::CXAreaMblAkku(CXAreaMbl* schiff, const int& kraftWerkArt, const double& tankZellVolumen,
                             const double& tankStoffVolumen, const bool& haltReserve, const int& tankFuellProzent,
                             TeilPunkte* tankZellen, const double& akkuZellGroesse, const double& akkuDefWert,
                             const double& akkuZellVolumen, TeilPunkte* akkuZellen, const CXString& akkuName,
                             TeilTexte* akkuZellBilder, const int& akkuElement, const int& ladeProzent)
    : CXAreaMblTank(schiff, StoffFuerArt(kraftWerkArt), 92, tankZellVolumen, tankStoffVolumen, tankZellen, CXString(),
                    nullptr, haltReserve, tankFuellProzent)
{
    // Runs after the tank constructor, so the class name and every battery field are reset before
    // the arguments are taken.
    SetzeVorgaben();
    if (pSchiff == nullptr)
    {
        // Without a ship the lists have no owner to serve; they are dropped.
        LoescheTeilListe(akkuZellen);
        LoescheTeilListe(akkuZellBilder);
        return;
    }
    dAkkuZellGroesse = akkuZellGroesse;
    dAkkuDefWert = akkuDefWert;
    dAkkuZellVolumen = akkuZellVolumen;
    pAkkuZellen = akkuZellen;
    sAkkuName = akkuName;
    pAkkuZellBilder = akkuZellBilder;
    if (pAkkuZellen != nullptr)
    {
        // One condition per cell point, in the same order; PruefeZellen relies on both lists
        // lining up.
        pAkkuZustaende = NeueZustaende(pAkkuZellen);
        lAkkuZellen = static_cast<std::int32_t>(pAkkuZellen->size());
    }
    lAkkuElement = akkuElement;
    dAkkuWirkgGrd = 0.9995;
    dAkkuZustand = 1.0;
    const CXElemente* pKatalog = pSchiff->Katalog();
    sAkkuSymbol = pKatalog != nullptr ? pKatalog->HoleSymbol(lAkkuElement) : CXString();
    sAkkuKuerzel = "AK";
    dAkkuDichte = pKatalog != nullptr ? pKatalog->HoleDichte(lAkkuElement) : 0.0;
    dMaterialFaktor = MaterialFaktor(lAkkuElement);
    dAkkuMasseJeVolumen = dAkkuDichte;
    // Example: 4 cells of volume 2 at density 10 weigh 80, and the capacity is kdEnergieJeMasse
    // times the material factor times 80.
    dAkkuMasse = lAkkuZellen * dAkkuZellVolumen * dAkkuDichte;
    dAkkuKapazitaet = kdEnergieJeMasse * dMaterialFaktor * dAkkuMasse;
    dHalbMarke = 0.5 * dAkkuKapazitaet;
    // Example: a capacity of 5,400,000 loses 0.01 on each EntladeSelbst call.
    dAkkuVerlust = dAkkuKapazitaet * 0.01 / kdVerlustFrames;
    // The percentage is clamped, so 150 gives a full battery and -5 an empty one.
    dLadung = std::clamp(ladeProzent, 0, 100) / 100.0 * dAkkuKapazitaet;
    dLadungsMasse = dLadung / pSchiff->CQuadrat();
}

// Deletes the cell lists and the conditions it took over or created.
CXAreaMblAkku::~CXAreaMblAkku()
{
    LoescheTeilListe(pAkkuZellen);
    LoescheTeilListe(pAkkuZellBilder);
    LoescheTeilListe(pAkkuZustaende);
}

void CXAreaMblAkku::SetzeVorgaben()
{
    sKlassenName = "CXAreaMblAkku";
    pAkkuZellen = nullptr;
    pAkkuZellBilder = nullptr;
    pAkkuZustaende = nullptr;
    bAkkuVorhanden = 1;
    bHalbVoll = 0;
    lAkkuZellen = lAkkuElement = 0;
    dAkkuZustand = 1.0;
    dAkkuZellGroesse = dAkkuDefWert = dAkkuZellVolumen = dAkkuDichte = dAkkuMasseJeVolumen = dAkkuWirkgGrd = 0.0;
    dAkkuVerlust = dAkkuKapazitaet = dHalbMarke = dLadung = dMaterialFaktor = dAkkuMasse = dLadungsMasse = 0.0;
    sAkkuKuerzel = sAkkuSymbol = sAkkuName = CXString();
}

// Substance number of the tank for plant kinds 1 to 3; any other kind gives 0.
int CXAreaMblAkku::StoffFuerArt(const int& kraftWerkArt)
{
    switch (kraftWerkArt)
    {
    case 1: return 92;
    case 2: return 1;
    case 3: return 94;
    default: return 0;
    }
}

// Only cells still above 0.01 take the value; destroyed cells stay at 0. Example: 3 of 4 intact at
// 0.8 gives a battery condition of 0.6.
void CXAreaMblAkku::SetzeZustand(const double& zustand)
{
    if (bAkkuVorhanden == 0 || pAkkuZustaende == nullptr)
        return;
    int intakt = 0;
    for (CXZustand* z : *pAkkuZustaende)
        if (z != nullptr && z->dWert > 0.01)
        {
            z->dWert = zustand;
            ++intakt;
        }
    dAkkuZustand = lAkkuZellen > 0 ? zustand * intakt / lAkkuZellen : 0.0;
}

// Mean over every condition entry, a null entry counting as 0; the result is also stored.
double CXAreaMblAkku::BerechneZustand()
{
    dAkkuZustand = 0.0;
    if (bAkkuVorhanden == 0 || pAkkuZustaende == nullptr || pAkkuZustaende->empty())
        return 0.0;
    double summe = 0.0;
    for (const CXZustand* z : *pAkkuZustaende)
        summe += z != nullptr ? z->dWert : 0.0;
    dAkkuZustand = summe / static_cast<double>(pAkkuZustaende->size());
    return dAkkuZustand;
}

bool CXAreaMblAkku::IstHalbVoll() const { return bAkkuVorhanden != 0 && dLadung > dHalbMarke; }

// Full means above 85% of capacity less one frame's loss over the efficiency. Example: capacity
// 1000, loss 0.01 and efficiency 0.9995 give a threshold of about 849.99.
bool CXAreaMblAkku::IstVoll() const
{
    return bAkkuVorhanden != 0 && dAkkuWirkgGrd > 0.0 &&
           dLadung > 0.85 * (dAkkuKapazitaet - dAkkuVerlust / dAkkuWirkgGrd);
}

double CXAreaMblAkku::EntnehmeEnergie(const double& menge)
{
    if (bAkkuVorhanden == 0 || !(dLadung > 0.0) || !(menge > 0.0))
        return 0.0;
    // The charge never goes below 0: what the efficiency would overdraw is
    // delivered as the rest.
    if (dAkkuWirkgGrd > 0.0 && dLadung > menge / dAkkuWirkgGrd)
    {
        // Example: at efficiency 0.9995, delivering 10 costs the charge about 10.005.
        dLadung -= menge / dAkkuWirkgGrd;
        return menge;
    }
    const double rest = dLadung;
    dLadung = 0.0;
    return rest;
}

// Delivers nothing once the charge is at or below restProzent of capacity; otherwise at most the
// part above it. Example: capacity 1000, charge 400, rest 30 gives at most 100, and a negative
// request gives 0.
double CXAreaMblAkku::EntnehmeUeberRest(const double& menge, const double& restProzent)
{
    if (bAkkuVorhanden == 0 || !(dLadung > 0.0) || !(dAkkuKapazitaet > 0.0) ||
        dLadung / dAkkuKapazitaet <= restProzent / 100.0)
        return 0.0;
    const double behalten = dAkkuKapazitaet * restProzent / 100.0;
    const double nehmen = std::min(dLadung - behalten, std::max(menge, 0.0));
    if (dAkkuWirkgGrd > 0.0 && dLadung > nehmen / dAkkuWirkgGrd)
    {
        dLadung -= nehmen / dAkkuWirkgGrd;
        return nehmen;
    }
    const double rest = dLadung;
    dLadung = 0.0;
    return rest;
}

void CXAreaMblAkku::EntladeSelbst()
{
    if (bAkkuVorhanden == 0)
    {
        bHalbVoll = 0;
        return;
    }
    // The half flag has a lag: it is cleared here from the charge before the loss and set only
    // after it, so a charge that the loss pushes to the mark keeps the flag until the next call.
    if (bHalbVoll == 1 && dHalbMarke >= dLadung)
        bHalbVoll = 0;
    if (dLadung > 0.0)
    {
        // With no efficiency the charge stays unchanged; 90000 is the c² used without a ship, as
        // in CQuadrat.
        dLadung = dAkkuWirkgGrd > 0.0 ? std::max(0.0, dLadung - dAkkuVerlust / dAkkuWirkgGrd) : dLadung;
        dLadungsMasse = dLadung / (pSchiff != nullptr ? pSchiff->CQuadrat() : 90000.0);
    }
    if (bHalbVoll == 0 && dLadung > dHalbMarke)
        bHalbVoll = 1;
}

void CXAreaMblAkku::PruefeZellen()
{
    if (bAkkuVorhanden == 0 || pSchiff == nullptr || pSchiff->bZeigen == 0 || pSchiff->bImBild == 0 ||
        pAkkuZustaende == nullptr)
        return;
    // Damage marks are rebuilt only on every 18th frame and drawn in every frame.
    const bool erneuern = pSchiff->lTakt % 18 == 0;
    auto itPunkt = pAkkuZellen != nullptr ? pAkkuZellen->begin() : TeilPunkte::iterator();
    for (CXZustand* z : *pAkkuZustaende)
    {
        const CXPunkt* pPunkt = nullptr;
        if (pAkkuZellen != nullptr && itPunkt != pAkkuZellen->end())
            pPunkt = *itPunkt++;
        if (z == nullptr || !(z->dWert > 0.01))
            continue;
        if (z->dWert < 0.015)
        {
            // A destroyed cell takes its share of the charge with it. Example: 4 cells holding 800
            // drop to 600.
            if (lAkkuZellen > 0)
                dLadung -= dLadung / lAkkuZellen;
            z->dWert = 0.0;
            pSchiff->SchalteTeil(sAkkuName, 41);
            if (pSchiff->IstSpieler())
            {
                pSchiff->SpieleKlang("Warnung", true);
                pSchiff->MeldeTicker("KraftWerk an K: Ein Akku wurde zerstört!");
            }
        }
        else
        {
            if (erneuern && pPunkt != nullptr)
            {
                CXPunkt zentrum(*pPunkt);
                // The damage centre lies half a cell size from the cell point along the ship's
                // direction.
                zentrum.BewegePolar(pSchiff->Richtung(), 0.5 * dAkkuZellGroesse);
                z->Beschaedige(pSchiff->Zufall(), z->dWert, dAkkuZellGroesse, true, &zentrum, nullptr);
            }
            pSchiff->ZeichneSchadenVon(z, true, 3);
        }
    }
}

double CXAreaMblAkku::AendereZustand(const double& aenderung)
{
    if (pAkkuZustaende == nullptr || bAkkuVorhanden == 0)
        return dAkkuZustand;
    // A ship that is not of matter takes no damage: the condition is held at 1.0.
    if (pSchiff == nullptr || !pSchiff->IstMaterie())
    {
        dAkkuZustand = 1.0;
        return 1.0;
    }
    const double m0 = dAkkuZustand;
    double summe = 0.0;
    for (CXZustand* z : *pAkkuZustaende)
        if (z != nullptr && z->dWert > 0.01)
        {
            z->dWert = std::clamp(z->dWert + aenderung, 0.01, 1.0);
            summe += z->dWert;
        }
    // Destroyed cells count as 0 in the mean, since it divides by every cell.
    const double m = lAkkuZellen > 0 ? summe / lAkkuZellen : 0.0;
    if (m < 0.015)
    {
        if (CXAreaMblKraftWerk* pKw = pSchiff->FindeKraftWerk())
            pKw->dWrmEn = 0.5 * dLadung;
        dLadung = 0.0;
        EntladeSelbst();
        bAkkuVorhanden = 0;
        pSchiff->bEinschlagKlang = 1;
        pSchiff->bImplosion = 1;
        pSchiff->SchalteTeil(sAkkuName, 248);
        if (pSchiff->IstSpieler())
        {
            pSchiff->SpieleKlang("Achtung", true);
            pSchiff->MeldeTicker("KraftWerk an K: Alle Akku's sind zerstört!");
            pSchiff->PausiereWelt();
        }
        return m;
    }
    dAkkuZustand = std::max(m, 0.01);
    if (m0 > m)
        dLadung = std::max(0.0, dLadung - (m0 - m) * dLadung);
    return m;
}

void CXAreaMblAkku::Schreibe(CXBinOStream& ar)
{
    CXAreaMblTank::Schreibe(ar);
    ar.PutByte(bAkkuVorhanden).PutByte(bHalbVoll);
    ar.PutInt(lAkkuZellen).PutInt(lAkkuElement);
    for (double d : {dAkkuZustand, dAkkuZellGroesse, dAkkuDefWert, dAkkuZellVolumen, dMaterialFaktor, dAkkuDichte,
                     dAkkuMasseJeVolumen, dAkkuKapazitaet, dHalbMarke, dAkkuWirkgGrd, dAkkuVerlust, dLadung, dAkkuMasse,
                     dLadungsMasse})
        ar.PutDouble(d);
    sAkkuKuerzel.Schreibe(ar);
    sAkkuSymbol.Schreibe(ar);
    sAkkuName.Schreibe(ar);
    SchreibeTeilListe(ar, pAkkuZellen);
    SchreibeTeilListe(ar, pAkkuZellBilder);
    SchreibeTeilListe(ar, pAkkuZustaende);
}

// Reads fields in exactly the order Schreibe writes them; any change to one must be made to the
// other.
void CXAreaMblAkku::Lies(CXBinOStream& ar)
{
    CXAreaMblTank::Lies(ar);
    ar.GetByte(bAkkuVorhanden).GetByte(bHalbVoll);
    ar.GetInt(lAkkuZellen).GetInt(lAkkuElement);
    for (double* d : {&dAkkuZustand, &dAkkuZellGroesse, &dAkkuDefWert, &dAkkuZellVolumen, &dMaterialFaktor,
                      &dAkkuDichte, &dAkkuMasseJeVolumen, &dAkkuKapazitaet, &dHalbMarke, &dAkkuWirkgGrd, &dAkkuVerlust,
                      &dLadung, &dAkkuMasse, &dLadungsMasse})
        ar.GetDouble(*d);
    sAkkuKuerzel.Lies(ar);
    sAkkuSymbol.Lies(ar);
    sAkkuName.Lies(ar);
    LiesTeilListe(ar, pAkkuZellen);
    LiesTeilListe(ar, pAkkuZellBilder);
    LiesTeilListe(ar, pAkkuZustaende);
}
