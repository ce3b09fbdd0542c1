#pragma once
// Small helpers the command table's handler sets share: the world's active
// play area, playing an effect sound and flipping a switch byte.

#include "sound/CXKrachVrw.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"

#include <cstdint>

namespace befehle
{
inline CXYphorinArea* AktiveArea(const CXYphorinWelt* welt)
{
    return welt ? dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld) : nullptr;
}

// The named effect sound, when the world has its effect set.
inline void Spiele(CXYphorinWelt& welt, const char* szName)
{
    if (welt.pKrach)
        welt.pKrach->Spiele(szName, true);
}

inline std::uint8_t Kehre(const std::uint8_t& b) { return b ? 0 : 1; }
} // namespace befehle
