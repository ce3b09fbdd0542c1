#pragma once
// Small helpers the task classes share: the object lookup by name and stored
// id, the kind check before a body is used as a ship, and the reach from a
// task's owner to its store, field conditions and services.

#include "foundation/CXString.h"

#include <cstdint>

class CXAreaDienste;
class CXAreaMbl;
class CXLevelFertig;
class CXMobile;
class CXYphorinAreaObj;

// The task's object: while ulId is 0 the name is looked up in the owner's
// store and the found body's id is kept; then the body is found by that id.
// Null when the owner, the store or the body is missing.
CXMobile* FindeAufgabenObjekt(const CXMobile* pBesitzer, const CXString& sObjekt, std::uint32_t& ulId);
// The body as a ship, or null when it is none (gravitational bodies run
// programs too).
CXAreaMbl* AlsSchiff(CXMobile* p);
// The owner's store, its field's level-finished conditions and its services;
// null where missing.
CXYphorinAreaObj* ObjekteVon(const CXMobile* p);
CXLevelFertig* LevelFertigVon(const CXMobile* p);
CXAreaDienste* DiensteVon(const CXMobile* p);
// The level-success flag of the store: ANDed with a task's success flag, or
// cleared with the level's result code set to -1 (the level is lost).
void MeldeErfolg(const CXMobile* p, const std::uint8_t& bErfolg);
void MeldeMisserfolg(const CXMobile* p);
// The store's found-object slots (CXYphorinAreaObj::klGefundenInnen or
// klGefundenAussen) record a body by its id; the teleport reads it back.
void MerkeGefunden(const CXMobile* pBesitzer, const int& lSlot, const CXMobile* pGefunden);
CXMobile* GibGefunden(const CXMobile* pBesitzer, const int& lSlot);
// The waits' counter text: the number twice and a name.
CXString ZaehlerText(const std::int32_t& n, const CXString& sName);
// One frame of the waits' grace count: while bGilt the rest counts down by
// one a frame, and a frame that finds it at 0 (or below) ends the wait
// (true); a frame without the condition sets the rest back to the start.
bool ZaehleFrist(const bool& bGilt, std::int32_t& lRestZahl, const std::int32_t& lStartZahl);
// Switches the extra switch of the store's default markings on (a value
// that is not 0 stays).
void SchalteZusatzAn(const CXMobile* pBesitzer);
