#pragma once
// Display tests need the X display the test command starts. Without one they
// are skipped, except when CI is "true": there a missing display means the
// test setup is broken, and skipping would turn the window tests green.

#include "platform/Eingabe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

inline bool ImCI()
{
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

// Use at the start of a test body or SetUp: returns from it (failing under
// CI, skipping elsewhere) when no display can be opened.
#define BRAUCHT_ANZEIGE()                                                                                              \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!AnzeigeVorhanden())                                                                                       \
        {                                                                                                              \
            if (ImCI())                                                                                                \
                FAIL() << "CI=true, but no X display can be opened (DISPLAY=" << AnzeigeName() << ")";                 \
            GTEST_SKIP() << "no X display";                                                                            \
        }                                                                                                              \
    } while (false)
