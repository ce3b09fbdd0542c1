/*
 * Implements the profile's own state handling and scoring: defaults with a single service check,
 * archive writing and reading in one fixed field order, skill learning over the eighteen
 * categories, and the score functions that fill the level blocks. Levels 1 to 8 use the full
 * blocks in aWertung with a tank term; levels 9 and 10 use the short blocks in aWertungKurz
 * without one. WerteLevel writes a level's terms and sum, and GibPunktSumme reads that sum back.
 * The level records in aLevel are indexed by level number itself, not by level minus 1.
 */
#include "profile/CXSpieler.h"

#include "foundation/CXBinOStream.h"
#include "foundation/LoescheObjektListe.h"
#include "foundation/Mathe.h"
#include "profile/CXYphorinHighScore.h"
#include "profile/CXYphorinInet.h"
#include "profile/HighScoreKlient.h"

#include <algorithm>
#include <cmath>
#include <new>

// SetzeBlockZurueck copies the entry of level n from index n - 1 into the block's base points.
const std::int32_t gaLevelBasisPunkte[10] = {2500, 5000, 1750, 3000, 6000, 3000, 3000, 6000, 2500, 7200};

// SetzeVorgaben copies these into the categories by index, so entries 13 to 17 must stay in line
// with klErfolg, klVersagen, klErfahrung and klGesamt.
const char* const gasKategorieNamen[CXSpieler::klKategorien] = {
    "DENKEN",    "WISSEN",   "ALLGEMEIN",  "MATHE",     "GEOMETRIE",    "PHYSIK",
    "CHEMIE",    "BIOLOGIE", "ASTRONOMIE", "TECHNIK",   "ORGANISATION", "DIPLOMATIE",
    "REAGIEREN", "ERFOLG",   "VERSAGEN",   "ERFAHRUNG", "GESUNDHEIT",   "GESAMT",
};

namespace
{
// Path factor of the score functions: level 1 counts every fourth unit of
// distance, the others every second.
double WegeFaktor(int lLevelNr) { return lLevelNr == 1 ? 0.25 : 0.5; }

// The 32-bit sum of the terms, wrapping like the machine does.
std::int32_t Summe32(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e)
{
    // Unsigned addition wraps modulo 2^32 without overflow; the cast back gives the
    // two's-complement value, e.g. 2147483647 + 1 yields -2147483648.
    const std::uint32_t s = static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b) +
                            static_cast<std::uint32_t>(c) + static_cast<std::uint32_t>(d) +
                            static_cast<std::uint32_t>(e);
    return static_cast<std::int32_t>(s);
}

// trunc(sqrt(a x b)) with the product taken as an unsigned 32-bit number.
std::int32_t WurzelProdukt(std::int32_t a, std::int32_t b)
{
    // The product wraps in unsigned arithmetic, so the root never sees a negative; 50 and 80 give
    // the root of 4000, about 63.2, truncated to 63.
    const std::uint32_t p = static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b);
    return GanzTeil(std::sqrt(static_cast<double>(p)));
}

// Reads past n int32 values (stops early on a broken archive).
void UeberspringeInts(CXBinOStream& ar, std::int64_t n)
{
    std::int32_t rest = 0;
    // Checking Failed on each step ends a huge skip count at once when the archive runs short.
    for (std::int64_t i = 0; i < n && !ar.Failed(); ++i)
        ar.GetInt(rest);
}
}

CXSpieler::CXSpieler()
{
    sKlassenName = "CXSpieler";
    // The world constructor delegates here, so the defaults are in place before it sets the world
    // and the names.
    SetzeVorgaben();
}

CXSpieler::CXSpieler(CXYphorinWelt* pW, const CXString& anrede, const CXString& name) : CXSpieler()
{
    pWelt = pW;
    sAnrede = anrede;
    sSpielerName = name;
}

CXSpieler::~CXSpieler()
{
    // A high-score object left from a request and any object lists are freed with the profile.
    delete pHighScore;
    pHighScore = nullptr;
    pWelt = nullptr;
    LeereListen();
}

void CXSpieler::SetzeVorgaben()
{
    sKlassenName = "CXSpieler";
    pWelt = nullptr;
    // The one on-line test of the profile's lifetime; off-line (no service
    // host set) it sends nothing and gives 0.
    delete pHighScore;
    // The old object is deleted first because SetzeVorgaben may run on a live profile; the new one
    // exists only around the check and is deleted right after, so pHighScore is null on return.
    pHighScore = new (std::nothrow) CXYphorinHighScore();
    {
        CXYphorinInet inet;
        // bOnline is 1 only when PruefeHighScoreServer reports success.
        bOnline = PruefeHighScoreServer() ? 1 : 0;
    }
    delete pHighScore;
    pHighScore = nullptr;
    LeereListen();

    sAnrede = ".";
    sSpielerName = ".";
    sBesterGesamt.Empty();
    sBesterLevel.Empty();

    bAntwort = 0;
    lReserve = 0;
    lHoechsterLevel = 0;
    lBonus = 0;
    lLevelBestPunkte = 0;
    lBestPunkte = 0;

    // pWelt is null at this point, so by its declared contract the reset also clears the level
    // records and the last score.
    SetzeWertungZurueck();

    for (int i = 0; i < klKategorien; ++i)
    {
        // Every category starts at 50 with a count of 0; the start table receives the same values.
        aKategorie[i].lWert = 50;
        aKategorie[i].lAnzahl = 0;
        aKategorie[i].sName = gasKategorieNamen[i];
        aKategorieStart[i] = aKategorie[i];
    }
}

void CXSpieler::LeereListen()
{
    // The pointers are visited by address so each can be nulled after its list is deleted; null
    // lists are skipped, so a second call does nothing.
    for (std::list<CXObjekt*>** pp : {&pListe1, &pListe2, &pListe3})
    {
        if (!*pp)
            continue;
        LoescheObjektListe(**pp);
        delete *pp;
        *pp = nullptr;
    }
}

void CXSpieler::Schreibe(CXBinOStream& ar)
{
    // Order: category count, current pairs, start pairs, four strings, nine integers, level count,
    // level records, answer byte; Lies reads exactly this order, so both must change together.
    ar.PutInt(klKategorien);
    for (const SpielerKategorie& k : aKategorie)
        ar.PutInt(k.lWert).PutInt(k.lAnzahl);
    for (const SpielerKategorie& k : aKategorieStart)
        ar.PutInt(k.lWert).PutInt(k.lAnzahl);
    sAnrede.Schreibe(ar);
    sSpielerName.Schreibe(ar);
    sBesterGesamt.Schreibe(ar);
    sBesterLevel.Schreibe(ar);
    for (std::int32_t v : {lBonus, lLevelBestPunkte, lReserve, lHoechsterLevel, lLetztePunkte, lBestPunkte,
                           lPunkte01_10, lPunkte11_20, lPunkte21_30})
        ar.PutInt(v);
    ar.PutInt(klLevel);
    for (SpielerLevel& l : aLevel)
    {
        l.sName.Schreibe(ar);
        ar.PutInt(l.lMal).PutInt(l.lBester).PutInt(l.lLevelNr).PutInt(l.lVorher);
    }
    ar.PutByte(bAntwort);
}

void CXSpieler::Lies(CXBinOStream& ar)
{
    // Counts beyond the tables are clamped; the surplus entries of a longer
    // record are read past, so the fields after them stay in step.
    std::int32_t n = 0;
    ar.GetInt(n);
    // Example: a count of 20 reads 18 pairs into each table and skips 2 x (20 - 18) = 4 ints after
    // each; a negative count reads and skips nothing.
    const int kat = std::clamp(n, 0, static_cast<std::int32_t>(klKategorien));
    const std::int64_t katRest = n > kat ? 2 * (static_cast<std::int64_t>(n) - kat) : 0;
    for (int i = 0; i < kat; ++i)
        ar.GetInt(aKategorie[i].lWert).GetInt(aKategorie[i].lAnzahl);
    UeberspringeInts(ar, katRest);
    for (int i = 0; i < kat; ++i)
        ar.GetInt(aKategorieStart[i].lWert).GetInt(aKategorieStart[i].lAnzahl);
    UeberspringeInts(ar, katRest);

    sAnrede.Lies(ar);
    sSpielerName.Lies(ar);
    sBesterGesamt.Lies(ar);
    sBesterLevel.Lies(ar);
    for (std::int32_t* v : {&lBonus, &lLevelBestPunkte, &lReserve, &lHoechsterLevel, &lLetztePunkte, &lBestPunkte,
                            &lPunkte01_10, &lPunkte11_20, &lPunkte21_30})
        ar.GetInt(*v);

    ar.GetInt(n);
    const int lev = std::clamp(n, 0, static_cast<std::int32_t>(klLevel));
    for (int i = 0; i < lev; ++i)
    {
        SpielerLevel& l = aLevel[i];
        l.sName.Lies(ar);
        ar.GetInt(l.lMal).GetInt(l.lBester).GetInt(l.lLevelNr).GetInt(l.lVorher);
    }
    // Level records beyond the 31 slots go into a throwaway name and four skipped ints; the loop
    // ends early on a failed archive.
    for (std::int64_t i = lev; i < n && !ar.Failed(); ++i)
    {
        CXString name;
        name.Lies(ar);
        UeberspringeInts(ar, 4);
    }
    ar.GetByte(bAntwort);
}

void CXSpieler::LerneDazu(const int& lKategorie, const int& lPunkte)
{
    // An index outside 0..17 changes nothing, not even a count.
    if (lKategorie < 0 || lKategorie >= klKategorien)
        return;
    SpielerKategorie& k = aKategorie[lKategorie];
    // The new value is the geometric mean of old value and score: 50 and 72 give the root of 3600,
    // which is 60.
    k.lWert = WurzelProdukt(k.lWert, lPunkte);
    ++k.lAnzahl;

    // Scores 0..25 move VERSAGEN; higher scores move ERFOLG, and so does a negative score, because
    // as an unsigned number it is above 25.
    SpielerKategorie& f = aKategorie[static_cast<std::uint32_t>(lPunkte) <= 25u ? klVersagen : klErfolg];
    f.lWert = WurzelProdukt(lPunkte, f.lWert);
    ++f.lAnzahl;

    SpielerKategorie& e = aKategorie[klErfahrung];
    // ERFAHRUNG moves towards the GESAMT value from before this result, since GESAMT is only
    // recomputed below.
    e.lWert = WurzelProdukt(e.lWert, aKategorie[klGesamt].lWert);
    ++e.lAnzahl;

    // "GESAMT": the weighted geometric mean of all eighteen; a count of 100
    // doubles a category's weight at most. A running product that has sunk
    // below 0.001 (a value of 0) starts over with the next factor.
    double summe = 0.0;
    double produkt = 0.0;
    for (const SpielerKategorie& c : aKategorie)
    {
        // Count 0 gives weight 1.0, count 50 gives 1.5, and count 100 or more gives 2.0; a
        // negative count, read as unsigned, gives 2.0.
        const double w = std::min(1.0 + static_cast<double>(static_cast<std::uint32_t>(c.lAnzahl)) / 100.0, 2.0);
        summe += w;
        const double faktor = std::pow(static_cast<double>(c.lWert), w);
        // Because produkt starts at 0, the first factor always replaces it.
        if (produkt >= 0.001)
            produkt *= faktor;
        else
            produkt = faktor;
    }
    SpielerKategorie& g = aKategorie[klGesamt];
    if (produkt > 0.0)
    {
        // The root with the weight sum undoes the weights; the truncated mean plus 1 is stored, so
        // 60 stores 61, and a mean of 99 or more stores 100.
        const int t = GanzTeil(std::pow(produkt, 1.0 / summe));
        g.lWert = t >= 99 ? 100 : t + 1;
    }
    else
        g.lWert = 0;
    ++g.lAnzahl;
}

int CXSpieler::WerteLevel(const int& lLevelNr, const double& dTank, const int& lFrames, const int& lStrecke)
{
    if (lLevelNr < 1 || lLevelNr > 10)
        return 0;
    // Level 9 maps to short block 0 and level 10 to short block 1.
    const bool kurz = lLevelNr > klWertungen;
    std::int32_t& summe = kurz ? aWertungKurz[lLevelNr - 9].lPunktSumme : aWertung[lLevelNr - 1].lPunktSumme;
    if (lFrames < 0)
    {
        summe = 0;
        // On this path the terms and lLetztePunkte are left as they were.
        return lFrames;
    }
    std::int32_t basis = 0, zeit = 0, wege = 0, tank = 0;
    // Time costs half a point per frame, so 600 frames give -300; 400 units of distance give -100
    // on level 1 and -200 on the others.
    zeit = GanzTeil(-static_cast<double>(lFrames) * 0.5);
    wege = GanzTeil(-static_cast<double>(lStrecke) * WegeFaktor(lLevelNr));
    if (kurz)
    {
        LevelWertungKurz& b = aWertungKurz[lLevelNr - 9];
        b.lZeitPunkte = zeit;
        b.lWegePunkte = wege;
        basis = b.lBasisPunkte;
    }
    else
    {
        LevelWertung& b = aWertung[lLevelNr - 1];
        // With the reference 200 that SetzeBlockZurueck sets, a tank of 210 scores 3000 and 190
        // scores -3000.
        b.lTankPunkte = tank = GanzTeil((dTank - b.dTankBezug) * 300.0);
        b.lZeitPunkte = zeit;
        b.lWegePunkte = wege;
        basis = b.lBasisPunkte;
    }
    // Example: base 2500, bonus 0, tank 3000, path -100 and time -300 give 5100; any sum below 1,
    // including a wrapped one, becomes 1.
    const std::int32_t s = Summe32(basis, lBonus, tank, wege, zeit);
    const std::int32_t punkte = s > 1 ? s : 1;
    lLetztePunkte = punkte;
    summe = punkte;
    return punkte;
}

int CXSpieler::WerteLevel01(const double& t, const int& f, const int& s) { return WerteLevel(1, t, f, s); }
int CXSpieler::WerteLevel02(const double& t, const int& f, const int& s) { return WerteLevel(2, t, f, s); }
int CXSpieler::WerteLevel03(const double& t, const int& f, const int& s) { return WerteLevel(3, t, f, s); }
int CXSpieler::WerteLevel04(const double& t, const int& f, const int& s) { return WerteLevel(4, t, f, s); }
int CXSpieler::WerteLevel05(const double& t, const int& f, const int& s) { return WerteLevel(5, t, f, s); }
int CXSpieler::WerteLevel06(const double& t, const int& f, const int& s) { return WerteLevel(6, t, f, s); }
int CXSpieler::WerteLevel07(const double& t, const int& f, const int& s) { return WerteLevel(7, t, f, s); }
int CXSpieler::WerteLevel08(const double& t, const int& f, const int& s) { return WerteLevel(8, t, f, s); }
int CXSpieler::WerteLevel09(const double& t, const int& f, const int& s) { return WerteLevel(9, t, f, s); }
int CXSpieler::WerteLevel10(const double& t, const int& f, const int& s) { return WerteLevel(10, t, f, s); }

void CXSpieler::SetzeBlockZurueck(const int& lLevelNr, const int& lBest)
{
    // Reached only through the five wrappers with levels 1..5; the block uses index level - 1,
    // while the level record uses the level number itself.
    LevelWertung& b = aWertung[lLevelNr - 1];
    // Assigning a fresh block clears every term and sum before the base points and the tank
    // reference are set.
    b = LevelWertung();
    b.lBasisPunkte = gaLevelBasisPunkte[lLevelNr - 1];
    b.dTankBezug = 200.0;
    lBonus = 0;
    // A best of 0 leaves the stored best points unchanged.
    if (lBest != 0)
        aLevel[lLevelNr].lBester = lBest;
}

void CXSpieler::SetzeLevelBlockZurueck01(const int& lBest) { SetzeBlockZurueck(1, lBest); }
void CXSpieler::SetzeLevelBlockZurueck02(const int& lBest) { SetzeBlockZurueck(2, lBest); }
void CXSpieler::SetzeLevelBlockZurueck03(const int& lBest) { SetzeBlockZurueck(3, lBest); }
void CXSpieler::SetzeLevelBlockZurueck04(const int& lBest) { SetzeBlockZurueck(4, lBest); }
void CXSpieler::SetzeLevelBlockZurueck05(const int& lBest) { SetzeBlockZurueck(5, lBest); }

int CXSpieler::GibPunktSumme(const int& lLevelNr) const
{
    // Levels 1-8 read the full blocks and levels 9-10 the short ones; every other number gives 0.
    if (lLevelNr >= 1 && lLevelNr <= klWertungen)
        return aWertung[lLevelNr - 1].lPunktSumme;
    if (lLevelNr > klWertungen && lLevelNr <= klWertungen + klWertungenKurz)
        return aWertungKurz[lLevelNr - 9].lPunktSumme;
    return 0;
}

std::int32_t CXSpieler::SummeBester(int von, int bis) const
{
    std::uint32_t s = 0;
    // The range is clipped to records 1..30, so entry 0 is never summed; an empty range gives 0,
    // and the sum wraps in 32 bits.
    for (int i = std::max(von, 1); i <= std::min(bis, klLevel - 1); ++i)
        s += static_cast<std::uint32_t>(aLevel[i].lBester);
    return static_cast<std::int32_t>(s);
}

bool CXSpieler::HalteHighScore()
{
    // An existing object is kept, so repeated calls create at most one; nothrow turns a failed
    // allocation into null, which is reported as false.
    if (!pHighScore)
        pHighScore = new (std::nothrow) CXYphorinHighScore();
    return pHighScore != nullptr;
}
