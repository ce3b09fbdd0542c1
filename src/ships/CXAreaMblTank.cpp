/*
 * Models a ship's tank as a set of cells holding one fuel, which may be stored compressed as the
 * density of a denser storage element. Initialisiere derives densities, empty mass, capacity and
 * the flow limits from the ship's element catalogue, hull and area. Entnehme and Fuelle then move
 * fuel within those limits. Per-cell condition records, paired by position with the cell points,
 * drive damage, leaks and explosions, and a tank whose cells all fail stops working. Schreibe and
 * Lies must keep the same field order.
 */
#include "ships/CXAreaMblTank.h"

#include "definitions/CXAreaMblAbteilungen.h"
#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXZustand.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{

// The play field's fuel constant.
constexpr double kdTreibstoffKonstante = 0.026041267;

struct StoffArt
{
    int lStoff;
    int lZellMaterial;
    std::uint8_t bFarbe;
};

// Fuel kinds with their cell material and colour.
constexpr StoffArt kStoffe[] = {{1, 39, 237}, {2, 21, 237}, {92, 40, 217}, {94, 82, 242}};

} // namespace

// bVorhanden stays 0 here, so Entnehme and Fuelle return 0 until Initialisiere has run.
CXAreaMblTank::CXAreaMblTank() { SetzeVorgaben(); }

CXAreaMblTank::CXAreaMblTank(CXAreaMbl* schiff, const int& stoff, const int& lagerElement, const double& zellVolumen,
                             const double& stoffVolumen, TeilPunkte* zellen, const CXString& name, TeilTexte* bilder,
                             const bool& haltReserve, const int& fuellProzent)
{
    SetzeVorgaben();
    // pSchiff must be set before Initialisiere, which reads the ship's catalogue, hull, sections
    // and area.
    pSchiff = schiff;
    Initialisiere(stoff, lagerElement, zellVolumen, stoffVolumen, zellen, name, bilder, haltReserve, fuellProzent);
}

CXAreaMblTank::~CXAreaMblTank()
{
    pSchiff = nullptr;
    // The tank frees the cell and picture lists that Initialisiere took over.
    LoescheZellen();
    LoescheZustaende();
}

void CXAreaMblTank::SetzeVorgaben()
{
    sKlassenName = "CXAreaMblTank";
    pZellen = nullptr;
    pZellBilder = nullptr;
    pZellZustaende = nullptr;
    sTankName = sStoffSymbol = sLagerSymbol = CXString();
    dLeerMasse = dLeerDichte = dKapazitaet = dInhalt = dAbgabe = dAbgabeMax = dFuellMax = 0.0;
    dZellRadiusMax = dZellVolumen = dStoffVolumen = dLagerDichte = dLagerElementDichte = dStoffDichte = 0.0;
    dKompression = dAbgabeFaktor = dKennwertVmax = dKennwertV10 = dTankZustand = dReserve1 = dReserve2 = 0.0;
    lZellen = lLagerElement = lStoff = lReserve1 = lReserve2 = 0;
    bFarbe1 = 1;
    bFarbe2 = 2;
    bVorhanden = 0;
    bHaltReserve = 0;
}

void CXAreaMblTank::LoescheZellen()
{
    LoescheTeilListe(pZellen);
    LoescheTeilListe(pZellBilder);
}

void CXAreaMblTank::LoescheZustaende() { LoescheTeilListe(pZellZustaende); }

void CXAreaMblTank::Initialisiere(const int& stoff, const int& lagerElement, const double& zellVolumen,
                                  const double& stoffVolumen, TeilPunkte* zellen, const CXString& name,
                                  TeilTexte* bilder, const bool& haltReserve, const int& fuellProzent)
{
    // Lists of an earlier set-up are given up, not leaked.
    LoescheZellen();
    LoescheZustaende();
    CXAreaMbl* schiff = pSchiff;
    // SetzeVorgaben also clears pSchiff, so the ship pointer is saved and restored around it.
    SetzeVorgaben();
    pSchiff = schiff;
    lStoff = stoff;
    lLagerElement = lagerElement;
    dZellVolumen = zellVolumen;
    dStoffVolumen = stoffVolumen;
    pZellen = zellen;
    sTankName = name;
    pZellBilder = bilder;
    bHaltReserve = haltReserve ? 1 : 0;
    bVorhanden = 1;

    pZellZustaende = NeueZustaende(pZellen);
    if (pZellen != nullptr)
        for (const CXPunkt* p : *pZellen)
            if (p != nullptr)
                dZellRadiusMax = std::max(dZellRadiusMax, p->dRadius);
    lZellen = pZellen != nullptr ? static_cast<std::int32_t>(pZellen->size()) : 0;
    // With no cells, or no positive radius, the tank counts as present but keeps capacity and
    // limits of 0.
    if (lZellen <= 0 || !(dZellRadiusMax > 0.0))
        return;

    dAbgabeFaktor = 0.995;
    // Cells larger than 20.4 pull the storage element toward 8. For example, radius 81.6 gives
    // sqrt(0.25) · 18 + 8 = 17.
    if (lLagerElement == 0)
        lLagerElement = 26;
    lReserve1 = 500;
    lReserve2 = 2500;
    dKompression = 1.0;
    dTankZustand = 1.0;
    if (dZellRadiusMax > 20.4)
        lLagerElement = std::max(8, GanzTeil(std::sqrt(20.4 / dZellRadiusMax) * (lLagerElement - 8) + 8));

    // Colours and cell material by fuel kind.
    bFarbe1 = static_cast<std::uint8_t>((lStoff + 40) & 0xFF);
    bFarbe2 = static_cast<std::uint8_t>((202 - lStoff) & 0xFF);
    int lZellMaterial = -1;
    for (const StoffArt& a : kStoffe)
        if (a.lStoff == lStoff)
        {
            lZellMaterial = a.lZellMaterial;
            bFarbe1 = bFarbe2 = a.bFarbe;
        }

    const CXElemente* pKatalog = pSchiff != nullptr ? pSchiff->Katalog() : nullptr;
    const double M = dZellVolumen;
    const double h = pSchiff != nullptr && pSchiff->pHulle != nullptr ? pSchiff->pHulle->dDichte : 0.0;
    const double a =
        pSchiff != nullptr && pSchiff->pAbteilungen != nullptr ? pSchiff->pAbteilungen->dMasseJeGroesse : 0.0;
    const double rhoCu = pKatalog != nullptr ? pKatalog->HoleDichte(29) : 0.0;
    const double rhoK = pKatalog != nullptr && lZellMaterial >= 0 ? pKatalog->HoleDichte(lZellMaterial) : 0.0;
    // N is the empty mass of one cell of volume M, made of 10 % mass per size, 10 % hull density,
    // 20 % half the density of element 29 and 60 % cell material density. dLeerMasse is N times
    // the cell count.
    const double N = 0.1 * M * a + 0.1 * M * h + 0.2 * M * 0.5 * rhoCu + 0.6 * M * rhoK;
    dLeerDichte = M != 0.0 ? N / M : 0.0;
    dLeerMasse = lZellen * N;

    double A = 1.0;
    if (pKatalog != nullptr)
    {
        const double c = pSchiff->pArea != nullptr ? pSchiff->pArea->dC : CXYphorinArea::kdC;
        const double vmax = pSchiff->pArea != nullptr ? pSchiff->pArea->GibMaxGeschwindigkeit() : 0.999999999 * c;
        dStoffDichte = dLagerDichte = pKatalog->HoleDichte(lStoff);
        dLagerElementDichte = pKatalog->HoleDichte(lLagerElement);
        sStoffSymbol = pKatalog->HoleSymbol(lStoff);
        // Compression applies only when the storage element is denser than the fuel. For example,
        // a fuel density of 0.07 with a storage density of 7.0 gives compression 100 and a stored
        // density of 7.0.
        if (dStoffDichte > 0.0 && dLagerElementDichte > dStoffDichte)
        {
            dKompression = dLagerElementDichte / dStoffDichte;
            sLagerSymbol = pKatalog->HoleSymbol(lLagerElement);
        }
        else
        {
            dKompression = 1.0;
            dLagerElementDichte = dStoffDichte;
            sLagerSymbol = sStoffSymbol;
        }
        dLagerDichte *= dKompression;
        A = pKatalog->HoleAtomMasse(lStoff);
        dKennwertVmax = vmax * vmax * A / kdTreibstoffKonstante;
        dKennwertV10 = (0.1 * c) * (0.1 * c) * A / kdTreibstoffKonstante;
    }
    else
    {
        // Without a catalogue, every density and the compression count as 1.
        dLagerDichte = dLagerElementDichte = dStoffDichte = dKompression = dKennwertVmax = 1.0;
        dKennwertV10 = 0.5;
    }
    // Capacity is set here from the zero it had, so the old fill ratio counts as 1. The line after
    // then replaces the content with the fill percentage, clamped to 0–100; for example, 150 fills
    // the tank.
    Skaliere("Tank", 1.0);
    dInhalt = std::clamp(fuellProzent, 0, 100) / 100.0 * dKapazitaet;

    // A fuel without atomic mass has no flow limit (no division by 0).
    const double wurzelA = A > 0.0 ? std::pow(A, 0.25) : 0.0;
    // For example, element 26, density 1 and A = 16 give 0.123 · 1 · 1 / 2 = 0.0615, with a fill
    // limit of 0.3075. Rockets fill at 10 times and release at 5 times the base flow.
    dAbgabeMax = wurzelA > 0.0
                     ? 0.123 * std::pow(26.0 / lLagerElement, 0.666) * std::max(dLagerElementDichte, 1.0) / wurzelA
                     : 0.0;
    dFuellMax = 5.0 * dAbgabeMax;
    if (pSchiff != nullptr && pSchiff->lTyp == CXAreaMbl::klTypRakete)
    {
        dFuellMax = 10.0 * dAbgabeMax;
        dAbgabeMax *= 5.0;
    }
}

double CXAreaMblTank::Entnehme(const double& menge, const double& zusatz)
{
    if (bVorhanden == 0)
        return 0.0;
    // The request is clamped to [0, dAbgabeMax]. For example, content 10 with a limit of 0.06 and
    // a request of 1 gives b = 0.06, lowers the content by 0.06 + zusatz and returns 0.0597. When
    // the content does not exceed b, nothing is taken and dAbgabe becomes 0.
    double b = std::min(std::max(menge, 0.0), dAbgabeMax);
    if (dInhalt > b)
    {
        if (!(bHaltReserve != 0 && dInhalt <= kdReserveAnteil * dKapazitaet))
            dInhalt = std::max(0.0, dInhalt - (zusatz + b));
    }
    else
        b = 0.0;
    dAbgabe = b;
    return dAbgabeFaktor * b;
}

double CXAreaMblTank::Fuelle(const double& menge, const bool& begrenzt)
{
    if (bVorhanden == 0)
        return 0.0;
    // Only a limited fill is clamped to [0, dFuellMax]. A full tank takes nothing and returns 0.
    const double a = begrenzt ? std::min(std::max(menge, 0.0), dFuellMax) : menge;
    if (!(dInhalt < dKapazitaet))
        return 0.0;
    // A normal tank returns what exceeds capacity: for example, capacity 100 with content 99 and a
    // fill of 3 ends at 100 and returns 2. A reserve-holding tank takes fuel only while below the
    // reserve share and returns 0.
    if (bHaltReserve == 0)
    {
        dInhalt += a;
        if (dInhalt > dKapazitaet)
        {
            const double ueber = dInhalt - dKapazitaet;
            dInhalt = dKapazitaet;
            return ueber;
        }
    }
    else if (dInhalt < kdReserveAnteil * dKapazitaet)
        dInhalt += a;
    return 0.0;
}

void CXAreaMblTank::Skaliere(const CXString& /*grund*/, const double& faktor)
{
    // Keeps the fill ratio across a capacity change, and a factor below 1 caps that ratio. For
    // example, a half-full tank with factor 0.3 ends at 30 %. The reason argument is not used.
    double q = dKapazitaet > 0.0 ? dInhalt / dKapazitaet : 1.0;
    if (faktor < 1.0)
        q = std::min(q, faktor);
    dKapazitaet = dLagerDichte * dStoffVolumen * lZellen;
    dInhalt = dKapazitaet * q;
}

void CXAreaMblTank::SetzeZustand(const double& zustand)
{
    dTankZustand = zustand;
    if (pZellZustaende == nullptr)
        return;
    // Destroyed cells, at 0.01 or below, keep their value.
    for (CXZustand* z : *pZellZustaende)
        if (z != nullptr && z->dWert > 0.01)
            z->dWert = zustand;
}

double CXAreaMblTank::BerechneZustand()
{
    if (pZellZustaende == nullptr || pZellZustaende->empty())
    {
        dTankZustand = 1.0;
        return dTankZustand;
    }
    double summe = 0.0;
    for (const CXZustand* z : *pZellZustaende)
        summe += z != nullptr ? z->dWert : 0.0;
    // The mean runs over every cell, so destroyed cells count as 0. An empty list reads 1.
    dTankZustand = summe / static_cast<double>(pZellZustaende->size());
    return dTankZustand;
}

double CXAreaMblTank::AendereZustand(const double& aenderung)
{
    if (bVorhanden == 0 || pSchiff == nullptr || !pSchiff->IstMaterie())
        return 0.0;
    double summe = 0.0;
    if (pZellZustaende != nullptr)
        for (CXZustand* z : *pZellZustaende)
            if (z != nullptr && z->dWert > 0.01)
            {
                // Live cells stay within [0.01, 1], but the sum is divided by all cells. For
                // example, four cells, one destroyed and three at 0.5 with a change of −0.1, give
                // 1.2 / 4 = 0.3.
                z->dWert = std::clamp(z->dWert + aenderung, 0.01, 1.0);
                summe += z->dWert;
            }
    // The mean is returned; the stored tank condition follows at the tank's
    // next condition check.
    const double mittel = lZellen > 0 ? summe / lZellen : 0.0;
    // Below 0.015, the whole tank is lost: its content is emptied, every cell explodes and the
    // tank stops counting as present.
    if (mittel < 0.015)
    {
        dInhalt = 0.0;
        pSchiff->SchalteTeil(sTankName, 248);
        ExplodiereZellen(-1);
        bVorhanden = 0;
        if (pSchiff->IstSpieler())
        {
            pSchiff->SpieleKlang("Achtung", true);
            pSchiff->MeldeTicker("TreibWerk an K: Alle Tanks wurden zerstört!");
            pSchiff->PausiereWelt();
        }
    }
    return mittel;
}

void CXAreaMblTank::PruefeZellen()
{
    if (bVorhanden == 0 || pSchiff == nullptr || pSchiff->bZeigen == 0 || pSchiff->bImBild == 0 ||
        pZellZustaende == nullptr || pZellen == nullptr)
        return;
    // The damage pattern of the live cells is renewed only on every 16th tick.
    const bool erneuern = pSchiff->lTakt % 16 == 0;
    auto itPunkt = pZellen->begin();
    int i = 0;
    for (auto it = pZellZustaende->begin(); it != pZellZustaende->end(); ++it, ++i)
    {
        // Points are walked in step with the records, so i is the same cell index that
        // ExplodiereZellen uses.
        const CXPunkt* pPunkt = itPunkt != pZellen->end() ? *itPunkt++ : nullptr;
        CXZustand* z = *it;
        if (z == nullptr || !(z->dWert > 0.01))
            continue;
        if (z->dWert < 0.015)
        {
            z->dWert = 0.0;
            // A destroyed cell takes its share of the content with it: for example, content 80 in
            // 4 cells drops to 60.
            if (lZellen > 0)
                dInhalt -= dInhalt / lZellen;
            pSchiff->SchalteTeil(sTankName, 217);
            ExplodiereZellen(i);
            if (pSchiff->IstSpieler())
            {
                pSchiff->SpieleKlang("Warnung", true);
                pSchiff->MeldeTicker("TreibWerk an K: Ein Tank wurde zerstört!");
            }
        }
        else
        {
            if (erneuern)
                z->Beschaedige(pSchiff->Zufall(), z->dWert, dZellRadiusMax, true, pPunkt, nullptr);
            pSchiff->ZeichneSchadenVon(z, true, 8);
        }
    }
}

// A cell index of −1 affects every cell. Each affected cell gets a small burst at 2.5 r and a
// large one at r, where r is its radius times the ship's contraction. Its record is set to 0 even
// when it has no point.
void CXAreaMblTank::ExplodiereZellen(const int& zelle)
{
    if (pZellZustaende == nullptr)
        return;
    const double g = pSchiff != nullptr && pSchiff->dKontraktion > 0.0 ? pSchiff->dKontraktion : 1.0;
    auto itPunkt = pZellen != nullptr ? pZellen->begin() : TeilPunkte::iterator();
    int i = 0;
    for (CXZustand* z : *pZellZustaende)
    {
        const CXPunkt* pPunkt = nullptr;
        if (pZellen != nullptr && itPunkt != pZellen->end())
            pPunkt = *itPunkt++;
        if (z != nullptr && (zelle == -1 || zelle == i))
        {
            if (pSchiff != nullptr && pPunkt != nullptr)
            {
                CXPunkt P(*pPunkt);
                P.DreheRelativ(pSchiff->Winkel(), pSchiff->Ort());
                const double r = pPunkt->dRadius * g;
                ExplodiereAn(P, 2.5 * r, false);
                ExplodiereAn(P, r, true);
            }
            z->dWert = 0.0;
        }
        ++i;
    }
}

void CXAreaMblTank::ExplodiereAn(const CXPunkt& ort, const double& groesse, const bool& gross)
{
    CXXploCo* pEffekte = pSchiff != nullptr && pSchiff->pArea != nullptr ? pSchiff->pArea->pXploCo : nullptr;
    if (pEffekte == nullptr)
        return;
    // Small bursts come in 3 and large ones in 6, each a quarter of the base size larger than the
    // last: base 4 gives 4, 5 and 6.
    const int n = gross ? 6 : 3;
    double d = 0.0;
    for (int i = 0; i < n; ++i)
    {
        pEffekte->ExplosionXb(pSchiff, ort, groesse + d, -1, -1, -1, 1000.0, 1000.0, pSchiff->Winkel(),
                              pSchiff->Geschwindigkeit(), 0.0, 0.0, gross ? 1 : 0, 1);
        d += 0.25 * groesse;
    }
}

CXString CXAreaMblTank::StoffText(const bool& mitLager) const
{
    // The storage symbol is added only on request and only when the fuel's element number is below
    // the storage element's.
    if (mitLager && lStoff < lLagerElement)
    {
        CXString s;
        s.Format("%s'%s", sStoffSymbol.Std().c_str(), sLagerSymbol.Std().c_str());
        return s;
    }
    return sStoffSymbol;
}

void CXAreaMblTank::Schreibe(CXBinOStream& ar)
{
    // This field order must match Lies exactly.
    ar.PutByte(bVorhanden).PutByte(bHaltReserve);
    ar.PutInt(lReserve1).PutInt(lReserve2);
    ar.PutByte(bFarbe1).PutByte(bFarbe2);
    ar.PutInt(lZellen).PutInt(lLagerElement).PutInt(lStoff);
    for (double d : {dLeerMasse,    dLeerDichte,         dKapazitaet,    dInhalt,      dAbgabe,
                     dFuellMax,     dAbgabeMax,          dZellRadiusMax, dZellVolumen, dStoffVolumen,
                     dLagerDichte,  dLagerElementDichte, dStoffDichte,   dKompression, dAbgabeFaktor,
                     dKennwertVmax, dKennwertV10,        dTankZustand,   dReserve1,    dReserve2})
        ar.PutDouble(d);
    sStoffSymbol.Schreibe(ar);
    sLagerSymbol.Schreibe(ar);
    sTankName.Schreibe(ar);
    SchreibeTeilListe(ar, pZellZustaende);
    SchreibeTeilListe(ar, pZellen);
    SchreibeTeilListe(ar, pZellBilder);
}

void CXAreaMblTank::Lies(CXBinOStream& ar)
{
    ar.GetByte(bVorhanden).GetByte(bHaltReserve);
    ar.GetInt(lReserve1).GetInt(lReserve2);
    ar.GetByte(bFarbe1).GetByte(bFarbe2);
    ar.GetInt(lZellen).GetInt(lLagerElement).GetInt(lStoff);
    for (double* d : {&dLeerMasse,    &dLeerDichte,         &dKapazitaet,    &dInhalt,      &dAbgabe,
                      &dFuellMax,     &dAbgabeMax,          &dZellRadiusMax, &dZellVolumen, &dStoffVolumen,
                      &dLagerDichte,  &dLagerElementDichte, &dStoffDichte,   &dKompression, &dAbgabeFaktor,
                      &dKennwertVmax, &dKennwertV10,        &dTankZustand,   &dReserve1,    &dReserve2})
        ar.GetDouble(*d);
    sStoffSymbol.Lies(ar);
    sLagerSymbol.Lies(ar);
    sTankName.Lies(ar);
    LiesTeilListe(ar, pZellZustaende);
    LiesTeilListe(ar, pZellen);
    LiesTeilListe(ar, pZellBilder);
}

void CXAreaMblTank::ZeichneLeck()
{
    // Leaks only while the content exceeds one outflow step.
    if (bVorhanden == 0 || !(dInhalt > dAbgabeMax) || pSchiff == nullptr || pZellZustaende == nullptr ||
        pZellen == nullptr)
        return;
    CXAreaMbl* s = pSchiff;
    CXZufall* z = s->Zufall();
    CXYphorinAreaObj* pObjekte = s->GibObjekte();
    if (z == nullptr || pObjekte == nullptr)
        return;
    // Particles are credited to the coupling master when there is one.
    const std::uint32_t urheber = s->pKoppelHerr != nullptr ? s->pKoppelHerr->Id() : s->Id();
    auto itPunkt = pZellen->begin();
    for (const CXZustand* zelle : *pZellZustaende)
    {
        const CXPunkt* pPunkt = itPunkt != pZellen->end() ? *itPunkt++ : nullptr;
        if (zelle == nullptr || pPunkt == nullptr || !(zelle->dWert < 0.99))
            continue;
        CXPunkt P(*pPunkt);
        P.DreheRelativ(s->Winkel(), s->Ort());
        const double r = z->Wert(0.0, 1.0);
        // A cell leaks only when half its missing condition exceeds a drawn value, so a lower
        // condition passes more draws.
        if (!((1.0 - zelle->dWert) * 0.5 > r))
            continue;
        const double h = s->Richtung() + gdPi * z->Wert(0.85, 0.3);
        const double v = z->Wert(0.1, 0.2) * s->Geschwindigkeit();
        const std::int32_t dauer = GanzTeil(z->Wert(20.0, 20.0));
        const std::int32_t typ = z->GanzZahl(10000, 4);
        // The particle starts 1.5 of the largest cell radius out from the cell, in its outward
        // direction.
        P.BewegePolar(h, 1.5 * dZellRadiusMax);
        pObjekte->ErzeugeKug(P, h, v, 1.0, dauer, typ, urheber, s->Richtung(), s->Geschwindigkeit(), 0.0, 0.0);
    }
}
