#pragma once
// Compound of coupled bodies: one rigid group owned by its first member.
// Each member record keeps the member's place relative to the base point
// (the owner's position, or the centre of mass in centre-of-mass mode) and
// the base angle (the owner's orientation, or 0 for a tractor link). The
// owner's step moves the compound and FuehreMitglieder carries every member
// along; the couplings pass keeps the mass totals and shares the condition.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"
#include "physics/CXKoppl.h"

#include <cstdint>
#include <list>

class CXBinOStream;
class CXMobile;

class CXKoppelung : public CXObjekt
{
public:
    CXKoppelung();
    CXKoppelung(const CXKoppelung&) = delete;
    CXKoppelung& operator=(const CXKoppelung&) = delete;
    // Sets every member body free (coupled flag and owner cleared) and
    // deletes the records. A body being deleted dissolves its holder's
    // compound first, so no record points at a body that is gone.
    ~CXKoppelung() override;

    // Records, centres, totals, flags, the previous owner's id and the
    // taken-over records.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    void SetzeVorgaben();
    // Starts the compound with its owner as first member at the owner's
    // position (null does nothing).
    void Beginne(CXMobile* pHerr);
    // Adds a member at a place relative to the base point and angle; a body
    // that is a member already only updates the tractor flag.
    void FuegeHinzu(CXMobile* pMitglied, const double& dRichtung, const double& dAbstand, const double& dWinkel,
                    const std::uint8_t& bFestNeu, const std::uint8_t& bSchwerpunktNeu,
                    const std::uint8_t& bMitDrehenNeu, const std::uint8_t& bEigenDrehung,
                    const std::uint8_t& bTraktorNeu);
    // Adds a member where it stands now, keeping the compound's flags.
    void FuegeHinzu(CXMobile* pMitglied);
    // Rigid carrying, once per frame from the owner's step.
    void FuehreMitglieder(const std::uint8_t& bPausiert);
    void SetzeZentrum(const CXPunkt& pk);
    // Mass totals; records without a body are re-linked by id.
    void BerechneMasse();
    // Shares the condition of a gravitational owner by mass; a shipyard
    // owner sends off the member ships whose engines run.
    void VerteileZustand();
    // Re-links the records by id after reading.
    void VerknuepfeNachLaden();
    // Places every member at once from its record.
    void StelleMitgliederAuf();
    // Centre of mass, radius, the owner's spin and the records' places.
    void BerechneSchwerpunkt();

    // Break-up. Aufloesen keeps the compound object; the others delete it
    // through the owner, so the compound is gone when they return.
    void Aufloesen();
    void SprengeAuseinander();
    void LoeseBeiZerstoerung();
    void EntferneMitglieder();
    void StreueMitglieder(const double& v);

    // Fires the weapons of the member ships other than the owner whose
    // display countdown has run out, counted from 1 in list order: n = 0
    // all of them, else only the n-th (all weapons, mode 1).
    void FeuereMitglieder(const int& n);

    // The body of the record at index n (0 is the owner), or null.
    CXMobile* MitgliedNr(const int& n) const;
    int Anzahl() const { return pMitglieder != nullptr ? static_cast<int>(pMitglieder->size()) : 0; }

    CXMobile* pBesitzer = nullptr; // not owned, not archived
    std::list<CXKoppl*>* pMitglieder = nullptr;
    std::int32_t lVorgaengerId = 0;
    std::list<CXKoppl*>* pGemerkt = nullptr;
    CXPunkt pkZentrum;
    CXPunkt pkZentrumBild;
    double dKoppelMasse = 0.0;
    double dKoppelRelMasse = 0.0;
    double dKoppelRadius = 0.0;
    double dKoppelRadiusRel = 0.0;
    std::uint8_t bFest = 0;
    std::uint8_t bSchwerpunkt = 0;
    std::uint8_t bMitDrehen = 0;
    std::uint8_t bTraktor = 0;

private:
    // The owner's compound deleted through the owner.
    void Loesche();
    // A shipyard's part of VerteileZustand.
    void SchickeWerftSchiffeFort();
    CXPunkt ZuBild(const CXPunkt& pk) const;
};
