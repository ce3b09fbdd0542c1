#include "foundation/CXZufall.h"

#include "platform/CrtRand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <vector>

namespace
{
// The values the generator gives after CrtSrand(saat), scaled as the pool
// scales them.
std::vector<double> Folge(unsigned int saat, int anzahl)
{
    CrtSrand(saat);
    std::vector<double> werte;
    for (int i = 0; i < anzahl; ++i)
        werte.push_back(CrtRand() / 32767.0 * 100.0);
    return werte;
}
} // namespace

TEST(CXZufallTest, SeededPoolHoldsTheGeneratorSequence)
{
    const std::vector<double> erwartet = Folge(1, 2401);
    CXZufall zufall(1u);
    EXPECT_EQ(zufall.ulSaat, 1u);
    EXPECT_EQ(zufall.lAnzahl, 2400);
    ASSERT_TRUE(zufall.pWerte);
    ASSERT_EQ(zufall.pWerte->size(), 2400u);
    EXPECT_DOUBLE_EQ(erwartet[0], 41 / 32767.0 * 100.0);

    for (int i = 0; i < 2400; ++i)
        ASSERT_EQ(zufall.Naechster(), erwartet[i]) << i;
    // Draw 2401 repeats draw 1.
    EXPECT_EQ(zufall.Naechster(), erwartet[0]);
    EXPECT_EQ(zufall.Naechster(), erwartet[1]);
    // Draws never touch the generator: its next value is still the 2401st.
    EXPECT_EQ(CrtRand() / 32767.0 * 100.0, erwartet[2400]);
}

TEST(CXZufallTest, ErneuereReplacesTheBackValue)
{
    const std::vector<double> erwartet = Folge(77, 2402);
    CXZufall zufall(77u);

    // Without draws the refresh replaces the back value, then that one again.
    zufall.Erneuere();
    EXPECT_EQ(zufall.pWerte->back(), erwartet[2400]);
    zufall.Erneuere();
    EXPECT_EQ(zufall.pWerte->back(), erwartet[2401]);
    EXPECT_EQ(zufall.pWerte->size(), 2400u);

    // After a draw the value just drawn is at the back and gets replaced.
    CXZufall zweiter(77u);
    EXPECT_EQ(zweiter.Naechster(), erwartet[0]);
    zweiter.Erneuere();
    for (int i = 1; i < 2400; ++i)
        ASSERT_EQ(zweiter.Naechster(), erwartet[i]);
    EXPECT_EQ(zweiter.Naechster(), erwartet[2400]);
    EXPECT_EQ(zweiter.Naechster(), erwartet[1]);
}

TEST(CXZufallTest, DerivedDrawsTable)
{
    struct Fall
    {
        double v;
        int ganz;
        int ganzZahl; // GanzZahl(5, 10)
        double wertGanz; // WertGanz(5, 10)
        double wert; // Wert(-1.0, 2.0)
    };
    const Fall faelle[] = {
        {0.0, 0, 5, 5.0, -1.0},    {100.0, 100, 15, 15.0, 1.0},    {99.99, 99, 14, 14.999, 0.9998},
        {50.0, 50, 10, 10.0, 0.0}, {12.34, 12, 6, 6.234, -0.7532},
    };
    CXZufall zufall(5u);
    for (const Fall& f : faelle)
    {
        // Each draw function sees the same value: refill the ring with it.
        auto setze = [&] { zufall.pWerte->assign(3, f.v); };
        setze();
        EXPECT_EQ(zufall.NaechsterGanz(), f.ganz) << f.v;
        setze();
        EXPECT_EQ(zufall.GanzZahl(5, 10), f.ganzZahl) << f.v;
        setze();
        EXPECT_NEAR(zufall.WertGanz(5, 10), f.wertGanz, 1e-12) << f.v;
        setze();
        EXPECT_NEAR(zufall.Wert(-1.0, 2.0), f.wert, 1e-12) << f.v;
    }

    // Huge spans saturate instead of overflowing the int.
    zufall.pWerte->assign(1, 100.0);
    EXPECT_EQ(zufall.GanzZahl(2000000000, 2000000000), 2147483647);
    zufall.pWerte->assign(1, 100.0);
    EXPECT_EQ(zufall.GanzZahl(-2000000000, -2000000000), -2147483647 - 1);
}

TEST(CXZufallTest, DrawsStayInTheirRanges)
{
    CXZufall zufall(123456u);
    for (int i = 0; i < 5000; ++i)
    {
        const int g = zufall.GanzZahl(5, 10);
        EXPECT_GE(g, 5);
        EXPECT_LE(g, 15);
        const double w = zufall.Wert(-1.0, 2.0);
        EXPECT_GE(w, -1.0);
        EXPECT_LE(w, 1.0);
        const double v = zufall.Naechster();
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 100.0);
    }
}

TEST(CXZufallTest, EmptyPool)
{
    CXZufall zufall(9u);
    zufall.Leere();
    EXPECT_FALSE(zufall.pWerte);
    EXPECT_EQ(zufall.Naechster(), 0.0);
    EXPECT_EQ(zufall.NaechsterGanz(), 0);
    EXPECT_EQ(zufall.GanzZahl(5, 10), 5);
    EXPECT_EQ(zufall.Wert(-1.0, 2.0), -1.0);
    zufall.Erneuere();
    EXPECT_FALSE(zufall.pWerte);

    // Fuelle makes a new ring from the generator's current state.
    const std::vector<double> erwartet = Folge(31, 2400);
    CrtSrand(31);
    zufall.Fuelle();
    ASSERT_EQ(zufall.pWerte->size(), 2400u);
    EXPECT_EQ(zufall.Naechster(), erwartet[0]);
    EXPECT_EQ(zufall.pWerte->back(), erwartet[0]);
}

TEST(CXZufallTest, SeedFromTheClock)
{
    struct Fall
    {
        std::int64_t t;
        std::uint32_t saat;
    };
    const Fall faelle[] = {
        {0, 0u},
        {1, 1u},
        {65536, 0u}, // t^2 = 2^32
        {1700000000, 685834240u},
        {1700000001, 4085834240u}, // t^2 rounded in double precision
        {-1700000001, 4085834240u},
        {1234567891, 2773219840u},
        {3037000500, 145473536u}, // t^2 beyond 2^63: reduced modulo 2^64
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CXZufall::SaatAusZeit(f.t), f.saat) << f.t;

    const std::int64_t vorher = static_cast<std::int64_t>(std::time(nullptr));
    CXZufall zufall;
    const std::int64_t nachher = static_cast<std::int64_t>(std::time(nullptr));
    EXPECT_TRUE(zufall.ulSaat == CXZufall::SaatAusZeit(vorher) || zufall.ulSaat == CXZufall::SaatAusZeit(nachher));
    ASSERT_TRUE(zufall.pWerte);
    EXPECT_EQ(zufall.pWerte->size(), 2400u);
    EXPECT_EQ(zufall.Naechster(), Folge(zufall.ulSaat, 1)[0]);
}
