#include "font/CXPixel_Txt.h"

#include "font/Glyphen.h"
#include "foundation/CXString.h"

#include <climits>

namespace
{
const sf::Color gSchwarz(0, 0, 0, 255);

// The number of a colour escape: the text from position i on, read as atol
// reads it with a 32-bit long (leading blanks, a sign, digits up to the first
// other character; overflow saturates at the 32-bit limits; no digit gives 0).
// Never reads past the end of the text.
int LiesZahl(const CXString& text, int i)
{
    const int n = text.GetLength();
    auto zeichen = [&](int k) { return static_cast<unsigned char>(text[k]); };
    while (i < n && (zeichen(i) == ' ' || (zeichen(i) >= '\t' && zeichen(i) <= '\r')))
        ++i;
    bool negativ = false;
    if (i < n && (zeichen(i) == '+' || zeichen(i) == '-'))
    {
        negativ = zeichen(i) == '-';
        ++i;
    }
    long long wert = 0;
    for (; i < n && zeichen(i) >= '0' && zeichen(i) <= '9'; ++i)
    {
        wert = wert * 10 + (zeichen(i) - '0');
        if (wert > static_cast<long long>(INT_MAX) + 1)
            wert = static_cast<long long>(INT_MAX) + 1;
    }
    if (negativ)
        return static_cast<int>(-wert);
    return wert > INT_MAX ? INT_MAX : static_cast<int>(wert);
}

// a + b, held at the 32-bit limits instead of overflowing.
int Begrenzt(long long a, long long b)
{
    const long long s = a + b;
    return s > INT_MAX ? INT_MAX : s < INT_MIN ? INT_MIN : static_cast<int>(s);
}
} // namespace

bool CXPixel_Txt::ZeichneText(CXDrawSfmlDrawCollection* pSammlung, const CXString& text, const int& x, const int& y,
                              const int& groesse, const unsigned char& vg, const unsigned char& hg)
{
    lStiftX = x;
    lStiftY = y;
    lFarbe = GibFarbIndex(vg);
    lHgFarbe = GibFarbIndex(hg);

    const CXSchriftMass* mass = CXGlyphen::GibMass(groesse);
    if (!mass)
        return false;

    // Cell tests against the window, and the background box, per size.
    const int breite = GibBreite();
    const int hoehe = GibHoehe();
    const int rechterRand = breite - mass->lBreite; // pen x must stay below
    const int obererRand = -mass->lOberZeile; // pen y must reach this
    const int boxAb = (groesse == 9) ? 9 : 12; // box only below this pen y
    const int boxBreite = mass->lBreite + 3;
    const int boxOben = (groesse == 9) ? -9 : -12;
    const int boxUnten = 2;
    const bool mitBox = hg != 3 && hg != vg;

    const int laenge = text.GetLength();
    // The pen runs in 64 bits: a text placed near the edge of the int range
    // must not overflow while its cells advance out of the window.
    long long penX = lStiftX;
    long long penY = lStiftY;

    int i = 0;
    while (i < laenge)
    {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int naechstes = i + 1;

        // Newlines, backslashes and escapes; an escape hands on the character
        // after it, which is handled from the start again.
        for (;;)
        {
            if (c == '\\')
                c = '/';
            if (c == '\n')
            {
                lStiftY = Begrenzt(lStiftY, mass->lZeilenHoehe);
                penY = lStiftY;
                penX = lStiftX;
            }
            if (c != '\f')
                break;

            // Escape at position i: form feed, one skipped character, a number,
            // and everything up to the first ')'.
            const int zahlAb = i + 2;
            if (zahlAb >= laenge)
            {
                c = ' ';
                naechstes = laenge;
                break;
            }
            const int n = LiesZahl(text, zahlAb) & 0xFF;
            if (n <= 3)
            {
                lFarbe = lFarbeGemerkt;
            }
            else
            {
                lFarbeGemerkt = lFarbe;
                lFarbe = GibFarbIndex(n);
            }
            int k = zahlAb;
            while (k < laenge && text[k] != ')')
                ++k;
            i = k + 1;
            if (i >= laenge)
            {
                c = ' ';
                naechstes = laenge;
                break;
            }
            c = static_cast<unsigned char>(text[i]);
            naechstes = i + 1;
        }
        i = naechstes;

        if (!(penX >= 0 && penX < rechterRand && penY >= obererRand && penY < hoehe - 1))
        {
            penX += mass->lVorschub;
            continue;
        }
        // The cell lies inside the window, so the pen fits an int from here.
        const int zellX = static_cast<int>(penX);
        const int zellY = static_cast<int>(penY);
        if (mitBox && zellY > boxAb)
        {
            const int boxX = zellX - 1 > 0 ? zellX - 1 : 0;
            for (int r = boxOben; r <= boxUnten; ++r)
                SetzeSpanne(pSammlung, boxX, zellY + r, boxBreite, lHgFarbe, gSchwarz);
        }
        if (c == ' ')
        {
            penX += mass->lVorschub;
        }
        else if (CXGlyphen::GibGlyphe(groesse, c))
        {
            ZeichneGlyphe(pSammlung, groesse, c, zellX, zellY);
            penX += mass->lVorschub;
        }
    }
    return true;
}

void CXPixel_Txt::ZeichneGlyphe(CXDrawSfmlDrawCollection* pSammlung, int groesse, unsigned char c, int x, int y)
{
    const CXGlyphe* g = CXGlyphen::GibGlyphe(groesse, c);
    const CXSchriftMass* mass = CXGlyphen::GibMass(groesse);
    if (!g || !mass)
        return;
    const int w = mass->lBreite;
    for (int z = 0; z < g->lZeilen; ++z)
    {
        const unsigned maske = g->pMasken[z];
        const int zeile = y + g->lErsteZeile + z;
        int k = 0;
        while (k < w)
        {
            if (!((maske >> (w - 1 - k)) & 1u))
            {
                ++k;
                continue;
            }
            int ende = k;
            while (ende + 1 < w && ((maske >> (w - 2 - ende)) & 1u))
                ++ende;
            SetzeSpanne(pSammlung, x + k, zeile, ende - k + 1, lFarbe, gSchwarz);
            k = ende + 1;
        }
    }
}

bool CXPixel_Txt::ZeichneGlyphenZeile(CXDrawSfmlDrawCollection* pSammlung, const int& zeile, const CXString& bits,
                                      const int& farbe, const int& y, const int& x)
{
    // Positions beyond the int range cannot be pixels: they are left out
    // rather than overflowing.
    const long long py = static_cast<long long>(y) - zeile;
    if (py < INT_MIN || py > INT_MAX)
        return true;
    const int n = bits.GetLength();
    for (int i = 0; i < n; ++i)
    {
        const long long px = static_cast<long long>(x) + i;
        if (px > INT_MAX)
            break;
        if (bits[i] == '1')
            SetzePixel(pSammlung, static_cast<int>(px), static_cast<int>(py), farbe, gSchwarz);
    }
    return true;
}
