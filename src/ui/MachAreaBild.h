#pragma once
// What the two create-object form records share: their built-in picture
// lists, the clamped picture choice, the kind text taken from the picture
// name and the picture text file read for it.

#include "foundation/CXString.h"

#include <cstdint>
#include <list>

class CXAreaDienste;
class CXTxtLeser;

namespace MachAreaBild
{
// A new list of new picture names.
std::list<CXString*>* BaueListe(const char* const* aszNamen, int lAnzahl);
void LoescheListe(std::list<CXString*>*& pListe);
// The index kept inside the list: below 0 gives 0, past the end the last.
std::int32_t Begrenze(const std::int32_t& lNr, const std::list<CXString*>* pListe);
// Entry lNr of the list (empty for an empty list).
CXString Eintrag(const std::list<CXString*>* pListe, const std::int32_t& lNr);
// The picture name without its five leading characters, in upper case.
CXString ArtAusBild(const CXString& sBild);
// Reads "./Texturen/_DiaBilder_/<bild>.txt" into the reader; a missing
// file leaves it empty.
void LiesBildText(CXTxtLeser* pLeser, const CXString& sBild);
// Releases a sprite instance of the owner's catalogue and clears it.
void GibSpriteFrei(CXAreaDienste* pBesitzer, std::int32_t& lInstanz);
} // namespace MachAreaBild
