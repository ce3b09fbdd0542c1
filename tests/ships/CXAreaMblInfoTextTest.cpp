// The engine's share of a ship's label: the velocity arrow turns 242 while
// the engine runs and takes the label's line colour while it is stopped;
// a fresh engine report (feature 2 unlocked) keeps the ship's name shown
// for its display time and stands as a line of its own in the short label.

#include "physics/CXKoppelung.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/TafelArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace
{

// The label services with features that can be locked.
class EtikettDienste : public TafelDienste
{
public:
    bool IstFunktionFrei(const int& k) const override { return gesperrt.count(k) == 0; }
    std::set<int> gesperrt;
};

class CXAreaMblInfoTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a.area.pDienste = &dienste;
        a.area.pkBildGroesse = CXPunkt(1600.0, 1200.0);
        schiff = a.Schiff("AUFKLARER", 1);
        ASSERT_NE(schiff, nullptr);
        ASSERT_NE(schiff->pTreibWerk, nullptr);
        schiff->sName = "Kundschafter";
        schiff->pkBild = CXPunkt(700.0, 400.0);
        // A ship that owns a compound is labelled at the compound's centre,
        // which the couplings pass keeps; here it stands at the ship.
        if (schiff->pKoppelung != nullptr)
            schiff->pKoppelung->pkZentrumBild = schiff->pkBild;
        schiff->dGeschwindigkeit = 0.3 * a.area.dC;
        schiff->dRichtung = 0.5;
    }

    // The label in its short form, not the player's.
    void Zeichne(std::uint8_t bHervor)
    {
        dienste.zeichnen->LoescheAlleObjekte();
        schiff->InfoText(0, 0, 0, 1, bHervor, 1, 0, 0, 0, CXString(), CXString());
    }

    std::vector<CXZnObjekt*> Objekte(const char* typ) const
    {
        std::vector<CXZnObjekt*> v;
        const CXZnEbene* e = dienste.zeichnen->FindeEbene(500, false);
        const CXZnLayer* l = e != nullptr ? e->FindeLayer(2102, false) : nullptr;
        if (l != nullptr)
            for (CXZnObjekt* o : l->Objekte)
                if (CXZnObjekt::TypName(o->lTyp) == std::string(typ))
                    v.push_back(o);
        return v;
    }

    // Colours of the arrow's lines: shaft, speed ticks and head, that is
    // every priority-127 line that does not start at the ship.
    std::set<int> PfeilFarben() const
    {
        std::set<int> farben;
        for (const CXZnObjekt* o : Objekte("Linie"))
            if (o->ucStil == 127 && !(o->pPunkt1->dX == schiff->pkBild.dX && o->pPunkt1->dY == schiff->pkBild.dY))
                farben.insert(o->ucFarbe1);
        return farben;
    }

    std::string Text() const
    {
        const std::vector<CXZnObjekt*> t = Objekte("Text");
        return t.size() == 1 ? t[0]->pText->Std() : std::string("<") + std::to_string(t.size()) + " texts>";
    }

    EtikettDienste dienste;
    TafelArea a;
    CXAreaMbl* schiff = nullptr;
};

TEST_F(CXAreaMblInfoTextTest, ArrowColourFollowsTheEngine)
{
    struct Fall
    {
        const char* name;
        bool mitTreibWerk;
        std::uint8_t laeuft;
        std::uint8_t hervor;
        int farbe;
    };
    // The last rows remove the engine, so they come last.
    const Fall faelle[] = {
        {"running", true, 1, 0, 242},
        {"running, highlighted", true, 1, 1, 242},
        {"stopped, highlighted: line colour", true, 0, 1, 251},
        {"stopped: plain line colour", true, 0, 0, 1},
        {"no engine, highlighted", false, 0, 1, 1},
        {"no engine", false, 0, 0, 1},
    };
    for (const Fall& f : faelle)
    {
        if (!f.mitTreibWerk && schiff->pTreibWerk != nullptr)
        {
            delete schiff->pTreibWerk;
            schiff->pTreibWerk = nullptr;
        }
        if (schiff->pTreibWerk != nullptr)
            schiff->pTreibWerk->bLaeuft = f.laeuft;
        Zeichne(f.hervor);
        EXPECT_EQ(PfeilFarben(), std::set<int>{f.farbe}) << f.name;
    }
}

TEST_F(CXAreaMblInfoTextTest, EngineReportKeepsTheNameAndAddsAStatusLine)
{
    CXAreaMblTreibWerk* tw = schiff->pTreibWerk;
    tw->sStatusText = "Meldung von Br\xfc"
                      "cke: Halbe Kraft voraus";
    struct Fall
    {
        const char* name;
        bool gesperrt;
        int kontaktVorher;
        int textZeit;
        std::uint8_t beruehrung;
        int kontaktNachher;
        bool mitMeldung;
    };
    const Fall faelle[] = {
        {"fresh report", false, 0, 40, 0, 40, true},
        {"longer contact wins", false, 101, 40, 0, 100, true},
        {"report outlasts a contact", false, 0, 200, 1, 200, true},
        {"report over", false, 0, 0, 0, 0, false},
        {"feature locked", true, 0, 40, 0, 0, false},
        {"feature locked, contact", true, 0, 40, 1, 150, false},
    };
    for (const Fall& f : faelle)
    {
        dienste.gesperrt = f.gesperrt ? std::set<int>{2} : std::set<int>{};
        schiff->lKontakt = f.kontaktVorher;
        schiff->bBeruehrung = f.beruehrung;
        tw->lStatusTextZeit = f.textZeit;
        Zeichne(0);
        EXPECT_EQ(schiff->lKontakt, f.kontaktNachher) << f.name;
        EXPECT_EQ(tw->lStatusTextZeit, f.textZeit) << f.name << ": the label only reads the display time";
        const std::string t = Text();
        const std::string name = f.kontaktNachher > 0 ? "Kundschafter" : "";
        if (f.mitMeldung)
        {
            EXPECT_EQ(t.rfind(name + "\n" + tw->sStatusText.Std() + "\n", 0), 0u) << f.name << ": " << t;
            EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 2) << f.name << ": " << t;
        }
        else
        {
            EXPECT_EQ(t.rfind(name + "\n", 0), 0u) << f.name << ": " << t;
            EXPECT_EQ(t.find(tw->sStatusText.Std()), std::string::npos) << f.name << ": " << t;
            EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 1) << f.name << ": " << t;
        }
    }
}

TEST_F(CXAreaMblInfoTextTest, TemperatureReachesTheLongLabel)
{
    // The temperature and a quarter of its root, both truncated, are the
    // label's two display numbers; a change below 0 is negated first.
    schiff->dTemperatur = 0.0;
    schiff->AendereTemperatur(100.0);
    EXPECT_EQ(schiff->lTmp1, 100);
    EXPECT_EQ(schiff->lTmp2, 2);
    dienste.zeichnen->LoescheAlleObjekte();
    schiff->InfoText(0, 0, 0, 1, 0, 0, 1, 0, 0, CXString(), CXString());
    EXPECT_NE(Text().find("\nTmp(100/2)\n"), std::string::npos) << Text();

    schiff->AendereTemperatur(-500.0);
    EXPECT_DOUBLE_EQ(schiff->dTemperatur, 400.0);
    EXPECT_EQ(schiff->lTmp1, 400);
    EXPECT_EQ(schiff->lTmp2, 5);
}

} // namespace
