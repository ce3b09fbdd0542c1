#include "support/AlleKlassen.h"

#include <gtest/gtest.h>
#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    // Archives are read back with every class the program knows.
    KenneAlleKlassen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
