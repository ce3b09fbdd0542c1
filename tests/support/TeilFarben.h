#pragma once
// The drawn parts of a body by name with the two colours of their source
// lists, to see which of them a damage report recolours, and a helper that
// gives a hand-made ship a named part.

#include "foundation/CXPkListe.h"
#include "physics/CXMobGeo.h"
#include "physics/CXMobPkL.h"

#include <string>
#include <vector>

struct TeilFarbe
{
    std::string sName;
    int lFarbe1 = 0;
    int lFarbe2 = 0;
    bool operator==(const TeilFarbe&) const = default;
};

inline std::vector<TeilFarbe> TeilFarben(const CXMobGeo& k)
{
    std::vector<TeilFarbe> v;
    if (k.pTeile != nullptr)
        for (const CXMobPkL* t : *k.pTeile)
            if (t->pQuelle != nullptr)
                v.push_back({t->pQuelle->sName.GetBuffer(), t->pQuelle->ucFarbe1, t->pQuelle->ucFarbe2});
    return v;
}

// The list with every part of the name (exact spelling) set to colour c.
inline std::vector<TeilFarbe> MitFarbe(std::vector<TeilFarbe> v, const std::string& sName, int c)
{
    for (TeilFarbe& f : v)
        if (f.sName == sName)
            f.lFarbe1 = f.lFarbe2 = c;
    return v;
}

// Adds a two-point part with its own look (colours 10 and 20) under the
// name; the body owns it.
inline CXPkListe* NenneTeil(CXMobGeo& k, const char* sName)
{
    auto* l = new CXPkListe(0);
    l->sName = CXString(sName);
    l->ucFarbe1 = 10;
    l->ucFarbe2 = 20;
    l->bEigeneDarstellung = 1;
    l->HaengeAn(new CXPunkt(0.0, 0.0));
    l->HaengeAn(new CXPunkt(5.0, 0.0));
    k.FuegeUmrissHinzu(l);
    return l;
}
