/*
 * Draws a framed one-line input and turns the key typed in the current frame into edits of a text
 * that its caller keeps. The constructor sizes the frame from the text and font. It takes the
 * typed key through UebernimmEingabe when the input is active and HatMaus accepts the command
 * table, then draws at once. Bearbeite is called afterwards to apply that key. One global counter,
 * shared by all inputs, drives the cursor's flicker.
 */
#include "ui/CXEingabeFeld.h"

#include "ui/CXBedienung.h"
#include "ui/CXTextFeld.h"
#include "ui/WidgetZeichnen.h"

#include <algorithm>

std::uint32_t glCursorTakt = 1;

namespace
{
// Width needed for the text in a font. Font 13 uses 9 plus 11 for each further character; other
// fonts use 7 plus 8. Both then add 12, and the given width wins when it is larger. Example: font
// 9 with 5 characters needs 7 + 4 × 8 + 12 = 51, and with an empty text 11.
double MindestBreite(const int& lSchrift, const CXString& s, const double& d)
{
    const bool b13 = lSchrift == 13;
    return std::max(d, (b13 ? 9.0 : 7.0) + (s.GetLength() - 1) * (b13 ? 11.0 : 8.0) + 12.0);
}
}

// The frame colours depend on gbGrauerRahmenStil, and the height is at least what the font needs.
CXEingabeFeld::CXEingabeFeld(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bAkt,
                             const CXPunkt& pkOben, const CXString& sTxt, const int& lMax, const double& dB,
                             const double& dH, CXBedienung* pBef, const std::uint8_t& bF)
    : CXRahmen(pkF, pW, lSchr, static_cast<unsigned char>(gbGrauerRahmenStil ? 250 : 61),
               static_cast<unsigned char>(gbGrauerRahmenStil ? 249 : 87), pkOben, MindestBreite(lSchr, sTxt, dB),
               std::max(dH, GibHoeheFuerSchrift(lSchr, 4)), pBef, bF, 1, 0, 0, 0)
{
    // SetzeVorgaben clears pBefehle, so it is set again before UebernimmEingabe reads it.
    SetzeVorgaben();
    pBefehle = pBef;
    // dBreite and dHoehe here are the frame's sizes after the minimums, not the arguments.
    UebernimmEingabe(sTxt, lMax, dBreite, dHoehe, bAkt);
    Zeichne();
}

void CXEingabeFeld::SetzeVorgaben()
{
    pBefehle = nullptr;
    lMaxLaenge = 0;
    sText.Empty();
    sEingabe.Empty();
    dFeldBreite = dFeldHoehe = 0.0;
    bAktiv = 0;
}

void CXEingabeFeld::UebernimmEingabe(const CXString& sTxt, const int& lMax, const double& dB, const double& dH,
                                     const std::uint8_t& bAkt)
{
    sText = sTxt;
    // A text longer than a positive limit raises the limit to its length: limit 3 with "abcde"
    // gives 5. A limit of 0 or less stays as given.
    lMaxLaenge = (lMax > 0 && sText.GetLength() > lMax) ? sText.GetLength() : lMax;
    dFeldBreite = dB;
    dFeldHoehe = dH;
    bAktiv = bAkt;
    sEingabe.Empty();
    if (bAktiv && HatMaus(pBefehle))
    {
        sEingabe = pBefehle->GibTaste();
        if (sEingabe == "^^")
            sEingabe = "^";
    }
}

void CXEingabeFeld::Zeichne()
{
    const double b = dRand;
    if (!sText.IsEmpty())
    {
        CXTextFeld feld(pkFenster, pWelt, lSchrift, bAktiv, sText, pkInnenObenLinks, CXString("<L>"),
                        dFeldBreite - 2 * b, dFeldHoehe - 2 * b, pBefehle, 1);
    }
    CXZeichnen* pZ = GibZeichnen();
    const CXPunkt& o = pkInnenObenLinks;
    const CXPunkt& u = pkInnenUntenRechts;
    if (!bAktiv)
    {
        WidgetLinie(pZ, CXPunkt(u.dX, o.dY), u, 248);
        WidgetLinie(pZ, u, CXPunkt(o.dX, u.dY), 248);
        return;
    }
    // The block shows only on ticks divisible by 7, 11 or 13: ticks 7, 11, 13 and 14 show it,
    // while 8 to 10 do not.
    if (glCursorTakt % 7 == 0 || glCursorTakt % 11 == 0 || glCursorTakt % 13 == 0)
    {
        // One character step per character from the inner left edge puts the block just behind the
        // text.
        const double x = o.dX + static_cast<double>(lZeichenSchritt) * sText.GetLength();
        WidgetRechteck(pZ, CXPunkt(x, o.dY), CXPunkt(x + lZeichenBreite, u.dY), 251, 253, 2, 104);
    }
    // Wraps to 1, skipping 0.
    glCursorTakt = glCursorTakt == UINT32_MAX ? 1 : glCursorTakt + 1;
}

std::uint8_t CXEingabeFeld::Bearbeite(CXString& sZiel, const int& lMax, const std::uint8_t& bNurWennUeber)
{
    // With bNurWennUeber set, the key counts only while the pointer is over the frame or it is
    // being dragged.
    if (bNurWennUeber && !(bMausUeber || bGezogen))
        return 0;
    // The text stays as it is.
    if (sEingabe == "^RETURN")
        return 1;
    bool bGeaendert = false;
    if (sEingabe == "^BACK")
    {
        // On an empty text nothing is removed, but it still counts as a change and the pointer is
        // moved.
        if (sZiel.GetLength() > 0)
            sZiel = sZiel.Left(sZiel.GetLength() - 1);
        sEingabe.Empty();
        bGeaendert = true;
    }
    else if (!sEingabe.IsEmpty() && sEingabe[0] != '^')
    {
        if (sZiel.GetLength() < lMax)
        {
            sZiel += sEingabe;
            bGeaendert = true;
        }
    }
    if (bGeaendert && pBefehle)
    {
        // Moves the pointer one character step past the new end of the text, at the frame's
        // vertical middle. Example: step 8 and 4 characters put it 40 right of the left edge.
        const CXPunkt pk(pkObenLinks.dX + static_cast<double>(lZeichenSchritt) * (sZiel.GetLength() + 1),
                         pkObenLinks.dY + dHoehe / 2.0);
        pBefehle->VersetzeZeiger(pk);
    }
    return 0;
}
