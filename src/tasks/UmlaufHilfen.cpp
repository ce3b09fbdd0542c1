/*
 * Helpers for the orbit tasks, which work in a frame where the target body sits at rest at the
 * origin. LoeseUmlaufZielAuf turns a target name into an id once. BestimmeUmlaufLage measures the
 * ship against the body and has the physics classify the orbit, and MindestBahnGeschwindigkeit
 * raises a wanted speed so the orbit clears both bodies. KopiereUmlaufBahnen converts both preview
 * trails pairwise into that frame, and ZeichneUmlaufBahnen draws its result, so it has to run
 * after the copy.
 */
#include "tasks/UmlaufHilfen.h"

#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXMobile.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

namespace
{

double MaxTempo(const CXMobile* p) { return p->pArea != nullptr ? p->pArea->GibMaxGeschwindigkeit() : 0.0; }

const CXYpPkDepot* VorausBahn(const CXMobile* p) { return p->pGeoSpr != nullptr ? p->pGeoSpr->pBahn : nullptr; }

} // namespace

void LoeseUmlaufZielAuf(CXYphorinAreaObj* pObjekte, CXString& sZielName, std::int32_t& lZielId)
{
    if (sZielName.IsEmpty() || pObjekte == nullptr)
        return;
    if (const CXMobile* p = pObjekte->FindeObjektNachName(sZielName))
        lZielId = static_cast<std::int32_t>(p->Id());
    // The name is emptied even when no body has it, so the lookup is tried only once and lZielId
    // keeps its old value.
    sZielName.Empty();
}

double MindestBahnGeschwindigkeit(const CXAreaMbl* s, const CXMobile* z, CXSpielPhysik* ph, const double& v)
{
    const double M = z->WirksameMasse();
    const double rMin = 4.5 * s->dRadius + 1.5 * z->dRadius;
    // The negated tests also return v unchanged when any value is NaN.
    if (!(v > 0.0) || !(rMin > 0.0) || !(M > 0.0))
        return v;
    // r0 is the radius at which v is the circular speed. With G M 100 and v 5, r0 is 4; with ship
    // radius 2 and body radius 1, rMin is 10.5, so the circular speed at 10.5 is returned.
    const double r0 = ph->dGravKonstante * M / (v * v);
    return r0 < rMin ? ph->KreisbahnGeschwindigkeit(M, rMin) : v;
}

bool BestimmeUmlaufLage(const CXAreaMbl* s, const CXMobile* z, CXSpielPhysik* ph, UmlaufLage& l)
{
    if (ph == nullptr)
        return false;
    l.dMasse = z->WirksameMasse();
    l.dGM = ph->dGravKonstante * l.dMasse;
    // A body without mass has no orbit (and r0 would divide by nothing).
    if (!(l.dGM > 0.0))
        return false;
    // Adding the body's velocity turned by pi gives ship minus body, which is the ship's velocity
    // in the body's rest frame.
    ph->AddierePolar(s->dGeschwindigkeit, s->dRichtung, z->dGeschwindigkeit, z->dRichtung + gdPi, MaxTempo(s), l.vRel,
                     l.hRel);
    l.pkRel = CXPunkt(s->Ort().dX - z->Ort().dX, s->Ort().dY - z->Ort().dY);
    double relWinkel = 0.0, relTempo = 0.0;
    l.bSeite = 0;
    l.bErfolg = ph->BestimmeBahnTyp(l.pkRel, l.hRel, l.vRel, 0.0, CXPunkt(0.0, 0.0), 0.0, 0.0, l.dMasse, l.sName,
                                    l.bKlasse, relWinkel, relTempo, l.a, l.dRichtung, l.d, l.bSeite);
    // True means the measuring ran, not that the orbit was classified; bErfolg holds whether
    // BestimmeBahnTyp succeeded.
    return true;
}

void KopiereUmlaufBahnen(const CXAreaMbl* s, const CXMobile* z, CXSpielPhysik* ph, UmlaufBahnen& b)
{
    b.schiff.clear();
    b.ziel.clear();
    const CXYpPkDepot* bs = VorausBahn(s);
    const CXYpPkDepot* bz = VorausBahn(z);
    if (ph == nullptr || bs == nullptr || bz == nullptr || bs->pListe == nullptr || bz->pListe == nullptr)
        return;
    if (bs->Anzahl() == 0 || bs->Anzahl() != bz->Anzahl())
        return;
    const double vmax = MaxTempo(s);
    auto iz = bz->pListe->begin();
    // Both trails are walked in lockstep, and the equal lengths checked above keep iz in range.
    for (const CXPunkt* p : *bs->pListe)
    {
        const CXPunkt* q = *iz++;
        if (p == nullptr || q == nullptr)
        {
            b.schiff.clear();
            b.ziel.clear();
            return;
        }
        CXPunkt r(p->dX - q->dX, p->dY - q->dY);
        double v = 0.0, h = 0.0;
        // Trail points carry speed in dMasse and heading in dDrehung, so each pair yields the
        // relative velocity at that step.
        ph->AddierePolar(p->dMasse, p->dDrehung, q->dMasse, q->dDrehung + gdPi, vmax, v, h);
        r.dMasse = v;
        r.dDrehung = h;
        b.schiff.push_back(r);
        b.ziel.push_back(*q);
    }
}

void ZeichneUmlaufBahnen(const CXAreaMbl* s, const CXMobile* z, const UmlaufBahnen& b)
{
    CXAreaDienste* pDienste = s->GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    if (pZ == nullptr || s->pArea == nullptr)
        return;
    for (const CXPunkt& p : b.schiff)
    {
        // Offsets are anchored at the body's present position, not at its matching trail point,
        // while the body's points are drawn where they are.
        const CXPunkt w(z->Ort().dX + p.dX, z->Ort().dY + p.dY);
        pZ->FuegeKreisHinzu(klUmlaufEbene, klUmlaufLayer, klUmlaufPrio, s->pArea->FeldZuBildschirmPunkt(w), 3.0, 242,
                            242, 127);
    }
    for (const CXPunkt& q : b.ziel)
        pZ->FuegeKreisHinzu(klUmlaufEbene, klUmlaufLayer, klUmlaufPrio, s->pArea->FeldZuBildschirmPunkt(q), 2.0, 193,
                            193, 127);
}

bool IstNaheKreisBahn(const CXString& sName)
{
    for (const char* n : {"Kreis", "Ellipse1", "Ellipse2", "Ellipse3"})
        if (sName.EqualsNoCase(CXString(n)))
            return true;
    return false;
}
