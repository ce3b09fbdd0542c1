#pragma once
// For the tests of the tasks' shared bases: a fresh task of each class as
// its base, the names and type every class starts with, and the reading of
// a written record field by field after the task base record.

#include "foundation/CXBinOStream.h"
#include "tasks/CXAfgb.h"

#include <gtest/gtest.h>

#include <memory>

template <class Basis, class T>
std::unique_ptr<Basis> NeueAufgabe()
{
    return std::make_unique<T>();
}

// The class and short name, the type, armed.
inline void PruefeNamen(const CXAfgb& t, const char* szKlasse, const char* szKurz, const int& lTyp)
{
    EXPECT_EQ(t.sKlassenName, szKlasse);
    EXPECT_EQ(t.sKurzName, CXString(szKurz));
    EXPECT_EQ(t.lAufgabenTyp, lTyp);
    EXPECT_TRUE(t.IstAktiv());
}

// Reads the task base record off roh and checks its short name; roh then
// stands at the class's own fields.
inline void LiesBasis(CXMemoryL& roh, const char* szKurz)
{
    CXAfgb basis;
    basis.Lies(roh);
    EXPECT_EQ(basis.sKurzName, CXString(szKurz));
}

// The written record read into a fresh task of the class, which must take
// all of it.
template <class Basis>
std::unique_ptr<Basis> LiesZurueck(std::unique_ptr<Basis> (*neu)(), const CXMemoryS& ms)
{
    std::unique_ptr<Basis> u = neu();
    CXMemoryL ml(ms.Bytes());
    u->Lies(ml);
    EXPECT_EQ(ml.BytesLeft(), 0);
    return u;
}
