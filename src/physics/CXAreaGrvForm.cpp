/*
 * Builds and rebuilds a gravitational body's outline as point lists handed to the body.
 * SetzeRundUmriss gives one circle point, with a sprite name when textured. BaueUnregelUmriss
 * draws the parameters of three overlapping circles C0, C1 and C2 once and keeps them in the
 * fields that Schreibe and Lies store. From them it builds the boundary polygon L out of three
 * arcs, the triangle list F covering it and the circle list X. Both replace only the form's own
 * parts: FremdeTeile removes the first lEigeneTeile parts, sets the others aside and puts them
 * back after the new ones.
 */
#include "physics/CXAreaGrvForm.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXZufall.h"
#include "foundation/Geometrie.h"
#include "foundation/Mathe.h"
#include "graphics/CXSprite.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobPkL.h"
#include "world/field/CXAreaDienste.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <utility>

namespace
{
// The point at distance d from P along angle w.
CXPunkt PunktPolar(const CXPunkt& P, const double& w, const double& d)
{
    CXPunkt q(P.dX, P.dY);
    q.BewegePolar(w, d);
    return q;
}

// Moves every point of the arc list to the front of L, the arc list's last
// point first, and deletes the emptied arc list.
void SetzeBogenVorne(CXPkListe* L, CXPkListe* pBogen)
{
    if (pBogen == nullptr)
        return;
    if (pBogen->pListe != nullptr)
    {
        // Walking backwards while inserting each point at the front leaves the arc's points at L's
        // front in their original order; the arc list is emptied first, so it no longer holds the
        // moved points when it is deleted.
        for (auto it = pBogen->pListe->rbegin(); it != pBogen->pListe->rend(); ++it)
            L->FuegeVorneEin(*it);
        pBogen->pListe->clear();
    }
    delete pBogen;
}

// Appends a and b and then F's first point, closing a triangle with it.
void HaengeKopieAnF(CXPkListe* F, const CXPunkt& a, const CXPunkt& b)
{
    const CXPunkt erster = F->HolePunkt(0);
    F->HaengeKopieAn(a);
    F->HaengeKopieAn(b);
    F->HaengeKopieAn(erster);
}
} // namespace

namespace
{
// Takes the outline parts the form did not build (the definition file's
// polygons) aside while the form replaces its own, and puts them back
// behind the new ones.
class FremdeTeile
{
public:
    explicit FremdeTeile(CXAreaGrvForm& f) : form(f)
    {
        CXAreaGrv* k = form.pKoerper;
        if (k == nullptr || k->pTeile == nullptr)
            return;
        // The form's own parts are the first lEigeneTeile entries of the body's part list; they
        // are deleted, and the rest are kept in order.
        std::int32_t n = form.lEigeneTeile;
        for (CXMobPkL* t : *k->pTeile)
        {
            if (n > 0)
            {
                --n;
                delete t;
            }
            else
                fremde.push_back(t);
        }
        delete k->pTeile;
        k->pTeile = nullptr;
    }
    FremdeTeile(const FremdeTeile&) = delete;
    FremdeTeile& operator=(const FremdeTeile&) = delete;
    ~FremdeTeile()
    {
        CXAreaGrv* k = form.pKoerper;
        // The recount comes before the kept parts are spliced back, so lEigeneTeile counts only
        // the parts added while the guard lived.
        form.lEigeneTeile = k != nullptr && k->pTeile != nullptr ? static_cast<std::int32_t>(k->pTeile->size()) : 0;
        if (k == nullptr || fremde.empty())
            return;
        if (k->pTeile == nullptr)
            k->pTeile = new std::list<CXMobPkL*>();
        k->pTeile->splice(k->pTeile->end(), fremde);
    }

private:
    CXAreaGrvForm& form;
    std::list<CXMobPkL*> fremde;
};
} // namespace

CXAreaGrvForm::CXAreaGrvForm() { SetzeVorgaben(); }

CXAreaGrvForm::~CXAreaGrvForm() { pKoerper = nullptr; }

void CXAreaGrvForm::SetzeVorgaben()
{
    sKlassenName = "CXAreaGrvForm";
    pKoerper = nullptr;
    dWinkel1 = dWinkel2 = dAbstand1 = dAbstand2 = dRadius0 = dRadius1 = dRadius2 = 0.0;
    lSpiegel = 0;
    lUmrissArt = klUmrissKeiner;
}

void CXAreaGrvForm::Schreibe(CXBinOStream& ar)
{
    for (double d : {dWinkel1, dWinkel2, dAbstand1, dAbstand2, dRadius0, dRadius1, dRadius2})
        ar.PutDouble(d);
    ar.PutInt(lSpiegel);
    ar.PutInt(lUmrissArt);
}

void CXAreaGrvForm::Lies(CXBinOStream& ar)
{
    for (double* d : {&dWinkel1, &dWinkel2, &dAbstand1, &dAbstand2, &dRadius0, &dRadius1, &dRadius2})
        ar.GetDouble(*d);
    ar.GetInt(lSpiegel);
    ar.GetInt(lUmrissArt);
}

double CXAreaGrvForm::Wert(const double& min, const double& spanne) const
{
    CXAreaDienste* pDienste = pKoerper != nullptr ? pKoerper->GibDienste() : nullptr;
    CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    return pZufall != nullptr ? pZufall->Wert(min, spanne) : min;
}

double CXAreaGrvForm::Naechster() const
{
    CXAreaDienste* pDienste = pKoerper != nullptr ? pKoerper->GibDienste() : nullptr;
    CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    return pZufall != nullptr ? pZufall->Naechster() : 0.0;
}

bool CXAreaGrvForm::IstTexturiert() const
{
    CXAreaDienste* pDienste = pKoerper != nullptr ? pKoerper->GibDienste() : nullptr;
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    // The painter keeps a sprite catalogue only in textured mode.
    return pZ != nullptr && pZ->pSprite != nullptr && !pKoerper->sBild.IsEmpty();
}

CXPkListe* CXAreaGrvForm::BaueRundUmriss()
{
    if (pKoerper == nullptr)
        return nullptr;
    // A mega-gravitator's circle is an eighth of its radius.
    const double R = pKoerper->lTyp == CXAreaGrv::klMegaGravitator ? pKoerper->dRadius * 0.125 : pKoerper->dRadius;
    if (IstTexturiert())
    {
        auto* pListe = new CXPkListe(9);
        auto* p = new CXPunkt(0.0, 0.0);
        p->SetzeRadius(R);
        CXString sName = pKoerper->sBild;
        // A sprite name starting with R is looked up with K in its place, and a name missing from
        // the catalogue falls back to KStandardAsteroid.
        if (sName.GetLength() > 0 && sName[0] == 'R')
            sName = "K" + sName.Mid(1, -1);
        CXAreaDienste* pDienste = pKoerper->GibDienste();
        CXZeichnen* pZ = pDienste->GibZeichnen();
        if (pZ->pSprite->FindeEintrag(sName) == nullptr)
            sName = "KStandardAsteroid";
        p->sName = sName;
        pListe->sTextur = sName;
        pListe->HaengeAn(p);
        return pListe;
    }
    auto* pListe = new CXPkListe(0);
    auto* p = new CXPunkt(0.0, 0.0);
    p->SetzeRadius(R);
    pListe->HaengeAn(p);
    return pListe;
}

void CXAreaGrvForm::SetzeRundUmriss()
{
    if (pKoerper == nullptr)
        return;
    // An existing round outline only gets the body's current radius on its first point and is not
    // rebuilt; mega-gravitators always rebuild because their circle radius is scaled.
    if (lUmrissArt == klUmrissRund && pKoerper->pTeile != nullptr && !pKoerper->pTeile->empty() &&
        pKoerper->lTyp != CXAreaGrv::klMegaGravitator)
    {
        CXMobPkL* pTeil = pKoerper->pTeile->front();
        if (pTeil != nullptr && pTeil->pQuelle != nullptr && pTeil->pQuelle->pListe != nullptr &&
            !pTeil->pQuelle->pListe->empty())
            pTeil->pQuelle->pListe->front()->SetzeRadius(pKoerper->dRadius);
        pKoerper->bUmrissNeu = 0;
        return;
    }
    lUmrissArt = klUmrissRund;
    // The guard lives until this method returns, so the new round part is added before the kept
    // parts are put back behind it.
    const FremdeTeile bleiben(*this);
    delete pKoerper->pUmriss;
    pKoerper->pUmriss = nullptr;
    pKoerper->FuegeUmrissHinzu(BaueRundUmriss());
    pKoerper->bUmrissNeu = 0;
}

CXPkListe* CXAreaGrvForm::BaueBogen(const CXPunkt& P, const double& R, const double& a, const double& b,
                                    const CXPunkt* E, CXPkListe* F)
{
    // The arc runs from angle a across its angle difference to b; there is no arc when that
    // difference is not positive.
    const double spanne = WinkelDifferenz(a, b);
    if (!(spanne > 0.0))
        return nullptr;
    // About two points per radian and at least one: a span of π gives 6 steps of about 0.52.
    const int n = std::max(1, Runde(2.0 * spanne));
    const double schritt = spanne / n;
    // With an end point E, one extra point is made and placed exactly on E.
    const int anzahl = E != nullptr ? n + 1 : n;
    auto* pBogen = new CXPkListe(0);
    bool bMitD = false;
    CXPunkt d;
    if (F != nullptr && F->Anzahl() > 0)
    {
        d = F->HolePunkt(0);
        bMitD = true;
    }
    double w = a;
    for (int i = 0; i < anzahl; ++i)
    {
        CXPunkt Q;
        // The first point continues F's first point when F has one, so consecutive arcs join;
        // otherwise it lies at a draw from 1.02 with spread 0.03 of the radius, and later points
        // at a draw from 0.95 with spread 0.06.
        if (i == 0 && bMitD)
            Q = d;
        else if (i == 0)
            Q = PunktPolar(P, w, R * Wert(1.02, 0.03));
        else if (E != nullptr && i == anzahl - 1)
            Q = *E;
        else
            Q = PunktPolar(P, w, R * Wert(0.95, 0.06));
        // Points go in at the front, so the arc list holds them in reverse order of drawing.
        pBogen->FuegeKopieVorneEin(Q);
        // Each point adds the triangle Q, d, P at F's front, fanning the area between the arc and
        // its centre.
        if (F != nullptr && bMitD)
        {
            F->FuegeKopieVorneEin(P);
            F->FuegeKopieVorneEin(d);
            F->FuegeKopieVorneEin(Q);
        }
        w -= schritt;
        d = Q;
        bMitD = true;
    }
    return pBogen;
}

void CXAreaGrvForm::BaueUnregelUmriss()
{
    if (pKoerper == nullptr)
        return;
    lUmrissArt = klUmrissUnregel;
    const FremdeTeile bleiben(*this);
    delete pKoerper->pUmriss;
    pKoerper->pUmriss = nullptr;

    const double r = pKoerper->dRadius;
    const CXPunkt C0(0.0, 0.0);
    // Parameters are drawn only while dRadius0 is below 0.015, that is on the first build; stored
    // or loaded values rebuild the same shape.
    if (dRadius0 < 0.015)
    {
        // C1 sits at a small positive angle and C2 at a mirrored negative one, each a draw from
        // π/20 with spread π/5 away from angle 0.
        dWinkel1 = Wert(gdPi / 20.0, gdPi / 5.0);
        dWinkel2 = gdZweiPi - Wert(gdPi / 20.0, gdPi / 5.0);
        // Each Naechster call picks one of two ranges, first for the distances and then for the
        // radii.
        if (Naechster() > 43.0)
        {
            dAbstand1 = Wert(0.5 * r, 0.49 * r);
            dAbstand2 = Wert(0.4 * r, 0.59 * r);
        }
        else
        {
            dAbstand1 = Wert(0.35 * r, 0.64 * r);
            dAbstand2 = Wert(0.25 * r, 0.74 * r);
        }
        if (Naechster() > 43.0)
        {
            dRadius0 = Wert(0.9 * r, 0.1 * r);
            dRadius1 = Wert(0.6 * r, 0.2 * r);
            dRadius2 = Wert(0.4 * r, 0.2 * r);
        }
        else
        {
            dRadius0 = Wert(0.81 * r, 0.19 * r);
            dRadius1 = Wert(0.61 * r, 0.19 * r);
            dRadius2 = Wert(0.41 * r, 0.19 * r);
        }
        // After the swaps C1 is the farther and larger outer circle, and C2's radius is at most
        // 95% of C1's.
        if (dAbstand2 > dAbstand1)
            std::swap(dAbstand1, dAbstand2);
        if (dRadius2 > dRadius1)
            std::swap(dRadius1, dRadius2);
        dRadius2 = std::min(dRadius2, 0.95 * dRadius1);

        // Each outer circle overlaps the centre circle, and C2 overlaps C1.
        if (dAbstand1 - 0.85 * dRadius1 > dRadius0)
            dRadius1 = 1.25 * (dAbstand1 - dRadius0);
        else if (dRadius0 > dAbstand1 + 0.85 * dRadius1)
            dRadius1 = 1.25 * (dRadius0 - dAbstand1);
        if (dAbstand2 - 0.85 * dRadius2 > dRadius0)
            dRadius2 = 1.25 * (dAbstand2 - dRadius0);
        else if (dRadius0 > dAbstand2 + 0.85 * dRadius2)
            dRadius2 = 1.25 * (dRadius0 - dAbstand2);
        const CXPunkt A = PunktPolar(C0, dWinkel1, dAbstand1);
        const CXPunkt B = PunktPolar(C0, dWinkel2, dAbstand2);
        const double D = A.Abstand(B);
        if (D - 0.85 * dRadius2 > dRadius1)
            dRadius2 = 1.25 * (D - 0.85 * dRadius2);
        else if (dRadius1 > D + 0.85 * dRadius2)
            dRadius2 = 1.25 * (dRadius1 - D);
        // 0, 1 or 2: no mirror, mirror with SpiegleY, or mirror with SpiegleX.
        lSpiegel = Runde(Wert(0.0, 2.4));
    }
    const CXPunkt C1 = PunktPolar(C0, dWinkel1, dAbstand1);
    const CXPunkt C2 = PunktPolar(C0, dWinkel2, dAbstand2);

    // X keeps the three circles as points carrying their radii and becomes the body's main outline
    // through SetzeUmriss.
    auto* X = new CXPkListe(0);
    for (auto [pk, rad] : {std::pair<const CXPunkt*, double>{&C0, dRadius0}, {&C1, dRadius1}, {&C2, dRadius2}})
    {
        auto* p = new CXPunkt(pk->dX, pk->dY);
        p->SetzeRadius(rad);
        X->HaengeAn(p);
    }

    CXPkListe* F = nullptr;
    CXPkListe* L = nullptr;
    CXPunkt I1a, I1b, I2a, I2b;
    // Without both intersections, only X is built and F and L stay null.
    if (SchnittKreisKreis(C0, dRadius0, C1, dRadius1, nullptr, &I1a, &I1b) &&
        SchnittKreisKreis(C0, dRadius0, C2, dRadius2, nullptr, &I2a, &I2b))
    {
        F = new CXPkListe(3);
        L = new CXPkListe(0);
        // Arc 1 around C0.
        const CXPunkt& S1 = I1a.dY >= I1b.dY ? I1a : I1b;
        const CXPunkt& T1 = I1a.dY >= I1b.dY ? I1b : I1a;
        const CXPunkt& E1 = I2a.dY <= I2b.dY ? I2a : I2b;
        double R2 = dRadius2;
        const double dT1 = C2.Abstand(T1);
        // When T1 lies beyond 85% of C2's radius, C2 is widened to 1.25 times that distance for
        // the arcs, and its circle point gets 90% of the new radius.
        if (dT1 > 0.85 * R2)
        {
            R2 = 1.25 * dT1;
            X->pListe->back()->SetzeRadius(0.9 * R2);
        }
        SetzeBogenVorne(L, BaueBogen(C0, dRadius0, C0.RichtungZu(E1), C0.RichtungZu(S1), nullptr, F));
        // Z, the last point of arc 1, is where arc 3 must end so that the polygon closes.
        const CXPunkt Z = L->Anzahl() > 0 ? L->HolePunkt(L->Anzahl() - 1) : CXPunkt();
        HaengeKopieAnF(F, C0, C1);

        CXPunkt I3a, I3b;
        if (SchnittKreisKreis(C1, dRadius1, C2, R2, nullptr, &I3a, &I3b))
        {
            // Arc 2 around C1.
            const CXPunkt& S2 = I1a.dX <= I1b.dX ? I1a : I1b;
            // S2 is the left crossing of C0 and C1, and E2 the right crossing of C1 and C2.
            const CXPunkt& E2 = I3a.dX >= I3b.dX ? I3a : I3b;
            SetzeBogenVorne(L, BaueBogen(C1, dRadius1, C1.RichtungZu(S2), C1.RichtungZu(E2), nullptr, F));
            HaengeKopieAnF(F, C1, C2);
            // Arc 3 around C2, closing at the start of arc 1.
            const CXPunkt& S3 = I2a.dX <= I2b.dX ? I2a : I2b;
            SetzeBogenVorne(L, BaueBogen(C2, R2, C2.RichtungZu(E2), C2.RichtungZu(S3), &Z, F));
            HaengeKopieAnF(F, C2, C0);
            // The three centres go in at F's front as one more triangle.
            F->FuegeKopieVorneEin(C0);
            F->FuegeKopieVorneEin(C1);
            F->FuegeKopieVorneEin(C2);

            // Mirror, centre on the area centroid and scale the farthest
            // point to the body's radius.
            for (CXPkListe* pL : {L, F, X})
            {
                if (lSpiegel == 1)
                    pL->SpiegleY();
                else if (lSpiegel == 2)
                    pL->SpiegleX();
            }
            CXPunkt Z0;
            // The farthest point of L from the centroid lands on the body's radius, e.g. farthest
            // 50 and radius 100 give k = 2; without a centroid the lists keep their place and
            // size.
            if (FlaechenSchwerpunkt(L->pListe, &Z0))
            {
                double m = 0.0;
                for (CXPunkt* p : *L->pListe)
                    m = std::max(m, p->Abstand(Z0));
                const double k = m > 0.0 ? r / m : 1.0;
                for (CXPkListe* pL : {L, F, X})
                {
                    pL->DreheUndVerschiebe(0.0, -Z0.dX, -Z0.dY);
                    pL->Skaliere(k);
                }
            }
        }
    }

    // Only the triangle list takes a texture.
    if (F != nullptr && IstTexturiert())
        F->WaehleTextur(pKoerper);
    pKoerper->FuegeUmrissHinzu(F);
    pKoerper->FuegeUmrissHinzu(L);
    pKoerper->SetzeUmriss(X, 0);
    pKoerper->bUmrissNeu = 0;
}
