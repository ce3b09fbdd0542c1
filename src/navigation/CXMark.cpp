/*
 * Holds the marking settings of one body: switches for marks, displays, trails and orbit
 * observation, plus trail and orbit lengths. The body in pKoerper is not owned. Setters that
 * change the trail length pass it to the body's trail recorder through GibSpurLaengeWeiter, and
 * SetzeZMark updates the body's area. Toggles also switch on the switches they depend on, and
 * KopiereWerte takes over the settings of another marking. Schreibe and Lies share one order of 23
 * bytes followed by 7 ints.
 */
#include "navigation/CXMark.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXInfo.h"
#include "foundation/CXString.h"
#include "foundation/Mathe.h"
#include "navigation/CXMarks.h"
#include "navigation/CXYpGeoSpr.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXMobGeo.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "sound/CXKrachVrw.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <initializer_list>

namespace
{

// Any nonzero value counts as on, so -3 gives 1.
std::uint8_t An(const std::int32_t& lWert) { return lWert != 0 ? 1 : 0; }

} // namespace

CXMark::CXMark()
{
    sKlassenName = "CXMark";
    pKoerper = nullptr;
    SetzeVorgaben();
}

// Only the reference is cleared; the body is not deleted.
CXMark::~CXMark() { pKoerper = nullptr; }

// Everything is off except trail data and the extra switch, with trails 1000 long at interval 8.
void CXMark::SetzeVorgaben()
{
    bMarkiert = bEMark = bZMark = bHervorgehoben = 0;
    bAnzeige1 = bAnzeige2 = bAnzeige3 = bAnzeige4 = bAnzeige5 = bAnzeigen = 0;
    bSpur = bSpurArt1 = bSpurArt2 = bSpurArt3 = bSpurArt4 = bGravRinge = 0;
    bSpurDaten = 1;
    bSystemerkennung = bSystemerkennungAn = bApsidenAchse = bJahreszeiten = bBahnEllipse = 0;
    bZusatzSchalter = 1;
    lSpurLaenge = 1000;
    lSpurIntervall = 8;
    lSpurModus = 1;
    lRelativBahnLaenge = 25;
    lBahnPunkte = 50;
    lZielModus = 0;
    lMaxMarkierungen = 30;
}

// ---------------------------------------------------------------- archive

void CXMark::Schreibe(CXBinOStream& ar)
{
    // Writes 23 bytes, then 7 ints with lMaxMarkierungen first; Lies must read the same order.
    for (std::uint8_t b :
         {bMarkiert,          bEMark,        bZMark,        bHervorgehoben, bAnzeige1,      bAnzeige2,
          bAnzeige3,          bAnzeige4,     bAnzeige5,     bAnzeigen,      bSpur,          bSpurArt1,
          bSpurArt2,          bSpurArt3,     bSpurArt4,     bGravRinge,     bSpurDaten,     bSystemerkennung,
          bSystemerkennungAn, bApsidenAchse, bJahreszeiten, bBahnEllipse,   bZusatzSchalter})
        ar.PutByte(b);
    for (std::int32_t l :
         {lMaxMarkierungen, lSpurLaenge, lSpurIntervall, lSpurModus, lRelativBahnLaenge, lBahnPunkte, lZielModus})
        ar.PutInt(l);
}

void CXMark::Lies(CXBinOStream& ar)
{
    for (std::uint8_t* b :
         {&bMarkiert,          &bEMark,        &bZMark,        &bHervorgehoben, &bAnzeige1,      &bAnzeige2,
          &bAnzeige3,          &bAnzeige4,     &bAnzeige5,     &bAnzeigen,      &bSpur,          &bSpurArt1,
          &bSpurArt2,          &bSpurArt3,     &bSpurArt4,     &bGravRinge,     &bSpurDaten,     &bSystemerkennung,
          &bSystemerkennungAn, &bApsidenAchse, &bJahreszeiten, &bBahnEllipse,   &bZusatzSchalter})
        ar.GetByte(*b);
    // Values are taken as they are read, and the trail length is not passed on to the body here.
    for (std::int32_t* l : {&lMaxMarkierungen, &lSpurLaenge, &lSpurIntervall, &lSpurModus, &lRelativBahnLaenge,
                            &lBahnPunkte, &lZielModus})
        ar.GetInt(*l);
}

// ---------------------------------------------------------------- copying

void CXMark::KopiereWerte(const CXMark* pQuelle)
{
    // A null source changes nothing.
    if (pQuelle == nullptr)
        return;
    const CXMark& q = *pQuelle;
    bMarkiert = q.bMarkiert;
    // The E, Z and highlight marks are cleared, not copied.
    bEMark = bZMark = bHervorgehoben = 0;
    bAnzeige1 = q.bAnzeige1;
    bAnzeige2 = q.bAnzeige2;
    bAnzeige3 = q.bAnzeige3;
    bAnzeige4 = q.bAnzeige4;
    bAnzeige5 = q.bAnzeige5;
    // This is on only when the source shows one of its five displays with the display switch on.
    bAnzeigen = q.ZeigtAnzeigen();
    bSpur = q.bSpur;
    bSpurArt1 = q.bSpurArt1;
    bSpurArt2 = q.bSpurArt2;
    bSpurArt3 = q.bSpurArt3;
    bSpurArt4 = q.bSpurArt4;
    bGravRinge = q.bGravRinge;
    bSpurDaten = q.bSpurDaten;
    bSystemerkennung = q.bSystemerkennung;
    bSystemerkennungAn = q.bSystemerkennungAn;
    bApsidenAchse = q.bApsidenAchse;
    bJahreszeiten = q.bJahreszeiten;
    bBahnEllipse = q.bBahnEllipse;
    bZusatzSchalter = q.bZusatzSchalter;
    lMaxMarkierungen = q.lMaxMarkierungen;
    lSpurLaenge = q.lSpurLaenge;
    lSpurIntervall = q.lSpurIntervall;
    lSpurModus = q.lSpurModus;
    lRelativBahnLaenge = q.lRelativBahnLaenge;
    lBahnPunkte = q.lBahnPunkte;
    lZielModus = q.lZielModus;
    GibSpurLaengeWeiter();

    // Only gravitational bodies observe their orbits; with the observation
    // off a body drops what it has observed so far.
    if (pKoerper == nullptr)
        return;
    // A non-gravitational body gets all five observation switches cleared. A gravitational body
    // with observation off deletes its observed system and nulls the pointer.
    if (pKoerper->lArt != CXMobGeo::klArtGrv)
        bSystemerkennung = bSystemerkennungAn = bApsidenAchse = bJahreszeiten = bBahnEllipse = 0;
    else if (auto* g = dynamic_cast<CXAreaGrv*>(pKoerper); g != nullptr && bSystemerkennung == 0 && g->pEigen)
    {
        delete g->pEigen->pGeoSys;
        g->pEigen->pGeoSys = nullptr;
    }
}

void CXMark::GibSpurLaengeWeiter()
{
    // Only a body that is a CXMobile with a trail recorder takes the capacity.
    auto* p = dynamic_cast<CXMobile*>(pKoerper);
    if (p != nullptr && p->pGeoSpr != nullptr)
        p->pGeoSpr->SetzeSpurKapazitaet(lSpurLaenge);
}

// ---------------------------------------------------------------- marking

std::uint8_t CXMark::SetzeMarkiert(const std::uint8_t& v, CXYphorinAreaObj* pRegister)
{
    bMarkiert = v;
    // Clearing the mark, or marking without a register, just stores the value.
    if (v != 1 || pRegister == nullptr)
        return bMarkiert;

    CXYphorinArea* pArea = pRegister->pBesitzer;
    if (pArea != nullptr)
        pArea->SetzeMarkenAktiv(1);

    // The counts are those of the last couplings pass.
    const std::int64_t lGezaehlt = static_cast<std::int64_t>(pRegister->lEreignisZaehler[0]) +
                                   static_cast<std::int64_t>(pRegister->lEreignisZaehler[1]);
    // The counts are summed in 64 bits, so two large counters cannot overflow. With the default
    // limit of 30, counts of 20 and 15 give 35 and trigger the warning, but the mark still stays
    // set.
    if (lGezaehlt > lMaxMarkierungen && pArea != nullptr)
    {
        if (CXAreaDienste* pDienste = pArea->GibDienste())
        {
            if (CXInfo* pInfo = pDienste->GibInfo())
                pInfo->Melde(CXString("Maximale Anzahl von Makierungen erreicht!"));
            if (CXKrachVrw* pKrach = pDienste->GibKrach())
                pKrach->Spiele(CXString("Warnung"), true);
        }
    }

    // Only the trail switch and the first two trail types come from the defaults.
    if (const CXMark* pVorgaben = pRegister->GibMarks())
    {
        bSpur = pVorgaben->bSpur;
        bSpurArt1 = pVorgaben->bSpurArt1;
        bSpurArt2 = pVorgaben->bSpurArt2;
    }
    return bMarkiert;
}

void CXMark::SetzeZMark(const std::uint8_t& v)
{
    if (pKoerper != nullptr && pKoerper->pArea != nullptr)
    {
        // Dropping the Z-mark takes the centre from the relative trails and
        // paths: every body's start afresh. The free view follows the Z-mark.
        CXYphorinAreaObj* pObj = pKoerper->pArea->pObjekte;
        // Only a change from 1 to 0 rebuilds the relative trails and paths, and it does so for
        // every gravitational body and ship in the store.
        if (bZMark == 1 && v == 0 && pObj != nullptr)
        {
            auto erneuere = [](CXMobile* k)
            {
                if (k->pGeoSpr != nullptr)
                {
                    k->pGeoSpr->ErzeugeRelativSpur();
                    k->pGeoSpr->ErzeugeRelativBahn();
                }
            };
            for (CXAreaGrv* k : pObj->lstGrv)
                erneuere(k);
            for (CXAreaMbl* k : pObj->lstMbl)
                erneuere(k);
        }
        // Free scrolling follows v on every call that has an area, even when the Z mark does not
        // change.
        pKoerper->pArea->bFreiScrollen = v;
    }
    // The value is stored even when there is no body or area.
    bZMark = v;
}

// ---------------------------------------------------------------- switches

void CXMark::SetzeSpurArt1(const std::uint8_t& v)
{
    bSpurArt1 = v;
    // Switching the type off leaves the trail switch as it is.
    if (v == 1)
        bSpur = 1;
}

void CXMark::LoescheAnzeigenSchalter()
{
    // Only the value 1 is cleared; other nonzero values stay.
    if (bAnzeigen == 1)
        bAnzeigen = 0;
}

std::uint8_t CXMark::ZeigtAnzeigen() const
{
    const bool bEine = bAnzeige1 != 0 || bAnzeige2 != 0 || bAnzeige3 != 0 || bAnzeige4 != 0 || bAnzeige5 != 0;
    return bEine && bAnzeigen != 0 ? 1 : 0;
}

namespace
{

std::uint8_t Schalte(std::uint8_t& b, std::initializer_list<std::uint8_t*> mit)
{
    // Any nonzero value flips to 0, and 0 flips to 1. Only switching on sets the listed switches,
    // so SchalteSpurArt3 from all off turns on bSpurArt3, bSpur and bSpurArt2 and returns 1.
    b = b != 0 ? 0 : 1;
    if (b == 1)
        for (std::uint8_t* p : mit)
            *p = 1;
    return b;
}

} // namespace

std::uint8_t CXMark::SchalteSpur() { return Schalte(bSpur, {}); }
std::uint8_t CXMark::SchalteSpurArt1() { return Schalte(bSpurArt1, {&bSpur}); }
std::uint8_t CXMark::SchalteSpurArt2() { return Schalte(bSpurArt2, {&bSpur}); }
std::uint8_t CXMark::SchalteSpurArt3() { return Schalte(bSpurArt3, {&bSpur, &bSpurArt2}); }
std::uint8_t CXMark::SchalteSpurArt4() { return Schalte(bSpurArt4, {&bSpur}); }
std::uint8_t CXMark::SchalteGravRinge() { return Schalte(bGravRinge, {&bSpur}); }
// Toggles the running switch; switching it on also turns on bSystemerkennung.
std::uint8_t CXMark::SchalteSystemerkennung() { return Schalte(bSystemerkennungAn, {&bSystemerkennung}); }
std::uint8_t CXMark::SchalteJahreszeiten() { return Schalte(bJahreszeiten, {&bSystemerkennung, &bSystemerkennungAn}); }
std::uint8_t CXMark::SchalteApsidenAchse() { return Schalte(bApsidenAchse, {&bSystemerkennung, &bSystemerkennungAn}); }
std::uint8_t CXMark::SchalteBahnEllipse() { return Schalte(bBahnEllipse, {&bSystemerkennung, &bSystemerkennungAn}); }

// ---------------------------------------------------------------- lengths

void CXMark::VerlaengereSpur()
{
    // Widened so that a length read from an archive cannot overflow.
    lSpurLaenge =
        static_cast<std::int32_t>(std::min<std::int64_t>(static_cast<std::int64_t>(lSpurLaenge) + 5, klSpurLaengeMax));
    GibSpurLaengeWeiter();
}

void CXMark::VerkuerzeSpur()
{
    // Steps down by 5 but not below klSpurLaengeMin, and the 64-bit sum avoids overflow at the
    // lower end as well.
    lSpurLaenge =
        static_cast<std::int32_t>(std::max<std::int64_t>(static_cast<std::int64_t>(lSpurLaenge) - 5, klSpurLaengeMin));
    GibSpurLaengeWeiter();
}

void CXMark::SetzeSpurLaenge(const std::int32_t& n)
{
    // The length is taken without clamping.
    lSpurLaenge = n;
    GibSpurLaengeWeiter();
}

void CXMark::SetzeSpurLaengeAusDistanz(const double& dDistanz, const double&, const double& dFaktor)
{
    // Aims at one trail point per 15 units: a distance of 3000 with factor 1 gives n = 200,
    // interval 15 and length 200, provided 200 lies within the limits.
    const int n =
        std::clamp(GanzTeil(dDistanz / 15.0), static_cast<int>(klSpurLaengeMin), static_cast<int>(klSpurLaengeMax));
    lSpurIntervall = std::max(GanzTeil(dDistanz / (n * dFaktor)), 1);
    lSpurLaenge = std::min(GanzTeil(dDistanz / (lSpurIntervall * dFaktor)), static_cast<int>(klSpurLaengeMax));
    GibSpurLaengeWeiter();
}

void CXMark::ErhoeheBahnPunkte()
{
    // Steps by 5, kept within klBahnPunkteMin and klBahnPunkteMax.
    lBahnPunkte =
        static_cast<std::int32_t>(std::min<std::int64_t>(static_cast<std::int64_t>(lBahnPunkte) + 5, klBahnPunkteMax));
}

void CXMark::VerringereBahnPunkte()
{
    lBahnPunkte =
        static_cast<std::int32_t>(std::max<std::int64_t>(static_cast<std::int64_t>(lBahnPunkte) - 5, klBahnPunkteMin));
}

// ---------------------------------------------------------------- property codes

void CXMark::SetzeEigenschaft(const int& lCode, const std::int32_t& lWert)
{
    switch (lCode)
    {
    // Code 125 sets the fifth display and code 126 the fourth.
    case 122: bAnzeige1 = An(lWert); break;
    case 123: bAnzeige2 = An(lWert); break;
    case 124: bAnzeige3 = An(lWert); break;
    case 125: bAnzeige5 = An(lWert); break;
    case 126: bAnzeige4 = An(lWert); break;
    case 127: bSpur = An(lWert); break;
    // Codes 128, 131 and 133 turn their trail type and the trail on for a nonzero value; zero
    // clears only the type.
    case 128:
        if (lWert != 0)
            bSpur = bSpurArt4 = 1;
        else
            bSpurArt4 = 0;
        break;
    case 131:
        if (lWert != 0)
            bSpur = bSpurArt1 = 1;
        else
            bSpurArt1 = 0;
        break;
    case 133:
        if (lWert != 0)
            bSpur = bSpurArt2 = 1;
        else
            bSpurArt2 = 0;
        break;
    case 134:
    case 136:
        // The value is taken without clamping, and it also turns the path type and the trail on,
        // even for 0.
        lBahnPunkte = lWert;
        bSpurArt2 = bSpur = 1;
        break;
    case 135:
    case 137:
        // The body's trails keep their capacity until the length is passed
        // on by another change.
        lSpurLaenge = lWert;
        bSpur = bSpurArt1 = 1;
        break;
    case 151: bGravRinge = An(lWert); break;
    // Unknown codes are ignored.
    default: break;
    }
}
