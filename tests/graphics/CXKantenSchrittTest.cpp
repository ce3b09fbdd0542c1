// The edge stepping of hexagons and marker triangles: advancing many rows at
// once gives what the rows one by one give.

#include "support/FigurenReferenz.h"

#include "graphics/CXPixel_Drk.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
TEST(CXKantenSchrittTest, VorspulenWieEinzelschritte)
{
    // Cumulative steps of the plain stepping, S[k] after k rows.
    const long long N = 1 << 21;
    std::vector<long long> S(N + 1, 0);
    figuren_referenz::Stufen st;
    for (long long k = 1; k <= N; ++k)
        S[k] = S[k - 1] + st.Weiter();

    std::mt19937 zufall(7);
    std::vector<long long> proben;
    for (long long n = 0; n <= 300; ++n)
        proben.push_back(n);
    for (int i = 0; i < 300; ++i)
        proben.push_back(std::uniform_int_distribution<long long>(0, N - 200)(zufall));
    for (long long n : proben)
    {
        // In one go, in two parts, and then onwards row by row.
        CXKantenSchritt ganz;
        ASSERT_EQ(ganz.Vorspulen(n), S[n]) << n;
        const long long teil = n / 3;
        CXKantenSchritt zwei;
        ASSERT_EQ(zwei.Vorspulen(teil) + zwei.Vorspulen(n - teil), S[n]) << n;
        for (long long k = n + 1; k <= n + 120; ++k)
        {
            ASSERT_EQ(ganz.Schritt(), S[k] > S[k - 1]) << n << " then row " << k;
            ASSERT_EQ(zwei.Schritt(), S[k] > S[k - 1]) << n << " then row " << k;
        }

        // Up to the row of the n-th step: the rows before it, n - 1 steps.
        if (n == 0 || n > S[N - 200])
            continue;
        CXKantenSchritt vor;
        long long schritte = -1;
        const long long zeilen = vor.VorspulenVorSchritt(n, schritte);
        ASSERT_EQ(schritte, n - 1) << n;
        ASSERT_EQ(S[zeilen], n - 1) << n;
        ASSERT_EQ(S[zeilen + 1], n) << n;
        for (long long k = zeilen + 1; k <= zeilen + 120; ++k)
            ASSERT_EQ(vor.Schritt(), S[k] > S[k - 1]) << n << " then row " << k;
    }
    CXKantenSchritt nichts;
    long long schritte = -1;
    EXPECT_EQ(nichts.VorspulenVorSchritt(0, schritte), 0);
    EXPECT_EQ(schritte, 0);
    EXPECT_TRUE(nichts.Schritt());
}
}
