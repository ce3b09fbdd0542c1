/*
 * Hands the registry's default markings on to bodies. Through the registry's owning field it first
 * settles the field's marking switch. It then copies the defaults into one target's markings, or
 * into those of every gravitational body and ship in the registry. For a broadcast it also sets
 * the display switch of each trajectory preview from trail kind 3. Without a registry or a field
 * it does nothing, not even the switch.
 */
#include "navigation/CXMarks.h"

#include "physics/CXAreaGrv.h"
#include "physics/CXFlgbahn.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXMobGeo.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

CXMarks::CXMarks()
{
    sKlassenName = "CXMarks";
    pRegister = nullptr;
}

CXMarks::~CXMarks() { pRegister = nullptr; }

CXMark* CXMarks::MarkVon(CXMobGeo* pKoerper) { return pKoerper != nullptr ? pKoerper->pMark : nullptr; }

void CXMarks::UebertrageAufKoerper(CXMobGeo* pZiel)
{
    if (pRegister == nullptr || pRegister->pBesitzer == nullptr)
        return;
    CXYphorinArea& feld = *pRegister->pBesitzer;

    std::uint8_t bSchalter = feld.SindMarkenAktiv();
    // Only a broadcast can raise the field's switch, and only when the trails, trail kinds 1, 2 or
    // 4, the rings or orbit observation are on; trail kind 3 does not count, and a switch already
    // at 1 is written back unchanged.
    if (pZiel == nullptr && bSchalter == 0)
    {
        if (bSpur == 1 || bSpurArt1 == 1 || bSpurArt2 == 1 || bSpurArt4 == 1 || bGravRinge == 1 ||
            bSystemerkennung == 1)
            bSchalter = 1;
    }
    feld.SetzeMarkenAktiv(bSchalter);

    if (pZiel != nullptr)
    {
        if (CXMark* pMark = MarkVon(pZiel))
            pMark->KopiereWerte(this);
        return;
    }
    for (CXAreaGrv* p : pRegister->lstGrv)
        if (CXMark* pMark = MarkVon(p))
            pMark->KopiereWerte(this);
    for (CXAreaMbl* p : pRegister->lstMbl)
        if (CXMark* pMark = MarkVon(p))
            pMark->KopiereWerte(this);
    // Every trajectory preview takes trail kind 3 as its display switch.
    if (auto* pVorschau = dynamic_cast<CXGrvFlugbahn*>(pRegister->pFlugbahn))
        for (CXFlgbahn* pBahn : pVorschau->pBahnen)
            pBahn->bKreuzung = bSpurArt3;
}
