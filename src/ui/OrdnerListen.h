#pragma once
// Archive helpers of the folder and record tree: lists of owned objects of
// any persistent class.

#include <list>

class CXBinOStream;
class CXObjekt;

// Deletes every entry (null entries included) and empties the list.
void LeereOrdnerListe(std::list<CXObjekt*>& liste);
// Writes the count and each entry: int32 1, tag and record, or int32 0.
void SchreibeOrdnerListe(CXBinOStream& ar, const std::list<CXObjekt*>& liste);
// Replaces the list's entries by those read. With bLeereBehalten an entry
// that gives no object keeps its place as a null entry; otherwise it adds
// nothing. The count is bounded by the bytes left, and an unknown tag fails
// the stream (its record cannot be skipped), which ends the reading.
void LiesOrdnerListe(CXBinOStream& ar, std::list<CXObjekt*>& liste, bool bLeereBehalten);
