/*
 * Holds the extra state of a gravitational body and keeps it in step with the body. The
 * constructor that takes a body creates the owned condition part at 1.0 and looks the body's type
 * name up in the object store's definition register. From that name it sets the size variant and,
 * for the four known prefixes, the type defaults. Each frame AktualisiereDarstellung picks the
 * drawing kind from the on-screen size and the colours from the condition, and every third step
 * lets the condition part catch up; ZeichneSchaden draws that part's marks. Schreibe and Lies
 * store the counters and owned objects in one fixed order.
 */
#include "physics/CXAreaGrvEigen.h"

#include "definitions/CXDefAreaGrv.h"
#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "graphics/CXFarbTab.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXYpGeoSys.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvForm.h"
#include "ships/CXZustand.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace
{
// Suffix and prefix tests; a string shorter than the pattern never matches.
bool EndetMit(const CXString& s, const char* sEnde)
{
    const CXString e(sEnde);
    return s.GetLength() >= e.GetLength() && s.Right(e.GetLength()) == e;
}

bool BeginntMit(const CXString& s, const char* sAnfang)
{
    const CXString a(sAnfang);
    return s.GetLength() >= a.GetLength() && s.Left(a.GetLength()) == a;
}
} // namespace

CXAreaGrvEigen::CXAreaGrvEigen() { SetzeVorgaben(); }

CXAreaGrvEigen::CXAreaGrvEigen(CXAreaGrv* pKoerperNeu)
{
    SetzeVorgaben();
    pKoerper = pKoerperNeu;
    if (pKoerper == nullptr)
        return;
    pZustand = new CXZustand();
    pZustand->dWert = 1.0;
    CXYphorinAreaObj* pObjekte = pKoerper->GibObjekte();
    CXDefAreaGrv* pRegister = pObjekte != nullptr ? pObjekte->GibDefGrv() : nullptr;
    pDefinition = pRegister != nullptr ? pRegister->Finde(pKoerper->sTypName) : nullptr;
    // A registered definition wins over any suffix as variant 5, and the same flag goes on to the
    // type defaults.
    pKoerper->lVariante = VarianteAusName(pKoerper->sTypName, pDefinition != nullptr);
    const int lTyp = TypAusName(pKoerper->sTypName);
    if (lTyp >= 0)
        pKoerper->WendeTypVorgabenAn(lTyp, pDefinition != nullptr ? 1 : 0);
    // Orbit observation mode 2 of the area switches observation on for each body built with this
    // constructor.
    if (pKoerper->pArea != nullptr && pKoerper->pArea->lBahnBeobachtung == 2)
        pKoerper->bBahnBeobachtung = 1;
}

// Only the condition part and the orbit observation are owned and deleted here; the body is not.
CXAreaGrvEigen::~CXAreaGrvEigen()
{
    pKoerper = nullptr;
    delete pGeoSys;
    pGeoSys = nullptr;
    delete pZustand;
    pZustand = nullptr;
}

void CXAreaGrvEigen::SetzeVorgaben()
{
    sKlassenName = "CXAreaGrvEigen";
    dAstGrossR = 192.0;
    dAstKleinR = 1.5;
    dPlaGrossR = 384.0;
    dPlaKleinR = 48.0;
    dGrvGrossR = 300.0;
    dGrvKleinR = 1.5;
    pKoerper = nullptr;
    pDefinition = nullptr;
    pZustand = nullptr;
    pGeoSys = nullptr;
    lEinfangZaehler = lAuswurfZaehler = 0;
}

void CXAreaGrvEigen::Schreibe(CXBinOStream& ar)
{
    // Lies reads the same four items in exactly this order.
    ar.PutInt(lEinfangZaehler);
    ar.PutInt(lAuswurfZaehler);
    SchreibeObjekt(ar, pZustand);
    SchreibeObjekt(ar, pGeoSys);
}

void CXAreaGrvEigen::Lies(CXBinOStream& ar)
{
    ar.GetInt(lEinfangZaehler);
    ar.GetInt(lAuswurfZaehler);
    LiesObjekt(ar, pZustand);
    LiesObjekt(ar, pGeoSys);
    // The owner link is not stored: the observation belongs to this part.
    if (auto* pSys = dynamic_cast<CXYpGeoSys*>(pGeoSys))
        pSys->pBesitzer = this;
}

int CXAreaGrvEigen::VarianteAusName(const CXString& sName, const bool& bRegistriert)
{
    if (bRegistriert)
        return 5;
    if (EndetMit(sName, ".ZUFALL"))
        return 4;
    if (EndetMit(sName, ".MAXMAL"))
        return 3;
    if (EndetMit(sName, ".NORMAL"))
        return 2;
    if (EndetMit(sName, ".MINMAL"))
        return 1;
    return 0;
}

int CXAreaGrvEigen::TypAusName(const CXString& sName)
{
    if (BeginntMit(sName, "ASTEROID."))
        return CXAreaGrv::klAsteroid;
    if (BeginntMit(sName, "PLANET."))
        return CXAreaGrv::klPlanet;
    if (BeginntMit(sName, "GRAVITATOR."))
        return CXAreaGrv::klGravitator;
    if (BeginntMit(sName, "MEGAGRAV."))
        return CXAreaGrv::klMegaGravitator;
    return -1;
}

void CXAreaGrvEigen::ZaehleEinfang(const bool& b)
{
    // Counting past INT_MAX wraps to 1, so the count stays positive.
    if (!b)
        lEinfangZaehler = 0;
    else
        lEinfangZaehler = lEinfangZaehler == INT_MAX ? 1 : lEinfangZaehler + 1;
}

void CXAreaGrvEigen::AktualisiereDarstellung()
{
    CXAreaGrv* k = pKoerper;
    if (k == nullptr || k->pArea == nullptr)
        return;
    // p is the drawn radius on screen. The area's reserve number m picks the kind: 0 decides by
    // size, 1 forces kind 1 and sets a circle radius, and any other value is used as the kind.
    const double p = k->pArea->GibMassstab() * k->dAnzeigeRadius;
    const int m = k->pArea->GibReserveZahl();
    int lArt = m;
    if (m == 0)
    {
        double q = p;
        // A planet with more than one corner, unless its outline kind is 3, is judged by size per
        // corner: p 10 with 10 corners gives q 1 and so a circle.
        if (k->lTyp == CXAreaGrv::klPlanet && (k->pForm == nullptr || k->pForm->lUmrissArt != 3) && k->lEcken > 1)
            q = p / k->lEcken;
        // Below 1.5 the body gets kind 2, and kind 2 and above return before any colour is set.
        if (p < 1.5)
            lArt = 2;
        else if (q < 1.25)
        {
            lArt = 1;
            k->lKreisRadius = GanzTeil(p);
        }
    }
    else if (m == 1)
        k->lKreisRadius = GanzTeil(p);
    k->lFormArt = lArt;
    if (lArt >= 2)
        return;
    // Mega-gravitators use fixed colour indexes whatever their condition.
    if (k->lTyp == CXAreaGrv::klMegaGravitator)
    {
        k->SetzeFarbe(41);
        k->SetzeTeileFlag(81);
        return;
    }
    const double c = k->dZustandAnzeige;
    CXAreaDienste* pDienste = k->GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    if (CXFarbTab* t = pZ != nullptr ? pZ->GibFarbTab() : nullptr)
    {
        std::uint8_t erste = 0, zweite = 0;
        bool bFarben = true;
        // Other bodies take a colour pair from their type's ramp by condition; a type without a
        // ramp keeps its colours.
        if (k->lTyp == CXAreaGrv::klAsteroid && k->bSchrott != 0)
        {
            // Scrap: a single colour of the cyan ramp (capped below its
            // last entry), darker the worse the condition.
            erste = zweite = t->p0Cyan->FarbeBeiProzent((1.0 - c) * 100.0, false);
        }
        else if (k->lTyp == CXAreaGrv::klAsteroid)
            t->pAsteroiden->FarbPaarBeiProzent(c, true, erste, zweite);
        else if (k->lTyp == CXAreaGrv::klPlanet)
            t->pPlaneten->FarbPaarBeiProzent(c, true, erste, zweite);
        else if (k->lTyp == CXAreaGrv::klGravitator)
            t->pGravitatoren->FarbPaarBeiProzent(c, true, erste, zweite);
        else
            bFarben = false;
        if (bFarben)
        {
            k->SetzeTeileFlag(erste);
            k->SetzeFarbe(zweite);
        }
    }
    // Every third step, when the condition part's value differs from the displayed condition by
    // 0.015 or more, the part is damaged with the current condition and display radius.
    if (k->lTakt % 3 == 0 && pZustand != nullptr && std::fabs(pZustand->dWert - c) >= 0.015)
        pZustand->Beschaedige(pDienste != nullptr ? pDienste->GibZufall() : nullptr, c, k->dAnzeigeRadius, false,
                              nullptr, k);
}

int CXAreaGrvEigen::ZeichneSchaden() const
{
    if (pZustand == nullptr || pKoerper == nullptr)
        return 0;
    const CXYphorinArea* pArea = pKoerper->pArea;
    // Without an area the damage is drawn at scale 1.
    const double dSkala = pArea != nullptr ? pArea->GibMassstab() : 1.0;
    return pZustand->ZeichneSchaden(pKoerper, pArea, pKoerper->lEbene, pKoerper->pkBild, pKoerper->dWinkel, dSkala,
                                    false, 0);
}
