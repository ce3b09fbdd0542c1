#pragma once
// The built-in entries of the element and goods catalogue, in catalogue
// order: nothing, the 92 chemical elements, placeholders, two fictional
// materials, program lines, six kinds of cannon ammunition, the rocket and the
// probe.

#include <cstdint>
#include <span>

struct ElementZeile
{
    std::int32_t lNummer;
    const char* sSymbol;
    const char* sName;
    double dAtomMasse;
    double dDichte;
    double dWaermeKapazitaet;
    double dSchmelzPunkt;
};

// The 110 rows; the chemical elements are those numbered 1 to 92.
std::span<const ElementZeile> ElementTabelle();
