#pragma once
// Bounded point trail of the path displays: a point list with a capacity
// (a point in at one end pushes the point at the other end out), a spacing
// rule for trail points and a colour pair from a global 48-step cycle.
// Trails filled by FuegePunktHinzu keep the newest point at the front;
// forecasts are filled at the back, so their front is the first point.

#include "foundation/CXYpPkListe.h"

#include <cstdint>

class CXAreaDienste;
class CXYphorinArea;

// Colour-cycle position handed to the next trail made with an owner.
extern std::int32_t glSpurFarbZaehler;

class CXYpPkDepot : public CXYpPkListe
{
public:
    static constexpr int klEbene = 200; // "GravFeld"
    static constexpr int klLayer = 109; // "GravFeldDarstellung"
    static constexpr int klFarbRampe = 169; // first entry of the 48-step ramp

    CXYpPkDepot();
    // A trail of a body; the owner (the body's world services) only selects
    // the colour ramp and may be null.
    CXYpPkDepot(const int& lKapazitaetNeu, const int& lArtNeu, const int& lTypNeu, const CXAreaDienste* pWeltNeu);
    ~CXYpPkDepot() override;

    // Record: the point-list record, int32 capacity, kind, type, level,
    // sub-layer, colour counter, byte colour 1, byte colour 2.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Insertions trim a full trail at the other end first.
    int FuegeVorneEin(CXPunkt* p) override;
    int FuegeKopieVorneEin(const CXPunkt& p) override;
    int HaengeAn(CXPunkt* p) override;
    int HaengeKopieAn(const CXPunkt& p) override;

    // Next colour-cycle step; sets level 200 and sub-layer 109.
    void NaechsteFarbe(const CXAreaDienste* pBesitzer);
    // Adds a copy of p at the front unless the newest point lies within 1.5
    // of it on both axes.
    void FuegePunktHinzu(const CXPunkt& p);
    // Capacity n; the oldest points above it are dropped.
    void SetzeKapazitaet(const int& n);
    // Screen-scaled copies of every point (without the screen origin); the
    // caller owns list and points. Null without a field.
    Punkte* BaueBildschirmListe(const CXYphorinArea* pFeld) const;

    // Drawing into the display list of the field's world.
    void ZeichneSpur(const CXYphorinArea* pFeld, const CXPunkt* pStart, const std::uint8_t* pFarbeA,
                     const std::uint8_t* pFarbeB, const int* pModus) const;
    void ZeichneSpurLinien(const CXYphorinArea* pFeld, const CXPunkt& pkBezug, const CXPunkt* pStart,
                           const int* pModus) const;
    void ZeichneBahn(const std::uint8_t* pSpieler, const CXYphorinArea* pFeld, const double* pRadius,
                     const int* pSchritt, const std::uint8_t* pBeschriften, const int* pModus) const;
    void ZeichneRelativBahn(const std::uint8_t* pSpieler, const CXYphorinArea* pFeld, const double* pRadius,
                            const std::uint8_t* pBeschriften, const std::uint8_t* pAbsolut,
                            const std::uint8_t* pVorschau, const int* pModus, const int* pWarnung) const;
    void ZeichnePunkte(const CXYphorinArea* pFeld, const CXPunkt* pVersatz, const int* pGroesse) const;

    // Owner world services; not owned, not stored.
    const CXAreaDienste* pWelt = nullptr;
    std::int32_t lKapazitaet = 250;
    std::int32_t lKoerperArt = 0;
    std::int32_t lKoerperTyp = 0;
    // lEbene and lLayer of the point list hold the trail's display place.
    std::int32_t lFarbZaehler = 0;
    std::uint8_t cFarbe1 = 0;
    std::uint8_t cFarbe2 = 0;

private:
    void EntferneHinten();
    void EntferneVorne();
};
