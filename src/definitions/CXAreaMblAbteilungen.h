#pragma once
// The compartments of a ship: its inner volume split into nine named
// compartments, with the structural mass of that inner build, its condition
// and the condition part holding its damage marks.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <array>
#include <cstdint>

class CXAreaMbl;
class CXBinOStream;
class CXElemente;
class CXZustand;

class CXAreaMblAbteilungen : public CXObjekt
{
public:
    static constexpr int klAnzahl = 9;

    struct Abteilung
    {
        CXString sName;
        // This compartment's share of the total volume.
        double dVolumen = 0.0;
        // Stored and read back; nothing else uses them.
        double dInhalt = 0.0;
        double dFaktor = 0.0;
    };

    // Class factory: nine empty compartments, no owner, condition 1.0.
    CXAreaMblAbteilungen();
    CXAreaMblAbteilungen(const CXAreaMblAbteilungen&) = delete;
    CXAreaMblAbteilungen& operator=(const CXAreaMblAbteilungen&) = delete;
    // Deletes the condition part.
    ~CXAreaMblAbteilungen() override;

    // Tag and defaults (the compartments keep what they hold); with an owner
    // also a new condition part, mass and volume, and the nine compartments.
    // The ship's values come from its builder: the catalogue of its play
    // area (null counts every density as 0), the mass per size of its hull
    // (0 when it has none) and its radius at this moment.
    void Initialisiere(CXAreaMbl* pSchiff, const double& groesse, const double& faktor, const CXElemente* pKatalog,
                       const double& dHulleMasseJeGroesse, const double& dSchiffRadius);
    // (Re)fills the nine compartments from dVolumen.
    void FuelleAbteilungen();

    // Record: the condition part as an owned object, int32 lReserve, the five
    // doubles dGroesse, dMasseJeGroesse, dMasse, dZustand, dVolumen, then
    // per compartment its name and the doubles dVolumen, dInhalt, dFaktor.
    void Schreibe(CXBinOStream& ar) override;
    // Reads the same order and recomputes nothing. A condition part of an
    // unknown class fails the stream.
    void Lies(CXBinOStream& ar) override;

    // Owning ship; not owned, not archived.
    CXAreaMbl* pBesitzer = nullptr;
    CXZustand* pZustand = nullptr;
    std::int32_t lReserve = 0;
    // Compartment size a.
    double dGroesse = 0.0;
    double dMasseJeGroesse = 0.0;
    double dMasse = 0.0;
    double dZustand = 1.0;
    // Total volume V.
    double dVolumen = 0.0;
    std::array<Abteilung, klAnzahl> aAbteilungen;
};
