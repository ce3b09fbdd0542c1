#pragma once
// The selection of an object store: the state of the target-picking modes in
// which the player picks bodies with the mouse (two bodies for a guide line
// or a bearing, bodies for trajectory previews, the target of the player's
// ship's jump). Each mode is entered (1) and left (any other value) by its
// own operation; the world's command handlers fill in the picked ids.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"

#include <cstdint>

class CXYphorinAreaObj;

class CXAuswahl : public CXObjekt
{
public:
    CXAuswahl();
    ~CXAuswahl() override;

    // Record: the six bytes bMausGemerkt to bLeitLinienWahl, the eight int32
    // lPaarSchritt to lZweiteId, the two doubles, the four points.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void SetzeVorgaben();

    // Two-body picking for a guide line / a bearing (world mode 8).
    void WaehleLeitLinie(const std::uint8_t& bAn);
    void WaehlePeilung(const std::uint8_t& bAn);
    // Picking bodies for trajectory previews (world mode 9).
    void WaehleGravBahn(const std::uint8_t& bAn);
    // Picking the jump target of the player's ship (world mode 10).
    void WaehleSprungZiel(const std::uint8_t& bAn);
    // Whether any picking mode runs.
    bool LaeuftModus() const;

    // Owner; not owned, not stored.
    CXYphorinAreaObj* pRegister = nullptr;
    std::uint8_t bMausGemerkt = 0;
    std::uint8_t bModusLaeuft1 = 0;
    std::uint8_t bModusLaeuft2 = 0;
    std::uint8_t bOhneOrtsAnzeige = 0;
    std::uint8_t bReserve = 0;
    std::uint8_t bLeitLinienWahl = 0;
    std::int32_t lPaarSchritt = 0;
    std::int32_t lVorschauWahl = 0;
    std::int32_t lSprungZielWahl = 0;
    std::int32_t lReserve = 0;
    std::int32_t lMausWertGemerkt = 0;
    std::int32_t lOrtsAnzeigeGemerkt = 0;
    std::int32_t lErsteId = 0;
    std::int32_t lZweiteId = 0;
    double dAuswahlWinkel = 0.0;
    double dAuswahlWert = 0.0;
    CXPunkt pkAuswahl1;
    CXPunkt pkSprungZiel;
    CXPunkt pkAuswahl3;
    CXPunkt pkAuswahl4;

private:
    // Leaves a running mode before another one starts.
    void VerlasseLaufenden();
    // The world-mode, mouse and readout part shared by all modes: it needs
    // the area's input handler. Entering sets the world mode given; leaving
    // sets world mode 1.
    void Umschalten(const bool& bAn, const int& lWeltModus);
};
