/*
 * Runs a fighter's rocket attack as a per-frame state machine keyed on lStartZaehler. At zero it
 * either finishes, when no rockets are left, or picks and checks a target; if the target is
 * accepted, it stops the engine and arms a countdown. While the counter runs, the ship turns
 * toward StartWinkel, launches one rocket when the counter reaches lStartZeitpunkt, then waits out
 * the rest. Aktiviere loads lRestRaketen from lRaketenZahl and clears the counter, and a peaceful
 * area ends the task with failure in any frame.
 */
#include "tasks/CXAfgb_JagerAngriffMitRaketeAuf.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"
#include "tasks/ZielName.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>

CXAfgb_JagerAngriffMitRaketeAuf::CXAfgb_JagerAngriffMitRaketeAuf() { SetzeVorgaben(); }

void CXAfgb_JagerAngriffMitRaketeAuf::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_JagerAngriffMitRaketeAuf";
    sKurzName = "JagerAngriffMitRaketeAuf";
    lAufgabenTyp = klTyp;
    pZiel = nullptr;
    sZielName.Empty();
    lZielId = lOhnePruefung = lStartArt = lRaketenZahl = 0;
    lRestRaketen = lStartZaehler = lStartZeitpunkt = 0;
    bJetztStarten = bKurzeFolge = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_JagerAngriffMitRaketeAuf::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lZielId).PutInt(lRaketenZahl).PutUInt(lRestRaketen).PutInt(lOhnePruefung).PutInt(lStartArt);
    ar.PutUInt(lStartZaehler).PutUInt(lStartZeitpunkt).PutByte(bJetztStarten).PutByte(bKurzeFolge);
    sZielName.Schreibe(ar);
}

void CXAfgb_JagerAngriffMitRaketeAuf::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lZielId).GetInt(lRaketenZahl).GetUInt(lRestRaketen).GetInt(lOhnePruefung).GetInt(lStartArt);
    ar.GetUInt(lStartZaehler).GetUInt(lStartZeitpunkt).GetByte(bJetztStarten).GetByte(bKurzeFolge);
    sZielName.Lies(ar);
}

CXString CXAfgb_JagerAngriffMitRaketeAuf::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%d)", lZielId);
    return s;
}

double CXAfgb_JagerAngriffMitRaketeAuf::StartChance(const double& R, const double& W, double& m)
{
    // !(W >= 0) is also true for NaN. Without a usable range the minimum distance stays at a
    // quarter of the radar radius and the chance is 1.
    m = 0.25 * R;
    if (!(W >= 0.0))
        return 1.0;
    // m is at least 1.25 W, and the result is clamped to 0.15..1. For example, R = 1000 and W =
    // 400 give m = max(250, 500) = 500.
    m = std::max(0.25 * R, 1.25 * W);
    return std::clamp(InterpoliereLinear(m, R, 1.0, W, 0.15), 0.15, 1.0);
}

double CXAfgb_JagerAngriffMitRaketeAuf::StartWinkel(const CXAreaMbl* s, const CXMobile* pZielNeu) const
{
    const double b = s->Ort().RichtungZu(pZielNeu->Ort());
    if (lStartArt != 0)
        return b;
    // The side offset is pi/8 for the long sequence, pi/4 for the short one, and 3pi/8 for the
    // short one on ship type 1012.
    const double o =
        bKurzeFolge == 1 ? (s->Typ() == 1012 ? 1.1780972450961724 : 0.7853981633974483) : 0.39269908169872414;
    // Below 0.001 times LichtVon(s), the bearing to the target is the reference; otherwise the
    // ship's direction of motion is.
    const double bezug = s->dGeschwindigkeit < 0.001 * LichtVon(s) ? b : s->dRichtung;
    const double w = WinkelDifferenzPi(bezug, s->Winkel());
    // A positive difference sets the aim o below the reference, otherwise above it. For example,
    // reference 1.0 with o = pi/8 gives 0.607 or 1.393.
    return w > 0.0 ? bezug - o : bezug + o;
}

void CXAfgb_JagerAngriffMitRaketeAuf::FuehreAus(CXMobile* pBesitzer)
{
    CXAreaMbl* s = AlsSchiff(pBesitzer);
    if (s == nullptr)
        return;
    if (SchiffMitId(s, lZielId) == nullptr)
        lZielId = 0;
    SetzeSignalVon(s, klTyp, 0, 0, 0);
    const bool bFrieden = s->pArea != nullptr && s->pArea->bFrieden != 0;

    // The task finishes only when no rockets remain and no sequence is running, so the wait after
    // the last launch is served first.
    if (lRestRaketen == 0 && lStartZaehler == 0)
    {
        SetzeSignalVon(s, klTyp, 1, 1, lZielId);
        BeendeStandard();
    }
    else if (lStartZaehler == 0)
    {
        LoeseZielNameAuf(s, sZielName, lZielId);
        if (lZielId == 0)
            lZielId = FeindIdVon(s);
        pZiel = SchiffMitId(s, lZielId);
        bool bAbbruch = pZiel == nullptr;
        // The distance and chance check is skipped when lOhnePruefung is set or the alert level is
        // above 2.
        if (!bAbbruch && lOhnePruefung == 0 && s->lAlarmStufe <= 2)
        {
            const double d = s->Ort().Abstand(pZiel->Ort());
            double m = 0.0;
            const double p = StartChance(s->dRadarRadius, s->pWaffen != nullptr ? s->pWaffen->dReichweiteMax : -1.0, m);
            const double r = ZufallsWertVon(s, 0.0, 1.0);
            // A launch needs a distance beyond m, at least one rocket aboard, and the chance above
            // a random draw from 0 to 1. Otherwise the remaining rockets are cleared so later
            // frames do not retry.
            if (!(d > m && s->lRaketen >= 1 && p > r))
            {
                lRestRaketen = 0;
                bAbbruch = true;
            }
        }
        if (bAbbruch)
        {
            SetzeSignalVon(s, klTyp, 1, 0, 0);
            BeendeStandard();
        }
        else
        {
            StoppeTreibWerkSofort(s);
            const bool bKurz = s->lRampen1 > 0 || s->lRampen2 > 0;
            // A ship with either kind of ramp gets the short sequence, 305 frames with the launch
            // at 152; all others get 630 frames with the launch at 315.
            lStartZaehler = bKurz ? 305u : 630u;
            lStartZeitpunkt = bKurz ? 152u : 315u;
            bKurzeFolge = bKurz ? 1 : 0;
        }
    }
    else
    {
        // The test runs before the decrement. Starting at 305, the flag is set on the call where
        // the counter reads 152, and the rocket leaves in that same call, leaving 151.
        if (lStartZaehler == lStartZeitpunkt)
            bJetztStarten = 1;
        --lStartZaehler;
        // The target chosen for the sequence; turning pauses while it is gone.
        pZiel = SchiffMitId(s, lZielId);
        // A turn is commanded only before the launch point; after it, no turn is requested until
        // the counter reaches 0.
        if (lStartZaehler > lStartZeitpunkt && pZiel != nullptr)
            s->DreheZu(false, StartWinkel(s, pZiel), 1.0, true);
        if (bJetztStarten == 1)
        {
            s->StarteRakete(lZielId, lStartArt, 0);
            --lRestRaketen;
            bJetztStarten = 0;
        }
    }
    // This is checked after the step, so a peaceful area overwrites even a success signal from
    // this frame with failure. BeendeStandard is called only while the task is still marked
    // active.
    if (bFrieden)
    {
        SetzeSignalVon(s, klTyp, 1, 0, 0);
        if (bAufgabeAktiv != 0)
            BeendeStandard();
    }
}
