#pragma once
// The bearing list of a play area's store: at most six bearings in the order
// added, switched on and off by pairs of body ids, made from a centre body to
// its nearest neighbours, and read by the trajectory previews.

#include "foundation/CXObjekt.h"
#include "world/store/PeilZiele.h"

#include <cstdint>
#include <list>

class CXFlgbahn;
class CXMobile;
class CXPeilMess;
class CXYphorinAreaObj;

class CXPeilMessung : public CXObjekt, public PeilZiele
{
public:
    CXPeilMessung();
    CXPeilMessung(const CXPeilMessung&) = delete;
    CXPeilMessung& operator=(const CXPeilMessung&) = delete;
    ~CXPeilMessung() override;

    // Record: int32 count, each bearing as an owned object, int32 maximum,
    // byte display flag, byte detail flag.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    void SetzeVorgaben();
    // Removes the bearing between the two ids (either direction) or adds a
    // new one; refused at the maximum.
    std::uint8_t SchaltePeilung(const std::int32_t& lVon, const std::int32_t& lArtVon, const std::int32_t& lNach,
                                const std::int32_t& lArtNach);
    bool EntfernePeilung(const std::int32_t& lVon, const std::int32_t& lNach);
    // Replaces the list by bearings from the centre (Z-mark, else E-mark of
    // the category) to its nearest neighbours.
    bool PeileNachbarn(const std::int32_t& lArt, const std::int32_t& lTyp, const std::uint8_t& bAutomatisch);
    // Appends every body that has a bearing with the id and is not yet in
    // the preview's list; the number appended.
    std::int32_t SammleZiele(const std::int32_t& lId, std::list<std::int32_t>& liste,
                             const CXFlgbahn* pVorschau) override;
    void SchalteDetails() { bPeilDetails = bPeilDetails != 0 ? 0 : 1; }
    // Kind 1 gravitational bodies, kind 2 ships; type -1 or below any.
    CXMobile* FindeKoerper(const std::int32_t& lId, const std::int32_t& lArt, const std::int32_t& lTyp) const;
    // Per post-move pass while shown: every bearing computes itself.
    void Berechne();
    // The clean-up pass's drawing of every bearing's panel.
    void ZeichneTafeln();
    // Deletes every bearing; the list itself stays.
    void LoescheAlle();

    // Owner; not owned, not stored.
    CXYphorinAreaObj* pRegister = nullptr;
    std::list<CXPeilMess*> lstPeilungen;
    std::int32_t lMaxPeilungen = 6;
    std::uint8_t bPeilAnzeige = 0;
    std::uint8_t bPeilDetails = 0;

private:
    void Melde(const char* sText) const;
};
