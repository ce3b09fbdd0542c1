#include "platform/Zeiger.h"

#include "platform/Eingabe.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Cursor.hpp>
#include <SFML/Window/Window.hpp>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

namespace
{
// Never destroyed: cursors may be in use by a window up to the very end.
std::map<int, std::unique_ptr<sf::Cursor>>& SystemZeiger()
{
    static auto* p = new std::map<int, std::unique_ptr<sf::Cursor>>();
    return *p;
}

std::map<std::string, std::unique_ptr<sf::Cursor>>& DateiZeiger()
{
    static auto* p = new std::map<std::string, std::unique_ptr<sf::Cursor>>();
    return *p;
}

sf::Cursor::Type ArtTyp(int art)
{
    switch (art)
    {
    case 2:
    case 3: return sf::Cursor::Text;
    case 4: return sf::Cursor::Wait;
    case 5: return sf::Cursor::Cross;
    case 7: return sf::Cursor::SizeAll;
    case 9: return sf::Cursor::SizeTopLeftBottomRight;
    case 10: return sf::Cursor::SizeBottomLeftTopRight;
    case 11: return sf::Cursor::SizeHorizontal;
    case 12: return sf::Cursor::SizeVertical;
    case 13: return sf::Cursor::SizeAll;
    case 14: return sf::Cursor::NotAllowed;
    case 15: return sf::Cursor::Hand;
    case 16: return sf::Cursor::ArrowWait;
    case 17: return sf::Cursor::Help;
    default: return sf::Cursor::Arrow; // 0, 1, 6 (up arrow), 8 (icon), others
    }
}

// Largest width and height of a cursor picture, whatever its encoding.
constexpr std::int32_t klMaxSeite = 1024;

std::uint32_t U16(const std::vector<std::uint8_t>& d, std::size_t i)
{
    return static_cast<std::uint32_t>(d[i]) | (static_cast<std::uint32_t>(d[i + 1]) << 8);
}

std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t i) { return U16(d, i) | (U16(d, i + 2) << 16); }

std::uint32_t U32BigEndian(const std::vector<std::uint8_t>& d, std::size_t i)
{
    return (static_cast<std::uint32_t>(d[i]) << 24) | (static_cast<std::uint32_t>(d[i + 1]) << 16) |
           (static_cast<std::uint32_t>(d[i + 2]) << 8) | static_cast<std::uint32_t>(d[i + 3]);
}

// True when the PNG at start has a header chunk first whose picture size is
// within the cursor limits; the decoder would otherwise take memory for any
// size the header claims.
bool PngGroesseErlaubt(const std::vector<std::uint8_t>& d, std::size_t start, std::size_t laenge)
{
    // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
    if (laenge < 24)
        return false;
    static const std::uint8_t ihdr[4] = {'I', 'H', 'D', 'R'};
    if (U32BigEndian(d, start + 8) != 13 ||
        !std::equal(ihdr, ihdr + 4, d.begin() + static_cast<std::ptrdiff_t>(start + 12)))
        return false;
    const std::uint32_t breite = U32BigEndian(d, start + 16);
    const std::uint32_t hoehe = U32BigEndian(d, start + 20);
    return breite >= 1 && breite <= static_cast<std::uint32_t>(klMaxSeite) && hoehe >= 1 &&
           hoehe <= static_cast<std::uint32_t>(klMaxSeite);
}

// True when the PNG at start is whole: its chunks lie inside the file up to
// "IEND", the header gives a pixel format PNG allows, and the picture data (the
// "IDAT" chunks together) is one zlib stream that ends inside them and
// unpacks to no more than the picture's rows can take. The library's
// decoder reads a stream that does not end as if zeros followed, which can
// make it unpack without end; such a file never reaches it.
bool PngVollstaendig(const std::vector<std::uint8_t>& d, std::size_t start, std::size_t laenge)
{
    const std::size_t ende = start + laenge;
    std::size_t pos = start + 8;
    std::uint32_t breite = 0, hoehe = 0, kanaele = 0, tiefe = 0;
    bool kopf = false, schluss = false;
    std::vector<std::uint8_t> gepackt;
    while (!schluss && ende - pos >= 12)
    {
        const std::size_t n = U32BigEndian(d, pos);
        if (n > ende - pos - 12)
            return false;
        const std::uint8_t* typ = d.data() + pos + 4;
        const std::uint8_t* daten = d.data() + pos + 8;
        if (std::equal(typ, typ + 4, "IHDR"))
        {
            if (n != 13 || kopf)
                return false;
            kopf = true;
            breite = U32BigEndian(d, pos + 8);
            hoehe = U32BigEndian(d, pos + 12);
            tiefe = daten[8];
            // Only the bit depths PNG allows for each colour type: the
            // library's decoder stops the program on some of the others.
            bool erlaubt = false;
            switch (daten[9])
            {
            case 0:
                kanaele = 1;
                erlaubt = tiefe == 1 || tiefe == 2 || tiefe == 4 || tiefe == 8 || tiefe == 16;
                break;
            case 3:
                kanaele = 1;
                erlaubt = tiefe == 1 || tiefe == 2 || tiefe == 4 || tiefe == 8;
                break;
            case 2:
            case 4:
            case 6:
                kanaele = daten[9] == 2 ? 3 : daten[9] == 4 ? 2 : 4;
                erlaubt = tiefe == 8 || tiefe == 16;
                break;
            default: return false;
            }
            // Compression and filter method 0, no or Adam7 interlacing.
            if (!erlaubt || daten[10] != 0 || daten[11] != 0 || daten[12] > 1)
                return false;
        }
        else if (std::equal(typ, typ + 4, "IDAT"))
            gepackt.insert(gepackt.end(), daten, daten + n);
        else if (std::equal(typ, typ + 4, "IEND"))
            schluss = true;
        pos += 12 + n;
    }
    if (!kopf || !schluss || gepackt.empty() || breite < 1 || breite > static_cast<std::uint32_t>(klMaxSeite) ||
        hoehe < 1 || hoehe > static_cast<std::uint32_t>(klMaxSeite))
        return false;
    // Every row starts with its filter byte; an interlaced picture's seven
    // passes add at most one filter byte per pass row and a partly filled
    // byte per pass row.
    const std::size_t zeile = (static_cast<std::size_t>(breite) * kanaele * tiefe + 7) / 8 + 1;
    const std::size_t grenze = static_cast<std::size_t>(hoehe) * zeile + 14 * static_cast<std::size_t>(hoehe) + 64;

    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = gepackt.data();
    z.avail_in = static_cast<uInt>(gepackt.size());
    std::uint8_t puffer[16384];
    std::size_t entpackt = 0;
    int ergebnis = Z_OK;
    while (ergebnis == Z_OK && entpackt <= grenze)
    {
        z.next_out = puffer;
        z.avail_out = sizeof puffer;
        ergebnis = inflate(&z, Z_NO_FLUSH);
        entpackt += sizeof puffer - z.avail_out;
        // No progress with input left over cannot happen on a good stream.
        if (ergebnis == Z_OK && z.avail_in == 0 && z.avail_out != 0)
            ergebnis = Z_BUF_ERROR;
    }
    inflateEnd(&z);
    return ergebnis == Z_STREAM_END && entpackt <= grenze;
}

bool LiesDib(const std::vector<std::uint8_t>& d, std::size_t start, std::size_t laenge, CurBild& bild)
{
    if (laenge < 40 || start + laenge > d.size())
        return false;
    const std::uint32_t kopf = U32(d, start);
    const std::int32_t breite = static_cast<std::int32_t>(U32(d, start + 4));
    const std::int32_t hoehe2 = static_cast<std::int32_t>(U32(d, start + 8));
    const std::uint32_t bits = U16(d, start + 14);
    const std::uint32_t kompression = U32(d, start + 16);
    std::uint32_t farben = U32(d, start + 32);
    if (kopf < 40 || kopf > laenge || kompression != 0)
        return false;
    if (breite <= 0 || breite > klMaxSeite || hoehe2 <= 0 || hoehe2 > 2 * klMaxSeite)
        return false;
    const std::size_t w = static_cast<std::size_t>(breite);
    const std::size_t h = static_cast<std::size_t>(hoehe2) / 2; // colour rows, then mask rows
    if (h == 0)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return false;
    if (bits <= 8 && (farben == 0 || farben > (1u << bits)))
        farben = 1u << bits;
    if (bits > 8)
        farben = 0;
    const std::size_t tabelle = start + kopf;
    const std::size_t xorStart = tabelle + 4 * static_cast<std::size_t>(farben);
    const std::size_t xorZeile = ((w * bits + 31) / 32) * 4;
    const std::size_t andZeile = ((w + 31) / 32) * 4;
    const std::size_t andStart = xorStart + xorZeile * h;
    const bool mitMaske = andStart + andZeile * h <= start + laenge;
    if (andStart > start + laenge)
        return false;

    bild.lBreite = static_cast<unsigned>(w);
    bild.lHoehe = static_cast<unsigned>(h);
    bild.pixel.assign(w * h * 4, 0);
    bool alphaGesehen = false;
    for (std::size_t y = 0; y < h; ++y)
    {
        const std::size_t zeile = xorStart + (h - 1 - y) * xorZeile; // bottom-up
        for (std::size_t x = 0; x < w; ++x)
        {
            std::uint8_t r = 0, g = 0, b = 0, a = 255;
            if (bits == 32 || bits == 24)
            {
                const std::size_t p = zeile + x * (bits / 8);
                b = d[p];
                g = d[p + 1];
                r = d[p + 2];
                if (bits == 32)
                {
                    a = d[p + 3];
                    alphaGesehen = alphaGesehen || a != 0;
                }
            }
            else
            {
                const std::size_t bitPos = x * bits;
                const std::uint8_t byte = d[zeile + bitPos / 8];
                const unsigned shift = static_cast<unsigned>(8 - bits - (bitPos % 8));
                const std::uint32_t i = (byte >> shift) & ((1u << bits) - 1);
                if (i < farben)
                {
                    const std::size_t p = tabelle + 4 * i;
                    b = d[p];
                    g = d[p + 1];
                    r = d[p + 2];
                }
            }
            std::uint8_t* q = &bild.pixel[(y * w + x) * 4];
            q[0] = r;
            q[1] = g;
            q[2] = b;
            q[3] = a;
        }
    }
    // Without an alpha channel the AND mask decides: a set bit is transparent
    // (or, with colour under it, an inverted pixel, shown here as black).
    if (!alphaGesehen)
    {
        for (std::size_t y = 0; y < h; ++y)
        {
            for (std::size_t x = 0; x < w; ++x)
            {
                std::uint8_t* q = &bild.pixel[(y * w + x) * 4];
                bool transparent = false;
                if (mitMaske)
                {
                    const std::size_t zeile = andStart + (h - 1 - y) * andZeile;
                    transparent = (d[zeile + x / 8] >> (7 - x % 8)) & 1;
                }
                if (!transparent)
                    q[3] = 255;
                else if (q[0] | q[1] | q[2])
                    q[0] = q[1] = q[2] = 0, q[3] = 255;
                else
                    q[3] = 0;
            }
        }
    }
    return true;
}
}

bool LiesCurDatei(const std::vector<std::uint8_t>& d, CurBild& bild)
{
    bild = CurBild();
    if (d.size() < 6 || U16(d, 0) != 0 || U16(d, 2) != 2)
        return false;
    const std::size_t anzahl = U16(d, 4);
    if (anzahl == 0 || 6 + 16 * anzahl > d.size())
        return false;
    // The picture nearest 32 x 32, as the system's cursor size.
    std::size_t beste = 0;
    long besterAbstand = -1;
    for (std::size_t i = 0; i < anzahl; ++i)
    {
        const std::size_t e = 6 + 16 * i;
        const long w = d[e] ? d[e] : 256;
        const long abstand = w > 32 ? w - 32 : 32 - w;
        if (besterAbstand < 0 || abstand < besterAbstand)
        {
            besterAbstand = abstand;
            beste = i;
        }
    }
    const std::size_t e = 6 + 16 * beste;
    const std::uint32_t hotX = U16(d, e + 4);
    const std::uint32_t hotY = U16(d, e + 6);
    const std::size_t laenge = U32(d, e + 8);
    const std::size_t start = U32(d, e + 12);
    if (start >= d.size() || laenge > d.size() - start || laenge < 8)
        return false;
    static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (std::equal(png, png + 8, d.begin() + static_cast<std::ptrdiff_t>(start)))
    {
        sf::Image bildPng;
        if (!PngGroesseErlaubt(d, start, laenge) || !PngVollstaendig(d, start, laenge) ||
            !bildPng.loadFromMemory(d.data() + start, laenge))
            return false;
        bild.lBreite = bildPng.getSize().x;
        bild.lHoehe = bildPng.getSize().y;
        const std::uint8_t* p = bildPng.getPixelsPtr();
        bild.pixel.assign(p, p + static_cast<std::size_t>(bild.lBreite) * bild.lHoehe * 4);
    }
    else if (!LiesDib(d, start, laenge, bild))
    {
        bild = CurBild();
        return false;
    }
    if (bild.lBreite == 0 || bild.lHoehe == 0)
        return false;
    bild.lHotX = hotX < bild.lBreite ? hotX : bild.lBreite - 1;
    bild.lHotY = hotY < bild.lHoehe ? hotY : bild.lHoehe - 1;
    return true;
}

ZeigerHandle LadeSystemZeiger(int art)
{
    if (!AnzeigeVorhanden())
        return nullptr;
    const sf::Cursor::Type typ = ArtTyp(art);
    auto& tab = SystemZeiger();
    auto it = tab.find(static_cast<int>(typ));
    if (it != tab.end())
        return it->second.get();
    auto z = std::make_unique<sf::Cursor>();
    if (!z->loadFromSystem(typ))
    {
        if (typ == sf::Cursor::Arrow)
            return nullptr;
        // X11 has no such shape: the arrow stands in, under this kind's key too.
        ZeigerHandle pfeil = LadeSystemZeiger(0);
        return pfeil;
    }
    ZeigerHandle h = z.get();
    tab[static_cast<int>(typ)] = std::move(z);
    return h;
}

ZeigerHandle LadeZeigerDatei(const std::string& pfad)
{
    if (!AnzeigeVorhanden())
        return nullptr;
    auto& tab = DateiZeiger();
    auto it = tab.find(pfad);
    if (it != tab.end())
        return it->second.get();
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein)
        return nullptr;
    const std::vector<std::uint8_t> daten((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    CurBild bild;
    if (!LiesCurDatei(daten, bild))
        return nullptr;
    auto z = std::make_unique<sf::Cursor>();
    if (!z->loadFromPixels(bild.pixel.data(), sf::Vector2u(bild.lBreite, bild.lHoehe),
                           sf::Vector2u(bild.lHotX, bild.lHotY)))
        return nullptr;
    ZeigerHandle h = z.get();
    tab[pfad] = std::move(z);
    return h;
}

void SetzeFensterZeiger(sf::Window* fenster, ZeigerHandle zeiger)
{
    if (fenster && zeiger && fenster->isOpen())
        fenster->setMouseCursor(*zeiger);
}

void SetzeZeigerPosition(int x, int y) { Eingabe().SetzeMausPosition(nullptr, x, y); }
