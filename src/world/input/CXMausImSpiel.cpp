// In-game mouse: poll, command triggers, field commands, pointer points and
// the pointer readout.

#include "world/input/CXMausImSpiel.h"

#include "graphics/CXZeichnen.h"
#include "navigation/CXAuswahl.h"
#include "navigation/CXUbsFenster.h"
#include "platform/Eingabe.h"
#include "ui/CXHauptMenue.h"
#include "ui/CXOptionenMenue.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"
#include "world/input/CXBefehle.h"
#include "world/main/CXYphorinWelt.h"

#include <cmath>
#include <cstdlib>

namespace
{
// Plain activity and buttons.
constexpr int klJede = 2, klKlick = 3, klBewegt = 4, klBewegtX = 5, klBewegtY = 6, klRad = 7;
// Each button has a click command and a hold command. When both click and held flags are set,
// ErzeugeBefehle reports the click.
constexpr int klLinksKlick = 8, klLinksHalten = 9, klRechtsKlick = 10, klRechtsHalten = 11, klMitteKlick = 12,
              klMitteHalten = 13;
// Field commands.
constexpr int klMitteKlickFeld = 75, klMitteKlickUebersicht = 76, klMitteKlickStrg = 77, klMitteKlickAlt = 78;
// ScrollBefehle answers the four middle-button drags by moving the view left, right, down or up.
constexpr int klZiehenLinks = 79, klZiehenRechts = 80, klZiehenRunter = 81, klZiehenHoch = 82;
// Backward wheel movement triggers 83 to 86, forward movement 87 to 90. In each group the
// overview, Ctrl and Alt variants follow the plain one. The command table zooms these out and in:
// 84 and 88 act on the overview, the rest on the main view.
constexpr int klRadZu = 83, klRadZuUebersicht = 84, klRadZuStrg = 85, klRadZuAlt = 86;
constexpr int klRadWeg = 87, klRadWegUebersicht = 88, klRadWegStrg = 89, klRadWegAlt = 90;
// The gravity probe of the object store at a field point: the field strength
// in the mass attribute and its direction in the turn attribute of the
// result.
bool SchwereAm(CXYphorinAreaObj* obj, const CXPkt& pk, double& g, double& richtung)
{
    // Without a store the result is false and g and richtung keep their values.
    if (!obj)
        return false;
    CXPunkt e;
    obj->GravitationAm(e, pk, true, 0.0);
    g = e.dMasse;
    richtung = e.dDrehung;
    return true;
}
} // namespace

CXMausImSpiel::CXMausImSpiel() { Init(); }

CXMausImSpiel::~CXMausImSpiel() = default;

void CXMausImSpiel::SetzePosition(const int& x, const int& y) { Eingabe().SetzeMausPosition(pFenster, x, y); }

void CXMausImSpiel::SetzePositionPkt(const CXPkt& p) { SetzePosition(p.lX, p.lY); }

void CXMausImSpiel::Init()
{
    pWelt = nullptr;
    for (CXPunkt* p : {&pkBildAlt, &pkBild, &pkArea, &pkFeldAlt, &pkFeld})
        p->SetzeGanzXY(-1, -1);
    lLetzteAktion = klKeine;
    bImFeld = 0;
    bUeberUebersicht = 0;
}

bool CXMausImSpiel::Abfragen()
{
    // With a source set, polling goes to it; otherwise the mouse polls itself.
    if (pQuelle)
        return pQuelle->Abfrage(*this);
    return Abfrage(0, false);
}

// Melde records the number both as the last action and as the picture point's kind, so the last
// Melde of a poll wins. For example, after a move and a left click, the kind ends as 8.
void CXMausImSpiel::Melde(CXBefehle& befehle, const int& n, const int& lAktion)
{
    befehle.LoeseAus(n);
    lLetzteAktion = lAktion;
    pkBild.lArt = n;
}

bool CXMausImSpiel::ErzeugeBefehle(CXBefehle& befehle)
{
    const bool aktiv = Abfragen();
    // Both are reset before the activity check, so an idle poll leaves them cleared.
    lLetzteAktion = klKeine;
    pkBild.lArt = 0;
    if (!aktiv)
        return false;

    if (bBewegt)
    {
        // Plain movement counts as activity only when 2 is idle, so it
        // does not re-arm an activity that a handler is still holding.
        if (befehle.GibZustand(klJede) == 0)
            befehle.LoeseAus(klJede);
        // Command 4 is triggered for each kind of movement: X, Y and wheel. A wheel movement also
        // resets the wheel total.
        if (lBewegtDx != 0)
        {
            befehle.LoeseAus(klBewegt);
            Melde(befehle, klBewegtX, klBewegung);
        }
        if (lBewegtDy != 0)
        {
            befehle.LoeseAus(klBewegt);
            Melde(befehle, klBewegtY, klBewegung);
        }
        if (lBewegtRad != 0)
        {
            befehle.LoeseAus(klBewegt);
            Melde(befehle, klRad, klBewegung);
            lRad = 0;
        }
    }

    struct Knopf
    {
        std::uint8_t klick, unten;
        int lKlick, lHalten;
    } const knoepfe[3] = {{bKlick1, bUnten1, klLinksKlick, klLinksHalten},
                          {bKlick2, bUnten2, klRechtsKlick, klRechtsHalten},
                          {bKlick3, bUnten3, klMitteKlick, klMitteHalten}};
    // Buttons are taken left, right, middle. For each button a click wins over holding; both
    // trigger 2, and only a click also triggers 3.
    for (const Knopf& k : knoepfe)
    {
        if (k.klick)
        {
            befehle.LoeseAus(klJede);
            befehle.LoeseAus(klKlick);
            Melde(befehle, k.lKlick, k.lKlick);
        }
        else if (k.unten)
        {
            befehle.LoeseAus(klJede);
            Melde(befehle, k.lHalten, k.lHalten);
        }
    }

    FeldBefehle(befehle);
    return true;
}

void CXMausImSpiel::FeldBefehle(CXBefehle& befehle)
{
    // Field commands need world feature 1 to be unlocked and an active field.
    if (!pWelt || !pWelt->IstFreigeschaltet(1))
        return;
    const CXYphorinSpielFeld* feld = pWelt->pAktivesFeld;
    if (!feld)
        return;
    const double x0 = feld->pkFeldOrg.dX, y0 = feld->pkFeldOrg.dY;
    // The field test includes its edges.
    bImFeld = pkFeld.dX >= x0 && pkFeld.dX <= x0 + feld->pkFeldGroesse.dX && pkFeld.dY >= y0 &&
              pkFeld.dY <= y0 + feld->pkFeldGroesse.dY;
    const int modus = pWelt->lWeltModus;
    // In game mode the pointer must be inside the field; in modes 8, 9 and 10 it may be anywhere.
    // The overview flag is updated even when no command follows.
    const bool berechtigt =
        (bImFeld && modus == CXYphorinWelt::klModusSpiel) || modus == 8 || modus == 9 || modus == 10;
    const auto* area = dynamic_cast<const CXYphorinArea*>(feld);
    const CXUbsFenster* uebersicht = area != nullptr ? area->pUebersicht : nullptr;
    bUeberUebersicht = uebersicht != nullptr && uebersicht->EnthaeltPunkt(pkBild) ? 1 : 0;
    if (!berechtigt)
        return;

    const bool alt = befehle.IstAlt(), strg = befehle.IstStrg();
    const std::int64_t dx = lBewegtDx, dy = lBewegtDy;
    // At most one field command per poll. A middle click comes first, then a middle drag, then the
    // wheel. Within each, the overview wins over Alt, and Alt wins over Ctrl.
    if (bKlick3)
    {
        befehle.LoeseAus(bUeberUebersicht ? klMitteKlickUebersicht
                         : alt            ? klMitteKlickAlt
                         : strg           ? klMitteKlickStrg
                                          : klMitteKlickFeld);
    }
    else if ((bUnten3 || bZiehen3) && (std::llabs(dx) > 1 || std::llabs(dy) > 1))
    {
        // A drag needs more than 1 pixel on some axis. The larger axis decides, and ties go
        // vertical. For example, dx 3 and dy -3 gives 82.
        if (std::llabs(dx) > std::llabs(dy))
            befehle.LoeseAus(dx > 0 ? klZiehenRechts : klZiehenLinks);
        else
            befehle.LoeseAus(dy > 0 ? klZiehenRunter : klZiehenHoch);
    }
    else if (lBewegtRad > 0)
    {
        befehle.LoeseAus(bUeberUebersicht ? klRadWegUebersicht : alt ? klRadWegAlt : strg ? klRadWegStrg : klRadWeg);
    }
    else if (lBewegtRad < 0)
    {
        befehle.LoeseAus(bUeberUebersicht ? klRadZuUebersicht : alt ? klRadZuAlt : strg ? klRadZuStrg : klRadZu);
    }
}

void CXMausImSpiel::BerechneFeldPunkt()
{
    if (!pWelt || !pWelt->pAktivesFeld)
        return;
    const CXYphorinSpielFeld& feld = *pWelt->pAktivesFeld;
    pkBildAlt.KopierePunkt(pkBild);
    // Position and movement only; the command number of this poll stays.
    pkBild.dX = lPosX;
    pkBild.dY = lPosY;
    // The picture point carries this poll's movement in its mass, turn and radius fields.
    pkBild.dMasse = lBewegtDx;
    pkBild.dDrehung = lBewegtDy;
    pkBild.dRadius = lBewegtRad;
    pkBild.RundeKoordinaten();
    // For example, at scale 2 with view origin 50, an area x of 100 gives field x 100. A zero
    // scale leaves the field point unchanged.
    pkArea.dX = pkBild.dX - feld.pkBildOrg.dX;
    pkArea.dY = pkBild.dY - feld.pkBildOrg.dY;
    pkArea.RundeKoordinaten();
    pkFeldAlt.KopierePunkt(pkFeld);
    const double s = feld.dMassstab;
    if (s != 0.0)
    {
        pkFeld.dX = feld.pkAnsichtOrg.dX + pkArea.dX / s;
        pkFeld.dY = feld.pkAnsichtOrg.dY + pkArea.dY / s;
    }
    pkFeld.RundeKoordinaten();
}

void CXMausImSpiel::ZeigePosition(CXZeichnen* pZ)
{
    if (!pZ || !pWelt || !bZeigerSichtbar)
        return;
    const CXYphorinWelt& welt = *pWelt;
    // No readout while the main or options menu is open.
    if ((welt.pHauptMenue && welt.pHauptMenue->bOffen) || (welt.pOptionenMenue && welt.pOptionenMenue->bOffen))
        return;
    const CXYphorinSpielFeld* feld = welt.pAktivesFeld;
    if (!feld || welt.lWeltModus != CXYphorinWelt::klModusSpiel || feld->lAnzeigeStufe <= 0)
        return;
    // Not while an object is picked in a play area, nor while the selection
    // asks for no readout.
    if (const auto* a = dynamic_cast<const CXYphorinArea*>(feld); a != nullptr && a->pObjekte != nullptr)
    {
        if (a->lAreaArt == 0 && a->pObjekte->ulGewaehltId != 0)
            return;
        if (const auto* wahl = dynamic_cast<const CXAuswahl*>(a->pObjekte->GibAuswahl());
            wahl != nullptr && wahl->bOhneOrtsAnzeige != 0)
            return;
    }

    // Stage 1 uses colour 71. At stage 2 or more, 217 is used outside the field, and inside
    // ZeichneSchwere may choose one.
    unsigned char farbe = 1;
    const int stufe = feld->lAnzeigeStufe;
    if (stufe == 1)
        farbe = 71;
    CXString text;
    if (stufe >= 2 && bImFeld)
    {
        const CXYphorinArea* area = dynamic_cast<const CXYphorinArea*>(feld);
        double g = 0.0, richtung = 0.0;
        if (area && SchwereAm(area->pObjekte, pkFeld, g, richtung))
            ZeichneSchwere(pZ, g, richtung, area->dC, stufe, text, farbe);
    }
    if (stufe >= 2 && !bImFeld)
        farbe = 217;

    // When no gravity text was made, for example because it was too weak, field coordinates are
    // shown inside the field and picture coordinates outside it.
    if (text.IsEmpty())
    {
        if (bImFeld)
            text.Format("X = %d\nY = %d", pkFeld.lX, pkFeld.lY);
        else
            text.Format("(%d/%d)", pkBild.lX, pkBild.lY);
    }
    CXPunkt pos(pkBild.dX - 12.5, pkBild.dY - 2.5);
    pZ->FuegeTextHinzu(20, 10002, 127, text, "RU", pos, 9, farbe, 3);
}

bool CXMausImSpiel::ZeichneSchwere(CXZeichnen* pZ, const double& g, const double& richtung, const double& c,
                                   const int& stufe, CXString& text, unsigned char& farbe) const
{
    // A field strength of 0.015 or less, or NaN, draws nothing and leaves text and colour
    // untouched.
    if (!(g > 0.015))
        return false;
    unsigned char pfeil = 134;
    farbe = 71;
    // Thresholds are fractions of c. For example, with c = 1 and g = 0.5, the 0.4 branch is taken.
    if (g >= 0.8 * c)
    {
        farbe = 61;
        pfeil = 94;
    }
    else if (g >= 0.6 * c)
    {
        farbe = 66;
        pfeil = 172;
    }
    else if (g >= 0.4 * c)
    {
        farbe = 66;
        pfeil = 219;
    }
    else if (g >= 0.2 * c)
        pfeil = 220;

    // An arrow from 10 to 60 pixels away from the pointer, with one barb at
    // its tip.
    if (pZ)
    {
        CXPunkt von(pkBild), bis(pkBild);
        von.BewegePolar(richtung, 10.0);
        bis.BewegePolar(richtung, 60.0);
        CXPunkt haken(bis);
        haken.BewegePolar(richtung + 3.7699111843077517, 10.0);
        pZ->FuegeLinieHinzu(20, 10002, 127, von, bis, pfeil, 2, 127);
        pZ->FuegeLinieHinzu(20, 10002, 127, bis, haken, pfeil, 2, 127);
    }

    // Stage 2 shows g with two decimals. Higher stages show per mille of c; for example, g 0.3
    // with c 2 gives 150.
    if (stufe == 2)
        text.Format("X = %d \nY = %d\nG = %0.2f", pkFeld.lX, pkFeld.lY, g);
    else
    {
        // Per mille of c, kept within the integer range.
        double promille = c != 0.0 ? std::trunc(g / c * 1000.0) : 0.0;
        // A NaN fails this test and is set to the lowest integer.
        if (!(promille >= -2147483648.0))
            promille = -2147483648.0;
        else if (promille > 2147483647.0)
            promille = 2147483647.0;
        text.Format("X = %d\nY = %d\nG = %d%%%%", pkFeld.lX, pkFeld.lY, static_cast<int>(promille));
    }
    return true;
}
