// The braking-distance pointers of the player's label: the full-thrust
// pointer always, the current-thrust and speed-change pointers only beyond
// the body's rim and only where they would not cover the pointer before.

#include "physics/CXAreaGrv.h"
#include "support/TafelArea.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{

class CXMobileBremsZeigerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        k = new CXAreaGrv(a.Zeiger(), "ASTEROID.TYP030", 30.0, 0.0);
        k->dRadius = k->dRadiusKontrahiert = 10.0;
        k->SetzeOrt(CXPunkt(100.0, 100.0));
        k->pkBild = CXPunkt(300.0, 300.0);
    }

    // The pointers drawn, by their line colour.
    std::multiset<int> Zeiger(std::uint8_t spieler)
    {
        a.Leere();
        k->InfoText(spieler, 0, 0, 1, 0, 0, 0, 0, 0, CXString(), CXString());
        std::multiset<int> farben;
        const CXZnEbene* e = a.tafel.zeichnen->FindeEbene(500, false);
        const CXZnLayer* l = e != nullptr ? e->FindeLayer(2102, false) : nullptr;
        if (l != nullptr)
            for (const CXZnObjekt* o : l->Objekte)
                if (CXZnObjekt::TypName(o->lTyp) == std::string("Linie") &&
                    (o->ucFarbe1 == 173 || o->ucFarbe1 == 222 || o->ucFarbe1 == 217))
                    farben.insert(o->ucFarbe1);
        return farben;
    }

    TafelArea a;
    CXAreaGrv* k = nullptr;
};

TEST_F(CXMobileBremsZeigerTest, PointersShowOnlyWhereTheyAddSomething)
{
    struct Fall
    {
        double b0, b1, b2;
        std::multiset<int> farben;
    };
    const Fall faelle[] = {
        {50.0, 100.0, 200.0, {173, 222, 217}},
        // Full thrust negative while the engine is off: its length counts.
        {50.0, 100.0, -200.0, {173, 222, 217}},
        // Current thrust within 1.5 of full thrust: hidden.
        {50.0, 199.0, 200.0, {173, 217}},
        // Speed change within 1.5 of the current thrust: hidden.
        {100.5, 100.0, 200.0, {173, 222}},
        // Full thrust within 1.15 radii: only its own pointer.
        {50.0, 100.0, 11.0, {173}},
    };
    for (const Fall& f : faelle)
    {
        k->dBremsWeg = f.b0;
        k->dBremsWegSchub = f.b1;
        k->dBremsWegVollSchub = f.b2;
        EXPECT_EQ(Zeiger(1), f.farben) << f.b0 << " " << f.b1 << " " << f.b2;
    }
    EXPECT_TRUE(Zeiger(0).empty()) << "only the player's label has pointers";
}

// The pointer's ring shows the current radar range, R0 times the share, on
// the screen: 4500 x 0.5 x scale 0.5 + 2 = 1127 pixels.
TEST_F(CXMobileBremsZeigerTest, RingRadiusIsTheCurrentRadarRangeOnTheScreen)
{
    a->dMassstab = 0.5;
    k->dRadarRadius = 4500.0;
    k->dRadarReichweite = 0.5;
    k->dBremsWeg = k->dBremsWegSchub = 0.0;
    k->dBremsWegVollSchub = 200.0;
    a.Leere();
    k->InfoText(1, 0, 0, 1, 0, 0, 0, 0, 0, CXString(), CXString());
    const CXZnEbene* e = a.tafel.zeichnen->FindeEbene(500, false);
    const CXZnLayer* l = e != nullptr ? e->FindeLayer(2102, false) : nullptr;
    ASSERT_NE(l, nullptr);
    std::vector<int> ringe;
    for (const CXZnObjekt* o : l->Objekte)
        if (CXZnObjekt::TypName(o->lTyp) == std::string("Kreis") && o->ucFarbe1 == 237)
            ringe.push_back(o->lRadius);
    EXPECT_EQ(ringe, std::vector<int>{1127});
}

} // namespace
