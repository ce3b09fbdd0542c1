#pragma once
// One entry of the element and goods catalogue: a chemical element, a
// placeholder, a fictional material or a good (program lines, ammunition,
// rocket, probe), with its physical values and the stock a silo keeps of it.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXBinOStream;

class CXElem : public CXObjekt
{
public:
    // Class factory: tag and cleared fields only.
    CXElem();
    // CXElemMitWerten: cleared fields, then the given values; dFrei stays 0.
    CXElem(const std::int32_t& lNr, const double& dAtom, const double& dDicht, const CXString& sSym,
           const CXString& sNam, const double& dBest, const double& dEinhVol, const double& dWaerme,
           const double& dSchmelz, const std::uint8_t& bElem, const std::uint8_t& bMark);
    ~CXElem() override;

    // Tag "CXElem"; every flag and number 0, both texts empty.
    void SetzeVorgaben();

    // Record: the two flag bytes, the number, the seven doubles in field
    // order, then symbol and name.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // 1 for the chemical elements (numbers 1 to 92), else 0.
    std::uint8_t bElement = 0;
    // Second flag; kept and archived, read by nothing.
    std::uint8_t bMarke = 0;
    std::int32_t lNummer = 0;
    // Atomic mass in u; 0 for goods.
    double dAtomMasse = 0.0;
    // Density in g/cm^3; for goods the mass of one unit.
    double dDichte = 0.0;
    // Specific heat in J/(g K).
    double dWaermeKapazitaet = 0.0;
    // Melting point in degrees Celsius.
    double dSchmelzPunkt = 0.0;
    // Amount held by the silo owning the catalogue.
    double dBestand = 0.0;
    // Kept and archived, read by nothing.
    double dFrei = 0.0;
    // Volume of one unit of amount.
    double dEinheitsVolumen = 0.0;
    // Element symbol; for goods the display text.
    CXString sSymbol;
    // Name; for goods the short code.
    CXString sName;
};
