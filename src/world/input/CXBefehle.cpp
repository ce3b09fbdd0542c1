// Player command table: triggers, ageing, the input tick's polls and the
// dispatch by world mode.

#include "world/input/CXBefehle.h"

#include "graphics/CXSfmlWindow.h"
#include "platform/Piepser.h"
#include "ui/CXHauptMenue.h"
#include "ui/CXOptionenMenue.h"
#include "ui/CXStartMenue.h"
#include "world/input/CXMausImSpiel.h"
#include "world/input/CXTastaturImSpiel.h"
#include "world/main/CXYphorinWelt.h"

#include <SFML/Graphics/RenderWindow.hpp>

// The mouse is reset first, then given the main window's render window and Arial font when the
// world has a window, and only after that initialised; its world pointer is set after Init. The
// table starts with every entry idle and nothing pending.
CXBefehle::CXBefehle(CXYphorinWelt* welt)
{
    pWelt = welt;
    pTastatur = new CXTastaturImSpiel();
    pTastatur->pWelt = welt;
    pMaus = new CXMausImSpiel();
    pMaus->Zuruecksetzen();
    if (welt && welt->pFenster)
    {
        pMaus->pFenster = welt->pFenster->pFenster;
        pMaus->pSchrift = welt->pFenster->pSchriftArial;
    }
    pMaus->Init();
    pMaus->pWelt = welt;
    bAnstehend = 0;
}

// The table owns the keyboard and mouse it built and deletes them; the world is only referenced
// and is left alone.
CXBefehle::~CXBefehle()
{
    delete pTastatur;
    pTastatur = nullptr;
    delete pMaus;
    pMaus = nullptr;
    pWelt = nullptr;
}

void CXBefehle::Zaehle(const int& n)
{
    // The count only ever grows; it wraps instead of overflowing.
    tabBefehle[n].lAnzahl = static_cast<std::int32_t>(static_cast<std::uint32_t>(tabBefehle[n].lAnzahl) + 1u);
}

// n must lie in 0..220, as nothing here checks it. A locked entry keeps its state and count; an
// entry already at 1 or 2 is set back to 1 and counted again.
void CXBefehle::LoeseAus(const int& n)
{
    if (tabBefehle[n].lZustand < 0)
        return;
    tabBefehle[n].lZustand = 1;
    bAnstehend = 1;
    Zaehle(n);
}

// State 2 is aged to 1 by the Altere at the start of the next input tick, so the command is still
// seen as triggered when that tick dispatches: 2, then Altere, then 1 for the handlers.
bool CXBefehle::LoeseVerzoegertAus(const int& n)
{
    if (n < 0 || n >= klAnzahl || tabBefehle[n].lZustand < 0)
        return false;
    tabBefehle[n].lZustand = 2;
    bAnstehend = 1;
    Zaehle(n);
    return true;
}

void CXBefehle::Loesche(const int& n) { tabBefehle[n].lZustand = 0; }

// Examples: 2 becomes 1 and 1 becomes 0, both giving true; 0, or a lock such as -3, stays as it is
// and gives false.
bool CXBefehle::Verbrauche(const int& n)
{
    if (tabBefehle[n].lZustand < 1)
        return false;
    --tabBefehle[n].lZustand;
    return true;
}

bool CXBefehle::IstStrg() const { return pTastatur && pTastatur->bStrg; }

bool CXBefehle::IstAlt() const { return pTastatur && pTastatur->bAlt; }

bool CXBefehle::IstMausAktiv() const { return pMaus && pMaus->bZeigerSichtbar; }

// Each nonzero state moves one step: 1 becomes 0, 2 becomes 1 and a lock of -3 becomes -2, so a
// negative state locks n for that many ticks. Entries 0 to 13 never make the result true.
bool CXBefehle::Altere()
{
    bool anstehend = false;
    for (int n = 0; n < klAnzahl; ++n)
    {
        std::int32_t& z = tabBefehle[n].lZustand;
        if (z == 0)
            continue;
        if (n > 13)
            anstehend = true;
        z += z > 0 ? -1 : 1;
    }
    return anstehend;
}

bool CXBefehle::EingabeTakt(const bool& anstehend, std::uint8_t& bEnde)
{
    bool m = false;
    if (pMaus)
    {
        const bool a = pMaus->ErzeugeBefehle(*this);
        pMaus->BerechneFeldPunkt();
        if (a)
            bEnde = 1;
        m = true;
    }
    bool k = false;
    if (pTastatur)
    {
        k = pTastatur->Abfrage();
        if (k)
            bEnde = 1;
    }
    // A key or button press the window reported counts even when it was
    // released again before the poll above.
    if (pMaus && pMaus->NimmGemeldetenDruck())
        bEnde = 1;
    if (pTastatur && pTastatur->NimmGemeldetenDruck())
        bEnde = 1;
    // With a mouse m is always true, so the dispatch is called every tick; it still acts only when
    // bAnstehend was set by a trigger. bEnde is only ever set here, never cleared.
    const bool ergebnis = m || anstehend || k;
    bLetzteEingabe = ergebnis;
    if (ergebnis)
        Verteile();
    return ergebnis;
}

void CXBefehle::Verteile()
{
    if (!pWelt || !bAnstehend)
        return;
    // Cleared before the handlers run, so a trigger made by a handler stays pending for the next
    // tick.
    bAnstehend = 0;
    CXYphorinWelt& welt = *pWelt;

    switch (welt.lWeltModus)
    {
    case CXYphorinWelt::klModusSpiel: SpielBefehle(); break;
    case CXYphorinWelt::klModusStartMenue:
        if (!welt.pStartMenue)
            break;
        // Closing the start menu clears the command that opened it (16).
        if (GibZustand(32) > 0)
        {
            welt.ZeigeStartMenue(false);
            Loesche(16);
        }
        if (GibZustand(17) > 0)
        {
            welt.ZeigeStartMenue(false);
            welt.ZeigeHauptMenue(true);
            Loesche(17);
        }
        break;
    case CXYphorinWelt::klModusHauptMenue:
        if (!welt.pHauptMenue)
            break;
        // Here 32 clears itself; in the start and options menus it closes the menu but stays set
        // until Altere lowers it.
        if (GibZustand(32) > 0)
        {
            welt.ZeigeHauptMenue(false);
            Loesche(32);
        }
        // While the main menu is busy, 17 is left alone and ages to 0 at the next Altere, so that
        // press is dropped.
        if (GibZustand(17) > 0 && !welt.pHauptMenue->IstBeschaeftigt())
        {
            welt.ZeigeHauptMenue(false);
            Loesche(17);
        }
        break;
    case CXYphorinWelt::klModusOptionen:
        if (!welt.pOptionenMenue)
            break;
        // Closing the options menu clears the command that opened it (19).
        if (GibZustand(32) > 0)
        {
            welt.ZeigeOptionenMenue(false);
            Loesche(19);
        }
        if (GibZustand(17) > 0)
        {
            welt.ZeigeOptionenMenue(false);
            welt.ZeigeHauptMenue(true);
            Loesche(17);
        }
        break;
    case CXYphorinWelt::klModusOptionenFarben:
        if (!welt.pOptionenMenue)
            break;
        if (GibZustand(41) > 0)
        {
            welt.bBildAnforderung = 1;
            Beep(440, 100);
            Loesche(41);
        }
        break;
    case 8: PeilMessungBefehle(); break;
    case 9: FlugBahnBefehle(); break;
    case 10: SprungZielBefehle(); break;
    default:
        // 4, 7, 13 (screen saver), 14 and any other mode: nothing.
        break;
    }
}
