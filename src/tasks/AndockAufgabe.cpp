/*
 * Implements the shared docking service. Each frame a subclass resolves the partner by name or id,
 * measures the gap between the hulls with Miss and hands an undocked partner to Anflug. Anflug
 * docks the partner below 7.5 R; otherwise it tests closing speed and course and, on interval
 * ticks, sets the service flag, plays the zone sound and reports each new stage once. Docke and
 * GibFrei keep the two ships' partner ids paired. Beende restores the owner's saved texts and
 * marks the frame, so PruefeSofortEnde does not end the task a second time.
 */
#include "tasks/AndockAufgabe.h"

#include "foundation/CXPunkt.h"
#include "foundation/Geometrie.h"
#include "foundation/Mathe.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "sound/CXKrachVrw.h"
#include "tasks/AufgabenHilfen.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

CXString AndockAufgabe::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sPartner.GetBuffer());
    return s;
}

bool AndockAufgabe::Beende(CXMobile* pBesitzer)
{
    if (pBesitzer != nullptr)
    {
        // Each saved text is written back only when one was saved, and is then emptied, so a
        // second end leaves the owner's current texts alone.
        if (!sInfo1Alt.IsEmpty())
        {
            pBesitzer->sInfo1 = sInfo1Alt;
            sInfo1Alt.Empty();
        }
        if (!sInfo2Alt.IsEmpty())
        {
            pBesitzer->sInfo2 = sInfo2Alt;
            sInfo2Alt.Empty();
        }
    }
    BeendeStandard();
    // This mark makes a later PruefeSofortEnde in the same frame skip its BeendeStandard, so one
    // end counts one run.
    bBeendetImBild = true;
    return true;
}

void AndockAufgabe::PruefeSofortEnde()
{
    if (lSofortEnde == 1 && !bBeendetImBild)
        BeendeStandard();
}

double AndockAufgabe::KollisionsRadius(const CXMobile* p)
{
    if (p == nullptr)
        return 0.0;
    return p->KollisionsRadius();
}

int AndockAufgabe::Intervall(const double& dLuecke, const double& R)
{
    // The interval is linear through (7.5 R, 10) and (60 R, 50): with R 15, a gap of 506.25 lies
    // halfway between 112.5 and 900 and gives 30.
    const int n = GanzTeil(InterpoliereLinear(dLuecke, 7.5 * R, 10.0, 60.0 * R, 50.0));
    return std::max(n, 0);
}

AndockAufgabe::Abstand AndockAufgabe::Miss(const CXAreaMbl* o, const CXAreaMbl* p, const double& R)
{
    Abstand a;
    a.R = R;
    a.dLuecke = o->Ort().Abstand(p->Ort()) - o->Radius() - KollisionsRadius(p);
    a.n = Intervall(a.dLuecke, R);
    return a;
}

bool AndockAufgabe::SpielerBeteiligt(const CXAreaMbl* o, const CXAreaMbl* p)
{
    return (o != nullptr && o->IstSpieler()) || (p != nullptr && p->IstSpieler());
}

CXString AndockAufgabe::Kopf(const CXAreaMbl* o, const CXAreaMbl* p)
{
    CXString s;
    // Both o and p must be non-null; only the owner's player flag picks the form.
    if (o->IstSpieler())
        s.Format("Achtung %s:", p->sName.GetBuffer());
    else
        s.Format("Meldung von %s:", o->sName.GetBuffer());
    return s;
}

void AndockAufgabe::GibFrei(CXAreaMbl* o, CXAreaMbl* p)
{
    if (o != nullptr)
    {
        o->lAndockPartnerId = 0;
        o->bAngedockt = 0;
    }
    // Only the owner's service flag is cleared; the partner's bAngedockt is not touched here.
    if (p != nullptr)
        p->lAndockPartnerId = 0;
}

void AndockAufgabe::LoesePartnerAuf(CXMobile* pBesitzer)
{
    if (sPartner == kszJeden)
    {
        // The neighbour list is read again on every call, so the partner follows whichever ship is
        // nearest; pBesitzer must not be null here.
        lPartnerId = pBesitzer->pNaheObjekte != nullptr
                         ? static_cast<std::uint32_t>(pBesitzer->pNaheObjekte->GibId(CXNaheObjekte::Mobil))
                         : 0u;
        return;
    }
    // A found id is kept; a name that finds nothing leaves 0, so the lookup is tried again on the
    // next call.
    if (lPartnerId != 0)
        return;
    CXYphorinAreaObj* pObj = ObjekteVon(pBesitzer);
    // An empty name is a name like any other: the first body without one.
    const CXMobile* p = pObj != nullptr ? pObj->FindeObjektNachName(sPartner) : nullptr;
    lPartnerId = p != nullptr ? p->Id() : 0u;
}

CXAreaMbl* AndockAufgabe::Partner(const CXMobile* pBesitzer) const
{
    CXYphorinAreaObj* pObj = ObjekteVon(pBesitzer);
    if (pObj == nullptr || lPartnerId == 0)
        return nullptr;
    return AlsSchiff(pObj->FindeObjektNachId(lPartnerId));
}

bool AndockAufgabe::HatKlang(const CXMobile* p)
{
    CXAreaDienste* d = DiensteVon(p);
    return d != nullptr && d->GibKrach() != nullptr;
}

bool AndockAufgabe::SpieleTanken(CXAreaMbl* o, const double& dLuecke, const double& dZone, const bool& bLeise)
{
    // k runs from 4 at gap 0 to 96 at gap dZone; with dZone 225, a gap of 112.5 gives 50, so the
    // sound plays on every 50th tick.
    const int k = GanzTeil(InterpoliereLinear(dLuecke, 0.0, 4.0, dZone, 96.0));
    if (k < 0 || !o->IstTaktVielfaches(static_cast<std::uint32_t>(k)) || dLuecke >= dZone)
        return false;
    CXAreaDienste* d = DiensteVon(o);
    CXKrachVrw* pKrach = d != nullptr ? d->GibKrach() : nullptr;
    if (pKrach == nullptr)
        return false;
    // The volume is set on the sound's entry before it plays.
    if (bLeise)
        CXKrachVrw::SetzeEintragLautstaerke(pKrach->Eintrag(CXString("Tanken")), 0.0);
    pKrach->Spiele(CXString("Tanken"), true);
    return true;
}

void AndockAufgabe::Docke(CXAreaMbl* o, CXAreaMbl* p, const Abstand&)
{
    // Each ship holds the other's id, stored as a signed 32-bit value.
    o->lAndockPartnerId = static_cast<std::int32_t>(p->Id());
    p->lAndockPartnerId = static_cast<std::int32_t>(o->Id());
    o->bAngedockt = 1;
    lMeldeStufe = 0;
}

bool AndockAufgabe::IstAufKurs(const CXAreaMbl* o, const CXAreaMbl* p, const Abstand& a) const
{
    const double zone = 15.0 * a.R;
    // f1 to f2 is a window across the partner's heading through the owner, reaching dFensterLinks
    // zones to the partner's left and 2.1 zones to its right; k1 to k2 runs along the partner's
    // heading, L ahead of and behind it. With R 15 the zone is 225, the window reaches 236.25 left
    // and 472.5 right, and L is 562.5 plus both radii.
    CXPunkt f1(o->Ort());
    f1.BewegePolar(p->Richtung() + gdPiHalbe, dFensterLinks * zone);
    CXPunkt f2(o->Ort());
    f2.BewegePolar(p->Richtung() - gdPiHalbe, 2.1 * zone);
    const double L = 2.5 * zone + o->Radius() + KollisionsRadius(p);
    CXPunkt k1(p->Ort());
    k1.BewegePolar(p->Richtung() + gdPi, L);
    CXPunkt k2(p->Ort());
    k2.BewegePolar(p->Richtung(), L);
    return SchneidenSichStrecken(f1, f2, 1, k1, k2);
}

double AndockAufgabe::TempoGrenze(const CXAreaMbl* p, const Abstand&) const
{
    // The docking services' reference speed is a sixth of the area's
    // reference escape speed.
    return p->pArea != nullptr ? p->pArea->dFluchtTempo[1] : 0.0;
}

void AndockAufgabe::ZoneErreicht(CXAreaMbl* o, CXAreaMbl*) { o->bAngedockt = 1; }

bool AndockAufgabe::IstKlangTakt(const CXAreaMbl* o, const int& n) const
{
    return o->IstTaktVielfaches(2u * static_cast<std::uint32_t>(n));
}

const char* AndockAufgabe::ZonenKlang(const int& lStufe) const
{
    return lStufe == 3 ? "Diingg01" : lStufe == 2 ? "Diingg02" : "Diingg03";
}

void AndockAufgabe::Anflug(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a)
{
    // Docking needs a free partner: a partner whose lAndockPartnerId already names a ship keeps
    // approaching.
    if (a.dLuecke < 7.5 * a.R && p->lAndockPartnerId == 0)
    {
        Docke(o, p, a);
        return;
    }
    const double dir = o->Ort().RichtungZu(p->Ort());
    // dir points from the owner to the partner, and the difference of both speeds along it is
    // positive while the gap shrinks. The negated test below also turns away NaN.
    const double dNaehern =
        std::cos(dir - o->Richtung()) * o->Geschwindigkeit() - std::cos(dir - p->Richtung()) * p->Geschwindigkeit();
    if (!(dNaehern > 0.0) || !IstAufKurs(o, p, a))
        return;
    ZeigeAnflug(o, p);
    int n = a.n;
    if (dNaehern > TempoGrenze(p, a))
        n = std::max(5, n / 3);
    if (!o->IstTaktVielfaches(static_cast<std::uint32_t>(n)) || !HatKlang(o))
        return;
    const double zone = 15.0 * a.R;
    // With R 15: a gap under 225 is stage 3, under 337.5 stage 2, under 562.5 stage 1; farther
    // away nothing happens.
    const int lStufe = a.dLuecke < zone ? 3 : a.dLuecke < 1.5 * zone ? 2 : a.dLuecke < 2.5 * zone ? 1 : 0;
    if (lStufe == 0)
        return;
    ZoneErreicht(o, p);
    // The sound tick is checked on 2n, so the sound plays on every second interval tick.
    if (IstKlangTakt(o, n))
        o->SpieleKlang(CXString(ZonenKlang(lStufe)), true);
    // lMeldeStufe only rises until Docke resets it, so each stage's messages come once per
    // approach, and a partner falling back to a lower stage is not reported again.
    if (lMeldeStufe < lStufe)
    {
        MeldeStufe(lStufe, o, p);
        lMeldeStufe = lStufe;
    }
}
