/*
 * Turns the owner ship toward dWinkel one frame at a time and ends when its orientation is within
 * pi/1000 of it. The sentinel kdKurs instead turns once toward the current heading and ends. When
 * the task ends with bNeuBestimmen set, BestimmeWinkel draws the next angle from lCode.
 * GibDetailText shows angles in whole degrees.
 */
#include "tasks/CXAfgb_Dreh.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"

#include <cmath>

CXAfgb_Dreh::CXAfgb_Dreh() { SetzeVorgaben(); }

void CXAfgb_Dreh::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_Dreh";
    sKurzName = "Dreh";
    lAufgabenTyp = klTyp;
    bNeuBestimmen = 0;
    lCode = -1;
    dWinkel = 0.0;
    bAufgabeAktiv = 1;
}

void CXAfgb_Dreh::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutByte(bNeuBestimmen).PutInt(lCode).PutDouble(dWinkel);
}

void CXAfgb_Dreh::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetByte(bNeuBestimmen).GetInt(lCode).GetDouble(dWinkel);
}

// dWinkel 1.0 shows as 57 degrees and -1.0 as -57.
CXString CXAfgb_Dreh::GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const
{
    // Whole degrees, cut toward zero.
    auto grad = [](const double& w) { return GanzTeil(w * 57.29577951308232); };
    CXString s;
    if (bLaufend && pBesitzer != nullptr)
        s.Format("(%0d° auf %0d°)", grad(pBesitzer->Winkel()), grad(dWinkel));
    else
        s.Format("(%d°)", grad(dWinkel));
    return s;
}

void CXAfgb_Dreh::BestimmeWinkel(CXMobile* pBesitzer)
{
    // Random angles come from the owner's random source, between 0 and 2pi.
    if (lCode == 1001)
        dWinkel = ZufallsWertVon(pBesitzer, 0.0, gdZweiPi);
    else if (lCode == 1016)
    {
        const CXAreaMbl* s = AlsSchiff(pBesitzer);
        // Without a ship or weapon bay, dWinkel is left unchanged.
        if (s == nullptr || s->pWaffen == nullptr)
            return;
        // Only a positive last solution is used; 0 or a negative value counts as none, and a
        // random angle is drawn.
        if (s->pWaffen->dLetzteLoesung > 0.0)
            dWinkel = s->pWaffen->dLetzteLoesung;
        else
            dWinkel = ZufallsWertVon(pBesitzer, 0.0, gdZweiPi);
    }
    else
        dWinkel = 0.0;
}

void CXAfgb_Dreh::FuehreAus(CXMobile* pBesitzer)
{
    CXAreaMbl* s = AlsSchiff(pBesitzer);
    if (s == nullptr)
        return;
    SetzeSignalVon(s, klTyp, 0, 0, 0);
    // An exact comparison with 1001.0, a value outside any normal angle.
    if (dWinkel == kdKurs)
    {
        s->DreheZu(false, s->dRichtung, 1.0, true);
        BeendeStandard();
        return;
    }
    // The wrapped difference, so an angle outside [0, 2pi) ends the turn too.
    if (std::fabs(WinkelDifferenzPi(s->Winkel(), dWinkel)) < gdPi / 1000.0)
    {
        // With target 0.001 and orientation 2pi - 0.001, the wrapped difference is 0.002, below
        // pi/1000 ≈ 0.00314, so the turn ends.
        BeendeStandard();
        // The new angle is drawn after ending, for the task's next run.
        if (bNeuBestimmen == 1)
            BestimmeWinkel(s);
        return;
    }
    // Otherwise the ship takes one turning step per frame with factor 1.0.
    s->DreheZu(false, dWinkel, 1.0, true);
}
