#pragma once
// Input source for tests: keys, buttons and the pointer are set by the test;
// pointer moves are recorded.

#include "platform/Eingabe.h"

#include <set>
#include <utility>
#include <vector>

class FakeEingabe : public EingabeQuelle
{
public:
    FakeEingabe() { SetzeEingabeQuelle(this); }
    ~FakeEingabe() override { SetzeEingabeQuelle(nullptr); }

    bool TasteGedrueckt(int taste) override { return tasten.count(taste) > 0; }
    bool MausTasteGedrueckt(int taste) override { return knoepfe.count(taste) > 0; }
    void MausPosition(const sf::Window*, int& px, int& py) override
    {
        px = x;
        py = y;
    }
    void SetzeMausPosition(const sf::Window*, int px, int py) override
    {
        bewegungen.emplace_back(px, py);
        x = px;
        y = py;
    }

    std::set<int> tasten;
    std::set<int> knoepfe;
    int x = 0;
    int y = 0;
    std::vector<std::pair<int, int>> bewegungen;
};
