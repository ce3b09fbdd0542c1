// The player profile's work that reads the world: the answer switch, the
// score reset by level group, the per-frame scoring of the player's ship, the
// level end and the exchange of best values with the high-score service.
#include "profile/CXSpieler.h"

#include "foundation/CXInfo.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaBoj.h"
#include "profile/CXYphorinHighScore.h"
#include "profile/CXYphorinInet.h"
#include "profile/HighScoreKlient.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "world/field/CXYphorinArea.h"
#include "world/field/CXYphorinSpielFeld.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <vector>

namespace
{
// Fill of one tank in percent; a tank without capacity reads as empty.
double FuellProzent(const CXAreaMblTank& t) { return t.dKapazitaet != 0.0 ? t.dInhalt / t.dKapazitaet * 100.0 : 0.0; }

// The fuel tank of the power plant plus the propellant tank of the engine,
// 200 with both full. A ship without one of them counts that tank as full,
// so a missing part costs no points.
double TankWert(const CXAreaMbl* pMbl)
{
    const CXAreaMblKraftWerk* kw = pMbl->FindeKraftWerk();
    const CXAreaMblTreibWerk* tw = pMbl->TreibWerk();
    return (kw ? FuellProzent(*kw) : 100.0) + (tw ? FuellProzent(*tw) : 100.0);
}

// Posts the world's text for the given key to the info display, and does nothing when there is no
// world or no info display.
void Melde(CXYphorinWelt* pWelt, const char* schluessel)
{
    if (pWelt && pWelt->pInfo)
        pWelt->pInfo->Melde(pWelt->Text(schluessel, ""));
}
}

// Stores the flag first. Only a zero value goes further, and only when the active field has a
// level-end record; then entry 31 of that record's lock array is set.
void CXSpieler::SetzeAntwortFlag(const std::uint8_t& wert)
{
    bAntwort = wert;
    if (wert || !pWelt || !pWelt->pAktivesFeld || !pWelt->pAktivesFeld->pLevelFertig)
        return;
    pWelt->pAktivesFeld->pLevelFertig->bSperre[31] = 1;
}

// Clears the bonus and the first five scores through the block helpers. Entries 6 to klWertungen
// get a default score carrying the base points at the same index. The short entries take levels 9
// and 10 at indices 0 and 1, with base points from gaLevelBasisPunkte[8] and [9].
void CXSpieler::SetzeWertungZurueck()
{
    lBonus = 0;
    SetzeLevelBlockZurueck01(0);
    SetzeLevelBlockZurueck02(0);
    SetzeLevelBlockZurueck03(0);
    SetzeLevelBlockZurueck04(0);
    SetzeLevelBlockZurueck05(0);
    for (int n = 6; n <= klWertungen; ++n)
    {
        aWertung[n - 1] = LevelWertung();
        aWertung[n - 1].lBasisPunkte = gaLevelBasisPunkte[n - 1];
    }
    for (int n = 9; n <= 10; ++n)
    {
        aWertungKurz[n - 9] = LevelWertungKurz();
        aWertungKurz[n - 9].lBasisPunkte = gaLevelBasisPunkte[n - 1];
    }
    // Level records belong to the first level group.
    if (pWelt && pWelt->lGruppe != 1 && pWelt->lGruppe != -1)
    {
        lPunkte01_10 = lPunkte11_20 = lPunkte21_30 = 0;
        return;
    }
    // Only group 1, or a group of -1, reaches here. It resets the last score to 1000 and wipes
    // every level record.
    lLetztePunkte = 1000;
    for (int i = 0; i < klLevel; ++i)
    {
        // Slot 0 holds the total over all levels, which BeendeLevel refills. All other slots start
        // unnamed.
        aLevel[i].sName = i == 0 ? "GESAMT" : "LEER";
        aLevel[i].lMal = aLevel[i].lBester = aLevel[i].lLevelNr = aLevel[i].lVorher = 0;
    }
    lPunkte01_10 = lPunkte11_20 = lPunkte21_30 = 0;
}

void CXSpieler::BewerteLevel(CXAreaMbl* pMbl, const int& lLevelNr)
{
    if (static_cast<std::uint32_t>(lLevelNr) > static_cast<std::uint32_t>(lHoechsterLevel))
        lHoechsterLevel = lLevelNr;
    // Without a ship, only the level's point sum is cleared. Levels 1 to klWertungen use aWertung;
    // higher levels up to 10 use aWertungKurz at lLevelNr - 9, so level 9 maps to index 0.
    if (!pMbl)
    {
        if (lLevelNr >= 1 && lLevelNr <= klWertungen)
            aWertung[lLevelNr - 1].lPunktSumme = 0;
        else if (lLevelNr > klWertungen && lLevelNr <= 10)
            aWertungKurz[lLevelNr - 9].lPunktSumme = 0;
        return;
    }
    const int strecke = GanzTeil(pMbl->dWegStrecke);
    const CXYphorinArea* area = pMbl->pArea;
    const int frames = area ? static_cast<int>(area->ulBildZaehler) : 0;
    const double tank = TankWert(pMbl);
    // Countdown hints at the ship from the level time left: a warning 30
    // seconds before the end, then the seconds every 25 frames.
    if (pWelt)
    {
        const std::uint32_t r = static_cast<std::uint32_t>(pWelt->lRestZeit);
        // At 750 ticks left (30 seconds at 25 ticks each), a bubble lasting 150 shows the warning
        // text. Its second line is formatted with 30.
        if (r == 750u)
        {
            if (CXAreaBoj* b = ErzeugeBlase(pMbl->pArea, pMbl->pkOrg, 150))
            {
                b->SetzeTextZeile(0, pWelt->Text("00087", ""));
                CXString zeile;
                zeile.Format(pWelt->Text("00088", "").GetBuffer(), 30);
                b->SetzeTextZeile(1, zeile);
            }
        }
        else if (r <= 250u && r % 25u == 0u)
        {
            if (CXAreaBoj* b = ErzeugeBlase(pMbl->pArea, pMbl->pkOrg, 50))
            {
                CXString zeile;
                zeile.Format("%d", static_cast<int>(r / 25u));
                b->SetzeTextZeile(0, zeile);
            }
        }
    }
    // Scoring runs only for levels 1 to 10, after the highest level and the countdown have been
    // handled.
    if (lLevelNr >= 1 && lLevelNr <= 10)
        WerteLevel(lLevelNr, tank, frames, strecke);
}

void CXSpieler::BeendeLevel(const std::uint8_t& bErfolg)
{
    if (!pWelt)
        return;
    const int level = pWelt->lLevel;
    // Only a success value of exactly 1 and a level index inside the record array are counted.
    if (level < 0 || level >= klLevel || bErfolg != 1)
        return;
    SpielerLevel& r = aLevel[level];
    r.sName = pWelt->sAktuellerLevel;
    ++r.lMal;
    const std::int32_t vorher = r.lBester;
    // A score is a new best on the first play with no stored best, or when the last score beats
    // the stored best as unsigned numbers. For example, a best of 800 and a last score of 1000
    // gives a new best.
    const bool neu = (r.lMal <= 1 && r.lBester == 0) ||
                     static_cast<std::uint32_t>(lLetztePunkte) > static_cast<std::uint32_t>(r.lBester);
    std::int32_t wert = r.lBester;
    if (neu)
        wert = lLetztePunkte;
    else
        Melde(pWelt, "00084");
    r.lLevelNr = level;
    r.lVorher = vorher;
    r.lBester = wert;

    // The total and the online exchange run only in a started game and never for slot 0, which is
    // the total itself.
    if (pWelt->bSpielGestartet != 1 || level < 1)
        return;
    if (!neu)
    {
        Melde(pWelt, "00069");
        return;
    }
    SpielerLevel& g = aLevel[0];
    ++g.lMal;
    g.lLevelNr = level;
    g.lVorher = g.lBester;
    const std::uint32_t hoechster = static_cast<std::uint32_t>(lHoechsterLevel);
    // The total's best becomes the sum of bests from level 1 up to the highest level reached,
    // capped at the last slot index.
    g.lBester = SummeBester(1, static_cast<int>(std::min<std::uint32_t>(hoechster, klLevel - 1)));
    if (bOnline != 1)
        return;
    if (!HalteHighScore())
    {
        Melde(pWelt, "00069");
        return;
    }
    // Only accepted points trigger the ranking fetch. The fetch runs while the CXYphorinInet
    // object lives in the inner scope, and each returned line is posted.
    const bool angenommen = SendeLevelPunkte(pWelt->sSpielerName, pWelt->sRechnerKennung, 0, level, r.lBester);
    if (angenommen)
    {
        Melde(pWelt, "00068");
        std::vector<CXString> zeilen;
        {
            CXYphorinInet inet;
            HoleRangliste(zeilen, klRanglistenPlaetze, pWelt->sSpielerName);
        }
        if (pWelt->pInfo)
            for (const CXString& z : zeilen)
                pWelt->pInfo->Melde(z);
    }
    // pHighScore is deleted and set to null after every send, whether accepted or not.
    delete pHighScore;
    pHighScore = nullptr;
    if (!angenommen)
        Melde(pWelt, "00069");
}

int CXSpieler::HoleBestwerte()
{
    if (!pWelt || !pWelt->bSpielGestartet)
        return 0;
    const int level = pWelt->lLevel;
    // The cached bests are cleared before any fetch. Offline, they stay empty and lBestPunkte ends
    // at 0.
    lLevelBestPunkte = 0;
    sBesterGesamt.Empty();
    sBesterLevel.Empty();
    int r = 0;
    if (bOnline == 1 && HalteHighScore())
    {
        CXYphorinInet inet;
        r = HoleBestPunkte(sBesterGesamt, level, sBesterLevel, lLevelBestPunkte);
        // A negative answer switches the player offline and counts as no points. The code then
        // takes the offline path below.
        if (r < 0)
        {
            bOnline = 0;
            r = 0;
        }
    }
    lBestPunkte = r;
    if (bOnline == 1)
        return GleicheAb();
    if (pWelt->pInfo)
        Melde(pWelt, "00077");
    return 0;
}

int CXSpieler::GleicheAb()
{
    if (bOnline != 1 || !HalteHighScore() || !pWelt)
        return 0;
    const int level = pWelt->lLevel;
    // The current level's slot is named before the fetch, so HoleLevelPunkte receives the records
    // with that name filled in.
    if (level >= 0 && level < klLevel)
        aLevel[level].sName = pWelt->sAktuellerLevel;
    const int r = HoleLevelPunkte(pWelt->sSpielerName, level, aLevel);
    // Only a nonzero result recomputes the three group sums, for levels 1–10, 11–20 and 21–30.
    if (r != 0)
    {
        lPunkte01_10 = SummeBester(1, 10);
        lPunkte11_20 = SummeBester(11, 20);
        lPunkte21_30 = SummeBester(21, 30);
        Melde(pWelt, "00078");
    }
    return r;
}

// Returns null without an area or object store. Otherwise it returns a new object of kind 100004
// at the point, with the given duration.
CXAreaBoj* CXSpieler::ErzeugeBlase(CXYphorinArea* pArea, const CXPunkt& pkOrt, const int& lDauer)
{
    if (!pArea || !pArea->pObjekte)
        return nullptr;
    return pArea->pObjekte->ErzeugeBoj(pkOrt, 100004, lDauer);
}
