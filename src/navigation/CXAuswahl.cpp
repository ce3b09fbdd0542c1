// Target-picking selection: mode state, entering and leaving.

#include "navigation/CXAuswahl.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "navigation/CXPeilMessung.h"
#include "physics/CXGrvFlugbahn.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

// All fields start from the same values that SetzeVorgaben gives them, so resetting a selection
// and creating a new one give the same state.
CXAuswahl::CXAuswahl() { SetzeVorgaben(); }

CXAuswahl::~CXAuswahl() { pRegister = nullptr; }

void CXAuswahl::SetzeVorgaben()
{
    sKlassenName = "CXAuswahl";
    pRegister = nullptr;
    // Every flag and counter is set to 0, so no picking mode is running afterwards.
    bMausGemerkt = bModusLaeuft1 = bModusLaeuft2 = bOhneOrtsAnzeige = bReserve = bLeitLinienWahl = 0;
    lPaarSchritt = lVorschauWahl = lSprungZielWahl = lReserve = lMausWertGemerkt = lOrtsAnzeigeGemerkt = 0;
    lErsteId = lZweiteId = 0;
    dAuswahlWinkel = gdPi / 4.0;
    dAuswahlWert = 0.0;
    // All four points are set to gpkUngesetzt, the same value that marks them as not picked.
    for (CXPunkt* p : {&pkAuswahl1, &pkSprungZiel, &pkAuswahl3, &pkAuswahl4})
        p->SetzePunkt(gpkUngesetzt);
}

// The field order here must match Lies exactly, because the record has no tags. pRegister is not
// written and has to be set again after loading.
void CXAuswahl::Schreibe(CXBinOStream& ar)
{
    for (std::uint8_t b : {bMausGemerkt, bModusLaeuft1, bModusLaeuft2, bOhneOrtsAnzeige, bReserve, bLeitLinienWahl})
        ar.PutByte(b);
    for (std::int32_t l : {lPaarSchritt, lVorschauWahl, lSprungZielWahl, lReserve, lMausWertGemerkt,
                           lOrtsAnzeigeGemerkt, lErsteId, lZweiteId})
        ar.PutInt(l);
    ar.PutDouble(dAuswahlWinkel);
    ar.PutDouble(dAuswahlWert);
    for (CXPunkt* p : {&pkAuswahl1, &pkSprungZiel, &pkAuswahl3, &pkAuswahl4})
        p->Schreibe(ar);
}

void CXAuswahl::Lies(CXBinOStream& ar)
{
    for (std::uint8_t* b :
         {&bMausGemerkt, &bModusLaeuft1, &bModusLaeuft2, &bOhneOrtsAnzeige, &bReserve, &bLeitLinienWahl})
        ar.GetByte(*b);
    for (std::int32_t* l : {&lPaarSchritt, &lVorschauWahl, &lSprungZielWahl, &lReserve, &lMausWertGemerkt,
                            &lOrtsAnzeigeGemerkt, &lErsteId, &lZweiteId})
        ar.GetInt(*l);
    ar.GetDouble(dAuswahlWinkel);
    ar.GetDouble(dAuswahlWert);
    for (CXPunkt* p : {&pkAuswahl1, &pkSprungZiel, &pkAuswahl3, &pkAuswahl4})
        p->Lies(ar);
}

// A mode counts as running when bModusLaeuft1 is set or any of the three mode counters is
// non-zero. bModusLaeuft2 is not consulted.
bool CXAuswahl::LaeuftModus() const
{
    return bModusLaeuft1 != 0 || lPaarSchritt != 0 || lVorschauWahl != 0 || lSprungZielWahl != 0;
}

// The leave call is chosen by the counter that is set: a pair step leaves the guide line or the
// bearing, depending on bLeitLinienWahl. When only bModusLaeuft1 is set, the world mode is simply
// switched back to 1.
void CXAuswahl::VerlasseLaufenden()
{
    if (!LaeuftModus())
        return;
    const std::uint8_t aus = 0;
    if (lPaarSchritt != 0)
        bLeitLinienWahl != 0 ? WaehleLeitLinie(aus) : WaehlePeilung(aus);
    else if (lVorschauWahl != 0)
        WaehleGravBahn(aus);
    else if (lSprungZielWahl != 0)
        WaehleSprungZiel(aus);
    else
        Umschalten(false, 1);
}

void CXAuswahl::Umschalten(const bool& bAn, const int& lWeltModus)
{
    CXYphorinArea* pArea = pRegister != nullptr ? pRegister->pBesitzer : nullptr;
    // Without an owner area or its input handler the call returns before touching anything, so the
    // mode fields the caller has just set stay as they are.
    if (pArea == nullptr || pArea->GibEingaben() == nullptr)
        return;
    CXAreaDienste* pD = pArea->GibDienste();
    if (bAn)
    {
        // Entering over a running mode keeps what that one saved, so leaving
        // restores the state from before the first.
        if (bModusLaeuft1 == 0)
        {
            bMausGemerkt = pD != nullptr && pD->IstSpielZeigerSichtbar() ? 1 : 0;
            lOrtsAnzeigeGemerkt = pArea->lAnzeigeStufe;
        }
        bModusLaeuft1 = bModusLaeuft2 = 1;
        // The location readout is hidden while picking, and the mouse pointer is shown so bodies
        // can be clicked.
        pArea->lAnzeigeStufe = 0;
        if (pD != nullptr)
        {
            pD->SetzeZeigerSichtbar(true);
            pD->SetzeWeltModus(lWeltModus);
        }
        return;
    }
    // Mouse and readout are restored only when a mode saved them; a leave
    // without one would switch the readout off for good.
    if (bModusLaeuft1 != 0)
    {
        bModusLaeuft1 = bModusLaeuft2 = 0;
        pArea->lAnzeigeStufe = lOrtsAnzeigeGemerkt;
        if (pD != nullptr)
            pD->SetzeZeigerSichtbar(bMausGemerkt == 1);
    }
    if (pD != nullptr)
        pD->SetzeWeltModus(1);
}

// Entering first leaves any running mode, so that mode restores the mouse and readout before this
// one saves them. Calling it with a value other than 1 clears the pair state and leaves.
void CXAuswahl::WaehleLeitLinie(const std::uint8_t& bAn)
{
    if (bAn == 1)
        VerlasseLaufenden();
    bLeitLinienWahl = bAn == 1 ? 1 : 0;
    lPaarSchritt = bAn == 1 ? 1 : 0;
    lErsteId = lZweiteId = 0;
    Umschalten(bAn == 1, 8);
}

void CXAuswahl::WaehlePeilung(const std::uint8_t& bAn)
{
    if (bAn == 1)
        VerlasseLaufenden();
    bLeitLinienWahl = 0;
    lPaarSchritt = bAn == 1 ? 1 : 0;
    lErsteId = lZweiteId = 0;
    // The bearing measurement is created through the owner and its display switched on only when
    // the area has an input handler, which is the same condition Umschalten needs.
    if (bAn == 1 && pRegister != nullptr && pRegister->pBesitzer != nullptr &&
        pRegister->pBesitzer->GibEingaben() != nullptr)
        if (auto* p = dynamic_cast<CXPeilMessung*>(pRegister->ErzeugePeilMessung()))
            p->bPeilAnzeige = 1;
    Umschalten(bAn == 1, 8);
}

void CXAuswahl::WaehleGravBahn(const std::uint8_t& bAn)
{
    if (bAn == 1)
        VerlasseLaufenden();
    lVorschauWahl = bAn == 1 ? 1 : 0;
    lErsteId = 0;
    // Only the first picked id is cleared, because a trajectory preview uses just one.
    if (bAn == 1 && pRegister != nullptr && pRegister->pBesitzer != nullptr &&
        pRegister->pBesitzer->GibEingaben() != nullptr)
        if (auto* p = dynamic_cast<CXGrvFlugbahn*>(pRegister->ErzeugeGrvFlugbahn()))
            p->bAnzeige = 1;
    Umschalten(bAn == 1, 9);
}

void CXAuswahl::WaehleSprungZiel(const std::uint8_t& bAn)
{
    // Without a player ship the call returns at once, and the mode stays as it was. This applies
    // to leaving as well as entering.
    CXAreaMbl* pSpieler = pRegister != nullptr ? pRegister->FindeSpielerMbl() : nullptr;
    if (pSpieler == nullptr)
        return;
    if (pSpieler->pSprung == nullptr)
    {
        // A ship without a jump coil gets a message and the mode is not changed.
        pSpieler->Melde("Keine <GravSprungSpule> vorhanden!");
        return;
    }
    if (bAn == 1)
        VerlasseLaufenden();
    lSprungZielWahl = bAn == 1 ? 1 : 0;
    lErsteId = 0;
    Umschalten(bAn == 1, 10);
}
