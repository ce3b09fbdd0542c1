#pragma once
// Level-finished list: the level's end conditions, one latch per condition
// kind, a forced result and the level-end countdown. The world asks it once
// per step whether the level is over.
//
// The per-kind tests read the census, event counters, progress values and
// event flags of the area's object store; a few kinds change the player's
// bonus points or the area's peace switch and let the walk go on.

#include "foundation/CXObjekt.h"

#include <cstdint>
#include <list>

class CXYphorinFeld;
class CXYphorinArea;
class CXYphorinWelt;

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
    // The adders the scene builders use; the number is the kind.
    void FuegeBedingung1Hinzu() { FuegeBedingungHinzu(1); }
    void FuegeBedingung3Hinzu() { FuegeBedingungHinzu(3); }
    void FuegeBedingung4Hinzu() { FuegeBedingungHinzu(4); }
    void FuegeBedingung5Hinzu() { FuegeBedingungHinzu(5); }
    void FuegeBedingung6Hinzu() { FuegeBedingungHinzu(6); }
    void FuegeBedingung8Hinzu() { FuegeBedingungHinzu(8); }
    void FuegeBedingung10Hinzu() { FuegeBedingungHinzu(10); }
    void FuegeBedingung11Hinzu() { FuegeBedingungHinzu(11); }
    void FuegeBedingung12Hinzu() { FuegeBedingungHinzu(12); }
    void FuegeBedingung22Hinzu() { FuegeBedingungHinzu(22); }
    void FuegeBedingung60Hinzu() { FuegeBedingungHinzu(60); }
    void FuegeBedingung61Hinzu() { FuegeBedingungHinzu(61); }
    void FuegeBedingung15Hinzu(const int& lWert) { FuegeBedingungHinzu(15, lWert); }
    void FuegeBedingung16Hinzu(const int& lWert) { FuegeBedingungHinzu(16, lWert); }
    void FuegeBedingung20Hinzu(const int& lWert) { FuegeBedingungHinzu(20, lWert); }
    // Percent 50: kind 57 and fill target 2 = 50; otherwise kind 55 and
    // fill target 2 = 100. Nothing without a list.
    void FuegeProzentBedingungHinzu(const int& lProzent);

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
    // Outcome of one condition's test.
    enum
    {
        klWeiter = 0,
        klEndet = 1,
        klVerloren = 2
    };
    static int PruefeArt(const CXLvlFtg& b, CXYphorinArea& area, CXYphorinWelt& welt);
    void BeendeLevel(bool ergebnis);
};
