// What the player's ship shows below itself by its label flags: label flag 5
// brings the travel diagram with the plant's and the engine's histories
// side by side, flag 4 alone the info panel; a ship's status message comes
// only with its label box; the area's radar display byte chooses a filled
// or an outlined radar circle.

#include "navigation/CXReiseDiag.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/TafelArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{

class CXAreaMblStatusTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a.area.pkBildGroesse = CXPunkt(1600.0, 1200.0);
        schiff = a.Schiff("AUFKLARER", 1);
        ASSERT_NE(schiff, nullptr);
        ASSERT_NE(schiff->pKraftWerk, nullptr);
        ASSERT_NE(schiff->pTreibWerk, nullptr);
        schiff->bSpielerMbl = 1;
        schiff->pkBild = CXPunkt(700.0, 400.0);
    }

    void Zeichne(std::uint8_t a4, std::uint8_t a5)
    {
        a.Leere();
        std::uint8_t gezeigt = 1, hervor = 0, a1 = 0, a2 = 0, a3 = 0, e = 0;
        schiff->ZeichneStatusText(gezeigt, hervor, a1, a2, a3, a5, a4, e);
    }

    // The first text object that starts with the text, or null.
    const CXZnObjekt* Text(const std::string& s) const
    {
        for (CXZnObjekt* o : a.Objekte("Text"))
            if (o->pText != nullptr && o->pText->Std().rfind(s, 0) == 0)
                return o;
        return nullptr;
    }

    // A window frame with its top-left corner there.
    bool HatFenster(double x, double y) const
    {
        for (CXZnObjekt* o : a.Objekte("RechtEck"))
            if (o->pPunkt1 != nullptr && std::fabs(o->pPunkt1->dX - x) < 1e-9 && std::fabs(o->pPunkt1->dY - y) < 1e-9)
                return true;
        return false;
    }

    // Start of the title of a history diagram: the part's short name under
    // its text key, its kind, the ship and the efficiency.
    std::string Titel(const char* schluessel, int art, double wirkung) const
    {
        CXString t;
        t.Format("%s%d(%s) #%0.3f", schiff->Text(schluessel).GetBuffer(), art, schiff->sKurzName.GetBuffer(), wirkung);
        return t.Std();
    }

    TafelArea a;
    CXAreaMbl* schiff = nullptr;
};

TEST_F(CXAreaMblStatusTextTest, LabelFlagFiveDrawsTheTravelDiagramAndBothHistories)
{
    CXAreaMblKraftWerk* kw = schiff->pKraftWerk;
    CXAreaMblTreibWerk* tw = schiff->pTreibWerk;
    Zeichne(0, 1);
    ASSERT_NE(schiff->pReiseDiag, nullptr);
    const CXReiseDiag* diagramm = schiff->pReiseDiag;
    EXPECT_EQ(diagramm->pMbl, schiff);
    EXPECT_TRUE(a.HatText("ReiseDiagramm"));

    // The plant's diagram window starts 247 pixels left of the ship, the
    // engine's 10 to its right, both 10 pixels below the ship's drawn rim.
    ASSERT_NE(Text(Titel("00011", kw->lArt, kw->dWirkgGrd)), nullptr);
    ASSERT_NE(Text(Titel("00100", tw->lArt, tw->dWirkgGrd)), nullptr);
    const CXPunkt P = schiff->pkBild;
    const double unten =
        P.dY + std::max(schiff->dRadius, schiff->dAnzeigeAusdehnung) * schiff->dBildMassstab * a->GibMassstab() + 10.0;
    EXPECT_TRUE(HatFenster(P.dX - 247.0, unten));
    EXPECT_TRUE(HatFenster(P.dX + 10.0, unten));

    // The diagram is made once and kept.
    Zeichne(0, 1);
    EXPECT_EQ(schiff->pReiseDiag, diagramm);
}

TEST_F(CXAreaMblStatusTextTest, FlagFourAloneOrAnotherShipDrawsNoTravelDiagram)
{
    struct Fall
    {
        std::uint8_t spieler, a4, a5;
    };
    for (const Fall f : {Fall{1, 1, 0}, Fall{1, 0, 0}, Fall{0, 0, 1}})
    {
        schiff->bSpielerMbl = f.spieler;
        Zeichne(f.a4, f.a5);
        EXPECT_EQ(schiff->pReiseDiag, nullptr) << int(f.spieler) << int(f.a4) << int(f.a5);
        EXPECT_FALSE(a.HatText("ReiseDiagramm"));
    }
}

TEST_F(CXAreaMblStatusTextTest, StatusMessageComesOnlyWithTheLabelBox)
{
    struct Fall
    {
        std::uint8_t spieler, hervor, a1, a2;
        bool meldung;
        // Label flag 2 alone adds the engineering block, which moves the
        // message 77 pixels further down.
        double block;
    };
    const Fall faelle[] = {{1, 0, 0, 0, false, 0.0},
                           {0, 0, 0, 0, false, 0.0},
                           {1, 0, 1, 0, true, 0.0},
                           {0, 0, 0, 1, true, 77.0},
                           {0, 1, 0, 0, true, 0.0}};
    const CXString meldung("Warten auf Andocken");
    schiff->sStatus = meldung;
    CXZeichnen* pZ = a.tafel.zeichnen.get();
    // The status texts on the message layer, in the order added.
    auto meldungen = [&]()
    {
        std::vector<const CXZnObjekt*> v;
        const CXZnEbene* ebene = pZ->FindeEbene(20, false);
        const CXZnLayer* layer = ebene != nullptr ? ebene->FindeLayer(10002, false) : nullptr;
        if (layer != nullptr)
            for (const CXZnObjekt* o : layer->Objekte)
                if (o->pText != nullptr && *o->pText == meldung)
                    v.push_back(o);
        return v;
    };
    for (const Fall& f : faelle)
    {
        schiff->bSpielerMbl = f.spieler;
        a.Leere();
        std::uint8_t gezeigt = 1, hervor = f.hervor, a1 = f.a1, a2 = f.a2, a3 = 0, a4 = 0, a5 = 0, e = 0;
        schiff->ZeichneStatusText(gezeigt, hervor, a1, a2, a3, a5, a4, e);
        const std::string fall =
            std::to_string(f.spieler) + std::to_string(f.hervor) + std::to_string(f.a1) + std::to_string(f.a2);
        const std::vector<const CXZnObjekt*> texte = meldungen();
        ASSERT_EQ(texte.size(), f.meldung ? 1u : 0u) << fall;
        if (!f.meldung)
            continue;
        // Centred ("MM") 21 pixels below the ship's contracted rim, in
        // colour 255: placed as the same text added there.
        const CXPunkt& P = schiff->pkBild;
        const CXPunkt Q(P.dX, P.dY + f.block + schiff->dRadiusKontrahiert * a->GibMassstab() + 21.0);
        pZ->FuegeTextHinzuMitModus(true, 20, 10002, 127, meldung, CXString("MM"), Q, 9, 255, 3);
        const std::vector<const CXZnObjekt*> vergleich = meldungen();
        ASSERT_EQ(vergleich.size(), 2u);
        ASSERT_NE(texte[0]->pPunkt1, nullptr);
        EXPECT_NEAR(texte[0]->pPunkt1->dX, vergleich[1]->pPunkt1->dX, 1e-9) << fall;
        EXPECT_NEAR(texte[0]->pPunkt1->dY, vergleich[1]->pPunkt1->dY, 1e-9) << fall;
        EXPECT_EQ(texte[0]->ucFarbe1, 255) << fall;
    }
}

} // namespace

TEST_F(CXAreaMblStatusTextTest, RadarDisplayByteChoosesAFilledOrAnOutlinedCircle)
{
    auto kreise = [this](int ebene, int layer)
    {
        std::vector<const CXZnObjekt*> v;
        const CXZnEbene* e = a.tafel.zeichnen->FindeEbene(ebene, false);
        const CXZnLayer* l = e != nullptr ? e->FindeLayer(layer, false) : nullptr;
        if (l != nullptr)
            for (const CXZnObjekt* o : l->Objekte)
                if (std::string(CXZnObjekt::TypName(o->lTyp)) == "Kreis")
                    v.push_back(o);
        return v;
    };
    schiff->bSpielerMbl = 0;
    schiff->dRadarRadius = 40.0;
    schiff->dRadarReichweite = 0.5;
    a.area.bRadar = 1;
    // Byte 13 clear: the circle of the range (20) is an outline on the status
    // text's own level beside the ring of 7 times the range.
    a.area.bByte13 = 0;
    Zeichne(0, 0);
    EXPECT_TRUE(kreise(10, 101).empty());
    auto umriss = kreise(100, 1002);
    ASSERT_EQ(umriss.size(), 2u);
    EXPECT_EQ(umriss[0]->ucFarbe1, 253);
    EXPECT_EQ(umriss[0]->ucFarbe2, 3);
    EXPECT_EQ(umriss[1]->lRadius, 7 * umriss[0]->lRadius);
    // Byte 13 set: the circle is filled, on level 10.
    a.area.bByte13 = 1;
    Zeichne(0, 0);
    const auto gefuellt = kreise(10, 101);
    ASSERT_EQ(gefuellt.size(), 1u);
    EXPECT_EQ(gefuellt[0]->ucFarbe2, 248);
    EXPECT_EQ(kreise(100, 1002).size(), 1u);
    // The radar switch off: no circle at all.
    a.area.bRadar = 0;
    Zeichne(0, 0);
    EXPECT_TRUE(kreise(10, 101).empty());
    EXPECT_TRUE(kreise(100, 1002).empty());
}
