#pragma once
// The exchange with the on-line high-score service: where it is, how a
// request is sent and judged, the record of 38 text fields and the way every
// reply is cut into fields. Every exchange blocks the calling frame until the
// reply has arrived, the connection failed or the deadline ran out.

#include "foundation/CXString.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// Where the service is and how long an exchange may take. An empty host
// means off-line: no request is sent and every exchange fails silently.
struct HighScoreDienst
{
    std::string sHost;
    unsigned short nPort = 80;
    // Tells the service that a request comes from this program; never printed.
    std::string sKontrollCode = "YphorinHighScoreBS20061204";
    // Over connect, send and receive together.
    double dFristSekunden = 10.0;
};

// The settings every request uses; off-line by default.
extern HighScoreDienst gHighScoreDienst;

// Script paths, stored without the leading slash.
extern const char* const gsSkriptHoleEintrag;
extern const char* const gsSkriptSetzeEintrag;
extern const char* const gsSkriptRangliste;
extern const char* const gsSkriptBestPunkte;

// Record positions 2 to 38 ("rechner" to "punkte21_30"); index = position - 2.
using HighScoreFelder = std::array<CXString, 37>;
constexpr int klFeldRechner = 0;
constexpr int klFeldPunkte = 1;
constexpr int klFeldPunkteAlt = 2;
constexpr int klFeldDatum = 3;
// Index of level 1..30 in HighScoreFelder (the subtotals sit between).
constexpr int FeldIndexLevel(int level) { return 3 + level + (level - 1) / 10; }
// Index of the subtotal of levels 1-10 (0), 11-20 (1), 21-30 (2).
constexpr int FeldIndexSumme(int gruppe) { return 14 + 11 * gruppe; }

// Form key of record position 1..38 ("name", "rechner", ..., "punkte21_30").
std::string HighScoreSchluessel(int position);

// A form value percent-encoded: letters, digits and "-._~" stay, every other
// byte becomes "%" and two upper-case hex digits.
std::string KodiereFormWert(const std::string& wert);

// The form body: "ktrlcd=" and the control code, then "&key=value" for each
// field in order, every value encoded.
std::string HighScoreKoerper(const std::vector<std::pair<std::string, CXString>>& felder);

// Sends one POST to a script with the given fields after the control code.
// True for a status in 200-299; the body then goes to pKoerper when given.
// Any other status writes "status: <number>" on the standard output. Off-line
// nothing is sent or written and the result is false.
bool SendeHighScoreAnfrage(const char* sSkript, const std::vector<std::pair<std::string, CXString>>& felder,
                           CXString* pKoerper);

// Cuts the next field off the front of the remaining reply text: up to the
// first ",", then the comma, then leading blanks of the rest (unless only
// blanks remain). The field itself keeps its own blanks and line ends.
CXString SchneideFeld(CXString& rest);

// Fetches the record of a name. True when the status is in 200-299 and the
// reply is not empty; the fields 2 to 38 of the reply then fill aFelder
// (missing ones empty, extra ones ignored). On false aFelder is unchanged.
// pBeantwortet, when given, tells whether the service answered at all (an
// empty reply is an answer: no record for the name).
bool HoleHighScoreEintrag(const CXString& sName, HighScoreFelder& aFelder, bool* pBeantwortet = nullptr);
// Stores a record under a name; true for a status in 200-299.
bool SetzeHighScoreEintrag(const CXString& sName, const HighScoreFelder& aFelder);
