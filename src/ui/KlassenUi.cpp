/*
 * Registers the user-interface classes with the object factory under their tag names, so a stored
 * record carrying one of these tags can be created as an object of the matching class.
 */
#include "ui/KlassenUi.h"

#include "foundation/CXObjekt.h"
#include "ui/CXLevelDialog.h"
#include "ui/CXLevelDialogs.h"
#include "ui/CXAuszug.h"
#include "ui/CXDialog.h"
#include "ui/CXDialogFenster.h"
#include "ui/CXDialogFrage.h"
#include "ui/CXDialogHinweis.h"
#include "ui/CXDialogLernen.h"
#include "ui/CXDialogOk.h"
#include "ui/CXDialogSchalter.h"
#include "ui/CXDialogVerw.h"
#include "ui/CXDialogWenn.h"
#include "ui/CXEgbEstObjDtn.h"
#include "ui/CXEgbGravFeld.h"
#include "ui/CXEgbKrrObjDtn.h"
#include "ui/CXEgbMachAreaGravi.h"
#include "ui/CXEgbMachAreaMobil.h"
#include "ui/CXEingaben.h"
#include "ui/CXOrdner.h"
#include "ui/CXOrdnerListe.h"
#include "ui/CXOrdnerOptionen.h"
#include "ui/CXSatz.h"
#include "ui/CXSatzListe.h"

void RegistriereKlassenUi()
{
    // Each entry pairs the tag string a stored record carries with CXObjekt::Neu for the matching
    // type. The table is static, so it is built once and lives for the whole program. A class
    // missing from this table cannot be created from its tag when a list is read, and per the list
    // reader's rule that fails the stream.
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXLevelDialog", CXObjekt::Neu<CXLevelDialog>},
        {"CXLevelDialogs", CXObjekt::Neu<CXLevelDialogs>},
        {"CXOrdnerOptionen", CXObjekt::Neu<CXOrdnerOptionen>},
        {"CXOrdner", CXObjekt::Neu<CXOrdner>},
        {"CXOrdnerListe", CXObjekt::Neu<CXOrdnerListe>},
        {"CXSatzListe", CXObjekt::Neu<CXSatzListe>},
        {"CXSatz", CXObjekt::Neu<CXSatz>},
        {"CXAuszug", CXObjekt::Neu<CXAuszug>},
        {"CXDialog", CXObjekt::Neu<CXDialog>},
        {"CXDialogFenster", CXObjekt::Neu<CXDialogFenster>},
        {"CXDialogHinweis", CXObjekt::Neu<CXDialogHinweis>},
        {"CXDialogSchalter", CXObjekt::Neu<CXDialogSchalter>},
        {"CXDialogFrage", CXObjekt::Neu<CXDialogFrage>},
        {"CXDialogLernen", CXObjekt::Neu<CXDialogLernen>},
        {"CXDialogOk", CXObjekt::Neu<CXDialogOk>},
        {"CXDialogWenn", CXObjekt::Neu<CXDialogWenn>},
        {"CXEingaben", CXObjekt::Neu<CXEingaben>},
        {"CXEgbEstObjDtn", CXObjekt::Neu<CXEgbEstObjDtn>},
        {"CXEgbGravFeld", CXObjekt::Neu<CXEgbGravFeld>},
        {"CXEgbKrrObjDtn", CXObjekt::Neu<CXEgbKrrObjDtn>},
        {"CXEgbMachAreaGravi", CXObjekt::Neu<CXEgbMachAreaGravi>},
        {"CXEgbMachAreaMobil", CXObjekt::Neu<CXEgbMachAreaMobil>},
        {"CXDialogVerw", CXObjekt::Neu<CXDialogVerw>},
    };
    // All 23 entries are handed over in a single call.
    CXObjekt::RegistriereKlassen(tabelle);
}
