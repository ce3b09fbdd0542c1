/*
 * Loads four music pieces with no queue and no start sound. SpieleMusik creates the queue on
 * demand, so SchrittWarteschlange can pass from piece to piece.
 */
#include "sound/CXYpMusik.h"

#include "foundation/CXFile.h"
#include "foundation/Konstanten.h"

#include <SFML/Audio/Sound.hpp>

CXYpMusik::CXYpMusik()
{
    sKlassenName = "CXYpMusik";
    if (!DateiExistiert(gsOrdnerKlang + "/_XMusik/LeierMusik05.ogg") || !pNamen)
        return;
    bAllesGeladen = 0;
    ListeNamen({"LeierMusik05", "LeierMusik08", "LeierMusik19", "LeierMusik21"});
    LadeKlaenge("/_XMusik", false, 0);
}

CXYpMusik::~CXYpMusik() = default;

void CXYpMusik::SpieleMusik(const CXString& sName)
{
    // An empty name stops every sound and clears every active flag.
    if (sName.GetLength() < 1)
    {
        StoppeAlle(false, true);
        return;
    }
    CXKlangEintrag* e = Eintrag(sName);
    if (!e)
        return;
    e->bAktiv = 1;
    if (!pWarteschlange)
        pWarteschlange = new CXMapStringToPtr();
    if (!pWarteschlange->Lookup(e->sName))
        pWarteschlange->SetAt(e->sName, e);
    if (e->pKlang)
        e->pKlang->play();
}
