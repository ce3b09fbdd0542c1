// The options menu's page: the palette page with its back button or the
// options window with its five entries, and the choice made with a click.

#include "ui/CXOptionenMenue.h"

#include "foundation/Konstanten.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeigFarbTab.h"
#include "sound/CXKrachVrw.h"
#include "sound/CXYpKrach.h"
#include "sound/CXYpMusik.h"
#include "ui/CXBalken.h"
#include "ui/CXFenster.h"
#include "world/input/CXBefehle.h"
#include "world/main/CXYphorinWelt.h"

namespace
{
// Switches a sound set on or off; a missing set is made when allowed.
template <class Satz, class Feld>
void SchalteSatz(Feld*& pSatz, const std::uint8_t& bErlaubt)
{
    // A missing set is only created, and only when bErlaubt equals 1. That call leaves it as
    // constructed, with no toggle.
    if (!pSatz)
    {
        if (bErlaubt == 1)
            pSatz = new Satz();
        return;
    }
    const bool warAktiv = pSatz->IstAktiv();
    if (warAktiv)
        pSatz->StoppeAlle(false, false);
    // The new switch state is the opposite of whether the set was active, not of its stored flag;
    // an active set is stopped first.
    pSatz->bEingeschaltet = warAktiv ? 0 : 1;
    if (pSatz->bEingeschaltet)
        pSatz->SchrittWarteschlange();
}
} // namespace

// Draws one of two pages each call and records, in the entry flags, which entry the mouse is over.
// A mouse action of 8 then applies the choice through WendeOptionAn.
void CXOptionenMenue::ZeigeOptionenMenu()
{
    if (!pWelt)
        return;
    const CXPunkt fenster = pWelt->pFenster ? CXPunkt(pWelt->pFenster->lBreite, pWelt->pFenster->lHoehe) : gpkNull;
    CXBedienung* befehle = pWelt->pBefehle;
    if (!befehle)
        return;

    // The palette page replaces the options window until bFarbSeite is cleared.
    if (bFarbSeite)
    {
        pWelt->lWeltModus = CXYphorinWelt::klModusOptionenFarben;
        if (!pFarbTafel)
            pFarbTafel = new CXZeigFarbTab(pWelt);
        const double r = pFarbTafel->Zeichne();
        {
            // The back button's position scales with the value returned by the palette drawing:
            // (r, 4.5 r).
            CXBalken b(fenster, pWelt, 9, bZurueck, CXPunkt(r, 4.5 * r), " << OPTIONEN ", 128.0, 40.0, nullptr, 0);
            bZurueck = b.PruefeMaus(befehle) ? 1 : 0;
        }
        if (befehle->GibMausAktion() == 8)
            WendeOptionAn();
        return;
    }

    // A negative X marks a window that has not been placed yet, so it is centered on the screen.
    if (pkPosition.lX < 0)
        pkPosition = CXPunkt(fenster.dX * 0.5 - kdBreite * 0.5, fenster.dY * 0.5 - kdHoehe * 0.5);
    // The pointer kind depends on hover and drag: 28 for hovered and dragged, 22 for hovered only,
    // 21 for dragged only, 24 for neither.
    const int zeiger = bMausUeber ? (bGezogen ? 28 : 22) : (bGezogen ? 21 : 24);
    if (befehle->GibZeigerArtWunsch() != zeiger)
        befehle->SetzeZeigerArtWunsch(zeiger);

    CXPunkt slot[5];
    {
        CXFenster f(fenster, pWelt, 13, 1, 1, pkPosition, " O P T I O N E N ", kdBreite, kdHoehe, befehle, 0, 0.0, 0, 0,
                    0);
        bGezogen = f.bGezogen;
        pkPosition = f.GibObenLinks();
        // Entry slots sit 20 pixels in from the left edge and 60 pixels apart below the header.
        // Example: entry 2 is at top + header height + 140.
        for (int k = 0; k < 5; ++k)
            slot[k] = CXPunkt(pkPosition.dX + 20.0, pkPosition.dY + f.dKopfHoehe + 20.0 + 60.0 * k);
        bMausUeber = f.PruefeMaus(befehle) ? 1 : 0;
        bSchliessen = f.PruefeSchliessFeld(befehle) ? 1 : 0;
    }
    const bool musik = pWelt->pMusik && pWelt->pMusik->IstAktiv();
    const bool krach = pWelt->pKrach && pWelt->pKrach->IstAktiv();
    struct Eintrag
    {
        const char* szText;
        std::uint8_t* pFlag;
    } const eintraege[5] = {
        {" F A R B E N >> ", &bFarben},
        {musik ? " M U S I K (EIN) " : " M U S I K (AUS) ", &bMusik},
        {krach ? " K R A C H (EIN) " : " K R A C H (AUS) ", &bKrach},
        {" GRAVITATIONS-LINIEN >> ", &bGravLinien},
        {" << H A U P T M E N Ü ", &bHauptMenue},
    };
    for (int k = 0; k < 5; ++k)
    {
        std::uint8_t& flag = *eintraege[k].pFlag;
        CXBalken b(fenster, pWelt, 9, flag, slot[k], eintraege[k].szText, 216.0, 40.0, nullptr, 0);
        // An entry's flag is set only when the window and that entry are both under the mouse. At
        // most one choice is therefore normally pending when action 8 arrives.
        flag = (bMausUeber && b.PruefeMaus(befehle)) ? 1 : 0;
    }
    if (befehle->GibMausAktion() == 8)
        WendeOptionAn();
}

void CXOptionenMenue::WendeOptionAn()
{
    if (!pWelt)
        return;
    CXYphorinWelt& welt = *pWelt;
    CXBefehle* befehle = welt.pBefehle;
    // Close, gravity lines and back all hide the menu. Gravity lines also deletes command 153, and
    // back deletes command 19.
    if (bSchliessen || bGravLinien || bZurueck)
    {
        if (befehle && bGravLinien)
            befehle->Loesche(153);
        if (befehle && bZurueck)
            befehle->Loesche(19);
        welt.ZeigeOptionenMenue(false);
    }
    else if (bHauptMenue)
    {
        welt.ZeigeOptionenMenue(false);
        welt.ZeigeHauptMenue(true);
    }
    else
    {
        // Several flags may apply in one call: colours opens the palette page, and music and noise
        // are toggled under their permission switches.
        if (bFarben)
            bFarbSeite = 1;
        if (bMusik)
            SchalteSatz<CXYpMusik>(welt.pMusik, gbMusikErlaubt);
        if (bKrach)
        {
            SchalteSatz<CXYpKrach>(welt.pKrach, gbKrachErlaubt);
            // A sound set that has just been switched on plays the weapon sound as audible
            // feedback.
            if (welt.pKrach && welt.pKrach->IstAktiv())
            {
                welt.pKrach->SetzeLautstaerkeUndTonhoehe("WaffeSpannen", 100.0, 1.0);
                welt.pKrach->Spiele("WaffeSpannen", true);
            }
        }
    }
    // The click is consumed so that the choice is not applied again on the next call.
    if (befehle)
        befehle->Loesche(8);
}
