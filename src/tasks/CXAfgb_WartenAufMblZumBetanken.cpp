/*
 * Each frame FuehreAus picks the fuel kind and the source tank, resolves the partner and its tank,
 * and then either ends the service, approaches through the shared docking flow (which calls Docke,
 * ZoneErreicht and MeldeStufe), or runs Fuelle for a docked frame. The service ends when the
 * partner is gone, is a tanker of the same type, has a full tank, when the tanker is dry, when the
 * fuel is wrong, or when the partner draws away. pQuelle, pZiel and bKraftWerk hold only for the
 * current frame and are cleared at its end, so helpers that read them work only when called from
 * FuehreAus. Four pause counters, each lowered by one per frame, keep messages from repeating.
 */
#include "tasks/CXAfgb_WartenAufMblZumBetanken.h"

#include "definitions/CXElem.h"
#include "definitions/CXElemente.h"
#include "definitions/CXSilo.h"
#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaBoj.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTank.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "tasks/AufgabenHilfen.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>

namespace
{

// Colour of the fill percentage and of the closeness factor in the progress
// text.
int FuellFarbe(const double& dProzent)
{
    // For example, 90 % gives 185 and 30 % gives 177. The bounds are strict, so exactly 97 % still
    // gives 185.
    return dProzent > 97.0 ? 227 : dProzent > 87.0 ? 185 : dProzent > 47.0 ? 222 : dProzent > 27.0 ? 177 : 169;
}

// For example, f 1.2 gives 237. A closeness factor of 1 or less gives 217.
int RatenFarbe(const double& f) { return f > 2.0 ? 227 : f > 1.5 ? 222 : f > 1.0 ? 237 : 217; }

bool IstTanker(const int& lTyp)
{
    return lTyp == CXAreaMbl::klTypTankerKwTw || lTyp == CXAreaMbl::klTypTankerKw || lTyp == CXAreaMbl::klTypTankerTw;
}

// A tank that is there and works.
CXAreaMblTank* Tank(CXAreaMblTank* t) { return t != nullptr && t->bVorhanden == 1 ? t : nullptr; }

// Fills the tank without its fill limit and returns what it did not take:
// its overflow, or all of it when its content stayed (a full tank, or one
// reserve-locked above its reserve, takes nothing).
double FuelleRest(CXAreaMblTank* t, const double& menge)
{
    // If the content is unchanged after Fuelle, the whole quantity counts as refused, whatever
    // Fuelle returned. The returned value is clamped into 0..menge. For example, with menge 30, a
    // reported overflow of 10 gives 10.
    const double vorher = t->dInhalt;
    const double ueber = std::clamp(t->Fuelle(menge, false), 0.0, menge);
    return t->dInhalt == vorher ? menge : ueber;
}

} // namespace

CXAfgb_WartenAufMblZumBetanken::CXAfgb_WartenAufMblZumBetanken() { SetzeVorgaben(); }

void CXAfgb_WartenAufMblZumBetanken::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufMblZumBetanken";
    sKurzName = "WartenAufMblZumBetanken";
    lAufgabenTyp = klTyp;
    sPartner.Empty();
    sTreibstoff.Empty();
    sInfo1Alt.Empty();
    sInfo2Alt.Empty();
    lPartnerId = 0;
    lMeldeStufe = lSofortEnde = 0;
    lPauseTreibWerk = lPauseTank = lPauseWillkommen = lPauseTreibstoff = 0;
    dFensterLinks = 2.1;
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufMblZumBetanken::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sPartner.Schreibe(ar);
    sTreibstoff.Schreibe(ar);
    sInfo1Alt.Schreibe(ar);
    sInfo2Alt.Schreibe(ar);
    // The partner id is written as signed 32-bit and turned back into unsigned at the end of Lies.
    // This order must match Lies field by field.
    ar.PutInt(static_cast<std::int32_t>(lPartnerId)).PutInt(lMeldeStufe).PutInt(lSofortEnde);
    ar.PutInt(lPauseTreibWerk).PutInt(lPauseTank).PutInt(lPauseWillkommen).PutInt(lPauseTreibstoff);
}

void CXAfgb_WartenAufMblZumBetanken::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sPartner.Lies(ar);
    sTreibstoff.Lies(ar);
    sInfo1Alt.Lies(ar);
    sInfo2Alt.Lies(ar);
    std::int32_t id = 0;
    ar.GetInt(id).GetInt(lMeldeStufe).GetInt(lSofortEnde);
    ar.GetInt(lPauseTreibWerk).GetInt(lPauseTank).GetInt(lPauseWillkommen).GetInt(lPauseTreibstoff);
    lPartnerId = static_cast<std::uint32_t>(id);
}

void CXAfgb_WartenAufMblZumBetanken::SetzeTankStatus(CXAreaMbl* o, const bool& bAktiv, const bool& bPartnerSpieler)
{
    o->bAngedockt = bAktiv ? 1 : 0;
    if (o->pArea == nullptr)
        return;
    // Only a player's partner gets a display code. For example, sTreibstoff "KWxy" gives 0, and
    // any other label gives 3.
    if (bAktiv && bPartnerSpieler)
        o->pArea->lDienstZustand = sTreibstoff.Left(2) == "KW" ? 0 : 3;
    else
        o->pArea->lDienstZustand = -1;
}

double CXAfgb_WartenAufMblZumBetanken::Rate(const double& dBasis, const double& F)
{
    if (F < 0.5)
        return dBasis * 0.5 / std::max(F, 0.25);
    const double q = 0.5 / std::min(F, 0.95);
    return dBasis * q * q;
}

double CXAfgb_WartenAufMblZumBetanken::NaeheFaktor(const double& dLuecke, const double& R)
{
    // Touching or overlapping hulls would divide by 0 or turn the flow
    // round; the gap counts as at least 0.075 R (a factor of 100).
    return 7.5 * R / std::max(dLuecke, 0.075 * R);
}

int CXAfgb_WartenAufMblZumBetanken::BlasenTakt(const double& f)
{
    // For example, f 0.5 gives 50, f 5 gives 5 and is raised to 25, and f 0.1 gives 250 and is cut
    // to 125. An f of 0 or less gives 125.
    return std::clamp(f > 0.0 ? GanzTeil(25.0 / f) : 125, 25, 125);
}

void CXAfgb_WartenAufMblZumBetanken::SetzeZaehler(const CXMobile* o, const std::int32_t& v) const
{
    // Counter slot 1 is for power-plant fuel and slot 0 for engine fuel. Nothing is written when
    // the owner has no object registry.
    if (CXYphorinAreaObj* pObj = ObjekteVon(o))
        pObj->lFortschritt[bKraftWerk ? 1 : 0] = v;
}

void CXAfgb_WartenAufMblZumBetanken::Melde(CXAreaMbl* o, const char* szFormat)
{
    CXString s;
    s.Format(szFormat, o->sName.GetBuffer());
    o->Melde(s);
}

bool CXAfgb_WartenAufMblZumBetanken::QuelleGibt() const
{
    if (pQuelle == nullptr || pQuelle->bVorhanden != 1)
        return false;
    const double a = pQuelle->FuellAnteil();
    return a > 0.05 && (pQuelle->bHaltReserve == 0 || a > CXAreaMblTank::kdReserveAnteil);
}

void CXAfgb_WartenAufMblZumBetanken::BeendeLeer(CXAreaMbl* o, CXAreaMbl* p)
{
    // The message needs a docked owner and an expired pause, and it then blocks repeats for 250
    // frames. Release follows in every case.
    if (o->bAngedockt == 1 && lPauseTank == 0)
    {
        Melde(o, "TankInfo(%s): Tanker leer, oder Tank voll.");
        lPauseTank = 250;
    }
    lMeldeStufe = 0;
    GibFreiUndBeende(o, p);
}

void CXAfgb_WartenAufMblZumBetanken::GibFreiUndBeende(CXAreaMbl* o, CXAreaMbl* p)
{
    // The owner's link is cleared before the status reset, which reads only the partner's player
    // flag.
    o->lAndockPartnerId = 0;
    SetzeTankStatus(o, false, p != nullptr && p->IstSpieler());
    if (p != nullptr)
        p->lAndockPartnerId = 0;
    Beende(o);
}

bool CXAfgb_WartenAufMblZumBetanken::IstAufKurs(const CXAreaMbl* o, const CXAreaMbl* p, const Abstand& a) const
{
    // A tanker moving faster than its partner counts as on course, whatever the shared check would
    // say.
    if (o->Geschwindigkeit() > p->Geschwindigkeit())
        return true;
    return AndockAufgabe::IstAufKurs(o, p, a);
}

double CXAfgb_WartenAufMblZumBetanken::TempoGrenze(const CXAreaMbl* p, const Abstand& a) const
{
    // Beyond 15 R the limit grows with the gap. For example, a gap of 30 R allows twice the shared
    // limit.
    const double v = AndockAufgabe::TempoGrenze(p, a);
    const double zone = 15.0 * a.R;
    return a.dLuecke > zone ? v * a.dLuecke / zone : v;
}

void CXAfgb_WartenAufMblZumBetanken::ZoneErreicht(CXAreaMbl* o, CXAreaMbl* p)
{
    SetzeTankStatus(o, true, p->IstSpieler());
}

void CXAfgb_WartenAufMblZumBetanken::MeldeStufe(const int& lStufe, CXAreaMbl* o, CXAreaMbl*)
{
    // Stage 2 is reported every time it is reached. The stage 1 welcome is held back for 750
    // frames after it is shown.
    if (lStufe == 2)
        Melde(o, "TankInfo(%s): Tankvorgang wird vorbereitet!");
    else if (lStufe == 1 && lPauseWillkommen == 0)
    {
        Melde(o, "TankInfo(%s): Willkommen!");
        lPauseWillkommen = 750;
    }
}

void CXAfgb_WartenAufMblZumBetanken::Docke(CXAreaMbl* o, CXAreaMbl* p, const Abstand&)
{
    // The two ships link to each other by id. The source's per-frame and running counters then
    // restart for this docking.
    const bool bSpieler = p->IstSpieler();
    o->lAndockPartnerId = static_cast<std::int32_t>(p->Id());
    p->lAndockPartnerId = static_cast<std::int32_t>(o->Id());
    SetzeTankStatus(o, true, bSpieler);
    pQuelle->dReserve1 = pQuelle->dReserve2 = 0.0;
    // The service starts only while the source is above 5 % and the target below 97 %. Otherwise
    // the owner is told (at most every 375 frames) and both ships are released.
    if (pQuelle->FuellAnteil() > 0.05 && pZiel->FuellAnteil() < 0.97)
    {
        Melde(o, "TankInfo(%s): Tankvorgang beginnt!");
        SetzeTankStatus(o, true, bSpieler);
        lMeldeStufe = 0;
        return;
    }
    if (lPauseTank == 0 && o->bAngedockt == 1)
    {
        Melde(o, "TankInfo(%s): Tanken nicht möglich!");
        lPauseTank = 375;
    }
    lMeldeStufe = 0;
    GibFreiUndBeende(o, p);
}

void CXAfgb_WartenAufMblZumBetanken::Fuelle(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a)
{
    // F is the target's fill before this frame's transfer. The rate, the counter stages, the end
    // test and the text all use it.
    const double F = pZiel->FuellAnteil();
    double f = NaeheFaktor(a.dLuecke, a.R);
    lMeldeStufe = 0;
    // Display code 1 or 4 means normal flow, and 2 or 5 means flow while the engine runs, for
    // power-plant and engine fuel in that order.
    if (o->pArea != nullptr)
        o->pArea->lDienstZustand = bKraftWerk ? 1 : 4;
    if (p->pTreibWerk != nullptr && p->IstTreibWerkAn())
    {
        f *= 0.25;
        if (o->pArea != nullptr)
            o->pArea->lDienstZustand = bKraftWerk ? 2 : 5;
        // The warning goes only to a non-player owner and is held back for 1500 frames.
        if (lPauseTreibWerk == 0 && !o->IstSpieler())
        {
            Melde(o, "Tankinfo(%s): Bei laufendem Treibwerk ist .. ");
            o->Melde(CXString(".. nur 1/4 der möglichen Tankfüllmenge erlaubt!"));
            o->SpieleKlang(CXString("WaffeLaden"), true);
            lPauseTreibWerk = 1500;
        }
    }
    // The base amount is the smaller of the two tank capacities, times the closeness factor.
    const double dBasis = std::min(pQuelle->dFuellMax, pZiel->dFuellMax) * f;

    // Fuel of the target's kind in the tanker's silo, as tank quantity.
    CXSilo* pSilo = o->pSilo;
    const CXElemente* pKatalog = pSilo != nullptr ? pSilo->pKatalog : nullptr;
    const CXElem* pElem = pKatalog != nullptr ? pKatalog->HoleElement(pZiel->lStoff) : nullptr;
    // The silo stock counts as 0 when the element is missing, its index is out of range, or its
    // density is 0 or less. S is that stock converted into tank quantity through the density.
    const bool bImKatalog = pElem != nullptr && pZiel->lStoff >= 0 && pZiel->lStoff < pKatalog->Anzahl();
    const double dEinheit = bImKatalog ? pKatalog->HoleDichte(pZiel->lStoff) : 0.0;
    const double S = bImKatalog && dEinheit > 0.0 ? pElem->dBestand * dEinheit : 0.0;

    const double rate = Rate(dBasis, F);
    // From 99 % the service ends with the counter at 100. The tank pause of 250 is set after the
    // release.
    if (F >= 0.99)
    {
        SetzeZaehler(o, 100);
        if (o->bAngedockt == 1)
            Melde(o, "TankInfo(%s): Tankvorgang ist abgeschlossen!");
        GibFreiUndBeende(o, p);
        lPauseTank = 250;
        return;
    }
    // From half full the counter shows 50. Below that, only a player's partner gets fill bubbles.
    if (F >= 0.5)
        SetzeZaehler(o, 50);
    else if (p->IstSpieler())
    {
        const int m = BlasenTakt(f);
        CXYphorinAreaObj* pObj = ObjekteVon(o);
        // One bubble appears every m frames and lives 1.5 m frames. For example, F 0.42 gives pr
        // 43, and a level target of 50 gives "(43% < 50%)".
        if (p->IstTaktPhase(static_cast<std::uint32_t>(m), 0u) && pObj != nullptr)
        {
            if (CXAreaBoj* b = pObj->ErzeugeBoj(p->Ort(), klBlasenTyp, GanzTeil(1.5 * m)))
            {
                const CXLevelFertig* lf = LevelFertigVon(p);
                const int t = lf != nullptr ? (bKraftWerk ? lf->lFuellZiel2 : lf->lFuellZiel1) : 0;
                const int pr = GanzTeil(F * 100.0) + 1;
                CXString s;
                s.Format(pr < t ? "%s(%d%% < %d%%)" : "%s(%d%% > %d%%)", sTreibstoff.GetBuffer(), pr, t);
                b->SetzeTextZeile(0, s);
            }
        }
    }

    // This frame's quantity, from the silo or from the source tank.
    double q = 0.0;
    // The silo is used only when its stock is strictly above the rate. When S equals the rate, the
    // fuel comes from the tank.
    const bool bVonSilo = S > rate;
    if (bVonSilo)
        q = pSilo->Entnimm(pZiel->lStoff, rate / dEinheit) * dEinheit;
    else
    {
        // A source tank that is not working, or reserve-locked at its
        // reserve, gives nothing: the service ends rather than make fuel
        // from nothing.
        if (!QuelleGibt())
        {
            BeendeLeer(o, p);
            return;
        }
        // The tank gives the full rate or nothing. When it holds no more than the rate, q stays 0,
        // dAbgabe records 0 and the frame returns below.
        if (pQuelle->dInhalt > rate)
        {
            q = rate;
            pQuelle->dInhalt -= rate;
        }
        pQuelle->dAbgabe = q;
        // dAbgabe records what left the tank before the output factor is applied.
        q *= pQuelle->dAbgabeFaktor;
    }
    // This test also stops a NaN quantity.
    if (!(q > 0.0))
        return;

    // What the target does not take (full, or reserve-locked above its
    // reserve) goes back into the source tank; what that cannot hold goes
    // back into the silo it came from.
    const double dUeber = FuelleRest(pZiel, q);
    const double dGenommen = q - dUeber;
    // dReserve1 is this frame's transfer and dReserve2 the total since docking. Docke and an abort
    // reset both.
    pQuelle->dReserve1 = dGenommen;
    pQuelle->dReserve2 += dGenommen;
    if (dUeber > 0.0)
    {
        const double dRest = FuelleRest(pQuelle, dUeber);
        // Fuel from the tank is added straight back to the tank's content, past its limit. Fuel
        // from the silo is offered to Lagere first, and the tank gets it only when Lagere returns
        // nonzero. Any refusal ends the service as complete.
        if (dRest > 0.0 && (!bVonSilo || pSilo->Lagere(pZiel->lStoff, dRest / dEinheit) != 0.0))
            pQuelle->dInhalt += dRest;
        if (o->bAngedockt == 1)
            Melde(o, "TankInfo(%s): Tankvorgang ist abgeschlossen!");
        GibFreiUndBeende(o, p);
        return;
    }
    // Refuelling plays "Tanken" at its own volume.
    const double dMenge = SpieleTanken(o, a.dLuecke, 15.0 * a.R, false) ? pQuelle->dReserve2 : dGenommen;
    // The text shows the fill the frame started with, as every rule above.
    const double dF = F * 100.0;
    // The silo text is used whenever the silo holds any fuel, even in a frame that drew from the
    // tank. The quantity shown is the running total when the Tanken sound played, else this
    // frame's transfer.
    if (S > 0.0)
        o->sInfo1.Format(
            "Betankung(\f(%d)%0.2f\f(0)) läuft:\nMenge: %0.3fT\nVonSilo(%s): %0.1fT\nNach(%s):\f(%d) %0.1f%%",
            RatenFarbe(f), f, dMenge / 1000.0, o->sName.GetBuffer(), S / 1000.0, p->sName.GetBuffer(), FuellFarbe(dF),
            dF);
    else
        o->sInfo1.Format(
            "Betankung(\f(%d)%0.2f\f(0)) läuft:\nMenge: %0.3fT\nVonTank(%s): %0.1f%%\nNach(%s):\f(%d) %0.1f%%",
            RatenFarbe(f), f, dMenge / 1000.0, o->sName.GetBuffer(), pQuelle->FuellAnteil() * 100.0,
            p->sName.GetBuffer(), FuellFarbe(dF), dF);
}

void CXAfgb_WartenAufMblZumBetanken::FuehreAus(CXMobile* pBesitzer)
{
    BeginneBild();
    // The pointers are cleared first, so a return before the lookup never leaves the previous
    // frame's tanks behind.
    pQuelle = pZiel = nullptr;
    CXAreaMbl* o = AlsSchiff(pBesitzer);
    if (o == nullptr || o->bAktiv != 1)
    {
        PruefeSofortEnde();
        return;
    }
    LoescheEigenesSignal(o);
    // Pause counters stop at 0 and never go negative.
    auto zaehle = [](std::int32_t& l)
    {
        if (l > 0)
            --l;
    };
    zaehle(lPauseTreibWerk);
    zaehle(lPauseTank);
    zaehle(lPauseWillkommen);
    zaehle(lPauseTreibstoff);
    bKraftWerk = sTreibstoff.Left(2) == "KW" || o->sTypName.Left(2) == "KW";
    // The info lines are saved and replaced only when sInfo2 lacks the kind's prefix, so the saved
    // originals are not overwritten on later frames.
    if (o->sInfo2.Left(2) != (bKraftWerk ? "KW" : "TW"))
    {
        sInfo1Alt = o->sInfo1;
        sInfo2Alt = o->sInfo2;
        o->sInfo1.Format(bKraftWerk ? "KraftWerkTanker(%s)" : "TreibWerkTanker(%s)", o->sName.GetBuffer());
        o->sInfo2.Format(bKraftWerk ? "KWTanker(%s)" : "TWTanker(%s)", o->sName.GetBuffer());
    }
    // Without a source the task waits; the partner is looked up only then.
    pQuelle = bKraftWerk ? static_cast<CXAreaMblTank*>(o->FindeKraftWerk()) : o->pTreibWerk;
    if (pQuelle != nullptr)
        LoesePartnerAuf(o);
    // With no source or no partner id the task keeps waiting and only checks for an immediate end.
    if (pQuelle == nullptr || lPartnerId == 0)
    {
        pQuelle = nullptr;
        PruefeSofortEnde();
        return;
    }
    CXAreaMbl* p = Partner(o);
    if (p != nullptr)
        pZiel = Tank(bKraftWerk ? static_cast<CXAreaMblTank*>(p->FindeKraftWerk()) : p->pTreibWerk);
    const bool bSpieler = p != nullptr && p->IstSpieler();
    // A missing, inactive or unfit partner ends the service without a message. A full target (97
    // %) ends it only before docking; once docked, Fuelle handles the end at 99 %. A source at 5 %
    // or less always ends it.
    if (p == nullptr || p->bAktiv != 1 || (IstTanker(p->Typ()) && p->Typ() == o->Typ()) || pZiel == nullptr)
    {
        lMeldeStufe = 0;
        o->lAndockPartnerId = 0;
        SetzeTankStatus(o, false, bSpieler);
        Beende(o);
    }
    else if ((o->bAngedockt != 1 && pZiel->FuellAnteil() >= 0.97) || !(pQuelle->FuellAnteil() > 0.05))
        BeendeLeer(o, p);
    else if (pZiel->lStoff != pQuelle->lStoff)
    {
        // The wrong-fuel warning and sound are held back for 1125 frames, but the release happens
        // every time.
        if (lPauseTreibstoff == 0)
        {
            Melde(o, "TankInfo(%s): Falscher Treibstoff.");
            o->SpieleKlang(CXString("Warnung"), true);
            lPauseTreibstoff = 1125;
        }
        lMeldeStufe = 0;
        GibFreiUndBeende(o, p);
    }
    else
    {
        // The measuring radius is at least 15.
        const Abstand a = Miss(o, p, std::max(15.0, KollisionsRadius(p)));
        if (o->lAndockPartnerId == 0)
        {
            SetzeZaehler(o, 0);
            Anflug(o, p, a);
        }
        else if (a.dLuecke > 15.0 * a.R)
        {
            // Drawing away beyond 15 R after linking aborts the service. It sets the impact-sound
            // flag on both ships and clears the transfer counters.
            SetzeZaehler(o, 0);
            if (o->bAngedockt == 1)
                Melde(o, "TankInfo(%s): Tankvorgang abgebrochen!");
            o->bEinschlagKlang = 1;
            p->bEinschlagKlang = 1;
            pQuelle->dReserve1 = pQuelle->dReserve2 = 0.0;
            lMeldeStufe = 0;
            GibFreiUndBeende(o, p);
        }
        else
            Fuelle(o, p, a);
    }
    pQuelle = pZiel = nullptr;
    PruefeSofortEnde();
}
