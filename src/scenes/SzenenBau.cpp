/*
 * Helpers the scene builders call to open a scene, span its field, create bodies and craft, place
 * them on orbits and post narration lines. A new body or craft counts as accepted only when the
 * area's store finds that same object under its id. Otherwise the helper deletes it itself. When
 * the store has it but it is not alive, the helper asks the store to remove it. Many helpers
 * return quietly when the part of the area they touch is missing.
 */
#include "scenes/SzenenBau.h"

#include "foundation/CXInfo.h"
#include "foundation/LoescheObjektListe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXKoppelung.h"
#include "physics/CXSpielPhysik.h"
#include "scenes/CXLevelX.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

namespace SzenenBau
{
// A fresh Extreme has each minimum at the largest double and each maximum at its negative. The
// first call therefore sets both ends to the given values.
void Extreme::Nimm(const double& dRadius, const double& dMasse, const double& dTempo)
{
    dRadiusMin = std::min(dRadiusMin, dRadius);
    dRadiusMax = std::max(dRadiusMax, dRadius);
    dMasseMin = std::min(dMasseMin, dMasse);
    dMasseMax = std::max(dMasseMax, dMasse);
    dTempoMin = std::min(dTempoMin, dTempo);
    dTempoMax = std::max(dTempoMax, dTempo);
}

// The screen copy of the centre is converted from field coordinates before the members are moved.
// Without that, members would be led to a field point read as screen coordinates.
void FuehreKoppelungMit(CXYphorinArea& area, CXMobile& koerper)
{
    CXKoppelung* k = koerper.pKoppelung;
    if (!k || !koerper.bGekoppelt)
        return;
    k->pkZentrum.SetzePunkt(koerper.pkOrg);
    k->pkZentrumBild.SetzePunkt(koerper.pkOrg);
    area.FeldZuBildschirm(k->pkZentrumBild);
    k->FuehreMitglieder(1);
}

// After push_back the list holds the new condition. Without a list, nothing is allocated.
void FuegeBedingungHinzu(CXYphorinArea& area, const int& lArt, const int& lWert)
{
    if (!area.pLevelFertig || !area.pLevelFertig->pBedingungen)
        return;
    CXLvlFtg* b = new CXLvlFtg(lArt);
    b->lWert = lWert;
    area.pLevelFertig->pBedingungen->push_back(b);
}

void LeereTicker(CXInfo* pInfo)
{
    if (pInfo)
        LoescheObjektListe(pInfo->lstMeldungen);
}

// The variadic arguments must match the format, for example a double for each %f.
void Melde(CXInfo* pInfo, const char* sFormat, ...)
{
    if (!pInfo)
        return;
    CXString s;
    va_list args;
    va_start(args, sFormat);
    s.FormatV(sFormat, args);
    va_end(args);
    pInfo->Melde(s);
}

// Infinity and NaN both become 0, so a mass-less body or a zero distance yields speed 0 rather
// than poisoning positions.
double Endlich(const double& v) { return std::isfinite(v) ? v : 0.0; }

// std::clamp requires lo <= hi.
double Begrenze(const double& v, const double& lo, const double& hi) { return std::clamp(v, lo, hi); }
}

#include "navigation/CXMark.h"

namespace SzenenBau
{
// Writes the flags directly. LoescheBeschriftung instead goes through the mark's setters.
void LoescheMarkenAnzeigen(CXMark* pMark)
{
    if (!pMark)
        return;
    pMark->bAnzeige1 = pMark->bAnzeige2 = pMark->bAnzeige3 = 0;
    pMark->bAnzeigen = 0;
    pMark->bSpur = 0;
    pMark->bSpurArt1 = pMark->bSpurArt2 = pMark->bSpurArt3 = pMark->bSpurArt4 = 0;
    pMark->bGravRinge = 0;
    pMark->bSystemerkennung = pMark->bSystemerkennungAn = 0;
    pMark->bApsidenAchse = pMark->bJahreszeiten = pMark->bBahnEllipse = 0;
}

void LoescheBeschriftung(CXMark* pMark)
{
    if (!pMark)
        return;
    pMark->SetzeAnzeige1(0);
    pMark->SetzeAnzeige2(0);
    pMark->SetzeSystemerkennung(0);
    pMark->SetzeSpurArt1(0);
}
}

namespace SzenenBau
{
void ErneuereUebersicht(CXYphorinArea& area)
{
    // Only an existing overview is made anew.
    if (area.pUebersicht != nullptr)
        area.ErzeugeUebersicht();
}

void SetzeDemoSchalter(CXYphorinArea& area)
{
    area.bStatusZeile = 0;
    area.bGitter = 0;
    area.bLandungErlaubt = 0;
    area.bRadar = 0;
    area.bHudAnzeige1 = area.bHudAnzeige2 = 0;
    area.bMassenTransfer = area.bAuswurf = area.bEinfang = area.bZMarkTransfer = 0;
    area.bRelativitaet = 1;
    area.bRelMasse = 1;
    area.bRelImpuls = 1;
}

CXAreaGrv* ErzeugeGrv(CXYphorinArea& area, const CXString& sDefName)
{
    // Ownership depends on the store. When the store did not take the body, the builder deletes
    // it. When the store holds it, only the store removes it.
    CXAreaGrv* g = new CXAreaGrv(&area, sDefName, 0.0, 0.0);
    CXYphorinAreaObj* pObj = area.pObjekte;
    if (!pObj || pObj->FindeGrvNachId(g->Id()) != g)
    {
        // The store refused it: it stays with the builder.
        delete g;
        return nullptr;
    }
    if (!g->IstLebendig())
    {
        pObj->EntferneGrv(g->Id());
        return nullptr;
    }
    return g;
}

CXAreaMbl* ErzeugeMbl(CXYphorinArea& area, const int& lPartei, const CXString& sTyp)
{
    CXAreaMbl* m = new CXAreaMbl(&area, lPartei, sTyp);
    CXYphorinAreaObj* pObj = area.pObjekte;
    if (!pObj || pObj->FindeMblNachId(m->Id()) != m)
    {
        delete m;
        return nullptr;
    }
    if (!m->IstLebendig())
    {
        pObj->EntferneMbl(m->Id());
        return nullptr;
    }
    return m;
}
}

namespace SzenenBau
{
double Kreisbahn(const CXYphorinArea& area, const double& M, const double& R)
{
    // 0 without physics. For example, R = 0 giving infinity also ends as 0.
    return area.GibPhysik() ? Endlich(area.GibPhysik()->KreisbahnGeschwindigkeit(M, R)) : 0.0;
}

void SetzeKoerper(CXAreaGrv& g, const CXPunkt& P, const double& w, const double& d, const double& h, const double& v)
{
    CXPunkt ort(P);
    // The body is placed at P moved by distance d in direction w. For example, w = π and d = 2r
    // puts it r·2 behind P on the x axis.
    ort.BewegePolar(w, d);
    g.SetzeOrt(ort);
    g.SetzeRichtung(h);
    g.SetzeBetrag(v);
}

void OeffneSzene(CXLevelX& lx, CXYphorinArea& area, const char* sName, const char* sFolge, const bool& bFolgeZuerst,
                 const int& lZeit)
{
    area.SetzeAnsichtZurueck();
    if (area.pObjekte)
        area.pObjekte->SetzeLevelZurueck();
    // Only the order of the two name setters differs between the branches.
    if (bFolgeZuerst)
    {
        lx.SetzeFolgeLevel(sFolge);
        lx.SetzeAktuellenLevelName(sName);
    }
    else
    {
        lx.SetzeAktuellenLevelName(sName);
        lx.SetzeFolgeLevel(sFolge);
    }
    lx.SetzeSzenenZeit(lZeit);
    FuegeBedingungHinzu(area, 1);
    FuegeBedingungHinzu(area, 8);
}

CXGrvFlugbahn* ZeigeFlugbahn(CXYphorinArea& area)
{
    CXGrvFlugbahn* flugbahn =
        area.pObjekte ? dynamic_cast<CXGrvFlugbahn*>(area.pObjekte->ErzeugeGrvFlugbahn()) : nullptr;
    if (flugbahn)
        flugbahn->bAnzeige = 1;
    return flugbahn;
}

CXPunkt SpanneFeld(CXLevelX& lx, CXYphorinArea& area, const double& k, const int& lRandModus)
{
    const CXPunkt bild = lx.GibBildschirm();
    const double W = bild.dX, H = bild.dY;
    // For k = 4 the field is 4W by 4H. It is centred at (2W, 2H) and zoomed to 1/4, so the whole
    // field fits the screen.
    const double Wf = k * W, Hf = k * H;
    CXLevelX::SetzeWeltPause(&area, false);
    area.SetzeGroesse(CXPunkt(Wf, Hf));
    area.ZentriereAnsicht(CXPunkt(Wf / 2.0, Hf / 2.0), 0);
    area.Zoome(W / Wf);
    area.PasseAnsichtAn();
    BereiteDemoAreaVor(&area, lRandModus);
    return CXPunkt(Wf, Hf);
}
}
