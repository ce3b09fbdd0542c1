// Scenes run headless with a fixed seed for their scene time, built through
// the world as the screen saver builds them: what they keep of their bodies,
// craft and mass. Merges leave one body with both masses, the lone
// gravitator of 1006 swallows the craft that hit it, and the planets of the
// solar system stay on their orbits.
#include "scenes/CXLevelX.h"

#include "foundation/CXZufall.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "support/SzenenOrdner.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
::testing::Environment* const gDaten = ::testing::AddGlobalTestEnvironment(new SzenenOrdner("yp_bestand"));

// What a scene holds in one frame.
struct Bestand
{
    int lBild = 0;
    int lTyp[4] = {};
    int lKoerper = 0;
    int lSchiffe = 0; // independent craft
    double dMasseGrv = 0.0;
    double dMasseAsteroiden = 0.0;
    double dMasse = 0.0; // bodies and craft
};

Bestand Zaehle(const CXYphorinArea& a, int lBild)
{
    Bestand b;
    b.lBild = lBild;
    for (const CXAreaGrv* g : a.pObjekte->lstGrv)
    {
        if (!g->IstLebendig())
            continue;
        ++b.lKoerper;
        if (g->Typ() >= 0 && g->Typ() <= 3)
            ++b.lTyp[g->Typ()];
        b.dMasseGrv += g->dMasse;
        if (g->Typ() == CXAreaGrv::klAsteroid)
            b.dMasseAsteroiden += g->dMasse;
    }
    b.dMasse = b.dMasseGrv;
    // Coupled members count for the mass, only independent craft as craft.
    for (const CXAreaMbl* m : a.pObjekte->lstMbl)
        if (m->IstLebendig() && m->Typ() != 1035 && !m->IstImHyperRaum())
        {
            b.lSchiffe += m->IstSelbststaendig() ? 1 : 0;
            b.dMasse += m->dMasse;
        }
    return b;
}

std::string Text(const Bestand& b)
{
    char sz[200];
    std::snprintf(sz, sizeof sz, "frame %d: %d bodies (%d/%d/%d/%d by type), %d craft, mass %.6g", b.lBild, b.lKoerper,
                  b.lTyp[0], b.lTyp[1], b.lTyp[2], b.lTyp[3], b.lSchiffe, b.dMasse);
    return sz;
}

// A planet's start orbit about the sun: the nearest and farthest distance
// of the Kepler ellipse through its start position and velocity.
struct Bahn
{
    std::string sName;
    double dMin = 0.0, dMax = 0.0;
};

CXAreaGrv* Finde(const CXYphorinArea& a, const std::string& sName)
{
    for (CXAreaGrv* g : a.pObjekte->lstGrv)
        if (g->IstLebendig() && sName == g->sName.GetBuffer())
            return g;
    return nullptr;
}

Bahn StartBahn(const CXYphorinArea& a, const CXAreaGrv& sonne, const CXAreaGrv& p)
{
    const double mu = a.GravitationsKonstante() * (sonne.dMasse + p.dMasse);
    const double dx = p.Ort().dX - sonne.Ort().dX, dy = p.Ort().dY - sonne.Ort().dY;
    const double vx = p.dGeschwindigkeit * std::cos(p.dRichtung) - sonne.dGeschwindigkeit * std::cos(sonne.dRichtung);
    const double vy = p.dGeschwindigkeit * std::sin(p.dRichtung) - sonne.dGeschwindigkeit * std::sin(sonne.dRichtung);
    const double r = std::hypot(dx, dy);
    const double achse = 1.0 / (2.0 / r - (vx * vx + vy * vy) / mu);
    const double h = dx * vy - dy * vx;
    const double e = std::sqrt(std::max(0.0, 1.0 - h * h / (mu * achse)));
    return {p.sName.GetBuffer(), achse * (1.0 - e), achse * (1.0 + e)};
}

const char* const gPlaneten[] = {"Merkur", "Venus", "Erde", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"};

struct Lauf
{
    std::vector<Bestand> vBestand; // start, middle, end of the run
    std::vector<Bahn> vBahnen;
    // Largest relative departure of a planet from its start orbit's band.
    std::map<std::string, double> mAbweichung;
    bool bSonneDa = true;
    int lBilder = 0;
    // Mass a collapse to a mega-gravitator let go: the collapsing body keeps
    // half, so the other half is what it holds in the frame it collapsed.
    double dKollapsMasse = 0.0;
};

// The type of every live body, by id.
std::map<std::uint32_t, int> Typen(const CXYphorinArea& a)
{
    std::map<std::uint32_t, int> m;
    for (const CXAreaGrv* g : a.pObjekte->lstGrv)
        if (g->IstLebendig())
            m[g->Id()] = g->Typ();
    return m;
}

// Builds the scene with the pool seeded by saat and runs it for its scene
// time, or until the world builds the next scene.
Lauf Fahre(int id, unsigned saat)
{
    Lauf l;
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    welt->dTakt = 40.0;
    delete welt->pZufall;
    welt->pZufall = new CXZufall(saat);
    CXString name;
    name.Format("%d:SZENE", id);
    welt->SetzeLevelName(name);
    welt->SetzeAktuellenLevelName(name);
    welt->BaueLevel();
    const int zeit = welt->lZeitLimit;
    auto* a = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    if (a == nullptr || zeit <= 0)
        return l;
    std::vector<Bestand> vAlle{Zaehle(*a, 0)};
    std::map<std::uint32_t, int> mTypen = Typen(*a);
    const CXAreaGrv* sonne = Finde(*a, "Sonne");
    if (sonne != nullptr)
        for (const char* p : gPlaneten)
            if (const CXAreaGrv* g = Finde(*a, p))
                l.vBahnen.push_back(StartBahn(*a, *sonne, *g));
    for (int s = 1; s <= zeit; ++s)
    {
        if (welt->Schritt() != 0)
            break;
        welt->pZeichnen->LoescheAlleObjekte();
        if (welt->lWeltTakt < static_cast<std::uint32_t>(s))
            break; // the next scene was built
        l.lBilder = s;
        vAlle.push_back(Zaehle(*a, s));
        for (const CXAreaGrv* g : a->pObjekte->lstGrv)
            if (g->IstLebendig() && g->Typ() == CXAreaGrv::klMegaGravitator)
                if (const auto it = mTypen.find(g->Id()); it != mTypen.end() && it->second != g->Typ())
                    l.dKollapsMasse += g->dMasse;
        mTypen = Typen(*a);
        if (!l.vBahnen.empty() && s % 10 == 0)
        {
            sonne = Finde(*a, "Sonne");
            l.bSonneDa = l.bSonneDa && sonne != nullptr;
            for (const Bahn& b : l.vBahnen)
            {
                const CXAreaGrv* g = Finde(*a, b.sName);
                double& w = l.mAbweichung[b.sName];
                if (g == nullptr || sonne == nullptr)
                {
                    w = 1e9;
                    continue;
                }
                const double d = g->Ort().Abstand(sonne->Ort());
                w = std::max({w, (b.dMin - d) / b.dMin, (d - b.dMax) / b.dMax});
            }
        }
    }
    // Start, the middle of the frames the scene ran, and its end.
    l.vBestand = {vAlle.front(), vAlle[vAlle.size() / 2], vAlle.back()};
    return l;
}

void Melde(int id, const Lauf& l)
{
    for (std::size_t i = 0; i < l.vBestand.size(); ++i)
        ::testing::Test::RecordProperty("Szene" + std::to_string(id) + "_" + std::to_string(i), Text(l.vBestand[i]));
}

double Anteil(const Lauf& l) { return l.vBestand.back().dMasse / l.vBestand.front().dMasse; }

// The share kept, counting what collapses let go as kept.
double AnteilMitKollaps(const Lauf& l)
{
    return (l.vBestand.back().dMasse + l.dKollapsMasse) / l.vBestand.front().dMasse;
}

} // namespace

// The solar system: sun and eight planets for the whole scene, each planet
// within 3 % of the band between its start orbit's nearest and farthest
// distance (one step per frame alone makes Mercury's distance wobble by some
// 1.5 %), and the mass of everything kept, since nothing leaves the field,
// but for comets that burn up near the sun: too light to keep their radius
// when captured, they dissolve and take their mass with them.
TEST(CXLevelXBestandTest, SolarSystemKeepsItsPlanetsOnTheirOrbits)
{
    for (const int id : {1050, 1070})
    {
        SCOPED_TRACE(id);
        const Lauf l = Fahre(id, 1u);
        Melde(id, l);
        ASSERT_EQ(l.vBestand.size(), 3u);
        EXPECT_EQ(l.lBilder, id == 1050 ? 480 : 600) << "the scene runs its whole time";
        EXPECT_TRUE(l.bSonneDa);
        ASSERT_EQ(l.vBahnen.size(), 8u);
        for (const Bahn& b : l.vBahnen)
        {
            SCOPED_TRACE(b.sName);
            ASSERT_TRUE(l.mAbweichung.count(b.sName));
            RecordProperty("Bahn" + std::to_string(id) + b.sName, std::to_string(l.mAbweichung.at(b.sName)));
            EXPECT_LT(l.mAbweichung.at(b.sName), 0.03);
        }
        EXPECT_EQ(l.vBestand.back().lTyp[CXAreaGrv::klPlanet], 8);
        EXPECT_EQ(l.vBestand.back().lTyp[CXAreaGrv::klGravitator], 1);
        const Bestand& start = l.vBestand.front();
        EXPECT_LE(Anteil(l), 1.0 + 1e-9) << "no mass from nowhere";
        EXPECT_GE(l.vBestand.back().dMasse, start.dMasse - start.dMasseAsteroiden - 1e-9 * start.dMasse);
    }
}

// Merging scenes without craft: colliding bodies leave one body with both
// masses, so the scenes keep bodies to their end and (border mode 5 lets
// nothing leave) their mass, up to what the rules let go uncounted: an
// outline break-up (1003) counts no mass and a collapse to a
// mega-gravitator halves the collapsing body's (1005: the fragments of a
// broken gravitator fly apart fast enough to collapse).
TEST(CXLevelXBestandTest, MergingScenesKeepBodiesAndMass)
{
    struct Fall
    {
        int id;
        int lKoerperMin; // bodies at least left at the end
        double dAnteilMin;
        int lGravitatoren; // gravitators at the end, -1: any
    };
    for (const Fall& f : {Fall{1031, 3, 1.0 - 1e-9, 2}, Fall{1003, 2, 0.95, -1}, Fall{1005, 1, 0.95, -1}})
    {
        SCOPED_TRACE(f.id);
        const Lauf l = Fahre(f.id, 1u);
        Melde(f.id, l);
        ASSERT_EQ(l.vBestand.size(), 3u);
        EXPECT_GT(l.vBestand.front().lKoerper, f.lKoerperMin);
        EXPECT_GE(l.vBestand[1].lKoerper, f.lKoerperMin);
        EXPECT_GE(l.vBestand.back().lKoerper, f.lKoerperMin);
        EXPECT_GE(AnteilMitKollaps(l), f.dAnteilMin);
        EXPECT_LE(Anteil(l), 1.0 + 1e-9) << "no mass from nowhere";
        // The double system keeps both gravitators.
        if (f.lGravitatoren >= 0)
        {
            EXPECT_EQ(l.vBestand.back().lTyp[CXAreaGrv::klGravitator], f.lGravitatoren);
        }
    }
}

// The craft of 1006 fall into the lone gravitator; it swallows them and is
// still there, heavier by what it swallowed, when the scene ends.
TEST(CXLevelXBestandTest, LoneGravitatorSwallowsTheCraftAndStays)
{
    const Lauf l = Fahre(1006, 1u);
    Melde(1006, l);
    ASSERT_EQ(l.vBestand.size(), 3u);
    const Bestand& start = l.vBestand.front();
    const Bestand& ende = l.vBestand.back();
    ASSERT_EQ(start.lTyp[CXAreaGrv::klGravitator], 1);
    ASSERT_GT(start.lSchiffe, 0);
    EXPECT_LT(ende.lSchiffe, start.lSchiffe) << "craft hit the gravitator";
    EXPECT_EQ(ende.lTyp[CXAreaGrv::klGravitator] + ende.lTyp[CXAreaGrv::klMegaGravitator], 1);
    EXPECT_GT(ende.dMasseGrv, start.dMasseGrv) << "it took the craft's mass";
    EXPECT_LE(ende.dMasse, start.dMasse * (1.0 + 1e-9));
}

// The start scene: the ring of asteroids stays, and the craft end up as
// scrap bodies or in other bodies, so no mass comes from nowhere. Mass may
// go: a body that breaks up hands what its fragments do not take to its
// nearest recorded body, and loses it when there is none, as when two
// asteroids smash each other in one frame.
TEST(CXLevelXBestandTest, StartSceneKeepsItsAsteroids)
{
    const Lauf l = Fahre(1002, 1u);
    Melde(1002, l);
    ASSERT_EQ(l.vBestand.size(), 3u);
    EXPECT_EQ(l.lBilder, 3000) << "the scene runs its whole time";
    const Bestand& start = l.vBestand.front();
    ASSERT_GT(start.lTyp[CXAreaGrv::klAsteroid], 0);
    ASSERT_GT(start.lSchiffe, 0);
    for (const Bestand& b : l.vBestand)
    {
        SCOPED_TRACE(Text(b));
        EXPECT_GE(b.lTyp[CXAreaGrv::klAsteroid], 1);
        EXPECT_LE(b.dMasse, start.dMasse * (1.0 + 1e-9));
    }
}
