#pragma once
// For the scene tests: a window-less 1000 x 800 world (in the working
// folder of SzenenOrdner.h), its scripted random pool, ticker lines and
// level-finished conditions.

#include "foundation/CXInfo.h"
#include "foundation/CXZufall.h"
#include "graphics/CXSfmlWindow.h"
#include "support/SzenenOrdner.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline std::unique_ptr<CXYphorinWelt> NeueWelt()
{
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    welt->dTakt = 40.0;
    return welt;
}

inline CXYphorinArea& Area(CXYphorinWelt& welt) { return *dynamic_cast<CXYphorinArea*>(welt.pAktivesFeld); }

// The pool hands out the given values first, then v for a long time.
inline void SetzePool(CXYphorinWelt& welt, std::vector<double> erste, double v = 50.0)
{
    auto werte = std::make_unique<std::deque<double>>(erste.begin(), erste.end());
    werte->insert(werte->end(), 200000, v);
    welt.pZufall->pWerte = std::move(werte);
}

// The ticker's lines in the order they were posted.
inline std::vector<std::string> Zeilen(const CXYphorinWelt& welt)
{
    std::vector<std::string> z;
    for (auto it = welt.pInfo->lstMeldungen.rbegin(); it != welt.pInfo->lstMeldungen.rend(); ++it)
        z.emplace_back((*it)->GetBuffer());
    return z;
}

// The level-finished conditions as kind and value.
inline std::vector<std::pair<int, int>> Bedingungen(CXYphorinWelt& welt)
{
    std::vector<std::pair<int, int>> b;
    for (const CXLvlFtg* f : *welt.pAktivesFeld->pLevelFertig->pBedingungen)
        b.emplace_back(f->lArt, f->lWert);
    return b;
}
