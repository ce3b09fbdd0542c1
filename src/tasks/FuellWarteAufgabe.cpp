/*
 * Shared body of the fill waits. Subclasses set their names and type through SetzeFuellVorgaben
 * and answer IstVoll. This code stores the ship name and the two time counts after the base record
 * and shows the name with the time left. Each frame it decides whether the wait ends, pauses or
 * counts down.
 */
#include "tasks/FuellWarteAufgabe.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

void FuellWarteAufgabe::SetzeFuellVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp)
{
    sKlassenName = szKlasse;
    sKurzName = szKurz;
    lAufgabenTyp = lTyp;
    // Both values start at 0, which means no time-out until they are set.
    lZeitLimit = lRestZeit = 0;
    sObjekt.Empty();
    bAufgabeAktiv = 1;
}

void FuellWarteAufgabe::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutInt(lZeitLimit);
    ar.PutInt(lRestZeit);
}

void FuellWarteAufgabe::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetInt(lZeitLimit);
    ar.GetInt(lRestZeit);
}

CXString FuellWarteAufgabe::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    // Example: sObjekt "Tanker" with lRestZeit 40 gives "::Tanker(40)".
    s.Format("::%s(%d)", sObjekt.GetBuffer(), lRestZeit);
    return s;
}

void FuellWarteAufgabe::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    // The owner's own signal is cleared every frame, before the ship is checked.
    LoescheEigenesSignal(pBesitzer);
    CXYphorinAreaObj* pObj = ObjekteVon(pBesitzer);
    // An empty name finds no ship: the owner is tested.
    CXAreaMbl* s = AlsSchiff(pObj != nullptr && !sObjekt.IsEmpty() ? pObj->FindeObjektNachName(sObjekt) : nullptr);
    if (s == nullptr)
        s = AlsSchiff(pBesitzer);
    if (s == nullptr)
        return;
    const int voll = IstVoll(s);
    // A ship without the part makes the wait pause: it neither ends nor counts down this frame.
    if (voll < 0)
        return;
    if (voll > 0)
    {
        // Once the part is full, the time left is cleared and the task switches itself off.
        lRestZeit = 0;
        bAufgabeAktiv = 0;
        return;
    }
    // A waiting frame: the time-out counts down, or the wait goes on for ever.
    ZaehleRest(lRestZeit);
}
