#include "definitions/CXDefAreaGrv.h"

#include "definitions/CXElemente.h"
#include "definitions/KoerperTypTabelle.h"
#include "definitions/ObjekteLesen.h"
#include "foundation/CXBinOStream.h"
#include "foundation/LoescheObjektListe.h"
#include "world/field/AreaWerte.h"

#include <cmath>
#include <string>

namespace
{

// 4 pi as the radius of the big sun is computed with.
constexpr double kdVierPi = 12.566370614359172;
// Upper bound of the big sun's radius.
constexpr double kdSonnenRadiusMax = 300.0;
// Draw level of every built-in type.
constexpr std::int32_t klEbene = 400;
// Definitions read inside definitions: deeper nesting than this is refused,
// so a crafted archive cannot exhaust the stack.
constexpr int klMaxTiefe = 32;

// Radius of the big sun: the smaller of the radius at which a sphere of
// density rho has the circular orbital speed c at its surface and the radius
// that the catalogue's orbital density gives for the speed limit, at most 300.
double SonnenRadius(const double& rho, const AreaWerte& area)
{
    const double c = area.LichtGeschwindigkeit();
    const double G = area.GravitationsKonstante();
    const double r1 = std::sqrt(3.0 * (c * c) / (kdVierPi * rho * G));
    const double r2 = 3.0 * area.MaxGeschwindigkeit() / (kdVierPi * rho * G);
    double r = r2 < r1 ? r2 : r1;
    if (kdSonnenRadiusMax < r)
        r = kdSonnenRadiusMax;
    // 0/0 (no speed of light and no density or G) gives no usable radius.
    if (std::isnan(r))
        r = kdSonnenRadiusMax;
    return r;
}

} // namespace

CXDefAreaGrv::CXDefAreaGrv() { SetzeVorgaben(); }

CXDefAreaGrv::CXDefAreaGrv(CXYphorinAreaObj* pObjekte)
{
    SetzeVorgaben();
    pBesitzer = pObjekte;
}

CXDefAreaGrv::~CXDefAreaGrv()
{
    LoescheAlle();
    delete pAnhang;
    pAnhang = nullptr;
}

void CXDefAreaGrv::SetzeVorgaben()
{
    sKlassenName = "CXDefAreaGrv";
    lTyp = -1;
    lEbene = -1;
    lLayer = -1;
    lEcken = -1;
    lModRegen = -1;
    lGeoWoherMax = 1000;
    lGeoWoherZeit = 8;
    dDrehDx = 1111.1;
    dRadius = 0.0;
    dGamma = 0.0;
    dTrefferEffekt = 0.0;
    dZustand = 1.0;
    sName = "DEFGRV0";
    sBild.Empty();
    sInfo1 = "DEFGRV1";
    sInfo2 = "DEFGRV2";
    pAnhang = nullptr;
    lstDefinitionen.clear();
    mapNamen.RemoveAll();
}

void CXDefAreaGrv::Registriere(CXDefAreaGrv* pDef)
{
    if (pDef == nullptr)
        return;
    lstDefinitionen.push_back(pDef);
    // The first registration of a key stays the one found by it.
    if (mapNamen.Lookup(pDef->sName) == nullptr)
        mapNamen.SetAt(pDef->sName, pDef);
}

void CXDefAreaGrv::LoescheAlle()
{
    mapNamen.RemoveAll();
    LoescheObjektListe(lstDefinitionen);
}

CXDefAreaGrv* CXDefAreaGrv::Finde(const CXString& sSchluessel) const
{
    return static_cast<CXDefAreaGrv*>(mapNamen.Lookup(sSchluessel));
}

void CXDefAreaGrv::ErzeugeStandardTypen(const CXElemente& katalog, const AreaWerte& area)
{
    // Copies: the types keep these even when the catalogue is recomputed.
    const double dDichteSchrott = katalog.dDichteSchrott;
    const double dDichteAsteroid = katalog.dDichteAsteroid;
    const double dDichtePlanet = katalog.dDichtePlanet;
    const double dDichteGravitator = katalog.dDichteGravitator;

    for (const KoerperTypZeile& z : KoerperTypTabelle())
    {
        const double dRad = z.bRadiusBerechnet ? SonnenRadius(dDichteGravitator, area) : z.dRadius;
        double dDichte = z.dDichte;
        switch (z.eDichte)
        {
        case KoerperTypDichte::Schrott: dDichte = dDichteSchrott; break;
        case KoerperTypDichte::Asteroid: dDichte = dDichteAsteroid; break;
        case KoerperTypDichte::Planet: dDichte = dDichtePlanet; break;
        case KoerperTypDichte::Gravitator: dDichte = dDichteGravitator; break;
        case KoerperTypDichte::Wert: break;
        }

        CXDefAreaGrv* pDef = new CXDefAreaGrv(pBesitzer);
        pDef->SetzeTyp(z.lTyp);
        pDef->SetzeName(CXString(z.sName));
        pDef->SetzeBild(CXString(z.sBild));
        pDef->SetzeEbene(klEbene);
        pDef->SetzeLayer(z.lLayer);
        pDef->SetzeInfo1(CXString(z.sInfo1));
        pDef->SetzeInfo2(CXString(z.sInfo2));
        if (z.bDrehung)
            pDef->SetzeDrehung(z.dDrehung);
        pDef->SetzeRadius(dRad);
        pDef->SetzeDichte(dDichte);
        if (z.bTrefferEffekt)
            pDef->SetzeTrefferEffekt(z.dTrefferEffekt);
        pDef->SetzeSpurLaenge(z.lSpurLaenge);
        pDef->SetzeSpurIntervall(z.lSpurIntervall);
        Registriere(pDef);
    }
}

void CXDefAreaGrv::Schreibe(CXBinOStream& ar)
{
    ar.PutInt(lTyp);
    ar.PutInt(lEbene);
    ar.PutInt(lLayer);
    ar.PutInt(lEcken);
    ar.PutInt(lModRegen);
    ar.PutInt(lGeoWoherMax);
    ar.PutInt(lGeoWoherZeit);
    ar.PutDouble(dDrehDx);
    ar.PutDouble(dRadius);
    ar.PutDouble(dGamma);
    ar.PutDouble(dTrefferEffekt);
    ar.PutDouble(dZustand);
    sName.Schreibe(ar);
    sBild.Schreibe(ar);
    sInfo1.Schreibe(ar);
    sInfo2.Schreibe(ar);
    SchreibeObjekt(ar, pAnhang);
    SchreibeObjektListe(ar, lstDefinitionen);
}

void CXDefAreaGrv::Lies(CXBinOStream& ar) { LiesMitTiefe(ar, 0); }

void CXDefAreaGrv::LiesMitTiefe(CXBinOStream& ar, int lTiefe)
{
    ar.GetInt(lTyp);
    ar.GetInt(lEbene);
    ar.GetInt(lLayer);
    ar.GetInt(lEcken);
    ar.GetInt(lModRegen);
    ar.GetInt(lGeoWoherMax);
    ar.GetInt(lGeoWoherZeit);
    ar.GetDouble(dDrehDx);
    ar.GetDouble(dRadius);
    ar.GetDouble(dGamma);
    ar.GetDouble(dTrefferEffekt);
    ar.GetDouble(dZustand);
    sName.Lies(ar);
    sBild.Lies(ar);
    sInfo1.Lies(ar);
    sInfo2.Lies(ar);
    LiesObjekt(ar, pAnhang);
    if (ar.Failed())
        return;

    // The registry's own class needs no factory; anything else is made by
    // class name and must be a definition. A definition cut short is dropped,
    // not registered half read.
    LiesEintragsListe<CXDefAreaGrv>(
        ar, "CXDefAreaGrv",
        [&ar, lTiefe](CXDefAreaGrv* pDef)
        {
            if (lTiefe >= klMaxTiefe)
                ar.SetFailed();
            else
                pDef->LiesMitTiefe(ar, lTiefe + 1);
        },
        [this](CXDefAreaGrv* pDef) { Registriere(pDef); });
}
