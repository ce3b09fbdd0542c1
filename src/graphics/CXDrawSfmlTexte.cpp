/*
 * Adds a text as one or more text objects, changing colour at each "\f(n)" escape.
 */
#include "graphics/CXDrawSfmlTexte.h"

#include "foundation/CXPkt.h"
#include "foundation/CXString.h"
#include "graphics/CXSfmlWindow.h"

#include <SFML/Graphics/Text.hpp>

#include <algorithm>

bool CXDrawSfmlTexte::FuegeTextHinzu(CXSfmlWindow* pFenster, const CXString& sText, const CXPkt& pos,
                                     const int& lSchrift, const sf::Color& farbe)
{
    if (sText.GetLength() <= 0)
        return false;
    const CXString sEscape("\f(");
    if (sText.Find(sEscape) < 0)
        return FuegeFormHinzu(BaueTextForm(pFenster, sText, pos, lSchrift, farbe));

    CXString s(sText);
    // The appended escape closes the last piece. Code 0 means farbe; e.g. "ab\f(2)cd" gives "ab"
    // in farbe and "cd" in palette colour 2.
    s += CXString("\f(0)");
    const int lLaenge = s.GetLength();
    sf::Color aktuell = farbe;
    CXString sGezeichnet;
    int lEnde = -1;
    int e = s.Find(sEscape);
    bool bHinzu = false;
    while (e >= 0)
    {
        int c = s.Find(CXString(")"), e);
        if (c < 0)
            c = lLaenge - 1;
        // Only the low byte of the number counts, so it is kept modulo 256.
        unsigned int n = 0;
        for (int i = e + 2; i < lLaenge && s[i] >= '0' && s[i] <= '9'; ++i)
            n = (n * 10 + static_cast<unsigned int>(s[i] - '0')) & 0xFFu;
        sf::Color naechste = farbe;
        // Without a window, every code falls back to farbe.
        if (n != 0 && pFenster)
            naechste = pFenster->GibPalette()[n].GibFarbe();

        const int lStart = lEnde + 1;
        const CXString sStueck = e > lStart ? s.Mid(lStart, e - lStart) : CXString();
        const int lVorher = sGezeichnet.GetLength();
        sGezeichnet += sStueck;
        if (!sStueck.IsEmpty())
        {
            // The pieces drawn so far are measured to find the x where the new piece starts, so
            // the separate objects line up as one text.
            sf::Text* pMass = BaueTextForm(pFenster, sGezeichnet, pos, lSchrift, farbe);
            const float x = pMass->findCharacterPos(static_cast<std::size_t>(lVorher)).x;
            delete pMass;
            const CXPkt punkt(static_cast<double>(x), pos.dY);
            bHinzu |= FuegeFormHinzu(BaueTextForm(pFenster, sStueck, punkt, lSchrift, aktuell));
        }
        lEnde = std::max(c, e + 1);
        aktuell = naechste;
        e = s.Find(sEscape, e + 1);
    }
    return bHinzu;
}
