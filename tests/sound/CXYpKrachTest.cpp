/*
 * Tests CXYpKrach, which loads a fixed list of 35 effect names from Klang/_XKrach while it is
 * being constructed and then plays "Warnung". If the first name's file "SoundLaden1" is missing,
 * nothing loads and the name list stays empty. The other cases cover a partial set, where only the
 * files found load and the warning sounds only if its own file is there, and a missing folder,
 * where every call does nothing and prints nothing. Spielende lists the names whose sounds are
 * playing, in the map's name order.
 */
#include "sound/CXYpKrach.h"

#include "support/KlangDateien.h"
#include "support/TempOrdner.h"

#include <SFML/Audio/Sound.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// The expected name list in its expected order; the tests check its size, its first and last
// names, and that every name is loaded.
const std::initializer_list<std::string> kEffekte = {"SoundLaden1",
                                                     "Warnung",
                                                     "Achtung",
                                                     "Diingg1",
                                                     "Diingg2",
                                                     "Diingg3",
                                                     "Diingg01",
                                                     "Diingg02",
                                                     "Diingg03",
                                                     "Djjiieeeng",
                                                     "RandZoom",
                                                     "DoppelKlick",
                                                     "SieHabenDasZielErreicht",
                                                     "StossGrv",
                                                     "ImplosionGrv",
                                                     "ExplosionGrv",
                                                     "ZerstorungGrv",
                                                     "EinschlagGrv",
                                                     "ExNachKlang",
                                                     "TreibWerkEin",
                                                     "TreibWerkLauft",
                                                     "TreibWerkAus",
                                                     "Tanken",
                                                     "WaffeLaden",
                                                     "WaffeSpannen",
                                                     "WaffeBereit",
                                                     "WaffeFeuern1",
                                                     "WaffeFeuern2",
                                                     "WaffeFeuern3",
                                                     "EinschlagMbl",
                                                     "EinschlagA1",
                                                     "StossMbl",
                                                     "StossA1",
                                                     "ZerstorungMbl",
                                                     "ZerstorungA1"};

std::vector<std::string> Spielende(const CXYpKrach& krach)
{
    std::vector<std::string> namen;
    for (const auto& [name, p] : *krach.pEintraege)
        if (static_cast<CXKlangEintrag*>(p)->pKlang->getStatus() == sf::Sound::Playing)
            namen.push_back(name.Std());
    return namen;
}
} // namespace

TEST(CXYpKrachTest, LoadsEveryEffectAndSoundsTheWarningOnce)
{
    TempOrdner ordner(true);
    ASSERT_TRUE(LegeTonDateienAn("Klang/_XKrach", kEffekte));
    CXYpKrach krach;
    EXPECT_EQ(krach.sKlassenName, "CXYpKrach");
    EXPECT_EQ(krach.bAllesGeladen, 1);
    EXPECT_EQ(krach.pEintraege->GetCount(), 35);
    EXPECT_EQ(krach.pNamen->size(), 35u);
    EXPECT_EQ(*krach.pNamen->front(), "SoundLaden1");
    EXPECT_EQ(*krach.pNamen->back(), "ZerstorungA1");
    EXPECT_EQ(krach.pWarteschlange, nullptr);
    // With every file present, only the warning plays after loading, and no queue is made.
    EXPECT_EQ(Spielende(krach), (std::vector<std::string>{"Warnung"}));
    for (const std::string& name : kEffekte)
        EXPECT_NE(krach.Eintrag(name.c_str()), nullptr) << name;
}

TEST(CXYpKrachTest, WithoutTheProbeFileNothingLoadsAndNothingIsSaid)
{
    TempOrdner ordner(true);
    // Every name except the first, "SoundLaden1".
    std::vector<std::string> ohneProbe(kEffekte.begin() + 1, kEffekte.end());
    // One short template is written outside the sound folder and copied under each remaining name.
    ASSERT_TRUE(SchreibeTonDatei(ordner.Pfad() + "/probe.ogg", 200));
    std::filesystem::create_directories("Klang/_XKrach");
    for (const std::string& name : ohneProbe)
        std::filesystem::copy_file(ordner.Pfad() + "/probe.ogg", "Klang/_XKrach/" + name + ".ogg");

    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    CXYpKrach krach;
    // Playing a name that never loaded does nothing and prints nothing.
    krach.Spiele("Warnung", true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(krach.pEintraege->GetCount(), 0);
    EXPECT_TRUE(krach.pNamen->empty());
    EXPECT_TRUE(krach.Klaenge.empty());
    EXPECT_FALSE(krach.IstAktiv());
}

TEST(CXYpKrachTest, NoSoundFolderAtAllIsSilent)
{
    TempOrdner ordner(true);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    {
        CXYpKrach krach;
        krach.Spiele("Warnung", true);
        krach.SetzeLautstaerkeAlle(80.0);
        krach.StoppeAlle(false, true);
        krach.SchrittWarteschlange();
        EXPECT_EQ(krach.pEintraege->GetCount(), 0);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(CXYpKrachTest, MissingWarningPlaysNothingAtLoad)
{
    TempOrdner ordner(true);
    // Only "SoundLaden1" and "Achtung" exist: the load is incomplete, and since "Warnung" has no
    // file nothing plays. The entries that did load still play on request.
    ASSERT_TRUE(LegeTonDateienAn("Klang/_XKrach", {"SoundLaden1", "Achtung"}));
    CXYpKrach krach;
    EXPECT_EQ(krach.pEintraege->GetCount(), 2);
    EXPECT_EQ(krach.bAllesGeladen, 0);
    EXPECT_TRUE(Spielende(krach).empty());
    krach.Spiele("Achtung", true);
    EXPECT_EQ(Spielende(krach), (std::vector<std::string>{"Achtung"}));
}
