// The class factory's full table: every name makes an object of exactly that
// class, tagged with the name, whose fresh archive record reads back through
// the bounds-checked reader to the same bytes.

#include "foundation/CXBinOStream.h"
#include "foundation/CXObjekt.h"
#include "support/KlassenNamen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

namespace
{

// The texture catalogue, the sprite manager and the two definition file
// readers do not derive from CXObjekt: they have no tag and no archive form,
// so an archive never names them and the factory does not make them.
const std::set<std::string> kOhneArchivForm = {"CXSpriteVrw", "CXSprite", "CXAreaGrvDfiLeser", "CXAreaMobDfiLeser"};

// True when the object's dynamic class is the class of that name (a class
// at namespace scope is named "<length><name>" in the type information).
bool IstKlasse(const CXObjekt& obj, const std::string& name)
{
    return std::strcmp(typeid(obj).name(), (std::to_string(name.size()) + name).c_str()) == 0;
}

TEST(CXObjektFabrikAlleKlassenTest, EveryNameMakesItsClassWhoseRecordReadsBackToTheSameBytes)
{
    for (const char* name : kKlassenNamen)
    {
        SCOPED_TRACE(name);
        std::unique_ptr<CXObjekt> obj(CXObjekt::CreateByName(name));
        if (kOhneArchivForm.count(name) > 0)
        {
            EXPECT_EQ(obj, nullptr) << "a class without archive form is not made by the factory";
            continue;
        }
        ASSERT_NE(obj, nullptr) << "the factory does not know this name";
        EXPECT_TRUE(IstKlasse(*obj, name)) << "made a " << typeid(*obj).name();
        EXPECT_EQ(obj->sKlassenName, name);

        CXMemoryS ms;
        SchreibeObjekt(ms, obj.get());
        CXMemoryL ml(ms.Bytes());
        CXObjekt* pGelesen = nullptr;
        LiesObjekt(ml, pGelesen);
        std::unique_ptr<CXObjekt> gelesen(pGelesen);
        EXPECT_FALSE(ml.Failed());
        EXPECT_EQ(ml.BytesLeft(), 0);
        ASSERT_NE(gelesen, nullptr);
        EXPECT_TRUE(IstKlasse(*gelesen, name)) << "read back as a " << typeid(*gelesen).name();
        EXPECT_EQ(gelesen->sKlassenName, name);
        CXMemoryS zurueck;
        SchreibeObjekt(zurueck, gelesen.get());
        EXPECT_EQ(zurueck.Bytes(), ms.Bytes());
    }
}

TEST(CXObjektFabrikAlleKlassenTest, TheNamesWithoutArchiveFormAreOfTheTableAndTheTableHasNoneTwice)
{
    std::set<std::string> tabelle;
    for (const char* name : kKlassenNamen)
        EXPECT_TRUE(tabelle.insert(name).second) << name << " stands twice in the table";
    for (const std::string& name : kOhneArchivForm)
        EXPECT_EQ(tabelle.count(name), 1u) << name << " is not a name of the table";
}

} // namespace
