#include "world/store/CXLevelFertig.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXInfo.h"
#include "foundation/LoescheObjektListe.h"
#include "graphics/CXSfmlWindow.h"
#include "profile/CXSpieler.h"
#include "sound/CXKrachVrw.h"
#include "sound/CXYpMusik.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXBefehle.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>

// ---------------------------------------------------------------- condition

CXLvlFtg::CXLvlFtg() { Init(); }

CXLvlFtg::CXLvlFtg(const int& art)
{
    Init();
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
    pBesitzer = nullptr;
    LoescheBedingungen();
}

void CXLevelFertig::Init(CXYphorinFeld* pFeld)
{
    sKlassenName = "CXLevelFertig";
    pBesitzer = pFeld;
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

bool CXLevelFertig::PruefeFertig(const bool& pausiert)
{
    CXYphorinWelt* pWelt = pBesitzer ? pBesitzer->pWelt : nullptr;
    if (!pWelt || !pWelt->pSpieler)
        return false;
    const int c = pWelt->lLevel;
    const int R = pWelt->lRestZeit;
    const double S = pWelt->pSpieler->dLevelPunkte;
    // The success flag of the store (event flag 5): set unless a task
    // cleared it.
    const CXYphorinArea* area = dynamic_cast<const CXYphorinArea*>(pBesitzer);
    bool ergebnis = !(area && area->pObjekte) || area->pObjekte->bEreignis[4] != 0;
    bool beendet = false;

    if (lEndeZaehler == 0 && pBedingungen)
    {
        if (pWelt->bPause && pWelt->lSchritte == 0)
        {
            // idle in pause: nothing is tested
        }
        else if (lErzwungen != 0)
        {
            beendet = true;
            if (lErzwungen < 0)
                ergebnis = false;
        }
        else if ((c >= 1 || R != 0) && (c < 1 || c > 999 || (S != 0.0 && R != 0)))
        {
            for (CXLvlFtg* b : *pBedingungen)
            {
                if (!b || b->lArt < 0 || b->lArt >= klSperren)
                    continue;
                if (bSperre[b->lArt])
                {
                    beendet = true;
                    break;
                }
            }
        }
        else
        {
            beendet = true;
            ergebnis = false;
            if (c >= 1 && pWelt->pInfo)
            {
                if (R == 0)
                {
                    pWelt->pInfo->Melde(":");
                    pWelt->pInfo->Melde(pWelt->Text("00085", ""));
                    pWelt->pInfo->Melde(":");
                }
                if (S == 0.0)
                {
                    pWelt->pInfo->Melde(":");
                    pWelt->pInfo->Melde(pWelt->Text("00086", ""));
                    pWelt->pInfo->Melde(":");
                }
            }
        }
    }

    if (c < 1)
    {
        if (lEndeZaehler == 0 && beendet)
        {
            bFertig = bGewonnen = 1;
            if (R == 0)
                return true;
            lEndeZaehler = std::min(R + 1, 75);
            return false;
        }
        if (lEndeZaehler > 1 && !pausiert)
        {
            --lEndeZaehler;
            if (lEndeZaehler == 1)
            {
                lEndeZaehler = 0;
                return true;
            }
        }
        return false;
    }

    if (lEndeZaehler == 0 && beendet)
    {
        BeendeLevel(ergebnis);
        return false;
    }
    if (lEndeZaehler > 1)
    {
        if (!pausiert)
        {
            --lEndeZaehler;
            // Player command 15 cuts the rest of the countdown short.
            if (pWelt->pBefehle && pWelt->pBefehle->Verbrauche(15))
            {
                pWelt->pBefehle->Loesche(15);
                lEndeZaehler = std::min(lEndeZaehler, 25);
            }
        }
        if (lEndeZaehler == 1)
        {
            if (pWelt->pMusik)
                pWelt->pMusik->StoppeAlle(false, true);
            return true;
        }
    }
    return false;
}

void CXLevelFertig::BeendeLevel(bool ergebnis)
{
    CXYphorinWelt* pWelt = pBesitzer->pWelt;
    pWelt->SetzeFilm(false);
    lEndeZaehler = 75;
    bGewonnen = ergebnis;
    bFertig = 1;
    pWelt->pSpieler->BeendeLevel(ergebnis);
    if (!pWelt->pMusik)
        pWelt->pMusik = new CXYpMusik();
    if (pWelt->pMusik)
    {
        pWelt->pMusik->StoppeAlle(false, true);
        pWelt->pMusik->SpieleMusik(ergebnis ? "LeierMusik21" : "LeierMusik19");
    }
    pWelt->pSpieler->LeereListen();
    pWelt->bEndeBild = 1;
    const int c = pWelt->lLevel;
    CXString bild = c < 8    ? "Ende_YphorinLevel.png|200,200,200,60,192,192,192"
                    : c < 11 ? "Ende_YphorinLevel_8.png|200,200,200,60,192,192,192"
                             : "Ende_YphorinLevel_11.png|200,200,200,60,192,192,192";
    if (c == 10)
        bild = "Ende_YphorinLevelGruppe1.png|200,200,200,60,192,192,192";
    else if (c == 20)
        bild = "Ende_YphorinLevelGruppe2.png|200,200,200,60,192,192,192";
    else if (c == 30)
        bild = "Ende_YphorinLevelGrupp3.png|200,200,200,60,192,192,192";
    pBesitzer->sLevelEndeText = bild;
    if (pWelt->pFenster)
    {
        pWelt->pFenster->sVgBild = bild;
        const bool r = pWelt->pFenster->SchalteVgBild(true);
        pBesitzer->bAnzeigeB = r;
        pWelt->pFenster->bVgBildAn = r;
    }
}

// ---------------------------------------------------------------- archive

void CXLevelFertig::Schreibe(CXBinOStream& ar)
{
    if (!pBedingungen)
        return;
    ar.PutInt(klSperren);
    for (std::uint8_t b : bSperre)
        ar.PutByte(b);
    ar.PutInt(static_cast<std::int32_t>(pBedingungen->size()));
    for (CXLvlFtg* b : *pBedingungen)
    {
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
    for (std::int32_t i = 0; i < n; ++i)
    {
        std::uint8_t b = 0;
        ar.GetByte(b);
        if (i < klSperren)
            bSperre[i] = b;
    }
    LoescheBedingungen();
    pBedingungen = new std::list<CXLvlFtg*>();
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    if (!ar.CheckCount(anzahl, 4))
        return;
    for (std::int32_t i = 0; i < anzahl && !ar.Failed(); ++i)
    {
        std::string name;
        if (!LiesObjektKopf(ar, name))
            continue;
        CXLvlFtg* b = new CXLvlFtg();
        b->Lies(ar);
        pBedingungen->push_back(b);
    }
    ar.GetByte(bGewonnen);
    ar.GetByte(bFertig);
    ar.GetInt(lErzwungen);
    ar.GetInt(lFuellZiel2);
    ar.GetInt(lFuellZiel1);
    ar.GetInt(lEndeZaehler);
}
