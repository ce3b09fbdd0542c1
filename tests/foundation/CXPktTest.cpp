/*
 * Checks CXPkt, a point with double coordinates dX, dY, dZ, integer mirrors lX, lY, lZ and a bGanz
 * flag that marks it as set from integers, and its subclass CXPunkt, which adds a name, a kind,
 * mass, turn, radius and two reserve fields. The tests pin how mirrors are rounded and carried
 * over by copies, which setters clear CXPunkt's attributes and which keep them, strict tolerance
 * checks, direction, distance and turning, and the exact byte layout of both records. Expected
 * bytes come from the local Bytes builder, not from the stream under test, so both sides of each
 * comparison are made independently.
 */
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace
{
// Expected archive bytes, built independently of the stream.
struct Bytes
{
    std::string s;
    // Appends the double's IEEE bit pattern, least significant byte first.
    Bytes& Dbl(double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        for (int i = 0; i < 8; ++i)
            s.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
        return *this;
    }
    // Appends the value as four bytes in two's complement, least significant byte first.
    Bytes& Int(std::int32_t v)
    {
        const std::uint32_t u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            s.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& Byte(int v)
    {
        s.push_back(static_cast<char>(v));
        return *this;
    }
    // A string is a 4-byte length followed by the raw characters, with no terminator.
    Bytes& Str(const std::string& t)
    {
        Int(static_cast<std::int32_t>(t.size()));
        s += t;
        return *this;
    }
};

// A point with every attribute set to a distinct non-zero value, so the checks can tell a kept
// attribute from a cleared one.
CXPunkt BenannterPunkt()
{
    CXPunkt p(10.25, -3.5);
    p.sName = "ab";
    p.lArt = 7;
    p.dMasse = 12.5;
    p.dDrehung = 0.75;
    p.dRadius = 5.0;
    p.lReserve1 = 11;
    p.lReserve2 = 22;
    return p;
}

void ErwarteKeineAttribute(const CXPunkt& p)
{
    EXPECT_TRUE(p.sName.IsEmpty());
    EXPECT_EQ(p.sName.GetLength(), 0);
    EXPECT_EQ(p.lArt, 0);
    EXPECT_EQ(p.dMasse, 0.0);
    EXPECT_EQ(p.dDrehung, 0.0);
    EXPECT_EQ(p.dRadius, 0.0);
    EXPECT_EQ(p.lReserve1, 0);
    EXPECT_EQ(p.lReserve2, 0);
}

void ErwarteAttributeVon(const CXPunkt& p, const CXPunkt& o)
{
    EXPECT_EQ(p.sName, o.sName);
    EXPECT_EQ(p.sName.GetLength(), o.sName.GetLength());
    EXPECT_EQ(p.lArt, o.lArt);
    EXPECT_EQ(p.dMasse, o.dMasse);
    EXPECT_EQ(p.dDrehung, o.dDrehung);
    EXPECT_EQ(p.dRadius, o.dRadius);
    EXPECT_EQ(p.lReserve1, o.lReserve1);
    EXPECT_EQ(p.lReserve2, o.lReserve2);
}
} // namespace

TEST(CXPktTest, DoubleConstructorRoundsMirrors)
{
    struct Fall
    {
        double x, y;
        int lx, ly;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Halves round away from zero (-1.5 gives -2). Values beyond the int range saturate: 1e12
    // gives INT_MAX and -1e12 gives INT_MIN, while NaN gives 0.
    const Fall faelle[] = {
        {2.495, -1.2, 3, -1}, {0.495, -0.3, 0, 0},     {-0.496, -1.5, -1, -2},
        {10.495, 0.0, 10, 0}, {1e12, nan, INT_MAX, 0}, {-1e12, 0.6, INT_MIN, 1},
    };
    for (const Fall& f : faelle)
    {
        const CXPkt p(f.x, f.y);
        EXPECT_EQ(p.lX, f.lx) << f.x;
        EXPECT_EQ(p.lY, f.ly) << f.y;
        EXPECT_EQ(p.lZ, 0);
        EXPECT_EQ(p.dZ, 0.0);
        EXPECT_EQ(p.bGanz, 0);
        EXPECT_EQ(p.sKlassenName, "CXPkt");
        const CXPunkt q(f.x, f.y);
        EXPECT_EQ(q.lX, f.lx);
        EXPECT_EQ(q.lY, f.ly);
        EXPECT_EQ(q.sKlassenName, "CXPunkt");
        ErwarteKeineAttribute(q);
    }
    const CXPkt leer;
    EXPECT_EQ(leer.dX, 0.0);
    EXPECT_EQ(leer.lX, 0);
    EXPECT_EQ(leer.bGanz, 0);
}

TEST(CXPktTest, IntegerPointKeepsItsMirrorsOnCopy)
{
    // The integer constructor sets bGanz to 1, and its mirrors equal the given values.
    CXPkt p(3, -4);
    EXPECT_EQ(p.dX, 3.0);
    EXPECT_EQ(p.dY, -4.0);
    EXPECT_EQ(p.lX, 3);
    EXPECT_EQ(p.lY, -4);
    EXPECT_EQ(p.bGanz, 1);

    // Mirrors that differ from the rounded doubles show which rule ran.
    p.lX = 99;
    CXPkt kopie;
    kopie.Setze(p);
    // The source had bGanz 1, and the copy took its stored mirror 99 instead of rounding dX.
    EXPECT_EQ(kopie.lX, 99);
    EXPECT_EQ(kopie.bGanz, 1);

    p.bGanz = 0;
    kopie.Kopiere(p);
    // With bGanz 0 in the source, the mirror is rebuilt from dX: Runde(3.0) is 3.
    EXPECT_EQ(kopie.lX, 3);
    EXPECT_EQ(kopie.bGanz, 0);

    // The copy constructor takes everything as it is.
    p.lY = -77;
    const CXPkt roh(p);
    EXPECT_EQ(roh.lX, 99);
    EXPECT_EQ(roh.lY, -77);
    EXPECT_EQ(roh.bGanz, 0);
}

TEST(CXPktTest, SettersTable)
{
    CXPkt p;
    // The Ganz setters set bGanz to 1 and the double setters set it to 0. The XY setters without Z
    // reset dZ and lZ to 0, and SetzeXYZ rounds 0.5 up to 1 for lZ.
    p.SetzeGanzXYZ(1, 2, 3);
    EXPECT_EQ(p.dZ, 3.0);
    EXPECT_EQ(p.lZ, 3);
    EXPECT_EQ(p.bGanz, 1);
    p.SetzeXYZ(1.6, -2.6, 0.5);
    EXPECT_EQ(p.lX, 2);
    EXPECT_EQ(p.lY, -3);
    EXPECT_EQ(p.lZ, 1);
    EXPECT_EQ(p.bGanz, 0);
    p.SetzeGanzXY(5, 6);
    EXPECT_EQ(p.dZ, 0.0);
    EXPECT_EQ(p.lZ, 0);
    EXPECT_EQ(p.bGanz, 1);
    p.SetzeXY(7.7, 8.2);
    EXPECT_EQ(p.lX, 8);
    EXPECT_EQ(p.lY, 8);
    EXPECT_EQ(p.bGanz, 0);
    p.SetzeNull();
    EXPECT_EQ(p.dX, 0.0);
    EXPECT_EQ(p.lY, 0);

    // The non-virtual helpers keep bGanz and refresh only their own mirror.
    CXPkt q(1, 1);
    // SetzeX refreshes only lX (2.6 to 3) and leaves bGanz at 1 even though dX is now fractional.
    q.SetzeX(2.6);
    EXPECT_EQ(q.lX, 3);
    EXPECT_EQ(q.bGanz, 1);
    q.SetzeY(-0.5);
    EXPECT_EQ(q.lY, -1);
    q.SetzeZ(4.4);
    EXPECT_EQ(q.lZ, 4);
    // 2.6 - 0.2 = 2.4, so lX drops to 2; -0.5 - 1.0 = -1.5 rounds to -2.
    q.SubtrahiereX(0.2);
    EXPECT_DOUBLE_EQ(q.dX, 2.4);
    EXPECT_EQ(q.lX, 2);
    q.SubtrahiereY(1.0);
    EXPECT_EQ(q.lY, -2);
    // 2.4 + 0.1 = 2.5 rounds up to 3; then -1.3 + 1.0 = -0.3 rounds to 0, and dZ stays 4.4.
    q.AddiereXY(0.1, 0.2);
    EXPECT_DOUBLE_EQ(q.GibX(), 2.5);
    EXPECT_DOUBLE_EQ(q.GibY(), -1.3);
    EXPECT_EQ(q.lX, 3);
    q.Addiere(CXPkt(1.0, 1.0));
    EXPECT_DOUBLE_EQ(q.dX, 3.5);
    EXPECT_EQ(q.lY, 0);
    EXPECT_DOUBLE_EQ(q.dZ, 4.4);
    EXPECT_EQ(q.bGanz, 1);
}

TEST(CXPktTest, IstGleichIsStrict)
{
    const CXPkt a(0.0, 0.0);
    struct Fall
    {
        CXPkt b;
        double tol;
        bool xy;
    };
    // The tolerance is strict: a difference equal to it fails, so even identical points fail with
    // tolerance 0. Only differences below it, such as 0.9e-6 against 1e-6, count as equal.
    const Fall faelle[] = {
        {CXPkt(0.0, 0.0), 0.0, false},
        {CXPkt(1e-6, 0.0), 1e-6, false},
        {CXPkt(0.9e-6, -0.9e-6), 1e-6, true},
        {CXPkt(0.0, 2.0), 1.0, false},
    };
    for (const Fall& f : faelle)
    {
        EXPECT_EQ(a.IstGleichXY(f.b, f.tol), f.xy) << f.b.dX << " " << f.tol;
        EXPECT_EQ(a.IstGleichXYZ(f.b, f.tol), f.xy);
    }
    CXPkt z(0.0, 0.0);
    z.SetzeZ(5.0);
    EXPECT_TRUE(a.IstGleichXY(z, 1e-6));
    // The XY check ignores z; the XYZ check sees the difference of 5.
    EXPECT_FALSE(a.IstGleichXYZ(z, 1e-6));
}

TEST(CXPktTest, RichtungZuAndAbstand)
{
    const CXPunkt o(2.0, 3.0);
    struct Fall
    {
        CXPunkt ziel;
        double richtung;
    };
    // Directions lie in [0, 2pi) and a target equal to the origin gives 0. From (2, 3) to (3, 2),
    // the step (1, -1) gives 2pi - pi/4.
    const Fall faelle[] = {
        {CXPunkt(2.0, 3.0), 0.0},   {CXPunkt(2.0, 10.0), gdPiHalbe},    {CXPunkt(5.0, 3.0), 0.0},
        {CXPunkt(-1.0, 3.0), gdPi}, {CXPunkt(2.0, 0.0), gdPiDreiHalbe}, {CXPunkt(3.0, 2.0), 2 * gdPi - gdPi / 4},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(o.RichtungZu(f.ziel), f.richtung, 1e-15) << f.ziel.dX << "," << f.ziel.dY;
    // A smaller y lies between pi and 2pi.
    const double w = o.RichtungZu(CXPunkt(1.0, 1.0));
    EXPECT_GT(w, gdPi);
    EXPECT_LT(w, 2 * gdPi);

    CXPunkt z(5.0, 7.0);
    z.SetzeZ(100.0);
    // Distance ignores z: (5, 7) minus (2, 3) is (3, 4), giving 5 despite z = 100.
    EXPECT_DOUBLE_EQ(o.Abstand(z), 5.0);
    EXPECT_DOUBLE_EQ(z.Abstand(o), 5.0);
}

TEST(CXPktTest, BewegePolarIsExactOnTheAxesAndKeepsAttributes)
{
    CXPunkt p = BenannterPunkt();
    const double x0 = p.dX, y0 = p.dY;
    p.BewegePolar(gdPiHalbe, 3.3);
    // At pi/2 the step is exactly along y, so dX does not move even by rounding noise.
    EXPECT_EQ(p.dX, x0);
    EXPECT_DOUBLE_EQ(p.dY, y0 + 3.3);
    p.BewegePolar(gdPi, 1.1);
    EXPECT_DOUBLE_EQ(p.dX, x0 - 1.1);
    EXPECT_EQ(p.dY, y0 + 3.3);
    EXPECT_EQ(p.lX, Runde(p.dX));
    EXPECT_EQ(p.lY, Runde(p.dY));
    ErwarteAttributeVon(p, BenannterPunkt());

    // Arguments that alias the point's own fields.
    CXPunkt q(1.0, 1.0);
    q.dDrehung = 0.0;
    // Both arguments are the point's own fields. The result 2 = 1 + 1 shows the original dX served
    // as the length, with turn 0 moving along x only.
    q.BewegePolar(q.dDrehung, q.dX);
    EXPECT_EQ(q.dX, 2.0);
    EXPECT_EQ(q.dY, 1.0);
}

TEST(CXPktTest, PositionSettersResetTheAttributes)
{
    // Each virtual position setter, also when reached through a CXPkt&.
    using Setzer = void (*)(CXPkt&);
    // The lambdas take a CXPkt&, so these calls reach CXPunkt's overrides by virtual dispatch.
    // Each one must clear all attributes, even Setze from a fully set CXPunkt.
    const Setzer setzer[] = {
        [](CXPkt& p) { p.SetzeXY(1.0, 2.0); },
        [](CXPkt& p) { p.SetzeGanzXY(1, 2); },
        [](CXPkt& p) { p.SetzeXYZ(1.0, 2.0, 3.0); },
        [](CXPkt& p) { p.SetzeGanzXYZ(1, 2, 3); },
        [](CXPkt& p) { p.SetzeNull(); },
        [](CXPkt& p) { p.Setze(CXPkt(4.0, 5.0)); },
        [](CXPkt& p) { p.Kopiere(CXPkt(4.0, 5.0)); },
        [](CXPkt& p) { p.Setze(BenannterPunkt()); },
    };
    for (Setzer s : setzer)
    {
        CXPunkt p = BenannterPunkt();
        s(p);
        ErwarteKeineAttribute(p);
    }

    // The non-virtual and the moving operations keep them.
    using Beweger = void (*)(CXPunkt&);
    // Moving, scaling and turning change only the position and must keep every attribute.
    const Beweger beweger[] = {
        [](CXPunkt& p) { p.AddiereXY(1.0, 1.0); },
        [](CXPunkt& p) { p.Addiere(CXPkt(1.0, 1.0)); },
        [](CXPunkt& p) { p.SetzeX(4.0); },
        [](CXPunkt& p) { p.SubtrahiereY(4.0); },
        [](CXPunkt& p) { p.BewegePolar(1.0, 2.0); },
        [](CXPunkt& p) { p.Skaliere(2.0); },
        [](CXPunkt& p) { p.DreheRelativ(1.0, CXPunkt(3.0, 3.0)); },
    };
    for (Beweger b : beweger)
    {
        CXPunkt p = BenannterPunkt();
        b(p);
        ErwarteAttributeVon(p, BenannterPunkt());
    }
}

TEST(CXPktTest, CopiesOfCXPunkt)
{
    const CXPunkt quelle = BenannterPunkt();

    const CXPunkt kopie(quelle);
    EXPECT_EQ(kopie.dX, quelle.dX);
    EXPECT_EQ(kopie.sKlassenName, "CXPunkt");
    ErwarteAttributeVon(kopie, quelle);

    // Built from the CXPkt part: position only.
    const CXPunkt nurPosition(static_cast<const CXPkt&>(quelle));
    EXPECT_EQ(nurPosition.dY, quelle.dY);
    EXPECT_EQ(nurPosition.lY, quelle.lY);
    ErwarteKeineAttribute(nurPosition);

    CXPunkt ziel(1.0, 1.0);
    ziel.SetzePunkt(quelle);
    EXPECT_EQ(ziel.dX, quelle.dX);
    EXPECT_EQ(ziel.lX, quelle.lX);
    ErwarteAttributeVon(ziel, quelle);

    CXPunkt ziel2;
    ziel2.KopierePunkt(quelle);
    ErwarteAttributeVon(ziel2, quelle);

    CXPunkt zugewiesen;
    zugewiesen = quelle;
    ErwarteAttributeVon(zugewiesen, quelle);
    EXPECT_EQ(zugewiesen.sKlassenName, "CXPunkt");

    // A CXPkt assigned from a CXPunkt keeps its own tag.
    CXPkt pkt;
    // Assignment copies the coordinates but not sKlassenName, so the CXPkt keeps its own tag.
    pkt = quelle;
    EXPECT_EQ(pkt.sKlassenName, "CXPkt");
    EXPECT_EQ(pkt.dX, quelle.dX);

    // Onto itself: unchanged.
    CXPunkt selbst = BenannterPunkt();
    selbst.SetzePunkt(selbst);
    EXPECT_EQ(selbst.dX, quelle.dX);
    EXPECT_EQ(selbst.lY, quelle.lY);
    ErwarteAttributeVon(selbst, quelle);
}

TEST(CXPktTest, SkaliereAndDreheRelativ)
{
    CXPunkt p(3.0, -4.0);
    p.SetzeZ(9.0);
    // Scaling by 0.5 halves x and y but sets z from 9 to 0; lX rounds 1.5 to 2.
    p.Skaliere(0.5);
    EXPECT_EQ(p.dX, 1.5);
    EXPECT_EQ(p.dY, -2.0);
    EXPECT_EQ(p.dZ, 0.0);
    EXPECT_EQ(p.lX, 2);
    EXPECT_EQ(p.lZ, 0);

    CXPunkt g;
    g.SetzeGanzXY(2, 0);
    // Scaling clears bGanz even by the factor 1.
    g.Skaliere(1.0);
    EXPECT_EQ(g.bGanz, 0);

    struct Fall
    {
        double x, y, winkel, bx, by;
        double ex, ey;
    };
    // The point turns about the origin and is then shifted by the reference point: (1, 0) by pi/2
    // is (0, 1), plus (10, 20) gives (10, 21). With no turn, (3, 4) plus (-1, -1) gives (2, 3).
    const Fall faelle[] = {
        {1.0, 0.0, gdPiHalbe, 0.0, 0.0, 0.0, 1.0},  {1.0, 0.0, gdPiHalbe, 10.0, 20.0, 10.0, 21.0},
        {0.0, 2.0, gdPiHalbe, 0.0, 0.0, -2.0, 0.0}, {3.0, 4.0, 0.0, -1.0, -1.0, 2.0, 3.0},
        {1.0, 1.0, gdPi, 0.0, 0.0, -1.0, -1.0},
    };
    for (const Fall& f : faelle)
    {
        CXPunkt q(f.x, f.y);
        q.SetzeZ(3.0);
        q.DreheRelativ(f.winkel, CXPunkt(f.bx, f.by));
        EXPECT_NEAR(q.dX, f.ex, 1e-12);
        EXPECT_NEAR(q.dY, f.ey, 1e-12);
        EXPECT_EQ(q.dZ, 0.0);
        EXPECT_EQ(q.lX, Runde(q.dX));
        EXPECT_EQ(q.lY, Runde(q.dY));
    }
    // The turn by pi/2 lands exactly on the axis.
    CXPunkt r(1.0, 0.0);
    r.DreheRelativ(gdPiHalbe, CXPunkt(5.0, 5.0));
    EXPECT_EQ(r.dX, 5.0);

    // The reference may be the point itself.
    CXPunkt s(2.0, 0.0);
    // The reference is the point itself: (2, 0) turns to (0, 2) and adds the original (2, 0),
    // giving (2, 2), so the reference is taken before the point moves.
    s.DreheRelativ(gdPiHalbe, s);
    EXPECT_EQ(s.dX, 2.0);
    EXPECT_DOUBLE_EQ(s.dY, 2.0);
}

TEST(CXPktTest, CXPktRecordIs37Bytes)
{
    CXPkt p;
    p.SetzeXYZ(1.5, -2.25, 3.0);
    p.lX = -1; // a mirror that differs from Runde(dX) is written as it is
    CXMemoryS ar;
    p.Schreibe(ar);
    // The layout is three doubles, three int32 mirrors and one flag byte: 24 + 12 + 1 = 37 bytes.
    const std::string erwartet = Bytes().Dbl(1.5).Dbl(-2.25).Dbl(3.0).Int(-1).Int(-2).Int(3).Byte(0).s;
    ASSERT_EQ(ar.Bytes().size(), 37u);
    EXPECT_EQ(ar.Bytes(), erwartet);

    CXPkt g(3, -4);
    CXMemoryS ar2;
    g.Schreibe(ar2);
    EXPECT_EQ(ar2.Bytes(), Bytes().Dbl(3).Dbl(-4).Dbl(0).Int(3).Int(-4).Int(0).Byte(1).s);

    // Reading takes the mirrors and the flag as stored.
    CXMemoryL leser(ar.Bytes());
    CXPkt gelesen(9, 9);
    gelesen.Lies(leser);
    EXPECT_FALSE(leser.Failed());
    EXPECT_EQ(leser.BytesLeft(), 0);
    EXPECT_EQ(gelesen.dX, 1.5);
    EXPECT_EQ(gelesen.dY, -2.25);
    EXPECT_EQ(gelesen.dZ, 3.0);
    EXPECT_EQ(gelesen.lX, -1);
    EXPECT_EQ(gelesen.lY, -2);
    EXPECT_EQ(gelesen.lZ, 3);
    EXPECT_EQ(gelesen.bGanz, 0);
}

TEST(CXPktTest, CXPunktRecordStoresRadiusBeforeMassAndTurn)
{
    const CXPunkt p = BenannterPunkt();
    CXMemoryS ar;
    CXPunkt(p).Schreibe(ar);
    // After the 37-byte CXPkt part come the name, then radius, mass and turn, then the kind: 37 +
    // (4 + 2) + 24 + 4 = 71, which puts the radius at offset 43.
    const std::string erwartet = Bytes()
                                     .Dbl(10.25)
                                     .Dbl(-3.5)
                                     .Dbl(0.0)
                                     .Int(10)
                                     .Int(-4)
                                     .Int(0)
                                     .Byte(0)
                                     .Str("ab")
                                     .Dbl(5.0)
                                     .Dbl(12.5)
                                     .Dbl(0.75)
                                     .Int(7)
                                     .s;
    ASSERT_EQ(ar.Bytes().size(), 71u);
    EXPECT_EQ(ar.Bytes(), erwartet);
    double radius = 0;
    std::memcpy(&radius, ar.Bytes().data() + 43, 8);
    EXPECT_EQ(radius, 5.0);

    // Round trip; the reserve fields are not stored.
    CXMemoryL leser(ar.Bytes());
    CXPunkt gelesen;
    gelesen.lReserve1 = 3;
    gelesen.Lies(leser);
    EXPECT_FALSE(leser.Failed());
    EXPECT_EQ(leser.BytesLeft(), 0);
    EXPECT_EQ(gelesen.dX, p.dX);
    EXPECT_EQ(gelesen.lY, p.lY);
    EXPECT_EQ(gelesen.sName, "ab");
    EXPECT_EQ(gelesen.sName.GetLength(), 2);
    EXPECT_EQ(gelesen.dRadius, 5.0);
    EXPECT_EQ(gelesen.dMasse, 12.5);
    EXPECT_EQ(gelesen.dDrehung, 0.75);
    EXPECT_EQ(gelesen.lArt, 7);
    // The reserve fields are not in the record, so reading leaves lReserve1 at its value from
    // before.
    EXPECT_EQ(gelesen.lReserve1, 3);

    // Without a name the record is 69 bytes.
    CXMemoryS leer;
    CXPunkt().Schreibe(leer);
    EXPECT_EQ(leer.Bytes().size(), 69u);
}

TEST(CXPktTest, OwnedPointRecordsGoThroughTheFactory)
{
    CXPunkt p = BenannterPunkt();
    CXMemoryS ar;
    SchreibeObjekt(ar, &p);
    // An owned record starts with 15 bytes: the int 1 (4 bytes) and the tag "CXPunkt" as a 4-byte
    // length plus 7 characters.
    EXPECT_EQ(ar.Bytes().substr(0, 15), Bytes().Int(1).Str("CXPunkt").s);
    EXPECT_EQ(ar.Bytes().size(), 15u + 71u);

    // Read back as an owned member: the factory makes a CXPunkt from the tag.
    CXMemoryL leser(ar.Bytes());
    CXPkt* gelesen = nullptr;
    // The target is a CXPkt*, but the factory builds the class named in the tag, so a CXPunkt with
    // all its attributes comes back; the test owns and deletes it.
    LiesObjekt(leser, gelesen);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_FALSE(leser.Failed());
    EXPECT_EQ(gelesen->sKlassenName, "CXPunkt");
    const CXPunkt* punkt = dynamic_cast<const CXPunkt*>(gelesen);
    ASSERT_NE(punkt, nullptr);
    EXPECT_EQ(punkt->dX, p.dX);
    EXPECT_EQ(punkt->sName, "ab");
    EXPECT_EQ(punkt->lArt, 7);
    delete gelesen;
}
