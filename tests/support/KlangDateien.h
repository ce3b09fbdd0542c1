#pragma once
// Small Ogg Vorbis files for the sound tests, generated on the spot: a sine
// tone of a given length, copied under every name a test needs.

#include <initializer_list>
#include <string>

// Writes a mono sine of the given length as Ogg Vorbis; false on failure.
bool SchreibeTonDatei(const std::string& pfad, int ms, double frequenz = 440.0);

// Creates the folder (with its parents) and in it name + ".ogg" for every
// name, all the same tone; false when a file could not be written.
bool LegeTonDateienAn(const std::string& ordner, std::initializer_list<std::string> namen, int ms = 2000);
