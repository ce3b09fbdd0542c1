/*
 * Builds the two 256-entry colour tables and runs the main window's frame cycle. BauePaletten
 * fills the dark table from nine hue rings of six anchors, with integer ramps between the anchors.
 * It then derives the light table by swapping black and white and remapping a few entries. A frame
 * is BeginneBild (deferred clear, screen and background picture), the caller's drawing, then
 * BeendeBild (foreground picture, display). LoescheFenster only records the clear, which reaches
 * the window at the first Bemalt, at Loesche or at the swap. LadeBild parses a picture
 * description, loads it into one of three Bildplatz slots and fits it to the window.
 */
#include "graphics/CXSfmlWindow.h"

#include "foundation/CXCursor.h"
#include "foundation/CXFile.h"
#include "foundation/Konstanten.h"
#include "graphics/CXFarbTab.h"
#include "platform/Eingabe.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cmath>
#include <locale>

// ---------------------------------------------------------------- palettes

std::uint8_t DunkelAnteil(int modus, int c1, int c2, int c3)
{
    // Modes 1 to 3 take that channel as m and weigh it four to one against the other two; any
    // other mode takes the brightest channel. The result is the smaller of 12 % of m and 24 % of
    // a, both truncated, capped at 120. Example: mode 1 with (70, 0, 0) gives a = 280/6 = 46, x =
    // 8, y = 11, so 8.
    int m = 0;
    int a = 0;
    switch (modus)
    {
    case 1:
        m = c1;
        a = (4 * m + c2 + c3) / 6;
        break;
    case 2:
        m = c2;
        a = (4 * m + c1 + c3) / 6;
        break;
    case 3:
        m = c3;
        a = (4 * m + c1 + c2) / 6;
        break;
    default:
        m = std::max(c1, std::max(c2, c3));
        a = (2 * m + c1 + c2 + c3) / 6;
        break;
    }
    const int x = static_cast<int>(0.12 * m);
    const int y = static_cast<int>(0.24 * a);
    return static_cast<std::uint8_t>(std::clamp(std::min(std::min(x, y), 120), 0, 255));
}

namespace
{
void SetzeFarbe(CXPalettenEintrag& e, int r, int g, int b, int a)
{
    e.bRot = static_cast<std::uint8_t>(r);
    e.bGruen = static_cast<std::uint8_t>(g);
    e.bBlau = static_cast<std::uint8_t>(b);
    e.bAlpha = static_cast<std::uint8_t>(a);
}

// Copies only the four channel members, so any other member of the target keeps its value.
void KopiereFarbe(CXPalettenEintrag& ziel, const CXPalettenEintrag& quelle)
{
    SetzeFarbe(ziel, quelle.bRot, quelle.bGruen, quelle.bBlau, quelle.bAlpha);
}

// First index of ring o is 1, 7, 19, … 217 for o = 1, 2, 3, … 9. Each ring holds six anchors
// RingBreite(o) apart, so ring 8 ends at 216 and ring 9 (width 5, 30 entries) ends at 246, just
// before the grays.
int RingStart(int o) { return 3 * o * (o - 1) + 1; }

int RingBreite(int o) { return o == 9 ? 5 : o; }

// Anchor level in three linear pieces: 40 and 55 for rings 1 and 2, 70 to 145 for rings 3 to 6,
// and 170 to 254 for rings 7 to 9.
int RingHelligkeit(int o)
{
    if (o <= 2)
        return 15 * o + 25;
    if (o <= 6)
        return 25 * o - 5;
    return 42 * o - 124;
}

// Anchor colour of a hue family at level L; the dim channels follow in a
// fixed order, each from the channels already set.
void SetzeAnker(CXPalettenEintrag& e, int familie, int L)
{
    int c[3] = {0, 0, 0};
    auto dunkel = [&](int modus, int kanal) { c[kanal] = DunkelAnteil(modus, c[0], c[1], c[2]); };
    // Example at L = 70: red becomes (70, 8, 8) and yellow (70, 70, 8), since DunkelAnteil(0, 70,
    // 70, 0) has a = 46 and gives min(8, 11) = 8.
    switch (familie)
    {
    case 0: // red
        c[0] = L;
        dunkel(1, 1);
        dunkel(1, 2);
        break;
    case 1: // yellow
        c[0] = c[1] = L;
        dunkel(0, 2);
        break;
    case 2: // green
        c[1] = L;
        dunkel(2, 0);
        dunkel(2, 2);
        break;
    case 3: // cyan
        c[1] = c[2] = L;
        dunkel(0, 0);
        break;
    case 4: // blue
        c[2] = L;
        dunkel(3, 0);
        dunkel(3, 1);
        break;
    default: // magenta
        c[0] = c[2] = L;
        dunkel(0, 1);
        break;
    }
    SetzeFarbe(e, c[0], c[1], c[2], 255);
}
}

void CXSfmlWindow::BauePaletten()
{
    // Every entry starts as {i, 0, 0, 0, 255}; index 0 is touched by no later step and keeps it in
    // the dark table.
    CXPalettenEintrag* d = tabDunkel;
    CXPalettenEintrag* h = tabHell;
    for (int i = 0; i < 256; ++i)
    {
        d[i] = CXPalettenEintrag{static_cast<std::uint8_t>(i), 0, 0, 0, 255};
        h[i] = d[i];
    }

    // Ring 1 has width 1, so all six of its entries are anchors and need no ramp; that is why the
    // ramp loop starts at ring 2.
    for (int o = 1; o <= 9; ++o)
    {
        const int n = RingBreite(o);
        for (int l = 0; l < 6; ++l)
            SetzeAnker(d[RingStart(o) + n * l], l, RingHelligkeit(o));
    }
    // Fills the n − 1 entries between each anchor and the next, the sixth wrapping to the first.
    // The step is truncated, so the ramp may stop short of the next anchor. In ring 3, red (70, 8,
    // 8) to yellow (70, 70, 8) steps green by 62/3 = 20, giving (70, 28, 8) at 20 and (70, 48, 8)
    // at 21.
    for (int o = 2; o <= 9; ++o)
    {
        const int n = RingBreite(o);
        for (int l = 0; l < 6; ++l)
        {
            const int i = RingStart(o) + n * l;
            const CXPalettenEintrag a = d[i];
            const CXPalettenEintrag b = d[RingStart(o) + n * ((l + 1) % 6)];
            const int sr = (b.bRot - a.bRot) / n;
            const int sg = (b.bGruen - a.bGruen) / n;
            const int sb = (b.bBlau - a.bBlau) / n;
            for (int k = 1; k < n; ++k)
                SetzeFarbe(d[i + k], a.bRot + k * sr, a.bGruen + k * sg, a.bBlau + k * sb, 255);
        }
    }

    static const int kGrau[9] = {0, 25, 50, 76, 102, 130, 158, 189, 255};
    for (int i = 0; i < 9; ++i)
        SetzeFarbe(d[247 + i], kGrau[i], kGrau[i], kGrau[i], 255);

    // Entries 1 to 3 become fully transparent and entry 4 opaque white, replacing four of ring 1's
    // anchors.
    for (int k = 1; k <= 3; ++k)
        SetzeFarbe(d[k], k, k, k, 0);
    SetzeFarbe(d[4], 255, 255, 255, 255);

    const CXPalettenEintrag schwarz{0, 0, 0, 0, 255};
    const CXPalettenEintrag weiss{0, 255, 255, 255, 255};
    // The light table is white at 0 and keeps entries 1 to 4. From 5 on, entries GleicheFarbe
    // finds equal to black turn white and those equal to white turn black; the rest are copied.
    SetzeFarbe(h[0], 255, 255, 255, 255);
    for (int i = 1; i <= 4; ++i)
        KopiereFarbe(h[i], d[i]);
    for (int i = 5; i < 256; ++i)
    {
        if (d[i].GleicheFarbe(schwarz))
            KopiereFarbe(h[i], weiss);
        else if (d[i].GleicheFarbe(weiss))
            KopiereFarbe(h[i], schwarz);
        else
            KopiereFarbe(h[i], d[i]);
    }
    // The gray end is then remapped. 247 and 248 become white, and 249, 251, 253 and 254 take the
    // dark grays 189, 158, 130 and 102. 250 and 252 keep 76 and 130.
    KopiereFarbe(h[247], weiss);
    KopiereFarbe(h[248], weiss);
    KopiereFarbe(h[249], d[254]);
    KopiereFarbe(h[251], d[253]);
    KopiereFarbe(h[253], d[252]);
    KopiereFarbe(h[254], d[251]);
    // The six ring-9 anchors (217 + 5·l) take the ring-3 anchors (19 + 3·l), and 173 in ring 8
    // takes ring 3's entry 21. In the light table they hold level-70 colours instead of bright
    // ones.
    static const int kRing9[6] = {217, 222, 227, 232, 237, 242};
    static const int kRing3[6] = {19, 22, 25, 28, 31, 34};
    for (int i = 0; i < 6; ++i)
        KopiereFarbe(h[kRing9[i]], d[kRing3[i]]);
    KopiereFarbe(h[173], d[21]);

    // Rebuilt after both tables are final; the previous ramp set is deleted first, so repeated
    // calls keep just one.
    delete pFarbTab;
    pFarbTab = nullptr;
    pFarbTab = new CXFarbTab(this);
}

// ---------------------------------------------------------------- window

CXSfmlWindow::CXSfmlWindow(sf::RenderWindow* pRenderFenster, const CXString& titel, std::uint8_t hell)
{
    // Runs first because it resets every size, flag and picture field; calling it after the lines
    // below would undo them.
    LadeSchriften();
    pFenster = pRenderFenster;
    if (!pFenster)
        return;

    pCursor = new CXCursor(pFenster);
    sTitel = titel.IsEmpty() ? CXString("SFML-ZEICHNEN4-TEST") : titel;

    // If BildschirmGroesse reports zero in either direction, width and height stay 0.
    int bildschirmB = 0, bildschirmH = 0;
    BildschirmGroesse(bildschirmB, bildschirmH);
    lBildschirmBreite = bildschirmB;
    lBildschirmHoehe = bildschirmH;

    sModus = "Sfml";
    bHell = hell;

    lBreite = lHoehe = 0;
    if (lBildschirmBreite > 0 && lBildschirmHoehe > 0)
    {
        bVollbild = 1;
        lBreite = lBildschirmBreite;
        lHoehe = lBildschirmHoehe;
    }
    lBreite = std::min(lBreite, lBildschirmBreite);
    lHoehe = std::min(lHoehe, lBildschirmHoehe);

    sf::ContextSettings einstellungen;
    einstellungen.depthBits = 0;
    einstellungen.stencilBits = 0;
    // No multisampling: every primitive is single pixels at pixel centres, so
    // the picture is the same, and a software renderer draws it far faster.
    einstellungen.antialiasingLevel = 0;
    einstellungen.majorVersion = 1;
    einstellungen.minorVersion = 1;
    einstellungen.attributeFlags = sf::ContextSettings::Default;
    einstellungen.sRgbCapable = false;

    // Full screen unless bVollbild is not 1. In that case a non-empty title other than "None" gets
    // the default decorated style, and any other title gets a bare window.
    sf::Uint32 stil = sf::Style::Fullscreen;
    if (bVollbild != 1)
        stil = (!sTitel.IsEmpty() && sTitel != "None") ? sf::Style::Default : sf::Style::None;
    // std::max keeps a negative size from turning into a huge unsigned video mode.
    pFenster->create(
        sf::VideoMode(static_cast<unsigned>(std::max(lBreite, 0)), static_cast<unsigned>(std::max(lHoehe, 0)), 32),
        sf::String(sTitel.Std(), std::locale()), stil, einstellungen);
    pFenster->clear(sf::Color(0, 0, 0, 255));
    // The cursor was made before the window existed; show it now.
    pCursor->SetzeFensterCursor();

    // The size fields come from what the created window reports, not from the request.
    const sf::Vector2u groesse = pFenster->getSize();
    SetzeGroesse(static_cast<int>(groesse.x), static_cast<int>(groesse.y));
    BauePaletten();
}

// With pFenster null, LoescheFenster, Loesche, picture drawing and display all do nothing.
CXSfmlWindow::CXSfmlWindow(int breite, int hoehe, std::uint8_t hell)
{
    LadeSchriften();
    sTitel = "SFML-ZEICHNEN4-TEST";
    sModus = "Sfml";
    bHell = hell;
    lBildschirmBreite = breite;
    lBildschirmHoehe = hoehe;
    SetzeGroesse(breite, hoehe);
    BauePaletten();
}

CXSfmlWindow::~CXSfmlWindow()
{
    // Frees the three picture slots, the cursor and both fonts; the render window is not deleted
    // here.
    GibSchirmBildFrei();
    GibHgBildFrei();
    GibVgBildFrei();
    delete pCursor;
    pCursor = nullptr;
    delete pSchriftArial;
    pSchriftArial = nullptr;
    delete pSchriftCourbd;
    pSchriftCourbd = nullptr;
}

// Example: 1920 × 1080 gives centre (960, 540), diagonal ≈ 2202.9 and dKurzSeite6 = 180.
void CXSfmlWindow::SetzeGroesse(int breite, int hoehe)
{
    lBreite = breite;
    lHoehe = hoehe;
    pkGroesse = CXPkt(static_cast<double>(lBreite), static_cast<double>(lHoehe));
    pkMitte = CXPkt(pkGroesse.dX * 0.5, pkGroesse.dY * 0.5);
    const double b = lBreite, h = lHoehe;
    dDiagonale = std::sqrt(h * h + b * b);
    dKurzSeite6 = std::min(lBreite, lHoehe) / 6.0;
}

namespace
{
sf::Font* LadeSchrift(const char* name)
{
    // Tries ./Fonts under the working directory, then gsOrdnerFonts. Returns null when the file is
    // in neither place or SFML can't load it; otherwise the caller owns the font.
    CXString pfad = CXString("./Fonts/") + name;
    if (!DateiExistiert(pfad))
    {
        pfad = gsOrdnerFonts + "/" + name;
        if (!DateiExistiert(pfad))
            return nullptr;
    }
    sf::Font* schrift = new sf::Font();
    if (!schrift->loadFromFile(pfad.Std()))
    {
        delete schrift;
        return nullptr;
    }
    return schrift;
}
}

void CXSfmlWindow::LadeSchriften()
{
    // The constructors call this while all pointers are still null; a later call releases the old
    // pictures and fonts. Either font may stay null when its file is missing.
    GibSchirmBildFrei();
    GibHgBildFrei();
    GibVgBildFrei();
    delete pSchriftArial;
    delete pSchriftCourbd;
    pSchriftArial = pSchriftCourbd = nullptr;
    sSchirmBild.Empty();
    sHgBild.Empty();
    sVgBild.Empty();

    pSchriftArial = LadeSchrift("arial.ttf");
    pSchriftCourbd = LadeSchrift("courbd.ttf");

    bZeichnen = 1;
    bVollbild = 1;
    bFokus = 0;
    bSchirmBildAn = bHgBildAn = bVgBildAn = 0;
    bHgBildEinpassen = bVgBildEinpassen = 1;
    bHgFolgtAnsicht = 0;
    lBreite = lHoehe = 0;
    lBildZaehler = 0;
    dKurzSeite6 = 0.0;
    pkBezugsGroesse = gpkUngesetzt;
}

CXPalettenEintrag* CXSfmlWindow::GibPalette() { return bHell == 1 ? tabHell : tabDunkel; }

CXPkt CXSfmlWindow::GibMitte() const { return pkMitte; }

// Gray levels: with focus, 252 on the light table and 0 on the dark one; without focus, 188 and
// 64.
sf::Color CXSfmlWindow::GibLoeschFarbe() const
{
    sf::Uint8 g = 0;
    if (bFokus == 1)
        g = bHell == 1 ? 252 : 0;
    else
        g = bHell == 1 ? 188 : 64;
    return sf::Color(g, g, g, 255);
}

// Nothing is sent to the render window here; grund and the two flags record that the window holds
// only that colour and that the clear is still owed.
void CXSfmlWindow::LoescheFenster()
{
    if (!pFenster)
        return;
    grund = GibLoeschFarbe();
    bNurGrund = true;
    bLoeschenOffen = true;
}

// The owed clear is sent at most once; the flag drops even without a window.
void CXSfmlWindow::Loesche()
{
    if (bLoeschenOffen && pFenster)
        pFenster->clear(grund);
    bLoeschenOffen = false;
}

// Bemalt flushes the owed clear before the draw, so the clear can't wipe the picture.
void CXSfmlWindow::ZeichneBild(const Bildplatz& platz)
{
    if (pFenster && platz.pSprite)
    {
        Bemalt();
        pFenster->draw(*platz.pSprite, sf::RenderStates::Default);
    }
}

// A picture is loaded here on first use when its flag is on, its slot is empty and a description
// exists. Loading frees the slot first, which sets the flag to 0, so the flag is set back to 1. It
// stays 1 even when loading fails, so each later frame tries again, and ZeichneBild skips the
// empty slot. The screen picture comes from the background folder.
void CXSfmlWindow::BeginneBild()
{
    ++lBildZaehler;
    LoescheFenster();
    if (bSchirmBildAn == 1)
    {
        if (!bildSchirm.pSprite && !sSchirmBild.IsEmpty())
        {
            LadeBild(true, sSchirmBild, true, true);
            bSchirmBildAn = 1;
        }
        ZeichneBild(bildSchirm);
    }
    if (bHgBildAn == 1)
    {
        if (!bildHg.pSprite && !sHgBild.IsEmpty())
        {
            SchalteHgBild(bHgBildEinpassen == 1);
            bHgBildAn = 1;
        }
        ZeichneBild(bildHg);
    }
}

void CXSfmlWindow::BeendeBild()
{
    if (bVgBildAn == 1)
    {
        if (!bildVg.pSprite && !sVgBild.IsEmpty())
        {
            SchalteVgBild(bVgBildEinpassen == 1);
            bVgBildAn = 1;
        }
        ZeichneBild(bildVg);
    }
    // A frame with nothing drawn still shows its clear colour; what the
    // window holds after the swap is not known.
    Bemalt();
    if (pFenster)
        pFenster->display();
}

bool CXSfmlWindow::SchalteHgBild(const bool& einpassen)
{
    // The fit flag is stored even for an empty description, so a later lazy load in BeginneBild or
    // BeendeBild uses it.
    bHgBildEinpassen = einpassen ? 1 : 0;
    if (sHgBild.IsEmpty())
    {
        GibHgBildFrei();
        return false;
    }
    return LadeBild(true, sHgBild, einpassen, false);
}

bool CXSfmlWindow::SchalteVgBild(const bool& einpassen)
{
    bVgBildEinpassen = einpassen ? 1 : 0;
    if (sVgBild.IsEmpty())
    {
        GibVgBildFrei();
        return false;
    }
    return LadeBild(false, sVgBild, einpassen, false);
}

// Deletes the sprite first, as it refers to the texture. The ...An flags are left to the three
// wrappers below.
void CXSfmlWindow::GibBildFrei(Bildplatz& platz)
{
    delete platz.pSprite;
    delete platz.pTextur;
    delete platz.pBild;
    platz = Bildplatz();
}

void CXSfmlWindow::GibSchirmBildFrei()
{
    GibBildFrei(bildSchirm);
    bSchirmBildAn = 0;
}

void CXSfmlWindow::GibHgBildFrei()
{
    GibBildFrei(bildHg);
    bHgBildAn = 0;
}

void CXSfmlWindow::GibVgBildFrei()
{
    GibBildFrei(bildVg);
    bVgBildAn = 0;
}

namespace
{
// Next number of a picture description: the text before the first comma;
// the rest loses that text, the comma and leading blanks.
CXString NaechsterTeil(CXString& rest)
{
    // Example: rest "10, 20,30" yields "10" and leaves "20,30". Without a comma the whole rest is
    // returned, so further calls give empty parts. The part itself isn't trimmed.
    const int komma = rest.Find(",");
    CXString teil;
    if (komma < 0)
    {
        teil = rest;
        rest.Empty();
    }
    else
    {
        teil = rest.Left(komma);
        rest = rest.Mid(komma + 1);
    }
    rest.TrimLeft();
    return teil;
}
}

bool CXSfmlWindow::LadeBild(const bool& hintergrund, const CXString& spezifikation, const bool& einpassen,
                            const bool& schirmBild)
{
    // The target slot is freed first, so an empty or failed load leaves it empty with its flag at
    // 0.
    if (schirmBild)
        GibSchirmBildFrei();
    else if (hintergrund)
        GibHgBildFrei();
    else
        GibVgBildFrei();
    Bildplatz& platz = schirmBild ? bildSchirm : (hintergrund ? bildHg : bildVg);

    if (spezifikation.IsEmpty())
        return false;

    int tr = -1, tg = -1, tb = -1, ta = -1;
    int mr = -1, mg = -1, mb = -1;
    bool ohneTonung = false;
    CXString name = spezifikation;
    // A "|" at position 0 doesn't count, so the whole description is then the name. Unset tint or
    // mask values stay −1 and are skipped. Example: "bild.png|255,200,200,128,255,0,255" tints
    // with (255, 200, 200, 128) and makes (255, 0, 255) pixels transparent. A first part starting
    // with X or x drops the tint but still reads the mask.
    const int strich = spezifikation.Find("|");
    if (strich > 0)
    {
        name = spezifikation.Left(strich);
        CXString rest = spezifikation.Mid(strich + 1);
        const CXString t1 = NaechsterTeil(rest);
        if (!t1.IsEmpty())
        {
            if (t1[0] == 'X' || t1[0] == 'x')
                ohneTonung = true;
            tr = t1.ToInt();
            tg = NaechsterTeil(rest).ToInt();
            tb = NaechsterTeil(rest).ToInt();
            ta = NaechsterTeil(rest).ToInt();
            const CXString t5 = NaechsterTeil(rest);
            if (!t5.IsEmpty())
            {
                mr = t5.ToInt();
                mg = NaechsterTeil(rest).ToInt();
                mb = rest.ToInt();
            }
            if (ohneTonung)
                tr = tg = tb = ta = -1;
        }
    }

    // Assumes a three-letter extension after a dot: "bild.jpg" gives ext "jpg" and basis "bild".
    const int laenge = name.GetLength();
    const CXString ext = name.Right(std::min(3, laenge));
    const CXString basis = name.Left(std::max(0, laenge - 4));

    // Above 1.5 (1920 × 1080 is 1.78) the 1920_1200 variant is used, below 1.27 (1280 × 1024 is
    // 1.25) the 1280_1024 one, else 1600_1200. A zero height makes q infinite, or NaN when both
    // sides are zero.
    int sb = 1600, sh = 1200;
    const double q = pkGroesse.dX / pkGroesse.dY;
    if (q > 1.5)
        sb = 1920, sh = 1200;
    else if (q < 1.27)
        sb = 1280, sh = 1024;

    // Example: pfad1 is …/HgBilder/bild_1920_1200.jpg; pfad2, the plain name, is tried when that
    // variant is missing or fails to load.
    const CXString ordner = gsOrdnerFilmUndBild + (hintergrund ? "/HgBilder/" : "/VgBilder/");
    CXString mitGroesse;
    mitGroesse.Format("%s_%d_%d", basis.GetBuffer(), sb, sh);
    CXString pfad1, pfad2;
    pfad1.Format("%s%s.%s", ordner.GetBuffer(), mitGroesse.GetBuffer(), ext.GetBuffer());
    pfad2.Format("%s%s.%s", ordner.GetBuffer(), basis.GetBuffer(), ext.GetBuffer());

    platz.pBild = new sf::Image();
    bool geladen = (DateiExistiert(pfad1) && platz.pBild->loadFromFile(pfad1.Std())) ||
                   (DateiExistiert(pfad2) && platz.pBild->loadFromFile(pfad2.Std()));
    // Textures need a graphics context, and that needs a display.
    if (geladen && !AnzeigeVorhanden())
        geladen = false;
    if (geladen)
    {
        // The mask applies only when its red part is above zero.
        if (mr > 0)
            platz.pBild->createMaskFromColor(
                sf::Color(static_cast<sf::Uint8>(mr), static_cast<sf::Uint8>(mg), static_cast<sf::Uint8>(mb), 255), 0);
        platz.pTextur = new sf::Texture();
        platz.pSprite = new sf::Sprite();
        geladen = platz.pTextur->loadFromImage(*platz.pBild);
        if (geladen)
        {
            platz.pSprite->setTexture(*platz.pTextur, false);
            // Cover fit: e = max(sx, sy) fills the window and crops the overflow. The origin (e −
            // sx)·w/2 / e is half the overhang in window pixels, so the picture is centred for any
            // e. Example: 1600 × 1200 in 1920 × 1080 gives e = 1.2 and origin (0, 150), which cuts
            // 180 window pixels at top and bottom.
            if (einpassen)
            {
                const float w = static_cast<float>(platz.pBild->getSize().x);
                const float h = static_cast<float>(platz.pBild->getSize().y);
                const double sx = lBreite / w;
                const double sy = lHoehe / h;
                double e = std::max(sy, sx);
                // The picture covers the reference size, and the reference area is fitted inside
                // the window. Example: reference and picture 1600 × 1200 in 1920 × 1080 give e = 1
                // · min(0.9, 1.2) = 0.9 and origin x ≈ −266.7, leaving 240-pixel bars at both
                // sides.
                if (pkBezugsGroesse.lX > 0)
                    e = std::max(pkBezugsGroesse.dY / h, pkBezugsGroesse.dX / w) *
                        std::min(lHoehe / pkBezugsGroesse.dY, lBreite / pkBezugsGroesse.dX);
                // A zero window size gives e = 0; that, or a non-finite e, leaves the sprite
                // unscaled and unshifted.
                if (e > 0.0 && std::isfinite(e))
                {
                    platz.pSprite->setScale(static_cast<float>(e), static_cast<float>(e));
                    platz.pSprite->setOrigin(static_cast<float>(((e - sx) * (w * 0.5)) / e),
                                             static_cast<float>(((e - sy) * (h * 0.5)) / e));
                }
            }
            if (tr >= 0)
                platz.pSprite->setColor(sf::Color(static_cast<sf::Uint8>(tr), static_cast<sf::Uint8>(tg),
                                                  static_cast<sf::Uint8>(tb), static_cast<sf::Uint8>(ta)));
        }
    }
    // Any failure, including a missing display, frees the slot again.
    if (!geladen)
        GibBildFrei(platz);
    return geladen;
}
