/*
 * Keeps one outline of a body as three point lists: the owned source in body coordinates, a placed
 * copy that Platziere rebuilds from the source with scale, turn and shift, and a world-space copy
 * that Transformiere rebuilds turned and shifted but not scaled, and that Platziere drops. Zeichne
 * hands the placed list to the painter of the area's services as a circle or a poly-line, using
 * level, sub-layer, colours and style that the source may override. Schreibe and Lies move the
 * three lists and the display values in the same fixed order.
 */
#include "physics/CXMobPkL.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPunkt.h"
#include "graphics/CXZeichnen.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

CXMobPkL::CXMobPkL() { sKlassenName = "CXMobPkL"; }

CXMobPkL::CXMobPkL(CXPkListe* pListe, const int& lPrio, const int& lEbeneNeu, const int& lLayerNeu,
                   const std::uint8_t& cFarbeNeu, const std::uint8_t& cFarbe2Neu)
    : pQuelle(pListe), lPrioritaet(lPrio), cFarbe(cFarbeNeu), cFarbe2(cFarbe2Neu), lEbene(lEbeneNeu), lLayer(lLayerNeu)
{
    // The placed list starts as a copy of the source, so Zeichne has points before the first
    // Platziere; without a source it stays null.
    sKlassenName = "CXMobPkL";
    if (pQuelle != nullptr)
        pPlatziert = new CXPkListe(pQuelle->lArt, pQuelle->KopiereListe());
}

CXMobPkL::~CXMobPkL()
{
    // All three lists are owned here, the source included, since the constructor took it over.
    delete pQuelle;
    delete pTransformiert;
    delete pPlatziert;
}

bool CXMobPkL::Platziere(const CXPkt& pk, const double& dWinkel, const double& dMassstab)
{
    if (pQuelle == nullptr)
        return false;
    // Dropping the world-space copy makes the next Transformiere build a fresh copy of the source.
    delete pTransformiert;
    pTransformiert = nullptr;
    if (pPlatziert == nullptr)
        pPlatziert = new CXPkListe(pQuelle->lArt, pQuelle->KopiereListe());
    // The placed points are refilled from the source before the transform, so scale, turn and
    // shift start from body coordinates each time instead of adding up over steps.
    pPlatziert->UebernimmPunkte(*pQuelle);
    pPlatziert->Transformiere(dMassstab, dWinkel, pk.dX, pk.dY);
    return true;
}

CXPkListe* CXMobPkL::Transformiere(const CXPkt& pk, const double& dWinkel)
{
    if (pQuelle == nullptr)
        return nullptr;
    if (pTransformiert == nullptr)
        pTransformiert = new CXPkListe(pQuelle->lArt, pQuelle->KopiereListe());
    else
        pTransformiert->UebernimmPunkte(*pQuelle);
    pTransformiert->DreheUndVerschiebe(dWinkel, pk.dX, pk.dY);
    return pTransformiert;
}

bool CXMobPkL::Zeichne(CXYphorinArea* pArea, const CXPkt&, const double&, const double&)
{
    if (pQuelle == nullptr)
        return false;
    CXAreaDienste* pDienste = pArea != nullptr ? pArea->GibDienste() : nullptr;
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    int ebene = lEbene;
    int layer = lLayer;
    std::uint8_t farbe = cFarbe;
    std::uint8_t farbe2 = cFarbe2;
    std::uint8_t stil = 0;
    // A source with its own display replaces only values that differ from their defaults: -1 for
    // level and sub-layer, 1 and 2 for the colours, 0 for the style. E.g. a source level of 600
    // with sub-layer -1 draws at level 600 on the part's own sub-layer.
    if (pQuelle->bEigeneDarstellung == 1)
    {
        if (pQuelle->lEbene != -1)
            ebene = pQuelle->lEbene;
        if (pQuelle->lLayer != -1)
            layer = pQuelle->lLayer;
        if (pQuelle->ucFarbe1 != 1)
            farbe = pQuelle->ucFarbe1;
        if (pQuelle->ucFarbe2 != 2)
            farbe2 = pQuelle->ucFarbe2;
        if (pQuelle->ucStil != 0)
            stil = pQuelle->ucStil;
    }
    // Point 0 is read below, so a missing placed list is replaced by an empty one of the source's
    // kind.
    if (pPlatziert == nullptr)
        pPlatziert = new CXPkListe(pQuelle->lArt);
    pPlatziert->Liste();
    const CXPunkt p0 = pPlatziert->HolePunkt(0);
    if (pZ == nullptr)
        return false;
    // A radius of 0, a negative one or NaN fails the test and draws nothing.
    if (p0.sName.IsEmpty() && pQuelle->Anzahl() == 1)
    {
        if (!(p0.dRadius > 0.0))
            return false;
        return pZ->FuegeKreisHinzuMitModus(pZ->IstPixelModus(), ebene, layer, lPrioritaet, p0, p0.dRadius, farbe,
                                           farbe2, stil);
    }
    switch (pPlatziert->lArt)
    {
    case 9:
        // One sprite per point: only the textured painter has the catalogue.
        return false;
    case 3:
    case 4:
        // A texture name needs the sprite catalogue of the textured painter.
        if (!pQuelle->sTextur.IsEmpty())
            return false;
        return pZ->FuegePLinieHinzu(ebene, layer, lPrioritaet, true, *pPlatziert, nullptr, farbe2, farbe2, stil);
    default: return pZ->FuegePLinieHinzu(ebene, layer, lPrioritaet, true, *pPlatziert, nullptr, farbe, farbe2, stil);
    }
}

void CXMobPkL::Schreibe(CXBinOStream& ar)
{
    // Lies reads in exactly this order; both must change together.
    SchreibeObjekt(ar, pQuelle);
    SchreibeObjekt(ar, pTransformiert);
    SchreibeObjekt(ar, pPlatziert);
    ar.PutInt(lPrioritaet);
    ar.PutInt(lEbene);
    ar.PutInt(lLayer);
    ar.PutByte(bFarbeNeu);
    ar.PutByte(cFarbe);
    ar.PutByte(cFarbe2);
}

void CXMobPkL::Lies(CXBinOStream& ar)
{
    LiesObjekt(ar, pQuelle);
    LiesObjekt(ar, pTransformiert);
    LiesObjekt(ar, pPlatziert);
    ar.GetInt(lPrioritaet);
    ar.GetInt(lEbene);
    ar.GetInt(lLayer);
    ar.GetByte(bFarbeNeu);
    ar.GetByte(cFarbe);
    ar.GetByte(cFarbe2);
}
