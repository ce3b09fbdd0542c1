#include "graphics/PunktBild.h"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>

// Why the picture equals the points: blending works pixel by pixel, so only
// the order of the vertices on one pixel matters. A fully transparent vertex
// changes nothing and is left out; an opaque one replaces whatever lay below
// it. The picture holds, per pixel, the colour of its last opaque vertex, or
// of its first vertex when none is opaque, unblended, and is drawn with the
// same alpha blending the points use, so each pixel gets exactly the result
// its vertex would have given. The vertices that come after that one on the
// same pixel are drawn afterwards, in their order, as a further layer or as
// points.
// On a window that holds only its clear colour, the first layer is copied in
// instead: it holds the last opaque vertex of each pixel and the clear colour
// elsewhere, and every partly transparent vertex after that (or on a pixel
// without an opaque one) is then blended on as above.

namespace
{
// From this many vertices on, the copy sorts its batch in two halves side by
// side and has the worker write bands too (below it, handing work over costs
// more than it saves).
constexpr std::size_t klTeilenAb = 32768;

// Waits until the counter has reached the value.
void WarteBis(const std::atomic<unsigned>& zaehler, unsigned wert)
{
    for (unsigned jetzt = zaehler.load(); jetzt < wert; jetzt = zaehler.load())
        zaehler.wait(jetzt);
}

// Tile sides are powers of two, so that a pixel finds its tile by shifting:
// the largest one up to the wish, from 1 to 256.
unsigned KachelBits(unsigned lWunsch)
{
    unsigned bits = 0;
    while (bits < 8 && (2u << bits) <= lWunsch)
        ++bits;
    return bits;
}
}

bool PunktBild::PasstZiel(const sf::RenderTarget& ziel)
{
    const sf::Vector2u groesse = ziel.getSize();
    if (groesse.x == 0 || groesse.y == 0)
        return false;
    // Pixel positions map one to one only through the target's own view.
    const sf::View& ansicht = ziel.getView();
    const sf::Vector2f mitte(groesse.x * 0.5f, groesse.y * 0.5f);
    if (ansicht.getCenter() != mitte || ansicht.getSize() != sf::Vector2f(groesse) || ansicht.getRotation() != 0.f ||
        ansicht.getViewport() != sf::FloatRect(0.f, 0.f, 1.f, 1.f))
        return false;
    if (groesse.x != lBreite || groesse.y != lHoehe || (1u << KachelBits(lKachelWunsch)) != lKachel)
    {
        if (!textur.create(groesse.x, groesse.y))
        {
            lBreite = lHoehe = 0;
            return false;
        }
        lBreite = groesse.x;
        lHoehe = groesse.y;
        lKachelBits = KachelBits(lKachelWunsch);
        lKachel = 1u << lKachelBits;
        const std::size_t pixel = static_cast<std::size_t>(lBreite) * lHoehe;
        aBild.assign(pixel * 4, 0);
        lKachelnX = (lBreite + lKachel - 1) / lKachel;
        lKachelnY = (lHoehe + lKachel - 1) / lKachel;
        const std::size_t kacheln = static_cast<std::size_t>(lKachelnX) * lKachelnY;
        // Bands of whole tile rows, at least 64 rows high.
        lStreifenBits = std::max(6u, lKachelBits);
        const std::size_t streifen = std::size_t(1) << lStreifenBits;
        for (Sortierung& t : aTeil)
        {
            const std::size_t baender = (lHoehe + streifen - 1) >> lStreifenBits;
            t.aEimer.clear();
            t.aEimer.resize(baender);
            t.aEnde.assign(baender, nullptr);
            t.aGrenze.assign(baender, nullptr);
            t.aKachel.assign(kacheln, 0);
        }
        aFertig = std::make_unique<std::atomic<unsigned>[]>(aTeil[0].aEimer.size());
        for (Streifen& st : aStreifen)
        {
            // One word more than the band: it takes the writes that the
            // written bits turn away.
            st.aBild.assign(streifen * lBreite + 1, 0);
            st.aBits.assign((streifen * lBreite + 63) / 64, 0);
        }
        aKachel.assign(kacheln, 0);
        aBenutzt.clear();
    }
    return true;
}

// Both run once per vertex: kept inline.
[[gnu::always_inline]] inline PunktBild::Ort PunktBild::OrtVon(const sf::Vertex& e, unsigned& x, unsigned& y) const
{
    const float fx = e.position.x;
    const float fy = e.position.y;
    // A point whose position lies outside the target draws nothing (NaN
    // too); one inside must sit on a pixel centre.
    if (e.color.a == 0 ||
        !(fx >= 0.f && fx < static_cast<float>(lBreite) && fy >= 0.f && fy < static_cast<float>(lHoehe)))
        return Ort::Aussen;
    x = static_cast<unsigned>(fx);
    y = static_cast<unsigned>(fy);
    if (fx != static_cast<float>(x) + 0.5f || fy != static_cast<float>(y) + 0.5f)
        return Ort::Abseits;
    return Ort::Pixel;
}

[[gnu::always_inline]] inline void PunktBild::Markiere(unsigned x, unsigned y)
{
    y0 = y < y0 ? y : y0;
    y1 = y > y1 ? y : y1;
    const std::uint32_t k = (y >> lKachelBits) * lKachelnX + (x >> lKachelBits);
    if (!aKachel[k])
    {
        aKachel[k] = 1;
        aBenutzt.push_back(k);
    }
    ++lGeschrieben;
}

template <class Schreibe>
PunktBild::Fuellung PunktBild::Fuelle(const sf::Vertex* pEcken, std::size_t n, Schreibe schreibe)
{
    // The vertices are walked from the last to the first, so that a pixel
    // whose picture colour is opaque is finished: every earlier vertex there
    // lies below it. What a layer keeps of each vertex on a pixel is up to
    // schreibe; what it leaves over collects in reverse order and is turned
    // round at the end.
    aRest.clear();
    lGeschrieben = 0;
    y0 = lHoehe;
    y1 = 0;
    for (std::size_t i = n; i-- > 0;)
    {
        const sf::Vertex& e = pEcken[i];
        unsigned x = 0, y = 0;
        const Ort ort = OrtVon(e, x, y);
        if (ort == Ort::Aussen)
            continue;
        if (ort == Ort::Abseits)
            return Fuellung::Abseits;
        schreibe(e, x, y);
    }
    std::reverse(aRest.begin(), aRest.end());
    return lGeschrieben > 0 ? Fuellung::Gefuellt : Fuellung::Leer;
}

PunktBild::Fuellung PunktBild::FuelleSchicht(const sf::Vertex* pEcken, std::size_t n)
{
    // A partly transparent colour in the picture is only the earliest vertex
    // met so far; when an earlier one comes, the later one is left over.
    return Fuelle(pEcken, n,
                  [this](const sf::Vertex& e, unsigned x, unsigned y)
                  {
                      std::uint8_t* z = &aBild[(static_cast<std::size_t>(y) * lBreite + x) * 4];
                      if (z[3] == 255)
                          return;
                      if (z[3] == 0)
                          Markiere(x, y);
                      else
                          aRest.emplace_back(e.position, sf::Color(z[0], z[1], z[2], z[3]));
                      z[0] = e.color.r;
                      z[1] = e.color.g;
                      z[2] = e.color.b;
                      z[3] = e.color.a;
                  });
}

void PunktBild::BaueRechtecke(unsigned kyAnfang, unsigned kyEnde, Rechtecke& r) const
{
    // Runs of written tiles in a tile row, runs that repeat in the rows below
    // merged into one rectangle (the renderer fills large rectangles faster
    // than many strips).
    r.aListe.clear();
    std::vector<Rechteck>& offen = r.aOffen;
    std::vector<Rechteck>& weiter = r.aWeiter;
    offen.clear();
    unsigned kyErste = kyEnde, kyLetzte = kyAnfang;
    for (unsigned ky = kyAnfang; ky < kyEnde; ++ky)
    {
        const std::uint8_t* pZeile = &aKachel[static_cast<std::size_t>(ky) * lKachelnX];
        weiter.clear();
        for (unsigned kx = 0; kx < lKachelnX; ++kx)
        {
            if (!pZeile[kx])
                continue;
            unsigned kEnde = kx + 1;
            while (kEnde < lKachelnX && pZeile[kEnde])
                ++kEnde;
            kyErste = std::min(kyErste, ky);
            kyLetzte = ky;
            Rechteck q{kx, kEnde, ky, ky + 1};
            for (Rechteck& a : offen)
                if (a.kx == kx && a.kEnde == kEnde && a.kyEnde == ky)
                {
                    q.ky = a.ky;
                    a.kyEnde = 0; // taken on
                    break;
                }
            weiter.push_back(q);
            kx = kEnde;
        }
        for (const Rechteck& a : offen)
            if (a.kyEnde != 0)
                r.aListe.push_back(a);
        offen.swap(weiter);
    }
    r.aListe.insert(r.aListe.end(), offen.begin(), offen.end());
    if (r.aListe.empty())
        kyErste = kyLetzte = kyAnfang;
    else
        ++kyLetzte;
    r.lOben = std::min(kyErste * lKachel, lHoehe);
    r.lUnten = std::min(kyLetzte * lKachel, lHoehe);
    r.lFlaeche = 0;
    for (const Rechteck& q : r.aListe)
        r.lFlaeche += static_cast<std::size_t>(Rechts(q) - q.kx * lKachel) * (Unten(q) - q.ky * lKachel);
}

bool PunktBild::LohntBand(const Rechtecke& r) const
{
    // Each rectangle costs a call of its own besides its pixels.
    const std::size_t kosten = r.lFlaeche + r.aListe.size() * lPixelJeAufruf;
    return kosten * 4 >= static_cast<std::size_t>(r.lUnten - r.lOben) * lBreite * 3;
}

void PunktBild::ZeichneSchicht(sf::RenderTarget& ziel)
{
    BaueRechtecke(y0 / lKachel, y1 / lKachel + 1, rechtecke);
    // Only the rectangles go up (the texture still holds older layers
    // elsewhere; pixels nobody wrote are transparent). When they cover most
    // of the rows between them, those whole rows go up in one piece instead.
    if (LohntBand(rechtecke))
        textur.update(&aBild[static_cast<std::size_t>(rechtecke.lOben) * lBreite * 4], lBreite,
                      rechtecke.lUnten - rechtecke.lOben, 0, rechtecke.lOben);
    else
        for (const Rechteck& q : rechtecke.aListe)
        {
            const unsigned l = q.kx * lKachel, r = Rechts(q), o = q.ky * lKachel, u = Unten(q);
            const std::size_t zeile = static_cast<std::size_t>(r - l) * 4;
            aPaket.resize(zeile * (u - o));
            for (unsigned y = o; y < u; ++y)
                std::memcpy(&aPaket[(y - o) * zeile], &aBild[(static_cast<std::size_t>(y) * lBreite + l) * 4], zeile);
            textur.update(aPaket.data(), r - l, u - o, l, o);
        }

    // All rectangles in one call.
    aQuads.clear();
    for (const Rechteck& q : rechtecke.aListe)
    {
        const float l = static_cast<float>(q.kx * lKachel);
        const float r = static_cast<float>(Rechts(q));
        const float o = static_cast<float>(q.ky * lKachel);
        const float u = static_cast<float>(Unten(q));
        const sf::Vertex lo(sf::Vector2f(l, o), sf::Color::White, sf::Vector2f(l, o));
        const sf::Vertex ro(sf::Vector2f(r, o), sf::Color::White, sf::Vector2f(r, o));
        const sf::Vertex lu(sf::Vector2f(l, u), sf::Color::White, sf::Vector2f(l, u));
        const sf::Vertex ru(sf::Vector2f(r, u), sf::Color::White, sf::Vector2f(r, u));
        aQuads.insert(aQuads.end(), {lo, ro, lu, lu, ro, ru});
    }
    sf::RenderStates zustand(sf::BlendAlpha);
    zustand.texture = &textur;
    ziel.draw(aQuads.data(), aQuads.size(), sf::Triangles, zustand);
}

void PunktBild::Wachse(Sortierung& s, unsigned b)
{
    Eimer& eimer = s.aEimer[b];
    const std::size_t anzahl = static_cast<std::size_t>(s.aEnde[b] - eimer.pBlock.get());
    const std::size_t kapazitaet = std::max<std::size_t>(eimer.lKapazitaet * 2, 4096);
    std::unique_ptr<Eintrag[]> block(new Eintrag[kapazitaet]);
    if (anzahl > 0)
        std::memcpy(block.get(), eimer.pBlock.get(), anzahl * sizeof(Eintrag));
    eimer.pBlock = std::move(block);
    eimer.lKapazitaet = kapazitaet;
    s.aEnde[b] = eimer.pBlock.get() + anzahl;
    s.aGrenze[b] = eimer.pBlock.get() + kapazitaet;
}

void PunktBild::SortiereTeil(const sf::Vertex* pEcken, std::size_t von, std::size_t bis, Sortierung& s) const
{
    // Every vertex on a pixel goes into its band's list, walking from the
    // last to the first; its tile is marked, whether it will be written or
    // not. The sizes are held locally, and each list is written through a
    // pointer of its own that only its block's end stops.
    const float w = static_cast<float>(lBreite), h = static_cast<float>(lHoehe);
    const unsigned breite = lBreite, streifenBits = lStreifenBits, kachelBits = lKachelBits, kachelnX = lKachelnX;
    Eintrag** pEnde = s.aEnde.data();
    Eintrag** pGrenze = s.aGrenze.data();
    for (std::size_t b = 0; b < s.aEimer.size(); ++b)
    {
        pEnde[b] = s.aEimer[b].pBlock.get();
        pGrenze[b] = pEnde[b] + s.aEimer[b].lKapazitaet;
    }
    std::uint8_t* pKachel = s.aKachel.data();
    std::size_t deckend = 0;
    auto lege = [&](const sf::Vertex& e, unsigned x, unsigned y)
    {
        pKachel[(y >> kachelBits) * kachelnX + (x >> kachelBits)] = 1;
        deckend += e.color.a == 255;
        const std::uint8_t bgra[4] = {e.color.b, e.color.g, e.color.r, e.color.a};
        std::uint32_t farbe = 0;
        std::memcpy(&farbe, bgra, 4);
        const unsigned band = y >> streifenBits;
        if (pEnde[band] == pGrenze[band]) [[unlikely]]
            Wachse(s, band);
        *pEnde[band]++ = Eintrag{static_cast<std::uint32_t>((y - (band << streifenBits)) * breite + x), farbe};
    };
    s.bAbseits = false;
    // Four vertices at a time have their place checked side by side: whether
    // each lies inside and on a pixel centre. Only a vertex that fails goes
    // through the single test below.
    using Vf = float __attribute__((vector_size(16)));
    using Vi = std::int32_t __attribute__((vector_size(16)));
    const Vf vw = {w, w, w, w}, vh = {h, h, h, h}, null = {0.f, 0.f, 0.f, 0.f}, halb = {0.5f, 0.5f, 0.5f, 0.5f};
    std::size_t i = bis;
    while (i - von >= 4 && !s.bAbseits)
    {
        i -= 4;
        const sf::Vertex* q = pEcken + i;
        const Vf vx = {q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x};
        const Vf vy = {q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y};
        // NaN compares false, so it counts as outside.
        const Vi drin = (vx >= null) & (vx < vw) & (vy >= null) & (vy < vh);
        // Converted only where inside, so that every conversion is defined.
        const Vi xi = __builtin_convertvector(reinterpret_cast<Vf>(reinterpret_cast<Vi>(vx) & drin), Vi);
        const Vi yi = __builtin_convertvector(reinterpret_cast<Vf>(reinterpret_cast<Vi>(vy) & drin), Vi);
        const Vi mitte = drin & (__builtin_convertvector(xi, Vf) + halb == vx) & (__builtin_convertvector(yi, Vf) + halb == vy);
        for (int k = 3; k >= 0; --k)
        {
            const sf::Vertex& e = q[k];
            if (e.color.a == 0)
                continue;
            if (!mitte[k]) [[unlikely]]
            {
                if (drin[k])
                {
                    s.bAbseits = true;
                    break;
                }
                continue;
            }
            lege(e, static_cast<unsigned>(xi[k]), static_cast<unsigned>(yi[k]));
        }
    }
    while (i-- > von && !s.bAbseits)
    {
        const sf::Vertex& e = pEcken[i];
        const float fx = e.position.x, fy = e.position.y;
        if (e.color.a == 0 || !(fx >= 0.f && fx < w && fy >= 0.f && fy < h))
            continue;
        const unsigned x = static_cast<unsigned>(fx), y = static_cast<unsigned>(fy);
        if (fx != static_cast<float>(x) + 0.5f || fy != static_cast<float>(y) + 0.5f)
            s.bAbseits = true;
        else
            lege(e, x, y);
    }
    for (std::size_t b = 0; b < s.aEimer.size(); ++b)
        s.aEimer[b].lAnzahl = static_cast<std::size_t>(pEnde[b] - s.aEimer[b].pBlock.get());
    s.lDeckend = deckend;
}

PunktBild::Fuellung PunktBild::Sortiere(const sf::Vertex* pEcken, std::size_t n)
{
    // A large batch is cut in two: the worker sorts the earlier half while
    // this thread sorts the later one.
    const std::size_t teilung = n >= klTeilenAb ? n / 2 : 0;
    const bool neben =
        teilung > 0 && nebenlauf.Starte([this, pEcken, teilung] { SortiereTeil(pEcken, 0, teilung, aTeil[1]); });
    SortiereTeil(pEcken, neben ? teilung : 0, n, aTeil[0]);
    if (neben)
        nebenlauf.Warte();
    else
    {
        aTeil[1].lDeckend = 0;
        aTeil[1].bAbseits = false;
    }
    // The halves' tiles, marked once in the picture's own table and listed.
    std::uint8_t* pA = aTeil[0].aKachel.data();
    std::uint8_t* pB = aTeil[1].aKachel.data();
    const std::size_t kacheln = aKachel.size();
    for (std::size_t k = 0; k < kacheln; ++k)
        if (pA[k] | pB[k])
        {
            pA[k] = pB[k] = 0;
            if (!aKachel[k])
            {
                aKachel[k] = 1;
                aBenutzt.push_back(static_cast<std::uint32_t>(k));
            }
        }
    lDeckend = aTeil[0].lDeckend + aTeil[1].lDeckend;
    const bool abseits = aTeil[0].bAbseits || aTeil[1].bAbseits;
    if (abseits)
        return Fuellung::Abseits;
    return aBenutzt.empty() ? Fuellung::Leer : Fuellung::Gefuellt;
}

void PunktBild::BereiteStreifen(unsigned b, Streifen& s) const
{
    const unsigned o = b << lStreifenBits;
    const unsigned u = std::min(o + (1u << lStreifenBits), lHoehe);
    s.lErsteZeile = o;
    s.aRest.clear();
    s.lGeschrieben = 0;
    // The window's colour wherever the band goes up: the whole rows, or the
    // rectangles of its tiles (every vertex lies in one of them).
    BaueRechtecke(o / lKachel, (u + lKachel - 1) / lKachel, s.rechtecke);
    const Rechtecke& r = s.rechtecke;
    // Copied from a row of that colour: a plain fill of 4-byte words would
    // be a word at a time.
    std::uint32_t* pBild = s.aBild.data();
    const std::uint32_t* pGrund = aGrundZeile.data();
    if (LohntBand(r))
        for (unsigned y = r.lOben; y < r.lUnten; ++y)
            std::memcpy(pBild + static_cast<std::size_t>(y - o) * lBreite, pGrund, lBreite * 4);
    else
        for (const Rechteck& q : r.aListe)
        {
            const unsigned l = q.kx * lKachel, rechts = Rechts(q);
            for (unsigned y = q.ky * lKachel; y < Unten(q); ++y)
                std::memcpy(pBild + static_cast<std::size_t>(y - o) * lBreite + l, pGrund, (rechts - l) * 4);
        }
    std::uint64_t* pBits = s.aBits.data();
    std::memset(pBits, 0, (static_cast<std::size_t>(u - o) * lBreite + 63) / 64 * 8);
    // Only opaque vertices are written, and a written pixel is known by its
    // bit: every partly transparent vertex not below an opaque one is left
    // over, to be blended onto the copied picture. The later half's list
    // comes first. Whether an opaque vertex's pixel is still free varies
    // from vertex to vertex: instead of a branch, the write of a covered one
    // goes to the word after the band.
    std::uint32_t* const pWeg = pBild + (std::size_t(1) << lStreifenBits) * lBreite;
    std::size_t geschrieben = 0;
    for (const Sortierung& t : aTeil)
        for (const Eintrag& e : t.aEimer[b])
        {
            std::uint64_t& bits = pBits[e.lPixel / 64];
            const std::uint64_t bit = std::uint64_t(1) << (e.lPixel % 64);
            const std::uint64_t alt = bits;
            const bool frei = (alt & bit) == 0;
            std::uint8_t f[4];
            std::memcpy(f, &e.lFarbe, 4);
            if (f[3] != 255) [[unlikely]]
            {
                if (frei)
                {
                    const unsigned x = e.lPixel % lBreite, y = o + e.lPixel / lBreite;
                    s.aRest.emplace_back(sf::Vector2f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f),
                                         sf::Color(f[2], f[1], f[0], f[3]));
                }
                continue;
            }
            bits = alt | bit;
            *(frei ? pBild + e.lPixel : pWeg) = e.lFarbe;
            geschrieben += frei;
        }
    s.lGeschrieben = geschrieben;
}

void PunktBild::KopiereStreifen(const Streifen& s)
{
    // The band's rows go up straight from where they lie; a pixel no opaque
    // vertex wrote holds the window's colour, so copying it changes nothing.
    // The texture is one band high: each band passes through the same rows.
    const Rechtecke& r = s.rechtecke;
    const auto* pPixel = reinterpret_cast<const std::uint8_t*>(s.aBild.data());
    auto adresse = [&](unsigned x, unsigned y)
    { return pPixel + (static_cast<std::size_t>(y - s.lErsteZeile) * lBreite + x) * 4; };
    if (!r.aListe.empty() && LohntBand(r))
    {
        const unsigned h = r.lUnten - r.lOben;
        kopie.Lade(adresse(0, r.lOben), lBreite, h, 0, r.lOben - s.lErsteZeile, lBreite);
        kopie.Kopiere(0, r.lOben - s.lErsteZeile, lBreite, h, r.lOben);
    }
    else
        for (const Rechteck& q : r.aListe)
        {
            const unsigned l = q.kx * lKachel, rechts = Rechts(q), o = q.ky * lKachel, u = Unten(q);
            kopie.Lade(adresse(l, o), rechts - l, u - o, l, o - s.lErsteZeile, lBreite);
            kopie.Kopiere(l, o - s.lErsteZeile, rechts - l, u - o, o);
        }
    aRest.insert(aRest.end(), s.aRest.begin(), s.aRest.end());
    lGeschrieben += s.lGeschrieben;
}

void PunktBild::ZeichneStreifen(const sf::Color& grund)
{
    const std::uint8_t bgra[4] = {grund.b, grund.g, grund.r, grund.a};
    std::uint32_t lGrund = 0;
    std::memcpy(&lGrund, bgra, 4);
    aGrundZeile.assign(lBreite, lGrund);
    aRest.clear();
    lGeschrieben = 0;
    aBaender.clear();
    std::size_t eintraege = 0;
    for (unsigned b = 0; b < aTeil[0].aEimer.size(); ++b)
        if (!aTeil[0].aEimer[b].empty() || !aTeil[1].aEimer[b].empty())
        {
            aBaender.push_back(b);
            eintraege += aTeil[0].aEimer[b].size() + aTeil[1].aEimer[b].size();
        }
    // Both threads write bands, the worker from the first onwards and this
    // thread from the last backwards, and this thread copies each written
    // band to the window (only this thread talks to the renderer): its own
    // at once, the worker's in their order. The worker takes a band once the
    // band before it in the same picture has been copied; this thread takes
    // one whenever the worker's next band is still being written. Bands do
    // not share pixels, so their order on the window does not matter.
    const unsigned n = static_cast<unsigned>(aBaender.size());
    for (unsigned j = 0; j < n; ++j)
        aFertig[j].store(0, std::memory_order_relaxed);
    lOffen.store(static_cast<std::uint64_t>(n) << 32);
    lKopiert.store(0);
    const bool neben = n >= 2 && eintraege >= klTeilenAb && nebenlauf.Starte(
                                     [this]
                                     {
                                         for (;;)
                                         {
                                             std::uint64_t offen = lOffen.load();
                                             unsigned j = 0;
                                             do
                                             {
                                                 j = static_cast<unsigned>(offen);
                                                 if (j >= (offen >> 32))
                                                     return;
                                             } while (!lOffen.compare_exchange_weak(offen, offen + 1));
                                             if (j >= klBilder)
                                                 WarteBis(lKopiert, static_cast<unsigned>(j - klBilder + 1));
                                             BereiteStreifen(aBaender[j], aStreifen[j % klBilder]);
                                             aFertig[j].store(1, std::memory_order_release);
                                             aFertig[j].notify_one();
                                         }
                                     });
    Streifen& eigener = aStreifen[klBilder];
    for (unsigned kopiert = 0;;)
    {
        std::uint64_t offen = lOffen.load();
        const unsigned vorne = static_cast<unsigned>(offen), hinten = static_cast<unsigned>(offen >> 32);
        if (kopiert < vorne && aFertig[kopiert].load(std::memory_order_acquire))
        {
            KopiereStreifen(aStreifen[kopiert % klBilder]);
            lKopiert.store(++kopiert);
            lKopiert.notify_one();
            continue;
        }
        if (vorne < hinten)
        {
            if (lOffen.compare_exchange_weak(offen, offen - (std::uint64_t(1) << 32)))
            {
                BereiteStreifen(aBaender[hinten - 1], eigener);
                KopiereStreifen(eigener);
            }
            continue;
        }
        if (kopiert == vorne)
            break;
        // Every band is taken, and the worker's next is still being written.
        aFertig[kopiert].wait(0, std::memory_order_acquire);
    }
    if (neben)
        nebenlauf.Warte();
    // The lists hold the last vertex first, so the left-overs of each band
    // came in reverse order: turned round, each pixel has them in order.
    std::reverse(aRest.begin(), aRest.end());
    LeereEimer();
}

void PunktBild::LeereEimer()
{
    for (Sortierung& t : aTeil)
        for (Eimer& eimer : t.aEimer)
            eimer.clear();
    for (const std::uint32_t k : aBenutzt)
        aKachel[k] = 0;
    aBenutzt.clear();
}

void PunktBild::LeereKacheln() { Leere(aBild, 4, std::uint8_t(0)); }

template <class T>
void PunktBild::Leere(std::vector<T>& bild, std::size_t lJePixel, T wert)
{
    // Many tiles: their whole rows at once, which is faster than tile by tile.
    if (!aBenutzt.empty())
    {
        const std::size_t oben = static_cast<std::size_t>(y0 / lKachel) * lKachel;
        const std::size_t unten = std::min<std::size_t>((y1 / lKachel + 1) * lKachel, lHoehe);
        if (aBenutzt.size() * lKachel * lKachel * 2 >= (unten - oben) * lBreite)
        {
            std::fill(bild.begin() + static_cast<std::ptrdiff_t>(oben * lBreite * lJePixel),
                      bild.begin() + static_cast<std::ptrdiff_t>(unten * lBreite * lJePixel), wert);
            for (const std::uint32_t k : aBenutzt)
                aKachel[k] = 0;
            aBenutzt.clear();
            return;
        }
    }
    for (const std::uint32_t k : aBenutzt)
    {
        aKachel[k] = 0;
        const unsigned x = (k % lKachelnX) * lKachel;
        const unsigned y = (k / lKachelnX) * lKachel;
        const std::size_t breite = std::min(lKachel, lBreite - x) * lJePixel;
        const unsigned yEnde = std::min(y + lKachel, lHoehe);
        for (unsigned yi = y; yi < yEnde; ++yi)
            std::fill_n(&bild[(static_cast<std::size_t>(yi) * lBreite + x) * lJePixel], breite, wert);
    }
    aBenutzt.clear();
}

void PunktBild::Vorher(bool bNoetig)
{
    if (pVorher && *pVorher)
        (*pVorher)(bNoetig);
    pVorher = nullptr;
}

bool PunktBild::DecktAlles()
{
    // Every band has vertices and goes up in whole rows, from its first row
    // to its last.
    for (unsigned b = 0; b < aTeil[0].aEimer.size(); ++b)
    {
        if (aTeil[0].aEimer[b].empty() && aTeil[1].aEimer[b].empty())
            return false;
        const unsigned o = b << lStreifenBits;
        const unsigned u = std::min(o + (1u << lStreifenBits), lHoehe);
        BaueRechtecke(o / lKachel, (u + lKachel - 1) / lKachel, rechtecke);
        if (!LohntBand(rechtecke) || rechtecke.lOben != o || rechtecke.lUnten != u)
            return false;
    }
    return true;
}

bool PunktBild::Zeichne(sf::RenderTarget& ziel, const sf::Vertex* pEcken, std::size_t n, std::size_t lSchwelle,
                        const sf::Color* pGrund, const std::function<void(bool)>& vorher)
{
    pVorher = &vorher;
    const bool ok = ZeichneAlles(ziel, pEcken, n, lSchwelle, pGrund);
    pVorher = nullptr;
    return ok;
}

bool PunktBild::ZeichneAlles(sf::RenderTarget& ziel, const sf::Vertex* pEcken, std::size_t n, std::size_t lSchwelle,
                             const sf::Color* pGrund)
{
    lSchichten = 0;
    bKopiert = false;
    if (n == 0)
        return true;
    if (!pEcken || !PasstZiel(ziel))
        return false;
    const sf::Vertex* p = pEcken;
    std::size_t m = n;
    // On a window that holds nothing but one colour, the opaque vertices go
    // in by copy; the others are then blended on as below.
    auto* pFenster = dynamic_cast<sf::RenderWindow*>(&ziel);
    if (pGrund && pFenster)
    {
        const Fuellung f = Sortiere(p, m);
        if (f == Fuellung::Abseits)
        {
            LeereEimer();
            return false;
        }
        bool kopieren = f == Fuellung::Gefuellt && lDeckend > 0 &&
                        static_cast<double>(aBenutzt.size()) * lKachel * lKachel <=
                            dPixelJePunkt * kdKopieJePixel * static_cast<double>(m);
        // A copy that replaces every pixel needs no clear below it; any
        // other gets the clear first (the library's clear also changes the
        // bound texture, so it comes before the copy's own settings).
        const bool deckt = kopieren && DecktAlles();
        if (kopieren && !deckt)
            Vorher(true);
        if (kopieren && kopie.Beginne(*pFenster, lBreite, 1u << lStreifenBits))
        {
            if (deckt)
                Vorher(false);
            ZeichneStreifen(*pGrund);
            kopie.Ende(*pFenster);
            ++lSchichten;
            bKopiert = true;
            if (aRest.empty())
                return true;
            aSchicht.swap(aRest);
            p = aSchicht.data();
            m = aSchicht.size();
        }
        else
            LeereEimer();
    }
    for (;;)
    {
        const Fuellung f = FuelleSchicht(p, m);
        if (f == Fuellung::Abseits)
        {
            // Only the first layer can meet such a vertex: later layers hold
            // vertices that were already looked at.
            LeereKacheln();
            return false;
        }
        if (f == Fuellung::Leer)
            return true;
        // Points are cheaper while they are few for the area they cover.
        if (static_cast<double>(aBenutzt.size()) * lKachel * lKachel > dPixelJePunkt * static_cast<double>(m))
        {
            LeereKacheln();
            if (lSchichten == 0)
                return false;
            Vorher(true);
            ziel.draw(p, m, sf::Points, sf::RenderStates::Default);
            return true;
        }
        Vorher(true);
        ZeichneSchicht(ziel);
        ++lSchichten;
        LeereKacheln();
        if (aRest.empty())
            return true;
        // Another layer pays when many are left and this layer itself was
        // large or took at least as many as are left. Many vertices on a few
        // pixels thus end as points, and the number of layers stays bounded.
        if (aRest.size() >= lSchwelle && (lGeschrieben >= lSchwelle || lGeschrieben >= aRest.size()) &&
            lSchichten < klMaxSchichten)
        {
            aSchicht.swap(aRest);
            p = aSchicht.data();
            m = aSchicht.size();
            continue;
        }
        Vorher(true);
        ziel.draw(aRest.data(), aRest.size(), sf::Points, sf::RenderStates::Default);
        return true;
    }
}
