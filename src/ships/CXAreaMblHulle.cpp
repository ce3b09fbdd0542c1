/*
 * Holds the structural hull of a ship: its kind, size, volume, mixed density, mass and condition.
 * Initialisiere first clears every field and frees the damage state; only with a ship does it set
 * the owner, create a new CXZustand, fetch the text and derive mass from the kind's mixing density
 * times volume. MeldeZerstoerung runs while the ship is shown and in view: at collapse it
 * deactivates a compound member or asks for scrapping and warns the player, otherwise it adds
 * damage every 20th tick and draws it. Schreibe and Lies handle the fields in the same order.
 */
#include "ships/CXAreaMblHulle.h"

#include "definitions/CXElem.h"
#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXZustand.h"

namespace
{

// The entry's own density, not scaled by the catalogue's factor.
double RohDichte(const CXElemente* pKatalog, const int i)
{
    const CXElem* e = pKatalog != nullptr ? pKatalog->HoleElement(i) : nullptr;
    return e != nullptr ? e->dDichte : 0.0;
}

} // namespace

CXAreaMblHulle::CXAreaMblHulle() { Initialisiere(nullptr, -1, 0.0, 0.0, 0.0); }

CXAreaMblHulle::~CXAreaMblHulle()
{
    pSchiff = nullptr;
    // The hull owns its damage state and frees it here.
    delete pZustand;
    pZustand = nullptr;
}

double CXAreaMblHulle::MischDichte(const int& art, const CXElemente* pKatalog)
{
    // Each density is read straight from the catalogue entry, 0 when the entry or catalogue is
    // absent.
    const double si = RohDichte(pKatalog, 14), pb = RohDichte(pKatalog, 82), ge = RohDichte(pKatalog, 32);
    switch (art)
    {
    case -1: return 0.0;
    case 0:
    case 7: return 0.25 * si + 0.15 * pb + 0.1 * ge + 0.5 * RohDichte(pKatalog, 27);
    case 5: return 0.2 * si + 0.2 * pb + 0.1 * ge + 0.4 * RohDichte(pKatalog, 26);
    case 6: return 0.025 * RohDichte(pKatalog, 29);
    // Kinds not listed use the same elements with much smaller weights.
    default: return 0.25 * 0.07 * si + 0.15 * 0.03 * pb + 0.1 * 0.02 * ge + 0.5 * 0.04 * RohDichte(pKatalog, 27);
    }
}

void CXAreaMblHulle::Initialisiere(CXAreaMbl* schiff, const int& art, const double& abmessung1,
                                   const double& abmessung2, const double& volumen)
{
    sKlassenName = "CXAreaMblHulle";
    pSchiff = nullptr;
    // Freeing before reset means a second Initialisiere does not keep the old damage state.
    delete pZustand;
    pZustand = nullptr;
    lArt = -1;
    dAbmessung1 = dAbmessung2 = dVolumen = dDichte = dMasse = dZustand = 0.0;
    sText = CXString();
    if (schiff == nullptr)
        return;
    pSchiff = schiff;
    pZustand = new CXZustand();
    lArt = art;
    dAbmessung1 = abmessung1;
    dAbmessung2 = abmessung2;
    dVolumen = volumen;
    sText = schiff->HoleText("00050");
    dMasse = MischDichte(lArt, schiff->Katalog()) * dVolumen;
    // A hull without volume has no density (and no division by 0).
    dDichte = dVolumen != 0.0 ? dMasse / dVolumen : 0.0;
    dZustand = 1.0;
}

void CXAreaMblHulle::MeldeZerstoerung()
{
    if (pSchiff == nullptr || pSchiff->bZeigen == 0 || pSchiff->bImBild == 0)
        return;
    if (pSchiff->bAktiv != 0 && dZustand < 0.015)
    {
        // A coupled member without its own compound is set to condition 0, stops turning and goes
        // inactive; any other ship asks to be scrapped.
        if (pSchiff->bGekoppelt != 0 && pSchiff->pKoppelung == nullptr)
        {
            pSchiff->CXMobGeo::SetzeZustand(0.0);
            pSchiff->dDrehDx = 0.0;
            pSchiff->bAktiv = 0;
        }
        else
            pSchiff->FordereVerschrottung(true);
        if (pSchiff->IstSpieler())
        {
            pSchiff->SpieleKlang("Achtung", true);
            pSchiff->MeldeTicker("Meldung von Brücke(Technik): Unsere Tragkonstruktion wurde zerstört!");
            pSchiff->PausiereWelt();
        }
        return;
    }
    // Damage is added only every 20th tick, but the marks are drawn on each call.
    if (pZustand != nullptr && pSchiff->lTakt % 20 == 0)
        pZustand->Beschaedige(pSchiff->Zufall(), dZustand, pSchiff->dRadius, true, nullptr, pSchiff);
    pSchiff->ZeichneSchadenVon(pZustand, true, 4);
}

void CXAreaMblHulle::Schreibe(CXBinOStream& ar)
{
    SchreibeObjekt(ar, pZustand);
    ar.PutInt(lArt);
    // The order of the values must match Lies exactly.
    for (double d : {dAbmessung1, dAbmessung2, dVolumen, dDichte, dMasse, dZustand})
        ar.PutDouble(d);
    sText.Schreibe(ar);
}

void CXAreaMblHulle::Lies(CXBinOStream& ar)
{
    LiesObjekt(ar, pZustand);
    ar.GetInt(lArt);
    for (double* d : {&dAbmessung1, &dAbmessung2, &dVolumen, &dDichte, &dMasse, &dZustand})
        ar.GetDouble(*d);
    sText.Lies(ar);
}
