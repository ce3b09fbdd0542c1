/*
 * Ties two bodies together by their ids, either for a number of frames or permanently. Each
 * Zeichne call counts the lifetime down, looks both bodies up in the field's store, and works out
 * a band between their rims, a marker on it and the distance text. Drawing happens only with line
 * option 0 and a drawing list, but 1 is returned whenever both bodies are found and apart.
 * Schreibe and Lies share one order.
 */
#include "navigation/CXLeitLinie.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobGeo.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <list>

CXLeitLinie::CXLeitLinie() { SetzeVorgaben(); }

CXLeitLinie::~CXLeitLinie() = default;

void CXLeitLinie::SetzeVorgaben()
{
    sKlassenName = "CXLeitLinie";
    lVonId = lNachId = 0;
    bLinienFarbe = bFuellFarbe = 83;
    lLinienArt = -1;
    // A new line starts switched off until it is given a lifetime or klDauernd.
    lRestDauer = klAus;
}

void CXLeitLinie::Schreibe(CXBinOStream& ar)
{
    ar.PutInt(lVonId);
    ar.PutInt(lNachId);
    ar.PutByte(bLinienFarbe);
    ar.PutByte(bFuellFarbe);
    ar.PutInt(lLinienArt);
    ar.PutInt(lRestDauer);
}

void CXLeitLinie::Lies(CXBinOStream& ar)
{
    ar.GetInt(lVonId);
    ar.GetInt(lNachId);
    ar.GetByte(bLinienFarbe);
    ar.GetByte(bFuellFarbe);
    ar.GetInt(lLinienArt);
    ar.GetInt(lRestDauer);
}

std::uint8_t CXLeitLinie::Zeichne(CXYphorinArea* pFeld)
{
    // A lifetime of n draws n more frames: a lifetime of 1 draws once while going to 0, and the
    // next call turns the line off and returns 0.
    if (lRestDauer >= 0)
    {
        // The lifetime runs in every running step of the field, a single
        // step of a paused world included.
        if (pFeld == nullptr || pFeld->bSchrittPausiert == 0)
            --lRestDauer;
        if (lRestDauer < 0)
        {
            lRestDauer = klAus;
            return 0;
        }
    }
    else if (lRestDauer != klDauernd)
    {
        lRestDauer = klAus;
        return 0;
    }
    // An unset id turns the line off for good.
    if (lVonId == 0 || lNachId == 0)
    {
        lRestDauer = klAus;
        return 0;
    }
    const CXYphorinAreaObj* pObj = pFeld != nullptr ? pFeld->pObjekte : nullptr;
    // A missing store or body returns 0 but keeps the lifetime.
    if (pObj == nullptr)
        return 0;
    const CXMobGeo* pA = pObj->FindeZielNachId(static_cast<std::uint32_t>(lVonId));
    const CXMobGeo* pB = pObj->FindeZielNachId(static_cast<std::uint32_t>(lNachId));
    if (pA == nullptr || pB == nullptr)
        return 0;
    const CXPunkt P(pA->Ort());
    const CXPunkt Q(pB->Ort());
    const double d = P.Abstand(Q);
    const double w = P.RichtungZu(Q);
    // Each rim sits a tenth beyond the collision radius and at least 15 out; rims that overlap
    // draw nothing.
    const double rA = std::max(1.1 * pA->KollisionsRadius(), 15.0);
    const double rB = std::max(1.1 * pB->KollisionsRadius(), 15.0);
    if (d <= rA + rB)
        return 0;
    // These half-angles give the band about the same width s at both rims: rA = 20 and rB = 50
    // give s = 4, hA = 0.1 and hB = 0.04, which are chords of about 4 each.
    const double s = std::min(0.2 * rA, 0.2 * rB);
    const double hA = 0.5 * s / rA;
    const double hB = 0.5 * s / rB;
    auto punkt = [](const CXPunkt& m, double winkel, double weg)
    {
        CXPunkt q(m);
        q.BewegePolar(winkel, weg);
        return q;
    };
    const CXPunkt P1 = punkt(P, w - hA, rA), P2 = punkt(P, w + hA, rA);
    const CXPunkt Q1 = punkt(Q, w + gdPi + hB, rB), Q2 = punkt(Q, w + gdPi - hB, rB);
    // The marker's distance from P: d = 200 and rA = 20 give min(100, max(30, 50)) = 50.
    const CXPunkt L = punkt(P, w, std::min(0.5 * d, std::max(1.5 * rA, 0.25 * d)));
    CXString text;
    text.Format("(%0.0f)", d);

    CXAreaDienste* pDienste = pFeld != nullptr ? pFeld->GibDienste() : nullptr;
    CXZeichnen* z = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    // Other line options stop here, yet still report success.
    if (lLinienArt != 0 || z == nullptr)
        return 1;
    const double m = pFeld->GibMassstab();
    auto schirm = [pFeld](const CXPunkt& p) { return pFeld->FeldZuBildschirmPunkt(p); };
    constexpr int ebene = 10, layer = 108, prio = -1;
    z->FuegeKreisHinzu(ebene, layer, prio, schirm(P), rA * m, bLinienFarbe, bFuellFarbe, 127);
    z->FuegeKreisHinzu(ebene, layer, prio, schirm(Q), rB * m, bLinienFarbe, bFuellFarbe, 127);
    // The band: the filled triangles (P1, Q1, P2) and (Q1, Q2, P2).
    auto* band = new std::list<CXPunkt*>;
    for (const CXPunkt* p : {&P1, &Q1, &P2, &Q1, &Q2, &P2})
        band->push_back(new CXPunkt(schirm(*p)));
    z->FuegePLinieAusListeHinzu(ebene, layer, prio, false, 3, band, bLinienFarbe, bFuellFarbe, 127);
    const CXPunkt sL = schirm(L);
    z->FuegeKreisHinzu(ebene, layer, prio, sL, std::max(0.4 * s, 2.5) * m, 237, 185, 127);
    CXPunkt pos(sL);
    // The text sits s screen-scaled units to the right of the marker.
    pos.dX += s * m;
    z->FuegeTextHinzu(ebene, layer, prio, text, CXString("LM"), pos, 9, 185, 3);
    // A ship with a power plant tests its tractor on an asteroid or a ship
    // of type 0; the test draws the tractor's range rings.
    CXAreaMbl* pSchiff = pA->lArt == CXMobGeo::klArtMbl ? pObj->FindeMblNachId(pA->lId) : nullptr;
    if (pSchiff != nullptr && pSchiff->FindeKraftWerk() != nullptr && pB->lTyp == 0)
    {
        CXMobile* pZiel = pB->lArt == CXMobGeo::klArtGrv   ? static_cast<CXMobile*>(pObj->FindeGrvNachId(pB->lId))
                          : pB->lArt == CXMobGeo::klArtMbl ? static_cast<CXMobile*>(pObj->FindeMblNachId(pB->lId))
                                                           : nullptr;
        double griff = 0.0, reichweite = 0.0, aussen = 0.0, maxRel = 0.0, rel = 0.0, energie = 0.0;
        if (pZiel != nullptr)
            pSchiff->PruefeTraktor(pZiel, griff, reichweite, aussen, maxRel, rel, energie);
    }
    return 1;
}
