/*
 * Frame driver of the docking hand-over services. FuehreAus wraps each frame in BeginneBild and
 * PruefeSofortEnde. Uebergib takes units out, checks the partner, then passes the frame to the
 * approach or to the docked service. The subclasses supply the units in hand, the partner test and
 * the docked frame through pure virtual hooks.
 */
#include "tasks/UebergabeAufgabe.h"

#include "ships/CXAreaMbl.h"
#include "tasks/AufgabenHilfen.h"

#include <algorithm>

// Example: a partner with collision radius 8 gives R 15; one with radius 40 gives R 40.
double UebergabeAufgabe::ZonenEinheit(const CXAreaMbl* p) const { return std::max(15.0, KollisionsRadius(p)); }

void UebergabeAufgabe::MeldeStufe(const int& lStufe, CXAreaMbl* o, CXAreaMbl* p)
{
    if (!SpielerBeteiligt(o, p))
        return;
    if (lStufe == 2)
        o->Melde(Kopf(o, p) + CXString(VorbereitungsText(o)));
    else if (lStufe == 1)
        o->Melde(Kopf(o, p) + CXString(" Willkommen!"));
}

void UebergabeAufgabe::SchliesseAb(CXAreaMbl* o, CXAreaMbl* p, const bool& bMelden, const char* szSpieler,
                                   const char* szSonst)
{
    if (bMelden)
    {
        CXString s;
        if (o->IstSpieler())
            s.Format(szSpieler, p->sName.GetBuffer());
        else
            s.Format(szSonst, o->sName.GetBuffer());
        o->Melde(s);
    }
    GibFrei(o, p);
    Beende(o);
}

bool UebergabeAufgabe::BrichAbWennFern(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a, const char* szSpieler,
                                       const char* szSonst)
{
    lMeldeStufe = 0;
    // Within 15 R the service goes on. For example, with R 20 the gap may be up to 300.
    if (a.dLuecke <= 15.0 * a.R)
        return false;
    // The abort is reported only when the player takes part and the owner is docked.
    SchliesseAb(o, p, SpielerBeteiligt(o, p) && o->bAngedockt == 1, szSpieler, szSonst);
    return true;
}

void UebergabeAufgabe::FuehreAus(CXMobile* pBesitzer)
{
    BeginneBild();
    CXAreaMbl* o = AlsSchiff(pBesitzer);
    if (o != nullptr && o->bAktiv == 1 && o->pSilo != nullptr)
        Uebergib(o);
    PruefeSofortEnde();
}

void UebergabeAufgabe::Uebergib(CXAreaMbl* o)
{
    LoescheEigenesSignal(o);
    // Units are taken out only when the owner is undocked and has none in hand, so a docked owner
    // never reloads.
    if (o->bAngedockt == 0 && Rest() == 0)
        Bereite(o);
    // With nothing in hand or no partner, the frame ends here.
    if (Rest() <= 0 || !HatPartner(o))
        return;
    CXAreaMbl* p = Partner(o);
    if (!IstBedienbar(p))
    {
        GibZurueck(o);
        lMeldeStufe = 0;
        o->lAndockPartnerId = 0;
        o->bAngedockt = 0;
        Beende(o);
        return;
    }
    const Abstand a = Miss(o, p, ZonenEinheit(p));
    // A partner id of 0 means not yet docked, so the approach is watched; otherwise the docked
    // partner is served.
    if (o->lAndockPartnerId == 0)
        Anflug(o, p, a);
    else
        Bediene(o, p, a);
}
