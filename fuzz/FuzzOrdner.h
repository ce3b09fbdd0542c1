#pragma once
// Helpers of the fuzz targets: a private working folder with the program's
// data folders, entered once per process, and whole-file writing.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Enters a fresh folder under the temporary folder (once) with the data
// folders the readers look in, so that the files a target writes never touch
// the source tree or another process's run.
inline void BetreteFuzzOrdner()
{
    static const bool bFertig = []
    {
        std::random_device zufall;
        const std::filesystem::path ordner =
            std::filesystem::temp_directory_path() / ("yp-fuzz-" + std::to_string(zufall()) + std::to_string(zufall()));
        for (const char* sUnter : {"Lvl", "Ini", "Txt", "Save"})
            std::filesystem::create_directories(ordner / sUnter);
        std::filesystem::current_path(ordner);
        return true;
    }();
    (void)bFertig;
}

inline void SchreibeFuzzDatei(const std::string& sPfad, std::string_view bytes)
{
    std::ofstream f(sPfad, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The input cut at every line "#--" into up to nTeile parts (the rest goes
// into the last part), so that one input can fill several files.
inline std::vector<std::string> TeileEingabe(const std::uint8_t* daten, std::size_t n, std::size_t nTeile)
{
    std::vector<std::string> teile(1);
    std::string_view rest(reinterpret_cast<const char*>(daten), n);
    while (!rest.empty())
    {
        const std::size_t ende = rest.find('\n');
        const std::string_view zeile = rest.substr(0, ende == std::string_view::npos ? rest.size() : ende + 1);
        rest.remove_prefix(zeile.size());
        if (teile.size() < nTeile && (zeile == "#--\n" || zeile == "#--"))
            teile.emplace_back();
        else
            teile.back().append(zeile);
    }
    return teile;
}

// Ends the run as a finding when a condition that must hold does not.
inline void Verlange(bool bGilt, const char* sWas)
{
    if (!bGilt)
    {
        std::fprintf(stderr, "fuzz check failed: %s\n", sWas);
        std::abort();
    }
}
