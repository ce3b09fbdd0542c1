/*
 * Holds the parameters of one ball and writes and reads them after the base command fields. On
 * execution, the kind decides the path: 5001 hands everything to the store's spawner, 5000 builds
 * the ball directly, and any other kind, including the 1000 set by Init, does nothing.
 */
#include "physics/CXKmmndAddKKugel.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaKug.h"
#include "physics/CXXploCo.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndAddKKugel::CXKmmndAddKKugel() { Init(0); }

CXKmmndAddKKugel::~CXKmmndAddKKugel() = default;

void CXKmmndAddKKugel::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndAddKKugel";
    lArt = 1000;
    lFaellig = lFaelligNeu;
    lQuelle = 0;
    dRichtung1 = 0.0;
    dTempo1 = 0.0;
    dTrefferFaktor = 0.0;
    dRichtung2 = 0.0;
    dTempo2 = 0.0;
    lLeben = 0;
    lTyp = 0;
    pkOrt.SetzeXY(0.0, 0.0);
}

void CXKmmndAddKKugel::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lQuelle);
    ar.PutDouble(dRichtung1);
    ar.PutDouble(dTempo1);
    ar.PutDouble(dTrefferFaktor);
    ar.PutDouble(dRichtung2);
    ar.PutDouble(dTempo2);
    ar.PutInt(lLeben);
    ar.PutInt(lTyp);
    pkOrt.Schreibe(ar);
}

void CXKmmndAddKKugel::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lQuelle);
    ar.GetDouble(dRichtung1);
    ar.GetDouble(dTempo1);
    ar.GetDouble(dTrefferFaktor);
    ar.GetDouble(dRichtung2);
    ar.GetDouble(dTempo2);
    ar.GetInt(lLeben);
    ar.GetInt(lTyp);
    pkOrt.Lies(ar);
}

void CXKmmndAddKKugel::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXYphorinArea* area = pObjekte ? pObjekte->pBesitzer : nullptr;
    if (!area)
        return;
    if (lArt == 5001)
    {
        // The store's ball spawner with its throttle and factor rules.
        pObjekte->ErzeugeKug(pkOrt, dRichtung1, dTempo1, dTrefferFaktor, lLeben, lTyp,
                             static_cast<std::uint32_t>(lQuelle), dRichtung2, dTempo2, 0.0, 0.0);
        return;
    }
    if (lArt != 5000)
        return;
    // Types from 10000 upward are throttled: 10003, for example, is spawned only when the store
    // allows another ball.
    const bool bGedrosselt = lTyp >= 10000;
    if (bGedrosselt && !pObjekte->DarfKugErzeugen())
        return;
    auto* k = new CXAreaKug(area, lTyp, pkOrt, dRichtung1, dTempo1, lLeben);
    // A ball that is not alive right after construction is not kept. For unthrottled types the
    // store is first asked to remove its id, and it is deleted here only when that fails.
    if (!k->IstLebendig())
    {
        if (!bGedrosselt && pObjekte->EntferneKug(k->Id()))
            return;
        delete k;
        return;
    }
    if (lQuelle != 0)
        k->lUrheberId = lQuelle;
    // Factors of 1.0 or less leave the hit effect unchanged. With a factor of 2 an effect of 0.5
    // becomes 1.0, and a product that is not positive is replaced by a random effect.
    if (dTrefferFaktor > 1.0)
    {
        k->dTrefferEffekt = dTrefferFaktor * k->dTrefferEffekt;
        if (!(k->dTrefferEffekt > 0.0))
            k->dTrefferEffekt = k->ZufallsTrefferEffekt();
    }
}
