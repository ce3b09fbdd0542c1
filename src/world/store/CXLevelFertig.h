#pragma once
// Level-finished list: the level's end conditions, one latch per condition
// kind, a forced result and the level-end countdown. The world asks it once
// per step whether the level is over.
//
// The per-kind tests read the census and event flags of the area's object
// store; until those are kept, a condition holds only through its latch and
// the level ends through the forced result, the latches and the time and
// score rule.

#include "foundation/CXObjekt.h"

#include <cstdint>
#include <list>

class CXYphorinFeld;

class CXLvlFtg : public CXObjekt
{
public:
    CXLvlFtg();
    explicit CXLvlFtg(const int& lArt);
    ~CXLvlFtg() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Init();

    std::uint32_t ulObjektId = 0;
    std::int32_t lWert = 0;
    std::int32_t lArt = 0;
};

class CXLevelFertig : public CXObjekt
{
public:
    static constexpr int klSperren = 62;

    CXLevelFertig();
    ~CXLevelFertig() override;
    CXLevelFertig(const CXLevelFertig&) = delete;
    CXLevelFertig& operator=(const CXLevelFertig&) = delete;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Tag, owner, a new empty condition list, every latch, number and flag 0.
    void Init(CXYphorinFeld* pFeld);
    // Deletes every condition and the list; the list pointer becomes null.
    void LoescheBedingungen();
    // Back to the state of a new list (a level rebuild starts from it).
    void SetzeZurueck();
    // Inserts a condition of the kind at the front; nothing without a list.
    void FuegeBedingungHinzu(const int& lArt, const int& lWert = 0);

    // True once, when the level has ended and its countdown has run out.
    bool PruefeFertig(const bool& pausiert);

    CXYphorinFeld* pBesitzer = nullptr;
    std::list<CXLvlFtg*>* pBedingungen = nullptr;
    std::uint8_t bSperre[klSperren] = {};
    std::int32_t lErzwungen = 0;
    std::int32_t lFuellZiel2 = 0;
    std::int32_t lFuellZiel1 = 0;
    std::int32_t lEndeZaehler = 0;
    std::uint8_t bFertig = 0;
    std::uint8_t bGewonnen = 0;

private:
    void BeendeLevel(bool ergebnis);
};
