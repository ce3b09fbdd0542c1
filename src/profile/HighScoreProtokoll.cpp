/*
 * Talks to the high-score service over HTTP POST. Each request carries the control code and
 * percent-encoded fields to one of four scripts, and the reply body is split at commas.
 * HighScoreSchluessel names the 38 record positions and HighScoreKoerper builds the form body from
 * them. SendeHighScoreAnfrage posts the body using the host, port and deadline in
 * gHighScoreDienst. The record fetch and store functions are built on top of it.
 */
#include "profile/HighScoreProtokoll.h"

#include "platform/HttpAnfrage.h"
#include "profile/CXYphorinInet.h"

#include <cstdio>

// Every request reads this, so changing its host, port or deadline affects all later exchanges.
HighScoreDienst gHighScoreDienst;

const char* const gsSkriptHoleEintrag = "$PCSpiel$/Php/Yphorin3HighScoreGet.php";
const char* const gsSkriptSetzeEintrag = "$PCSpiel$/Php/Yphorin3HighScoreSet.php";
const char* const gsSkriptRangliste = "$PCSpiel$/Php/Yphorin3HighScore.php";
const char* const gsSkriptBestPunkte = "$PCSpiel$/Php/Yphorin3HighScoreHolBestPunkte.php";

std::string HighScoreSchluessel(int position)
{
    static const char* const kopf[] = {"name", "rechner", "punkte", "punktealt", "datum"};
    if (position >= 1 && position <= 5)
        return kopf[position - 1];
    if (position < 6 || position > 38)
        return std::string();
    // Positions 6 to 38: three groups of ten levels, each with its subtotal.
    const int gruppe = (position - 6) / 11;
    // Example: position 16 gives group 0, place 10 and the subtotal key "punkte01_10"; position 17
    // gives group 1, place 0 and "level11".
    const int stelle = (position - 6) % 11;
    char text[16];
    if (stelle == 10)
        std::snprintf(text, sizeof text, "punkte%02d_%02d", gruppe * 10 + 1, gruppe * 10 + 10);
    else
        std::snprintf(text, sizeof text, "level%02d", gruppe * 10 + stelle + 1);
    return text;
}

std::string KodiereFormWert(const std::string& wert)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string aus;
    aus.reserve(wert.size());
    for (const char z : wert)
    {
        const unsigned char c = static_cast<unsigned char>(z);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~')
            aus += z;
        else
        {
            aus += '%';
            // High nibble, then low nibble: a blank becomes "%20" and the byte 0xC3 becomes "%C3".
            aus += hex[c >> 4];
            aus += hex[c & 15];
        }
    }
    return aus;
}

std::string HighScoreKoerper(const std::vector<std::pair<std::string, CXString>>& felder)
{
    std::string koerper = "ktrlcd=" + KodiereFormWert(gHighScoreDienst.sKontrollCode);
    for (const auto& [schluessel, wert] : felder)
        koerper += "&" + schluessel + "=" + KodiereFormWert(wert.Std());
    return koerper;
}

bool SendeHighScoreAnfrage(const char* sSkript, const std::vector<std::pair<std::string, CXString>>& felder,
                           CXString* pKoerper)
{
    // Off-line: nothing leaves the machine.
    if (gHighScoreDienst.sHost.empty())
        return false;
    HttpPost anfrage;
    anfrage.sHost = gHighScoreDienst.sHost;
    anfrage.nPort = gHighScoreDienst.nPort;
    anfrage.sUri = std::string("/") + sSkript;
    anfrage.sKoerper = HighScoreKoerper(felder);
    anfrage.dFristSekunden = gHighScoreDienst.dFristSekunden;
    const HttpAntwort antwort = SendeHttpPost(anfrage);
    // Outside 200-299 the function returns before pKoerper is touched.
    if (antwort.lStatus < 200 || antwort.lStatus > 299)
    {
        std::printf("status: %d\n", antwort.lStatus);
        std::fflush(stdout);
        return false;
    }
    if (pKoerper)
        *pKoerper = CXString(antwort.sKoerper);
    return true;
}

CXString SchneideFeld(CXString& rest)
{
    const CXString feld = rest.LeftOf(",");
    // Removes the field and its comma: for "abc, def" the field is "abc", and the rest becomes
    // "def" after the trim.
    rest.Delete(0, feld.GetLength() + 1);
    rest.TrimLeft();
    return feld;
}

bool HoleHighScoreEintrag(const CXString& sName, HighScoreFelder& aFelder, bool* pBeantwortet)
{
    CXYphorinInet inet;
    CXString rest;
    const bool beantwortet = SendeHighScoreAnfrage(gsSkriptHoleEintrag, {{"name", sName}}, &rest);
    if (pBeantwortet)
        *pBeantwortet = beantwortet;
    if (!beantwortet)
        return false;
    // An empty reply: the service holds no record for the name.
    if (rest.IsEmpty())
        return false;
    // The reply starts with the name, which has no slot in aFelder; the next 37 fields fill
    // indexes 0 to 36.
    SchneideFeld(rest); // the name
    for (CXString& feld : aFelder)
        feld = SchneideFeld(rest);
    return true;
}

bool SetzeHighScoreEintrag(const CXString& sName, const HighScoreFelder& aFelder)
{
    CXYphorinInet inet;
    std::vector<std::pair<std::string, CXString>> felder;
    felder.reserve(38);
    felder.emplace_back("name", sName);
    // Index i is record position i + 2, so after the name, index 0 is sent as "rechner" and index
    // 36 as "punkte21_30".
    for (int i = 0; i < 37; ++i)
        felder.emplace_back(HighScoreSchluessel(i + 2), aFelder[static_cast<std::size_t>(i)]);
    return SendeHighScoreAnfrage(gsSkriptSetzeEintrag, felder, nullptr);
}
