/*
 * Brakes the owner ship one frame at a time. While its speed is at least 0.015 above the target,
 * it starts the engine if needed, faces opposite its heading and sets thrust. Otherwise it
 * switches the engine off and ends. With bNeuBestimmen set, ending also picks the next target
 * speed for a later run.
 */
#include "tasks/CXAfgb_BremsAuf.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"

#include <algorithm>

CXAfgb_BremsAuf::CXAfgb_BremsAuf() { SetzeVorgaben(); }

void CXAfgb_BremsAuf::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_BremsAuf";
    sKurzName = "BremsAuf";
    lAufgabenTyp = klTyp;
    bNeuBestimmen = 0;
    lCode = -1;
    dGeschwindigkeit = 0.0;
    bAufgabeAktiv = 1;
}

void CXAfgb_BremsAuf::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutByte(bNeuBestimmen).PutInt(lCode).PutDouble(dGeschwindigkeit);
}

void CXAfgb_BremsAuf::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetByte(bNeuBestimmen).GetInt(lCode).GetDouble(dGeschwindigkeit);
}

CXString CXAfgb_BremsAuf::GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const
{
    CXString s;
    if (bLaufend && pBesitzer != nullptr)
        s.Format("(%0.1f auf %0.1f)", pBesitzer->Geschwindigkeit(), dGeschwindigkeit);
    else
        s.Format("(%0.1f)", dGeschwindigkeit);
    return s;
}

void CXAfgb_BremsAuf::FuehreAus(CXMobile* pBesitzer)
{
    // The 0.015 margin: a target of 2.0 keeps braking at 2.015 and ends at 2.014.
    if (pBesitzer != nullptr && pBesitzer->dGeschwindigkeit >= dGeschwindigkeit + 0.015)
    {
        SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
        CXAreaMbl* s = AlsSchiff(pBesitzer);
        // A ship without an engine, or an owner that is not a ship but still fast enough, returns
        // without ending.
        CXAreaMblTreibWerk* tw = s != nullptr ? s->TreibWerk() : nullptr;
        if (tw == nullptr)
            return;
        if (tw->bLaeuft == 0)
            tw->Starte(-1);
        s->DreheZu(false, NormiereWinkel(s->dRichtung + gdPi), 1.0, true);
        // Thrust in per mille is 100 times the engine's set power, truncated, but at least 250.
        // Power 1.8 gives 180, which is raised to 250; power 4.2 gives 420.
        s->SetzeSchubPromille(std::max(250, GanzTeil(100.0 * tw->dLeistungSoll)));
        return;
    }
    if (CXAreaMbl* s = AlsSchiff(pBesitzer))
        s->SchalteTreibWerkAus();
    BeendeStandard();
    if (bNeuBestimmen == 1)
    {
        // Code 1001 draws the next target between 0 and half the owner's light speed; any other
        // code sets 0. Without bNeuBestimmen the target is kept.
        if (lCode == 1001)
        {
            if (pBesitzer != nullptr)
                dGeschwindigkeit = ZufallsWertVon(pBesitzer, 0.0, LichtVon(pBesitzer) / 2.0);
        }
        else
            dGeschwindigkeit = 0.0;
    }
}
