#include "platform/Zeiger.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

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
