/*
 * Rocket homing guidance. Each run it resolves the target from lZielId, falling back on the
 * rocket's enemy id, and predicts a lead point along the target's course. From that it chooses
 * between thrusting, coasting, turning and detonating. bAngriff, bSegeln and dZielAbstand carry
 * the phase between frames and are archived, while pZiel is looked up again on every run.
 */
#include "tasks/CXAfgb_RaketeAngriffAuf.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{

// Turns the engine off and stops its sounds only when it is running, so repeated calls do nothing.
void SchalteSofortAus(CXAreaMbl* s)
{
    if (s->IstTreibWerkAn())
    {
        s->SchalteTreibWerkAus();
        s->TreibWerk()->StoppeKlaenge();
    }
}

} // namespace

CXAfgb_RaketeAngriffAuf::CXAfgb_RaketeAngriffAuf() { SetzeVorgaben(); }

void CXAfgb_RaketeAngriffAuf::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_RaketeAngriffAuf";
    sKurzName = "RaketeAngriffAuf";
    lAufgabenTyp = klTyp;
    pZiel = nullptr;
    lZielId = 0;
    // Starts at the largest double, so the first distance comparison can never count as moving
    // away.
    dZielAbstand = std::numeric_limits<double>::max();
    bAngriff = 0;
    bSegeln = 0;
    bNahbereich = 0;
    pkZielPunkt = CXPunkt(0.0, 0.0);
    bAufgabeAktiv = 1;
}

void CXAfgb_RaketeAngriffAuf::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    // Writes the id, the distance, the three phase bytes and then the aim point; Lies reads them
    // in the same order.
    ar.PutUInt(lZielId).PutDouble(dZielAbstand).PutByte(bAngriff).PutByte(bSegeln).PutByte(bNahbereich);
    pkZielPunkt.Schreibe(ar);
}

void CXAfgb_RaketeAngriffAuf::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetUInt(lZielId).GetDouble(dZielAbstand).GetByte(bAngriff).GetByte(bSegeln).GetByte(bNahbereich);
    pkZielPunkt.Lies(ar);
}

CXString CXAfgb_RaketeAngriffAuf::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%d)", static_cast<int>(lZielId));
    return s;
}

double CXAfgb_RaketeAngriffAuf::VorhalteFaktor(const bool& bNaehern, const double& r)
{
    if (!bNaehern)
        return 0.67;
    // Worked: r = π/2 gives 1; r off by π/16 gives 1 - 0.33 * 0.5 = 0.835. At π/8 off the factor
    // reaches 0.67, and beyond that it stays at 0.67.
    return std::max(0.67, 1.0 - 0.33 * std::fabs(gdPiHalbe - r) / (gdPi / 8.0));
}

void CXAfgb_RaketeAngriffAuf::FuehreAus(CXMobile* pBesitzer)
{
    // An owner that is not a ship just ends the task on each run.
    CXAreaMbl* s = AlsSchiff(pBesitzer);
    if (s == nullptr)
    {
        BeendeStandard();
        return;
    }
    SetzeSignalVon(s, klTyp, 0, 0, 0);
    // 0 means no target is chosen yet, so the rocket's enemy id is taken.
    if (lZielId == 0)
        lZielId = static_cast<std::uint32_t>(FeindIdVon(s));
    pZiel = SchiffMitId(s, static_cast<std::int32_t>(lZielId));
    const CXSpielPhysik* physik = s->Physik();
    if (pZiel == nullptr || physik == nullptr)
    {
        // Without a target: take the designated one again while there is
        // fuel; a rocket without plant or engine counts as empty.
        if (KraftWerkTankAnteil(s) > 0.05 && TreibWerkTankAnteil(s) > 0.05)
        {
            lZielId = static_cast<std::uint32_t>(FeindIdVon(s));
            pZiel = SchiffMitId(s, static_cast<std::int32_t>(lZielId));
            if (pZiel == nullptr)
                s->FordereVerschrottung(true);
        }
        else
            s->FordereVerschrottung(true);
        BeendeStandard();
        return;
    }

    const double c = LichtVon(s);
    const double v = s->dGeschwindigkeit;
    // A is the rocket's reach unit and grows with size and speed: radius 10 and speed 20 give 30 *
    // 10 + 15 * 20 = 600. The thresholds below are multiples of it.
    const double A = 30.0 * s->dRadius + 15.0 * v;
    // vMin is 3 % of light speed. It floors the speed in the lead estimate and is the least
    // closing speed for coasting.
    const double vMin = 0.03 * c;
    const double d0 = s->Ort().Abstand(pZiel->Ort());

    double relWinkel = 0.0, relTempo = 0.0, r = 0.0, richtung = 0.0, abstand = 0.0;
    std::uint8_t bKreuz = 0;
    // RelativeBahnDaten fills the relative angle, relative speed, path angle r and more by
    // reference; its return value says whether the rocket is approaching.
    const bool bNaehern =
        physik->RelativeBahnDaten(s->Ort(), s->dRichtung, v, pZiel->Ort(), pZiel->dRichtung, pZiel->dGeschwindigkeit,
                                  relWinkel, relTempo, r, richtung, abstand, bKreuz);
    const double f = VorhalteFaktor(bNaehern, r);
    // The lead length is the time to cover d0 at the effective speed, times the target's speed.
    // For example, d0 = 3000, f * v = 100 and a target speed of 50 give 3000 / 100 * 50 = 1500
    // ahead along the target's heading. The vMin floor keeps the divisor above zero while c is
    // positive.
    const double L = d0 / std::max(f * v, vMin) * pZiel->dGeschwindigkeit;
    pkZielPunkt = pZiel->Ort();
    pkZielPunkt.BewegePolar(pZiel->dRichtung, L);
    const double a = s->Ort().RichtungZu(pkZielPunkt);
    // e is the heading error between the rocket's course and the bearing of the aim point; the
    // coasting and turning choices use it.
    const double e = WinkelDifferenzPi(s->dRichtung, a);
    const double dA = s->Ort().Abstand(pkZielPunkt);

    // This compares against the previous frame's distance before it is overwritten: in the attack
    // phase a growing distance means the rocket has passed the target.
    const bool bEntfernt = bAngriff == 1 && dA > dZielAbstand;
    dZielAbstand = dA;
    // Within 15 A the rocket always thrusts. Otherwise it coasts with the engine off only while
    // approaching, within π/10 of course, and closing faster than vMin.
    if (dA < 15.0 * A)
    {
        bSegeln = 0;
        bNahbereich = 1;
        if (!s->IstTreibWerkAn())
            s->StarteTreibWerk(-1);
    }
    else if (bNaehern && std::fabs(e) < gdPi / 10.0 && relTempo > vMin)
    {
        bSegeln = 1;
        SchalteSofortAus(s);
    }
    else
        bSegeln = 0;

    bool bDetonieren = false;
    // In phase 0 with the engine off, the rocket is scrapped after 100000 travelled. Otherwise it
    // turns toward the aim and ignites once aligned, or switches to attack within 1.5 A.
    if (bAngriff == 0 && !s->IstTreibWerkAn())
    {
        if (s->dWegStrecke >= 100000.0)
            s->FordereVerschrottung(true);
        else if (dA > 1.5 * A)
        {
            s->DreheZu(false, a, 2.0, true);
            // It ignites only when not coasting and when its heading is within twice the turn
            // step.
            if (bSegeln == 0 && WinkelDifferenz(a, s->Winkel()) < 2.0 * s->dDrehDx)
                s->StarteTreibWerk(-1);
        }
        else
        {
            bAngriff = 1;
            // In the attack phase the set orientation is a quarter turn off the bearing to the aim
            // point.
            s->SetzeSollAusrichtung(a - gdPiHalbe);
        }
    }
    else if (bEntfernt || (bAngriff == 1 && dA < 0.5 * A))
        bDetonieren = true;
    else if (dA < A)
    {
        // Inside A it enters the attack phase and cuts the engine.
        bAngriff = 1;
        s->SetzeSollAusrichtung(a - gdPiHalbe);
        SchalteSofortAus(s);
    }
    else
    {
        // Without an approach it turns straight at the aim point. While approaching: inside a
        // tenth of the turn step it corrects half the error. Below 2.5 % of c it overshoots, e.g.
        // e = -0.1 gives a + π/16 + π/16. Otherwise it aims a quarter turn past the aim point.
        double n = a;
        if (bNaehern)
        {
            const double t = 0.1 * s->dDrehDx;
            if (std::fabs(e) < t)
                n = a - e / 2.0;
            else if (v < 0.025 * c)
                n = e < 0.0 ? a + std::max(std::fabs(e), gdPi / 16.0) + gdPi / 16.0
                            : a - std::max(e, gdPi / 16.0) - gdPi / 16.0;
            else
                n = e < 0.0 ? a + gdPiHalbe : a - gdPiHalbe;
        }
        s->DreheZu(false, n, 2.0, true);
    }
    if (bDetonieren)
    {
        // Against the target-circle type the rocket is only scrapped, without an explosion.
        if (pZiel->Typ() == CXAreaMbl::klTypZielKreis)
            s->FordereVerschrottung(true);
        else
            Detoniere(s, a);
    }
    BeendeStandard();
}

void CXAfgb_RaketeAngriffAuf::Detoniere(CXAreaMbl* s, const double& a)
{
    if (s == nullptr)
        return;
    const double v = s->dGeschwindigkeit;
    CXXploCo* pXplo = s->pArea != nullptr ? s->pArea->pXploCo : nullptr;
    if (pXplo != nullptr)
    {
        // The debris count grows with the plant's fill: 7 times the fill, at least 2.0, passed
        // through GanzTeil, plus 1.
        const int n = GanzTeil(std::max(7.0 * KraftWerkTankAnteil(s), 2.0)) + 1;
        CXYphorinAreaObj* pObjekte = s->GibObjekte();
        // The rocket's name, read as a number, selects an object to leave out of the front spray;
        // a value of 0 or below leaves out none.
        const std::int32_t idAus = s->sName.ToInt();
        const CXMobile* pAusnahme =
            pObjekte != nullptr && idAus > 0 ? pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(idAus)) : nullptr;
        // The front spray starts one radius ahead along a at 1.5 v; the rear spray starts one
        // radius behind and leaves out the rocket itself.
        CXPunkt pk1(s->Ort());
        pk1.BewegePolar(a, s->dRadius);
        pXplo->ExplosionXb(pAusnahme, pk1, s->dRadius, n, 75, 101, a, 1.5 * v, s->dRichtung, v, 0.0, 0.0, 1, 1);
        CXPunkt pk2(s->Ort());
        pk2.BewegePolar(a + gdPi, s->dRadius);
        pXplo->ExplosionXb(s, pk2, s->dRadius, -1, -1, -1, a + gdPi, 1000.0, s->dRichtung, v, 0.0, 0.0, 1, 1);
    }
    else if (pZiel != nullptr)
        pZiel->FordereVerschrottung(true);
    // The rocket is destroyed in every case, with or without an explosion.
    s->SetzeZerstoert(true);
}
