#pragma once
// Body base of everything that lives in a play area: balls and effect
// particles, gravitational bodies, ships and buoys.
//
// For now this carries only what the object store needs: identity (id from
// the field's allocator, kind, type, names), the world position, the active
// and appeared flags and the three end flags. The full body model (outline,
// masses, drawing, the complete archive record) grows on top of it.

#include "foundation/CXObjekt.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXBinOStream;
class CXYphorinArea;
class CXYphorinAreaObj;
class CXAreaDienste;

class CXMobGeo : public CXObjekt
{
public:
    // Kinds (lArt).
    static constexpr int klArtKugel = 0;
    static constexpr int klArtGrv = 1;
    static constexpr int klArtMbl = 2;
    static constexpr int klArtBoj = 3;

    // Class factory: no area, kind 2, type name "AREAMOBIL"; no id is drawn.
    CXMobGeo();
    // CXMobGeoInWelt. Id mode not 0 takes a reusable id from the field,
    // 0 a plain id.
    CXMobGeo(CXYphorinArea* area, const int& art, const CXString& typName, const int& idModus);
    CXMobGeo(const CXMobGeo&) = delete;
    CXMobGeo& operator=(const CXMobGeo&) = delete;
    // A body holding a reusable id returns it to its field.
    ~CXMobGeo() override;

    // Record: int32 id, byte id-from-counter, int32 kind, int32 type, type
    // name, name, bytes destroyed, dissolved, removed, active, appeared, then
    // the position's point record.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Tag, kind, type name and an id drawn from the area (when there is one).
    virtual void Initialisiere(CXYphorinArea* area, const int& art, const CXString& typName, const int& idModus);

    bool IstLebendig() const { return bZerstoert == 0 && bAufgeloest == 0 && bEntfernt == 0; }
    std::uint32_t Id() const { return lId; }
    int Typ() const { return lTyp; }
    const CXPunkt& Ort() const { return pkOrg; }
    virtual void SetzeOrt(const CXPunkt& pk) { pkOrg.KopierePunkt(pk); }
    virtual void SetzeZerstoert(const bool& b) { bZerstoert = b ? 1 : 0; }
    virtual void SetzeEntfernt(const bool& b) { bEntfernt = b ? 1 : 0; }

    // The store of the body's area, or null.
    CXYphorinAreaObj* GibObjekte() const;
    // The world's services through the body's area, or null: the body's
    // only way to the random pool, display list, sounds, ticker, texts,
    // world tick and pause state.
    CXAreaDienste* GibDienste() const;

    CXYphorinArea* pArea = nullptr;
    CXPunkt pkOrg;
    std::uint32_t lId = 0;
    std::uint8_t bIdAusZaehler = 0;
    std::int32_t lArt = klArtMbl;
    std::int32_t lTyp = -1;
    CXString sTypName;
    CXString sName;
    CXString sBild; // picture name of the body on the textured path
    std::uint8_t bZerstoert = 0;
    std::uint8_t bAufgeloest = 0;
    std::uint8_t bEntfernt = 0;
    std::uint8_t bAktiv = 1;
    std::uint8_t bErschienen = 1;
};
