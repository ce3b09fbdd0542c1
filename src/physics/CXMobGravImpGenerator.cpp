// The planet generator in the body-ship pair: a ship of type 1034 that
// catches an asteroid, holds it while its matter thickens, turns it into a
// planet and releases the planet on a circular orbit about its nearest
// gravitator.
#include "physics/CXMobGravImp.h"

#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvForm.h"
#include "physics/CXMobile.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

// Keeps the largest mass the generator has had in dMasseMax, then zeroes its mass, relativistic
// mass, speed and speed change.
void CXMobGravImp::GeneratorSchluss(CXMobile* pS)
{
    pS->dMasseMax = std::max(pS->dMasse, pS->dMasseMax);
    pS->dMasse = 0.0;
    pS->dRelMasse = 0.0;
    pS->SetzeBetrag(0.0);
    pS->dGeschwindigkeitDelta = 0.0;
}

CXMobGravImp::GeneratorFolge CXMobGravImp::GeneratorRegeln(CXMobile* pG, CXMobile* pS, const double& d,
                                                           const double& RG, const double& mG, double& mS)
{
    // Only a gravitational body has the fields the rules change.
    auto* G = dynamic_cast<CXAreaGrv*>(pG);
    // Outside the generator's contracted radius, or with a body that is not gravitational, the
    // pair only records neighbours.
    if (G == nullptr || d >= pS->dRadiusKontrahiert)
        return GeneratorFolge::NurNachbarn;
    if (pS->bGekoppelt != 0)
    {
        // A coupled generator is uncoupled first and the pair goes on as usual.
        pS->LoeseKoppelung();
        return GeneratorFolge::Weiter;
    }
    CXYphorinArea* pArea = pS->pArea;
    // A body flagged as a yard becomes a planet at the generator's place and heading. Its speed is
    // (1.25·rS + 2·rG)/375, so rS = 100 and rG = 50 give 0.6. Both target states are set to 375.
    if (G->bWerft == 1)
    {
        G->WendeTypVorgabenAn(CXAreaGrv::klPlanet, 0);
        G->SetzeLayer(1101);
        pS->sStatus = CXString("");
        pS->bGefangen = 0;
        pS->bEinschlagKlang = 1;
        G->bEinschlagKlang = 1;
        G->sStatus = CXString("");
        G->bWerft = 0;
        G->bGefangen = 0;
        G->SetzeOrt(pS->pkOrg);
        G->dRichtung = pS->dWinkel;
        G->SetzeBetrag((1.25 * pS->dRadius + 2.0 * G->dRadius) / 375.0);
        G->lZielZustand = pS->lZielZustand = 375;
        return GeneratorFolge::Ende;
    }

    // Caught or held: the generator pulls with a hugely raised mass.
    G->sStatus = pS->sName;
    pS->sStatus = G->sName;
    // The pull mass is 1500 times the pair's sum: mS = 2 and mG = 8 give 15000. It is handed back
    // through mS so the pair's pull uses it.
    const double m = (mS + mG) * 1500.0;
    pS->SetzeMasse(m);
    pS->dRelMasse = m;
    pS->dKontraktion = 1.0;
    mS = m;
    // On the first catch the body takes the generator's speed and heading and loses its trace and
    // mark. Both are flagged caught, so later pairs go on to the growth steps below.
    if (G->bGefangen == 0)
    {
        G->bEinschlagKlang = pS->bEinschlagKlang = 1;
        G->SetzeBetrag(pS->dGeschwindigkeit);
        G->dRichtung = pS->dRichtung;
        if (CXMark* pM = G->Mark())
        {
            pM->bSpur = pM->bSpurArt1 = pM->bSpurArt2 = 0;
            pM->SetzeMarkiert(0, nullptr);
        }
        G->SetzeName(CXString("Planet(PG)"));
        G->bGefangen = pS->bGefangen = 1;
        return GeneratorFolge::MitSchwerkraft;
    }

    CXAreaDienste* pDienste = pArea != nullptr ? pArea->GibDienste() : nullptr;
    CXZufall* z = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    const double c = pArea != nullptr ? pArea->LichtGeschwindigkeit() : 300.0;
    // The held body slows with depth: at d = RG/4, q = 0.5 and its speed is scaled by 0.985. It
    // never drops below c·0.0001, which is 0.03 when c = 300.
    const double q = RG > 0.0 ? std::sqrt(d / RG) : 0.0;
    // The pool value drawn here is not used.
    if (z != nullptr)
        z->Naechster();
    G->SetzeBetrag(std::max(c * 0.0001, (1.0 - 0.03 * q) * G->dGeschwindigkeit));
    // Target radius: with rS = 250, sqrt(2500) = 50 and 50/(π/2) ≈ 31.8.
    const int n = GanzTeil(std::sqrt(10.0 * pS->dRadius) / gdPiHalbe);
    const CXElemente* pKat = pArea != nullptr ? pArea->pElemente : nullptr;
    // Target density is half the catalogue's minimum density, or 0 without a catalogue.
    const int halb = GanzTeil((pKat != nullptr ? pKat->dDichteMin : 0.0) * 0.5);
    if (halb > G->dDichte)
    {
        // Without a pool r is 25, and a new density is flagged on steps that are multiples of r.
        const int r = z != nullptr ? z->GanzZahl(25, 25) : 25;
        if (r > 0 && pS->IstTaktVielfaches(static_cast<std::uint32_t>(r)))
            G->bDichteNeu = 1;
    }
    // The shape and release steps apply only once the body has become a planet.
    if (G->lTyp != CXAreaGrv::klPlanet)
        return GeneratorFolge::MitSchwerkraft;
    if (G->pForm != nullptr && G->pForm->lUmrissArt != CXAreaGrvForm::klUmrissRund && G->dDichte > halb * 0.5)
        G->pForm->SetzeRundUmriss();
    const std::int32_t g = G->pNaheObjekte != nullptr ? G->pNaheObjekte->GibId(CXNaheObjekte::Gravitator) : 0;
    CXYphorinAreaObj* pObjekte = G->GibObjekte();
    // Release needs a recorded nearby gravitator, the density target and the radius target.
    CXAreaGrv* pGrav = g != 0 && G->dDichte >= halb && G->dRadius >= n && pObjekte != nullptr
                           ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(g))
                           : nullptr;
    if (pGrav != nullptr)
    {
        // Released on a circular orbit about the gravitator; the generator
        // is spent.
        G->sStatus = CXString("");
        G->bGefangen = 0;
        G->SetzeOrt(pS->pkOrg);
        const CXSpielPhysik* pPhysik = pArea != nullptr ? pArea->GibPhysik() : nullptr;
        // Speed for a circular orbit at the generator's distance from the gravitator, or 0 without
        // physics. The heading is a quarter turn from the direction out of the gravitator.
        G->SetzeBetrag(pPhysik != nullptr
                           ? pPhysik->KreisbahnGeschwindigkeit(pGrav->dMasse, pGrav->pkOrg.Abstand(pS->pkOrg))
                           : 0.0);
        G->dRichtung = NormiereWinkel(pGrav->pkOrg.RichtungZu(pS->pkOrg) + gdPiHalbe);
        pS->sStatus = CXString("");
        pS->bAktiv = 0;
        pS->bAufgeloest = 1;
        return GeneratorFolge::NurNachbarn;
    }
    const bool bRadius = G->dRadius >= n;
    const bool bDichte = G->dDichte >= halb;
    // Status colour by targets met: both give 227, one gives 222, none gives 217.
    const int farbe = bRadius && bDichte ? 227 : bRadius || bDichte ? 222 : 217;
    pS->sStatus.Format("\f(%d)(Ra= %0.1f [%0.1f])\n(Ga=%0.1f [%0.1f])\n Ma= %0.1f\f(0)", farbe, G->dRadius,
                       static_cast<double>(n), G->dDichte, static_cast<double>(halb), G->dMasse);
    return GeneratorFolge::MitSchwerkraft;
}
