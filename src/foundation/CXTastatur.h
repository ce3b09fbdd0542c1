#pragma once
// Keyboard polled once per frame over the 101 keys of sf::Keyboard: held
// frames, released markers, typed text and key tokens ("^ESC", "^F1"), laid
// out for a German keyboard.

#include "foundation/CXString.h"

#include <cstdint>

class CXTastatur
{
public:
    static constexpr int kTasten = 101;

    CXTastatur();
    CXTastatur(const CXTastatur&) = delete;
    CXTastatur& operator=(const CXTastatur&) = delete;
    virtual ~CXTastatur();

    // Clears the whole key table.
    void LoescheTasten();
    // The per-frame poll; the result is bAktivitaet.
    bool Abfrage();

    // Token of a key, plain or with Shift, Ctrl or Alt held; empty for keys
    // without one. Sets typing when the key types its token into the text.
    static CXString Zeichen(int taste, bool umgeschaltet, bool& tippt);

    struct Taste
    {
        std::int32_t lGehalten = 0; // frames held
        std::int32_t lLosgelassen = 0; // 1 once released, until cleared
        std::int32_t lAnzahl = 0; // releases (wraps at 2^32)
    };
    Taste tabTasten[kTasten];

    CXString sZeichen;
    CXString sText;
    std::int32_t lLosgelassen = -1;
    std::int32_t lGedrueckt = -1;
    std::uint8_t bAktiv = 1;
    std::uint8_t bAktivitaet = 0;
    std::uint8_t bAlt = 0;
    std::uint8_t bStrg = 0;
    std::uint8_t bUmschalt = 0;
    std::uint8_t bTextGeaendert = 0;
    // A key press that the window reported since the last look: a tap that
    // ends between two polls is still activity.
    std::uint8_t bDruckGemeldet = 0;
    // Answers whether a press was reported and forgets it.
    bool NimmGemeldetenDruck();
};
