#pragma once
// Area command: appends a shuttle to a ship's task program: one guarded
// flight to the first stop, then for ever a wait and a guarded flight to
// the second stop.

#include "world/commands/CXaKmmnd.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXAufgaben;

class CXKmmndAufgabeGehZumHandler : public CXaKmmnd
{
public:
    CXKmmndAufgabeGehZumHandler();
    ~CXKmmndAufgabeGehZumHandler() override;

    // Tag, kind 3008, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    // The shuttle's tasks appended to the program.
    void BauePendel(CXAufgaben* p) const;

    std::int32_t lId = 0;
    CXString sErsterHalt;
    CXString sZweiterHalt;
    // Distance, arrival speed and speed limit of each flight.
    double dA = 0.0;
    double dB = 0.0;
    double dC = 0.0;
    // Wait frames, time limit and (on the second leg) evasive count.
    std::int32_t lAnzahl = 0;
};
