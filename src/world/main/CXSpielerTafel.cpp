// The player profile's heads-up output during a game level: the result
// sheet of the scored levels, the result panel below it and the result
// message after the level end. Everything goes to the world's display list
// for the current frame.
#include "profile/CXSpieler.h"

#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXMobile.h"
#include "profile/LevelZiel.h"
#include "ships/CXAreaMbl.h"
#include "tasks/CXAufgaben.h"
#include "world/field/CXYphorinArea.h"
#include "world/field/CXYphorinSpielFeld.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cstdarg>

namespace
{
constexpr int klEbene = 20;
constexpr int klLayerBox = 0;
// The text layer sits above the box layer 0, so texts are drawn over their boxes.
constexpr int klLayerText = 10001;
constexpr int klPrio = 127;
constexpr unsigned char kucBoxFarbe = 249;
constexpr unsigned char kucKeinHg = 3;
constexpr signed char kcSchrift = 9;
// A size-9 glyph advances 8 pixels; a size-9 line is 14 pixels high.
constexpr int klZeichenBreite = 8;
constexpr int klZeilenHoehe = 14;

// Moves the point down and rounds it, so later boxes start at whole coordinates.
void Senke(CXPunkt& p, double dy)
{
    p.dY += dy;
    p.RundeKoordinaten();
}

void Box(CXZeichnen* pZ, const CXPkt& ecke1, const CXPunkt& p, const CXString& text)
{
    // The box is 8 pixels wide per character and one line high. Example: 24 characters at (10, 10)
    // reach to (202, 24).
    CXPunkt ecke2(static_cast<double>(p.lX) + klZeichenBreite * static_cast<double>(text.GetLength()),
                  static_cast<double>(p.lY) + klZeilenHoehe);
    pZ->FuegeRechtEckHinzu(klEbene, klLayerBox, klPrio, ecke1, ecke2, kucBoxFarbe, kucBoxFarbe, 0, 0, 127);
}

void Text(CXZeichnen* pZ, int lLayer, const CXPkt& p, const CXString& text, unsigned char farbe)
{
    pZ->FuegeTextHinzuMitModus(pZ->IstPixelModus(), klEbene, lLayer, klPrio, text, "LO", p, kcSchrift, farbe,
                               kucKeinHg);
}

// A panel or message line: its box at the rounded position, then its text.
void BoxZeile(CXZeichnen* pZ, int lLayer, const CXPunkt& p, const CXString& text, unsigned char farbe)
{
    // The box starts at the rounded integer coordinates, so it lines up with the text.
    CXPunkt ecke1(static_cast<double>(p.lX), static_cast<double>(p.lY));
    Box(pZ, ecke1, p, text);
    Text(pZ, lLayer, p, text, farbe);
}

// printf-style formatting into a CXString.
CXString Formatiert(const char* fmt, ...)
{
    CXString s;
    va_list args;
    va_start(args, fmt);
    s.FormatV(fmt, args);
    va_end(args);
    return s;
}
}

// Draws the result sheet of one level and returns the position below its last line. A level
// outside 1 to 10, or a missing world or drawing, returns the rounded start position without
// drawing anything.
CXPunkt CXSpieler::ZeichneLevelBlatt(const int& lLevelNr, const CXPunkt& pos)
{
    CXPunkt p(pos);
    p.RundeKoordinaten();
    if (lLevelNr < 1 || lLevelNr > 10 || !pWelt || !pWelt->pZeichnen)
        return p;
    CXZeichnen* pZ = pWelt->pZeichnen;
    // Short sheets have no tank row, so tank stays 0.
    const bool kurz = lLevelNr > klWertungen;
    std::int32_t basis, zeit, wege, tank = 0, summe;
    if (kurz)
    {
        // Short ratings are indexed from level 9, so level 9 reads the first short entry.
        const LevelWertungKurz& b = aWertungKurz[lLevelNr - 9];
        basis = b.lBasisPunkte, zeit = b.lZeitPunkte, wege = b.lWegePunkte, summe = b.lPunktSumme;
    }
    else
    {
        const LevelWertung& b = aWertung[lLevelNr - 1];
        basis = b.lBasisPunkte, zeit = b.lZeitPunkte, wege = b.lWegePunkte, tank = b.lTankPunkte;
        summe = b.lPunktSumme;
    }
    // Colour 222 marks a sheet with a non-zero sum, 217 one with a zero sum.
    const unsigned char farbe = summe != 0 ? 222 : 217;
    // Levels 2 to 4 set their separator and best points one column further.
    const bool schmal = lLevelNr >= 2 && lLevelNr <= 4;

    // Draws one line, with a box when asked, then moves down by the given step; the varying steps
    // set the sheet's spacing.
    auto zeile = [&](const CXString& text, bool mitBox, double vorschub)
    {
        if (mitBox)
            Box(pZ, p, p, text);
        Text(pZ, klLayerText, p, text, farbe);
        Senke(p, vorschub);
    };
    // The value is right-aligned in five columns after the translated label.
    auto wert = [&](const char* schluessel, std::int32_t v)
    { return Formatiert("%s= %5d     ", pWelt->Text(schluessel, "").GetBuffer(), v); };

    zeile(Formatiert("%s::Level::%02d-%s ", pWelt->sSpielerName.GetBuffer(), lLevelNr,
                     pWelt->Text("00051", "").GetBuffer()),
          true, 21.0);
    zeile(wert("00052", basis), true, 21.0);
    zeile(wert("00053", zeit), true, 21.0);
    zeile(wert("00054", wege), true, 21.0);
    if (!kurz)
        zeile(wert("00055", tank), true, 21.0);
    // The bonus line and the separator use the smaller steps 11.2 and 9.8, so they sit closer
    // together.
    zeile(wert("00057", lBonus), true, 11.2);
    zeile(schmal ? "            -------     " : "            -------    ", false, 9.8);
    // aLevel is indexed by the level number itself. The best score is shown in brackets only when
    // it is non-zero.
    const std::int32_t bester = aLevel[lLevelNr].lBester;
    const CXString sSumme = pWelt->Text("00056", "");
    if (bester != 0)
        zeile(Formatiert(schmal ? "%s= %5d      (%d) " : "%s= %5d       (%d) ", sSumme.GetBuffer(), summe, bester),
              true, 9.8);
    else
        zeile(Formatiert("%s= %5d     ", sSumme.GetBuffer(), summe), true, 9.8);
    // Only levels 5 and up get a box behind the closing rule.
    zeile("            =======     ", lLevelNr >= 5, 11.2);

    if (lLevelNr == 10)
    {
        // The goal of the level: the target circle named "LevelEnde".
        const CXYphorinArea* area = dynamic_cast<const CXYphorinArea*>(pWelt->pAktivesFeld);
        CXMobile* ziel = area && area->pObjekte ? area->pObjekte->FindeObjektNachName("LevelEnde") : nullptr;
        if (ziel)
        {
            // The description is the status text of the goal's task program;
            // a goal without a program is given an empty one.
            const CXAufgaben* programm = ziel->HoleAufgaben();
            const CXString s = LevelZielText(ziel->sName, programm ? programm->sStatusText : CXString());
            CXPunkt ort;
            if (pZ->pFenster)
                ort = CXPunkt(pZ->pFenster->GibMitte());
            // The goal text is set 6 pixels from the left and 84 above the window's centre;
            // without a window, the y value comes from a default point.
            ort.SetzeXY(6.0, ort.dY - 84.0);
            // Colour 177 shows an active goal, 41 an inactive one.
            Text(pZ, klLayerText, ort, s, ziel->bAktiv ? 177 : 41);
        }
    }
    return p;
}

CXPunkt CXSpieler::ZeichneLevelBlatt01(const CXPunkt& pos) { return ZeichneLevelBlatt(1, pos); }
CXPunkt CXSpieler::ZeichneLevelBlatt02(const CXPunkt& pos) { return ZeichneLevelBlatt(2, pos); }
CXPunkt CXSpieler::ZeichneLevelBlatt03(const CXPunkt& pos) { return ZeichneLevelBlatt(3, pos); }
CXPunkt CXSpieler::ZeichneLevelBlatt04(const CXPunkt& pos) { return ZeichneLevelBlatt(4, pos); }
CXPunkt CXSpieler::ZeichneLevelBlatt05(const CXPunkt& pos) { return ZeichneLevelBlatt(5, pos); }
CXPunkt CXSpieler::ZeichneLevelBlatt06(const CXPunkt& pos) { return ZeichneLevelBlatt(6, pos); }
CXPunkt CXSpieler::ZeichneLevelBlatt07(const CXPunkt& pos) { return ZeichneLevelBlatt(7, pos); }
CXPunkt CXSpieler::ZeichneLevelBlatt08(const CXPunkt& pos) { return ZeichneLevelBlatt(8, pos); }
CXPunkt CXSpieler::ZeichneLevelBlatt09(const CXPunkt& pos) { return ZeichneLevelBlatt(9, pos); }
CXPunkt CXSpieler::ZeichneLevelBlatt10(const CXPunkt& pos) { return ZeichneLevelBlatt(10, pos); }

// Draws the level sheet, then the total-score lines below it, starting at (10, 10). Nothing is
// drawn when displays are switched off. The total lines are skipped when both the total and the
// best are 0.
CXPunkt CXSpieler::ZeichneErgebnisTafel(CXAreaMbl* /*pMbl*/)
{
    CXPunkt pos(10.0, 10.0);
    if (!pWelt || !pWelt->pZeichnen || pWelt->bAnzeigenAus)
        return pos;
    CXZeichnen* pZ = pWelt->pZeichnen;
    const int level = pWelt->lLevel;
    if (level >= 1 && level <= 10)
        pos = ZeichneLevelBlatt(level, pos);

    // The overall total is kept in aLevel[0].
    const std::int32_t gesamt = aLevel[0].lBester;
    const std::int32_t best = lBestPunkte;
    if (gesamt == 0 && best == 0)
        return pos;
    Senke(pos, 7.0);
    const CXLevelFertig* fertig = pWelt->pAktivesFeld ? pWelt->pAktivesFeld->pLevelFertig : nullptr;
    const bool beendet = fertig && fertig->bFertig;
    const CXString sGesamt = pWelt->Text("00064", "");
    const char* name = sSpielerName.GetBuffer();
    CXString zeileB;
    if (bOnline == 1)
    {
        BoxZeile(pZ, klLayerBox, pos, Formatiert("LevelBester: (%d)%s ", lLevelBestPunkte, sBesterLevel.GetBuffer()),
                 232);
        if (!beendet)
        {
            Senke(pos, 21.0);
            // The comparison is unsigned, so a negative value ranks above every non-negative one.
            const std::uint32_t g = static_cast<std::uint32_t>(gesamt);
            const std::uint32_t b = static_cast<std::uint32_t>(best);
            if (g < b)
                zeileB = Formatiert("%s: %s(%d) <<< Bester(%d)%s ", sGesamt.GetBuffer(), name, gesamt, best,
                                    sBesterGesamt.GetBuffer());
            else if (g == b)
                zeileB = Formatiert("%s: *** %s(%d) >>> Bester! *** ", sGesamt.GetBuffer(), name, gesamt);
            else
                // Above the service's best the player is the best now.
                zeileB = Formatiert("%s: *** %s(%d) >>> Bester=%s! *** ", sGesamt.GetBuffer(), name, gesamt, name);
        }
    }
    else
        zeileB = Formatiert("%s: %s(%d) ", sGesamt.GetBuffer(), name, gesamt);
    // The total line appears only while the level is not finished; online, the level-best line
    // appears even then.
    if (!beendet)
    {
        BoxZeile(pZ, klLayerBox, pos, zeileB, 232);
        Senke(pos, 14.0);
    }
    return pos;
}

// Writes the level's result message below pkStart and returns the position after it. On success
// the line depends on online state and on how the total compares with the best. On failure one of
// two texts is chosen by the form of address.
CXPunkt CXSpieler::MeldeLevelErgebnis(const std::uint8_t& bErfolg, const int& lLevelNr, CXPunkt pkStart)
{
    CXPunkt pos(pkStart);
    if (!pWelt || !pWelt->pZeichnen)
        return pos;
    CXZeichnen* pZ = pWelt->pZeichnen;
    Senke(pos, 21.0);
    const CXString sGesamt = pWelt->Text("00064", "");
    CXString zeile;
    // On failure, text 00065 is used when sAnrede equals text 00007 ignoring case, otherwise
    // 00066.
    if (bErfolg == 1)
    {
        const std::int32_t gesamt = aLevel[0].lBester;
        const std::int32_t vorher = aLevel[0].lVorher;
        const std::int32_t best = lBestPunkte;
        if (bOnline == 1 && static_cast<std::uint32_t>(gesamt) >= static_cast<std::uint32_t>(best))
            zeile = Formatiert("%s = +++ Bester(%d)%s +++ Alt(%d) ", sGesamt.GetBuffer(), gesamt,
                               sBesterGesamt.GetBuffer(), vorher);
        else if (bOnline == 1)
            zeile = Formatiert("%s = *** Neu(%d) *** Alt(%d) *** Bester(%d)%s ", sGesamt.GetBuffer(), gesamt, vorher,
                               best, sBesterGesamt.GetBuffer());
        else
            zeile = Formatiert("%s = *** Neu(%d) *** Alt(%d) ", sGesamt.GetBuffer(), gesamt, vorher);
    }
    else
        zeile = pWelt->Text(pWelt->sAnrede.EqualsNoCase(pWelt->Text("00007", "")) ? "00065" : "00066", "");
    BoxZeile(pZ, klLayerText, pos, zeile, 222);
    Senke(pos, 21.0);
    // The level detail block appears only on success and for an index inside aLevel.
    if (bErfolg == 1 && lLevelNr >= 0 && lLevelNr < klLevel)
    {
        const SpielerLevel& r = aLevel[lLevelNr];
        Text(pZ, klLayerText, pos,
             Formatiert("Level= %s\nX-Mal= %d\nPunkte= %d", r.sName.GetBuffer(), r.lMal, r.lBester), 255);
        Senke(pos, 21.0);
    }
    // Count bubbles at the player's ship during the level-end countdown: 70,
    // 65, ... 0.
    const CXLevelFertig* fertig = pWelt->pAktivesFeld ? pWelt->pAktivesFeld->pLevelFertig : nullptr;
    auto* area = dynamic_cast<CXYphorinArea*>(pWelt->pAktivesFeld);
    if (fertig && area && area->pObjekte)
    {
        const int c = fertig->lEndeZaehler;
        // Bubbles appear when the count is below 74 and a multiple of 5: 70, 65 and so on down to
        // 0.
        if (c < 74 && c % 5 == 0)
            if (const CXAreaMbl* mbl = area->pObjekte->FindeSpielerMbl())
                if (CXAreaBoj* b = ErzeugeBlase(area, mbl->pkOrg, 25))
                    b->SetzeTextZeile(1, Formatiert("%d", c));
    }
    return pos;
}
