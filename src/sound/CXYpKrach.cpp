/*
 * Loads the effect set from gsOrdnerKlang + "/_XKrach/" with no queue. If the first file is
 * missing, the name list stays empty and bAllesGeladen stays 0, so IstAktiv is false.
 */
#include "sound/CXYpKrach.h"

#include "foundation/CXFile.h"
#include "foundation/Konstanten.h"

CXYpKrach::CXYpKrach()
{
    sKlassenName = "CXYpKrach";
    // Without the first file the whole set stays empty and silent.
    if (!DateiExistiert(gsOrdnerKlang + "/_XKrach/SoundLaden1.ogg") || !pNamen)
        return;
    bAllesGeladen = 0;
    ListeNamen({"SoundLaden1",
                "Warnung",
                "Achtung",
                "Diingg1",
                "Diingg2",
                "Diingg3",
                "Diingg01",
                "Diingg02",
                "Diingg03",
                "Djjiieeeng",
                "RandZoom",
                "DoppelKlick",
                "SieHabenDasZielErreicht",
                "StossGrv",
                "ImplosionGrv",
                "ExplosionGrv",
                "ZerstorungGrv",
                "EinschlagGrv",
                "ExNachKlang",
                "TreibWerkEin",
                "TreibWerkLauft",
                "TreibWerkAus",
                "Tanken",
                "WaffeLaden",
                "WaffeSpannen",
                "WaffeBereit",
                "WaffeFeuern1",
                "WaffeFeuern2",
                "WaffeFeuern3",
                "EinschlagMbl",
                "EinschlagA1",
                "StossMbl",
                "StossA1",
                "ZerstorungMbl",
                "ZerstorungA1"});
    // Start number 2 counts positions, loaded or not, so the second listed name plays even when
    // the first file failed.
    LadeKlaenge("/_XKrach", false, 2);
}

CXYpKrach::~CXYpKrach() = default;
