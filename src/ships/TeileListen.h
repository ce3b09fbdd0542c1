#pragma once
// Owned lists of the ship parts (cells, nozzles, picture names, condition
// parts, histories) and their bare archive records: a count, then each
// element's own record without flag or tag.

#include "foundation/CXBinOStream.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "foundation/LoescheObjektListe.h"

#include <cstdint>
#include <list>

class CXZustand;

using TeilPunkte = std::list<CXPunkt*>;
using TeilTexte = std::list<CXString*>;
using TeilZustaende = std::list<CXZustand*>;
using TeilVerlauf = std::list<double>;

// Deletes the list with its elements; the field becomes null.
template <class T>
void LoescheTeilListe(std::list<T*>*& pListe)
{
    if (pListe == nullptr)
        return;
    LoescheObjektListe(*pListe);
    delete pListe;
    pListe = nullptr;
}

inline void LoescheVerlauf(TeilVerlauf*& pListe)
{
    delete pListe;
    pListe = nullptr;
}

// Count (0 for a missing list), then the records; a null element writes a
// blank one so the count stays true.
template <class T>
void SchreibeTeilListe(CXBinOStream& ar, const std::list<T*>* pListe)
{
    if (pListe == nullptr)
    {
        ar.PutInt(0);
        return;
    }
    ar.PutInt(static_cast<std::int32_t>(pListe->size()));
    for (T* p : *pListe)
    {
        if (p != nullptr)
            p->Schreibe(ar);
        else
            T().Schreibe(ar);
    }
}

// A count of 0 leaves the field unchanged; otherwise a new list of that many
// elements replaces it. A list cut short is dropped whole.
template <class T>
void LiesTeilListe(CXBinOStream& ar, std::list<T*>*& pFeld)
{
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    if (ar.Failed() || anzahl <= 0 || !ar.CheckCount(anzahl, 4))
        return;
    auto* pNeu = new std::list<T*>;
    for (std::int32_t i = 0; i < anzahl && !ar.Failed(); ++i)
    {
        T* p = new T();
        p->Lies(ar);
        pNeu->push_back(p);
    }
    if (ar.Failed())
    {
        LoescheTeilListe(pNeu);
        return;
    }
    LoescheTeilListe(pFeld);
    pFeld = pNeu;
}

// Puts a value at the front of a history after dropping values from its back
// while it holds lMax or more.
inline void VerlaufNeu(TeilVerlauf* pListe, const double& d, const int& lMax)
{
    if (pListe == nullptr)
        return;
    while (!pListe->empty() && static_cast<int>(pListe->size()) >= lMax)
        pListe->pop_back();
    pListe->push_front(d);
}

// A list of new conditions of 1.0, one per point.
TeilZustaende* NeueZustaende(const TeilPunkte* pPunkte);
