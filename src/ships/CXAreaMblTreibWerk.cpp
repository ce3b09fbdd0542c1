/*
 * Engine part of a ship: a set of nozzles, each a point with its own condition, plus the
 * propellant tank it inherits. The constructor builds the tank from the power plant's kind, then
 * derives mass, density, surface and temperature marks from the ship's hull, compartments and
 * catalogue before calling BerechneAntrieb. Control goes from Starte through Zuende to set the
 * running flag, the target power and the ramp step. The SetzeSchub setters change the target and
 * only ever lower the current power, PruefeStopp ramps it down, and SetzeStatusText maps the
 * target to a text key. Damage goes through AendereZustand, which also damages the tank, and the
 * per-frame PruefeDuesen, which loses nozzles and shrinks the flow limits. Schreibe and Lies must
 * keep the same field order.
 */
#include "ships/CXAreaMblTreibWerk.h"

#include "definitions/CXAreaMblAbteilungen.h"
#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXZustand.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

CXAreaMblTreibWerk::CXAreaMblTreibWerk() { SetzeVorgaben(); }

// The tank base is built first. Its propellant comes from StoffFuerKraftWerk of the plant kind,
// with -1 when there is no ship or plant, and its storage element is 26.
CXAreaMblTreibWerk::CXAreaMblTreibWerk(CXAreaMbl* schiff, const int& art, const double& duesenGroesse,
                                       const double& duesenLaenge, const double& volumen, TeilPunkte* duesen,
                                       const CXString& name, TeilTexte* duesenBilder, const double& tankZellVolumen,
                                       const double& tankStoffVolumen, TeilPunkte* tankZellen, const CXString& tankName,
                                       TeilTexte* tankZellBilder, const bool& ueberlast, const bool& haltReserve,
                                       const int& fuellProzent)
    : CXAreaMblTank(schiff,
                    StoffFuerKraftWerk(
                        schiff != nullptr && schiff->FindeKraftWerk() != nullptr ? schiff->FindeKraftWerk()->lArt : -1),
                    26, tankZellVolumen, tankStoffVolumen, tankZellen, tankName, tankZellBilder, haltReserve,
                    fuellProzent)
{
    // Only the engine fields are reset here; the tank part is already set up by the base
    // constructor.
    SetzeVorgaben();
    if (pSchiff == nullptr)
    {
        // The nozzle lists were handed over, so an engine without an owner frees them itself.
        LoescheTeilListe(duesen);
        LoescheTeilListe(duesenBilder);
        return;
    }
    lArt = art;
    dDuesenGroesse = duesenGroesse;
    dDuesenLaenge = duesenLaenge;
    dVolumen = volumen;
    bUeberlast = ueberlast ? 1 : 0;
    sTreibWerkName = name;
    pDuesen = duesen;
    pDuesenBilder = duesenBilder;
    if (pDuesen != nullptr)
    {
        // One condition per nozzle point. lDuesen counts the nozzles used for mass and surface.
        pDuesenZustaende = NeueZustaende(pDuesen);
        lDuesen = static_cast<std::int32_t>(pDuesen->size());
    }

    const CXElemente* pKatalog = pSchiff->Katalog();
    // A missing hull, compartment set or catalogue counts as density 0.
    const double h = pSchiff->pHulle != nullptr ? pSchiff->pHulle->dDichte : 0.0;
    const double a = pSchiff->pAbteilungen != nullptr ? pSchiff->pAbteilungen->dMasseJeGroesse : 0.0;
    const double rhoCu = pKatalog != nullptr ? pKatalog->HoleDichte(29) : 0.0;
    double rhoFe = 0.0, c = 0.0, Tm = 0.0;
    // Only kind 1 takes element 26's values. For other kinds c, Tm and rhoFe stay 0, the marks
    // become 0 and dKuehlAnteil becomes 1.
    if (lArt == 1 && pKatalog != nullptr)
    {
        rhoFe = pKatalog->HoleDichte(26);
        c = pKatalog->HoleWaermeKapazitaet(26);
        Tm = pKatalog->HoleSchmelzPunkt(26);
        dAusstossFaktor = 1.0;
    }
    dWaermeKapazitaet = c;
    dKuehlAnteil = 1.0 - c;
    dSchmelzPunkt = Tm;
    // The marks lie at 29%, 43% and 79% of the melting point. For example, Tm 1800 gives 522, 774
    // and 1422, and the text "T522,774,1422:".
    dTempMarke1 = 0.29 * Tm;
    dTempMarke2 = 0.43 * Tm;
    dTempMarke3 = 0.79 * Tm;
    sTempMarken.Format("T%d,%d,%d:", GanzTeil(dTempMarke1), GanzTeil(dTempMarke2), GanzTeil(dTempMarke3));
    dWirkgGrd = 0.85;
    dAbwaermeAnteil = BerechneAbwaermeAnteil();

    const double V = dVolumen;
    // The mass per nozzle is V times a weighted sum of densities, so dDichte is that sum. With V
    // 2, a 1, h 2, rhoCu 9 and rhoFe 8 the sum is 6.3, m1 is 12.6, and three nozzles weigh 37.8.
    const double m1 = V * (0.1 * a + 0.05 * h + 0.1 * rhoCu + 0.65 * rhoFe);
    dDichte = V != 0.0 ? m1 / V : 0.0;
    dMasse = lDuesen * m1;
    // Each nozzle adds 2V divided by the square root of its size times its length. Size 4, length
    // 1 and V 2 give 2 per nozzle. A product of 0 or less gives no surface.
    const double laenge = std::sqrt(std::max(dDuesenGroesse * dDuesenLaenge, 0.0));
    dOberflaeche = laenge > 0.0 ? 2.0 * V / laenge * lDuesen : 0.0;
    BerechneAntrieb();
}

CXAreaMblTreibWerk::~CXAreaMblTreibWerk()
{
    LoescheTeilListe(pDuesen);
    LoescheTeilListe(pDuesenBilder);
    LoescheTeilListe(pDuesenZustaende);
    LoescheVerlaeufe();
}

// The defaults are kind 1, engine present, condition 1 and particle factor 0.35.
void CXAreaMblTreibWerk::SetzeVorgaben()
{
    sKlassenName = "CXAreaMblTreibWerk";
    pDuesen = nullptr;
    pDuesenBilder = nullptr;
    pDuesenZustaende = nullptr;
    pVerlaufAstmM = pVerlaufAStromVg = pVerlaufTemperatur = pVerlaufSchub = pVerlaufTTank = nullptr;
    sTyp = sTempMarken = sTreibWerkName = sStatusText = CXString();
    // The fields a ship's construction sets start at 0 here as well.
    dDuesenGroesse = dDuesenLaenge = dVolumen = dDichte = dWaermeKapazitaet = dKuehlAnteil = dSchmelzPunkt = 0.0;
    dTempMarke1 = dTempMarke2 = dTempMarke3 = 0.0;
    dAusstossFaktor = 1.0;
    dMasse = dOberflaeche = dWrmEn = dKhlEn = 0.0;
    dZustand = 1.0;
    dFlammenStaerke = dSchub = dSchubMax = dTempSpitze = dWirkgGrd = dAbwaermeAnteil = 0.0;
    dLeistungSoll = dLeistungSchritt = dLeistung = dBeschlMax = 0.0;
    dPartikelFaktor = 0.35;
    dAStromVg = dAstmMMin = dAstmMMax = dAstmMGrenze = dAstmM = dAstmMSumme = dEnBedarf = dEn = dTemperatur = 0.0;
    lFlammenZaehler = lVerlaufLaenge = lStatusTextZeit = 0;
    lArt = 1;
    lDuesen = 0;
    bTreibWerkVorhanden = 1;
    bLaeuft = bRauch = bUeberlast = 0;
}

// Plant kinds 1 and 3 select propellant 1; every other kind, including -1, selects 2.
int CXAreaMblTreibWerk::StoffFuerKraftWerk(const int& kraftWerkArt)
{
    return kraftWerkArt == 1 || kraftWerkArt == 3 ? 1 : 2;
}

// The old histories are freed first, so repeated calls leave one fresh, empty set.
void CXAreaMblTreibWerk::ErzeugeVerlaeufe()
{
    LoescheVerlaeufe();
    for (TeilVerlauf** pp : {&pVerlaufAstmM, &pVerlaufAStromVg, &pVerlaufTemperatur, &pVerlaufSchub, &pVerlaufTTank})
        *pp = new TeilVerlauf;
}

void CXAreaMblTreibWerk::LoescheVerlaeufe()
{
    for (TeilVerlauf** pp : {&pVerlaufAstmM, &pVerlaufAStromVg, &pVerlaufTemperatur, &pVerlaufSchub, &pVerlaufTTank})
        LoescheVerlauf(*pp);
}

bool CXAreaMblTreibWerk::AufgabeLaeuft() const { return pSchiff != nullptr && pSchiff->AufgabeLaeuft(); }

void CXAreaMblTreibWerk::Zuende(const int& promille)
{
    if (pSchiff == nullptr)
        return;
    // The engine ignites only above 1.25 times the minimum flow as a fill share. For example, a
    // minimum of 0.02 needs more than 2.5% fill.
    if (FuellAnteil() > 1.25 * dAstmMMin)
    {
        bLaeuft = 1;
        // A minimum flow above the target forces full power. Otherwise a promille of 0 or more
        // sets the target, capped at 1, and -1 keeps it.
        if (dAstmMMin > dLeistungSoll)
            dLeistungSoll = 1.0;
        else if (promille > -1)
            dLeistungSoll = std::min(promille / 1000.0, 1.0);
        // The start sound is left out while a task runs; the running loop is switched either way.
        if (!AufgabeLaeuft())
            pSchiff->SpieleKlang("TreibWerkEin", true);
        pSchiff->SpieleKlang("TreibWerkLauft", true);
    }
    else
    {
        if (!AufgabeLaeuft())
            pSchiff->SpieleKlang("TreibWerkAus", true);
        pSchiff->SpieleKlang("TreibWerkLauft", false);
    }
}

// Works only when the engine is present, not running and owned. Turning is released before
// ignition.
void CXAreaMblTreibWerk::Starte(const int& promille)
{
    if (bTreibWerkVorhanden == 0 || bLaeuft != 0 || pSchiff == nullptr)
        return;
    pSchiff->bDrehHalten = 0;
    Zuende(promille);
    // A given promille overrides whatever target Zuende set.
    if (promille > -1)
        dLeistungSoll = std::min(promille / 1000.0, 1.0);
    const CXAreaMblKraftWerk* pKw = pSchiff->FindeKraftWerk();
    const int art = pKw != nullptr ? pKw->lArt : -1;
    // The ramp step divides the target by 112.5 for plant kind 2, by 75 for kind 3 and by 150
    // otherwise. A target of 0.6 with kind 3 gives 0.008 per step, starting from 0.
    dLeistungSchritt = dLeistungSoll / (art == 2 ? 112.5 : art == 3 ? 75.0 : 150.0);
    dLeistung = 0.0;
    SetzeStatusText();
}

// Returns true only when this call stops a running engine. An idle engine returns false.
bool CXAreaMblTreibWerk::PruefeStopp()
{
    if (bLaeuft == 0)
        return false;
    // Each call removes five steps. With step 0.004, power 0.03 drops to 0.01 and then to -0.01,
    // which stops the engine.
    dLeistung -= 5.0 * dLeistungSchritt;
    // The engine also stops when the fill share falls below ten times the minimum flow.
    if (dLeistungSchritt > dLeistung || 10.0 * dAstmMMin > FuellAnteil())
    {
        dEnBedarf = 0.0;
        bLaeuft = 0;
        dLeistungSchritt = dLeistung = 0.0;
        if (pSchiff != nullptr && pSchiff->IstSpieler())
        {
            if (!AufgabeLaeuft())
                pSchiff->SpieleKlang("TreibWerkAus", true);
            pSchiff->SpieleKlang("TreibWerkLauft", false);
        }
    }
    if (bLaeuft == 0 && pSchiff != nullptr)
        sStatusText = pSchiff->Text("00120");
    // Tanker types hold their turn after every call, whether or not the engine stopped.
    if (pSchiff != nullptr && pSchiff->lTyp >= CXAreaMbl::klTypTankerKwTw && pSchiff->lTyp <= CXAreaMbl::klTypTankerTw)
        pSchiff->bDrehHalten = 1;
    return bLaeuft == 0;
}

// Stops the engine regardless of its state. Step and target survive, unlike in PruefeStopp.
void CXAreaMblTreibWerk::StoppeKlaenge()
{
    dLeistung = dAstmMGrenze = dEnBedarf = 0.0;
    bLaeuft = 0;
    if (pSchiff != nullptr && pSchiff->IstSpieler())
    {
        if (!AufgabeLaeuft())
            pSchiff->SpieleKlang("TreibWerkAus", true);
        pSchiff->SpieleKlang("TreibWerkLauft", false);
    }
}

void CXAreaMblTreibWerk::SetzeSchub(const double& anteil, const bool& mitText)
{
    dLeistungSoll = anteil;
    // The flow limit scales with the share. Any positive share restarts the flame counter at 200.
    dAstmMGrenze = dAstmMMax * anteil;
    lFlammenZaehler = anteil > 0.0 ? 200 : 0;
    // Power is only clamped down here; raising it is left to the ramp.
    dLeistung = std::min(dLeistung, dLeistungSoll);
    if (mitText)
        SetzeStatusText();
}

void CXAreaMblTreibWerk::SetzeSchubMinimal(const bool& mitText)
{
    dLeistungSoll = 0.03;
    dLeistung = std::min(dLeistung, dLeistungSoll);
    if (mitText)
        SetzeStatusText();
}

void CXAreaMblTreibWerk::SetzeSchubBruchteil(const unsigned int& n, const bool& mitText)
{
    // A fraction of 1/0 would be infinite power; 0 means none.
    dLeistungSoll = n > 0 ? 1.0 / n : 0.0;
    dLeistung = std::min(dLeistung, dLeistungSoll);
    if (mitText)
        SetzeStatusText();
}

void CXAreaMblTreibWerk::SetzeSchubHalb(const bool& mitText)
{
    dLeistungSoll = 0.5;
    dLeistung = std::min(dLeistung, dLeistungSoll);
    if (mitText)
        SetzeStatusText();
}

void CXAreaMblTreibWerk::SetzeSchubVoll(const bool& mitText)
{
    dLeistungSoll = 1.0;
    dLeistung = std::min(dLeistung, dLeistungSoll);
    if (mitText)
        SetzeStatusText();
}

void CXAreaMblTreibWerk::SetzeStatusText()
{
    // This also re-derives the flame counter and the flow limit from the target.
    dLeistung = std::min(dLeistung, dLeistungSoll);
    lFlammenZaehler = dLeistungSoll > 0.0 ? 200 : 0;
    dAstmMGrenze = dAstmMMax * dLeistungSoll;
    // Picks the text by the first threshold the target exceeds. A target of 0.5 gives "00116",
    // exactly 0.96 gives "00114", and 0.03 gives "00118".
    const char* szSchluessel = dLeistungSoll > 0.96   ? "00113"
                               : dLeistungSoll > 0.84 ? "00114"
                               : dLeistungSoll > 0.69 ? "00115"
                               : dLeistungSoll > 0.44 ? "00116"
                               : dLeistungSoll > 0.09 ? "00117"
                                                      : "00118";
    sStatusText = pSchiff != nullptr ? pSchiff->Text(szSchluessel) : CXString();
}

unsigned int CXAreaMblTreibWerk::SollSchubProzent() const
{
    // Targets that give 0 or less report 0.
    const int p = GanzTeil(dLeistungSoll * 100.0);
    return p > 0 ? static_cast<unsigned int>(p) : 0u;
}

// Only nozzles still above 0.01 take the new value, so lost nozzles stay at 0. The tank is not
// touched.
void CXAreaMblTreibWerk::SetzeZustand(const double& zustand)
{
    if (bTreibWerkVorhanden == 0 || pDuesenZustaende == nullptr)
        return;
    dZustand = zustand;
    for (CXZustand* z : *pDuesenZustaende)
        if (z != nullptr && z->dWert > 0.01)
            z->dWert = zustand;
}

double CXAreaMblTreibWerk::BerechneZustand()
{
    if (pDuesenZustaende == nullptr || pDuesenZustaende->empty())
    {
        dZustand = 0.0;
        return 0.0;
    }
    // The mean counts lost and null nozzles as 0. Conditions 1, 1, 0.5 and 0 give 0.625.
    double summe = 0.0;
    for (const CXZustand* z : *pDuesenZustaende)
        summe += z != nullptr ? z->dWert : 0.0;
    dZustand = summe / static_cast<double>(pDuesenZustaende->size());
    return dZustand;
}

double CXAreaMblTreibWerk::AendereZustand(const double& aenderung)
{
    if (bTreibWerkVorhanden == 0 || pSchiff == nullptr)
        return 0.0;
    // A ship that is not matter is fully restored, tank included, and reports 0.
    if (!pSchiff->IstMaterie())
    {
        dZustand = 1.0;
        CXAreaMblTank::SetzeZustand(1.0);
        return 0.0;
    }
    // The engine condition moves only while above 0.01 and is clamped to 0.01..1, so a fall to
    // 0.01 triggers the loss below. The nozzle conditions are not changed here.
    if (dZustand > 0.01)
        dZustand = std::clamp(dZustand + aenderung, 0.01, 1.0);
    const double t = CXAreaMblTank::AendereZustand(aenderung);
    // The result combines engine and tank. For example, 0.64 and 0.25 give 0.8 * 0.5 = 0.4.
    const double r = std::sqrt(std::max(dZustand, 0.0)) * std::sqrt(std::max(t, 0.0));
    if (dZustand < 0.015)
    {
        StoppeKlaenge();
        pSchiff->SchalteTeil(sTreibWerkName, 248);
        ExplodiereHeck();
        // Once cleared, later damage calls return 0 at once.
        bTreibWerkVorhanden = 0;
        if (pSchiff->IstSpieler())
        {
            pSchiff->SpieleKlang("Achtung", true);
            pSchiff->MeldeTicker("Meldung von Brücke(Technik): Alle Treibwerke sind ausgefallen!");
            pSchiff->PausiereWelt();
        }
    }
    return r;
}

// Runs only for a shown ship inside the picture. Conditions and points are walked in step, and a
// shorter point list yields no point.
void CXAreaMblTreibWerk::PruefeDuesen()
{
    if (bTreibWerkVorhanden == 0 || pSchiff == nullptr || pSchiff->bZeigen == 0 || pSchiff->bImBild == 0 ||
        pDuesenZustaende == nullptr)
        return;
    const double n = static_cast<double>(pDuesenZustaende->size());
    auto itPunkt = pDuesen != nullptr ? pDuesen->begin() : TeilPunkte::iterator();
    for (CXZustand* z : *pDuesenZustaende)
    {
        const CXPunkt* pPunkt = nullptr;
        if (pDuesen != nullptr && itPunkt != pDuesen->end())
            pPunkt = *itPunkt++;
        if (z == nullptr || !(z->dWert > 0.01))
            continue;
        // A nozzle that has just fallen below 0.015 is lost. Both flow limits drop by 1/n of their
        // current value, so with four nozzles 0.8 becomes 0.6 and then 0.45.
        if (z->dWert < 0.015)
        {
            z->dWert = 0.0;
            dAstmMMin -= dAstmMMin / n;
            dAstmMMax -= dAstmMMax / n;
            pSchiff->SchalteTeil(sTreibWerkName, 255);
            if (pPunkt != nullptr)
            {
                CXPunkt P(*pPunkt);
                // The nozzle point is turned by the ship's target orientation about its position
                // before the burst.
                P.DreheRelativ(pSchiff->dSollAusrichtung, pSchiff->Ort());
                ExplodiereAn(P, dDuesenLaenge, false);
            }
            if (pSchiff->IstSpieler())
            {
                pSchiff->SpieleKlang("Warnung", true);
                pSchiff->MeldeTicker("Meldung von Brücke(Technik): Ein Treibwerk ist ausgefallen!");
            }
        }
        else
        {
            // The damage roll happens every 15th tick of the ship's age; the damage marks are
            // drawn every frame.
            if (pSchiff->lAlter % 15 == 0)
                z->Beschaedige(pSchiff->Zufall(), z->dWert, pPunkt != nullptr ? pPunkt->dRadius : 0.0, true, pPunkt,
                               nullptr);
            pSchiff->ZeichneSchadenVon(z, true, 7);
        }
    }
}

// The order is: base, nozzle lists, four strings, 35 doubles, four ints and four bytes. Lies must
// read in exactly this order. dAbwaermeAnteil and the histories are not stored.
void CXAreaMblTreibWerk::Schreibe(CXBinOStream& ar)
{
    CXAreaMblTank::Schreibe(ar);
    SchreibeTeilListe(ar, pDuesen);
    SchreibeTeilListe(ar, pDuesenBilder);
    SchreibeTeilListe(ar, pDuesenZustaende);
    sTyp.Schreibe(ar);
    sTempMarken.Schreibe(ar);
    sTreibWerkName.Schreibe(ar);
    sStatusText.Schreibe(ar);
    for (double d : {dDuesenGroesse,  dDuesenLaenge,    dVolumen,     dDichte,     dWaermeKapazitaet,
                     dKuehlAnteil,    dSchmelzPunkt,    dTempMarke1,  dTempMarke2, dTempMarke3,
                     dAusstossFaktor, dMasse,           dOberflaeche, dZustand,    dWirkgGrd,
                     dFlammenStaerke, dSchub,           dSchubMax,    dTempSpitze, dAStromVg,
                     dPartikelFaktor, dEnBedarf,        dEn,          dWrmEn,      dKhlEn,
                     dAstmMMin,       dAstmMMax,        dAstmMGrenze, dAstmM,      dAstmMSumme,
                     dLeistungSoll,   dLeistungSchritt, dLeistung,    dBeschlMax,  dTemperatur})
        ar.PutDouble(d);
    ar.PutInt(lFlammenZaehler).PutInt(lVerlaufLaenge).PutInt(lArt).PutInt(lDuesen);
    ar.PutByte(bTreibWerkVorhanden).PutByte(bLaeuft).PutByte(bRauch).PutByte(bUeberlast);
}

void CXAreaMblTreibWerk::Lies(CXBinOStream& ar)
{
    CXAreaMblTank::Lies(ar);
    LiesTeilListe(ar, pDuesen);
    LiesTeilListe(ar, pDuesenBilder);
    LiesTeilListe(ar, pDuesenZustaende);
    sTyp.Lies(ar);
    sTempMarken.Lies(ar);
    sTreibWerkName.Lies(ar);
    sStatusText.Lies(ar);
    for (double* d :
         {&dDuesenGroesse, &dDuesenLaenge, &dVolumen, &dDichte, &dWaermeKapazitaet, &dKuehlAnteil, &dSchmelzPunkt,
          &dTempMarke1, &dTempMarke2, &dTempMarke3, &dAusstossFaktor, &dMasse, &dOberflaeche, &dZustand, &dWirkgGrd})
        ar.GetDouble(*d);
    // The heat share is recomputed once dWirkgGrd and the other construction values are read, in
    // place of the stored value.
    dAbwaermeAnteil = BerechneAbwaermeAnteil();
    for (double* d : {&dFlammenStaerke, &dSchub,           &dSchubMax,    &dTempSpitze, &dAStromVg,
                      &dPartikelFaktor, &dEnBedarf,        &dEn,          &dWrmEn,      &dKhlEn,
                      &dAstmMMin,       &dAstmMMax,        &dAstmMGrenze, &dAstmM,      &dAstmMSumme,
                      &dLeistungSoll,   &dLeistungSchritt, &dLeistung,    &dBeschlMax,  &dTemperatur})
        ar.GetDouble(*d);
    ar.GetInt(lFlammenZaehler).GetInt(lVerlaufLaenge).GetInt(lArt).GetInt(lDuesen);
    ar.GetByte(bTreibWerkVorhanden).GetByte(bLaeuft).GetByte(bRauch).GetByte(bUeberlast);
    // Histories start empty after loading.
    ErzeugeVerlaeufe();
}

void CXAreaMblTreibWerk::ExplodiereAn(const CXPunkt& ort, const double& groesse, const bool& gross)
{
    CXXploCo* pEffekte = pSchiff != nullptr && pSchiff->pArea != nullptr ? pSchiff->pArea->pXploCo : nullptr;
    if (pEffekte == nullptr)
        return;
    // A negative count asks the spray for a random count of that size. A
    // wrecked tank (mean condition 0) with fuel left leaves the count to
    // the spray's default.
    const double zustand = CXAreaMblTank::BerechneZustand();
    const double anteil = FuellAnteil();
    // For example, fill 0.4, tank condition 0.5 and dZellRadiusMax 10 give -8.
    const int k = zustand > 0.0 ? -GanzTeil(anteil / zustand * dZellRadiusMax) : anteil > 0.0 ? -1 : 0;
    double d = 0.0;
    // A gross burst fires twice, the second one a quarter larger.
    for (int i = 0; i < (gross ? 2 : 1); ++i)
    {
        pEffekte->ExplosionXb(pSchiff, ort, groesse + d, k, -1, -1, 1000.0, 1000.0, pSchiff->Winkel(),
                              pSchiff->Geschwindigkeit(), 0.0, 0.0, gross ? 1 : 0, 1);
        d += 0.25 * groesse;
    }
}

void CXAreaMblTreibWerk::ExplodiereHeck()
{
    if (pSchiff == nullptr)
        return;
    CXPunkt P(pSchiff->Ort());
    // The point lies straight behind the ship's target orientation, at its display radius plus the
    // nozzle length.
    P.BewegePolar(pSchiff->dSollAusrichtung + gdPi, pSchiff->dAnzeigeRadius + dDuesenLaenge);
    // A wide burst of 2.5 nozzle lengths comes first, then the gross pair at one length.
    ExplodiereAn(P, 2.5 * dDuesenLaenge, false);
    ExplodiereAn(P, dDuesenLaenge, true);
}
