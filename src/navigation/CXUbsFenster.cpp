// The overview window: the whole field of an area at a small scale, the main
// view as a rectangle, bodies and ships as points, the player's ship as an
// arrow and the two scale legends.

#include "navigation/CXUbsFenster.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// True for a coupled body that is not self-standing; the overview skips these, so a coupled group
// shows once.
bool IstNichtHerr(const CXMobile* p) { return p->bGekoppelt != 0 && !p->IstSelbststaendig(); }

// (E-mark holder colour, other colour) of a ship's party.
void ParteiFarben(const int& lPartei, std::uint8_t& cE, std::uint8_t& cSonst)
{
    // Parties 1 to 4 have their own pair; any other value falls back to the same pair the callers
    // preset.
    switch (lPartei)
    {
    case 1: cE = 181, cSonst = 100; break;
    case 2: cE = 124, cSonst = 213; break;
    case 3: cE = 205, cSonst = 118; break;
    case 4: cE = 197, cSonst = 112; break;
    default: cE = 173, cSonst = 94; break;
    }
}

// Whether a field's view covers its whole field, with origin and size equal within 1e-4; the
// legends then add "(A)".
bool GleicheAnsicht(const CXYphorinFeld& f)
{
    return std::fabs(f.pkAnsichtOrg.dX - f.pkFeldOrg.dX) < 1e-4 &&
           std::fabs(f.pkAnsichtOrg.dY - f.pkFeldOrg.dY) < 1e-4 &&
           std::fabs(f.pkAnsichtGroesse.dX - f.pkFeldGroesse.dX) < 1e-4 &&
           std::fabs(f.pkAnsichtGroesse.dY - f.pkFeldGroesse.dY) < 1e-4;
}

} // namespace

// Both constructors end in Init, so every flag starts from the same values.
CXUbsFenster::CXUbsFenster() { CXUbsFenster::Init(); }

CXUbsFenster::CXUbsFenster(CXYphorinWelt* pW, const std::uint8_t& bZeigen, const double& dM, const CXPunkt& pkOrg,
                           const CXPunkt& pkGroesse, const CXPunkt& pkBOrg, const CXPunkt& pkBGroesse)
    : CXYphorinFeld(pW, bZeigen, dM, pkOrg, pkGroesse, pkBOrg, pkBGroesse, CXString())
{
    CXUbsFenster::Init();
}

// Only drops the pointer; the area is not deleted here.
CXUbsFenster::~CXUbsFenster() { pArea = nullptr; }

// All display flags start on except the player's arrow.
void CXUbsFenster::Init()
{
    sKlassenName = "CXUbsFenster";
    pArea = nullptr;
    lUebersichtWert = 0;
    bSichtbar = bZeigeKoerper = bZeigeMbl = bUebersichtOptionFenster = bZeigeObjekte = 1;
    bZeigeSpielerMbl = 0;
}

void CXUbsFenster::Schreibe(CXBinOStream& ar)
{
    CXYphorinFeld::Schreibe(ar);
    ar.PutInt(lUebersichtWert);
    // Byte order must match Lies exactly.
    for (std::uint8_t b :
         {bSichtbar, bZeigeKoerper, bZeigeMbl, bUebersichtOptionFenster, bZeigeObjekte, bZeigeSpielerMbl})
        ar.PutByte(b);
}

void CXUbsFenster::Lies(CXBinOStream& ar)
{
    CXYphorinFeld::Lies(ar);
    ar.GetInt(lUebersichtWert);
    // Reads the same values in the same order Schreibe writes them.
    for (std::uint8_t* b :
         {&bSichtbar, &bZeigeKoerper, &bZeigeMbl, &bUebersichtOptionFenster, &bZeigeObjekte, &bZeigeSpielerMbl})
        ar.GetByte(*b);
}

bool CXUbsFenster::EnthaeltPunkt(const CXPkt& pk) const
{
    // Strict comparisons: a point on the border counts as outside.
    return bSichtbar == 1 && pkBildOrg.dX < pk.dX && pk.dX < pkBildOrg.dX + pkBildGroesse.dX && pkBildOrg.dY < pk.dY &&
           pk.dY < pkBildOrg.dY + pkBildGroesse.dY;
}

// The centring offset d is in field units, so it is scaled by dMassstab before it is taken off; d
// = (1000, 0) at scale 0.01 moves the point 10 left.
CXPunkt CXUbsFenster::Bild(const CXPkt& pk, const CXPunkt& d) const
{
    CXPunkt p = FeldZuBildschirmPunkt(pk);
    p.SetzeXY(p.dX - d.dX * dMassstab, p.dY - d.dY * dMassstab);
    return p;
}

void CXUbsFenster::Zeichne()
{
    // The in-game mouse's poll notes whether its pointer is over the window;
    // it counts only while that mouse is active.
    CXAreaDienste* pD = pArea != nullptr ? pArea->GibDienste() : nullptr;
    const bool bMausUeber = pD != nullptr && pD->IstMausUeberUebersicht();
    // Set before any drawing so EnthaeltPunkt accepts points during this pass; early returns still
    // leave it at 1.
    bSichtbar = 1;
    CXZeichnen* pZ = pD != nullptr ? pD->GibZeichnen() : nullptr;
    CXYphorinAreaObj* pO = pArea != nullptr ? pArea->pObjekte : nullptr;
    if (pZ == nullptr || pO == nullptr)
        return;
    // Frame argument 7 while the pointer is over the window, else 6.
    ZeichneRahmen(pZ, 900, bMausUeber ? 7 : 6, 1, 1, bUebersichtOption);

    // Offset of the view's centre from the field's centre; taking it off every point puts the
    // current view in the window's middle.
    const CXPunkt d(pArea->pkAnsichtMitte.dX - pArea->pkFeldMitte.dX, pArea->pkAnsichtMitte.dY - pArea->pkFeldMitte.dY);
    // The view's corners are shifted by the same offset as the bodies, so the rectangle lines up
    // with the points.
    CXPunkt e1 = FeldZuBildschirmPunkt(CXPkt(pArea->pkAnsichtOrg.dX - d.dX, pArea->pkAnsichtOrg.dY - d.dY));
    CXPunkt e2 = FeldZuBildschirmPunkt(CXPkt(pArea->pkAnsichtOrg.dX - d.dX + pArea->pkAnsichtGroesse.dX,
                                             pArea->pkAnsichtOrg.dY - d.dY + pArea->pkAnsichtGroesse.dY));
    const double x0 = pkBildOrg.dX - 1.0, y0 = pkBildOrg.dY - 1.0;
    const double x1 = pkBildOrg.dX + pkBildGroesse.dX + 1.0, y1 = pkBildOrg.dY + pkBildGroesse.dY + 1.0;
    // Corners are clamped to the window plus a one-pixel margin, so a view larger than the field
    // still draws inside the frame.
    for (CXPunkt* e : {&e1, &e2})
        e->SetzeXY(std::clamp(e->dX, x0, x1), std::clamp(e->dY, y0, y1));
    // A rectangle with no positive width or height after clamping is not drawn.
    if (e2.dX > e1.dX && e2.dY > e1.dY)
    {
        // With the frame switch off the rectangle shows the focus and the
        // pointer: 37/251 without focus, 19/249 over the window, else 61/248.
        const bool bFokus = pD->HatFensterFokus();
        const std::uint8_t c1 = bUebersichtOption != 0 ? 185 : !bFokus ? 37 : bMausUeber ? 19 : 61;
        const std::uint8_t c2 = bUebersichtOption != 0 ? 3 : !bFokus ? 251 : bMausUeber ? 249 : 248;
        pZ->FuegeRechtEckHinzu(900, 0, 127, e1, e2, c1, c2, 0, 0, 0);
    }

    // The object holding the Z mark; bodies and ships that match it get the larger point size.
    const CXMobile* pZ_Halter = pO->aMarkCache[CXYphorinAreaObj::klMarkeZ].pObjekt;
    // Queues a pixel only when the point lies inside the window, with the object's id as priority;
    // the returned point is not used by the callers.
    auto punkt = [&](const CXMobile* p, const int& lGroesse, const std::uint8_t& c)
    {
        const CXPunkt P = Bild(p->Ort(), d);
        if (EnthaeltPunkt(P))
            pZ->FuegePixelHinzu(20, 0, static_cast<int>(p->Id()), lGroesse, P, c);
        return P;
    };
    if (bZeigeObjekte == 1)
    {
        if (bZeigeKoerper == 1)
            for (const CXAreaGrv* g : pO->lstGrv)
            {
                // Skipped: dead bodies, coupled followers, hidden bodies and undetected ones.
                if (!g->IstLebendig() || IstNichtHerr(g) || g->bZeigen == 0 || !g->IstErfasst())
                    continue;
                const bool bE = g->pMark != nullptr && g->pMark->bEMark != 0;
                const bool bZ = g == pZ_Halter;
                int lGroesse = 100;
                std::uint8_t c = 253;
                // Types 0, 1 and 2 or 3 get sizes 101 to 103; any other type keeps size 100 and
                // colour 253.
                switch (g->Typ())
                {
                case 0:
                    lGroesse = 101;
                    // An asteroid whose property part counts captures (one
                    // being drawn in by a gravitator) shows in its own colour.
                    c = bE ? 237 : (g->pEigen != nullptr && g->pEigen->lEinfangZaehler > 0) ? 197 : 232;
                    break;
                case 1:
                    lGroesse = 102;
                    c = bE ? 227 : 181;
                    break;
                case 2:
                case 3:
                    lGroesse = 103;
                    c = bE ? 222 : 173;
                    break;
                default: break;
                }
                // The Z holder's size rises by 100 only from a type-specific size, so 102 becomes
                // 202 while 100 stays 100.
                if (bZ && lGroesse > 100)
                    lGroesse += 100;
                punkt(g, lGroesse, c);
            }
        if (bZeigeMbl == 1)
            for (const CXAreaMbl* m : pO->lstMbl)
            {
                // A target circle that is not done shows even when hidden
                // or undetected.
                const bool bOffenerKreis = m->Typ() == CXAreaMbl::klTypZielKreis && m->bWerft == 0;
                // Only live, non-follower objects of kind klArtMbl are shown, and the visibility
                // test is waived for an open target circle.
                if (!m->IstLebendig() || m->lArt != CXMobGeo::klArtMbl || IstNichtHerr(m) ||
                    (!bOffenerKreis && (m->bZeigen == 0 || !m->IstErfasst())))
                    continue;
                std::uint8_t cE = 173, cSonst = 94;
                ParteiFarben(m->lPartei, cE, cSonst);
                const bool bE = m->pMark != nullptr && m->pMark->bEMark != 0;
                const bool bZ = m == pZ_Halter;
                std::uint8_t c = bE ? cE : cSonst;
                // lZGroesse is the size used when the ship holds the Z mark.
                int lGroesse = 104, lZGroesse = 204;
                switch (m->Typ())
                {
                case 1014:
                case 1015:
                case 1016:
                    lGroesse = 107, lZGroesse = 207;
                    if (!bE)
                        c = 64;
                    break;
                case 1018: lGroesse = 106, lZGroesse = 206; break;
                case 1019: lGroesse = 108, lZGroesse = 208; break;
                case 1020:
                case 1023:
                case 1024: lGroesse = 107, lZGroesse = 207; break;
                // Type 1013 keeps Z size 204 while its normal size is 109.
                case 1013: lGroesse = 109, lZGroesse = 204; break;
                case CXAreaMbl::klTypZielKreis:
                    // Active, else done (its signal flag), else waiting.
                    lGroesse = lZGroesse = 100;
                    c = m->bAktiv != 0 ? 185 : m->bWerft != 0 ? 253 : 177;
                    break;
                default: break;
                }
                punkt(m, bZ ? lZGroesse : lGroesse, c);
            }
    }

    if (bZeigeSpielerMbl == 1)
        if (const CXAreaMbl* s = pO->FindeSpielerMbl())
        {
            // Outline points are in units where a radius of 150 gives factor 1; radius 300 doubles
            // them, putting the nose at (400, 0).
            const double k = s->dRadius / 150.0;
            CXPkListe umriss;
            for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{-60.0, 0.0}, std::pair{-120.0, -120.0},
                                       std::pair{200.0, 0.0}, std::pair{-120.0, 120.0}, std::pair{-60.0, 0.0}})
                umriss.HaengeKopieAn(CXPunkt(x * k, y * k));
            const CXPunkt M(pkBildOrg.dX + pkBildGroesse.dX / 2.0, pkBildOrg.dY + pkBildGroesse.dY / 2.0);
            // Scaled by 1.5, turned by the ship's angle and placed at the window's centre.
            umriss.Transformiere(1.5, s->dWinkel, M.dX, M.dY);
            // Appending the first point again closes the outline.
            umriss.HaengeKopieAn(umriss.HolePunkt(0));
            pZ->FuegePLinieHinzu(20, 0, 127, false, umriss, nullptr, 45, 3, 0);
            // The speed pointer shows only above a speed of 0.01.
            if (s->dGeschwindigkeit > 0.01)
            {
                double h = s->dRichtung;
                // When another object holds the Z mark, the direction is taken from the ship's
                // velocity plus the holder's reversed, giving the heading relative to the holder.
                if (pZ_Halter != nullptr && pZ_Halter != s && pArea->GibPhysik() != nullptr)
                {
                    double v = 0.0;
                    // Only the direction h is used; the combined speed v is discarded.
                    pArea->GibPhysik()->AddierePolar(s->dGeschwindigkeit, s->dRichtung, pZ_Halter->dGeschwindigkeit,
                                                     pZ_Halter->dRichtung + gdPi, pArea->GibMaxGeschwindigkeit(), v, h);
                }
                // The pointer starts at the arrow's first point, with a fixed length of 0.6 ship
                // radii.
                const int r = GanzTeil(0.6 * s->dRadius);
                const CXPunkt A = umriss.HolePunkt(0);
                CXPunkt B(A.dX, A.dY);
                B.BewegePolar(h, r);
                const std::uint8_t c = s->IstTreibWerkAn() ? 169 : 45;
                pZ->FuegeKreisHinzu(20, 0, 127, A, r, c, 3, 0);
                pZ->FuegeLinieHinzu(20, 0, 127, A, B, c, 3, 0);
            }
        }

    CXString s1, s2;
    // A non-positive scale shows as 1:0.00 instead of dividing by zero.
    const double a = pArea->GibMassstab() > 0.0 ? 1.0 / pArea->GibMassstab() : 0.0;
    if (GleicheAnsicht(*pArea))
        s1.Format("A=1:%0.2f(%s)", a, "A");
    else
        s1.Format("A=1:%0.2f", a);
    const double u = dMassstab > 0.0 ? 1.0 / dMassstab : 0.0;
    if (GleicheAnsicht(*this))
        s2.Format("Ü=1:%0.4f(%s)", u, "A");
    else
        s2.Format("Ü=1:%0.4f", u);
    // Both legends sit at the window's top left, the second 14 lower.
    pZ->FuegeTextHinzuMitModus(true, 20, 0, 127, s1, "LO", CXPkt(pkBildOrg.dX + 8.0, pkBildOrg.dY + 8.0), 127, 1, 3);
    pZ->FuegeTextHinzuMitModus(true, 20, 0, 127, s2, "LO", CXPkt(pkBildOrg.dX + 8.0, pkBildOrg.dY + 22.0), 127, 1, 3);
}
