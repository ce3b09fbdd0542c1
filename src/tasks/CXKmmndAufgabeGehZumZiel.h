#pragma once
// Area command: appends a route to a ship's task program, a guarded flight
// to each target of a ":"-separated list of names; the word "VonVorne"
// (any case) appends a restart and ends the route.

#include "world/commands/CXaKmmnd.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXAufgaben;

class CXKmmndAufgabeGehZumZiel : public CXaKmmnd
{
public:
    CXKmmndAufgabeGehZumZiel();
    ~CXKmmndAufgabeGehZumZiel() override;

    // Tag, kind 3007, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    // The route's tasks appended to the program.
    void BaueRoute(CXAufgaben* p) const;

    std::int32_t lId = 0;
    CXString sRoute;
    // Distance, arrival speed and speed limit of each flight.
    double dA = 0.0;
    double dB = 0.0;
    double dC = 0.0;
    // Evasive count and time limit of each flight.
    std::int32_t lAnzahl = 0;
};
