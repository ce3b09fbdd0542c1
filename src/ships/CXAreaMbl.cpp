/*
 * Builds and keeps a craft in the area. The constructor takes the craft's parts from a registered
 * type definition. When no definition set the type, a definition-file reader applies its section
 * through the SchiffAlsDfi adapter instead. A craft that built successfully registers with the
 * area's store and then gets gravity, a neighbour list, its mass, a mark and geometry.
 * BerechneMasse recomputes the mass as the sum of parts and loads. Schreibe and Lies stream the
 * same fields in the same order, and Lies links every part read back to this ship.
 */
#include "ships/CXAreaMbl.h"

#include "definitions/CXAreaMblAbteilungen.h"
#include "definitions/CXAreaMobDfiLeser.h"
#include "definitions/CXDefAreaMbl.h"
#include "definitions/CXElemente.h"
#include "definitions/CXSilo.h"
#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXSprache.h"
#include "navigation/CXMark.h"
#include "navigation/CXReiseDiag.h"
#include "navigation/CXSprung.h"
#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMblAkku.h"
#include "ships/CXAreaMblEigen.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{

// What the definition-file reader sets, applied to a ship.
class SchiffAlsDfi : public DfiSchiff
{
public:
    // Holds a reference to the ship and is used only while the reader's LiesAbschnitt runs.
    explicit SchiffAlsDfi(CXAreaMbl& s) : schiff(s) {}

    CXString TypName() const override { return schiff.sTypName; }
    void SetzeEbene(const int& l) override { schiff.SetzeEbene(l); }
    void SetzeLayer(const int& l) override { schiff.SetzeLayer(l); }
    void SetzeInfo1(const CXString& s) override { schiff.sInfo1 = s; }
    void SetzeInfo2(const CXString& s) override { schiff.sInfo2 = s; }
    void SetzeRadius(const double& r) override { schiff.SetzeRadius(r); }
    void SetzeDrehDx(const double& d) override { schiff.dDrehDx = d; }
    void ZufallsDrehung() override { schiff.dDrehDx = schiff.ZufallsDrehung(); }
    void SetzeAutoDreh(const bool& b) override { schiff.bAutoDreh = b ? 1 : 0; }
    // Calls the CXMobGeo version explicitly, skipping any override on the way.
    void SetzeZustand(const double& d) override { schiff.CXMobGeo::SetzeZustand(d); }
    void SetzeRadarRadiusPowFak(const double& d) override { schiff.dRadarRadiusPowFak = d; }
    void SetzeTrefferEffekt(const double& d) override { schiff.dTrefferEffekt = d; }
    void ZufallsTrefferEffekt() override { schiff.dTrefferEffekt = schiff.ZufallsTrefferEffekt(); }
    void SetzeAutoReparatur(const double& d) override { schiff.dAutoReparatur = d; }
    // The file's push factor becomes the hit sensitivity, as with the area's push factor during
    // construction.
    void SetzeStossKM(const double& d) override { schiff.SetzeEmpfindlichkeit(d); }
    CXPunkt FeldMitte() const override
    {
        // Without an area the reader gets the origin as field centre.
        return schiff.pArea != nullptr ? schiff.pArea->pkFeldMitte : CXPunkt(0.0, 0.0);
    }
    void SetzeOrt(const CXPunkt& pk) override { schiff.SetzeOrt(pk); }
    bool FuegeUmrissHinzu(CXPkListe* p) override { return schiff.FuegeUmrissHinzu(p); }

private:
    CXAreaMbl& schiff;
};

} // namespace

// Without an area no definition is applied and nothing is registered.
CXAreaMbl::CXAreaMbl() : CXMobile(nullptr, klArtMbl, CXString("AREAMOBIL"), 1.0, 500, 2102, 0) { SetzeVorgaben(); }

CXAreaMbl::CXAreaMbl(CXYphorinArea* area, const int& lParteiNeu, const CXString& sTypNameNeu)
    : CXMobile(area, klArtMbl, sTypNameNeu, 1.0, 500, 2102, 0)
{
    // SetzeVorgaben must come first. InitialisiereAusDefinition deletes pEigen, which must already
    // be null.
    SetzeVorgaben();
    InitialisiereAusDefinition(lParteiNeu);
}

// Every part pointer is owned by the ship and deleted here. Each is nulled after deletion.
CXAreaMbl::~CXAreaMbl()
{
    // Losing the player's ship loses the level: the level check reads the
    // forced result.
    if (bSpielerMbl == 1 && pArea != nullptr && pArea->pLevelFertig != nullptr)
        pArea->pLevelFertig->lErzwungen = -1;
    delete pEigen;
    pEigen = nullptr;
    delete pHulle;
    pHulle = nullptr;
    delete pAbteilungen;
    pAbteilungen = nullptr;
    delete pKraftWerk;
    pKraftWerk = nullptr;
    delete pTreibWerk;
    pTreibWerk = nullptr;
    delete pWaffen;
    pWaffen = nullptr;
    delete pSilo;
    pSilo = nullptr;
    delete pReiseDiag;
    pReiseDiag = nullptr;
    delete pSprung;
    pSprung = nullptr;
    delete pRampen1;
    pRampen1 = nullptr;
    delete pRampen2;
    pRampen2 = nullptr;
}

void CXAreaMbl::SetzeVorgaben()
{
    sKlassenName = "CXAreaMbl";
    pEigen = nullptr;
    pHulle = nullptr;
    pAbteilungen = nullptr;
    pKraftWerk = nullptr;
    pTreibWerk = nullptr;
    pWaffen = nullptr;
    pReiseDiag = nullptr;
    pSprung = nullptr;
    pSilo = nullptr;
    lUeberhitzt = lEinflugWarten = 0;
    bSpielerMbl = 0;
    bKoppelGesprengt = bFlammeAn = 1;
    bAusstossAnforderung = bVerschrottAnforderung = 0;
    bFolgeFlugrichtung = bKursHalten = 1;
    bTreibWerkStopp = bAngedockt = bBremsen = 0;
    lStossPartnerId = lAndockPartnerId = lFeuerZielId = 0;
    lRampen1 = lRampen2 = lRaketen = lRaketenMax = lReserve = lSonden = lSondenMax = 0;
    pRampen1 = pRampen2 = nullptr;
    dRadarRadiusPowFak = 1.0;
    dRadarFaktor = 1.0;
    dSchubWinkel = dSollAusrichtung = dWaermeFaktor = dWaermeRest = dTemperatur = 0.0;
    // Each rocket and probe weighs 1500. For example, three rockets add 4500 in BerechneMasse.
    dRaketenMasse = dSondenMasse = 1500.0;
}

// ---------------------------------------------------------------- world access

CXString CXAreaMbl::Text(const char* szSchluessel) const
{
    CXString sEingebaut;
    CXSprache::EingebauterText(szSchluessel, sEingebaut);
    CXAreaDienste* pDienste = GibDienste();
    // The built-in text is the fallback when there are no services.
    return pDienste != nullptr ? pDienste->Text(szSchluessel, sEingebaut) : sEingebaut;
}

// Counts as matter only when the ship is matter and its area, if it has one, is too.
bool CXAreaMbl::IstMaterie() const { return bMaterie != 0 && (pArea == nullptr || pArea->bMaterie != 0); }

CXElemente* CXAreaMbl::Katalog() const { return pArea != nullptr ? pArea->GibElemente() : nullptr; }

CXSpielPhysik* CXAreaMbl::Physik() const { return pArea != nullptr ? pArea->GibPhysik() : nullptr; }

CXZufall* CXAreaMbl::Zufall() const
{
    CXAreaDienste* pDienste = GibDienste();
    return pDienste != nullptr ? pDienste->GibZufall() : nullptr;
}

double CXAreaMbl::CQuadrat() const
{
    const double c2 = pArea != nullptr ? pArea->GibCQuadrat() : 0.0;
    // Falls back to c² = 90000 when the area gives none or a non-positive value.
    return c2 > 0.0 ? c2 : 90000.0;
}

void CXAreaMbl::PausiereWelt() const
{
    // Only the player's ship may pause the world.
    if (!IstSpieler())
        return;
    if (CXAreaDienste* pDienste = GibDienste())
        pDienste->PausiereWelt();
}

bool CXAreaMbl::ZeigtVerlauf() const
{
    return pMark != nullptr && (pMark->bAnzeige3 != 0 || pMark->bAnzeige4 != 0 || pMark->bAnzeige5 != 0);
}

// ---------------------------------------------------------------- construction

bool CXAreaMbl::InitialisiereAusDefinition(const int& lParteiNeu)
{
    SetzePartei(lParteiNeu);
    auto* pEigenNeu = new CXAreaMblEigen();
    pEigenNeu->pSchiff = this;
    if (pArea != nullptr)
    {
        // lTyp is set to −1 before the definition is applied. If the definition leaves it at −1,
        // the file reader runs below. Without an area, lTyp keeps the value the base gave it.
        lTyp = -1;
        // The ship's push factor is the body's hit sensitivity.
        SetzeEmpfindlichkeit(pArea->dStossFaktorMbl);
        CXYphorinAreaObj* pObjekte = GibObjekte();
        CXDefAreaMbl* pRegister = pObjekte != nullptr ? pObjekte->GibDefMbl() : nullptr;
        if (CXDefAreaMbl* pDef = pRegister != nullptr ? pRegister->Finde(sTypName) : nullptr)
        {
            // pEigenNeu is reachable as pDefinition only while WendeAn runs.
            pEigenNeu->pDefinition = pDef;
            pDef->WendeAn(this);
            pEigenNeu->pDefinition = nullptr;
        }
    }
    delete pEigen;
    pEigen = pEigenNeu;
    bool bErgebnis = true;
    if (lTyp == -1)
    {
        auto* pLeser = new CXAreaMobDfiLeser();
        SchiffAlsDfi dfi(*this);
        bErgebnis = pLeser->LiesAbschnitt(&dfi);
        delete pLeser;
        // If the reader fails, the ship is marked destroyed and is not registered. ErzeugeMbl then
        // finds the lookup mismatch and deletes it.
        if (!bErgebnis)
            SetzeZerstoert(true);
    }
    bWerft = lTyp == klTypWerft ? 1 : 0;
    if (bErgebnis)
    {
        if (CXYphorinAreaObj* pObjekte = GibObjekte())
            pObjekte->FuegeMblHinzu(this);
        const CXElemente* pKatalog = Katalog();
        // Catalogue entry 82 gives the heat factor, and the rest is its complement. For example,
        // 0.3 leaves 0.7, and a missing catalogue gives 0 and 1.
        dWaermeFaktor = pKatalog != nullptr ? pKatalog->HoleWaermeKapazitaet(82) : 0.0;
        dWaermeRest = 1.0 - dWaermeFaktor;
        ErzeugeGravImp();
        ErzeugeNaheObjekte();
        // Mass is computed after registration and gravity setup, and before the mark and geometry
        // are made.
        BerechneMasse();
        ErzeugeMark();
        ErzeugeGeoSpr();
    }
    return bErgebnis;
}

void CXAreaMbl::BerechneMasse()
{
    double m = 0.0;
    if (pHulle != nullptr)
        m += pHulle->dMasse;
    if (pAbteilungen != nullptr)
        m += pAbteilungen->dMasse;
    if (pKraftWerk != nullptr)
        m += pKraftWerk->dLeerMasse + pKraftWerk->dInhalt + pKraftWerk->dAkkuMasse + pKraftWerk->dLadungsMasse +
             pKraftWerk->dMasse;
    if (pTreibWerk != nullptr)
        m += pTreibWerk->dLeerMasse + pTreibWerk->dInhalt + pTreibWerk->dMasse;
    if (pWaffen != nullptr)
        m += pWaffen->dBuchtMasse;
    // The coil's charge weighs as energy / c^2.
    if (pSprung != nullptr && pSprung->pMbl != nullptr)
        m += pSprung->dEnergie / CQuadrat();
    if (lRaketen > 0)
        m += lRaketen * dRaketenMasse;
    if (lSonden > 0)
        m += lSonden * dSondenMasse;
    if (pSilo != nullptr)
        m += pSilo->dMasse + pSilo->dEigenMasse;
    // The maximum takes the previous mass before it is overwritten. For example, with old mass
    // 1000 and maximum 800 the maximum becomes 1000, and the new sum counts only at the next call.
    dMasseMax = std::max(dMasse, dMasseMax);
    dMasse = dRelMasse = m;
    // Rest mass, relativistic mass and contracted radius are all reset before the relativity step
    // recomputes them.
    dRadiusKontrahiert = dRadius;
    BerechneRelativitaet(0.0);
    // The display radius follows the radius unless it is fixed.
    if (bAnzeigeRadiusFest == 0)
        SetzeAnzeigeRadius(dRadius);
}

void CXAreaMbl::HebeAb()
{
    // Only a landed ship has a host to report to. The host is found by the stored id.
    if (lGelandetAufId == 0)
        return;
    CXYphorinAreaObj* pObjekte = GibObjekte();
    if (CXAreaGrv* pWirt =
            pObjekte != nullptr ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lGelandetAufId)) : nullptr)
        pWirt->RegistriereLandung(this, true);
}

void CXAreaMbl::Melde(const CXString& sText) { CXMobile::Melde(sText); }

// ---------------------------------------------------------------- record

void CXAreaMbl::Schreibe(CXBinOStream& ar)
{
    // The order here must match Lies field for field. It runs base, counters, the ten flags, the
    // partner ids, the nine parts, the loads and the seven doubles.
    CXMobile::Schreibe(ar);
    ar.PutInt(lUeberhitzt).PutInt(lEinflugWarten);
    for (std::uint8_t b : {bSpielerMbl, bKoppelGesprengt, bFlammeAn, bAusstossAnforderung, bVerschrottAnforderung,
                           bFolgeFlugrichtung, bKursHalten, bTreibWerkStopp, bAngedockt, bBremsen})
        ar.PutByte(b);
    ar.PutInt(lStossPartnerId).PutInt(lAndockPartnerId).PutInt(lFeuerZielId);
    SchreibeObjekt(ar, pEigen);
    SchreibeObjekt(ar, pHulle);
    SchreibeObjekt(ar, pAbteilungen);
    SchreibeObjekt(ar, pKraftWerk);
    SchreibeObjekt(ar, pTreibWerk);
    SchreibeObjekt(ar, pWaffen);
    SchreibeObjekt(ar, pReiseDiag);
    SchreibeObjekt(ar, pSilo);
    SchreibeObjekt(ar, pSprung);
    ar.PutInt(lRampen1).PutInt(lRampen2).PutInt(lRaketen).PutInt(lRaketenMax).PutInt(lReserve);
    ar.PutDouble(dRaketenMasse);
    ar.PutInt(lSonden).PutInt(lSondenMax);
    ar.PutDouble(dSondenMasse);
    for (double d :
         {dRadarRadiusPowFak, dRadarFaktor, dSchubWinkel, dSollAusrichtung, dWaermeFaktor, dWaermeRest, dTemperatur})
        ar.PutDouble(d);
}

void CXAreaMbl::Lies(CXBinOStream& ar)
{
    CXMobile::Lies(ar);
    ar.GetInt(lUeberhitzt).GetInt(lEinflugWarten);
    for (std::uint8_t* b : {&bSpielerMbl, &bKoppelGesprengt, &bFlammeAn, &bAusstossAnforderung, &bVerschrottAnforderung,
                            &bFolgeFlugrichtung, &bKursHalten, &bTreibWerkStopp, &bAngedockt, &bBremsen})
        ar.GetByte(*b);
    ar.GetInt(lStossPartnerId).GetInt(lAndockPartnerId).GetInt(lFeuerZielId);
    LiesObjekt(ar, pEigen);
    // After each part is read, its back pointer is set to this ship, because a stored pointer
    // cannot carry it.
    if (pEigen != nullptr)
        pEigen->pSchiff = this;
    LiesObjekt(ar, pHulle);
    if (pHulle != nullptr)
        pHulle->pSchiff = this;
    LiesObjekt(ar, pAbteilungen);
    if (pAbteilungen != nullptr)
        pAbteilungen->pBesitzer = this;
    LiesObjekt(ar, pKraftWerk);
    if (pKraftWerk != nullptr)
        pKraftWerk->pSchiff = this;
    LiesObjekt(ar, pTreibWerk);
    if (pTreibWerk != nullptr)
        pTreibWerk->pSchiff = this;
    LiesObjekt(ar, pWaffen);
    if (pWaffen != nullptr)
        pWaffen->pSchiff = this;
    LiesObjekt(ar, pReiseDiag);
    if (pReiseDiag != nullptr)
        pReiseDiag->pMbl = this;
    LiesObjekt(ar, pSilo);
    if (pSilo != nullptr)
        pSilo->pEigner = this;
    LiesObjekt(ar, pSprung);
    if (pSprung != nullptr)
    {
        pSprung->pMbl = this;
        // The coil is reset after loading.
        pSprung->Zuruecksetzen();
    }
    ar.GetInt(lRampen1).GetInt(lRampen2).GetInt(lRaketen).GetInt(lRaketenMax).GetInt(lReserve);
    ar.GetDouble(dRaketenMasse);
    ar.GetInt(lSonden).GetInt(lSondenMax);
    ar.GetDouble(dSondenMasse);
    // Ends with the same seven doubles in the same order as Schreibe.
    for (double* d : {&dRadarRadiusPowFak, &dRadarFaktor, &dSchubWinkel, &dSollAusrichtung, &dWaermeFaktor,
                      &dWaermeRest, &dTemperatur})
        ar.GetDouble(*d);
}
