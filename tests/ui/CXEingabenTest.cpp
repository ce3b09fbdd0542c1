// The input-form holder and its records: their archive layouts and
// defaults, reading into an occupied slot, and unknown tags.

#include "ui/CXEingaben.h"

#include "foundation/CXBinOStream.h"
#include "support/ArchivBytes.h"
#include "ui/CXEgbEstObjDtn.h"
#include "ui/CXEgbGravFeld.h"
#include "ui/CXEgbKrrObjDtn.h"
#include "ui/CXEgbMachAreaGravi.h"
#include "ui/CXEgbMachAreaMobil.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Writes any CXObjekt through Schreibe into a memory stream and returns the raw bytes for layout
// comparisons.
std::string Bytes(CXObjekt& o)
{
    CXMemoryS aus;
    o.Schreibe(aus);
    return aus.Bytes();
}

TEST(CXEingabenTest, EmptyHolderWritesFiveZerosAndTheOptionBytesInTheirOrder)
{
    CXEingaben e;
    // 26 bytes: one Int(0) for each of five empty slots, 5 × 4 = 20, plus six option bytes.
    EXPECT_EQ(Bytes(e).size(), 26u);
    for (int i = 0; i < 6; ++i)
        e.bOption[i] = static_cast<std::uint8_t>(i + 1);
    // The fifth and sixth option bytes are written swapped as 6, 5, and Lies swaps them back so
    // that bOption[i] is i + 1 again.
    const std::string erwartet = Int(0) + Int(0) + Int(0) + Int(0) + Int(0) + std::string{1, 2, 3, 4, 6, 5};
    EXPECT_EQ(Bytes(e), erwartet);

    CXEingaben gelesen;
    CXMemoryL ein(erwartet);
    gelesen.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(gelesen.bOption[i], i + 1);
}

TEST(CXEingabenTest, RecordsComeBackFromTheirTagsAndAnOccupiedSlotReadsItself)
{
    CXEingaben e;
    auto* krr = new CXEgbKrrObjDtn();
    krr->sText[6] = "sieben";
    krr->lZahl1 = 5;
    auto* est = new CXEgbEstObjDtn();
    est->sArbeit = "nur hier";
    est->sText[0] = "eins";
    est->dWert2 = 2.5;
    auto* grav = new CXEgbGravFeld();
    grav->bFlag = 1;
    e.pSatz[0] = krr;
    e.pSatz[1] = est;
    e.pSatz[4] = grav;
    // Records in slots 0, 1 and 4 are rebuilt from their tags, and writing them again gives the
    // same bytes.
    const std::string b = Bytes(e);

    CXEingaben neu;
    CXMemoryL ein(b);
    neu.Lies(ein);
    ASSERT_FALSE(ein.Failed());
    EXPECT_EQ(Bytes(neu), b);
    auto* est2 = dynamic_cast<CXEgbEstObjDtn*>(neu.pSatz[1]);
    ASSERT_NE(est2, nullptr);
    EXPECT_TRUE(est2->sArbeit.IsEmpty()) << "the working text stays out of the archive";
    EXPECT_EQ(est2->sText[0], "eins");

    // A slot that holds a record of another class reads the data itself.
    CXEingaben besetzt;
    // Slot 0 already holds a record, so Lies reads the streamed data into that object and keeps
    // the pointer instead of making a new one.
    besetzt.pSatz[4] = new CXEgbGravFeld();
    auto* fremd = new CXEgbGravFeld();
    besetzt.pSatz[0] = fremd;
    CXEgbGravFeld quelle;
    quelle.dWert1 = 7.0;
    CXMemoryS nur;
    nur.PutInt(1);
    nur.PutString("CXEgbGravFeld");
    quelle.Schreibe(nur);
    // After the single record come four empty slots and six zero option bytes.
    const std::string satz = nur.Bytes() + Int(0) + Int(0) + Int(0) + Int(0) + std::string(6, '\0');
    CXMemoryL ein2(satz);
    besetzt.Lies(ein2);
    EXPECT_EQ(besetzt.pSatz[0], fremd);
    EXPECT_EQ(fremd->dWert1, 7.0);
}

TEST(CXEingabenTest, AnUnknownTagFailsTheReading)
{
    // The unknown tag fails the reading and every slot stays null.
    const std::string b = Int(1) + Str("CXGibtEsNicht") + Int(0) + Int(0) + Int(0) + Int(0) + std::string(6, '\0');
    CXEingaben e;
    CXMemoryL ein(b);
    e.Lies(ein);
    EXPECT_TRUE(ein.Failed());
    for (CXObjekt* p : e.pSatz)
        EXPECT_EQ(p, nullptr);
}

TEST(CXEingabenTest, CraftFormRecordDefaultsAndLayout)
{
    CXEgbKrrObjDtn k;
    const std::string b = Bytes(k);
    // numbers 1 to 3, flags 1 and 2 at the end
    EXPECT_EQ(b.substr(b.size() - 14), Int(0) + Int(-1) + Int(1) + std::string(2, '\0'));
}

TEST(CXEingabenTest, CreateObjectRecordsPickTheirPictureAndKind)
{
    CXEgbMachAreaGravi g;
    EXPECT_EQ(g.asFelder[0], "ASTEROID");
    EXPECT_EQ(g.asFelder[24], "KDia_Asteroid");
    for (int i : {4, 5, 7})
        EXPECT_EQ(g.asFelder[i], "Keines | mit Maus wählen ..");
    EXPECT_EQ(g.asFelder[16], "0.15%");
    CXEgbMachAreaMobil m;
    EXPECT_EQ(m.asFelder[0], "AREAMOBIL");
    EXPECT_EQ(m.asFelder[7], "RDia_AreaMobil");
    EXPECT_EQ(m.bOption[2], 1);

    // The picture name stands at the ninth archive place of the body record.
    const std::string b = Bytes(g);
    CXMemoryS kopf;
    g.pkOrt.Schreibe(kopf);
    // This skips the position's own bytes, 21 fixed bytes and the first eight fields, each 4
    // length bytes plus its text.
    std::size_t p = kopf.Bytes().size() + 8 + 8 + 4 + 1;
    for (int i = 0; i < 8; ++i)
        p += 4 + static_cast<std::size_t>(g.asFelder[i].GetLength());
    // 4 length bytes plus the 13 characters of KDia_Asteroid.
    EXPECT_EQ(b.substr(p, 4 + 13), Str("KDia_Asteroid"));

    CXEgbMachAreaGravi zurueck;
    CXMemoryL ein(b);
    zurueck.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(Bytes(zurueck), b);
}

TEST(CXEingabenTest, APictureIndexFromAnArchiveStaysInsideItsList)
{
    struct Fall
    {
        std::int32_t gelesen, erwartet;
    } const faelle[] = {{-3, 0}, {2, 2}, {4, 4}, {5, 4}, {1000000, 4}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.gelesen);
        CXEgbMachAreaGravi g;
        std::string b = Bytes(g);
        // The last 4 bytes hold lBildNr; reading clamps it to 0…4 for this record, so −3 becomes 0
        // and 5 and 1000000 become 4.
        b.replace(b.size() - 4, 4, Int(f.gelesen));
        CXEgbMachAreaGravi r;
        CXMemoryL ein(b);
        r.Lies(ein);
        EXPECT_EQ(r.lBildNr, f.erwartet);
    }
    CXEgbMachAreaMobil m;
    std::string b = Bytes(m);
    b.replace(b.size() - 4, 4, Int(10));
    CXEgbMachAreaMobil r;
    CXMemoryL ein(b);
    r.Lies(ein);
    // The mobile record clamps at 9, so 10 becomes 9.
    EXPECT_EQ(r.lBildNr, 9);
}

} // namespace
