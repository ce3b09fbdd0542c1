/*
 * Checks that LoescheObjektListe deletes every element of a vector or list of object pointers
 * through the virtual destructor and leaves the same container empty and reusable. Destructors
 * bump a global counter, which each test resets first.
 */
#include "foundation/LoescheObjektListe.h"

#include "foundation/CXObjekt.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace
{

int gGeloescht = 0;

class CXZaehler : public CXObjekt
{
public:
    // Counts every destruction of this class or of a class derived from it.
    ~CXZaehler() override { ++gGeloescht; }
};

class CXAbgeleitet : public CXZaehler
{
public:
    explicit CXAbgeleitet(int& ziel) : rZiel(ziel) {}
    ~CXAbgeleitet() override { ++rZiel; }
    // A second counter, held by reference, that shows the derived destructor ran through the base
    // pointer.
    int& rZiel;
};

TEST(LoescheObjektListeTest, DeletesEveryElementThroughItsVirtualDestructorAndEmptiesTheList)
{
    gGeloescht = 0;
    int abgeleitet = 0;
    // The null entry sits among three real objects, so the count must come out at 3 with no
    // failure on the null.
    std::vector<CXObjekt*> v{new CXZaehler, nullptr, new CXAbgeleitet(abgeleitet), new CXZaehler};
    const auto* vorher = &v;
    LoescheObjektListe(v);
    // The call works on the caller's container in place.
    EXPECT_EQ(&v, vorher);
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(gGeloescht, 3);
    EXPECT_EQ(abgeleitet, 1) << "the derived destructor ran";

    // The list stays usable.
    v.push_back(new CXZaehler);
    LoescheObjektListe(v);
    EXPECT_EQ(gGeloescht, 4);
}

TEST(LoescheObjektListeTest, WorksOnOtherListsAndEmptyLists)
{
    gGeloescht = 0;
    std::list<CXZaehler*> l{new CXZaehler, new CXZaehler};
    LoescheObjektListe(l);
    EXPECT_TRUE(l.empty());
    EXPECT_EQ(gGeloescht, 2);
    // A second call on the now empty list deletes nothing and leaves the count at 2.
    LoescheObjektListe(l);
    EXPECT_EQ(gGeloescht, 2);
}

} // namespace
