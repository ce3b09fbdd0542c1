#pragma once
// A fresh folder under /tmp for one test, removed again afterwards. With
// wechseln it also becomes the working folder until the test ends, so the
// program's relative data folders ("./Lvl", "./Texturen", ...) land inside it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class TempOrdner
{
public:
    explicit TempOrdner(bool wechseln = false, const char* praefix = "yp_test")
    {
        std::string muster = std::string("/tmp/") + praefix + "_XXXXXX";
        if (!mkdtemp(muster.data()))
        {
            // A fatal failure: a fixture holding the folder then skips its
            // test instead of writing beside it.
            [] { FAIL() << "mkdtemp failed"; }();
            return;
        }
        pfad = muster;
        if (wechseln)
        {
            alt = std::filesystem::current_path();
            std::filesystem::current_path(pfad);
        }
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;
    ~TempOrdner()
    {
        std::error_code ec;
        if (!alt.empty())
            std::filesystem::current_path(alt, ec);
        if (!pfad.empty())
            std::filesystem::remove_all(pfad, ec);
    }

    const std::string& Pfad() const { return pfad; }
    std::string operator/(const std::string& name) const { return pfad + "/" + name; }

private:
    std::string pfad;
    std::filesystem::path alt;
};
