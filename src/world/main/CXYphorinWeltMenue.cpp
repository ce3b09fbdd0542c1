// The world's services for the game shell: level group folders and names,
// showing and hiding the three menus, and the player name with its check
// at the high-score service.

#include "world/main/CXYphorinWelt.h"

#include "foundation/CXCursor.h"
#include "foundation/CXInfo.h"
#include "foundation/CXMaus.h"
#include "profile/CXSpieler.h"
#include "profile/HighScoreProtokoll.h"
#include "sound/CXKrachVrw.h"
#include "ui/CXHauptMenue.h"
#include "ui/CXOptionenMenue.h"
#include "ui/CXStartMenue.h"

namespace
{
// Names tried with a number behind them before the last one is kept.
constexpr int klNamensVersuche = 20;
} // namespace

CXString CXYphorinWelt::GibGruppenOrdner() const
{
    CXString s;
    if (lGruppe != 0)
        s.Format("%s%d/", "Grp", lGruppe);
    return s;
}

CXString CXYphorinWelt::GibGruppenName(const int& g) const
{
    switch (g)
    {
    case 0: return Text("00074", CXString());
    case 1: return Text("00075", CXString());
    case 2: return Text("00076", CXString());
    case 3: return Text("00083", CXString());
    case -1: return CXString("Demo");
    default:
    {
        // Any other group is named by the folder of the current group.
        CXString s;
        s.Format("%s%d/", "Grp", lGruppe);
        return s;
    }
    }
}

// The common part of showing a menu: mode, pointer, cursor, pause.
void CXYphorinWelt::ZeigeMenue(std::uint8_t& bOffen, std::uint8_t& bPauseVorher, const int& lModus,
                               const bool& bAuchOhneZeiger)
{
    lWeltModus = lModus;
    CXMaus* maus = GibMaus();
    if (!bOffen || (bAuchOhneZeiger && maus && !maus->bZeigerSichtbar))
    {
        bMausZeigerGemerkt = bMausZeigerSichtbar;
        SetzeMausZeigerSichtbar(true);
        lCursorArtGemerkt = maus ? maus->lZeigerArt : 0;
        if (CXCursor* cursor = GibCursor())
            cursor->Setze(22);
    }
    bOffen = 1;
    bPauseVorher = (bPause && lSchritte == 0) ? 1 : 0;
    SetzePause(true);
}

// The common part of hiding a menu, before the menu's own resets.
void CXYphorinWelt::VerbergeMenue(const std::uint8_t& bPauseVorher)
{
    SetzePause(bPauseVorher != 0);
    LeereZeichnen();
}

// The end of hiding a menu: cursor, pointer and game mode come back.
void CXYphorinWelt::StelleNachMenueWiederHer()
{
    if (CXCursor* cursor = GibCursor())
        cursor->Setze(lCursorArtGemerkt);
    bMausZeigerSichtbar = bMausZeigerGemerkt;
    if (CXMaus* maus = GibMaus())
        maus->ZeigeZeiger(bMausZeigerGemerkt != 0);
    lWeltModus = klModusSpiel;
}

void CXYphorinWelt::ZeigeStartMenue(const bool& zeigen)
{
    if (!pStartMenue)
        return;
    if (zeigen)
    {
        ZeigeMenue(pStartMenue->bOffen, pStartMenue->bPauseVorher, klModusStartMenue, true);
        return;
    }
    // The start menu keeps its shown flag.
    VerbergeMenue(pStartMenue->bPauseVorher);
    StelleNachMenueWiederHer();
}

void CXYphorinWelt::ZeigeHauptMenue(const bool& zeigen)
{
    if (!pHauptMenue)
        return;
    if (zeigen)
    {
        ZeigeMenue(pHauptMenue->bOffen, pHauptMenue->bPauseVorher, klModusHauptMenue, false);
        pHauptMenue->lBildZaehler = 0;
        return;
    }
    VerbergeMenue(pHauptMenue->bPauseVorher);
    pHauptMenue->SetzeZustandZurueck();
    StelleNachMenueWiederHer();
    pHauptMenue->lBildZaehler = 0;
}

void CXYphorinWelt::ZeigeOptionenMenue(const bool& zeigen)
{
    if (!pOptionenMenue)
        return;
    if (zeigen)
    {
        ZeigeMenue(pOptionenMenue->bOffen, pOptionenMenue->bPauseVorher, klModusOptionen, false);
        return;
    }
    VerbergeMenue(pOptionenMenue->bPauseVorher);
    pOptionenMenue->SetzeZustandZurueck();
    StelleNachMenueWiederHer();
}

void CXYphorinWelt::SetzeSpielerName(const CXString& sName)
{
    // Without a service address no request is sent: the name is free.
    const bool bFragen = pSpieler && pSpieler->bOnline == 1 && !gHighScoreDienst.sHost.empty();
    if (bFragen && IstSpielerNameVergeben(sName, sRechnerKennung))
    {
        if (pInfo)
        {
            CXString zeile;
            zeile.Format("Hinweis: <Spielername(%s)> wird schon benutzt.", sName.GetBuffer());
            pInfo->Melde(zeile);
        }
        if (pKrach)
            pKrach->Spiele("Warnung", true);
        // A bounded number of numbered variants; the last one tried is kept
        // when all of them are taken.
        for (int k = 1; k <= klNamensVersuche; ++k)
        {
            sSpielerName.Format("%s%d", sName.GetBuffer(), k);
            if (!IstSpielerNameVergeben(sSpielerName, sRechnerKennung))
                break;
        }
    }
    else
        sSpielerName = sName;
    if (pSpieler && !(pSpieler->sSpielerName == sSpielerName))
    {
        pSpieler->sSpielerName = sSpielerName;
        pSpieler->SetzeWertungZurueck();
        pSpieler->HoleBestwerte();
    }
}
