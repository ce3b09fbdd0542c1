/*
 * Moves the body held in the store's inner found-object slot. It empties that slot, then tries
 * random places inside the area until one is free. There it sets the body down with a reduced
 * speed and a random heading. sObjekt is only archived and shown, because the body comes from the
 * slot.
 */
#include "tasks/CXAfgb_ObjekteTeleport.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>

CXAfgb_ObjekteTeleport::CXAfgb_ObjekteTeleport() { SetzeVorgaben(); }

void CXAfgb_ObjekteTeleport::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_ObjekteTeleport";
    sKurzName = "ObjekteTeleport";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_ObjekteTeleport::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
}

void CXAfgb_ObjekteTeleport::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
}

CXString CXAfgb_ObjekteTeleport::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sObjekt.GetBuffer());
    return s;
}

void CXAfgb_ObjekteTeleport::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXYphorinAreaObj* pObjekte = pBesitzer->GibObjekte();
    CXMobile* p = GibGefunden(pBesitzer, CXYphorinAreaObj::klGefundenInnen);
    // If the store or the found object is missing, it returns without ending, so the task keeps
    // waiting.
    if (pObjekte == nullptr || p == nullptr)
        return;
    // The found object is consumed, whether a place is found or not.
    pObjekte->LeereGefunden(CXYphorinAreaObj::klGefundenInnen);
    const CXYphorinArea* pFeld = pBesitzer->pArea;
    CXZufall* z = ZufallVon(pBesitzer);
    if (pFeld != nullptr && z != nullptr)
    {
        // At least 50 tries, more when many bodies are alive: with 40 living bodies it makes 2 *
        // 40 = 80 tries.
        const int versuche = std::max(50, 2 * pObjekte->lAnzahlLebendig);
        // Each coordinate is a random integer clamped to 20..80 and is read as a percent of the
        // area size; values beyond that range are pulled onto 20 or 80.
        auto lage = [z]() { return std::clamp(z->NaechsterGanz(), 20, 80); };
        for (int i = 0; i < versuche; ++i)
        {
            const int nx = lage();
            const int ny = lage();
            // Percent to area coordinates: with width 1000 and origin -500, nx = 30 gives 30 *
            // 1000 / 100 - 500 = -200.
            const CXPunkt pk(nx * pFeld->pkFeldGroesse.dX / 100.0 + pFeld->pkFeldOrg.dX,
                             ny * pFeld->pkFeldGroesse.dY / 100.0 + pFeld->pkFeldOrg.dY);
            if (pObjekte->IstPlatzBelegt(pk, p->dRadius, p))
                continue;
            p->SetzeOrt(pk);
            // The body keeps 50 to 100 % of its old speed and gets a random direction between 0
            // and 2π.
            p->SetzeBetrag(p->dGeschwindigkeit * z->Wert(0.5, 1.0));
            p->SetzeWinkel(z->Wert(0.0, gdZweiPi), 1);
            // Ships also get an engine stop request.
            if (CXAreaMbl* s = AlsSchiff(p))
                s->FordereTreibWerkStopp(0);
            // Both show an explosion on their next step.
            pBesitzer->bEinschlagKlang = 1;
            p->bEinschlagKlang = 1;
            break;
        }
    }
    // It ends even when every try hit an occupied place or the area or random source is missing;
    // the body then stays where it was.
    BeendeStandard();
}
