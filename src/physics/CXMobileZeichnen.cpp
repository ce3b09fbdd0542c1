// Drawing of moving bodies: markings, the label beside a body with its
// velocity arrow, braking-distance pointers, the motion label, the glow of
// massive bodies and the bounce off a planet generator.
#include "physics/CXMobile.h"

#include "foundation/CXPkListe.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXMark.h"
#include "navigation/CXPeilMess.h"
#include "navigation/CXPeilMessung.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXKoppelung.h"
#include "physics/CXMobPkL.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "tasks/CXAufgaben.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{
// The lTyp value that, together with kind Mbl, marks a body as a generator in the tests below.
constexpr int klGenerator = 1034;

// Works on a copy, so the given point stays where it is.
CXPunkt Polar(const CXPkt& P, const double& w, const double& d)
{
    CXPunkt q(P.dX, P.dY);
    q.BewegePolar(w, d);
    return q;
}

// Rounds both coordinates with Runde, so labels and text anchors land on whole pixels.
CXPunkt Ganz(const CXPunkt& p) { return CXPunkt(Runde(p.dX), Runde(p.dY)); }

// Level, sub-layer and colours of a body's label.
struct InfoFarben
{
    // Kinds other than Mbl and Grv keep all these defaults. A Grv of an unlisted lTyp gets only
    // level 400, with layer -1 and colour 1.
    int lEbene = -1, lLayer = -1;
    std::uint8_t cLinie = 1, cHellLinie = 1, cHellText = 1, cMarkLinie = 1, cMarkText = 1;
};

InfoFarben FarbenVon(const CXMobile* p)
{
    InfoFarben f;
    // The braced values fill the fields in declaration order: level, layer, line, bright line,
    // bright text, marked line and marked text.
    if (p->lArt == CXMobGeo::klArtMbl)
        f = {500, 2102, 1, 251, 253, 232, 232};
    else if (p->lArt == CXMobGeo::klArtGrv)
    {
        switch (p->lTyp)
        {
        case 0: f = {400, 1004, 185, 249, 251, 227, 227}; break;
        case 1: f = {400, 1102, 201, 249, 251, 237, 237}; break;
        case 2: f = {400, 1202, 169, 249, 251, 217, 217}; break;
        case 3: f = {400, 1202, 177, 251, 253, 222, 222}; break;
        default: f.lEbene = 400; break;
        }
    }
    return f;
}

// With no services the world counts as running.
bool WeltPausiert(const CXMobile* p)
{
    CXAreaDienste* pDienste = p->GibDienste();
    return pDienste != nullptr && pDienste->IstPausiert();
}

// With no area the result is an empty string.
CXString Zahl(const CXYphorinArea* pArea, const double& v, const int& n)
{
    CXString s;
    if (pArea != nullptr)
        pArea->FormatiereZahl(s, v, n);
    return s;
}
} // namespace

// Always returns true and does nothing without a mark or a geo object. The three braking distances
// are reset to 0 on every call that gets past that test.
bool CXMobile::AktualisiereMarken()
{
    if (pMark == nullptr || pGeoSpr == nullptr)
        return true;
    dBremsWeg = dBremsWegSchub = dBremsWegVollSchub = 0.0;
    const bool bGezeigt = pArea != nullptr && pArea->SindMarkenAktiv() != 0 && pMark->bMarkiert != 0;
    CXYphorinAreaObj* pObjekte = GibObjekte();
    if (IstErfasst())
    {
        CXMobile* pZentrum = pObjekte != nullptr ? pObjekte->aMarkCache[CXYphorinAreaObj::klMarkeZ].pObjekt : nullptr;
        const bool bRel2 = pMark->bSpurArt2 != 0 && pZentrum != nullptr;
        const bool bAbs2 = pMark->bSpurArt2 != 0 && pZentrum == nullptr;
        const std::int32_t n = pMark->lSpurIntervall;
        // A trace point is stored every n-th step of lAlter, or on every step when n is zero or
        // negative. The cast is reached only for positive n. A relative point is added when a
        // centre marker exists.
        if (n <= 0 || lAlter % static_cast<std::uint32_t>(n) == 0)
        {
            MerkeSpurPunkt();
            if (pZentrum != nullptr)
                MerkeRelativSpurPunkt(pZentrum->Ort(), pZentrum->dGeschwindigkeit, pZentrum->dRichtung);
        }
        if (bGezeigt && (bAbs2 || bRel2))
        {
            // The braking distances of the player's ship need its engine,
            // which the ship layer owns.
            if (pObjekte != nullptr && pObjekte->pFlugbahn == nullptr)
            {
                // A failed path update switches the second trace kind off for this mark. The path
                // is computed only while the store has no flight-path manager.
                if (!pGeoSpr->AktualisiereBahn())
                    pMark->bSpurArt2 = 0;
                if (bRel2)
                    pGeoSpr->AktualisiereRelativBahn(pZentrum, pZentrum->Ort());
            }
        }
    }
    // Neighbour lines and gravity rings are refreshed whether or not the body was captured.
    if (bGezeigt && pMark->bSpur != 0 && pMark->bSpurArt4 != 0 && pNaheObjekte != nullptr)
        pGeoSpr->AktualisiereNachbarLinien();
    if (lArt == klArtGrv && pMark->bGravRinge != 0)
        pGeoSpr->BerechneGravRinge();
    return true;
}

bool CXMobile::Zeichne(const std::uint8_t& bPausiert)
{
    // The task list is drawn only for a marked or unmarked body in an area with bByte12 set, and
    // only when the list is switched on and not empty. Its anchor sits below the body by twice the
    // on-screen radius, capped at 50 pixels. For example, scale 2 and radius 10 give 40, and
    // radius 20 gives 50.
    if (pAufgaben != nullptr && (pMark == nullptr || pMark->bMarkiert == 1) && pArea != nullptr &&
        pArea->bByte12 == 1 && pAufgaben->bZeigeListe == 1 && !pAufgaben->lstAufgaben.empty())
    {
        CXAreaDienste* pD = GibDienste();
        if (CXZeichnen* pZ = pD != nullptr ? pD->GibZeichnen() : nullptr)
        {
            CXPunkt anker = pkBild;
            anker.AddiereXY(0.0, std::min(2.0 * pArea->dMassstab * dRadius, 50.0));
            anker.RundeKoordinaten();
            pAufgaben->ZeichneListe(anker, pZ, 20, 10001, pMark != nullptr && pMark->bEMark != 0);
        }
    }
    if (pMark != nullptr && pGeoSpr != nullptr && IstErfasst() && pArea != nullptr && pArea->SindMarkenAktiv() != 0 &&
        pMark->bMarkiert != 0)
        ZeichneMarkierung();
    const bool ok = CXMobGeo::Zeichne(bPausiert);
    // The alarm level is cleared after the base drawing on every call, so any value set before
    // lasts only until this frame is drawn.
    lAlarmStufe = 0;
    // The paused value of this step, taken before the single-step countdown
    // fell: a single step of a paused world counts, a paused step does not
    // even when a menu resumed the world meanwhile.
    if (bPausiert == 0)
    {
        // Each counter falls by one per unpaused call and stops at 0. Negative values are left
        // alone.
        for (std::int32_t* l : {&lAnzeigeZeit, &lZielZustand, &lStartZeit})
            if (*l > 0)
                --*l;
    }
    return ok;
}

void CXMobile::ZeichneMarkierung()
{
    // Drawing order is marker circles, then gravity rings. Everything after that needs the trace
    // flag.
    const std::uint8_t bSpieler = lArt == klArtMbl && IstSpielerSchiff() ? 1 : 0;
    const int lFarbe = pMark->lSpurModus;
    CXYphorinAreaObj* pObjekte = GibObjekte();
    CXMobile* pZentrum = pObjekte != nullptr ? pObjekte->aMarkCache[CXYphorinAreaObj::klMarkeZ].pObjekt : nullptr;
    if (pMark->bAnzeige1 != 0 || pMark->bAnzeige2 != 0)
        ZeichneMarkenKreise();
    if (pMark->bGravRinge != 0 && lArt == klArtGrv)
        pGeoSpr->ZeichneGravRinge();
    if (pMark->bSpur == 0)
        return;
    const bool bAktiverGenerator = lArt == klArtMbl && lTyp == klGenerator && IstGeneratorAktiv();
    const CXMobile* pHerr = pGeoSpr->pKoerper;
    if (pMark->bSpurArt4 != 0 && pNaheObjekte != nullptr && pHerr != nullptr && pGeoSpr->pNachbarLinien != nullptr &&
        pGeoSpr->pNachbarLinien->Anzahl() > 1)
    {
        CXAreaDienste* pDienste = GibDienste();
        CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
        const CXYpPkDepot* l = pGeoSpr->pNachbarLinien;
        // The screen list is handed to the drawer. When there is no drawer it is freed here
        // instead. Neighbour lines are drawn only with more than one point.
        if (CXPkListe::Punkte* pBild = l->BaueBildschirmListe(pHerr->pArea); pBild != nullptr)
        {
            if (pZ != nullptr)
                pZ->FuegePLinieAusListeHinzu(l->lEbene, l->lLayer, 0, false, l->cFarbe1, pBild, 251, 3, 1);
            else
                LoescheListeMitPunkten(pBild);
        }
    }
    // Without a centre marker the absolute trace and path are drawn. An active generator never
    // gets the absolute trace.
    if (pZentrum == nullptr)
    {
        const CXYpPkDepot* s = pGeoSpr->pSpur;
        if (pMark->bSpurArt1 != 0 && s != nullptr && !bAktiverGenerator && pHerr != nullptr && s->Anzahl() > 0)
            s->ZeichneSpur(pHerr->pArea, &pHerr->pkBild, &pGeoSpr->cSpurFarbe1, &pGeoSpr->cSpurFarbe2, &lFarbe);
        if (pMark->bSpurArt2 != 0 && pGeoSpr->pBahn != nullptr)
            ZeichneBahnen(bSpieler, 0, lFarbe);
        return;
    }
    const CXYpPkDepot* r = pGeoSpr->pRelSpur;
    // With a centre marker the relative trace is skipped for the centre body itself, and the
    // relative path uses colour lFarbe + 200.
    if (pMark->bSpurArt1 != 0 && r != nullptr && pZentrum->Id() != Id() && pHerr != nullptr && r->Anzahl() > 0)
    {
        const CXPunkt pkHerr(pHerr->Ort());
        r->ZeichneSpurLinien(pHerr->pArea, pZentrum->Ort(), &pkHerr, &lFarbe);
    }
    if (pMark->bSpurArt2 != 0 && pGeoSpr->pRelBahn != nullptr)
        ZeichneBahnen(bSpieler, 1, lFarbe + 200);
}

void CXMobile::ZeichneBahnen(const std::uint8_t& bSpieler, const std::uint8_t& bRelativ, const int& lFarbe)
{
    // Active generators never show a path.
    if (pGeoSpr == nullptr || (lArt == klArtMbl && lTyp == klGenerator && IstGeneratorAktiv()))
        return;
    const CXMobile* pHerr = pGeoSpr->pKoerper;
    const CXYpPkDepot* pZweite = pGeoSpr->pBahn;
    CXYphorinAreaObj* pObjekte = GibObjekte();
    const auto* pVerwalter = pObjekte != nullptr ? dynamic_cast<const CXGrvFlugbahn*>(pObjekte->pFlugbahn) : nullptr;
    const CXMobile* pZentrum = pObjekte != nullptr ? pObjekte->aMarkCache[CXYphorinAreaObj::klMarkeZ].pObjekt : nullptr;
    // With a CXGrvFlugbahn manager, both kinds of path take its display flag and the body's
    // collision warning. The absolute kind draws the stored path through ZeichneRelativBahn, and
    // the relative kind draws the forward path except on the centre body. The method returns here
    // in both cases.
    if (pVerwalter != nullptr)
    {
        const std::uint8_t bAktiv = pVerwalter->bAnzeige;
        const int lWarnung = lKollisionsWarnung;
        if (bRelativ == 0)
        {
            if (pHerr != nullptr && pZweite != nullptr && pZweite->Anzahl() > 0)
            {
                const std::uint8_t bEins = 1, bNull = 0;
                const double r = pHerr->dAnzeigeRadius;
                pZweite->ZeichneRelativBahn(&bSpieler, pHerr->pArea, &r, &bEins, &bNull, &bAktiv, &lFarbe, &lWarnung);
            }
        }
        else if (pZentrum != this)
        {
            const std::uint8_t bEins = 1;
            pGeoSpr->ZeichneVorausBahn(&bSpieler, &bEins, &bAktiv, &lFarbe, &lWarnung);
        }
        return;
    }
    // Without a manager, the relative kind draws the forward path with all flags and the warning
    // at zero. The absolute kind needs the owner's mark for its point count.
    if (bRelativ != 0)
    {
        const std::uint8_t bNull = 0;
        const int lNull = 0;
        pGeoSpr->ZeichneVorausBahn(&bSpieler, &bNull, &bNull, &lFarbe, &lNull);
    }
    else if (pHerr != nullptr && pZweite != nullptr && pZweite->Anzahl() > 0 && pHerr->pMark != nullptr)
    {
        const std::uint8_t bEins = 1;
        const double r = pHerr->dAnzeigeRadius;
        pZweite->ZeichneBahn(&bSpieler, pHerr->pArea, &r, &pHerr->pMark->lBahnPunkte, &bEins, &lFarbe);
    }
}

void CXMobile::ZeichneMarkenKreise()
{
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    // The body must be flagged shown and on screen, both exactly 1. rs and rc are the radius and
    // the contracted radius in pixels, and nothing is drawn when rc is 1.5 pixels or less.
    if (pZ == nullptr || pArea == nullptr || bZeigen != 1 || bImBild != 1)
        return;
    const double s = pArea->GibMassstab();
    const double rs = dRadius * s, rc = dRadiusKontrahiert * s;
    if (!(rc > 1.5))
        return;
    auto kreis = [&](const double& r, std::uint8_t c1, std::uint8_t c2, std::uint8_t st)
    { pZ->FuegeKreisHinzu(200, 109, 127, pkBild, GanzTeil(r), c1, c2, st); };
    CXYphorinAreaObj* pObjekte = GibObjekte();
    // Only while the bearing display flag is 0 does a bearing that starts from this body get the
    // ring at 1.3 rs. One ring is drawn, however many bearings match.
    if (const auto* pPeil =
            pObjekte != nullptr ? dynamic_cast<const CXPeilMessung*>(pObjekte->GibPeilMessung()) : nullptr;
        pPeil != nullptr && pPeil->bPeilAnzeige == 0)
    {
        for (const CXPeilMess* m : pPeil->lstPeilungen)
            if (m != nullptr && m->lIdVon == static_cast<std::int32_t>(Id()))
            {
                kreis(1.3 * rs, 41, 3, 2);
                break;
            }
    }
    // The ring at 1.35 rs marks the flight-path manager's state: colour 227 while its display is
    // on and 45 otherwise.
    if (const auto* pVorschau = pObjekte != nullptr ? dynamic_cast<const CXGrvFlugbahn*>(pObjekte->pFlugbahn) : nullptr;
        pVorschau != nullptr)
        kreis(1.35 * rs, pVorschau->bAnzeige != 0 ? 227 : 45, 3, 3);
    if (lKollisionsWarnung > 0)
        kreis(2.0 * rs, 217, 3, 2);
    // Contraction rings appear once the contracted radius is under 98.5 % of the radius. For
    // example, rs 20 with rc 19.8 stays above 19.7 and draws none. Mbl bodies also get the inner
    // ring at rc.
    if (rc < 0.985 * rs && (lArt == klArtGrv || lArt == klArtMbl))
    {
        kreis(rs, 249, 3, 1);
        if (lArt == klArtMbl)
            kreis(rc, 251, 3, 0);
    }
}

void CXMobile::ZeichneRadarKreis(const CXPunkt& pkMitte, const double& a, const double& b,
                                 const std::uint8_t& bGefuellt, const int& lEbeneNeu, const int& lLayerNeu,
                                 const int& lPrio)
{
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    // Draws only while the area's radar flag is exactly 1.
    if (pZ == nullptr || pArea == nullptr || pArea->bRadar != 1)
        return;
    // The inner circle has radius a * b and the outer one seven times that. For example, a 3 and b
    // 2 give 6 and 42 pixels. The filled variant always uses level 10 and layer 101 for the inner
    // circle.
    const double R = a * b;
    if (bGefuellt == 1)
        pZ->FuegeKreisHinzu(10, 101, lPrio, pkMitte, GanzTeil(R), 253, 248, 5);
    else
        pZ->FuegeKreisHinzu(lEbeneNeu, lLayerNeu, lPrio, pkMitte, GanzTeil(R), 253, 3, 5);
    pZ->FuegeKreisHinzu(lEbeneNeu, lLayerNeu, lPrio, pkMitte, GanzTeil(7.0 * R), 249, 3, 32);
}

CXPunkt CXMobile::InfoText(const std::uint8_t& bSpieler, const std::uint8_t& bLinks, const std::uint8_t& bUnten,
                           const std::uint8_t& bZeigenNeu, const std::uint8_t& bHervor, const std::uint8_t& bKurz,
                           const std::uint8_t& bLang, const std::uint8_t& bFern, const int& lNummer,
                           const CXString& sAnhang, const CXString& sZusatz)
{
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    // Returns an empty point when the body is not shown or drawing is impossible. Otherwise it
    // returns the rounded anchor moved down past the lines it wrote, or an empty point if no text
    // was asked for.
    if (bZeigenNeu != 1 || pZ == nullptr || pArea == nullptr)
        return CXPunkt();
    const CXSpielPhysik* pPhysik = pArea->GibPhysik();
    // A coupled body's label stands at the centre of its owner's compound.
    const CXKoppelung* pVerbund = pKoppelHerr != nullptr ? pKoppelHerr->pKoppelung : nullptr;
    const CXPunkt P = pVerbund != nullptr ? pVerbund->pkZentrumBild : pkBild;
    const CXPunkt W = pVerbund != nullptr ? pVerbund->pkZentrum : pkOrg;
    const double s = pArea->GibMassstab();
    const double sc = dBildMassstab * s;
    const double R = std::max(dAnzeigeAusdehnung, dAnzeigeRadius);
    double v = dGeschwindigkeit, h = dRichtung;
    bool bRelativ = false;
    CXYphorinAreaObj* pObjekte = GibObjekte();
    const CXMobile* pZentrum = pObjekte != nullptr ? pObjekte->aMarkCache[CXYphorinAreaObj::klMarkeZ].pObjekt : nullptr;
    // Relative to a centre marker, the centre's velocity is added reversed (heading + π), capped
    // at the area's top speed. The label then shows speed and heading relative to the centre.
    if (pZentrum != nullptr && pZentrum != this && pPhysik != nullptr)
    {
        double b = 0.0, w = 0.0;
        pPhysik->AddierePolar(v, h, pZentrum->dGeschwindigkeit, pZentrum->dRichtung + gdPi,
                              pArea->GibMaxGeschwindigkeit(), b, w);
        v = b, h = w;
        bRelativ = true;
    }
    const double dv = dGeschwindigkeitDelta * 1000.0;
    const bool bPausiert = WeltPausiert(this);
    // The offset of the crosshair arms and of a distant label from the centre is the scaled extent
    // plus 24 pixels. Near labels use 8 pixels.
    double off = R * sc + 24.0;
    // The heading is turned from radians to whole degrees, so h = π / 2 gives 90.
    const int hGrad = GanzTeil(h * 57.29577951308232);
    const int lWeg = GanzTeil(dWegStrecke);
    // The contact countdown falls by one per call. A touching Mbl restarts it at 150, and an
    // engine report can raise it to its own display time.
    if (lKontakt > 0)
        --lKontakt;
    const InfoFarben f = FarbenVon(this);
    const bool bMarkiert = pMark != nullptr && pMark->bMarkiert != 0;
    // Without highlight, the line takes the plain colour and the text colour 1. With highlight,
    // marked bodies take the marked pair and others the bright pair.
    const std::uint8_t cLinie = bHervor != 1 ? f.cLinie : bMarkiert ? f.cMarkLinie : f.cHellLinie;
    const std::uint8_t cText = bHervor != 1 ? 1 : bMarkiert ? f.cMarkText : f.cHellText;
    // A ship's engine colours the arrow while it runs; a fresh engine
    // report keeps the name shown and becomes the label's status line.
    std::uint8_t cPfeil = 1;
    CXString sStatus;
    if (lArt == klArtMbl)
    {
        if (bBeruehrung == 1)
            lKontakt = 150;
        bool bLaeuft = false;
        CXString sText;
        int lTextZeit = 0;
        // While TreibWerkEtikett reports, the arrow turns 242 with the engine running and takes
        // the line colour otherwise. The status line and the longer countdown need function 2 free
        // and a positive text time.
        if (TreibWerkEtikett(bLaeuft, sText, lTextZeit))
        {
            if ((pDienste == nullptr || pDienste->IstFunktionFrei(2)) && lTextZeit > 0)
            {
                lKontakt = std::max(lKontakt, static_cast<std::int32_t>(lTextZeit));
                sStatus = sText;
            }
            cPfeil = bLaeuft ? 242 : cLinie;
        }
    }

    if (bAktiv == 1)
    {
        pZ->FuegeLinieHinzu(f.lEbene, f.lLayer, 127, CXPunkt(P.dX, P.dY - off), CXPunkt(P.dX, P.dY + off), cLinie, 2,
                            1);
        pZ->FuegeLinieHinzu(f.lEbene, f.lLayer, 127, CXPunkt(P.dX - off, P.dY), CXPunkt(P.dX + off, P.dY), cLinie, 2,
                            1);
    }
    // Braking-distance pointers of the player's ship: full thrust always,
    // then the current thrust and the current speed change unless they
    // would cover the pointer before.
    if (bSpieler == 1 && (pDienste == nullptr || pDienste->IstFunktionFrei(2)))
    {
        const double b0 = dBremsWeg, b1 = dBremsWegSchub, b2 = std::fabs(dBremsWegVollSchub);
        ZeichneAbstandsZeiger(b2, 0.25, 173, 2, 237, 3, 2);
        if (b2 > 1.15 * dRadius)
        {
            // The next pointers need a full-thrust distance beyond 1.15 radii. Each is skipped
            // when it lies within 1.5 of the one before, and b0 is compared with b1, not with b2.
            // For example, b2 100 and b1 101 skip the thrust pointer.
            if (!(b2 > b1 - 1.5 && b2 < b1 + 1.5))
                ZeichneAbstandsZeiger(b1, 0.35, 222, 2, 232, 3, 2);
            if (!(b1 > b0 - 1.5 && b1 < b0 + 1.5))
                ZeichneAbstandsZeiger(b0, 0.5, 217, 2, 227, 3, 2);
        }
    }

    const double c = pArea->dC;
    // The arrow's length is v / c times a sixth of the smaller screen side, doubled below 0.1 c
    // and doubled again for bodies under 15 pixels. For example, a 600 by 480 view gives 80, and v
    // 0.05 c on a 10-pixel body gives k 4 and a length of 16.
    if (v > 0.0005 && c > 0.0)
    {
        const double wBild = std::min(pArea->pkBildGroesse.dX, pArea->pkBildGroesse.dY) / 6.0;
        double k = v < 0.1 * c ? 2.0 : 1.0;
        if (R * s < 15.0)
            k *= 2.0;
        const double m = wBild * k;
        const double len = v / c * m;
        // The tick is at least 2.5 % of the reference width or 10 % of the length. The shaft is
        // never shorter than one tick, and the arrow starts outside a ring at 1.2 times the scaled
        // extent.
        const double tick = std::max(wBild * 0.025, len * 0.1);
        const double Rp = R * 1.2 * s;
        const CXPunkt B = Polar(P, h, Rp);
        const CXPunkt T = Polar(B, h, std::max(len, tick));
        const CXPunkt A1 = Polar(T, h + 2.748893571891069, tick);
        const CXPunkt A2 = Polar(T, h - 2.748893571891069, tick);
        pZ->FuegeLinieHinzu(f.lEbene, f.lLayer, 127, P, B, 251, 2, 127);
        pZ->FuegePixelHinzu(f.lEbene, f.lLayer, 127, 10, B, 251);
        pZ->FuegeKreisHinzu(f.lEbene, f.lLayer, 127, P, GanzTeil(Rp), 251, 3, 2);
        pZ->FuegeLinieHinzu(f.lEbene, f.lLayer, 127, B, T, cPfeil, 2, 127);
        // Ticks fall every 7.5 speed units, or every 15 when k is 1, so their count is v / 7.5 or
        // v / 15 with a minimum of 1. Odd ticks are half length.
        const double schritt = ((k > 1.0 ? 7.5 : 15.0) / c) * m;
        const int n = std::max(1, schritt > 0.0 ? GanzTeil(len / schritt) : 1);
        CXPunkt Q = B;
        for (int i = 0; i < n; ++i)
        {
            const double hl = i % 2 == 1 ? tick / 2.0 : tick;
            pZ->FuegeLinieHinzu(f.lEbene, f.lLayer, 127, Polar(Q, h + gdPiHalbe, hl), Polar(Q, h - gdPiHalbe, hl),
                                cPfeil, 2, 127);
            Q = Polar(Q, h, schritt);
        }
        pZ->FuegeLinieHinzu(f.lEbene, f.lLayer, 127, T, A1, cPfeil, 2, 127);
        pZ->FuegeLinieHinzu(f.lEbene, f.lLayer, 127, A1, A2, cPfeil, 2, 127);
        pZ->FuegeLinieHinzu(f.lEbene, f.lLayer, 127, A2, T, cPfeil, 2, 127);
    }

    if (bKurz != 1 && bLang != 1)
        return CXPunkt();
    if (bFern != 1)
        off = R * sc + 8.0;
    // The label sits 17.5 pixels off the centre for the short form and 45.5 for the long one,
    // below when bUnten is set. bLinks puts it to the left, aligned "RO", and otherwise to the
    // right with "LO".
    const double dy = bKurz == 1 ? -17.5 : -45.5;
    const CXString sAusrichtung = bLinks == 1 ? "RO" : "LO";
    const double dx = bLinks == 1 ? -off : off;
    CXPunkt Q = Ganz(CXPunkt(P.dX + dx, bUnten == 1 ? P.dY - dy : P.dY + dy));

    const bool bMega = lArt == klArtGrv && lTyp == 3;
    const bool bGenerator = lArt == klArtMbl && lTyp == klGenerator;
    CXString N = sName;
    // The extra line is never added for a Grv of type 3 or for a generator.
    if (!sZusatz.IsEmpty() && !bMega && !bGenerator)
        N.Format("%s\n%s", sName.GetBuffer(), sZusatz.GetBuffer());
    if ((lFormArt == 4 || bZeigePunkte == 1) && pUmriss != nullptr)
    {
        // The outline point count shows -1 when the outline has no source or no list.
        const int lPunkte =
            pUmriss->pQuelle != nullptr && pUmriss->pQuelle->pListe != nullptr ? pUmriss->pQuelle->Anzahl() : -1;
        CXString sMit;
        sMit.Format("(%dHK):%s", lPunkte, N.GetBuffer());
        N = sMit;
    }
    CXString L;
    // A number gives the prefix. Without one, an Mbl in a running world with no contact countdown
    // gets an empty name, so moving ships show their name only while touched or reporting.
    if (lNummer != 0)
        L.Format("-(%d)-%s", lNummer, N.GetBuffer());
    else if (!(lArt == klArtMbl && !bPausiert && lKontakt <= 0))
        L = N;
    const CXString sV = Zahl(pArea, v, 3);
    CXString T;
    int lZeilen = 0;
    // Other bodies: a Grv of type 3 and generators show only the name. The short form shows name,
    // optional status and speed over 2 counted lines, and the long form adds temperatures,
    // position and motion over 4.
    if (bSpieler != 1)
    {
        if (bMega || bGenerator)
            T = L;
        else if (bKurz == 1)
        {
            if (!sStatus.IsEmpty())
                T.Format("%s\n%s\n%s%s", L.GetBuffer(), sStatus.GetBuffer(), sV.GetBuffer(), sAnhang.GetBuffer());
            else
                T.Format("%s\n%s%s", L.GetBuffer(), sV.GetBuffer(), sAnhang.GetBuffer());
            lZeilen = 2;
        }
        else
        {
            T.Format("%s\nTmp(%d/%d)\nOrt(%d/%d)\nBwg(%s'%s, %d\xb0, %d)\n%s", L.GetBuffer(), lTmp1, lTmp2, Runde(W.dX),
                     Runde(W.dY), sV.GetBuffer(), Zahl(pArea, dv, 3).GetBuffer(), hGrad, lWeg, sAnhang.GetBuffer());
            lZeilen = 4;
        }
        // Counting every line break, status and name included, the text is lifted 14 pixels per
        // break so its last line stays at Q. Q then moves down by the counted lines plus half a
        // line.
        int k = 0;
        for (int i = 0; i < T.GetLength(); ++i)
            if (T[i] == '\n')
                ++k;
        Q.dY = Runde(Q.dY - 14.0 * k);
        pZ->FuegeTextHinzuMitModus(true, f.lEbene, f.lLayer, 127, T, sAusrichtung, Q, 9, cText, 248);
        Q.dY += (lZeilen + 0.5) * 14.0;
    }
    else
    {
        // The player's ship: while running, the short form shows the extra text and the speed.
        // When paused, a relative speed stays on the name's line and an absolute one goes below
        // it. The long form adds the distance and shows the name only when paused.
        if (bLang != 1)
        {
            if (!bPausiert)
                T.Format("%s\f(%d)%s\f(0)", sZusatz.GetBuffer(), 232, sV.GetBuffer());
            else if (bRelativ)
                T.Format("%s\f(%d)%s\f(0)", L.GetBuffer(), 232, sV.GetBuffer());
            else
                T.Format("%s\n\f(%d)%s\f(0)", L.GetBuffer(), 232, sV.GetBuffer());
        }
        else
            T.Format("%s<Vg(\f(%d)%s\f(0))><Weg(%d)>", (bPausiert ? L : sZusatz).GetBuffer(), 232, sV.GetBuffer(),
                     lWeg);
        pZ->FuegeTextHinzuMitModus(true, f.lEbene, f.lLayer, 127, T, sAusrichtung, Q, 13, cText, 248);
        Q.dY += 9.0;
    }
    return Ganz(Q);
}

void CXMobile::ZeichneAbstandsZeiger(const double& dAbstand, const double& dFaktor, const std::uint8_t& cA,
                                     const std::uint8_t& cB, const std::uint8_t& cC, const std::uint8_t& cD,
                                     const std::uint8_t& cE)
{
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    if (pZ == nullptr || pArea == nullptr)
        return;
    const double s = pArea->GibMassstab();
    // L is the pointer's length from the body's edge in pixels, and nothing is drawn when the
    // distance does not reach past the contracted radius.
    const double L = (dAbstand - dRadiusKontrahiert) * s;
    if (!(L > 0.0))
        return;
    const double q = RadarReichweite() * s + 2.0;
    // The end mark is the factor times the contracted radius in pixels, at least 8, but never more
    // than a fifth of L. For example, 20 pixels at 0.25 gives 5, raised to 8, then capped to 6
    // when L is 30.
    const int sz = GanzTeil(std::min<double>(GanzTeil(std::max(8.0, dFaktor * dRadiusKontrahiert * s)), 0.2 * L));
    const CXPunkt& P = pkBild;
    const CXPunkt A = Polar(P, dRichtung, L);
    const CXPunkt B = Polar(P, dRichtung, q);
    // A line and a ring at the radar range plus 2 pixels go behind the pointer, its end mark and a
    // ring at the pointer's distance.
    pZ->FuegeLinieHinzu(500, 2102, 127, P, B, cC, cB, cE);
    pZ->FuegeKreisHinzu(500, 2102, 127, P, GanzTeil(q), cC, 3, cE);
    pZ->FuegeLinieHinzu(500, 2102, 127, P, A, cA, cB, cD);
    pZ->FuegeKreisHinzu(500, 2102, 127, A, sz, 232, cA, 0);
    pZ->FuegeKreisHinzu(500, 2102, 127, P, GanzTeil(L), cA, 3, cD);
}

void CXMobile::ZeichneBewegungsText(const CXString& sZusatz)
{
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    // A drawer exists only through services, so the services used in the test below are present.
    if (pZ == nullptr || pArea == nullptr || pDienste->SindAnzeigenAus())
        return;
    const double z = Zustand();
    const std::uint8_t c = pMark != nullptr && pMark->bMarkiert != 0 ? 232 : 253;
    const CXString vs = Zahl(pArea, dGeschwindigkeit, 3);
    const CXString ms = ZahlKurzText(dMasse, 0);
    const int p = GanzTeil(z * 100.0);
    CXString T;
    // The condition percentage is shown only at 0.99 or below. For example, 0.756 shows as 75.
    if (z > 0.99)
        T.Format("Vg(\f(%d)%s\f(0))Ma(\f(%d)%s\f(0))%s", 177, vs.GetBuffer(), 177, ms.GetBuffer(), sZusatz.GetBuffer());
    else
        T.Format("Vg(\f(%d)%s\f(0))Ma(\f(%d)%s\f(0))[\f(%d)%d\f(0)]%s", 177, vs.GetBuffer(), 177, ms.GetBuffer(), 217,
                 p, sZusatz.GetBuffer());
    // The bottom centre of the view on screen, in pixels whatever the zoom.
    const CXPunkt Q = Ganz(CXPunkt(pArea->pkBildGroesse.dX / 2.0, pArea->pkBildGroesse.dY - 14.0));
    pZ->FuegeTextHinzuMitModus(true, 20, 107, 127, T, "MM", Q, 9, c, 248);
}

void CXMobile::ZeichneKoerperEffekte(const std::uint8_t& bFlackern)
{
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    if (pZ == nullptr || pArea == nullptr)
        return;
    const CXSpielPhysik* pPhysik = pArea->GibPhysik();
    CXZufall* pZufall = pDienste->GibZufall();
    auto wert = [&](double min, double spanne) { return pZufall != nullptr ? pZufall->Wert(min, spanne) : min; };
    const CXPunkt& P = pkBild;
    const double M = WirksameMasse();
    const double sc = dBildMassstab * pArea->GibMassstab();
    const double cs = pArea->GibMaxGeschwindigkeit();
    // The glow's radius is the larger of the contracted radius and the physics value for this mass
    // at cs / √2. The core ring uses the value at cs, with a minimum of a quarter of the
    // contracted radius.
    const double rs = pPhysik != nullptr ? pPhysik->GravBeschleunigungBetrag(M, cs / std::sqrt(2.0)) : 0.0;
    const bool bPausiert = pDienste->IstPausiert();
    const bool bGenerator = lArt == klArtMbl && lTyp == klGenerator;
    const bool bAktiverGenerator = bGenerator && IstGeneratorAktiv();
    double R = std::max(dRadiusKontrahiert, rs);
    // A generator always gets its extent ring, and an inactive one stops there. An active one
    // replaces the radius with the radius minus 1.2 times the extent's surplus over it, scaled by
    // contraction.
    if (bGenerator)
    {
        pZ->FuegeKreisHinzu(100, 1301, 127, P, GanzTeil(dAnzeigeAusdehnung * sc), 33, 5, 127);
        if (!bAktiverGenerator)
            return;
        R = std::max((dRadius - 1.2 * (dAnzeigeAusdehnung - dRadius)) * dKontraktion, rs);
    }
    const int n = GanzTeil(sc * R);
    // Glows of 4 pixels or less are drawn as a single 4-pixel ring.
    if (n <= 4)
    {
        pZ->FuegeKreisHinzu(400, 1301, 127, P, 4, 169, 3, 127);
        return;
    }
    const double gr = pPhysik != nullptr ? pPhysik->GravBeschleunigungBetrag(M, cs) : 0.0;
    const int m = GanzTeil(sc * std::max(dRadiusKontrahiert / 4.0, gr));
    std::uint8_t s1 = 1, s2 = 2;
    // Flicker draws random ring styles only in a running world. The outer ring at n + 1 and the
    // core ring at m + 1 are left out while paused.
    if (bFlackern == 1 && !bPausiert)
    {
        s1 = static_cast<std::uint8_t>(GanzTeil(wert(1.0, 4.0)));
        s2 = static_cast<std::uint8_t>(GanzTeil(wert(1.0, 4.0)));
    }
    const std::uint8_t cRing = bAktiverGenerator ? 8 : 249;
    const std::uint8_t cKern = bAktiverGenerator ? 6 : 247;
    pZ->FuegeKreisHinzu(100, 1301, 127, P, n - 1, cRing, cRing, 127);
    pZ->FuegeKreisHinzu(100, 1301, 127, P, n, 169, 3, s1);
    if (!bPausiert)
        pZ->FuegeKreisHinzu(100, 1301, 127, P, n + 1, 169, 3, s2);
    pZ->FuegeKreisHinzu(100, 1301, 127, P, m - 1, cKern, cKern, 127);
    if (!bPausiert)
        pZ->FuegeKreisHinzu(100, 1301, 127, P, m + 1, 201, 3, 8);
    pZ->FuegeKreisHinzu(100, 1301, 127, P, m, 255, 3, 1);

    // Lightning needs flicker, a running world, a random pool and a draw of NaechsterGanz below
    // 50.
    if (bFlackern != 1 || bPausiert || pZufall == nullptr || pZufall->NaechsterGanz() >= 50)
        return;
    const int k = sc <= 0.25 ? 3 : sc <= 0.5 ? 4 : 5;
    // Two statements: the pool's draws are taken in this order.
    int lAnzahl = pZufall->GanzZahl(k, k);
    lAnzahl += pZufall->GanzZahl(-1, 2);
    CXYphorinAreaObj* pObjekte = GibObjekte();
    // With more than one Grv of type 3 counted, each one draws its share of the segments, and low
    // detail shrinks both count and spark size.
    if (pObjekte != nullptr && pObjekte->lAnzahlMegaGrav > 1)
        lAnzahl /= pObjekte->lAnzahlMegaGrav;
    int L = 80;
    if (pArea->dDetail < 1.0)
    {
        L = GanzTeil(80.0 * pArea->dDetail);
        lAnzahl = GanzTeil(lAnzahl * pArea->dDetail);
    }
    int lSegmente = std::max(1, lAnzahl);
    int lSpruehen = -300;
    // The total spark load L * segments is limited. Above 240 one segment is dropped, and if still
    // above 300 the size shrinks to 300 / segments with weaker spray. For example, L 80 with 4
    // segments drops to 3 (240), while 5 segments become 4 with L 75.
    if (L * lSegmente > 240)
    {
        lSegmente = std::max(1, lSegmente - 1);
        if (L * lSegmente > 300)
        {
            L = std::max(2, 300 / lSegmente);
            lSpruehen = -150;
        }
    }
    const double a0 = wert(0.0, gdZweiPi);
    // The segment step spans n - 1 pixels over all segments, so the zigzag reaches the glow's
    // edge. While lAnzeigeZeit runs, the reach is multiplied by it.
    double d = (n - 1.0) / lSegmente;
    // A flash while the display countdown runs reaches further and throws
    // sparks from every bend.
    const bool bFunken = lAnzeigeZeit > 0;
    if (bFunken)
        d = lAnzeigeZeit * d;
    CXXploCo* pXplo = bFunken ? pArea->pXploCo : nullptr;
    const auto cBlitz = static_cast<std::uint8_t>(pZufall->GanzZahl(177, 45));
    CXPunkt A = P, B = P;
    for (int i = 0; i < lSegmente; ++i)
    {
        // Each bend advances d along the random start angle and shifts sideways by a draw from
        // -1.25 d over a span of 2.5 d. Sparks are placed at the bend converted back to field
        // coordinates.
        B = Polar(B, a0, d);
        const CXPunkt C = Polar(B, a0 + gdPiHalbe, wert(-1.25 * d, 2.5 * d));
        pZ->FuegeLinieHinzu(400, 1301, 127, A, C, cBlitz, 2, 127);
        if (pXplo != nullptr)
            pXplo->ExplosionXa(nullptr, pArea->BildschirmZuFeldPunkt(C), -L, lSpruehen, -2, 1);
        A = C;
    }
}

void CXMobile::PralleAb(CXMobile* pAnderer)
{
    if (pAnderer == nullptr)
        return;
    const bool bAktiverGenerator = lArt == klArtMbl && lTyp == klGenerator && IstGeneratorAktiv();
    // Proceeds only when this body is an active generator or the other body is an Mbl.
    if (!bAktiverGenerator && pAnderer->lArt != klArtMbl)
        return;
    const double d = pkOrg.Abstand(pAnderer->pkOrg);
    const double r1 = dAnzeigeAusdehnung, r2 = pAnderer->dAnzeigeAusdehnung;
    // A bounce needs the other body to overlap by more than a quarter of its extent. For example,
    // extents 10 and 4 at distance 12 give -2 < -1.
    if (!(d - r2 - r1 < -0.25 * r2))
        return;
    const double dir = pAnderer->pkOrg.RichtungZu(pkOrg);
    // The heading difference is brought into (-π, π] and the other's heading is mirrored about the
    // line of centres. A body heading straight along dir is turned to dir + π, and its speed is
    // not changed.
    double e = WinkelDifferenz(dir, pAnderer->dRichtung);
    if (e > gdPi)
        e -= gdZweiPi;
    pAnderer->dRichtung = dir + e + gdPi;
}
