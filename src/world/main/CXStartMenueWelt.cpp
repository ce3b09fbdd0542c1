// The start menu's page: the window, the group buttons with their level
// rows, the main-menu button and the choice made with a click.

#include "ui/CXStartMenue.h"

#include "foundation/Konstanten.h"
#include "graphics/CXSfmlWindow.h"
#include "ui/CXBalken.h"
#include "ui/CXFenster.h"
#include "ui/CXKlickFeld.h"
#include "ui/CXTextFeld.h"
#include "world/input/CXBefehle.h"
#include "world/main/CXYphorinWelt.h"

#include <algorithm>

namespace
{
// Window width, used both to centre the window and to build its frame.
constexpr double kdBreite = 370.0;

// Requests a cursor kind only when it differs from the one requested.
void WuenscheZeiger(CXBedienung* pBefehle, const int& lArt)
{
    if (pBefehle->GibZeigerArtWunsch() != lArt)
        pBefehle->SetzeZeigerArtWunsch(lArt);
}
} // namespace

// Height is 160 plus 60 for each group beyond the first, plus 60 for the continue button. For
// example, 3 groups with continue allowed gives 160 + 120 + 60 = 340, while 0 or 1 groups give
// 160.
int CXStartMenue::GibHoehe() const
{
    const int G = pWelt ? pWelt->lHoechsteGruppe : 0;
    int h = G >= 2 ? 160 + (G - 1) * 60 : 160;
    if (pWelt && pWelt->lHoechsterLevel > 0 && pWelt->bWeiterSpielbar)
        h += 60;
    return h;
}

// Runs every frame. It draws the window and buttons, records what lies under the pointer, and
// applies the choice when mouse action 8 is present.
void CXStartMenue::ZeigeStartMenu()
{
    if (!pWelt)
        return;
    const CXPunkt fenster = pWelt->pFenster ? CXPunkt(pWelt->pFenster->lBreite, pWelt->pFenster->lHoehe) : gpkNull;
    CXBedienung* befehle = pWelt->pBefehle;
    if (!befehle)
        return;
    const int G = pWelt->lHoechsteGruppe;
    const double hoehe = GibHoehe();

    CXPunkt pos(pkPosition);
    // A negative x means the window has not been placed yet. It is centred once and the position
    // is stored, so later frames keep the stored or dragged position.
    if (pos.lX < 0)
    {
        pos = CXPunkt(fenster.dX * 0.5 - kdBreite * 0.5, fenster.dY * 0.5 - hoehe * 0.5);
        pkPosition = pos;
    }

    int abstand = 0, art = 0;
    // Hover and drag state pick the frame spacing, style and cursor kind. With no hover, spacing
    // and style stay 0.
    if (bMausUeber)
    {
        abstand = bGezogen ? 6 : 4;
        art = bGezogen ? 114 : 115;
        WuenscheZeiger(befehle, bGezogen ? 28 : 22);
    }
    else
        WuenscheZeiger(befehle, bGezogen ? 21 : 24);

    const CXString titel = pWelt->Text("00001", " S T A R T M E N Ü ");
    CXPunkt p;
    {
        // The frame lives only in this scope. Drag state, top-left corner, hover and close flags
        // are read back from it, and content starts 20 pixels inside, below the header.
        CXFenster f(fenster, pWelt, 13, 1, 1, pos, titel, kdBreite, hoehe, befehle, 0, 0.0, abstand, art, bGezogen);
        bGezogen = f.bGezogen;
        pkPosition = f.GibObenLinks();
        p = CXPunkt(pkPosition.dX + 20.0, pkPosition.dY + f.dKopfHoehe + 20.0);
        bMausUeber = f.PruefeMaus(befehle) ? 1 : 0;
        bSchliessen = f.PruefeSchliessFeld(befehle) ? 1 : 0;
    }

    // A button drawn pressed when it was under the pointer last frame; under
    // the pointer it clears the chosen level cell.
    auto knopf = [&](std::uint8_t& flag, const CXString& text)
    {
        CXBalken b(fenster, pWelt, 9, flag, p, text, 330.0, 40.0, nullptr, 0);
        flag = (bMausUeber && b.PruefeMaus(befehle)) ? 1 : 0;
        if (flag)
            lWahlGruppe = lWahlLevel = 0;
    };

    // The first group button's text depends on whether any group has been reached. Only with a
    // group is its level row drawn; otherwise the buttons move down 60.
    knopf(bGruppe1, pWelt->Text(G == 0 ? "00002" : "00072", CXString()));
    if (G > 0)
    {
        p.SetzeXY(p.dX, p.dY + 50.0);
        p = ZeigeLevelReihe(fenster, p, befehle, 1, 1);
    }
    else
        p.SetzeXY(p.dX, p.dY + 60.0);
    if (G > 1)
    {
        knopf(bGruppe2, pWelt->Text("00073", CXString()));
        p.SetzeXY(p.dX, p.dY + 50.0);
        p = ZeigeLevelReihe(fenster, p, befehle, 2, 11);
    }
    if (G > 2)
    {
        knopf(bGruppe3, pWelt->Text("00082", CXString()));
        p.SetzeXY(p.dX, p.dY + 50.0);
        p = ZeigeLevelReihe(fenster, p, befehle, 3, 21);
    }
    // Without a reached level and a playable world, the continue flag is cleared, so an earlier
    // press cannot be applied.
    if (pWelt->lHoechsterLevel > 0 && pWelt->bWeiterSpielbar)
    {
        knopf(bWeiterSpielen, pWelt->Text("00003", " Weiter spielen "));
        p.SetzeXY(p.dX, p.dY + 60.0);
    }
    else
        bWeiterSpielen = 0;
    knopf(bZumHauptMenue, pWelt->Text("00004", " Zum Hauptmenü >> "));

    if (befehle->GibMausAktion() == 8)
        WendeStartWahlAn();
}

// Draws ten cells from lErster, 33 pixels apart, each with its number 15 pixels to the right.
// Levels up to the highest reached are active and get the command object; the others get none.
// Hovering a cell or its number selects group and level. The next row starts 30 pixels lower.
CXPunkt CXStartMenue::ZeigeLevelReihe(const CXPunkt& fenster, const CXPunkt& pkStart, CXBedienung* befehle,
                                      const int& lGruppe, const int& lErster)
{
    const int L = pWelt ? pWelt->lHoechsterLevel : 0;
    CXPunkt r(pkStart.dX - 2.0, pkStart.dY);
    for (int i = lErster; i < lErster + 10; ++i)
    {
        const std::uint8_t aktiv = i <= L ? 1 : 0;
        CXBedienung* eigene = aktiv ? befehle : nullptr;
        {
            CXKlickFeld k(fenster, pWelt, 9, aktiv, r, 0.0, 0.0, eigene, 1);
            if (bMausUeber && k.PruefeMaus(befehle))
            {
                lWahlGruppe = lGruppe;
                lWahlLevel = i;
            }
        }
        {
            CXString zahl;
            zahl.Format("%d", i);
            CXTextFeld t(fenster, pWelt, 9, aktiv, zahl, CXPunkt(r.dX + 15.0, r.dY), "<L>", 0.0, 0.0, eigene, 1);
            if (bMausUeber && t.PruefeMaus(befehle))
            {
                lWahlGruppe = lGruppe;
                lWahlLevel = i;
            }
        }
        r.SetzeXY(r.dX + 33.0, r.dY);
    }
    return CXPunkt(pkStart.dX, pkStart.dY + 30.0);
}

// Choices are checked in a fixed order: close, the three groups, main menu, continue, then the
// chosen level. A level is taken only when it is at most the highest level reached. Starting a
// group raises lHoechsteGruppe but never lowers it, and the menu is hidden before NeuesSpiel.
void CXStartMenue::WendeStartWahlAn()
{
    if (!pWelt)
        return;
    CXYphorinWelt& welt = *pWelt;
    const int L = welt.lHoechsterLevel;
    auto starteGruppe = [&welt](const int& g)
    {
        welt.lGruppe = g;
        welt.lHoechsteGruppe = std::max(welt.lHoechsteGruppe, g);
        welt.sGruppenName = welt.GibGruppenName(g);
        welt.ZeigeStartMenue(false);
        welt.NeuesSpiel();
    };
    if (bSchliessen)
        welt.ZeigeStartMenue(false);
    else if (bGruppe1)
        starteGruppe(1);
    else if (bGruppe2)
        starteGruppe(2);
    else if (bGruppe3)
        starteGruppe(3);
    else if (bZumHauptMenue)
    {
        welt.ZeigeStartMenue(false);
        welt.ZeigeHauptMenue(true);
    }
    else if (bWeiterSpielen)
        welt.ZeigeStartMenue(false);
    else if (lWahlGruppe > 0 && lWahlLevel > 0 && lWahlLevel <= L)
    {
        welt.lGruppe = lWahlGruppe;
        welt.lHoechsteGruppe = std::max(welt.lHoechsteGruppe, lWahlGruppe);
        welt.sGruppenName = welt.GibGruppenName(lWahlGruppe);
        welt.SetzeLevel(lWahlLevel);
        // Writes "YphorinLevel_<n>" for the chosen level into the shared gsLeer2.
        gsLeer2.Format("YphorinLevel_%d", lWahlLevel);
        welt.ZeigeStartMenue(false);
        welt.NeuesSpiel();
    }
    // Action 8 is removed and the hover flag is cleared, so one click is applied once and the next
    // frame measures hover again.
    if (welt.pBefehle)
        welt.pBefehle->Loesche(8);
    bMausUeber = 0;
}
