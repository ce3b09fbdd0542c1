/*
 * Writes a short sine tone as Ogg Vorbis and copies it under each name a sound test needs.
 */
#include "support/KlangDateien.h"

#include <SFML/Audio/SoundBuffer.hpp>

#include <cmath>
#include <filesystem>
#include <vector>

bool SchreibeTonDatei(const std::string& pfad, int ms, double frequenz)
{
    constexpr unsigned rate = 22050;
    // At 22050 Hz, 2000 ms gives 22050 × 2000 / 1000 = 44100 samples.
    const std::size_t n = static_cast<std::size_t>(rate) * static_cast<std::size_t>(ms) / 1000;
    std::vector<sf::Int16> proben(n);
    for (std::size_t i = 0; i < n; ++i)
        proben[i] = static_cast<sf::Int16>(8000.0 * std::sin(2.0 * 3.141592653589793 * frequenz * i / rate));
    sf::SoundBuffer puffer;
    // The file is saved only when the samples loaded.
    return puffer.loadFromSamples(proben.data(), proben.size(), 1, rate) && puffer.saveToFile(pfad);
}

bool LegeTonDateienAn(const std::string& ordner, std::initializer_list<std::string> namen, int ms)
{
    std::error_code ec;
    // The error code keeps a failure from throwing; it shows up later, when a file cannot be
    // written.
    std::filesystem::create_directories(ordner, ec);
    std::string erste;
    for (const std::string& name : namen)
    {
        const std::string pfad = ordner + "/" + name + ".ogg";
        // Only the first name is encoded; the others are copies of it.
        if (erste.empty())
        {
            if (!SchreibeTonDatei(pfad, ms))
                return false;
            erste = pfad;
        }
        else if (!std::filesystem::copy_file(erste, pfad, std::filesystem::copy_options::overwrite_existing, ec))
            return false;
    }
    return true;
}
