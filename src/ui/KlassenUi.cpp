#include "ui/KlassenUi.h"

#include "foundation/CXObjekt.h"
#include "ui/CXLevelDialog.h"
#include "ui/CXLevelDialogs.h"
#include "ui/CXAuszug.h"
#include "ui/CXOrdner.h"
#include "ui/CXOrdnerListe.h"
#include "ui/CXOrdnerOptionen.h"
#include "ui/CXSatz.h"
#include "ui/CXSatzListe.h"

void RegistriereKlassenUi()
{
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXLevelDialog", CXObjekt::Neu<CXLevelDialog>},
        {"CXLevelDialogs", CXObjekt::Neu<CXLevelDialogs>},
        {"CXOrdnerOptionen", CXObjekt::Neu<CXOrdnerOptionen>},
        {"CXOrdner", CXObjekt::Neu<CXOrdner>},
        {"CXOrdnerListe", CXObjekt::Neu<CXOrdnerListe>},
        {"CXSatzListe", CXObjekt::Neu<CXSatzListe>},
        {"CXSatz", CXObjekt::Neu<CXSatz>},
        {"CXAuszug", CXObjekt::Neu<CXAuszug>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
