#include "ui/KlassenUi.h"

#include "foundation/CXObjekt.h"
#include "ui/CXLevelDialog.h"
#include "ui/CXLevelDialogs.h"

void RegistriereKlassenUi()
{
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXLevelDialog", CXObjekt::Neu<CXLevelDialog>},
        {"CXLevelDialogs", CXObjekt::Neu<CXLevelDialogs>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
