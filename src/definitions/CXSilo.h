#pragma once
// A ship's goods store: amounts of catalogue entries up to a mass and a
// volume limit, with running totals of amount, mass and volume. The stock of
// each entry lives in the silo's own catalogue, so silos share no stock.

#include "foundation/CXObjekt.h"

#include <cstdint>

class CXBinOStream;
class CXElemente;
class CXString;

// What a silo needs of the ship carrying it: somewhere to send a refusal.
class SiloEigner
{
public:
    virtual ~SiloEigner() = default;
    virtual void Melde(const CXString& sText) = 0;
};

class CXSilo : public CXObjekt
{
public:
    // Class factory: the defaults, no catalogue.
    CXSilo();
    CXSilo(const CXSilo&) = delete;
    CXSilo& operator=(const CXSilo&) = delete;
    // Deletes the catalogue with its entries.
    ~CXSilo() override;

    // Tag "CXSilo" and the default limits and totals.
    void SetzeVorgaben();

    // Stores menge units of the entry at list position i. 0.0 when stored;
    // otherwise the amount itself and nothing changes: when the mass or
    // volume limit would be reached (the owner is told), when there is no
    // catalogue, or for a negative amount.
    double Lagere(const std::int32_t& i, const double& menge);
    // Takes up to menge units of the entry at list position i and returns
    // the amount taken. Nothing is taken when the total amount is below
    // menge, for a negative amount or without a catalogue. Mass and volume
    // fall by what was actually taken.
    double Entnimm(const std::int32_t& i, const double& menge);

    // Record: the catalogue as an owned object, then the eight doubles from
    // dMengeMax to dEigenMasse. The owner is not written.
    void Schreibe(CXBinOStream& ar) override;
    // Reads the same order; an existing catalogue reads its record itself.
    void Lies(CXBinOStream& ar) override;

    // Owned; holds the per-entry stock.
    CXElemente* pKatalog = nullptr;
    // Receives a refusal; not owned, not archived.
    SiloEigner* pEigner = nullptr;
    // Amount limit; kept, not tested.
    double dMengeMax = 50000.0;
    double dMasseMax = 500000.0;
    double dVolumenMax = 5000000.0;
    double dMenge = 0.0;
    double dMasse = 0.0;
    double dVolumen = 0.0;
    double dZustand = 1.0;
    double dEigenMasse = 0.0;
};
