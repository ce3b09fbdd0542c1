// The overlay the ship display asks the behaviour part for: a target
// circle's coloured rings, label and pulsing ring by its role, and the
// rocket indicator of the player's ship with the rockets on their launch
// sides.

#include "ships/CXAreaMblEigen.h"

#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Every ring, label and pulse of a target circle, and the player's rocket ring and label, go on
// this layer; the rocket ramps in ZeichneRaketen use layer 2900.
constexpr int klLayerZiel = 2000;

// Roles of a target circle.
enum Rolle
{
    // The role picks the column in FarbenFuer: zone column 0, bonus column 1, and a trap one of
    // columns 2 to 4 by its code.
    klZone = 0,
    klBonus = 1,
    klFalle = 2
};

// Line colour, fill colour and style, in the order FuegeKreisHinzuMitModus takes them.
struct Farben
{
    std::uint8_t cLinie, cFuellung, ucStil;
};

// Line, fill and style by state and role; the trap's column by its kind.
Farben FarbenFuer(const bool& bErledigt, const bool& bAktiv, const int& lRolle, const CXString& sCode)
{
    // Columns: zone, bonus, teleport trap, stop trap, other trap.
    static const Farben tabelle[3][5] = {{{45, 3, 0}, {41, 201, 0}, {172, 61, 0}, {94, 19, 0}, {102, 89, 0}},
                                         {{242, 3, 4}, {53, 222, 0}, {193, 37, 0}, {193, 169, 0}, {194, 170, 0}},
                                         {{251, 3, 1}, {192, 38, 0}, {130, 37, 0}, {64, 7, 0}, {34, 118, 0}}};
    // A done circle (bWerft set) takes row 0 even when it is also active.
    const int zeile = bErledigt ? 0 : bAktiv ? 1 : 2;
    int spalte = lRolle == klBonus ? 1 : 0;
    if (lRolle == klFalle)
    {
        // Find must return a position above 0, so a word at the very start of the code does not
        // count; "_falle TELEPORT" gives column 2, and a trap with neither word gives column 4.
        if (sCode.Find(CXString("TELEPORT")) > 0)
            spalte = 2;
        else if (sCode.Find(CXString("STOPP")) > 0)
            spalte = 3;
        else
            spalte = 4;
    }
    // The row is always 0 to 2 and the column 0 to 4, so the lookup stays inside the table.
    return tabelle[zeile][spalte];
}

// The number after a prefix of n characters, as atol reads it.
long ZahlNach(const CXString& s, const int& n) { return std::atol(s.GetLength() > n ? s.GetBuffer() + n : ""); }

// Compares the left part of s, as long as the prefix, with the prefix.
bool BeginntMit(const CXString& s, const char* sz) { return s.Left(CXString(sz).GetLength()) == sz; }
} // namespace

// Ships that are not target circles get the player's rocket ring and label, then the launch ramps;
// target circles take role and colours from their short name and info fields, then draw an
// optional disc, one or two rings, a label and, for active zones, a pulsing ring; damage is
// checked last in both cases.
void CXAreaMblEigen::ZeichneZielKreis()
{
    // Without ship or area nothing is drawn and no damage check runs.
    if (pSchiff == nullptr || pSchiff->pArea == nullptr)
        return;
    CXAreaMbl& s = *pSchiff;
    CXAreaDienste* pDienste = s.GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    // k turns field lengths into pixels; with k = 2 and r = 10 the rocket ring has radius
    // GanzTeil(1.35 * 2 * 10) = 27.
    const double k = s.dBildMassstab * s.pArea->GibMassstab();
    const double r = s.dRadius;
    const CXPunkt& P = s.pkBild;
    // The ship's id serves as the draw priority of every shape added here.
    const int prio = static_cast<int>(s.lId);
    const int lEbene = s.lEbene;

    if (pZ != nullptr && s.lTyp != CXAreaMbl::klTypZielKreis)
    {
        // Only the player's ship with rockets left gets the ring, coloured 217 during the launch
        // hold, else by whether more than one rocket is left.
        if (s.IstSpieler() && s.lRaketen > 0)
        {
            // The reload countdown of the rockets is the launch hold.
            const std::uint8_t c = s.lStartZeit > 0 ? 217 : s.lRaketen > 1 ? 49 : 37;
            pZ->FuegeKreisHinzuMitModus(true, lEbene, klLayerZiel, prio, P, GanzTeil(1.35 * k * r), c, 3, 3);
            CXString sText;
            sText.Format("R(%d)", static_cast<int>(s.lRaketen));
            CXPunkt T(P.dX, P.dY);
            // The label sits 2.25 * k * r away, a quarter pi before the heading; its size is 13
            // when k > 1, else 9.
            T.BewegePolar(s.dWinkel - gdPi / 4.0, 2.25 * k * r);
            pZ->FuegeTextHinzuMitModus(true, lEbene, klLayerZiel, prio, sText, CXString("MM"), T, k > 1.0 ? 13 : 9, c,
                                       3);
        }
        // Called for every ship that is not a target circle, not only the player's; ZeichneRaketen
        // returns by itself when the ship has no ramps.
        ZeichneRaketen();
    }
    else if (pZ != nullptr)
    {
        const CXString& C = s.sKurzName;
        int lRolle = klZone;
        CXString sBonus;
        // "Bonus(500)" matches case-insensitively, "(" is found at 5, rest is "500)" and sBonus
        // becomes "500"; a bonus name without "(" at or after 5 stays a zone.
        if (C.Left(5).EqualsNoCase(CXString("bonus")))
        {
            const int i = C.Find(CXString("("));
            if (i >= 5)
            {
                lRolle = klBonus;
                const CXString rest = C.Mid(i + 1);
                // The max keeps Left from getting a negative count when rest is empty.
                sBonus = rest.Left(std::max(rest.GetLength() - 1, 0));
            }
        }
        else if (C.Left(6).EqualsNoCase(CXString("_falle")))
            lRolle = klFalle;
        const bool bErledigt = s.bWerft != 0;
        const bool bAktiv = s.bAktiv != 0;
        Farben f = FarbenFuer(bErledigt, bAktiv, lRolle, C);
        std::uint8_t cScheibe = 0;
        // Only undone circles honour "FrbNr:<n>" in sInfo1 for the line colour and "FlgNr:<n>" in
        // sInfo2 for the disc; only the low byte is kept, so "FrbNr:300" gives 44.
        if (!bErledigt)
        {
            if (BeginntMit(s.sInfo1, "FrbNr:"))
                f.cLinie = static_cast<std::uint8_t>(ZahlNach(s.sInfo1, 6) & 0xFF);
            if (BeginntMit(s.sInfo2, "FlgNr:"))
                cScheibe = static_cast<std::uint8_t>(ZahlNach(s.sInfo2, 6) & 0xFF);
        }
        // The disc appears only with a non-zero colour and k above 0.2, on level 10, layer 101,
        // not on the circle's own level.
        if (cScheibe != 0 && k > 0.2)
            pZ->FuegeKreisHinzuMitModus(true, 10, 101, prio, P, GanzTeil(r * k), cScheibe, cScheibe, f.ucStil);
        pZ->FuegeKreisHinzuMitModus(true, lEbene, klLayerZiel, prio, P, GanzTeil(r * k), f.cLinie, f.cFuellung,
                                    f.ucStil);
        // A done circle gets a second ring at 0.95 of the radius.
        if (bErledigt)
            pZ->FuegeKreisHinzuMitModus(true, lEbene, klLayerZiel, prio, P, GanzTeil(0.95 * k * r), f.cLinie,
                                        f.cFuellung, f.ucStil);

        // A pulse radius of -1 or less hides the label and the pulse as well.
        if (s.dPulsRadius > -1.0)
        {
            // The status text of the circle's task program (a countdown of
            // the waiting and docking tasks) stands in for the code.
            const CXString sStatus = s.AufgabenStatus();
            const CXString N = sStatus.IsEmpty() ? C : sStatus;
            // The label point is 14 pixels below the centre, both coordinates rounded.
            CXPunkt P3(Runde(P.dX), Runde(P.dY + 14.0));
            // Names starting with "_", traps included, get no label here; only those that also
            // start and end with "__" get the short text below.
            if (!BeginntMit(C, "_"))
            {
                // A bonus shows its amount in the line colour at size 13; other circles show N
                // after a line break in colour 255 at size 9.
                const CXString T = lRolle == klBonus ? sBonus : CXString("\n") + N;
                if (k > 0.25)
                    pZ->FuegeTextHinzuMitModus(true, lEbene, klLayerZiel, prio, T, CXString("MM"), P3,
                                               lRolle == klBonus ? 13 : 9, lRolle == klBonus ? f.cLinie : 255, 3);
                // The pulse runs only for an active zone with a positive pulse radius and no fixed
                // display radius.
                if (lRolle == klZone && s.dPulsRadius > 0.0 && bAktiv && s.bAnzeigeRadiusFest == 0)
                {
                    // The radius swings between 0.1 r and r; with r = 100 the step is 2, so 99
                    // grows to 101, is clamped to 100 on the next call and turns to shrinking,
                    // which gives 98.
                    double d = s.dPulsRadius;
                    if (d >= r)
                    {
                        d = r;
                        s.bPulsSchrumpft = 1;
                    }
                    // The step is capped at 7.5 field units; for r = 500 it is 7.5, not 10.
                    const double dSchritt = std::min(0.02 * r, 7.5);
                    if (d < 0.1 * r)
                    {
                        d = 0.1 * r + dSchritt;
                        s.bPulsSchrumpft = 0;
                    }
                    else
                        d += s.bPulsSchrumpft != 0 ? -dSchritt : dSchritt;
                    // The new radius is stored on the ship, so the swing goes on with the next
                    // call.
                    s.dPulsRadius = d;
                    pZ->FuegeKreisHinzu(lEbene, klLayerZiel, prio, P, GanzTeil(d * k), 173, f.cFuellung, f.ucStil);
                }
            }
            else if (BeginntMit(C, "__") && C.Right(2) == "__")
            {
                // A status "<<250" gives the text "10s"; any other status falls back to the name.
                const long n = BeginntMit(N, "<<") ? ZahlNach(N, 2) : -1;
                CXString T;
                if (n != -1)
                    T.Format("%ds", static_cast<int>(n / 25));
                else
                {
                    // "__A1.x__" has "." at 4 and shows "A1"; without a "." Find gives -1 and one
                    // character is shown, so "__Z__" shows "Z".
                    const int i = C.Find(CXString("."));
                    // A "?" right after "__" hides the text until the circle is done, then shows
                    // from index 3 to the ".".
                    const bool q = C.GetLength() > 2 && C[2] == '?';
                    if (q && bErledigt)
                        T = C.Mid(3, std::max(i, 4) - 3);
                    else if (q)
                        T = "?";
                    else
                        T = C.Mid(2, std::max(i, 3) - 2);
                }
                if (k > 0.25)
                {
                    signed char cGroesse = bAktiv ? 13 : 9;
                    std::uint8_t c = bAktiv ? 222 : 253;
                    if (bErledigt)
                    {
                        // A done circle shows its text at size 40 in colour 255, and a "*" is
                        // moved 9 more pixels down.
                        cGroesse = 40;
                        c = 255;
                        if (T == "*")
                        {
                            P3 = CXPunkt(P3.dX, Runde(P3.dY + 9.0));
                        }
                    }
                    pZ->FuegeTextHinzu(lEbene, klLayerZiel, prio, T, CXString("MM"), P3, cGroesse, c, 3);
                }
            }
        }
    }
    // The damage marks of a damaged ship are therefore renewed only while it
    // is drawn in full.
    if (s.Zustand() < 0.99)
        PruefeSchaeden();
}

// For each side with ramps (at most 4) each rocket is drawn as a circle at its foot, two triangles
// forming a band of width 2w and a circle at its tip; points are built in field space and each is
// turned into screen space only when handed to the drawing.
void CXAreaMblEigen::ZeichneRaketen()
{
    if (pSchiff == nullptr || pSchiff->pArea == nullptr)
        return;
    CXAreaMbl& s = *pSchiff;
    // A ship with ramps on neither side draws nothing.
    if (s.lRampen1 <= 0 && s.lRampen2 <= 0)
        return;
    CXAreaDienste* pDienste = s.GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    if (pZ == nullptr)
        return;
    const std::uint8_t cLinie = s.lStartZeit > 0 ? 217 : s.lRaketen > 0 ? 49 : 37;
    // During the launch hold the fill is 2; otherwise the fill equals the line colour.
    const std::uint8_t cFuellung = s.lStartZeit > 0 ? 2 : cLinie;
    const double r = s.dRadius;
    const double theta = s.dWinkel;
    // The half-width is at least 3 field units; r = 20 gives 1.5, raised to 3.
    const double w = std::max(0.075 * r, 3.0);
    const int lPixel = GanzTeil(s.dBildMassstab * s.pArea->GibMassstab() * w);
    const int prio = static_cast<int>(s.lId);
    // The lambda converts a copy, so F, T and their offsets stay in field space for the later
    // steps.
    auto Bild = [&s](CXPunkt pk)
    {
        s.pArea->FeldZuBildschirm(pk);
        return pk;
    };
    for (int seite = 1; seite <= 2; ++seite)
    {
        // The same bases, fans and directions as the launch points.
        const int n = std::min(seite == 1 ? s.lRampen1 : s.lRampen2, 4);
        if (n <= 0)
            continue;
        const bool weit = n > 2;
        // Up to two rockets fan over half pi; each rocket beyond two widens the fan by a fixed
        // angle.
        const double spanne = weit ? gdPiHalbe + (n - 2) * 0.5890486225480862 : gdPiHalbe;
        // The fan is split into n + 1 gaps so no rocket lies on its edge; n = 2 gives steps of
        // pi/6, so rockets at pi/6 and pi/3 from the heading.
        const double schritt = spanne / (n + 1);
        CXPunkt basis(s.Ort());
        // The base moves 0.45 r to the side (side 1 at heading plus three half pi, side 2 at
        // heading plus half pi), then 0.45 r forward.
        basis.BewegePolar(theta + (seite == 1 ? gdPiDreiHalbe : gdPiHalbe), 0.45 * r);
        basis.BewegePolar(theta, 0.45 * r);
        for (int k = 1; k <= n; ++k)
        {
            // Side 1 fans with decreasing angles, side 2 with increasing ones.
            const double phi = seite == 1 ? theta - k * schritt : theta + k * schritt;
            CXPunkt F(basis);
            F.BewegePolar(phi, 0.1 * r);
            CXPunkt T(F);
            // A rocket starts 0.1 r from the base and is 1.08 r long in a wide fan, 0.8 r
            // otherwise.
            T.BewegePolar(phi, (weit ? 1.08 : 0.8) * r);
            CXPunkt Fp(F), Fm(F), Tp(T), Tm(T);
            Fp.BewegePolar(phi + gdPiHalbe, w);
            Fm.BewegePolar(phi - gdPiHalbe, w);
            Tp.BewegePolar(phi + gdPiHalbe, w);
            Tm.BewegePolar(phi - gdPiHalbe, w);
            pZ->FuegeKreisHinzuMitModus(true, s.lEbene, 2900, prio, Bild(F), lPixel, cLinie, cFuellung, 127);
            // The triangles Fp-Tp-Fm and Tp-Tm-Fm together cover the band between foot and tip.
            pZ->FuegeDreiEckHinzu(s.lEbene, 2900, prio, Bild(Fp), Bild(Tp), Bild(Fm), cLinie, cFuellung);
            pZ->FuegeDreiEckHinzu(s.lEbene, 2900, prio, Bild(Tp), Bild(Tm), Bild(Fm), cLinie, cFuellung);
            pZ->FuegeKreisHinzuMitModus(true, s.lEbene, 2900, prio, Bild(T), lPixel, cLinie, cFuellung, 127);
        }
    }
}
