#include "platform/Zeiger.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace
{
void U16(std::vector<std::uint8_t>& d, unsigned v)
{
    d.push_back(static_cast<std::uint8_t>(v));
    d.push_back(static_cast<std::uint8_t>(v >> 8));
}

void U32(std::vector<std::uint8_t>& d, std::uint32_t v)
{
    U16(d, v & 0xFFFF);
    U16(d, v >> 16);
}

// A cursor file with one picture; dib is the BITMAPINFOHEADER and what follows.
std::vector<std::uint8_t> CurDatei(unsigned w, unsigned h, unsigned hotX, unsigned hotY,
                                   const std::vector<std::uint8_t>& bild)
{
    std::vector<std::uint8_t> d;
    U16(d, 0);
    U16(d, 2);
    U16(d, 1);
    d.push_back(static_cast<std::uint8_t>(w));
    d.push_back(static_cast<std::uint8_t>(h));
    d.push_back(0);
    d.push_back(0);
    U16(d, hotX);
    U16(d, hotY);
    U32(d, static_cast<std::uint32_t>(bild.size()));
    U32(d, 22);
    d.insert(d.end(), bild.begin(), bild.end());
    return d;
}

std::vector<std::uint8_t> DibKopf(int w, int h, unsigned bits, unsigned farben)
{
    std::vector<std::uint8_t> d;
    U32(d, 40);
    U32(d, static_cast<std::uint32_t>(w));
    U32(d, static_cast<std::uint32_t>(2 * h));
    U16(d, 1);
    U16(d, bits);
    U32(d, 0);
    U32(d, 0);
    U32(d, 0);
    U32(d, 0);
    U32(d, farben);
    U32(d, 0);
    return d;
}

// The bytes of a PNG picture of one colour, written by SFML.
std::vector<std::uint8_t> PngBytes(unsigned w, unsigned h)
{
    sf::Image bild;
    bild.create(w, h, sf::Color(1, 2, 3, 255));
    const std::string pfad = testing::TempDir() + "yp_zeiger_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    std::vector<std::uint8_t> png;
    if (!bild.saveToFile(pfad))
        return png;
    std::ifstream ein(pfad, std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    std::remove(pfad.c_str());
    return png;
}

// Sets a big-endian 32-bit value, as PNG headers hold them.
void SetzeU32BigEndian(std::vector<std::uint8_t>& d, std::size_t i, std::uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        d[i + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
}

std::vector<std::uint8_t> Pixel(const CurBild& b, unsigned x, unsigned y)
{
    const std::size_t i = (static_cast<std::size_t>(y) * b.lBreite + x) * 4;
    return {b.pixel[i], b.pixel[i + 1], b.pixel[i + 2], b.pixel[i + 3]};
}
}

// 2 x 2 monochrome: palette black, white; AND mask makes one pixel
// transparent and turns one into an inverted (shown black) pixel.
TEST(ZeigerTest, MonochromeCursorWithMask)
{
    std::vector<std::uint8_t> dib = DibKopf(2, 2, 1, 2);
    const std::uint8_t palette[] = {0, 0, 0, 0, 255, 255, 255, 0};
    dib.insert(dib.end(), palette, palette + 8);
    // XOR rows bottom-up, each padded to 4 bytes: bottom row (1, 0), top row (0, 1).
    const std::uint8_t xorZeilen[] = {0x80, 0, 0, 0, 0x40, 0, 0, 0};
    dib.insert(dib.end(), xorZeilen, xorZeilen + 8);
    // AND rows bottom-up: bottom row (1, 0): white pixel inverted; top row (1, 0): black pixel transparent.
    const std::uint8_t andZeilen[] = {0x80, 0, 0, 0, 0x80, 0, 0, 0};
    dib.insert(dib.end(), andZeilen, andZeilen + 8);

    CurBild b;
    ASSERT_TRUE(LiesCurDatei(CurDatei(2, 2, 1, 0, dib), b));
    EXPECT_EQ(b.lBreite, 2u);
    EXPECT_EQ(b.lHoehe, 2u);
    EXPECT_EQ(b.lHotX, 1u);
    EXPECT_EQ(b.lHotY, 0u);
    EXPECT_EQ(Pixel(b, 0, 0), (std::vector<std::uint8_t>{0, 0, 0, 0})); // transparent
    EXPECT_EQ(Pixel(b, 1, 0), (std::vector<std::uint8_t>{255, 255, 255, 255})); // white
    EXPECT_EQ(Pixel(b, 0, 1), (std::vector<std::uint8_t>{0, 0, 0, 255})); // inverted: black
    EXPECT_EQ(Pixel(b, 1, 1), (std::vector<std::uint8_t>{0, 0, 0, 255})); // black
}

TEST(ZeigerTest, TrueColourCursorWithAlpha)
{
    std::vector<std::uint8_t> dib = DibKopf(1, 2, 32, 0);
    // Bottom row, then top row: BGRA.
    const std::uint8_t farben[] = {10, 20, 30, 128, 1, 2, 3, 255};
    dib.insert(dib.end(), farben, farben + 8);
    const std::uint8_t andZeilen[8] = {};
    dib.insert(dib.end(), andZeilen, andZeilen + 8);
    CurBild b;
    ASSERT_TRUE(LiesCurDatei(CurDatei(1, 2, 5, 9, dib), b));
    EXPECT_EQ(Pixel(b, 0, 0), (std::vector<std::uint8_t>{3, 2, 1, 255}));
    EXPECT_EQ(Pixel(b, 0, 1), (std::vector<std::uint8_t>{30, 20, 10, 128}));
    // A hot spot outside the picture is moved onto its edge.
    EXPECT_EQ(b.lHotX, 0u);
    EXPECT_EQ(b.lHotY, 1u);
}

TEST(ZeigerTest, PngCursor)
{
    sf::Image bild;
    bild.create(3, 2, sf::Color(9, 8, 7, 200));
    std::vector<std::uint8_t> png;
    const std::string pfad = testing::TempDir() + "yp_zeiger.png";
    ASSERT_TRUE(bild.saveToFile(pfad));
    FILE* f = std::fopen(pfad.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    int c;
    while ((c = std::fgetc(f)) != EOF)
        png.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
    std::remove(pfad.c_str());
    CurBild b;
    ASSERT_TRUE(LiesCurDatei(CurDatei(3, 2, 1, 1, png), b));
    EXPECT_EQ(b.lBreite, 3u);
    EXPECT_EQ(Pixel(b, 2, 1), (std::vector<std::uint8_t>{9, 8, 7, 200}));
}

TEST(ZeigerTest, PngPictureSizeIsCappedBeforeDecoding)
{
    struct Fall
    {
        unsigned w;
        unsigned h;
        bool gut;
    } faelle[] = {{1024, 1024, true}, {1, 1024, true}, {1025, 1, false}, {1, 1025, false}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(std::to_string(f.w) + " x " + std::to_string(f.h));
        const std::vector<std::uint8_t> png = PngBytes(f.w, f.h);
        ASSERT_GT(png.size(), 24u);
        CurBild b;
        EXPECT_EQ(LiesCurDatei(CurDatei(0, 0, 0, 0, png), b), f.gut);
        EXPECT_EQ(b.lBreite, f.gut ? f.w : 0u);
        EXPECT_EQ(b.pixel.size(), f.gut ? static_cast<std::size_t>(f.w) * f.h * 4 : 0u);
    }

    // Headers that claim another size than the data holds, or are no header.
    const std::vector<std::uint8_t> klein = PngBytes(2, 2);
    ASSERT_GT(klein.size(), 24u);
    struct Kopf
    {
        const char* name;
        std::vector<std::pair<std::size_t, std::uint32_t>> aenderungen; // offset, value
    } koepfe[] = {
        {"12000 x 12000", {{16, 12000}, {20, 12000}}},
        {"12000 high", {{20, 12000}}},
        {"0 wide", {{16, 0}}},
        {"chunk length", {{8, 14}}},
        {"not IHDR", {{12, 0x49444154}}},
    };
    for (const Kopf& k : koepfe)
    {
        std::vector<std::uint8_t> png = klein;
        for (const auto& [stelle, wert] : k.aenderungen)
            SetzeU32BigEndian(png, stelle, wert);
        CurBild b;
        EXPECT_FALSE(LiesCurDatei(CurDatei(0, 0, 0, 0, png), b)) << k.name;
        EXPECT_TRUE(b.pixel.empty()) << k.name;
    }
    std::vector<std::uint8_t> kurz(klein.begin(), klein.begin() + 20);
    CurBild b;
    EXPECT_FALSE(LiesCurDatei(CurDatei(0, 0, 0, 0, kurz), b));
}

// A PNG of a good picture's signature and header with other picture data:
// one "IDAT" chunk (when given) and, when asked, the closing "IEND" chunk.
std::vector<std::uint8_t> PngMitDaten(const std::vector<std::uint8_t>& gut, const std::vector<std::uint8_t>* daten,
                                      bool mitEnde)
{
    std::vector<std::uint8_t> png(gut.begin(), gut.begin() + 33); // signature, IHDR chunk
    auto chunk = [&png](const char* typ, const std::vector<std::uint8_t>& inhalt)
    {
        const std::size_t anfang = png.size();
        png.resize(anfang + 4);
        SetzeU32BigEndian(png, anfang, static_cast<std::uint32_t>(inhalt.size()));
        png.insert(png.end(), typ, typ + 4);
        png.insert(png.end(), inhalt.begin(), inhalt.end());
        const uLong crc = crc32(0, png.data() + anfang + 4, static_cast<uInt>(inhalt.size() + 4));
        png.resize(png.size() + 4);
        SetzeU32BigEndian(png, png.size() - 4, static_cast<std::uint32_t>(crc));
    };
    if (daten)
        chunk("IDAT", *daten);
    if (mitEnde)
        chunk("IEND", {});
    return png;
}

std::vector<std::uint8_t> MitByte(std::vector<std::uint8_t> d, std::size_t i, std::uint8_t wert)
{
    d[i] = wert;
    return d;
}

std::vector<std::uint8_t> Gepackt(const std::vector<std::uint8_t>& roh)
{
    uLongf n = compressBound(static_cast<uLong>(roh.size()));
    std::vector<std::uint8_t> z(n);
    compress(z.data(), &n, roh.data(), static_cast<uLong>(roh.size()));
    z.resize(n);
    return z;
}

// The library's decoder reads a picture stream that does not end as if
// zeros followed and may unpack without end, and stops the program on some
// bit depths PNG does not allow: such a PNG is refused before it gets there,
// as are streams that are cut, corrupt or longer than the rows.
TEST(ZeigerTest, PngWhosePictureDataIsNotOneWholeStreamIsRefused)
{
    // 4 x 4 RGBA: four rows of a filter byte and 16 bytes.
    const std::vector<std::uint8_t> gut = PngBytes(4, 4);
    ASSERT_GT(gut.size(), 33u);
    std::vector<std::uint8_t> zeilen;
    for (int y = 0; y < 4; ++y)
    {
        zeilen.push_back(0);
        for (int x = 0; x < 4; ++x)
            zeilen.insert(zeilen.end(), {9, 8, 7, 255});
    }
    const std::vector<std::uint8_t> strom = Gepackt(zeilen);
    const std::vector<std::uint8_t> ohneSchluss(strom.begin(), strom.end() - 4);
    const std::vector<std::uint8_t> halb(strom.begin(), strom.begin() + static_cast<std::ptrdiff_t>(strom.size() / 2));
    std::vector<std::uint8_t> zuLang = zeilen;
    zuLang.resize(zeilen.size() * 40, 0);
    const std::vector<std::uint8_t> zuViel = Gepackt(zuLang);
    // A stored block that is not the last one, and nothing after it.
    std::vector<std::uint8_t> offen = {0x78, 0x01, 0x00, 0x44, 0x00, 0xBB, 0xFF};
    offen.insert(offen.end(), zeilen.begin(), zeilen.end());
    std::vector<std::uint8_t> kaputt = strom;
    kaputt[2] ^= 0xFF;

    CurBild b;
    ASSERT_TRUE(LiesCurDatei(CurDatei(4, 4, 0, 0, PngMitDaten(gut, &strom, true)), b));
    EXPECT_EQ(Pixel(b, 3, 3), (std::vector<std::uint8_t>{9, 8, 7, 255}));

    struct Fall
    {
        const char* name;
        std::vector<std::uint8_t> png;
    } faelle[] = {
        {"stream without its check sum", PngMitDaten(gut, &ohneSchluss, true)},
        {"half a stream", PngMitDaten(gut, &halb, true)},
        {"stream longer than the rows", PngMitDaten(gut, &zuViel, true)},
        {"stream that never ends its last block", PngMitDaten(gut, &offen, true)},
        {"corrupt stream", PngMitDaten(gut, &kaputt, true)},
        {"no picture data", PngMitDaten(gut, nullptr, true)},
        {"no closing chunk", PngMitDaten(gut, &strom, false)},
        {"4-bit RGBA", PngMitDaten(MitByte(gut, 24, 4), &strom, true)},
        {"16-bit palette", PngMitDaten(MitByte(MitByte(gut, 24, 16), 25, 3), &strom, true)},
        {"colour type 5", PngMitDaten(MitByte(gut, 25, 5), &strom, true)},
        {"compression method 1", PngMitDaten(MitByte(gut, 26, 1), &strom, true)},
        {"interlace method 2", PngMitDaten(MitByte(gut, 28, 2), &strom, true)},
    };
    for (const Fall& f : faelle)
    {
        EXPECT_FALSE(LiesCurDatei(CurDatei(4, 4, 0, 0, f.png), b)) << f.name;
        EXPECT_TRUE(b.pixel.empty()) << f.name;
    }

    // A cursor file whose picture stream made the library's decoder unpack
    // until memory ran out.
    const std::vector<std::uint8_t> ohneEnde = {
        0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x04, 0x04, 0x00, 0x00, 0x03, 0x00, 0x04, 0x00, 0x64, 0x00, 0x00, 0x00,
        0x16, 0x00, 0x00, 0x00, 0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06, 0x00, 0x00, 0x00, 0xa9, 0xf1, 0x9e,
        0x7e, 0x00, 0x00, 0x00, 0x2b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x15, 0xc8, 0x31, 0x01, 0x00, 0x30, 0x0c,
        0xc3, 0xb0, 0x20, 0x29, 0x12, 0x23, 0x09, 0x9a, 0x32, 0xdf, 0xdc, 0x43, 0x8f, 0x92, 0xec, 0x89, 0x50, 0xa5,
        0xa5, 0xa5, 0xa5, 0xa5, 0xa5, 0x21, 0x54, 0x2e, 0x6a, 0x08, 0x55, 0x1f, 0xa6, 0x11, 0x1d, 0x91, 0x86, 0x1d,
        0xcb, 0xaf, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    EXPECT_FALSE(LiesCurDatei(ohneEnde, b));
}

TEST(ZeigerTest, MalformedFilesAreRefused)
{
    std::vector<std::uint8_t> gut = DibKopf(1, 1, 24, 0);
    const std::uint8_t rest[8] = {1, 2, 3, 0, 0, 0, 0, 0};
    gut.insert(gut.end(), rest, rest + 8);
    CurBild b;
    ASSERT_TRUE(LiesCurDatei(CurDatei(1, 1, 0, 0, gut), b));

    std::vector<std::vector<std::uint8_t>> schlecht;
    schlecht.push_back({});
    schlecht.push_back({0, 0, 1, 0, 1, 0}); // an icon, not a cursor
    schlecht.push_back({0, 0, 2, 0, 0, 0}); // no picture
    auto abgeschnitten = CurDatei(1, 1, 0, 0, gut);
    abgeschnitten.resize(abgeschnitten.size() - 10);
    schlecht.push_back(abgeschnitten);
    auto riesig = CurDatei(1, 1, 0, 0, DibKopf(100000, 1, 24, 0));
    schlecht.push_back(riesig);
    auto bits = CurDatei(1, 1, 0, 0, DibKopf(1, 1, 7, 0));
    bits.resize(bits.size() + 16);
    schlecht.push_back(bits);
    for (std::size_t i = 0; i < schlecht.size(); ++i)
        EXPECT_FALSE(LiesCurDatei(schlecht[i], b)) << "case " << i;
}
