/*
 * Building blocks that the accident tasks combine, with no state kept between calls. A task starts
 * with BeginneUnfall and clamps its strength with UnfallStaerke. It then damages the part and the
 * ship, plays its sounds and shows a report built from UnfallKopf and UnfallStatus.
 */
#include "tasks/UnfallHilfen.h"

#include "foundation/Mathe.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "tasks/CXAfgb.h"
#include "tasks/FlugHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

double UnfallStaerke(const double& dStaerke)
{
    if (std::isnan(dStaerke))
        return 0.0;
    // A strength of 1.7 becomes 1, and -0.2 becomes 0.
    return std::clamp(dStaerke, 0.0, 1.0);
}

CXMobile* UnfallZiel(CXMobile* pBesitzer, const CXString& sObjekt)
{
    if (pBesitzer == nullptr || sObjekt.IsEmpty())
        return pBesitzer;
    CXYphorinAreaObj* pObjekte = pBesitzer->GibObjekte();
    return pObjekte != nullptr ? pObjekte->FindeObjektNachName(sObjekt) : nullptr;
}

bool BeginneUnfall(CXAfgb* pAufgabe, CXMobile* pBesitzer, const CXString& sObjekt, CXMobile*& pZiel)
{
    pZiel = nullptr;
    if (pBesitzer == nullptr)
        return false;
    // The signal entry is cleared before the target lookup, so it is cleared even when the lookup
    // fails.
    SetzeSignalVon(pBesitzer, pAufgabe->lAufgabenTyp, 0, 0, 0);
    pZiel = UnfallZiel(pBesitzer, sObjekt);
    if (pZiel == nullptr)
    {
        pAufgabe->BeendeStandard();
        return false;
    }
    return true;
}

double UnfallZustand(const double& dFaktor, const double& c)
{
    // A product within a rounding hair of the floor is the floor: in doubles
    // 0.75 - 0.74 is 0.010000000000000009, and a strength of 0.74 on an
    // intact bay must disable the ship, not damage it.
    constexpr double kdBoden = 0.01, kdHaar = 1e-12;
    const double n = dFaktor * c;
    // Factor 0.5 and c 0.6 give 0.3, which is kept; 0.02 and 0.5 give 0.01, which is the floor.
    return n > kdBoden + kdHaar ? n : kdBoden;
}

void BeschaedigeSchiff(CXAreaMbl* s, const double& dStaerke)
{
    const double C = s->Zustand();
    // The repair gets the difference to the target condition: C 0.8 and strength 1 aim at 0.6, so
    // -0.2 is passed.
    s->Repariere(std::max((1.0 - 0.25 * dStaerke) * C, 0.01) - C);
    s->bEinschlagKlang = 1;
}

void LegeSchiffStill(CXAreaMbl* s) { s->SetzeEntfernt(true); }

double KraftWerkZustand(const CXAreaMbl* s)
{
    const CXAreaMblKraftWerk* kw = s != nullptr ? s->FindeKraftWerk() : nullptr;
    return kw != nullptr ? kw->dZustand : 0.0;
}

double TreibWerkMittel(const CXAreaMbl* s)
{
    if (s == nullptr || s->pTreibWerk == nullptr)
        return 0.0;
    // An engine at 0.6 and a tank at 0.8 give 0.7.
    return (s->pTreibWerk->dZustand + s->pTreibWerk->dTankZustand) / 2.0;
}

void SpieleUnfallKlaenge(const CXMobile* p, std::initializer_list<const char*> klaenge)
{
    for (const char* k : klaenge)
        p->SpieleKlang(CXString(k), true);
}

CXString UnfallKopf(const CXMobile* pBesitzer, const char* szSchluessel, const char* szVorgabe)
{
    CXString s = pBesitzer != nullptr ? pBesitzer->HoleText(CXString(szSchluessel)) : CXString();
    return s.IsEmpty() ? CXString(szVorgabe) : s;
}

CXString UnfallStatus(const char* szTeil, const double& dTeil, const double& dGesamt)
{
    CXString s;
    s.Format("Zustand: %s(%d%%) * Gesamt(%d%%)", szTeil, GanzTeil(dTeil * 100.0), GanzTeil(dGesamt * 100.0));
    return s;
}

void ZeigeUnfallBericht(CXMobile* pZiel, const CXString& sKopf, std::initializer_list<const char*> zeilen,
                        const CXString& sStatus)
{
    CXYphorinAreaObj* pObjekte = pZiel->GibObjekte();
    CXAreaBoj* b =
        pObjekte != nullptr ? pObjekte->ErzeugeBoj(pZiel->Ort(), klUnfallBlase, klUnfallBlaseDauer) : nullptr;
    if (b == nullptr)
        return;
    int i = 0;
    // The head line is row 0, the report lines follow from row 1 and the status takes the next
    // row, so with two lines it lands on row 3.
    b->SetzeTextZeile(i++, sKopf);
    for (const char* z : zeilen)
        b->SetzeTextZeile(i++, CXString(z));
    b->SetzeTextZeile(i, sStatus);
}
