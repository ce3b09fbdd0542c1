// Texture catalogue and sprite manager. Textures need a graphics context, so
// these run with the X display.

#include "graphics/CXSprite.h"

#include "foundation/Global.h"
#include "foundation/CXPkListe.h"
#include "graphics/CXDrawSfmlPolyLines.h"
#include "graphics/CXSfmlWindow.h"
#include "support/TestAnzeige.h"

#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{
// Each test runs inside its own mkdtemp folder, which holds a Texturen subfolder. TearDown goes
// back to the earlier working folder before it deletes the test folder, and it restores the global
// gbTexturModus.
class CXSpriteDisplayTest : public testing::Test
{
protected:
    // One graphics context for the whole suite keeps the display connection
    // open between the tests.
    static void SetUpTestSuite() { pSuiteKontext = new sf::Context(); }
    static void TearDownTestSuite()
    {
        // The shared context lives from SetUpTestSuite until here. Every texture made by the tests
        // in between depends on it.
        delete pSuiteKontext;
        pSuiteKontext = nullptr;
    }
    static inline sf::Context* pSuiteKontext = nullptr;

    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        // mkdtemp overwrites the XXXXXX in place, so the pattern has to be a writable array.
        char muster[] = "/tmp/yp_sprite_XXXXXX";
        ASSERT_NE(mkdtemp(muster), nullptr);
        ordner = muster;
        // The old working folder is kept in alt. TearDown must return there before the rm -rf, so
        // that the process is not left inside a deleted folder.
        ASSERT_NE(getcwd(alt, sizeof alt), nullptr);
        ASSERT_EQ(chdir(ordner.c_str()), 0);
        ASSERT_EQ(std::system("mkdir -p Texturen"), 0);
        // The catalogue test changes gbTexturModus. Saving the value here keeps later tests from
        // inheriting that change.
        altSchalter = gbTexturModus;
    }
    void TearDown() override
    {
        gbTexturModus = altSchalter;
        ASSERT_EQ(chdir(alt), 0);
        std::system(("rm -rf " + ordner).c_str());
    }

    // A picture in one colour under ./Texturen; the folders are made.
    static void Bild(const std::string& datei, sf::Color farbe, unsigned w = 8, unsigned h = 8)
    {
        const std::string pfad = "Texturen/" + datei;
        // dirname creates any subfolders named in the path, for example "./_PinaBark_/…", before
        // the image is saved.
        std::system(("mkdir -p \"$(dirname '" + pfad + "')\"").c_str());
        sf::Image b;
        b.create(w, h, farbe);
        ASSERT_TRUE(b.saveToFile(pfad)) << pfad;
    }

    // Reads pixel (1, 1) of the entry's image. The entry therefore has to be a loaded one with
    // pBild set.
    static sf::Color Farbe(const SpriteEintrag* e) { return e->pBild->getPixel(1, 1); }

    std::string ordner;
    char alt[4096] = {};
    unsigned char altSchalter = 0;
};

const sf::Color kRot(250, 0, 0), kGruen(0, 250, 0), kBlau(0, 0, 250);
} // namespace

TEST_F(CXSpriteDisplayTest, MissingPicturesAreTriedUnderTheOtherExtensionsInOrder)
{
    struct Fall
    {
        const char* verlangt;
        std::vector<std::pair<const char*, sf::Color>> dateien;
        bool geladen;
        sf::Color farbe;
    };
    // Each case gives the requested name, the files that really exist, and the expected result. A
    // missing .jpg is tried as .png and then as .bmp, so d.jpg picks d.png over d.bmp. A missing
    // .png is tried as .jpg and then as .bmp. An upper-case extension is matched too, and a name
    // with no extension fails.
    const Fall faelle[] = {
        {"a.jpg", {{"a.png", kRot}}, true, kRot},
        {"b.JPG", {{"b.png", kGruen}}, true, kGruen},
        {"c.png", {{"c.bmp", kBlau}}, true, kBlau},
        {"d.jpg", {{"d.png", kRot}, {"d.bmp", kBlau}}, true, kRot},
        {"e.jpg", {{"e.bmp", kGruen}}, true, kGruen},
        {"f.png", {{"f.jpg", kGruen}, {"f.bmp", kBlau}}, true, kGruen},
        {"g.jpg", {}, false, kRot},
        {"ab", {}, false, kRot},
    };
    CXSpriteVrw vrw;
    int i = 0;
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.verlangt);
        for (const auto& [datei, farbe] : f.dateien)
            Bild(datei, farbe);
        // Every case uses a fresh key. A key registered earlier would return true and keep the old
        // picture, which would hide the case.
        const CXString key(std::to_string(i++).c_str());
        EXPECT_EQ(vrw.LadeTextur(key, CXString(f.verlangt), nullptr), f.geladen);
        const SpriteEintrag* e = vrw.FindeEintrag(key);
        // An entry exists exactly when the load succeeded. A failed load leaves nothing
        // registered.
        ASSERT_EQ(e != nullptr, f.geladen);
        if (!e)
            continue;
        ASSERT_NE(e->pTextur, nullptr);
        // jpg is lossy: compare loosely.
        const sf::Color c = Farbe(e);
        EXPECT_NEAR(c.r, f.farbe.r, 12);
        EXPECT_NEAR(c.g, f.farbe.g, 12);
        EXPECT_NEAR(c.b, f.farbe.b, 12);
    }
    // a.png was created by the first case, so the refusal here comes from the empty key alone.
    EXPECT_FALSE(vrw.LadeTextur(CXString(""), CXString("a.jpg"), nullptr));
    EXPECT_EQ(vrw.FindeEintrag(CXString("")), nullptr);
}

TEST_F(CXSpriteDisplayTest, MaskColourAreaAndSecondRegistration)
{
    sf::Image b;
    b.create(20, 10, kRot);
    b.setPixel(3, 3, sf::Color(192, 192, 192));
    ASSERT_TRUE(b.saveToFile("Texturen/m.png"));
    Bild("n.png", kBlau);
    CXSpriteVrw vrw;
    TexturRechteck bereich;
    bereich.lLinks = 2;
    bereich.lOben = 1;
    bereich.lBreite = 6;
    bereich.lHoehe = 5;
    // The image is 20 x 10 red with one grey (192, 192, 192) pixel at (3, 3). The area asks for 6
    // x 5 pixels starting at (2, 1).
    ASSERT_TRUE(vrw.LadeTextur(CXString("M"), CXString("m.png"), &bereich));
    const SpriteEintrag* e = vrw.FindeEintrag(CXString("M"));
    ASSERT_NE(e, nullptr);
    // The full image is kept and the grey pixel is made transparent. The other pixels keep their
    // colour.
    EXPECT_EQ(e->pBild->getPixel(3, 3).a, 0);
    EXPECT_EQ(e->pBild->getPixel(4, 4), kRot);
    // The texture holds only the requested area, so its size is the area's width and height.
    EXPECT_EQ(e->pTextur->getSize(), sf::Vector2u(6, 5));
    ASSERT_NE(e->pBereich, nullptr);
    // The entry keeps its own rectangle rather than the caller's address. The caller's local
    // variable can therefore end without leaving the entry pointing at it.
    EXPECT_NE(e->pBereich, &bereich);
    EXPECT_TRUE(e->sName.IsEmpty());

    // The same key again: true, the first picture stays.
    EXPECT_TRUE(vrw.LadeTextur(CXString("M"), CXString("n.png"), nullptr));
    EXPECT_EQ(vrw.FindeEintrag(CXString("M")), e);
    // The repeat registration adds no second entry to the map.
    EXPECT_EQ(vrw.pKarte->GetCount(), 1);
}

TEST_F(CXSpriteDisplayTest, CatalogueRegistersTheFilesItFindsUnderTheirKeys)
{
    int n = 0;
    const TexturDatei* d = GibTexturDateien(n);
    // The catalogue has 103 entries, from Pixel1 to KDia_Boje.
    ASSERT_EQ(n, 103);
    EXPECT_STREQ(d[0].szSchluessel, "Pixel1");
    EXPECT_STREQ(d[102].szSchluessel, "KDia_Boje");

    gbTexturModus = 1;
    CXSprite* p = nullptr;
    // The build fails without the first catalogue file, and p stays null.
    EXPECT_FALSE(BaueTexturKatalog(p)); // no "$Pixel1$.png"
    EXPECT_EQ(p, nullptr);

    Bild("$Pixel1$.png", kRot);
    Bild("./_PinaBark_/_RHulle_640_624_1840_.jpg", kGruen);
    Bild("_KPlanet2d_.jpg", kBlau);
    Bild("./_AreaMobil_/_RTraktor_132_132_2560_.png", kRot);
    Bild("./_TankerKwTw_/_PKraftWerk_253_253_2060_.png", kGruen); // stored as png
    Bild("./_Aufklarer_/_KampfTurm_/_RKampfTurmHulle_416_256_2240_.jpg", kBlau);
    Bild("./_DiaBilder_/_KDia_Boje_600_600_.bmp", kRot);
    Bild("_KPlanet3_.jpg", kRot); // not the name the catalogue asks for

    gbTexturModus = 0;
    // With gbTexturModus at 0 the build fails even though the files are present.
    EXPECT_FALSE(BaueTexturKatalog(p));
    EXPECT_EQ(p, nullptr);

    gbTexturModus = 1;
    // Only files the catalogue asks for are registered, under the catalogue's keys.
    // _KPlanet2d_.jpg becomes KPlanet2, while _KPlanet3_.jpg is skipped. The map yields its keys
    // in sorted order, as the expected list shows.
    ASSERT_TRUE(BaueTexturKatalog(p));
    ASSERT_NE(p, nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, wert] : *p->pKarte)
        keys.push_back(key.Std());
    EXPECT_EQ(keys, (std::vector<std::string>{"KDia_Boje", "KPlanet2", "KTankerKwTwKraftWerkAM_253_253_2060", "Pixel1",
                                              "RAreaMobilTraktor_132_132_2560", "RKampfTurmHulle_416_256_2240",
                                              "RPinaBarkHulle_640_624_1840"}));
    // The caller owns the CXSprite that BaueTexturKatalog hands back.
    delete p;
}

TEST_F(CXSpriteDisplayTest, ScaleFollowsTheNameOrTheTextureWidth)
{
    sf::Texture t64, t16;
    ASSERT_TRUE(t64.create(64, 32));
    ASSERT_TRUE(t16.create(16, 16));
    // With no entry the scale is 1. Otherwise the cases fit scale = 2 * size / width. The width is
    // the name's third number if present, then the cut texture's width, then the texture's width:
    // 2 * 460 / 1840 = 0.5, 2 * 16 / 64 = 0.5, 2 * 16 / 16 = 2.
    EXPECT_DOUBLE_EQ(BerechneSpriteSkalierung(nullptr, 50.0), 1.0);

    SpriteEintrag benannt;
    benannt.sName = "RPinaBarkHulle_640_624_1840";
    benannt.pTextur = &t64;
    EXPECT_DOUBLE_EQ(BerechneSpriteSkalierung(&benannt, 460.0), 0.5);
    // The name's numbers are parsed into the origin and the first reference value. A missing
    // fourth number leaves fBezug2 at 0.
    EXPECT_FLOAT_EQ(benannt.fUrsprungX, 640.f);
    EXPECT_FLOAT_EQ(benannt.fUrsprungY, 624.f);
    EXPECT_FLOAT_EQ(benannt.fBezug1, 1840.f);
    EXPECT_FLOAT_EQ(benannt.fBezug2, 0.f);

    SpriteEintrag ohneName;
    ohneName.pTextur = &t64;
    EXPECT_DOUBLE_EQ(BerechneSpriteSkalierung(&ohneName, 16.0), 0.5);

    SpriteEintrag geschnitten;
    geschnitten.sName = "Pixel1_x";
    geschnitten.pTextur = &t64;
    geschnitten.pSchnittTextur = &t16;
    EXPECT_DOUBLE_EQ(BerechneSpriteSkalierung(&geschnitten, 16.0), 2.0);
    EXPECT_FLOAT_EQ(geschnitten.fUrsprungX, 0.f); // a cut picture ignores the name

    SpriteEintrag leer; // nothing to measure: no scale
    EXPECT_DOUBLE_EQ(BerechneSpriteSkalierung(&leer, 16.0), 1.0);
}

TEST_F(CXSpriteDisplayTest, InstancesPerKeyUpdateAndRemoval)
{
    sf::Texture t;
    ASSERT_TRUE(t.create(40, 20));
    CXSprite s;
    SpriteAuftrag a;
    // Without a texture the call returns 0 and creates no instance.
    EXPECT_EQ(s.FuegeInstanzMitTexturHinzu(400, 1003, 7, a, nullptr, kRot, CXPunkt(1.0, 2.0), 10, 2, 0), 0u);
    EXPECT_EQ(s.AnzahlInstanzen(), 0);

    // On success the call returns the key. The texture is passed in directly, so pAktuell is
    // neither used nor set.
    ASSERT_EQ(s.FuegeInstanzMitTexturHinzu(400, 1003, 7, a, &t, kRot, CXPunkt(100.0, 50.0), 10, 8, 0.5), 7u);
    EXPECT_EQ(s.pAktuell, nullptr);
    // The same key again: the first instance stays.
    EXPECT_EQ(s.FuegeInstanzMitTexturHinzu(400, 1003, 7, a, &t, kBlau, CXPunkt(5.0, 5.0), 20, 8, 0), 7u);
    ASSERT_EQ(s.AnzahlInstanzen(), 1);
    SpriteInstanz* p = s.FindeInstanz(7);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->farbe, kRot);
    EXPECT_EQ(p->bOffen, 1);
    EXPECT_DOUBLE_EQ(p->dSkalierung, 0.5); // 2 * 10 / 40
    // The origin is the texture's centre (40 / 2, 20 / 2). The position gets half a pixel added,
    // and the angle of 0.5 radians is turned into degrees.
    EXPECT_EQ(p->pBild->getOrigin(), sf::Vector2f(20.f, 10.f));
    EXPECT_EQ(p->pBild->getPosition(), sf::Vector2f(100.5f, 50.5f));
    EXPECT_FLOAT_EQ(p->pBild->getRotation(), static_cast<float>(0.5 * 57.29577951308232));

    // A negative size takes at least the minimum size.
    AktualisiereSpriteInstanz(p, CXPunkt(3.0, 4.0), -5.0, 1.0, 1, nullptr);
    // A size of -5 is raised to the instance's minimum of 8, so the scale becomes 2 * 8 / 40 =
    // 0.4.
    EXPECT_DOUBLE_EQ(p->dGroesse, 8.0);
    EXPECT_DOUBLE_EQ(p->dSkalierung, 0.4);
    EXPECT_FLOAT_EQ(p->pBild->getScale().x, 0.4f);
    // The same size again leaves the scale alone.
    p->dSkalierung = 99.0;
    AktualisiereSpriteInstanz(p, CXPunkt(3.0, 4.0), 8.0, 1.0, 1, &kBlau);
    // An unchanged size skips the rescale, which the sentinel 99 proves. A passed colour is still
    // applied to the sprite.
    EXPECT_DOUBLE_EQ(p->dSkalierung, 99.0);
    EXPECT_EQ(p->farbe, kBlau);
    EXPECT_EQ(p->pBild->getColor(), kBlau);
    // A null instance is accepted without effect.
    AktualisiereSpriteInstanz(nullptr, CXPunkt(), 1.0, 0.0, 1, nullptr);

    // Flush filters: another level stays pending.
    CXSfmlWindow w(100, 100);
    // Level 500 does not match the instance's 400, so nothing is drawn and the instance stays
    // pending.
    s.ZeichneInstanzen(&w, 500, -1);
    EXPECT_EQ(p->bOffen, 1);
    s.bAktiv = 0;
    // With bAktiv at 0 nothing is drawn, even with -1 given for both levels.
    s.ZeichneInstanzen(&w, -1, -1);
    EXPECT_EQ(p->bOffen, 1);
    s.bAktiv = 1;
    s.ZeichneInstanzen(&w, 400, 1003);
    EXPECT_EQ(p->bOffen, 0);
    // The matching flush draws the instance, clears bOffen and applies the position stored by the
    // last update: (3, 4) plus half a pixel.
    EXPECT_EQ(p->pBild->getPosition(), sf::Vector2f(3.5f, 4.5f));

    // Removal succeeds once per existing key and returns false for an unknown or already removed
    // key.
    EXPECT_FALSE(s.EntferneInstanz(8));
    EXPECT_TRUE(s.EntferneInstanz(7));
    EXPECT_EQ(s.AnzahlInstanzen(), 0);
    EXPECT_FALSE(s.EntferneInstanz(7));
}

TEST_F(CXSpriteDisplayTest, CopiesOfCatalogueEntriesAndTheirCuts)
{
    Bild("k.png", kGruen, 64, 32);
    CXSprite s;
    ASSERT_TRUE(s.LadeTextur(CXString("K"), CXString("k.png"), nullptr));
    // Copies are refused for an empty key and for a key that is not registered.
    EXPECT_EQ(s.GibEintragKopie(nullptr, CXString("")), nullptr);
    EXPECT_EQ(s.GibEintragKopie(nullptr, CXString("fehlt")), nullptr);

    TexturRechteck r;
    r.lLinks = 4;
    r.lBreite = 0;
    r.lHoehe = 10;
    SpriteEintrag* ohne = s.GibEintragKopie(&r, CXString("K"));
    ASSERT_NE(ohne, nullptr);
    // A width of 0 makes no cut, and the copy shares the catalogue entry's texture.
    EXPECT_EQ(ohne->pSchnittTextur, nullptr); // width 0: the whole texture
    EXPECT_EQ(ohne->pTextur, s.FindeEintrag(CXString("K"))->pTextur);

    r.lBreite = 10;
    SpriteEintrag* mit = s.GibEintragKopie(&r, CXString("K"));
    ASSERT_NE(mit, nullptr);
    ASSERT_NE(mit->pSchnittTextur, nullptr);
    // A real cut gets its own 10 x 10 texture, and bSchnittEigen marks it as owned by the copy.
    EXPECT_EQ(mit->pSchnittTextur->getSize(), sf::Vector2u(10, 10));
    EXPECT_EQ(mit->bSchnittEigen, 1);

    // An instance from a cut: origin at the cut's centre, scale by its width.
    s.pAktuell = mit;
    ASSERT_EQ(s.FuegeInstanzHinzu(100, 0, 3, kRot, CXPunkt(0.0, 0.0), 10.0, 1.0, 0.0), 3u);
    const SpriteInstanz* p = s.FindeInstanz(3);
    ASSERT_NE(p, nullptr);
    // The scale is 2 * 10 / 10 = 2 from the cut's width, and the origin is the cut's centre (5,
    // 5).
    EXPECT_DOUBLE_EQ(p->dSkalierung, 2.0);
    EXPECT_EQ(p->pBild->getOrigin(), sf::Vector2f(5.f, 5.f));
    // The first add used up pAktuell, so a second add without setting it again returns 0.
    EXPECT_EQ(s.FuegeInstanzHinzu(100, 0, 4, kRot, CXPunkt(0.0, 0.0), 10.0, 1.0, 0.0), 0u); // no current entry
    // Frees the copy made without a cut.
    LoescheEintragKopie(ohne);
}
