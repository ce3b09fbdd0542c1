/*
 * Runs a fighter's cannon attack, one frame per FuehreAus call. Each frame first clears its own,
 * the supply and the damage signals, then breaks off in a peaceful area, for low supplies or for a
 * condition under 0.95. Otherwise it resolves a target, turns toward the firing angle and fires
 * once aligned and no pause is running. Aktiviere loads lRestSchuesse from lSchussZahl, each shot
 * takes one off, and reaching zero ends the task with success and the target id. Schreibe and Lies
 * must keep the same field order.
 */
#include "tasks/CXAfgb_JagerAngriffMitKanonenAuf.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXMobile.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"
#include "tasks/ZielName.h"
#include "world/field/CXYphorinArea.h"

#include <cmath>

CXAfgb_JagerAngriffMitKanonenAuf::CXAfgb_JagerAngriffMitKanonenAuf() { SetzeVorgaben(); }

void CXAfgb_JagerAngriffMitKanonenAuf::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_JagerAngriffMitKanonenAuf";
    sKurzName = "JagerAngriffMitKanonenAuf";
    lAufgabenTyp = klTyp;
    pZiel = nullptr;
    sZielName.Empty();
    dZielWinkel = -1.0;
    lZielId = 0;
    lWaffenNr = 0;
    lSchussZahl = 0;
    lRestSchuesse = 0;
    lFeuerPause = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_JagerAngriffMitKanonenAuf::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lZielId).PutInt(lWaffenNr).PutInt(lSchussZahl).PutInt(lRestSchuesse).PutInt(lFeuerPause);
    ar.PutDouble(dZielWinkel);
    sZielName.Schreibe(ar);
}

void CXAfgb_JagerAngriffMitKanonenAuf::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lZielId).GetInt(lWaffenNr).GetInt(lSchussZahl).GetInt(lRestSchuesse).GetInt(lFeuerPause);
    ar.GetDouble(dZielWinkel);
    sZielName.Lies(ar);
}

CXString CXAfgb_JagerAngriffMitKanonenAuf::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%d)", lZielId);
    return s;
}

bool CXAfgb_JagerAngriffMitKanonenAuf::FehltVorrat(const CXAreaMbl* s)
{
    // A missing bay, plant or engine counts as lacking supply; this also keeps the tank and
    // ammunition reads below away from null parts.
    if (s == nullptr || s->pWaffen == nullptr || s->FindeKraftWerk() == nullptr || s->TreibWerk() == nullptr)
        return true;
    if (KraftWerkTankAnteil(s) < 0.25 || TreibWerkTankAnteil(s) < 0.25)
        return true;
    int anzahl = 0, geladen = 0, vorrat = 0;
    s->pWaffen->MunitionsStand(anzahl, geladen, vorrat);
    // Rounds loaded plus in store must exceed a tenth of capacity under integer division. With
    // capacity 45 the limit is 4, so 4 rounds fail and 5 pass.
    return geladen + vorrat <= s->pWaffen->ZaehleKapazitaet() / 10;
}

void CXAfgb_JagerAngriffMitKanonenAuf::Beende(CXMobile* pBesitzer, const std::uint8_t& bErreicht,
                                              const std::int32_t& lWert)
{
    // An angle of -1 marks that no firing angle is held.
    dZielWinkel = -1.0;
    SetzeSignalVon(pBesitzer, klTyp, 1, bErreicht, lWert);
    BeendeStandard();
}

void CXAfgb_JagerAngriffMitKanonenAuf::FuehreAus(CXMobile* pBesitzer)
{
    CXAreaMbl* s = AlsSchiff(pBesitzer);
    if (s == nullptr)
        return;
    // An id that no longer names a ship is cleared so the lookup below picks a target anew.
    if (SchiffMitId(s, lZielId) == nullptr)
        lZielId = 0;
    // The three signals are reset each frame, so a report from an earlier frame does not linger;
    // Beende and the checks below set them again.
    for (int typ : {klTyp, klSignalVorrat, klSignalSchaden})
        SetzeSignalVon(s, typ, 0, 0, 0);
    if (s->pArea != nullptr && s->pArea->bFrieden != 0)
    {
        Beende(s, 0, 0);
        return;
    }
    if (FehltVorrat(s))
    {
        SetzeSignalVon(s, klSignalVorrat, 1, 1, 0);
        Beende(s, 0, 0);
        return;
    }
    // For example, a condition of 0.94 breaks off the attack, while 0.95 goes on.
    if (s->Zustand() < 0.95)
    {
        SetzeSignalVon(s, klSignalSchaden, 1, 1, 0);
        Beende(s, 0, 0);
        return;
    }

    // With no shots left, for instance lSchussZahl 0 at activation, this block is skipped and the
    // check at the end reports success at once.
    if (lRestSchuesse != 0)
    {
        // The target is taken in this order: the name, then the value of signal 26, then the enemy
        // id the ship reports.
        LoeseZielNameAuf(s, sZielName, lZielId);
        if (lZielId == 0)
            lZielId = SignalWertVon(s, 26);
        if (lZielId == 0)
            lZielId = FeindIdVon(s);
        pZiel = SchiffMitId(s, lZielId);
        if (pZiel == nullptr)
        {
            Beende(s, 0, 0);
            return;
        }
        CXAreaMbl* pSchussZiel = pZiel;
        double d = s->Ort().Abstand(pZiel->Ort());
        // The limit is 5 % beyond the bay's maximum range; a range of 1000 allows up to 1050.
        const double W = 1.05 * s->pWaffen->dReichweiteMax;
        if (d > W)
        {
            // A nearer enemy in range is shot at instead for this frame.
            if (CXAreaMbl* pNah = SchiffMitId(s, FeindIdVon(s)))
            {
                pSchussZiel = pNah;
                d = s->Ort().Abstand(pNah->Ort());
            }
        }
        // Being out of range or having no loaded round clears the remaining shots and ends without
        // success.
        if (!(d < W) || s->pWaffen->ZaehleGeladen() <= 0)
        {
            lRestSchuesse = 0;
            Beende(s, 0, 0);
            return;
        }
        dZielWinkel = CXAreaMbl::BerechneFeuerWinkel(s, pSchussZiel, true);
        // A random factor from 1 to 3 is drawn anew each frame and handed to the turn.
        const double dFaktor = ZufallsWertVon(s, 1.0, 3.0);
        s->DreheZu(false, dZielWinkel, dFaktor, true);
        // A running pause counts down one per frame. A shot goes off only once the pause is 0 and
        // the heading is within 0.0314 rad (1.8 degrees) of the firing angle.
        if (lFeuerPause != 0)
            --lFeuerPause;
        else if (std::fabs(WinkelDifferenzPi(s->Winkel(), dZielWinkel)) < 0.031415926535897934)
        {
            s->pWaffen->Feuer(lWaffenNr, 1);
            --lRestSchuesse;
            // The next pause comes from BerechneFeuerPause with the bounds 40 and 60.
            lFeuerPause = s->BerechneFeuerPause(40.0, 60.0);
        }
    }
    // This is also reached in the frame of the last shot, so success with the target id is
    // reported without an extra frame.
    if (lRestSchuesse == 0)
        Beende(s, 1, lZielId);
}
