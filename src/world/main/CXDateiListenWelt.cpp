// The file lists' work with the world: reading the world's folders, the
// list window, the save panel and saving under the typed name.

#include "ui/CXDateiListen.h"

#include "foundation/CXInfo.h"
#include "foundation/Konstanten.h"
#include "graphics/CXSfmlWindow.h"
#include "ui/CXBalken.h"
#include "ui/CXEingabeFeld.h"
#include "ui/CXFenster.h"
#include "ui/CXHauptMenue.h"
#include "ui/CXTextListenFeld.h"
#include "world/main/CXYphorinWelt.h"

namespace
{
// The helpers accept a missing menu, world or window and then give a null world, size gpkNull and
// zero rows.
CXYphorinWelt* WeltVon(const CXHauptMenue* menue) { return menue ? menue->pWelt : nullptr; }

CXPunkt FensterGroesse(const CXYphorinWelt* welt)
{
    return welt && welt->pFenster ? CXPunkt(welt->pFenster->lBreite, welt->pFenster->lHoehe) : gpkNull;
}

int ZeilenZahl(const CXDateiListen::Zeilen* z) { return z ? static_cast<int>(z->lstZeilen.size()) : 0; }
} // namespace

// With group folder g the path is gsOrdnerLvl + "/" + g + gsSprache; with no world or an empty
// group it is gsOrdnerLvl alone.
CXString CXDateiListen::GibLevelOrdner() const
{
    const CXYphorinWelt* welt = WeltVon(pHauptMenue);
    const CXString gruppe = welt ? welt->GibGruppenOrdner() : CXString();
    if (gruppe.IsEmpty())
        return gsOrdnerLvl;
    return gsOrdnerLvl + "/" + gruppe + gsSprache;
}

void CXDateiListen::BaueDateiListen()
{
    // Old lists and flags are cleared first, so a failed read leaves zero counts and no list.
    LoescheDateiListen();
    lSpielstandZahl = lLevelZahl = 0;
    LoescheFlaggen();
    const CXYphorinWelt* welt = WeltVon(pHauptMenue);
    const CXString spielstand = welt ? welt->sSpielstandEndung : gsKuerzelYp3;
    const CXString levelArt = welt ? welt->sLevelEndung : gsKuerzelLvl;
    // Saves come from gsOrdnerSave with the world's save extension, or gsKuerzelYp3 when there is
    // no world.
    plSpielstaende = LiesDateiZeilen(gsOrdnerSave, spielstand);
    lSpielstandZahl = ZeilenZahl(plSpielstaende);

    sLevelOrdner = GibLevelOrdner();
    plLevels = LiesDateiZeilen(sLevelOrdner, levelArt);
    // When the group folder gives no list, the base folder is tried with "lvx", then with the
    // usual level extension; sLevelOrdner stays the base folder.
    if (!plLevels)
    {
        sLevelOrdner = gsOrdnerLvl;
        plLevels = LiesDateiZeilen(sLevelOrdner, "lvx");
    }
    if (!plLevels)
        plLevels = LiesDateiZeilen(sLevelOrdner, levelArt);
    lLevelZahl = ZeilenZahl(plLevels);
}

void CXDateiListen::ZeigeDateiListe(const CXPunkt& pkOben, const CXString& sTitelNeu, CXBedienung* befehle,
                                    const CXString& sArt)
{
    // "Sve" picks the saves, "Lvl" the levels; any other kind or an unread list draws nothing and
    // leaves the selection state as it was.
    const Zeilen* z = sArt == "Sve" ? plSpielstaende : (sArt == "Lvl" ? plLevels : nullptr);
    if (!z)
        return;
    CXYphorinWelt* welt = WeltVon(pHauptMenue);
    CXTextListenFeld liste(FensterGroesse(welt), welt, 9, 0, 1, pkOben, sTitel, 3, "Nr, Spiel, Datum, Zeit",
                           "<R>,<M>,<M>,<M>", "25.0, 200.0, 100.0, 75.0", z->lstZeilen, 25, lErsteZeile, -1, befehle,
                           1);
    // The list is built anew each call, so its scroll position is carried from frame to frame in
    // lErsteZeile.
    lErsteZeile = liste.lErsteZeile;
    // A click on the scroll bar never selects a row.
    if (!liste.bUeberRollbalken && liste.CXRahmen::PruefeMaus(befehle))
    {
        // The file name comes from the names kept beside the rows: the shown
        // cells are split at every ",", a file name may hold one.
        CXString name;
        if (liste.lGewaehlteZeile >= 0 && liste.lGewaehlteZeile < static_cast<int>(z->lstNamen.size()))
        {
            auto it = z->lstNamen.begin();
            std::advance(it, liste.lGewaehlteZeile);
            name = *it;
        }
        // Set on any click outside the scroll bar, even when no row was hit; then sGewaehlt stays
        // empty and the title has no suffix.
        bZeileGewaehlt = 1;
        sTitel = sTitelNeu;
        sGewaehlt.Empty();
        if (!name.IsEmpty())
        {
            sTitel += " (";
            sTitel += name;
            sTitel += ") ";
            sGewaehlt = name;
        }
    }
    else
    {
        // The title is reset every frame, so the chosen name shows only while the click lasts.
        bZeileGewaehlt = 0;
        sTitel = sTitelNeu;
    }
}

void CXDateiListen::ZeigeSpeicherFeld(const CXPunkt& pkOben, const CXString& sTitelNeu, CXBedienung* befehle)
{
    CXYphorinWelt* welt = WeltVon(pHauptMenue);
    const CXPunkt fenster = FensterGroesse(welt);
    CXPunkt q;
    {
        // Each widget lives in its own block and is drawn and tested within this call; q carries
        // the window's content corner on to the entry field and the button.
        CXFenster f(fenster, welt, 9, 1, 1, pkOben, sTitelNeu, 426.0, 84.0, befehle, 0, 0.0, 0, 0, 0);
        q = f.GibInhaltsEcke();
        if (f.PruefeSchliessFeld(befehle))
        {
            if (pHauptMenue)
                pHauptMenue->bSchliessen = 1;
            // Closing also clears the hover and active flags of the field and the button.
            bEingabeUeber = bEingabeAktiv = bSpeichernUeber = 0;
        }
    }
    double h = 0.0;
    bool speichern = false;
    {
        CXEingabeFeld e(fenster, welt, 9, bEingabeAktiv, q, sSpeicherName, 0, 420.0, 0.0, befehle, 0);
        h = e.GibHoehe() + e.GibRand();
        bEingabeUeber = e.PruefeMaus(befehle) ? 1 : 0;
        // A nonzero result from Bearbeite, which edits sSpeicherName, saves at once.
        speichern = e.Bearbeite(sSpeicherName, 32, 1) != 0;
    }
    if (speichern)
        SpeichereUnterName();
    // The button sits 100 right of the content corner and one field height plus border below it.
    q = CXPunkt(q.dX + 100.0, q.dY + h);
    {
        CXBalken b(fenster, welt, 9, bSpeichernUeber, q, " Speichern >> ", 170.0, 0.0, nullptr, 0);
        bSpeichernUeber = b.PruefeMaus(befehle) ? 1 : 0;
    }
}

void CXDateiListen::SpeichereUnterName()
{
    if (sSpeicherName.IsEmpty())
        return;
    CXYphorinWelt* welt = WeltVon(pHauptMenue);
    if (!welt)
        return;
    // The full name is player#name: player "P" and name "3Mond" give "P#3Mond".
    const CXString voll = welt->sSpielerName + "#" + sSpeicherName;
    if (!CXYphorinWelt::IstGueltigerName(sSpeicherName) || !CXYphorinWelt::IstGueltigerName(voll))
    {
        if (welt->pInfo)
            welt->pInfo->Melde("Spielstand sichern: ungültiger Name, nichts geschrieben.");
        return;
    }
    // The typed name becomes the level to build (a name without a leading
    // number builds no scene).
    welt->SetzeLevelName(sSpeicherName);
    if (!welt->SpeichereSpiel(voll))
    {
        // The panel stays open with the name, so the player can try again.
        if (welt->pInfo)
        {
            CXString zeile;
            zeile.Format("Spielstand sichern .. '%s' .. Fehler!", sSpeicherName.GetBuffer());
            welt->pInfo->Melde(zeile);
        }
        return;
    }
    // On success the save mode ends, the menu is unlocked and the side panel closed; the lists are
    // read again so the new save is listed.
    if (pHauptMenue)
    {
        pHauptMenue->bSpeichernModus = 0;
        pHauptMenue->bGesperrt = 0;
        pHauptMenue->bSeitenFenster = 0;
    }
    LoescheFlaggen();
    BaueDateiListen();
}
