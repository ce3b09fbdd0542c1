// Catalogue entries: defaults, construction from values and the record.

#include "definitions/CXElem.h"
#include "foundation/CXBinOStream.h"
#include "support/ArchivBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

TEST(CXElemTest, DefaultEntryIsClearedAndTagged)
{
    // A default entry carries the class tag, both flags 0, number 0, zero values and empty texts.
    CXElem e;
    EXPECT_EQ(e.sKlassenName, "CXElem");
    EXPECT_EQ(e.bElement, 0);
    EXPECT_EQ(e.bMarke, 0);
    EXPECT_EQ(e.lNummer, 0);
    EXPECT_EQ(e.dAtomMasse, 0.0);
    EXPECT_EQ(e.dDichte, 0.0);
    EXPECT_EQ(e.dBestand, 0.0);
    EXPECT_TRUE(e.sSymbol.IsEmpty());
    EXPECT_TRUE(e.sName.IsEmpty());
}

TEST(CXElemTest, ValuesLandInTheirFieldsInArgumentOrder)
{
    // Number, atomic mass, density, symbol, name, stock, unit volume,
    // specific heat, melting point, element flag, second flag.
    CXElem e(26, 55.847, 7.86, CXString("Fe"), CXString("Eisen"), 12.5, 0.25, 0.45, 1535.0, 1, 1);
    EXPECT_EQ(e.lNummer, 26);
    EXPECT_EQ(e.dAtomMasse, 55.847);
    EXPECT_EQ(e.dDichte, 7.86);
    EXPECT_EQ(e.sSymbol, "Fe");
    EXPECT_EQ(e.sName, "Eisen");
    EXPECT_EQ(e.dBestand, 12.5);
    EXPECT_EQ(e.dEinheitsVolumen, 0.25);
    EXPECT_EQ(e.dWaermeKapazitaet, 0.45);
    EXPECT_EQ(e.dSchmelzPunkt, 1535.0);
    EXPECT_EQ(e.bElement, 1);
    EXPECT_EQ(e.bMarke, 1);
    // dFrei is not among the constructor arguments and stays 0.
    EXPECT_EQ(e.dFrei, 0.0);
}

TEST(CXElemTest, RecordHasFlagsNumberSevenDoublesAndTwoTexts)
{
    CXElem e(26, 55.847, 7.86, CXString("Fe"), CXString("Eisen"), 12.5, 0.25, 0.45, 1535.0, 1, 0);
    e.dFrei = 3.0;
    CXMemoryS ms;
    e.Schreibe(ms);

    // The pointer-and-length constructor keeps the zero byte that a plain string literal would end
    // at. The doubles come in a different order from the constructor: mass, density, heat, melting
    // point, stock, dFrei, unit volume. The record has 2 + 4 + 56 + 6 + 9 = 77 bytes.
    const std::string erwartet = std::string("\x01\x00", 2) + Int(26) + Dbl(55.847) + Dbl(7.86) + Dbl(0.45) +
                                 Dbl(1535.0) + Dbl(12.5) + Dbl(3.0) + Dbl(0.25) + Str("Fe") + Str("Eisen");
    EXPECT_EQ(ms.Bytes(), erwartet);

    CXElem gelesen;
    CXMemoryL ml(ms.Bytes());
    gelesen.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    EXPECT_EQ(gelesen.lNummer, 26);
    EXPECT_EQ(gelesen.dAtomMasse, 55.847);
    EXPECT_EQ(gelesen.dWaermeKapazitaet, 0.45);
    EXPECT_EQ(gelesen.dSchmelzPunkt, 1535.0);
    EXPECT_EQ(gelesen.dBestand, 12.5);
    EXPECT_EQ(gelesen.dFrei, 3.0);
    EXPECT_EQ(gelesen.dEinheitsVolumen, 0.25);
    EXPECT_EQ(gelesen.sSymbol, "Fe");
    EXPECT_EQ(gelesen.sName, "Eisen");
    EXPECT_EQ(gelesen.bElement, 1);
}

TEST(CXElemTest, ShortRecordFailsTheStream)
{
    CXElem e(1, 1.008, 0.07, CXString("H"), CXString("WasserStoff"), 0.0, 0.0, 14.3, -259.1, 1, 0);
    CXMemoryS ms;
    e.Schreibe(ms);
    // Dropping the last three bytes cuts into the name text at the end of the record.
    const std::string teil = ms.Bytes().substr(0, ms.Bytes().size() - 3);

    CXElem gelesen;
    CXMemoryL ml(teil);
    gelesen.Lies(ml);
    EXPECT_TRUE(ml.Failed());
    // Fields read before the cut keep the values read, so the atomic mass is 1.008 rather than the
    // default 0.
    EXPECT_EQ(gelesen.dAtomMasse, 1.008);
}

} // namespace
