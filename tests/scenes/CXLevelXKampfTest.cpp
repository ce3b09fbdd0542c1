// Scene 1002 from a fixed pool: once the peace ends, craft swap in the
// combat program, fire their cannons, and their shots destroy a craft or an
// asteroid.
#include "scenes/CXLevelX.h"

#include "foundation/CXZufall.h"
#include "graphics/CXSfmlWindow.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "ships/CXAreaMbl.h"
#include "support/ProjektDaten.h"
#include "support/TempOrdner.h"
#include "tasks/CXAfgb_JagerAngriffMitKanonenAuf.h"
#include "tasks/CXAufgaben.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace
{
// What the test sees of a craft or asteroid in one frame.
struct Objekt
{
    CXPunkt pk;
    double r = 0.0;
    std::int32_t lTreffer = 0;
    bool bSchiff = false;
    std::string sName;
    double dZustand = 1.0;
};

// What one run recorded.
struct Verlauf
{
    int lFriedenAus = -1; // first frame without peace
    int lKampf = -1; // first frame a craft runs the combat program
    int lSchuesse = 0; // cannon balls fired
    int lTreffer = 0; // cannon balls that hit a craft or asteroid
    int lOhneSchaden = 0; // hits whose target lived on without losing condition
    int lVernichtet = -1; // first frame an object hit by a cannon ball is gone
    std::string sVernichtet;
};

bool FuehrtKampfProgramm(const CXAreaMbl& m)
{
    if (m.pAufgabenGemerkt == nullptr || m.pAufgaben == nullptr)
        return false;
    for (const CXAfgb* t : m.pAufgaben->lstAufgaben)
        if (dynamic_cast<const CXAfgb_JagerAngriffMitKanonenAuf*>(t) != nullptr)
            return true;
    return false;
}

// Runs scene 1002 from the pool of the seed for at most lSchritte frames,
// stopping once a craft or asteroid hit by a cannon ball is gone.
Verlauf Lauf(std::uint32_t saat, int lSchritte)
{
    Verlauf v;
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    welt->dTakt = 40.0;
    CXZufall fest(saat);
    welt->pZufall->pWerte = std::make_unique<std::deque<double>>(*fest.pWerte);
    const CXString name("1002:SZENE");
    welt->SetzeLevelName(name);
    welt->SetzeAktuellenLevelName(name);
    welt->BaueLevel();
    auto* a = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    if (a == nullptr || a->pObjekte == nullptr)
        return v;

    std::map<std::uint32_t, Objekt> objekte; // last frame
    std::map<std::uint32_t, CXPunkt> kugeln; // cannon balls, last frame
    std::map<std::uint32_t, int> getroffen; // object id -> frame of its last cannon hit
    for (int schritt = 1; schritt <= lSchritte && v.lVernichtet < 0; ++schritt)
    {
        if (welt->Schritt() != 0 || welt->pAktivesFeld != a)
            break;
        CXYphorinAreaObj& o = *a->pObjekte;
        if (a->bFrieden == 0 && v.lFriedenAus < 0)
            v.lFriedenAus = schritt;

        std::map<std::uint32_t, Objekt> jetzt;
        for (const CXAreaMbl* m : o.lstMbl)
        {
            if (m->IstLebendig())
                jetzt[m->Id()] = {m->Ort(), m->Radius(), m->lTreffer, true, m->sName.GetBuffer(), m->Zustand()};
            if (v.lKampf < 0 && FuehrtKampfProgramm(*m))
                v.lKampf = schritt;
        }
        for (const CXAreaGrv* g : o.lstGrv)
            if (g->IstLebendig() && g->lTyp == CXAreaGrv::klAsteroid)
                jetzt[g->Id()] = {g->Ort(), g->Radius(), g->lTreffer, false, g->sName.GetBuffer(), g->Zustand()};

        std::map<std::uint32_t, CXPunkt> kugelnJetzt;
        for (const CXAreaKug* k : o.lstKug)
            if (k->lTyp >= 101 && k->lTyp <= 103 && k->IstLebendig())
            {
                kugelnJetzt[k->Id()] = k->Ort();
                if (kugeln.count(k->Id()) == 0)
                    ++v.lSchuesse;
            }
        // A cannon ball that is gone hit the object next to its last place
        // whose hit count went up in this frame.
        for (const auto& [id, pk] : kugeln)
        {
            if (kugelnJetzt.count(id) != 0)
                continue;
            std::uint32_t ziel = 0;
            double naechst = 0.0;
            for (const auto& [oid, alt] : objekte)
            {
                const auto it = jetzt.find(oid);
                const bool bMehr = it == jetzt.end() || it->second.lTreffer > alt.lTreffer;
                const double d = pk.Abstand(alt.pk) - alt.r;
                if (bMehr && d < 60.0 && (ziel == 0 || d < naechst))
                    ziel = oid, naechst = d;
            }
            if (ziel != 0)
            {
                ++v.lTreffer;
                getroffen[ziel] = schritt;
                // The hit is paid in the same frame: a target that lives on
                // has lost condition.
                const auto it = jetzt.find(ziel);
                if (it != jetzt.end() && it->second.dZustand >= objekte.at(ziel).dZustand)
                    ++v.lOhneSchaden;
            }
        }
        // An object gone within a few frames of a cannon hit was destroyed
        // by it.
        for (const auto& [oid, alt] : objekte)
        {
            const auto it = getroffen.find(oid);
            if (jetzt.count(oid) == 0 && it != getroffen.end() && schritt - it->second <= 5)
            {
                v.lVernichtet = schritt;
                v.sVernichtet = alt.sName;
                break;
            }
        }
        objekte = std::move(jetzt);
        kugeln = std::move(kugelnJetzt);
    }
    return v;
}

struct CXLevelXKampfTest : ::testing::Test
{
    void SetUp() override
    {
        ordner = std::make_unique<TempOrdner>(true, "yp_kampf");
        ASSERT_TRUE(KopiereProjektDatei("Ini/AreaGrv.dfi"));
    }
    std::unique_ptr<TempOrdner> ordner;
};
}

TEST_F(CXLevelXKampfTest, CraftFightAndTheirShotsDestroyOnceThePeaceEnds)
{
    // Which pool first shows a kill depends on every detail of the fight, so
    // the pools are tried in turn until one run shows a kill after the
    // combat program took over; each run stops at its first kill and never
    // goes past 800 frames. Every cannon hit in every run must cost its
    // target condition.
    Verlauf v;
    int lSchuesse = 0, lTreffer = 0;
    const auto Gefunden = [&v] { return v.lKampf > 0 && v.lVernichtet > v.lKampf; };
    for (std::uint32_t saat = 1; saat <= 40 && !Gefunden(); ++saat)
    {
        v = Lauf(saat, 800);
        SCOPED_TRACE(::testing::Message() << "pool " << saat << ": peace off " << v.lFriedenAus << ", combat "
                                          << v.lKampf << ", shots " << v.lSchuesse << ", hits " << v.lTreffer);
        EXPECT_GT(v.lFriedenAus, 0) << "the peace never ended";
        if (v.lKampf > 0)
        {
            EXPECT_GE(v.lKampf, v.lFriedenAus) << "the combat program ran during the peace";
        }
        EXPECT_EQ(v.lOhneSchaden, 0) << "a cannon hit cost its target no condition";
        lSchuesse += v.lSchuesse;
        lTreffer += v.lTreffer;
    }
    EXPECT_GT(lSchuesse, 0);
    EXPECT_GT(lTreffer, 0);
    EXPECT_GT(v.lKampf, 0) << "no craft ran the combat program";
    EXPECT_GT(v.lVernichtet, v.lKampf) << "no craft or asteroid was destroyed by a cannon ball";
}
