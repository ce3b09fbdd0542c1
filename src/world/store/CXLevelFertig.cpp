/*
 * Builds, resets and archives the level-finished list and its conditions. Each condition carries
 * an object id, a kind and a value, and it writes and reads them in that order. The list owns its
 * conditions through a heap std::list. Init deletes any old list before making a new one, so
 * construction and SetzeZurueck share one path. The archive record holds the latch count and
 * bytes, then the condition count with an object header per condition, then the result flags and
 * counters; Lies reads them in the same order.
 */
#include "world/store/CXLevelFertig.h"

#include "foundation/CXBinOStream.h"
#include "foundation/LoescheObjektListe.h"

#include <algorithm>

// ---------------------------------------------------------------- condition

CXLvlFtg::CXLvlFtg() { Init(); }

CXLvlFtg::CXLvlFtg(const int& art)
{
    Init();
    // The kind is set after Init, because Init zeroes it.
    lArt = art;
}

CXLvlFtg::~CXLvlFtg() = default;

void CXLvlFtg::Init()
{
    sKlassenName = "CXLvlFtg";
    ulObjektId = 0;
    lWert = 0;
    lArt = 0;
}

void CXLvlFtg::Schreibe(CXBinOStream& ar)
{
    ar.PutUInt(ulObjektId);
    ar.PutInt(lArt);
    ar.PutInt(lWert);
}

void CXLvlFtg::Lies(CXBinOStream& ar)
{
    ar.GetUInt(ulObjektId);
    ar.GetInt(lArt);
    ar.GetInt(lWert);
}

// ---------------------------------------------------------------- list

CXLevelFertig::CXLevelFertig() { Init(nullptr); }

CXLevelFertig::~CXLevelFertig()
{
    // The owner is dropped before the conditions are deleted.
    pBesitzer = nullptr;
    LoescheBedingungen();
}

void CXLevelFertig::Init(CXYphorinFeld* pFeld)
{
    sKlassenName = "CXLevelFertig";
    pBesitzer = pFeld;
    // A re-Init (SetzeZurueck) frees the old conditions here, and a fresh object has no list, so
    // the call returns at once.
    LoescheBedingungen();
    pBedingungen = new std::list<CXLvlFtg*>();
    std::fill(std::begin(bSperre), std::end(bSperre), std::uint8_t{0});
    lErzwungen = lFuellZiel2 = lFuellZiel1 = lEndeZaehler = 0;
    bFertig = bGewonnen = 0;
}

void CXLevelFertig::LoescheBedingungen()
{
    if (!pBedingungen)
        return;
    LoescheObjektListe(*pBedingungen);
    delete pBedingungen;
    pBedingungen = nullptr;
}

void CXLevelFertig::SetzeZurueck() { Init(pBesitzer); }

void CXLevelFertig::FuegeBedingungHinzu(const int& lArt, const int& lWert)
{
    if (!pBedingungen)
        return;
    CXLvlFtg* b = new CXLvlFtg(lArt);
    b->lWert = lWert;
    pBedingungen->push_front(b);
}

void CXLevelFertig::FuegeProzentBedingungHinzu(const int& lProzent)
{
    if (!pBedingungen)
        return;
    // For example, 50 adds kind 57 with value 0; 75 or 100 both add kind 55 with fill target 100.
    if (lProzent == 50)
    {
        FuegeBedingungHinzu(57);
        lFuellZiel2 = 50;
    }
    else
    {
        FuegeBedingungHinzu(55);
        lFuellZiel2 = 100;
    }
}

// ---------------------------------------------------------------- archive

void CXLevelFertig::Schreibe(CXBinOStream& ar)
{
    // Without a list the record still has every member and no condition:
    // the field has already announced an owned object, so a reader expects
    // one.
    ar.PutInt(klSperren);
    // The latch count klSperren (62) goes first, then one byte per latch.
    for (std::uint8_t b : bSperre)
        ar.PutByte(b);
    ar.PutInt(pBedingungen ? static_cast<std::int32_t>(pBedingungen->size()) : 0);
    // Without a list, the loop runs over an empty temporary and writes no entries after the count
    // of 0.
    for (CXLvlFtg* b : pBedingungen ? *pBedingungen : std::list<CXLvlFtg*>{})
    {
        // The 1 and the class name form the object header that LiesObjektKopf reads back.
        ar.PutInt(1);
        ar.PutString(b->sKlassenName);
        b->Schreibe(ar);
    }
    ar.PutByte(bGewonnen);
    ar.PutByte(bFertig);
    ar.PutInt(lErzwungen);
    ar.PutInt(lFuellZiel2);
    ar.PutInt(lFuellZiel1);
    ar.PutInt(lEndeZaehler);
}

void CXLevelFertig::Lies(CXBinOStream& ar)
{
    std::int32_t n = 0;
    ar.GetInt(n);
    // One byte per latch: a count that the stream cannot hold fails it.
    if (!ar.CheckCount(n, 1))
        n = 0;
    for (std::int32_t i = 0; i < n && !ar.Failed(); ++i)
    {
        std::uint8_t b = 0;
        ar.GetByte(b);
        // Latch bytes beyond klSperren are read and dropped so the stream stays aligned; a shorter
        // record leaves the remaining latches unchanged.
        if (i < klSperren)
            bSperre[i] = b;
    }
    // If the count check below fails, the list stays empty and the flags and counters keep their
    // old values.
    LoescheBedingungen();
    pBedingungen = new std::list<CXLvlFtg*>();
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    if (!ar.CheckCount(anzahl, 4))
        return;
    for (std::int32_t i = 0; i < anzahl && !ar.Failed(); ++i)
    {
        std::string name;
        // An entry whose header fails is skipped without reading a body.
        if (!LiesObjektKopf(ar, name))
            continue;
        CXLvlFtg* b = new CXLvlFtg();
        b->Lies(ar);
        // Appending keeps the order in which Schreibe walked the list, front to back.
        pBedingungen->push_back(b);
    }
    ar.GetByte(bGewonnen);
    ar.GetByte(bFertig);
    ar.GetInt(lErzwungen);
    ar.GetInt(lFuellZiel2);
    ar.GetInt(lFuellZiel1);
    ar.GetInt(lEndeZaehler);
}
