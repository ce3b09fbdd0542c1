#pragma once
// For the scene tests: a fresh working folder that holds the shipped body
// definition file, as the screen saver's own folder does.

#include "support/ProjektDaten.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <memory>

// The whole test program runs in the working folder szName; register it
// with RegistriereSzenenOrdner.
class SzenenOrdner : public ::testing::Environment
{
public:
    explicit SzenenOrdner(const char* szName) : szName(szName) {}
    void SetUp() override
    {
        pOrdner = std::make_unique<TempOrdner>(true, szName);
        ASSERT_TRUE(KopiereProjektDatei("Ini/AreaGrv.dfi"));
    }
    void TearDown() override { pOrdner.reset(); }

private:
    const char* szName;
    std::unique_ptr<TempOrdner> pOrdner;
};

// Registers one scene working folder for the whole test program, however
// many test files of the program ask for it; the first name wins.
inline ::testing::Environment* RegistriereSzenenOrdner(const char* szName)
{
    static ::testing::Environment* const umgebung =
        ::testing::AddGlobalTestEnvironment(new SzenenOrdner(szName));
    return umgebung;
}
