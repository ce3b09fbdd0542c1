#include "sound/CXYpMusik.h"

#include "foundation/Konstanten.h"
#include "platform/Dateisystem.h"

CXYpMusik::CXYpMusik()
{
    sKlassenName = "CXYpMusik";
    if (Dateisystem::IstDatei((gsOrdnerKlang + "/LeierMusik05.ogg").Std()))
        for (const char* name : {"LeierMusik05", "LeierMusik08", "LeierMusik19", "LeierMusik21"})
            Registriere(name, 1);
}

CXYpMusik::~CXYpMusik() = default;

void CXYpMusik::SpieleMusik(const CXString& sName)
{
    if (sName.IsEmpty())
    {
        StoppeAlle(false, true);
        return;
    }
    if (Eintrag* e = Finde(sName))
    {
        e->bAktiv = 1;
        Spiele(sName, true);
    }
}
