/*
 * Builds and keeps gravitational bodies. Initialisiere registers the body and creates its
 * property, matter and outline parts. It then applies the definition held by the properties part,
 * or random values, and looks the name up in the definition file when no variant is known yet. The
 * body owns these parts and its landing list, deletes them in its destructor and relinks them to
 * itself after Lies. Landing, type changes and the outline choice are further entry points.
 */
#include "physics/CXAreaGrv.h"

#include "definitions/CXDefAreaGrv.h"
#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "foundation/CXZufall.h"
#include "navigation/CXMark.h"
#include "navigation/CXYpGeoSys.h"
#include "physics/CXAreaGrvDfiLeser.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXAreaGrvForm.h"
#include "physics/CXAreaGrvMtrie.h"
#include "physics/CXLandung.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cstring>

namespace
{
// Moving bodies of types 1014 to 1016 count as tankers and can never land.
constexpr int klTankerVon = 1014;
constexpr int klTankerBis = 1016;
} // namespace

CXAreaGrv::CXAreaGrv() : CXMobile(nullptr, klArtGrv, CXString("ASTEROID"), 1.0, 400, 1003, 0) { SetzeVorgaben(); }

CXAreaGrv::CXAreaGrv(CXYphorinArea* area, const CXString& sDefName, const double& dRadiusNeu, const double& dDichteNeu)
    : CXMobile(area, klArtGrv, sDefName, 1.0, 400, 1003, 0)
{
    SetzeVorgaben();
    Initialisiere(dRadiusNeu, dDichteNeu);
}

CXAreaGrv::~CXAreaGrv()
{
    // Each owned part is deleted and nulled; a part never made is null, and deleting null does
    // nothing.
    delete pForm;
    pForm = nullptr;
    delete pEigen;
    pEigen = nullptr;
    delete pMtrie;
    pMtrie = nullptr;
    delete pLandung;
    pLandung = nullptr;
}

void CXAreaGrv::SetzeVorgaben()
{
    sKlassenName = "CXAreaGrv";
    pForm = nullptr;
    pEigen = nullptr;
    pMtrie = nullptr;
    pLandung = nullptr;
    bUmrissNeu = 0;
    bDichteNeu = bRegenSofort = 0;
    lVerschmelzId = lSchluckId = 0;
    lVariante = lEcken = lModRegen = lBruchStufe = lFormAlter = 0;
    dDichte = dDichteAnteil = 0.0;
}

void CXAreaGrv::Schreibe(CXBinOStream& ar)
{
    CXMobile::Schreibe(ar);
    // Each part is stored as an owned object so Lies can recreate it; the order must match Lies.
    SchreibeObjekt(ar, pForm);
    SchreibeObjekt(ar, pEigen);
    SchreibeObjekt(ar, pMtrie);
    SchreibeObjekt(ar, pLandung);
    ar.PutDouble(dDichte);
    ar.PutDouble(dDichteAnteil);
    ar.PutUInt(lVerschmelzId);
    ar.PutUInt(lSchluckId);
    for (std::int32_t l : {lVariante, lEcken, lModRegen, lBruchStufe, lFormAlter})
        ar.PutInt(l);
    ar.PutByte(bDichteNeu);
    ar.PutByte(bRegenSofort);
}

void CXAreaGrv::Lies(CXBinOStream& ar)
{
    CXMobile::Lies(ar);
    LiesObjekt(ar, pForm);
    // Back-pointers are not in the record, so every part read back is pointed at this body again.
    if (pForm != nullptr)
        pForm->pKoerper = this;
    LiesObjekt(ar, pEigen);
    if (pEigen != nullptr)
    {
        pEigen->pKoerper = this;
        // The orbit observation's links are not stored; it observes this body.
        if (auto* pSys = dynamic_cast<CXYpGeoSys*>(pEigen->pGeoSys))
        {
            pSys->pBesitzer = pEigen;
            pSys->pKoerper = this;
        }
    }
    LiesObjekt(ar, pMtrie);
    if (pMtrie != nullptr)
        pMtrie->pKoerper = this;
    LiesObjekt(ar, pLandung);
    if (pLandung != nullptr)
        pLandung->pWirt = this;
    ar.GetDouble(dDichte);
    ar.GetDouble(dDichteAnteil);
    ar.GetUInt(lVerschmelzId);
    ar.GetUInt(lSchluckId);
    for (std::int32_t* l : {&lVariante, &lEcken, &lModRegen, &lBruchStufe, &lFormAlter})
        ar.GetInt(*l);
    ar.GetByte(bDichteNeu);
    ar.GetByte(bRegenSofort);
}

bool CXAreaGrv::Initialisiere(const double& dRadiusNeu, const double& dDichteNeu)
{
    if (CXYphorinAreaObj* pObjekte = GibObjekte())
        pObjekte->FuegeGrvHinzu(this);
    // pEigen comes first because the definition applied below is read from it.
    pEigen = new CXAreaGrvEigen(this);
    pMtrie = new CXAreaGrvMtrie();
    pMtrie->pKoerper = this;
    pForm = new CXAreaGrvForm();
    pForm->pKoerper = this;
    ErzeugeGravImp();
    ErzeugeNaheObjekte();
    ErzeugeMark();
    ErzeugeGeoSpr();
    // With the area's radar scan on, a body is detected only by the scan.
    if (pArea == nullptr || pArea->bRadar == 0)
        SetzeErfasst(1);

    const CXElemente* pKat = GibKatalog();
    const double dDichteMin = pKat != nullptr ? pKat->dDichteMin : 0.0;
    // With a registered definition, a radius below 1.5 or a density below the catalogue minimum
    // falls back to the definition's own value. The definition pointer is cleared after use.
    if (CXDefAreaGrv* pDef = pEigen->pDefinition)
    {
        lTyp = pDef->lTyp;
        // Type names starting with ASTEROID.SCHROTT mark the body as scrap, which forces a round
        // outline in WaehleUmriss.
        if (sTypName.GetLength() >= 16 && std::strncmp(sTypName.GetBuffer(), "ASTEROID.SCHROTT", 16) == 0)
            bSchrott = 1;
        // A negative corner count, or a spin of kdZufall or more, in the definition asks for a
        // random value.
        lEcken = pDef->lEcken >= 0 ? pDef->lEcken : ZufallsEcken();
        SetzeRadius(dRadiusNeu >= 1.5 ? dRadiusNeu : pDef->dRadius);
        bAutoDreh = 1;
        dDrehDx = pDef->dDrehDx < kdZufall ? pDef->dDrehDx : ZufallsDrehung();
        SetzeDichte(dDichteNeu >= dDichteMin ? dDichteNeu : pDef->dGamma);
        dTrefferEffekt = pDef->dTrefferEffekt > 0.0 ? pDef->dTrefferEffekt : ZufallsTrefferEffekt();
        SetzeZustand(pDef->dZustand);
        SetzeRegenPeriode(pDef->lModRegen);
        if (pMark != nullptr)
        {
            pMark->SetzeSpurLaenge(pDef->lGeoWoherMax);
            pMark->lSpurIntervall = pDef->lGeoWoherZeit;
        }
        sBild = pDef->sBild;
        sInfo1 = pDef->sInfo1;
        sInfo2 = pDef->sInfo2;
        SetzeEbene(pDef->lEbene);
        SetzeLayer(pDef->lLayer);
        pEigen->pDefinition = nullptr;
    }
    else
    {
        // Without a definition, every value not given as a positive argument is drawn at random.
        lEcken = ZufallsEcken();
        SetzeRadius(dRadiusNeu > 0.0 ? dRadiusNeu : ZufallsRadius());
        bAutoDreh = 1;
        dDrehDx = ZufallsDrehung();
        SetzeDichte(dDichteNeu > 0.0 ? dDichteNeu : ZufallsDichte());
        dTrefferEffekt = ZufallsTrefferEffekt();
        SetzeRegenPeriode(0);
    }
    dZustandZuwachs = ZufallsZustandsRegen();
    if (sBild.IsEmpty())
        sBild = ZufallsBildName();
    // dRelMasse starts equal to the rest mass before BerechneRelativitaet updates it.
    dRelMasse = dMasse;

    // A positive variant means the name was already resolved; otherwise the file section is tried.
    // A name found nowhere destroys the body with its markings and returns false.
    bool bGefunden = lVariante > 0;
    if (!bGefunden)
    {
        auto* pLeser = new CXAreaGrvDfiLeser();
        bGefunden = pLeser->LiesAbschnitt(this);
        delete pLeser;
    }
    if (!bGefunden)
    {
        ZerstoereMitMarken(true);
        return false;
    }
    BerechneRelativitaet(0.0);
    WaehleUmriss();
    // Matter follows the area's switch and is on when there is no area.
    bMaterie = pArea != nullptr ? pArea->bMaterie : 1;
    return true;
}

void CXAreaGrv::SetzeKontaktZurueck()
{
    CXMobile::SetzeKontaktZurueck();
    bDichteNeu = bRegenSofort = 0;
    lVerschmelzId = lSchluckId = 0;
}

void CXAreaGrv::ZerstoereMitMarken(const bool& b)
{
    if (b && pMark != nullptr)
    {
        pMark->bEMark = 0;
        pMark->SetzeZMark(0);
    }
    SetzeZerstoert(b);
}

bool CXAreaGrv::RegistriereLandung(CXMobile* pMobil, const bool& bStart)
{
    // Null and tanker requests are refused; otherwise bStart releases the body and its absence
    // lands it.
    if (pMobil == nullptr || (pMobil->lArt == klArtMbl && pMobil->lTyp >= klTankerVon && pMobil->lTyp <= klTankerBis))
        return false;
    if (pLandung != nullptr)
    {
        // When the landing list accepts a release, the body can move again and its landing data is
        // cleared.
        if (!bStart)
            pLandung->Lande(pMobil);
        else if (pLandung->Starte(pMobil->Id()))
        {
            pMobil->lGelandetAufId = 0;
            pMobil->bBewegen = 1;
            pMobil->dLandeAbstand = pMobil->dLandeRichtung = 0.0;
        }
        return true;
    }
    // The landing list is made on the first landing. A release with no list changes nothing but
    // still returns true.
    if (!bStart)
    {
        pLandung = new CXLandung();
        pLandung->pWirt = this;
        pLandung->Lande(pMobil);
    }
    return true;
}

void CXAreaGrv::SetzeTypRadiusDichte(const int& lTypNeu, const double& dRadiusNeu, const double& dDichteNeu)
{
    lTyp = lTypNeu;
    // CXMobGeo::SetzeRadius is called directly, so this class's angular-momentum and speed rule is
    // skipped. dMasseMax takes the mass from before the change, then the mass follows the new
    // volume and the uncapped density.
    CXMobGeo::SetzeRadius(dRadiusNeu);
    bRelativNeu = bUmrissNeu = 1;
    dDichte = dDichteNeu;
    BerechneDichteAnteil(dDichte);
    dMasseMax = std::max(dMasseMax, dMasse);
    dMasse = dVolumen * dDichteNeu;
    BerechneRelativitaet(0.0);
}

void CXAreaGrv::WaehleUmriss()
{
    if (pForm == nullptr)
        return;
    // Round when: not an asteroid, named Asteroid(Rund), contact time above 240, radius below 6,
    // or scrap.
    bool bRund = lTyp != klAsteroid || sInfo1.CompareNoCase("Asteroid(Rund)") == 0 || lBeruehrZeit > 240 ||
                 dRadius < 6.0 || bSchrott != 0;
    if (!bRund)
    {
        // An asteroid with a round outline stays round. One with no outline yet is round only if
        // its density is at least twice the scrap density, a draw in [0, 3) reaches 2.3 and the
        // density exceeds 60% of the asteroid maximum. Without a random pool the draw counts as 0,
        // giving an irregular outline.
        if (pForm->lUmrissArt == CXAreaGrvForm::klUmrissRund)
            bRund = true;
        else if (pForm->lUmrissArt == CXAreaGrvForm::klUmrissKeiner)
        {
            const CXElemente* pKat = GibKatalog();
            const double dAstMin = pKat != nullptr ? pKat->dDichteSchrott : 0.0;
            const double dAstMax = pKat != nullptr ? pKat->dDichteAsteroidMax : 0.0;
            CXZufall* pZufall = GibZufallsPool();
            if (!(2.0 * dAstMin > dDichte) && !((pZufall != nullptr ? pZufall->Wert(0.0, 3.0) : 0.0) < 2.3))
                bRund = dDichte > 0.6 * dAstMax;
        }
    }
    if (bRund)
        pForm->SetzeRundUmriss();
    else
        pForm->BaueUnregelUmriss();
    // lFormAlter restarts at 0 whenever an outline is set.
    lFormAlter = 0;
}
