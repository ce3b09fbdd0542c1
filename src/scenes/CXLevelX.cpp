/*
 * Holds the simple parts of the scene dispatcher: the world pointer, reading a scene number from a
 * level name, drawing a craft type, and the common reset of a play area before a demonstration
 * scene.
 */
#include "scenes/CXLevelX.h"

#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "navigation/CXMarks.h"
#include "scenes/SzenenBau.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <climits>

CXLevelX::CXLevelX(CXYphorinWelt* pW) : pWelt(pW) {}

// Only clears the pointer; the world is not deleted.
CXLevelX::~CXLevelX() { pWelt = nullptr; }

int CXLevelX::LevelNummer(const CXString& sName)
{
    // Read as a C integer; a number out of the int range gives 0.
    const long long n = sName.ToLongLong();
    return n < INT_MIN || n > INT_MAX ? 0 : static_cast<int>(n);
}

CXString CXLevelX::ZufallsMobilTyp(CXZufall& zufall)
{
    static const char* const kTypen[] = {"PINASSE",       "BARKASSE",       "NAHAUFKLARER",   "AUFKLARER",
                                         "FERNAUFKLARER", "AREAMOBIL1KTRD", "AREAMOBIL1KTGT", "AREAMOBIL1KTBG",
                                         "AREAMOBIL",     "TANKERKWTW",     "TANKERKW",       "TANKERTW"};
    // The span is 11: the last word comes up only for the pool value 100.
    const int i = zufall.GanzZahl(0, 11);
    // The clamp keeps any index the draw returns inside the 12-entry table.
    return CXString(kTypen[std::clamp(i, 0, 11)]);
}

void BereiteDemoAreaVor(CXYphorinArea* pArea, const int& lRandModus)
{
    if (!pArea)
        return;
    CXYphorinArea& area = *pArea;
    CXLevelX::SetzeWeltPause(pArea, false);
    SzenenBau::ErneuereUebersicht(area);

    SzenenBau::SetzeDemoSchalter(area);

    area.SetzeMarkenAktiv(0);
    area.SetzeStatistikAktiv(1);
    area.bZeitMessung = 1;

    // Marking displays are cleared only when the area has an object store.
    if (area.pObjekte)
        SzenenBau::LoescheMarkenAnzeigen(area.pObjekte->GibMarks());
    area.bBahnBeobachtungPlaneten = area.bBahnBeobachtungAsteroiden = 0;
    area.SetzeGravFeldAnzeige(0);

    area.lRandModus = lRandModus;
    // Called after lRandModus is set, so the border text describes the new mode.
    area.SetzeRandBedingungText();

    area.dStossAsteroid = 0.5;
    area.dStossPlanet = 0.7;
    area.dStossGravitator = 0.9;
    area.dStossMobil = 1.0;
    area.dVerdichtFaktor = 1.0;

    if (CXElemente* pElemente = area.GibElemente())
    {
        pElemente->dDichteFaktor = 1.0;
        // Recomputed after the density factor is reset, so the constants use 1.0; the scale is set
        // afterwards.
        pElemente->BerechneKonstanten();
        pElemente->SetzeSkalierung(1.0);
    }
}
