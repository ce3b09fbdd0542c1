#include "support/AlleKlassen.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// Prints the full names of the tests written in *DisplayTest.cpp files, one
// a line: the build marks them as window tests that run one at a time.
int ZeigeAnzeigeTests()
{
    const ::testing::UnitTest& alle = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < alle.total_test_suite_count(); ++s)
    {
        const ::testing::TestSuite& suite = *alle.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
        {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            const std::string datei = test.file() ? test.file() : "";
            const std::string ende = "DisplayTest.cpp";
            if (datei.size() >= ende.size() && datei.compare(datei.size() - ende.size(), ende.size(), ende) == 0)
                std::printf("%s.%s\n", suite.name(), test.name());
        }
    }
    return 0;
}
}

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    // Archives are read back with every class the program knows.
    KenneAlleKlassen();
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--yp_anzeige_tests") == 0)
        return ZeigeAnzeigeTests();
    return RUN_ALL_TESTS();
}
