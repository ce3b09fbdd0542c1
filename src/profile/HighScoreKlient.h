#pragma once
// What the rest of the program asks of the high-score service. Each
// operation sends one or two requests and keeps nothing between calls; a
// failed request writes its status line and the operation returns false, 0
// or -1 without changing the caller's data.

#include "foundation/CXString.h"
#include "profile/SpielerLevel.h"

#include <vector>

// True when the service answers a fetch for the empty name with a status in
// 200-299 (an empty reply counts as an answer).
bool PruefeHighScoreServer();

// True when the service holds a record for the name that another computer
// stored: its "rechner" field differs (byte for byte) from sKennung.
bool IstSpielerNameVergeben(const CXString& sName, const CXString& sKennung);

// Fetches the name's record into the level records (31 entries): entry 0
// takes "punkte" as lBester and "punktealt" as lVorher, entries 1-30 their
// level's points as lBester. Returns the points of the given level (1-30),
// else 0; 0 and nothing touched when the fetch fails.
int HoleLevelPunkte(const CXString& sName, const int& lLevel, SpielerLevel* aLevel);

// Submits the points of one level: fetches the name's record, replaces that
// level's field, recomputes the sums, keeps the fetched total as
// "punktealt" and stores the record under this computer's identifier. A
// name without a record starts a new one; when the fetch gets no answer
// nothing is stored and the result is false. The third argument is unused.
bool SendeLevelPunkte(const CXString& sName, const CXString& sKennung, int lUnbenutzt, const int& lLevel,
                      const int& lPunkte);

// The best total among the service's entries (ranking for level 0, full
// records otherwise) with its holder; for a level 1-30 also the best points
// of that level with their holder. -1 when the request fails (outputs
// cleared); earlier entries win ties.
int HoleBestPunkte(CXString& sBesterGesamt, const int& lLevel, CXString& sBesterLevel, int& lLevelBestPunkte);

// Appends the ranking lines of the places below lPlaetze and of every entry
// of the player's name (letter case ignored) to aZeilen, formatted
// "*% 3d.% 6s*% 12s" for place 1 and " % 3d.% 6s % 12s" otherwise. False
// when the request fails or the reply is shorter than two characters.
bool HoleRangliste(std::vector<CXString>& aZeilen, const int& lPlaetze, const CXString& sSpielerName);
