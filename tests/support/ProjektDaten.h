#pragma once
// The data files the project ships (data/ in the source tree), copied into
// the current working folder for tests that need them, such as the body
// definition file that the scenes' planets and belt asteroids come from.

#include <filesystem>
#include <string>

// Copies data/<relativ> into ./<relativ>, making its folder; true when the
// file is there afterwards.
inline bool KopiereProjektDatei(const std::string& relativ)
{
    // The compiler names this header relative to the build folder.
    std::filesystem::path hier(__FILE__);
    if (hier.is_relative())
        hier = std::filesystem::path(YP_BINARY_DIR) / hier;
    const std::filesystem::path quelle =
        hier.lexically_normal().parent_path().parent_path().parent_path() / "data" / relativ;
    const std::filesystem::path ziel(relativ);
    std::error_code ec;
    if (ziel.has_parent_path())
        std::filesystem::create_directories(ziel.parent_path(), ec);
    std::filesystem::copy_file(quelle, ziel, std::filesystem::copy_options::overwrite_existing, ec);
    return std::filesystem::exists(ziel);
}
