#pragma once
// What the tests of the ship family writers read from a filled ship-type
// definition: hit codes, the part outlines, name lists, and fresh targets.

#include "definitions/CXDefAreaMbl.h"
#include "foundation/CXBinOStream.h"

#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace schifftyp
{

// A fresh target of the type and base size, as the built-in table hands it on.
inline std::unique_ptr<CXDefAreaMbl> Ziel(std::int32_t lTyp, double s)
{
    auto p = std::make_unique<CXDefAreaMbl>();
    p->SetzeTyp(lTyp);
    p->SetzeGroesse(s);
    return p;
}

inline std::vector<int> Codes(const CXDefAreaMbl& d)
{
    std::vector<int> v;
    if (d.pHauptUmriss && d.pHauptUmriss->pListe)
        for (const CXPunkt* p : *d.pHauptUmriss->pListe)
            v.push_back(p->lArt);
    return v;
}

// Runs of equal codes written as (code, count) pairs.
inline std::vector<int> Folge(std::initializer_list<std::pair<int, int>> laeufe)
{
    std::vector<int> v;
    for (const auto& [code, n] : laeufe)
        v.insert(v.end(), static_cast<std::size_t>(n), code);
    return v;
}

// The i-th hit circle (0-based).
inline const CXPunkt& Kreis(const CXDefAreaMbl& d, int i)
{
    auto it = d.pHauptUmriss->pListe->begin();
    std::advance(it, i);
    return **it;
}

struct Teil
{
    std::string sBild;
    std::string sName;
    int lLayer;
    int lFarbe;
    int lPunkte;
    bool operator==(const Teil&) const = default;
};

inline std::vector<Teil> Teile(const CXDefAreaMbl& d)
{
    std::vector<Teil> v;
    for (const CXPkListe* l : d.pUmrisse)
    {
        const CXPunkt* p = l->Anzahl() > 0 ? l->pListe->front() : nullptr;
        v.push_back({p ? p->sName.Std() : std::string(), l->sName.Std(), l->lLayer, l->ucFarbe1, l->Anzahl()});
    }
    return v;
}

inline std::vector<std::string> Namen(const CXDefAreaMbl::TextListe* l)
{
    std::vector<std::string> v;
    if (l)
        for (const CXString* s : *l)
            v.push_back(s->Std());
    return v;
}

inline int Anzahl(const CXDefAreaMbl::PunktListe* l) { return l ? static_cast<int>(l->size()) : -1; }

inline const CXPunkt& Erster(const CXDefAreaMbl::PunktListe* l) { return *l->front(); }

inline std::string Satz(CXDefAreaMbl& d)
{
    CXMemoryS ms;
    d.Schreibe(ms);
    return ms.Bytes();
}

} // namespace schifftyp
