#pragma once
// Trajectory-preview manager of an object store: holds one preview per
// previewed body, switches previews on and off by body id, recomputes them
// every frame after the move pass and compares them pairwise for crossing
// paths. Paths are given relative to the body that carries the Z-mark.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"

#include <cstdint>
#include <list>

class CXBinOStream;
class CXFlgbahn;
class CXYphorinAreaObj;

class CXGrvFlugbahn : public CXObjekt
{
public:
    CXGrvFlugbahn();
    // The manager of a store: defaults, store link, no previews.
    explicit CXGrvFlugbahn(CXYphorinAreaObj* pObj);
    CXGrvFlugbahn(const CXGrvFlugbahn&) = delete;
    CXGrvFlugbahn& operator=(const CXGrvFlugbahn&) = delete;
    ~CXGrvFlugbahn() override;

    // Record: int32 number of previews, each as an owned object (int32 1,
    // tag, record); byte bAnzeige; int32 lReferenzId; pkReferenz;
    // pkReferenz2.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    void SetzeVorgaben();
    // Existing previews of the id are deleted (true); otherwise a new one is
    // made and kept when its body exists (true), else dropped (false).
    bool SchalteFlugbahn(const std::int32_t& lId, const int& lArt, const std::uint8_t& bKreuzung,
                         const std::uint8_t& bAnzeigeNeu, const std::int32_t& lZeit);
    // Deletes every preview of the id; true when one existed.
    bool Entferne(const std::int32_t& lId);
    // Per frame after the move pass.
    void Aktualisiere();
    // Per frame in the clean-up pass; true when any pair of paths came close.
    bool PruefeBahnKreuzungen(void* pDaten, int& lErgebnis);

    // Not owned, not archived.
    CXYphorinAreaObj* pObjekte = nullptr;
    // Owned.
    std::list<CXFlgbahn*> pBahnen;
    std::int32_t lReferenzId = 0;
    CXPunkt pkReferenz;
    CXPunkt pkReferenz2;
    std::uint8_t bAnzeige = 0;

private:
    // Deletes the preview at it and returns the next position.
    std::list<CXFlgbahn*>::iterator Loesche(std::list<CXFlgbahn*>::iterator it);
    // Recomputes one preview; false when it has to go.
    bool Erneuere(CXFlgbahn* pBahn);
};
