// The scene dispatcher and the builders' view of the world: they reset the
// world's statistics and write its level names, scene time and pause state,
// so they sit beside the world.
#include "scenes/CXLevelX.h"

#include "foundation/CXInfo.h"
#include "graphics/CXSfmlWindow.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXYphorinStatistik.h"
#include "world/main/CXYphorinWelt.h"

// Builds the numbered scene into the active area. It needs a world, an active field of area kind 0
// and a random source. The field and statistics are reset before the scene number is checked, so
// an unknown number, or a field that is not a CXYphorinArea, returns false and leaves the area
// emptied.
bool CXLevelX::BaueDemoSzene(const int& lSzene, const bool& bSolo)
{
    if (!pWelt || !pWelt->pAktivesFeld || !pWelt->pZufall || pWelt->pAktivesFeld->lAreaArt != 0)
        return false;
    // The reset comes first so that every builder starts from an empty field.
    pWelt->pAktivesFeld->SetzeZurueck();
    if (pWelt->pStatistik)
        pWelt->pStatistik->SetzeZurueck();
    else
        pWelt->SetzeStatistikZurueck();
    CXYphorinArea* a = dynamic_cast<CXYphorinArea*>(pWelt->pAktivesFeld);
    if (!a)
        return false;
    CXZufall* z = pWelt->pZufall;
    // Scene 1 builds the asteroid field with this false flag in place of bSolo; scene 1001 passes
    // bSolo.
    const bool nie = false;
    int modus = 0;

    switch (lSzene)
    {
    case 1: BaueSzeneAsteroidenfeld(a, z, nie); return true;
    case 1000: BaueSzeneAreaMobilSchau(a, z, bSolo); return true;
    case 1001: BaueSzeneAsteroidenfeld(a, z, bSolo); return true;
    case 1002: BaueSzeneAsteroidenMobile(a, z, bSolo); return true;
    case 1003: BaueSzenePlanetentreffen(a, z, bSolo); return true;
    case 1004: BaueSzenePlanetenMobile(a, z, bSolo); return true;
    case 1005: BaueSzeneGravitatorenrennen(a, z, bSolo); return true;
    case 1006: BaueSzeneGravitatorenMobile(a, z, bSolo); return true;
    case 1050: BaueSonnenSzene1(a, z); return true;
    case 1051: BaueSonnenSzene2(a, z); return true;
    case 1052: BaueSonnenSzene3(a, z); return true;
    case 1053: BaueSonnenSzene4(a, z); return true;
    case 1054: BaueSonnenSzene5(a, z); return true;
    case 1055: BaueSonnenSzene6(a, z); return true;
    case 1056: BaueSonnenSzene7(a, z); return true;
    case 1057: BaueSonnenSzene8(a, z); return true;
    case 1070: BaueBahnellipseSzene1(a, z); return true;
    case 1071: BaueBahnellipseSzene2(a, z); return true;
    case 1072: BaueBahnellipseSzene3(a, z); return true;
    case 1073: BaueBahnellipseSzene4(a, z); return true;
    case 1074: BaueBahnellipseSzene5(a, z); return true;
    case 1075: BaueBahnellipseSzene6(a, z); return true;
    case 1076: BaueBahnellipseSzene7(a, z); return true;
    case 1077: BaueBahnellipseSzene8(a, z); return true;
    case 1060:
        // The three comet scenes form a cycle, 1060 to 1061 to 1062 and back to 1060, through the
        // follow-level name.
        SetzeFolgeLevel("1061:BILDSCHIRM_SCHONER_KOMET_2");
        SetzeAktuellenLevelName("1060:BILDSCHIRM_SCHONER_KOMET_1");
        BaueKometenSzene(a, z);
        return true;
    case 1061:
        SetzeFolgeLevel("1062:BILDSCHIRM_SCHONER_KOMET_3");
        SetzeAktuellenLevelName("1061:BILDSCHIRM_SCHONER_KOMET_2");
        BaueKometenSzene(a, z);
        return true;
    case 1062:
        SetzeFolgeLevel("1060:BILDSCHIRM_SCHONER_KOMET_1");
        SetzeAktuellenLevelName("1062:BILDSCHIRM_SCHONER_KOMET_3");
        BaueKometenSzene(a, z);
        return true;
    case 1100: BaueAntriebslosSzene1(a, z); return true;
    case 1101: BaueAntriebslosSzene2(a, z); return true;
    case 1102: BaueAntriebslosSzene3(a, z); return true;
    case 1110: BaueBlindgedrehtSzene1(a, z); return true;
    case 1111: BaueBlindgedrehtSzene2(a, z); return true;
    case 1112: BaueBlindgedrehtSzene3(a, z); return true;
    case 1120: BaueFeuerFreiSzene1(a, z); return true;
    case 1121: BaueFeuerFreiSzene2(a, z); return true;
    case 1122: BaueFeuerFreiSzene3(a, z); return true;
    case 1123: BaueFeuerFreiSzene4(a, z); return true;
    case 1130:
    case 1131:
    case 1132:
    case 1133:
    case 1134:
    {
        // The survey scenes differ only in the moons' mass factor; their
        // names and time are set here.
        static const double kFaktor[5] = {0.625, 1.125, 2.25, 4.5, 9.0};
        // Example: scene 1134 gives i = 4, the name "1134:..._5", the follow level 1130 + 5 % 5 =
        // 1130 named "..._1", and a factor of 9.0. Scene time is 2400 ticks.
        const int i = lSzene - 1130;
        CXString name, folge;
        name.Format("%d:BILDSCHIRM_SCHONER_VERMESSEN_%d", lSzene, i + 1);
        folge.Format("%d:BILDSCHIRM_SCHONER_VERMESSEN_%d", 1130 + (i + 1) % 5, (i + 1) % 5 + 1);
        SetzeAktuellenLevelName(name);
        SetzeFolgeLevel(folge);
        SetzeSzenenZeit(2400);
        BaueVermessungSzene(kFaktor[i], a, z);
        return true;
    }
    default: break;
    }

    // The system series: the tens digit picks the series mode, the units
    // digit the scene of the series.
    switch (lSzene / 10)
    {
    // Example: 1021 gives tens 102, so mode 2, and unit 1 builds BaueSystemSzene2. 1025 has mode 2
    // but unit 5, so it falls through to false.
    case 102: modus = 2; break;
    case 103: modus = 3; break;
    case 104: modus = 4; break;
    case 108: modus = 8; break;
    case 109: modus = 9; break;
    default: break;
    }
    if (modus != 0)
        switch (lSzene % 10)
        {
        case 0: BaueSystemSzene1(a, z, modus); return true;
        case 1: BaueSystemSzene2(a, z, modus); return true;
        case 2: BaueSystemSzene3(a, z, modus); return true;
        default: break;
        }
    // Any other number (1124 to 1129 among them) leaves the reset area empty.
    return false;
}

void CXLevelX::SetzeAktuellenLevelName(const CXString& s)
{
    if (pWelt)
        pWelt->SetzeAktuellenLevelName(s);
}

// An empty name leaves the previous follow level in place.
void CXLevelX::SetzeFolgeLevel(const CXString& s)
{
    if (pWelt && !s.IsEmpty())
        pWelt->sFolgeLevel.Format("%s", s.GetBuffer());
}

// Both the limit and the remaining time start at the given tick count.
void CXLevelX::SetzeSzenenZeit(const int& lTicks)
{
    if (!pWelt)
        return;
    pWelt->lZeitLimit = lTicks;
    pWelt->lRestZeit = lTicks;
}

CXPunkt CXLevelX::GibBildschirm() const
{
    // With no window, or with a width or height of 0 or less, the fixed fallback size is returned.
    const CXSfmlWindow* f = pWelt ? pWelt->pFenster : nullptr;
    if (!f || f->lBreite <= 0 || f->lHoehe <= 0)
        return CXPunkt(klOhneFensterBreite, klOhneFensterHoehe);
    return CXPunkt(f->lBreite, f->lHoehe);
}

CXInfo* CXLevelX::GibInfo() const { return pWelt ? pWelt->pInfo : nullptr; }

void CXLevelX::SetzeWeltLevel(const int& n)
{
    if (pWelt)
        pWelt->SetzeLevel(n);
}

void CXLevelX::SetzeWeltPause(CXYphorinArea* pArea, const bool& bPause)
{
    // This uses the given area's world, not pWelt, and does nothing when either is missing.
    if (pArea && pArea->pWelt)
        pArea->pWelt->SetzePause(bPause);
}
