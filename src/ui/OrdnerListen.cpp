/*
 * Reads, writes and empties lists of owned persistent objects by delegating to the shared
 * object-list helpers. Reading deletes whatever the list held before.
 */
#include "ui/OrdnerListen.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXObjekt.h"
#include "foundation/LoescheObjektListe.h"

void LeereOrdnerListe(std::list<CXObjekt*>& liste) { LoescheObjektListe(liste); }

void SchreibeOrdnerListe(CXBinOStream& ar, const std::list<CXObjekt*>& liste) { SchreibeObjektListe(ar, liste); }

void LiesOrdnerListe(CXBinOStream& ar, std::list<CXObjekt*>& liste, bool bLeereBehalten)
{
    // The old entries are deleted first, so a failed read leaves the list holding only the entries
    // read before the failure.
    LeereOrdnerListe(liste);
    std::int32_t lAnzahl = 0;
    ar.GetInt(lAnzahl);
    // Every entry takes at least its four-byte flag.
    if (lAnzahl <= 0 || ar.Failed() || !ar.CheckCount(lAnzahl, 4))
        return;
    for (std::int32_t i = 0; i < lAnzahl; ++i)
    {
        std::string sTag;
        CXObjekt* pObjekt = nullptr;
        // When no tag header is read, pObjekt stays null, and that entry is kept only when
        // bLeereBehalten is set.
        if (LiesObjektKopf(ar, sTag))
            pObjekt = ErzeugeUndLiesObjekt<CXObjekt>(ar, sTag);
        if (ar.Failed())
        {
            // On failure the partly read object is deleted and not added; entries already read
            // stay in the list.
            delete pObjekt;
            return;
        }
        if (pObjekt || bLeereBehalten)
            liste.push_back(pObjekt);
    }
}
