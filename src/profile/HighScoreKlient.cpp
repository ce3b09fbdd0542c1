/*
 * Client calls to the high-score service, built on a request helper, a record of named fields and
 * SchneideFeld, which takes fields off the front of a reply. The calls cover a reachability check,
 * a name test, reading a player's level points into level records, storing one level's points, and
 * parsing the best-points and ranking replies entry by entry. Storing first fetches the existing
 * record and changes only one level field plus the totals derived from all thirty, so the other
 * levels survive an upload.
 */
#include "profile/HighScoreKlient.h"

#include "profile/CXYphorinInet.h"
#include "profile/HighScoreProtokoll.h"

#include <cstddef>

namespace
{

// Sums of the level fields 1-10, 11-20 and 21-30, written into their
// subtotal fields; returns the total.
int SummiereLevel(HighScoreFelder& felder)
{
    int gesamt = 0;
    for (int gruppe = 0; gruppe < 3; ++gruppe)
    {
        // Each field is below 2^31; ten of them are summed in 64 bits and
        // held at the 32-bit limits, as are the totals.
        long long summe = 0;
        // Group g covers levels 10g + 1 to 10g + 10, and its sum goes into subtotal field g.
        for (int level = gruppe * 10 + 1; level <= gruppe * 10 + 10; ++level)
            summe += felder[static_cast<std::size_t>(FeldIndexLevel(level))].ToInt();
        summe = summe > 0x7FFFFFFFLL ? 0x7FFFFFFFLL : (summe < -0x7FFFFFFFLL - 1 ? -0x7FFFFFFFLL - 1 : summe);
        felder[static_cast<std::size_t>(FeldIndexSumme(gruppe))].Format("%d", static_cast<int>(summe));
        long long neu = static_cast<long long>(gesamt) + summe;
        neu = neu > 0x7FFFFFFFLL ? 0x7FFFFFFFLL : (neu < -0x7FFFFFFFLL - 1 ? -0x7FFFFFFFLL - 1 : neu);
        gesamt = static_cast<int>(neu);
    }
    return gesamt;
}

// More than one character of the reply is left: another entry follows.
bool WeitereEintraege(const CXString& rest) { return rest.GetLength() > 1; }

} // namespace

bool PruefeHighScoreServer()
{
    // No reply text is kept; the result is simply whether the request succeeded.
    CXYphorinInet inet;
    return SendeHighScoreAnfrage(gsSkriptHoleEintrag, {{"name", CXString()}}, nullptr);
}

bool IstSpielerNameVergeben(const CXString& sName, const CXString& sKennung)
{
    HighScoreFelder felder;
    // Without an answer or a record, the name counts as free; with a record it is taken only when
    // the stored identifier field differs from sKennung.
    if (!HoleHighScoreEintrag(sName, felder))
        return false;
    return !(felder[klFeldRechner] == sKennung);
}

int HoleLevelPunkte(const CXString& sName, const int& lLevel, SpielerLevel* aLevel)
{
    HighScoreFelder felder;
    // Without a record the result is 0 and aLevel is left untouched.
    if (!HoleHighScoreEintrag(sName, felder))
        return 0;
    if (aLevel)
    {
        // aLevel needs at least 31 entries: entry 0 gets the total and the previous total, and
        // entries 1 to 30 get the level fields.
        aLevel[0].lBester = felder[klFeldPunkte].ToInt();
        aLevel[0].lVorher = felder[klFeldPunkteAlt].ToInt();
        for (int level = 1; level <= 30; ++level)
            aLevel[level].lBester = felder[static_cast<std::size_t>(FeldIndexLevel(level))].ToInt();
    }
    // A level outside 1..30 still fills the records but returns 0.
    if (lLevel < 1 || lLevel > 30)
        return 0;
    return felder[static_cast<std::size_t>(FeldIndexLevel(lLevel))].ToInt();
}

bool SendeLevelPunkte(const CXString& sName, const CXString& sKennung, int, const int& lLevel, const int& lPunkte)
{
    HighScoreFelder felder;
    bool beantwortet = false;
    // gefunden tells whether a record exists, and beantwortet whether the service answered at all.
    const bool gefunden = HoleHighScoreEintrag(sName, felder, &beantwortet);
    // Without an answer the stored record is unknown; a store now would
    // replace it with this one level.
    if (!beantwortet)
        return false;
    if (gefunden)
        felder[klFeldPunkteAlt] = felder[klFeldPunkte];
    else
        felder[klFeldPunkteAlt] = "0";
    felder[klFeldRechner] = sKennung;
    felder[klFeldDatum] = DatumZeitText(13);
    if (lLevel >= 1 && lLevel <= 30)
        felder[static_cast<std::size_t>(FeldIndexLevel(lLevel))].Format("%d", lPunkte);
    // The total is recomputed over all thirty level fields, refreshing the three subtotals; levels
    // 1 and 2 at 3000 and 5000 with the rest 0 give 8000.
    felder[klFeldPunkte].Format("%d", SummiereLevel(felder));
    return SetzeHighScoreEintrag(sName, felder);
}

int HoleBestPunkte(CXString& sBesterGesamt, const int& lLevel, CXString& sBesterLevel, int& lLevelBestPunkte)
{
    // The outputs are cleared first, so a failed request leaves them empty or 0 and returns -1.
    sBesterGesamt.Empty();
    sBesterLevel.Empty();
    lLevelBestPunkte = 0;
    CXYphorinInet inet;
    CXString rest;
    // Level 0 asks for the ranking script; any other level asks for the best-points script.
    if (!SendeHighScoreAnfrage(lLevel == 0 ? gsSkriptRangliste : gsSkriptBestPunkte, {}, &rest))
        return -1;
    int besterGesamt = 0;
    while (WeitereEintraege(rest))
    {
        // An entry is the name, one skipped field and the total, followed by 35 more fields for a
        // level request.
        const CXString name = SchneideFeld(rest);
        SchneideFeld(rest);
        const int gesamt = SchneideFeld(rest).ToInt();
        // Only a strictly higher total replaces the name, so ties keep the earlier entry and
        // totals of 0 or below never set one.
        if (gesamt > besterGesamt)
        {
            besterGesamt = gesamt;
            sBesterGesamt = name;
        }
        if (lLevel > 0)
        {
            // Record positions 4 to 38.
            for (int position = 4; position <= 38; ++position)
            {
                const CXString feld = SchneideFeld(rest);
                // Reply position p carries record field p - 2; the strict comparison keeps the
                // first name on ties.
                if (lLevel <= 30 && position == FeldIndexLevel(lLevel) + 2 && feld.ToInt() > lLevelBestPunkte)
                {
                    lLevelBestPunkte = feld.ToInt();
                    sBesterLevel = name;
                }
            }
        }
    }
    return besterGesamt;
}

bool HoleRangliste(std::vector<CXString>& aZeilen, const int& lPlaetze, const CXString& sSpielerName)
{
    CXYphorinInet inet;
    CXString rest;
    if (!SendeHighScoreAnfrage(gsSkriptRangliste, {}, &rest))
        return false;
    // A reply shorter than two characters counts as a failure rather than an empty list.
    if (rest.GetLength() < 2)
        return false;
    int platz = 0;
    while (WeitereEintraege(rest))
    {
        // The place counter stops at the int maximum.
        if (platz < 0x7FFFFFFF)
            ++platz;
        const CXString name = SchneideFeld(rest);
        SchneideFeld(rest);
        const CXString punkte = SchneideFeld(rest);
        // Places below lPlaetze are listed, so 9 lists the first eight, plus the player's own line
        // wherever it ranks, with the name compared ignoring case.
        if (platz < lPlaetze || name.EqualsNoCase(sSpielerName))
        {
            CXString zeile;
            // The first place is framed by asterisks and the others by spaces, so the columns line
            // up.
            zeile.Format(platz == 1 ? "*% 3d.% 6s*% 12s" : " % 3d.% 6s % 12s", platz, punkte.GetBuffer(),
                         name.GetBuffer());
            aZeilen.push_back(zeile);
        }
    }
    // Lines are appended to aZeilen without clearing it, and the result is true even when no line
    // was added.
    return true;
}
