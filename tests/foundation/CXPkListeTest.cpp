/*
 * Checks CXPkListe, a list that owns CXPunkt pointers in pListe and carries drawing attributes
 * (kind, layers, colours, style, texture name and rectangle). The tests cover its defaults and
 * constructors, insertion counts, clamped point access, deep copying, taking over points, and the
 * transforms, which must keep each point's integer mirrors equal to Runde of its doubles. The
 * archive tests pin the record layout: a 49-byte head when both names are empty, ending in a
 * 4-byte point count at offset 45, followed by one owned-object entry per point. A last test
 * covers CXYpPkListe and its screen list, which it frees without freeing the points in it.
 */
#include "foundation/CXBinOStream.h"
#include "foundation/CXYpPkListe.h"
#include "foundation/Mathe.h"
#include "foundation/CXPkListe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <string>

namespace
{
using std::numbers::pi;

// Builds a point with name and radius set; all other attributes keep CXPunkt's defaults.
CXPunkt Pkt(double x, double y, const char* name = "", double radius = 0.0)
{
    CXPunkt p(x, y);
    p.sName = name;
    p.dRadius = radius;
    return p;
}

// A list of the points (1, 0), (3, 4) and (-2, 0.5) with radius 1, 2, 3.
void Fuelle(CXPkListe& l)
{
    l.HaengeKopieAn(Pkt(1, 0, "A", 1));
    l.HaengeKopieAn(Pkt(3, 4, "B", 2));
    l.HaengeKopieAn(Pkt(-2, 0.5, "C", 3));
}

// After any change to a point, each integer mirror must equal the rounded double it mirrors.
void ErwarteMirrors(const CXPunkt& p)
{
    EXPECT_EQ(p.lX, Runde(p.dX));
    EXPECT_EQ(p.lY, Runde(p.dY));
    EXPECT_EQ(p.lZ, Runde(p.dZ));
}

// Reads four record bytes as an int32 in host order; memcpy avoids a misaligned read at any
// offset.
std::int32_t IntBei(const std::string& b, size_t pos)
{
    std::int32_t v;
    std::memcpy(&v, b.data() + pos, 4);
    return v;
}

TEST(CXPkListeTest, Defaults)
{
    CXPkListe l;
    EXPECT_EQ(l.sKlassenName, "CXPkListe");
    ASSERT_NE(l.pListe, nullptr);
    EXPECT_TRUE(l.pListe->empty());
    EXPECT_EQ(l.lEbene, -1);
    EXPECT_EQ(l.lLayer, -1);
    EXPECT_EQ(l.ucFarbe1, 1);
    EXPECT_EQ(l.ucFarbe2, 2);
    EXPECT_EQ(l.ucStil, 127);
    EXPECT_EQ(l.pTexturRechteck, nullptr);

    CXMemoryS aus;
    l.Schreibe(aus);
    // With both names empty the head is 49 bytes: lEbene sits at offset 29, the style byte at 43
    // and the point count at 45. The default empty list writes a count of 0.
    ASSERT_EQ(aus.Bytes().size(), 49u);
    EXPECT_EQ(IntBei(aus.Bytes(), 45), 0);
    EXPECT_EQ(IntBei(aus.Bytes(), 29), -1); // lEbene
    EXPECT_EQ(static_cast<unsigned char>(aus.Bytes()[43]), 127);
}

TEST(CXPkListeTest, Constructors)
{
    CXPkListe mitArt(5);
    EXPECT_EQ(mitArt.lArt, 5);
    EXPECT_NE(mitArt.pListe, nullptr);

    // The list passed in is taken over, not copied: pListe afterwards is the same pointer. A null
    // list makes the constructor create an empty one.
    auto* punkte = new CXPkListe::Punkte{new CXPunkt(1, 2)};
    CXPkListe uebernommen(3, punkte);
    EXPECT_EQ(uebernommen.pListe, punkte);
    EXPECT_EQ(uebernommen.lArt, 3);
    CXPkListe ohne(4, nullptr);
    EXPECT_NE(ohne.pListe, nullptr);

    // Built from a null source, pListe stays null, yet Anzahl returns 0 and Liste() returns an
    // empty list, so callers can use either without a null check.
    CXPkListe ausNull(static_cast<CXPkListe*>(nullptr));
    EXPECT_EQ(ausNull.pListe, nullptr);
    EXPECT_EQ(ausNull.Anzahl(), 0);
    ASSERT_NE(ausNull.Liste(), nullptr);
    EXPECT_TRUE(ausNull.Liste()->empty());
}

TEST(CXPkListeTest, CopyConstructorMakesNewPoints)
{
    CXPkListe q(7);
    Fuelle(q);
    q.lEbene = 3;
    q.lLayer = 4;
    q.lPrio = 9;
    q.ucFarbe1 = 10;
    q.ucFarbe2 = 11;
    q.ucStil = 12;
    q.bEigeneDarstellung = 1;
    q.sName = "Umriss";
    q.sTextur = "RStein";
    q.bTextur = 1;
    q.pTexturRechteck = new TexturRechteck{1, 2, 3, 4};

    // The copy is deep: the texture rectangle and every point are newly allocated, so changing or
    // freeing the source leaves the copy intact.
    CXPkListe k(&q);
    EXPECT_EQ(k.lArt, 7);
    EXPECT_EQ(k.lEbene, 3);
    EXPECT_EQ(k.lLayer, 4);
    EXPECT_EQ(k.lPrio, 9);
    EXPECT_EQ(k.ucFarbe1, 10);
    EXPECT_EQ(k.ucFarbe2, 11);
    EXPECT_EQ(k.ucStil, 12);
    EXPECT_EQ(k.bEigeneDarstellung, 1);
    EXPECT_EQ(k.sName.Std(), "Umriss");
    EXPECT_EQ(k.sTextur.Std(), "RStein");
    EXPECT_EQ(k.bTextur, 1);
    ASSERT_NE(k.pTexturRechteck, nullptr);
    EXPECT_NE(k.pTexturRechteck, q.pTexturRechteck);
    EXPECT_EQ(k.pTexturRechteck->lHoehe, 4);
    ASSERT_EQ(k.Anzahl(), 3);
    EXPECT_NE(k.pListe->front(), q.pListe->front());
    EXPECT_EQ(k.pListe->front()->sName.Std(), "A");
    EXPECT_EQ(k.pListe->back()->dRadius, 3);

    CXPkListe ohneListe(0, nullptr);
    ohneListe.LoeschePunkte();
    CXPkListe k2(&ohneListe);
    // Copying from a list without points also gives the source an empty list, so its pListe is no
    // longer null afterwards.
    EXPECT_NE(ohneListe.pListe, nullptr); // the source gets an empty list
    EXPECT_EQ(k2.Anzahl(), 0);
}

TEST(CXPkListeTest, InsertionsReturnTheCount)
{
    CXPkListe l;
    l.LoeschePunkte();
    // Every insertion, at the back or at the front and by pointer or by copy, returns the new
    // count. The two front insertions give the order -1, 0, 1, 2, 3, 4 that the loop walks.
    EXPECT_EQ(l.HaengeAn(new CXPunkt(1, 0)), 1);
    EXPECT_EQ(l.HaengeKopieAn(Pkt(2, 0)), 2);
    EXPECT_EQ(l.HaengeAn(new CXPunkt(3, 0)), 3);
    EXPECT_EQ(l.HaengeKopieAn(Pkt(4, 0)), 4);
    EXPECT_EQ(l.FuegeVorneEin(new CXPunkt(0, 0)), 5);
    EXPECT_EQ(l.FuegeKopieVorneEin(Pkt(-1, 0)), 6);
    double x = -1;
    for (const CXPunkt* p : *l.pListe)
        EXPECT_EQ(p->dX, x++);
}

TEST(CXPkListeTest, HolePunktClampsTheIndex)
{
    CXPkListe l;
    Fuelle(l);
    const struct
    {
        int index;
        const char* name;
    } faelle[] = {{-5, "A"}, {0, "A"}, {1, "B"}, {2, "C"}, {7, "C"}};
    for (const auto& f : faelle)
    {
        SCOPED_TRACE(f.index);
        const CXPunkt p = l.HolePunkt(f.index);
        EXPECT_EQ(p.sName.Std(), f.name);
    }
    EXPECT_EQ(l.HolePunkt(1).dRadius, 2);

    CXPkListe leer;
    // An empty list has no point to clamp to and returns a default point at (0, 0) with no name.
    const CXPunkt p = leer.HolePunkt(3);
    EXPECT_EQ(p.dX, 0);
    EXPECT_EQ(p.dY, 0);
    EXPECT_TRUE(p.sName.IsEmpty());
}

TEST(CXPkListeTest, UebernimmPunkteKeepsTheCount)
{
    // With 5 source points the target's 3 points are all replaced, with 2 only the first two; the
    // target keeps its own count of 3 either way.
    for (int anzahlQuelle : {5, 2})
    {
        SCOPED_TRACE(anzahlQuelle);
        CXPkListe quelle(9);
        for (int i = 0; i < anzahlQuelle; ++i)
            quelle.HaengeKopieAn(Pkt(100 + i, 0, "Q", 7));
        quelle.lEbene = 5;
        quelle.sTextur = "RX";
        quelle.pTexturRechteck = new TexturRechteck{1, 1, 1, 1};
        CXPkListe ziel;
        for (int i = 0; i < 3; ++i)
            ziel.HaengeKopieAn(Pkt(i, 0, "Z"));
        ziel.UebernimmPunkte(quelle);
        ASSERT_EQ(ziel.Anzahl(), 3);
        int i = 0;
        for (const CXPunkt* p : *ziel.pListe)
        {
            if (i < anzahlQuelle)
            {
                EXPECT_EQ(p->dX, 100 + i);
                EXPECT_EQ(p->sName.Std(), "Q");
                EXPECT_EQ(p->dRadius, 7);
            }
            else
            {
                EXPECT_EQ(p->dX, i);
                EXPECT_EQ(p->sName.Std(), "Z");
            }
            ++i;
        }
        // Kind, layer and texture name come from the source, but the rectangle does not: the
        // source's rectangle is not carried over, and the target's stays null.
        EXPECT_EQ(ziel.lArt, 9);
        EXPECT_EQ(ziel.lEbene, 5);
        EXPECT_EQ(ziel.sTextur.Std(), "RX");
        EXPECT_EQ(ziel.pTexturRechteck, nullptr);
    }
}

TEST(CXPkListeTest, Transforms)
{
    CXPkListe l;
    l.HaengeKopieAn(Pkt(1.5, -2, "P", 4));
    CXPunkt& p = *l.pListe->front();
    p.dZ = 3;

    // A shift by (1, 0.75) moves (1.5, -2) to (2.5, -1.25); dZ, name and radius stay as they were.
    l.Verschiebe(1, 0.75);
    EXPECT_EQ(p.dX, 2.5);
    EXPECT_EQ(p.dY, -1.25);
    EXPECT_EQ(p.dZ, 3);
    EXPECT_EQ(p.sName.Std(), "P");
    ErwarteMirrors(p);

    // Scaling by 2 doubles x, y and the radius (4 to 8) but sets dZ from 3 to 0.
    l.Skaliere(2);
    EXPECT_EQ(p.dX, 5);
    EXPECT_EQ(p.dY, -2.5);
    EXPECT_EQ(p.dZ, 0);
    EXPECT_EQ(p.dRadius, 8);
    ErwarteMirrors(p);

    // The mirrors invert one axis each and leave the radius alone.
    l.SpiegleY();
    EXPECT_EQ(p.dY, 2.5);
    l.SpiegleX();
    EXPECT_EQ(p.dX, -5);
    ErwarteMirrors(p);
    EXPECT_EQ(p.dRadius, 8);
}

TEST(CXPkListeTest, MirrorRefreshesTheIntegers)
{
    CXPkListe l;
    l.HaengeKopieAn(Pkt(3, 4));
    // Mirroring must refresh the integer mirror as well: lY follows dY from 4 to -4.
    l.SpiegleY();
    EXPECT_EQ(l.pListe->front()->dY, -4);
    EXPECT_EQ(l.pListe->front()->lY, -4);
}

TEST(CXPkListeTest, Turning)
{
    struct Fall
    {
        const char* name;
        bool textur;
        int art; // 0 DreheUndVerschiebe, 1 Transformiere
        double faktor, winkel, dx, dy;
        double x, y, radius;
    } faelle[] = {
        {"quarter turn is exact", false, 0, 1, pi / 2, 0, 0, 0, 1, 4},
        {"turn and shift", false, 0, 1, pi, 10, 5, 9, 5, 4},
        {"transform turns", false, 1, 2, pi / 2, 10, 0, 10, 2, 8},
        {"textured transform does not turn", true, 1, 2, pi / 2, 10, 0, 12, 0, 8},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        CXPkListe l;
        l.bTextur = f.textur;
        l.HaengeKopieAn(Pkt(1, 0, "P", 4));
        if (f.art == 0)
            l.DreheUndVerschiebe(f.winkel, f.dx, f.dy);
        else
            l.Transformiere(f.faktor, f.winkel, f.dx, f.dy);
        const CXPunkt& p = *l.pListe->front();
        EXPECT_DOUBLE_EQ(p.dX, f.x);
        EXPECT_DOUBLE_EQ(p.dY, f.y);
        EXPECT_EQ(p.dRadius, f.radius);
        EXPECT_EQ(p.sName.Std(), "P");
        // After any turn the point counts as set from doubles, so bGanz is 0.
        EXPECT_EQ(p.bGanz, 0);
        ErwarteMirrors(p);
    }
    CXPkListe l;
    l.HaengeKopieAn(Pkt(1, 0));
    l.DreheUndVerschiebe(pi / 2, 0, 0);
    EXPECT_EQ(l.pListe->front()->dX, 0.0); // exact, not 6e-17
    EXPECT_EQ(l.pListe->front()->dY, 1.0);
}

TEST(CXPkListeTest, TransformedCopyLeavesTheList)
{
    CXPkListe l;
    l.HaengeKopieAn(Pkt(1, 0, "P", 4));
    // The copy scales by 3, turns by pi/2 and shifts by (1, 1): (1, 0) becomes (3, 0), then (0,
    // 3), then (1, 4). Unlike Transformiere it leaves the radius at 4. The caller owns the new
    // container and each point in it.
    CXPkListe::Punkte* k = l.TransformierteKopie(3, pi / 2, 1, 1);
    ASSERT_EQ(k->size(), 1u);
    EXPECT_DOUBLE_EQ(k->front()->dX, 1);
    EXPECT_DOUBLE_EQ(k->front()->dY, 4);
    EXPECT_EQ(k->front()->dRadius, 4);
    EXPECT_EQ(k->front()->sName.Std(), "P");
    EXPECT_EQ(l.pListe->front()->dX, 1);
    for (CXPunkt* p : *k)
        delete p;
    delete k;
}

TEST(CXPkListeTest, ArchiveRoundTrip)
{
    CXPkListe l(6);
    Fuelle(l);
    // A null entry must still be written (4 bytes) and must read back as nothing added.
    l.pListe->push_back(nullptr); // an empty entry
    l.sName = "ab";
    l.sTextur = "RStein";
    l.pTexturRechteck = new TexturRechteck{5, 6, 7, 8};
    l.bTextur = 1;
    l.lEbene = 12;
    l.lLayer = 13;
    l.lPrio = -4;
    l.ucFarbe1 = 200;
    l.ucFarbe2 = 201;
    l.ucStil = 0;
    l.bEigeneDarstellung = 1;

    CXMemoryS aus;
    l.Schreibe(aus);
    const std::string& b = aus.Bytes();
    // 49 + names, three points of 84 + 1 bytes each, one empty entry of 4.
    EXPECT_EQ(b.size(), 49u + 2 + 6 + 3 * 85 + 4);
    // The rectangle's first value sits at 8 plus the two names' lengths (2 + 6), and the count,
    // now 4 including the null entry, moves from 45 to 53 by the same 8 bytes.
    EXPECT_EQ(IntBei(b, 8 + 2 + 6), 5);
    EXPECT_EQ(IntBei(b, 45 + 8), 4);

    CXPkListe r;
    CXMemoryL ein(b);
    r.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(ein.BytesLeft(), 0);
    EXPECT_EQ(r.sName.Std(), "ab");
    EXPECT_EQ(r.sTextur.Std(), "RStein");
    ASSERT_NE(r.pTexturRechteck, nullptr);
    EXPECT_EQ(r.pTexturRechteck->lLinks, 5);
    EXPECT_EQ(r.pTexturRechteck->lHoehe, 8);
    EXPECT_EQ(r.bTextur, 1);
    EXPECT_EQ(r.lArt, 6);
    EXPECT_EQ(r.lEbene, 12);
    EXPECT_EQ(r.lLayer, 13);
    EXPECT_EQ(r.lPrio, -4);
    EXPECT_EQ(r.ucFarbe1, 200);
    EXPECT_EQ(r.ucFarbe2, 201);
    EXPECT_EQ(r.ucStil, 0);
    EXPECT_EQ(r.bEigeneDarstellung, 1);
    ASSERT_EQ(r.Anzahl(), 3); // the empty entry adds nothing
    EXPECT_EQ(r.pListe->back()->sName.Std(), "C");
    EXPECT_EQ(r.pListe->back()->dY, 0.5);
    EXPECT_EQ(r.pListe->back()->dRadius, 3);
}

TEST(CXPkListeTest, ZeroRectangleReadsAsNone)
{
    CXPkListe l;
    // An all-zero rectangle is written like no rectangle at all, keeping the head at 49 bytes.
    l.pTexturRechteck = new TexturRechteck{0, 0, 0, 0};
    CXMemoryS aus;
    l.Schreibe(aus);
    EXPECT_EQ(aus.Bytes().size(), 49u);

    CXPkListe r;
    CXMemoryL ein(aus.Bytes());
    r.Lies(ein);
    EXPECT_EQ(r.pTexturRechteck, nullptr);
    // Reading a count of 0 leaves pListe null, although a default-constructed list holds an empty
    // one.
    EXPECT_EQ(r.pListe, nullptr); // a count of 0 leaves no list

    // Four zeros keep a rectangle that is already there.
    CXPkListe mit;
    mit.pTexturRechteck = new TexturRechteck{1, 2, 3, 4};
    CXMemoryL ein2(aus.Bytes());
    mit.Lies(ein2);
    ASSERT_NE(mit.pTexturRechteck, nullptr);
    EXPECT_EQ(mit.pTexturRechteck->lBreite, 3);
}

TEST(CXPkListeTest, ReadingStopsAtAnUnknownClass)
{
    CXPkListe l;
    l.HaengeKopieAn(Pkt(1, 2));
    CXMemoryS aus;
    l.Schreibe(aus);
    std::string b = aus.Bytes();
    // Raise the count to 2 and append an entry of an unknown class.
    const std::int32_t zwei = 2;
    // Overwrites the count at offset 45. The appended entry has the form of an owned object, a 1
    // followed by the class name, which the factory does not know.
    std::memcpy(b.data() + 45, &zwei, 4);
    CXMemoryS fremd;
    fremd.PutInt(1).PutString("CXFremd").PutInt(99);
    b += fremd.Bytes();

    CXPkListe r;
    CXMemoryL ein(b);
    r.Lies(ein);
    // The unknown class makes the reader fail and stop, but the point read before it stays in the
    // list.
    EXPECT_TRUE(ein.Failed());
    ASSERT_EQ(r.Anzahl(), 1);
    EXPECT_EQ(r.pListe->front()->dY, 2);
}

TEST(CXPkListeTest, ScreenListIsFreedWithoutItsPoints)
{
    CXPunkt aussen(5, 5);
    {
        CXYpPkListe l;
        EXPECT_EQ(l.sKlassenName, "CXYpPkListe");
        EXPECT_EQ(l.pBildschirmListe, nullptr);
        l.HaengeKopieAn(Pkt(1, 1));
        // The screen list holds a point on the stack and a point owned by pListe; destroying the
        // list must free only the container, not these points.
        l.pBildschirmListe = new CXPkListe::Punkte{&aussen, l.pListe->front()};
    }
    EXPECT_EQ(aussen.dX, 5); // still alive (the sanitiser build checks it)
}
}
