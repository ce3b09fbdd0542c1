#pragma once
// Body-type definitions: a named template for a gravitational body (type,
// draw level and layer, corners, regeneration, trail, spin, radius, density,
// hit effect, condition, picture and info texts). One instance per object
// store is at the same time the registry: it owns the registered definitions
// in registration order and maps each key to the first definition with it.

#include "foundation/CXMapStringToPtr.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <vector>

class AreaWerte;
class CXBinOStream;
class CXElemente;
class CXYphorinAreaObj;

class CXDefAreaGrv : public CXObjekt
{
public:
    // Class factory: defaults, no owner.
    CXDefAreaGrv();
    // CXDefAreaGrvMitBesitzer: defaults, then the owning store.
    explicit CXDefAreaGrv(CXYphorinAreaObj* pObjekte);
    CXDefAreaGrv(const CXDefAreaGrv&) = delete;
    CXDefAreaGrv& operator=(const CXDefAreaGrv&) = delete;
    // Deletes the attachment and any definitions still registered
    // (LoescheAlle has normally emptied the list before).
    ~CXDefAreaGrv() override;

    // Tag "CXDefAreaGrv", the default values, no attachment, an empty list
    // and map. What the list held is dropped, not deleted.
    void SetzeVorgaben();

    void SetzeTyp(const std::int32_t& v) { lTyp = v; }
    void SetzeEbene(const std::int32_t& v) { lEbene = v; }
    void SetzeLayer(const std::int32_t& v) { lLayer = v; }
    void SetzeSpurLaenge(const std::int32_t& v) { lGeoWoherMax = v; }
    void SetzeSpurIntervall(const std::int32_t& v) { lGeoWoherZeit = v; }
    void SetzeDrehung(const double& v) { dDrehDx = v; }
    void SetzeRadius(const double& v) { dRadius = v; }
    void SetzeDichte(const double& v) { dGamma = v; }
    void SetzeTrefferEffekt(const double& v) { dTrefferEffekt = v; }
    void SetzeName(const CXString& v) { sName = v; }
    void SetzeBild(const CXString& v) { sBild = v; }
    void SetzeInfo1(const CXString& v) { sInfo1 = v; }
    void SetzeInfo2(const CXString& v) { sInfo2 = v; }

    // Registry operations.
    // Appends the definition (the registry takes it over; null adds nothing)
    // and maps its key to it unless the key is mapped already.
    void Registriere(CXDefAreaGrv* pDef);
    // Deletes every registered definition; list and map end empty.
    void LoescheAlle();
    // Registers the 58 built-in body types. Their densities are copied from
    // the catalogue now; the radius of "GRAVITATOR.YSONNE" follows from the
    // area's c, G and speed limit.
    void ErzeugeStandardTypen(const CXElemente& katalog, const AreaWerte& area);
    // The definition registered first under the key (exact, case-sensitive),
    // or null.
    CXDefAreaGrv* Finde(const CXString& sSchluessel) const;
    int Anzahl() const { return static_cast<int>(lstDefinitionen.size()); }

    // Record: the seven ints, the five doubles, the four strings, the
    // attachment as an owned object, then the registered definitions as a
    // list of owned objects. Owner and map are not written.
    void Schreibe(CXBinOStream& ar) override;
    // Reads the same order; the definitions read are registered after those
    // present. A failed stream stops the reading.
    void Lies(CXBinOStream& ar) override;

    // The owning object store; not archived.
    CXYphorinAreaObj* pBesitzer = nullptr;
    // 0 asteroid, 1 planet, 2 gravitator, 3 mega-gravitator.
    std::int32_t lTyp = -1;
    std::int32_t lEbene = -1;
    std::int32_t lLayer = -1;
    // Corners of the outline; negative = random by type.
    std::int32_t lEcken = -1;
    // Matter-regeneration interval in frames; below 1 = random by type.
    std::int32_t lModRegen = -1;
    // Trail length (points kept) and interval in frames.
    std::int32_t lGeoWoherMax = 1000;
    std::int32_t lGeoWoherZeit = 8;
    // Spin in radians per frame; 1111.1 or more = random by type.
    double dDrehDx = 1111.1;
    double dRadius = 0.0;
    // Density.
    double dGamma = 0.0;
    // Hit-effect factor; 0 or less = random by type.
    double dTrefferEffekt = 0.0;
    double dZustand = 1.0;
    // Key of the definition.
    CXString sName;
    // Picture name; empty = the body chooses one.
    CXString sBild;
    CXString sInfo1;
    CXString sInfo2;
    // An optional owned object; only reading an archive can fill it.
    CXObjekt* pAnhang = nullptr;
    // The registered definitions (owned), in registration order.
    std::vector<CXDefAreaGrv*> lstDefinitionen;
    // Key to the first definition registered with it.
    CXMapStringToPtr mapNamen;

private:
    void LiesMitTiefe(CXBinOStream& ar, int lTiefe);
};
