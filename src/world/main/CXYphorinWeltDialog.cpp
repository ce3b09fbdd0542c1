// The world as the dialog elements see it: its command table, the player
// profile and the high-score service's name check.
#include "world/main/CXYphorinWelt.h"

#include "graphics/CXSfmlWindow.h"
#include "profile/CXSpieler.h"
#include "profile/HighScoreKlient.h"
#include "world/input/CXBefehle.h"
#include "world/input/CXMausImSpiel.h"

// The command table serves as the control panel, like GibBefehlsTafel. It is null before one is
// built.
CXBedienung* CXYphorinWelt::GibBedienung() { return pBefehle; }

CXBedienung* CXYphorinWelt::GibBefehlsTafel() const { return pBefehle; }

// The game pointer counts as visible only while the command table's mouse is active.
bool CXYphorinWelt::IstSpielZeigerSichtbar() const { return pBefehle != nullptr && pBefehle->IstMausAktiv(); }

bool CXYphorinWelt::IstMausUeberUebersicht() const
{
    // The mouse is fetched only after it is known to be active.
    return pBefehle != nullptr && pBefehle->IstMausAktiv() && pBefehle->GibMaus()->bUeberUebersicht != 0;
}

bool CXYphorinWelt::HatFensterFokus() const { return pFenster != nullptr && pFenster->bFokus != 0; }

// Learning goes to the player profile; without a player it is dropped.
void CXYphorinWelt::LerneDazu(const int& lKategorie, const int& lWertung)
{
    if (pSpieler != nullptr)
        pSpieler->LerneDazu(lKategorie, lWertung);
}

void CXYphorinWelt::SetzeAntwortFlag(const bool& bAn)
{
    if (pSpieler)
        pSpieler->SetzeAntwortFlag(bAn);
}

// The check is left to the global high-score function of the same name; no world state takes part.
bool CXYphorinWelt::IstSpielerNameVergeben(const CXString& sName, const CXString& sKennung)
{
    return ::IstSpielerNameVergeben(sName, sKennung);
}
