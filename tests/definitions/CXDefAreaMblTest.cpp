// Ship-type definitions: defaults, setters with rules, the list builders,
// the outline builder and the archive record.

#include "definitions/CXDefAreaMbl.h"
#include "foundation/CXBinOStream.h"
#include "support/ArchivBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace
{

// Builds a one-character string from the low byte of the argument, used to spell the leading flag
// bytes of an expected record.
std::string Byte(int v) { return std::string(1, static_cast<char>(v)); }

// Writes the definition into a fresh memory stream and returns the bytes, so that two records can
// be compared as plain strings.
std::string Record(CXDefAreaMbl& d)
{
    CXMemoryS ms;
    d.Schreibe(ms);
    return ms.Bytes();
}

// Allocates a point and sets its radius; the point goes into a list and is never freed here.
CXPunkt* Punkt(double x, double y, double r)
{
    auto* p = new CXPunkt(x, y);
    p->SetzeRadius(r);
    return p;
}

// Allocates a new list holding the given points; the tests hand it to a setter or field and do not
// delete it themselves.
CXDefAreaMbl::PunktListe* Punkte(std::initializer_list<CXPunkt*> pkte) { return new CXDefAreaMbl::PunktListe(pkte); }

// Copies each C string into its own newly allocated CXString, keeping the order given.
CXDefAreaMbl::TextListe* Texte(std::initializer_list<const char*> texte)
{
    auto* l = new CXDefAreaMbl::TextListe;
    for (const char* t : texte)
        l->push_back(new CXString(t));
    return l;
}

// A definition with something in every list, as a family writer leaves it.
void Fuelle(CXDefAreaMbl& d)
{
    d.SetzeTyp(1007);
    d.SetzeName("AUFKLARER1");
    d.SetzeInfo1("Militär");
    d.SetzeInfo2("Aufklarer");
    d.SetzeKurzName("AK");
    d.SetzeGroesse(24.0);
    d.SetzeHulleVolumen(3.5);
    d.SetzeAbteilungenGroesse(10.0);
    d.SetzeHulleName("Hulle");
    d.SetzeBildAbteilungen("RAufklarerAbteilungen_1094_870_2240");
    d.SetzeWaffenWerkName("WaffenWerk");
    d.sOrtungName = "FernOrtung";
    d.lKraftWerkArt = 2;
    d.bMaterie = 0;
    d.SetzeAutoDreh(1);
    // The second plant tank cell, at (-4, 5) with radius 6, is the one FilledRecordReadsBackWhole
    // inspects after the round trip.
    d.SetzeKraftWerkTankZellen(Punkte({Punkt(1, 2, 3), Punkt(-4, 5, 6)}));
    d.SetzeDuesen(Punkte({Punkt(0, -9, 1.5)}));
    d.pOrtungPunkte = Punkte({Punkt(7, 7, 7)});
    d.SetzeKraftWerkTexte(Texte({"KW1", "KW2"}));
    d.SetzeZusatzBilder(Texte({"Z"}));
    auto* umriss = new CXPkListe(9);
    umriss->HaengeAn(new CXPunkt(1.0, 1.0));
    umriss->sName = "Hulle";
    d.HaengeUmrissAn(umriss);
    auto* haupt = new CXPkListe(0);
    haupt->HaengeAn(new CXPunkt(3.0, 4.0));
    d.SetzeHauptUmriss(haupt);
    CXPunkt ort(2.0, -3.0);
    ort.SetzeZ(0.5);
    ort.SetzeRadius(1.25);
    ort.SetzeDrehung(0.75);
    ort.SetzeMasse(12.0);
    d.FuegeWaffeHinzu(10, 2, ort);
    // The member is given as the offset (3, 4). The reader test expects it back as distance 5 and
    // angle atan2(4, 3), about 0.927.
    d.FuegeMitgliedHinzu(3.0, 4.0, "FERNORTUNG_AK", "FernOrtung1", 1, 0.25);
}

} // namespace

// A definition made with no arguments has no owner and no lists. It starts with type -1, hull kind
// 7, size 15, condition 1 and automatic repair 0.0002, and it is not textured.
TEST(CXDefAreaMblTest, FactoryMadeDefinitionHasTheDefaults)
{
    CXDefAreaMbl d;
    EXPECT_EQ(d.sKlassenName, "CXDefAreaMbl");
    EXPECT_EQ(d.pBesitzer, nullptr);
    EXPECT_EQ(d.bTexturiert, 0);
    EXPECT_EQ(d.bMaterie, 1);
    EXPECT_EQ(d.lTyp, -1);
    EXPECT_EQ(d.lHulleArt, 7);
    EXPECT_EQ(d.dGroesse, 15.0);
    EXPECT_EQ(d.dAbteilungenFaktor, 1.0);
    EXPECT_EQ(d.dZustand, 1.0);
    EXPECT_EQ(d.dTrefferEffekt, 1.0);
    EXPECT_EQ(d.dAutoReparatur, 0.0002);
    EXPECT_EQ(d.sName, "DEFMBL0");
    EXPECT_EQ(d.sKurzName, "DEFMBL3");
    EXPECT_TRUE(d.sHulleName.IsEmpty());
    EXPECT_EQ(d.pHauptUmriss, nullptr);
    EXPECT_EQ(d.pDuesen, nullptr);
    EXPECT_EQ(d.pZusatzBilder, nullptr);
}

TEST(CXDefAreaMblTest, OwnerWithoutPixelPainterUsesPictures)
{
    // With two null arguments the textured flag becomes 1, unlike the 0 of the default constructor
    // above.
    CXDefAreaMbl d(nullptr, nullptr);
    EXPECT_EQ(d.bTexturiert, 1);
    // Without a texture catalogue no hull picture is kept.
    d.SetzeBildHulle("RAufklarerHulle_840_910_2240");
    EXPECT_TRUE(d.HoleBildHulle().IsEmpty());
}

// Builds the record of a default definition byte by byte: three flag bytes, fourteen ints, 32
// doubles (2+5+1+19+5), four named texts, 21 empty texts and twenty zero ints.
TEST(CXDefAreaMblTest, FreshRecordLayout)
{
    CXDefAreaMbl d;
    std::string erwartet = Byte(0) + Byte(1) + Byte(0);
    for (std::int32_t v : {-1, -1, -1, 7, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0})
        erwartet += Int(v);
    erwartet += Dbl(15.0) + Dbl(1.0);
    for (int i = 0; i < 5; ++i)
        erwartet += Dbl(0.0);
    erwartet += Dbl(1.0); // compartment factor
    for (int i = 0; i < 19; ++i)
        erwartet += Dbl(0.0);
    erwartet += Dbl(1.0) + Dbl(1.0) + Dbl(1.0) + Dbl(0.0002) + Dbl(1.0);
    erwartet += Str("DEFMBL0") + Str("DEFMBL1") + Str("DEFMBL2") + Str("DEFMBL3");
    for (int i = 0; i < 21; ++i)
        erwartet += Str("");
    // By the offset used in HugeListCountFailsInsteadOfAllocating, the first two of these are the
    // outline count and the main-outline flag, and the third is the first point list count.
    for (int i = 0; i < 2 + 15 + 3; ++i)
        erwartet += Int(0);
    EXPECT_EQ(Record(d), erwartet);
    // Each text costs four bytes plus its characters, so "DEFMBL0" takes 11 and an empty one 4. In
    // all, 3 + 56 + 256 + 44 + 84 + 80 = 523 bytes.
    EXPECT_EQ(erwartet.size(), 3u + 14 * 4 + 32 * 8 + (4 * 11) + 21 * 4 + 20 * 4);
}

TEST(CXDefAreaMblTest, FilledRecordReadsBackWhole)
{
    CXDefAreaMbl registry;
    auto* d = new CXDefAreaMbl;
    Fuelle(*d);
    // The filled definition is registered in a container definition, so the record written below
    // holds it as a registered entry.
    registry.Registriere(d);
    const std::string bytes = Record(registry);

    CXDefAreaMbl gelesen;
    CXMemoryL ml(bytes);
    gelesen.Lies(ml);
    ASSERT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    // Writing the read definition again gives the same bytes, so every field written survives the
    // round trip.
    EXPECT_EQ(Record(gelesen), bytes);

    CXDefAreaMbl* g = gelesen.Finde("AUFKLARER1");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->HoleTyp(), 1007);
    EXPECT_EQ(g->bMaterie, 0);
    EXPECT_EQ(g->bAutoDreh, 1);
    EXPECT_EQ(g->HoleKraftWerkArt(), 2);
    EXPECT_EQ(g->dGroesse, 24.0);
    EXPECT_EQ(g->sInfo1, "Militär");
    EXPECT_EQ(g->sOrtungName, "FernOrtung");
    ASSERT_NE(g->pKraftWerkTankZellen, nullptr);
    ASSERT_EQ(g->pKraftWerkTankZellen->size(), 2u);
    EXPECT_EQ(g->pKraftWerkTankZellen->back()->dX, -4.0);
    EXPECT_EQ(g->pKraftWerkTankZellen->back()->dRadius, 6.0);
    ASSERT_NE(g->pKraftWerkTexte, nullptr);
    EXPECT_EQ(*g->pKraftWerkTexte->back(), "KW2");
    // Fuelle never sets the battery cells, so an absent list comes back as null, not as an empty
    // list.
    EXPECT_EQ(g->pAkkuZellen, nullptr);
    ASSERT_EQ(g->pUmrisse.size(), 1u);
    EXPECT_EQ(g->pUmrisse.front()->sName, "Hulle");
    ASSERT_NE(g->pHauptUmriss, nullptr);
    EXPECT_EQ(g->pHauptUmriss->HolePunkt(0).dY, 4.0);
    ASSERT_EQ(g->pWaffen.size(), 1u);
    const WaffenEintrag& w = *g->pWaffen.front();
    EXPECT_EQ(w.lWaffenTyp, 10);
    EXPECT_EQ(w.lWaffenNr, 2);
    EXPECT_EQ(w.pkOrt.dX, 2.0);
    EXPECT_EQ(w.pkOrt.dY, -3.0);
    EXPECT_EQ(w.dWaffeZ, 0.5);
    EXPECT_EQ(w.dWaffeRadius, 1.25);
    EXPECT_EQ(w.dWaffeDrehung, 0.75);
    EXPECT_EQ(w.dWaffeMasse, 12.0);
    ASSERT_EQ(g->pMitglieder.size(), 1u);
    const MitgliedEintrag& m = *g->pMitglieder.front();
    EXPECT_EQ(m.sTypName, "FERNORTUNG_AK");
    EXPECT_EQ(m.sMitgliedName, "FernOrtung1");
    EXPECT_EQ(m.bKoppelFlag, 1);
    // Distance 5 is the length of the (3, 4) offset given in Fuelle.
    EXPECT_DOUBLE_EQ(m.dAbstand, 5.0);
    EXPECT_DOUBLE_EQ(m.dWinkel, std::atan2(4.0, 3.0));
    EXPECT_EQ(m.dRelWinkel, 0.25);
}

TEST(CXDefAreaMblTest, CutRecordsFailAndKeepNothingHalfRead)
{
    CXDefAreaMbl registry;
    auto* d = new CXDefAreaMbl;
    Fuelle(*d);
    registry.Registriere(d);
    const std::string bytes = Record(registry);
    // Every cut fails the stream; the reader neither crashes nor leaks (the
    // sanitizer build checks the latter) and registers no half-read type.
    for (std::size_t n = 0; n < bytes.size(); n += 3)
    {
        // A step of three is coprime with the four- and eight-byte field sizes, so the cuts fall
        // at varying offsets inside ints, doubles and texts. The first pass, n = 0, reads an empty
        // stream.
        CXDefAreaMbl gelesen;
        CXMemoryL ml(bytes.substr(0, n));
        gelesen.Lies(ml);
        EXPECT_TRUE(ml.Failed()) << n;
        // The member added last in Fuelle must be present whenever the name is found at all.
        if (CXDefAreaMbl* g = gelesen.Finde("AUFKLARER1"))
        {
            EXPECT_EQ(g->pMitglieder.size(), 1u) << n;
        }
    }
}

TEST(CXDefAreaMblTest, HugeListCountFailsInsteadOfAllocating)
{
    CXDefAreaMbl d;
    std::string bytes = Record(d);
    // The first point list's count sits after the outline count and the main
    // outline flag.
    const std::size_t pos = 3 + 14 * 4 + 32 * 8 + 4 * 11 + 21 * 4 + 8;
    ASSERT_EQ(bytes.substr(pos, 4), Int(0));
    // A count of 2147483647 that the remaining bytes cannot hold must fail the stream and leave
    // the list null, instead of allocating room for it.
    bytes.replace(pos, 4, Int(0x7fffffff));
    CXDefAreaMbl gelesen;
    CXMemoryL ml(bytes);
    gelesen.Lies(ml);
    EXPECT_TRUE(ml.Failed());
    EXPECT_EQ(gelesen.pKraftWerkTankZellen, nullptr);
}

TEST(CXDefAreaMblTest, ConditionIsAMagnitudeOfAtLeastTheFloor)
{
    struct Fall
    {
        double ein;
        double aus;
    };
    // A negative value is replaced by its magnitude, and anything below 0.015, NaN included, is
    // raised to 0.015. For example, -0.5 becomes 0.5, and -0.01 becomes 0.01 and then 0.015, while
    // 0.8 stays.
    for (const Fall& f : {Fall{-0.5, 0.5}, Fall{0.01, 0.015}, Fall{0.0, 0.015}, Fall{0.8, 0.8}, Fall{-0.01, 0.015},
                          Fall{std::nan(""), 0.015}})
    {
        CXDefAreaMbl d;
        d.SetzeZustand(f.ein);
        EXPECT_EQ(d.dZustand, f.aus) << f.ein;
    }
}

TEST(CXDefAreaMblTest, MaxRadiusOnlyGrows)
{
    CXDefAreaMbl d;
    // Keeps the larger of the stored and the new radius: after 5 the value 3 leaves 5, and 7.5
    // then raises it.
    d.ErweitereMaxRadius(5.0);
    d.ErweitereMaxRadius(3.0);
    EXPECT_EQ(d.dMaxRadius, 5.0);
    d.ErweitereMaxRadius(7.5);
    EXPECT_EQ(d.dMaxRadius, 7.5);
}

TEST(CXDefAreaMblTest, MemberOffsetIsStoredInPolarForm)
{
    CXDefAreaMbl d;
    // The offset (0, 10) becomes angle π/2 and distance 10. The null appends that follow are
    // ignored, so each list holds only what was added before.
    d.FuegeMitgliedHinzu(0.0, 10.0, "KAMPFTURM1RD_AREAMOBIL", "KampfTurm1rd", 1, 0.0);
    d.HaengeMitgliedAn(nullptr);
    d.HaengeWaffeAn(nullptr);
    d.HaengeUmrissAn(nullptr);
    ASSERT_EQ(d.pMitglieder.size(), 1u);
    EXPECT_DOUBLE_EQ(d.pMitglieder.front()->dWinkel, M_PI / 2);
    EXPECT_DOUBLE_EQ(d.pMitglieder.front()->dAbstand, 10.0);
    EXPECT_TRUE(d.pWaffen.empty());
    EXPECT_TRUE(d.pUmrisse.empty());
}

TEST(CXDefAreaMblTest, OutlineBuilderTakesThePointsOver)
{
    int gueltig = 0;
    CXDefAreaMbl::PunktListe punkte{Punkt(1, 0, 9), nullptr, Punkt(0, 1, 9)};
    punkte.front()->lReserve1 = 5;
    // The arguments are: validity flag, radius 2.5, picture name, outline name, source points,
    // level 500, layer 2400 and colour 17.
    CXPkListe* u = CXDefAreaMbl::BaueUmriss(&gueltig, 2.5, "RPinaBarkHulle_1_2_1840", "Hulle", &punkte, 500, 2400, 17);
    ASSERT_NE(u, nullptr);
    // The source list is emptied and the null entry dropped, so the outline holds the two real
    // points and the test deletes only the outline.
    EXPECT_TRUE(punkte.empty());
    EXPECT_EQ(u->lArt, 9);
    EXPECT_EQ(u->sName, "Hulle");
    EXPECT_EQ(u->lEbene, 500);
    EXPECT_EQ(u->lLayer, 2400);
    // Both colour fields take the single colour argument.
    EXPECT_EQ(u->ucFarbe1, 17);
    EXPECT_EQ(u->ucFarbe2, 17);
    EXPECT_EQ(u->bEigeneDarstellung, 1);
    ASSERT_EQ(u->Anzahl(), 2);
    for (CXPunkt* p : *u->pListe)
    {
        EXPECT_EQ(p->dRadius, 2.5);
        EXPECT_EQ(p->sName, "RPinaBarkHulle_1_2_1840");
        // The builder gives every point the radius and the picture name and sets lReserve1 to 0,
        // even where it was 5.
        EXPECT_EQ(p->lReserve1, 0);
    }
    EXPECT_EQ(u->HolePunkt(1).dY, 1.0);
    delete u;
}

TEST(CXDefAreaMblTest, OutlineBuilderRefusesWithoutTakingAnything)
{
    int gueltig = 0;
    CXDefAreaMbl::PunktListe punkte{Punkt(1, 0, 9)};
    // An empty picture name, a null validity flag or a null point list each gives null. The point
    // list is left as it was, so the test must delete its point itself.
    EXPECT_EQ(CXDefAreaMbl::BaueUmriss(&gueltig, 1.0, "", "Hulle", &punkte, 1, 1, 1), nullptr);
    EXPECT_EQ(CXDefAreaMbl::BaueUmriss(nullptr, 1.0, "Bild", "Hulle", &punkte, 1, 1, 1), nullptr);
    EXPECT_EQ(CXDefAreaMbl::BaueUmriss(&gueltig, 1.0, "Bild", "Hulle", nullptr, 1, 1, 1), nullptr);
    ASSERT_EQ(punkte.size(), 1u);
    EXPECT_EQ(punkte.front()->dRadius, 9.0);
    delete punkte.front();
}

TEST(CXDefAreaMblTest, CopiedListsAreEqualAndIndependent)
{
    // A null list copies to null for both points and texts.
    EXPECT_EQ(CXDefAreaMbl::KopierePunktListe(nullptr), nullptr);
    EXPECT_EQ(CXDefAreaMbl::KopiereTextListe(nullptr), nullptr);

    CXDefAreaMbl d;
    d.SetzeAkkuZellen(Punkte({Punkt(1, 2, 3), Punkt(4, 5, 6), Punkt(7, 8, 9)}));
    d.SetzeAkkuZellBilder(Texte({"A", "B"}));
    CXDefAreaMbl::PunktListe* p = CXDefAreaMbl::KopierePunktListe(d.pAkkuZellen);
    CXDefAreaMbl::TextListe* t = CXDefAreaMbl::KopiereTextListe(d.pAkkuZellBilder);
    ASSERT_EQ(p->size(), 3u);
    auto it = d.pAkkuZellen->begin();
    for (CXPunkt* k : *p)
    {
        // Each copied point is a new object with the same values, so changing the copy below
        // leaves the original at x = 1.
        EXPECT_NE(k, *it);
        EXPECT_EQ(k->dX, (*it)->dX);
        EXPECT_EQ(k->dRadius, (*it)->dRadius);
        ++it;
    }
    p->front()->SetzeX(100.0);
    EXPECT_EQ(d.pAkkuZellen->front()->dX, 1.0);
    ASSERT_EQ(t->size(), 2u);
    *t->front() = "X";
    EXPECT_EQ(*d.pAkkuZellBilder->front(), "A");
    CXDefAreaMbl::PunktListe* pLoesch = p;
    LoescheListeMitPunkten(pLoesch);
    // The copied texts are freed by hand: each string, then the list.
    for (CXString* s : *t)
        delete s;
    delete t;
}

TEST(CXDefAreaMblTest, ReadDefinitionsAreRegisteredFirstKeyWins)
{
    CXDefAreaMbl quelle;
    auto* a = new CXDefAreaMbl;
    a->SetzeName("PINASSE");
    a->SetzeTyp(1001);
    auto* b = new CXDefAreaMbl;
    b->SetzeName("PINASSE");
    b->SetzeTyp(1002);
    quelle.Registriere(a);
    quelle.Registriere(b);
    quelle.Registriere(nullptr);
    // Registering a second definition under the same name still appends it; only the null is
    // ignored.
    EXPECT_EQ(quelle.pDefinitionen.size(), 2u);
    // Finde returns the first entry registered under a name and matches case exactly, so "pinasse"
    // finds nothing.
    EXPECT_EQ(quelle.Finde("PINASSE"), a);
    EXPECT_EQ(quelle.Finde("pinasse"), nullptr);

    CXDefAreaMbl gelesen;
    CXMemoryL ml(Record(quelle));
    gelesen.Lies(ml);
    ASSERT_FALSE(ml.Failed());
    ASSERT_EQ(gelesen.pDefinitionen.size(), 2u);
    // Reading keeps the written order, so the first entry, type 1001, still wins after the round
    // trip.
    EXPECT_EQ(gelesen.Finde("PINASSE")->HoleTyp(), 1001);
    gelesen.LoescheAlle();
    EXPECT_TRUE(gelesen.pDefinitionen.empty());
    EXPECT_EQ(gelesen.Finde("PINASSE"), nullptr);
}
