/*
 * Helpers for picture-name lists, held as heap lists of heap strings: building one from a C array,
 * deleting it, clamping an index, reading an entry by position, deriving a kind text from a name,
 * loading a picture's text file, and releasing a sprite instance. Whoever holds the list pointer
 * owns the list and its strings; LoescheListe frees both and nulls the pointer.
 */
#include "ui/MachAreaBild.h"

#include "foundation/CXTxtLeser.h"
#include "foundation/Konstanten.h"
#include "foundation/LoescheObjektListe.h"
#include "graphics/CXSprite.h"
#include "graphics/CXZeichnen.h"
#include "world/field/CXAreaDienste.h"

#include <iterator>

namespace MachAreaBild
{
std::list<CXString*>* BaueListe(const char* const* aszNamen, int lAnzahl)
{
    // The caller owns the new list and every string in it and releases them with LoescheListe.
    // aszNamen must hold lAnzahl readable entries.
    auto* liste = new std::list<CXString*>();
    for (int i = 0; i < lAnzahl; ++i)
        liste->push_back(new CXString(aszNamen[i]));
    return liste;
}

void LoescheListe(std::list<CXString*>*& pListe)
{
    if (pListe)
        LoescheObjektListe(*pListe);
    delete pListe;
    // Nulling the caller's pointer makes a second call do nothing.
    pListe = nullptr;
}

std::int32_t Begrenze(const std::int32_t& lNr, const std::list<CXString*>* pListe)
{
    const std::int32_t n = pListe ? static_cast<std::int32_t>(pListe->size()) : 0;
    // With a 3-entry list, -1 maps to 0 and 5 maps to 2. A null or empty list gives 0 for any
    // index.
    if (lNr < 0 || n == 0)
        return 0;
    return lNr >= n ? n - 1 : lNr;
}

CXString Eintrag(const std::list<CXString*>* pListe, const std::int32_t& lNr)
{
    if (!pListe || lNr < 0 || lNr >= static_cast<std::int32_t>(pListe->size()))
        return CXString();
    // std::list has no random access, so reaching entry lNr walks lNr steps.
    auto it = pListe->begin();
    std::advance(it, lNr);
    return **it;
}

CXString ArtAusBild(const CXString& sBild)
{
    // "abcdeFeld" gives "FELD". A name of five characters or fewer gives an empty text.
    if (sBild.GetLength() <= 5)
        return CXString();
    CXString art = sBild.Mid(5);
    art.MakeUpper();
    return art;
}

void LiesBildText(CXTxtLeser* pLeser, const CXString& sBild)
{
    if (!pLeser || sBild.IsEmpty())
        return;
    CXString pfad;
    pfad.Format("%s/%s/%s.%s", gsOrdnerTexturen.GetBuffer(), "_DiaBilder_", sBild.GetBuffer(), "txt");
    pLeser->LiesDatei(pfad);
}

void GibSpriteFrei(CXAreaDienste* pBesitzer, std::int32_t& lInstanz)
{
    // Instance 0 counts as none. The id is set to 0 even when there is no owner or sprite
    // catalogue, so a repeat call does nothing.
    if (lInstanz == 0)
        return;
    CXZeichnen* z = pBesitzer ? pBesitzer->GibZeichnen() : nullptr;
    if (z && z->pSprite)
        z->pSprite->EntferneInstanz(static_cast<std::uint32_t>(lInstanz));
    lInstanz = 0;
}
} // namespace MachAreaBild
