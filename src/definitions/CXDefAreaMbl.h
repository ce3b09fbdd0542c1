#pragma once
// Ship-type definitions: the passive record of one ship type (type id and
// key, texts, base size, the values of every part a ship of the type carries,
// outlines and picture names, weapon and member entries, the body values
// handed to the ship). One instance per object store is at the same time the
// registry: it owns the registered definitions in registration order and maps
// each key to the first definition with it.

#include "foundation/CXMapStringToPtr.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/CXObjekt.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPkt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <list>
#include <vector>

class CXAreaMbl;
class CXBinOStream;
class CXYphorinAreaObj;
class CXZeichnen;

// One cannon to build on the weapon bay.
struct WaffenEintrag
{
    // 1, 2, 3 civil; 10, 20, 30 military.
    std::int32_t lWaffenTyp = 0;
    // The weapon number the cannon answers to.
    std::int32_t lWaffenNr = 0;
    // Mount position relative to the ship.
    CXPunkt pkOrt;
    // Handed in this order to the cannon builder.
    double dWaffeZ = 0.0;
    double dWaffeRadius = 0.0;
    double dWaffeDrehung = 0.0;
    double dWaffeMasse = 0.0;
};

// One ship to create and couple to a new ship of the type.
struct MitgliedEintrag
{
    // Definition key of the member's type.
    CXString sTypName;
    CXString sMitgliedName;
    std::uint8_t bKoppelFlag = 0;
    // Polar offset from the owner and the member's turn relative to it.
    double dWinkel = 0.0;
    double dAbstand = 0.0;
    double dRelWinkel = 0.0;
};

class CXDefAreaMbl : public CXObjekt
{
public:
    using PunktListe = std::list<CXPunkt*>;
    using TextListe = std::list<CXString*>;

    // Class factory and base of the family writers: defaults, no owner.
    CXDefAreaMbl();
    // CXDefAreaMblMitBesitzer: defaults, then the owning store. The display
    // list is that of the store's world (null when there is none): a painter
    // drawing in pixel mode clears bTexturiert, and SetzeBildHulle looks
    // pictures up in its texture catalogue.
    explicit CXDefAreaMbl(CXYphorinAreaObj* pObjekte, const CXZeichnen* pZeichnenNeu = nullptr);
    CXDefAreaMbl(const CXDefAreaMbl&) = delete;
    CXDefAreaMbl& operator=(const CXDefAreaMbl&) = delete;
    // Deletes outlines, point and text lists, weapon and member entries.
    // Registered definitions are deleted by LoescheAlle, not here.
    ~CXDefAreaMbl() override;

    // Tag and every default; lists and map are emptied without deleting what
    // they held (meant for a fresh object).
    void SetzeVorgaben();

    // Deletes every outline, the main outline and the fifteen point and text
    // lists with their elements; the list fields become null.
    void LoescheTeilListen();
    void LoescheWaffenListe();
    void LoescheMitgliederListe();

    // Appends, taking ownership; null is ignored.
    void HaengeUmrissAn(CXPkListe* pUmriss);
    void HaengeWaffeAn(WaffenEintrag* pEintrag);
    void HaengeMitgliedAn(MitgliedEintrag* pEintrag);
    // A weapon entry of the two numbers at p's x and y, with z, radius, turn
    // and mass taken from p.
    void FuegeWaffeHinzu(const std::int32_t& lWaffenTyp, const std::int32_t& lWaffenNr, const CXPunkt& p);
    // A member entry at the polar form of (x, y).
    void FuegeMitgliedHinzu(const double& x, const double& y, const CXString& sTypName, const CXString& sName,
                            const std::uint8_t& bKoppelFlag, const double& dRelWinkel);

    // An outline of kind 9 made of the points of pPunkte (each given the
    // radius, the picture name as its name and extra int 0), at the level and
    // layer, in the colour, named sListenName. The points pass to the outline
    // and pPunkte is left empty (the list object stays the caller's). Null,
    // taking nothing, when pGueltig or pPunkte is null or sBild is empty.
    static CXPkListe* BaueUmriss(const void* pGueltig, const double& dRadius, const CXString& sBild,
                                 const CXString& sListenName, PunktListe* pPunkte, const std::int32_t& lEbene,
                                 const std::int32_t& lLayer, const std::uint8_t& ucFarbe);
    // New lists of new copies of the elements, owned by the caller; null for
    // null.
    static PunktListe* KopierePunktListe(const PunktListe* pListe);
    static TextListe* KopiereTextListe(const TextListe* pListe);

    // Builds a ship from this definition: type, sizes and body values, hull,
    // compartments, power plant, engine, weapon bay, outlines and coupled
    // member ships. The first application may write the owner, level and
    // layer back into the definition. Nothing for null.
    void WendeAn(CXAreaMbl* pSchiff);

    // Registry operations (on the one registry instance).
    // Appends the definition (the registry takes it over; null adds nothing)
    // and maps its key to it unless the key is mapped already.
    void Registriere(CXDefAreaMbl* pDef);
    // Deletes every registered definition; list and map end empty.
    void LoescheAlle();
    // The definition registered first under the key (exact, case-sensitive),
    // or null.
    CXDefAreaMbl* Finde(const CXString& sSchluessel) const;
    // Empties the registry's own part lists and registers the built-in
    // types: 21 ship types with the part values of their family, 3 planet
    // generators and 19 target circles, each owned by this registry's owner.
    void ErzeugeStandardTypen();
    // Family dispatch by the definition's type id: the writer of the family
    // fills the part values. Other ids and null change nothing.
    static void FuelleTeile(CXDefAreaMbl* pDef);
    static void FuelleFernOrtung(CXDefAreaMbl* pDef);
    static void FuelleKampfTurm(CXDefAreaMbl* pDef);
    // Fill one fresh definition as a planet generator (type 1034, rings and
    // three arms as outlines) or a target circle (type 1035, no parts).
    void ErzeugePlanetenGeneratoren(CXDefAreaMbl* pDef, const CXString& sNameNeu, const CXString& sInfo1Neu,
                                    const CXString& sInfo2Neu, const CXString& sKurzNameNeu, const double& dGroesseNeu);
    void ErzeugeZielKreise(CXDefAreaMbl* pDef, const CXString& sNameNeu, const CXString& sInfo1Neu,
                           const CXString& sInfo2Neu, const CXString& sKurzNameNeu, const double& dGroesseNeu);

    // Accessors.
    void SetzeTyp(const std::int32_t& v) { lTyp = v; }
    std::int32_t HoleTyp() const { return lTyp; }
    void SetzeEbene(const std::int32_t& v) { lEbene = v; }
    void SetzeLayer(const std::int32_t& v) { lLayer = v; }
    void SetzeAutoDreh(const std::uint8_t& v) { bAutoDreh = v; }
    void SetzeHulleArt(const std::int32_t& v) { lHulleArt = v; }
    std::int32_t HoleKraftWerkArt() const { return lKraftWerkArt; }
    std::int32_t HoleTreibWerkArt() const { return lTreibWerkArt; }
    void SetzeZusatzWert(const std::int32_t& v) { lZusatzWert = v; }
    void SetzeGroesse(const double& v) { dGroesse = v; }
    void SetzeRadiusFaktor(const double& v) { dRadiusFaktor = v; }
    // Keeps the larger of the old and the given value.
    void ErweitereMaxRadius(const double& v);
    void SetzeHulleAbmessung1(const double& v) { dHulleAbmessung1 = v; }
    void SetzeHulleAbmessung2(const double& v) { dHulleAbmessung2 = v; }
    double HoleHulleAbmessung2() const { return dHulleAbmessung2; }
    void SetzeHulleVolumen(const double& v) { dHulleVolumen = v; }
    void SetzeAbteilungenGroesse(const double& v) { dAbteilungenGroesse = v; }
    void SetzeAbteilungenFaktor(const double& v) { dAbteilungenFaktor = v; }
    void SetzeKraftWerkGroesse(const double& v) { dKraftWerkGroesse = v; }
    double HoleKraftWerkGroesse() const { return dKraftWerkGroesse; }
    void SetzeKraftWerkVolumen(const double& v) { dKraftWerkVolumen = v; }
    void SetzeTankZellVolumen(const double& v) { dTankZellVolumen = v; }
    void SetzeTankStoffVolumen(const double& v) { dTankStoffVolumen = v; }
    void SetzeAkkuZellGroesse(const double& v) { dAkkuZellGroesse = v; }
    double HoleAkkuZellGroesse() const { return dAkkuZellGroesse; }
    void SetzeAkkuDefWert(const double& v) { dAkkuDefWert = v; }
    double HoleAkkuDefWert() const { return dAkkuDefWert; }
    void SetzeAkkuZellVolumen(const double& v) { dAkkuZellVolumen = v; }
    void SetzeDuesenGroesse(const double& v) { dDuesenGroesse = v; }
    void SetzeDuesenLaenge(const double& v) { dDuesenLaenge = v; }
    double HoleDuesenLaenge() const { return dDuesenLaenge; }
    void SetzeDuesenVolumen(const double& v) { dDuesenVolumen = v; }
    void SetzeTreibWerkWert(const double& v) { dTreibWerkWert = v; }
    double HoleTreibWerkWert() const { return dTreibWerkWert; }
    void SetzeTreibWerkTankZellVolumen(const double& v) { dTreibWerkTankZellVolumen = v; }
    void SetzeTreibWerkTankStoffVolumen(const double& v) { dTreibWerkTankStoffVolumen = v; }
    void SetzeWaffenWerkWert1(const double& v) { dWaffenWerkWert1 = v; }
    void SetzeWaffenWerkWert2(const double& v) { dWaffenWerkWert2 = v; }
    double HoleWaffenWerkWert2() const { return dWaffenWerkWert2; }
    void SetzeWaffenWerkVolumen(const double& v) { dWaffenWerkVolumen = v; }
    void SetzeSchubWinkel(const double& v) { dSchubWinkel = v; }
    void SetzeDrehDx(const double& v) { dDrehDx = v; }
    // Stores the magnitude, at least 0.015.
    void SetzeZustand(const double& v);
    void SetzeRadarRadiusPowFak(const double& v) { dRadarRadiusPowFak = v; }
    void SetzeTrefferEffekt(const double& v) { dTrefferEffekt = v; }
    void SetzeAutoReparatur(const double& v) { dAutoReparatur = v; }
    void SetzeStossKM(const double& v) { dStossKM = v; }
    void SetzeName(const CXString& v) { sName = v; }
    void SetzeInfo1(const CXString& v) { sInfo1 = v; }
    void SetzeInfo2(const CXString& v) { sInfo2 = v; }
    void SetzeKurzName(const CXString& v) { sKurzName = v; }
    void SetzeHulleName(const CXString& v) { sHulleName = v; }
    CXString HoleHulleName() const { return sHulleName; }
    // Keeps the name only when the texture catalogue of the display list has
    // a picture of that name; otherwise the hull picture becomes empty.
    void SetzeBildHulle(const CXString& v);
    CXString HoleBildHulle() const { return sBildHulle; }
    void SetzeBildAbteilungen(const CXString& v) { sBildAbteilungen = v; }
    CXString HoleBildAbteilungen() const { return sBildAbteilungen; }
    void SetzeKraftWerkName(const CXString& v) { sKraftWerkName = v; }
    CXString HoleKraftWerkName() const { return sKraftWerkName; }
    void SetzeBildKraftWerk(const CXString& v) { sBildKraftWerk = v; }
    CXString HoleBildKraftWerk() const { return sBildKraftWerk; }
    void SetzeAkkuName(const CXString& v) { sAkkuName = v; }
    CXString HoleAkkuName() const { return sAkkuName; }
    void SetzeBildAkku(const CXString& v) { sBildAkku = v; }
    CXString HoleBildAkku() const { return sBildAkku; }
    void SetzeTreibWerkName(const CXString& v) { sTreibWerkName = v; }
    CXString HoleTreibWerkName() const { return sTreibWerkName; }
    void SetzeBildTreibWerk1(const CXString& v) { sBildTreibWerk1 = v; }
    CXString HoleBildTreibWerk1() const { return sBildTreibWerk1; }
    void SetzeBildTreibWerk2(const CXString& v) { sBildTreibWerk2 = v; }
    CXString HoleBildTreibWerk2() const { return sBildTreibWerk2; }
    void SetzeBildTreibWerk3(const CXString& v) { sBildTreibWerk3 = v; }
    CXString HoleBildTreibWerk3() const { return sBildTreibWerk3; }
    void SetzeBildDuese(const CXString& v) { sBildDuese = v; }
    CXString HoleBildDuese() const { return sBildDuese; }
    void SetzeTankName(const CXString& v) { sTankName = v; }
    CXString HoleTankName() const { return sTankName; }
    void SetzeBildTank1(const CXString& v) { sBildTank1 = v; }
    CXString HoleBildTank1() const { return sBildTank1; }
    void SetzeBildTank2(const CXString& v) { sBildTank2 = v; }
    CXString HoleBildTank2() const { return sBildTank2; }
    void SetzeBildTank3(const CXString& v) { sBildTank3 = v; }
    CXString HoleBildTank3() const { return sBildTank3; }
    void SetzeWaffenWerkName(const CXString& v) { sWaffenWerkName = v; }
    CXString HoleWaffenWerkName() const { return sWaffenWerkName; }
    void SetzeBildWaffenWerk(const CXString& v) { sBildWaffenWerk = v; }
    CXString HoleBildWaffenWerk() const { return sBildWaffenWerk; }
    void SetzeBildWaffe(const CXString& v) { sBildWaffe = v; }
    CXString HoleBildWaffe() const { return sBildWaffe; }
    // Takes ownership.
    void SetzeHauptUmriss(CXPkListe* p) { pHauptUmriss = p; }
    // The list setters take ownership; a list set before is not deleted.
    void SetzeKraftWerkTankZellen(PunktListe* p) { pKraftWerkTankZellen = p; }
    void SetzeAkkuZellen(PunktListe* p) { pAkkuZellen = p; }
    void SetzeDuesen(PunktListe* p) { pDuesen = p; }
    void SetzeTreibWerkTankZellen(PunktListe* p) { pTreibWerkTankZellen = p; }
    void SetzeWaffenWerkPunkte(PunktListe* p) { pWaffenWerkPunkte = p; }
    void SetzeZusatzPunkte(PunktListe* p) { pZusatzPunkte = p; }
    void SetzeZusatzBilder0(TextListe* p) { pZusatzBilder0 = p; }
    void SetzeKraftWerkTexte(TextListe* p) { pKraftWerkTexte = p; }
    void SetzeAkkuZellBilder(TextListe* p) { pAkkuZellBilder = p; }
    void SetzeDuesenBilder(TextListe* p) { pDuesenBilder = p; }
    void SetzeTreibWerkTankZellBilder(TextListe* p) { pTreibWerkTankZellBilder = p; }
    void SetzeWaffenWerkBilder(TextListe* p) { pWaffenWerkBilder = p; }
    void SetzeZusatzBilder(TextListe* p) { pZusatzBilder = p; }

    // Record: 3 bytes, 14 ints, 32 doubles, 25 strings, the outlines and the
    // main outline as owned objects, the fifteen point and text lists (count,
    // then the bare records), the registered definitions as owned objects,
    // the weapon entries and the member entries. Owner and map are not
    // written.
    void Schreibe(CXBinOStream& ar) override;
    // Reads the same order; definitions read are registered. A failed stream
    // stops the reading.
    void Lies(CXBinOStream& ar) override;

    // The owning object store; not archived.
    CXYphorinAreaObj* pBesitzer = nullptr;
    // Display list of the owner's world; not owned, not archived.
    const CXZeichnen* pZeichnen = nullptr;

    std::uint8_t bTexturiert = 0;
    // Matter flag copied to the ship.
    std::uint8_t bMaterie = 1;
    std::uint8_t bAutoDreh = 0;
    // Ship type id 1001..1035.
    std::int32_t lTyp = -1;
    // Draw level and layer; -1 keeps the ship's own.
    std::int32_t lEbene = -1;
    std::int32_t lLayer = -1;
    std::int32_t lHulleArt = 7;
    // Power-plant kind 1..3; below 0 no power plant.
    std::int32_t lKraftWerkArt = -1;
    // Engine kind; below 0 no engine.
    std::int32_t lTreibWerkArt = -1;
    std::int32_t lZusatzWert = -1;
    std::int32_t lReserve1 = 0;
    std::int32_t lReserve2 = 0;
    std::int32_t lReserve3 = 0;
    std::int32_t lReserve4 = 0;
    std::int32_t lReserve5 = 0;
    std::int32_t lReserve6 = 0;
    std::int32_t lReserve7 = 0;
    // Base size s; the ship's radius is dGroesse x dRadiusFaktor.
    double dGroesse = 15.0;
    double dRadiusFaktor = 1.0;
    // Largest part extent.
    double dMaxRadius = 0.0;
    double dHulleAbmessung1 = 0.0;
    double dHulleAbmessung2 = 0.0;
    // A hull is built only when above 0.
    double dHulleVolumen = 0.0;
    // Compartments are built only when above 0.
    double dAbteilungenGroesse = 0.0;
    double dAbteilungenFaktor = 1.0;
    double dKraftWerkGroesse = 0.0;
    double dKraftWerkVolumen = 0.0;
    double dTankZellVolumen = 0.0;
    double dTankStoffVolumen = 0.0;
    double dAkkuZellGroesse = 0.0;
    double dAkkuDefWert = 0.0;
    double dAkkuZellVolumen = 0.0;
    double dDuesenGroesse = 0.0;
    double dDuesenLaenge = 0.0;
    double dDuesenVolumen = 0.0;
    double dTreibWerkWert = 0.0;
    double dTreibWerkTankZellVolumen = 0.0;
    double dTreibWerkTankStoffVolumen = 0.0;
    double dReserve1 = 0.0;
    double dWaffenWerkWert1 = 0.0;
    double dWaffenWerkWert2 = 0.0;
    double dWaffenWerkVolumen = 0.0;
    // Thrust direction relative to the orientation.
    double dSchubWinkel = 0.0;
    // Spin; 1111.1 or more = random by type.
    double dDrehDx = 0.0;
    double dZustand = 1.0;
    // Radar range factor; 0 or less = no radar range.
    double dRadarRadiusPowFak = 1.0;
    // Hit-effect factor; 0 or less = random by type.
    double dTrefferEffekt = 1.0;
    double dAutoReparatur = 0.0002;
    double dStossKM = 1.0;
    // The key.
    CXString sName;
    // Class text ("Zivil", "Militär"), display name and short code.
    CXString sInfo1;
    CXString sInfo2;
    CXString sKurzName;
    CXString sHulleName;
    CXString sBildHulle;
    CXString sBildAbteilungen;
    CXString sKraftWerkName;
    CXString sBildKraftWerk;
    CXString sAkkuName;
    CXString sBildAkku;
    CXString sTreibWerkName;
    CXString sBildTreibWerk1;
    CXString sBildTreibWerk2;
    CXString sBildTreibWerk3;
    CXString sBildDuese;
    CXString sTankName;
    CXString sBildTank1;
    CXString sBildTank2;
    CXString sBildTank3;
    CXString sOrtungName;
    CXString sBildOrtung;
    CXString sWaffenWerkName;
    CXString sBildWaffenWerk;
    CXString sBildWaffe;
    // Drawn outlines, each copied onto a ship built from the definition.
    std::list<CXPkListe*> pUmrisse;
    // Replaces the ship's own outline.
    CXPkListe* pHauptUmriss = nullptr;
    // Positions relative to the ship with their radius; null = none.
    PunktListe* pKraftWerkTankZellen = nullptr;
    PunktListe* pAkkuZellen = nullptr;
    PunktListe* pDuesen = nullptr;
    PunktListe* pTreibWerkTankZellen = nullptr;
    PunktListe* pOrtungPunkte = nullptr;
    PunktListe* pWaffenWerkPunkte = nullptr;
    PunktListe* pZusatzPunkte = nullptr;
    // Picture names of the point lists above; null = none.
    TextListe* pZusatzBilder0 = nullptr;
    TextListe* pKraftWerkTexte = nullptr;
    TextListe* pAkkuZellBilder = nullptr;
    TextListe* pDuesenBilder = nullptr;
    TextListe* pTreibWerkTankZellBilder = nullptr;
    TextListe* pOrtungBilder = nullptr;
    TextListe* pWaffenWerkBilder = nullptr;
    TextListe* pZusatzBilder = nullptr;
    // Registry only: the registered definitions (owned) and the key map.
    std::vector<CXDefAreaMbl*> pDefinitionen;
    CXMapStringToPtr mapDefinitionen;
    std::list<WaffenEintrag*> pWaffen;
    std::list<MitgliedEintrag*> pMitglieder;

private:
    void LiesMitTiefe(CXBinOStream& ar, int lTiefe);
};
