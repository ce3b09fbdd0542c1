/*
 * Steers a ship into an orbit around a gravity body, one frame per FuehreAus call. The first step
 * of a run clears the orbit flag and the target class and replaces the wanted speed with the
 * result of MindestBahnGeschwindigkeit. After that, each frame classifies the current orbit, then
 * either finishes once the chosen class is reached or pushes tangentially toward the circle of
 * that speed. lSchrittZaehler counts the frames of a run and is reset on success. Schreibe and
 * Lies must keep the same field order.
 */
#include "tasks/CXAfgb_KtrlUmlaufBahn.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"
#include "tasks/UmlaufHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

CXAfgb_KtrlUmlaufBahn::CXAfgb_KtrlUmlaufBahn() { SetzeVorgaben(); }

void CXAfgb_KtrlUmlaufBahn::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_KtrlUmlaufBahn";
    sKurzName = "KtrlUmlaufBahn";
    lAufgabenTyp = klTyp;
    lZielId = 0;
    sZielName.Empty();
    sBahnTyp.Empty();
    dBahnGeschwindigkeit = dReserve1 = dReserve2 = 0.0;
    // A divisor of 1 leaves the keeping tolerances at their base size.
    dToleranzTeiler = 1.0;
    lSchrittZaehler = 0;
    bFertig = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_KtrlUmlaufBahn::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lZielId);
    sZielName.Schreibe(ar);
    sBahnTyp.Schreibe(ar);
    for (double d : {dBahnGeschwindigkeit, dReserve1, dReserve2, dToleranzTeiler})
        ar.PutDouble(d);
    ar.PutInt(lSchrittZaehler).PutByte(bFertig);
}

CXString CXAfgb_KtrlUmlaufBahn::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%d::%0.2f)", lZielId, dBahnGeschwindigkeit);
    return s;
}

void CXAfgb_KtrlUmlaufBahn::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lZielId);
    sZielName.Lies(ar);
    sBahnTyp.Lies(ar);
    for (double* d : {&dBahnGeschwindigkeit, &dReserve1, &dReserve2, &dToleranzTeiler})
        ar.GetDouble(*d);
    ar.GetInt(lSchrittZaehler).GetByte(bFertig);
}

// Each of Ellipse4, Ellipse3 and Ellipse2 steps one class down; any other name, Ellipse1 included,
// gives an empty result.
CXString CXAfgb_KtrlUmlaufBahn::NaechsteKlasse(const CXString& sName)
{
    if (sName.EqualsNoCase(CXString("Ellipse4")))
        return CXString("Ellipse3");
    if (sName.EqualsNoCase(CXString("Ellipse3")))
        return CXString("Ellipse2");
    if (sName.EqualsNoCase(CXString("Ellipse2")))
        return CXString("Ellipse1");
    return CXString();
}

void CXAfgb_KtrlUmlaufBahn::FuehreAus(CXMobile* pBesitzer)
{
    // bFertig is cleared at the start of each frame, so it marks only the frame that finished.
    bFertig = 0;
    CXAreaMbl* s = AlsSchiff(pBesitzer);
    // Without a positive wanted speed nothing runs, not even the signal reset.
    if (s == nullptr || !(dBahnGeschwindigkeit > 0.0))
        return;
    SetzeSignalVon(s, klTyp, 0, 0, 0);
    if (lSchrittZaehler == 0)
    {
        s->bImUmlauf = 0;
        sBahnTyp.Empty();
    }
    // The counter saturates at the int32 maximum instead of wrapping.
    if (lSchrittZaehler < std::numeric_limits<std::int32_t>::max())
        ++lSchrittZaehler;
    CXYphorinAreaObj* pObjekte = s->GibObjekte();
    LoeseUmlaufZielAuf(pObjekte, sZielName, lZielId);
    const CXAreaGrv* z = pObjekte != nullptr ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lZielId)) : nullptr;
    CXSpielPhysik* ph = s->Physik();
    if (z == nullptr || ph == nullptr)
        return;
    // Only the first counted step stores the adjusted speed, so later frames of the run keep using
    // it.
    if (lSchrittZaehler == 1)
        dBahnGeschwindigkeit = MindestBahnGeschwindigkeit(s, z, ph, dBahnGeschwindigkeit);
    const double v = dBahnGeschwindigkeit;

    UmlaufLage l;
    if (!BestimmeUmlaufLage(s, z, ph, l))
        return;
    UmlaufBahnen bahnen;
    KopiereUmlaufBahnen(s, z, ph, bahnen);
    ZeichneUmlaufBahnen(s, z, bahnen);
    if (!bahnen.Vorhanden())
        return;

    // The class to reach is fixed by the first successful classification.
    if (!sBahnTyp.IsEmpty() && l.sName.EqualsNoCase(sBahnTyp))
        bFertig = 1;
    else if (sBahnTyp.IsEmpty() && l.bErfolg)
    {
        // The target is the next lower class of the first successful classification. For example,
        // Ellipse3 sets Ellipse2, and a later frame classed Ellipse2 finishes the run.
        sBahnTyp = NaechsteKlasse(l.sName);
        // With no lower class, a name that IstNaheKreisBahn accepts finishes the run at once.
        if (sBahnTyp.IsEmpty() && IstNaheKreisBahn(l.sName))
            bFertig = 1;
    }
    if (bFertig != 0)
    {
        // Resetting the counter makes the next activation start a fresh run.
        lSchrittZaehler = 0;
        s->bImUmlauf = 1;
        StoppeTreibWerkSofort(s);
        BeendeStandard();
        return;
    }

    // Keeping: tangential pushes toward the circle of speed v.
    const double r0 = l.dGM / (v * v);
    const double k = dToleranzTeiler > 0.0 ? dToleranzTeiler : 1.0;
    // r0 follows from v squared = GM/r; GM = 4e14 and v = 2e4 give r0 = 1e6. With radius 100 and
    // divisor 2, w = max(50, 25000)/2 = 12500 and u = 0.025 * 2e4 / 2 = 250.
    const double w = std::max(0.5 * s->dRadius, 0.025 * r0) / k;
    const double u = 0.025 * v / k;
    // Inside both bands the frame ends without any push and without touching the engine.
    if (std::fabs(l.d - r0) < w && std::fabs(l.vRel - v) < u)
        return;
    const bool bGespiegelt = l.bSeite != 0;
    // K is the tangent on the orbit's side: the direction minus pi/2 when bSeite is 1, and plus
    // pi/2 otherwise.
    const double K = l.bSeite == 1 ? l.dRichtung - gdPiHalbe : l.dRichtung + gdPiHalbe;
    bool bSchub = false;
    // Below r0 the ship faces K and pushes only while slower than v; above r0 it faces the other
    // way and pushes only while faster. In each case the sector check must also pass.
    if (l.d < r0)
    {
        s->DreheZu(false, NormiereWinkel(K), 4.0, true);
        bSchub = v > l.vRel && s->PruefeSektorVorne(bGespiegelt, K, false, false, false, true);
    }
    else
    {
        s->DreheZu(false, NormiereWinkel(K + gdPi), 4.0, true);
        bSchub = l.vRel > v && s->PruefeSektorHinten(bGespiegelt, K, false, false, false, true);
    }
    // Any frame without a push stops the engine at once, so thrust never carries over between
    // frames.
    if (bSchub)
        s->StarteTreibWerk(1000);
    else
        StoppeTreibWerkSofort(s);
}
