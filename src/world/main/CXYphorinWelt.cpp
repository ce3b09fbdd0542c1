// The world: construction, ownership, accessors and setters.

#include "world/main/CXYphorinWelt.h"

#include "foundation/Global.h"
#include "foundation/CXInfo.h"
#include "foundation/Konstanten.h"
#include "foundation/CXMaus.h"
#include "foundation/CXSprache.h"
#include "foundation/CXZeit.h"
#include "foundation/CXZufall.h"
#include "foundation/LoescheObjektListe.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXYpCursor.h"
#include "graphics/CXZeichnen.h"
#include "profile/CXSpieler.h"
#include "sound/CXKrachVrw.h"
#include "sound/CXYpMusik.h"
#include "ui/CXHauptMenue.h"
#include "ui/CXOptionenMenue.h"
#include "ui/CXStartMenue.h"
#include "world/commands/CXKmmnds.h"
#include "world/commands/CXwKmmnds.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXBefehle.h"
#include "world/input/CXMausImSpiel.h"
#include "world/input/CXTastaturImSpiel.h"
#include "world/input/CXYphorinStatistik.h"
#include "world/store/CXLevelFertig.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>
#include <ctime>

// Defaults come first, so every pointer is null before the early return and LoescheBesitz deletes
// only what was built. A null wrapper leaves the world without cursor, display list or field.
CXYphorinWelt::CXYphorinWelt(CXSfmlWindow* pFen)
{
    SetzeVorgaben();
    if (!pFen)
        return;
    pFenster = pFen;

    // With a render window the cursor loads the arrow and shows it.
    pCursor = new CXYpCursor(pFenster->pFenster);

    // Texture mode is off and the wrapper is in "Pix" mode before the display list is built on it.
    gbTexturModus = 0;
    pFenster->sModus = "Pix";
    pZeichnen = new CXZeichnen(pFenster, false);
    if (pZeichnen)
    {
        pSprache = new CXSprache();
        pSprache->Lade();
        // The ticker sits at the window's bottom-left, shifted 8 right and 21 up. For example, a
        // height of 600 gives (8, 579).
        SetzeMeldungsPosition(CXPunkt(0.0, static_cast<double>(pFenster->lHoehe)));
        // Sound and music start switched off.
        gbKrachErlaubt = 0;
        gbMusikErlaubt = 0;
        // The random pool is seeded from the current time, so each start differs.
        pZufall = new CXZufall(CXZufall::SaatAusZeit(static_cast<std::int64_t>(std::time(nullptr))));
        pInfo = new CXInfo(this);
        pZeit = new CXZeit();
        pStatistik = new CXYphorinStatistik(this);
        // The statistics object is not part of this check; a null one only changes how
        // SetzeStatistikZurueck works.
        if (pZeit && pSprache && pZufall && pInfo)
        {
            // lLevel is still 0 here, so every unlock threshold becomes 0.
            SetzeFreischaltStufen();
            sSpielstandEndung = gsKuerzelYp3;
            sLevelEndung = gsKuerzelLvl;
            lWeltModus = klModusBildschirmSchoner;
            if (!pSpieler)
                pSpieler = new CXSpieler(this, Text("00007", "Du"), Text("00008", "BildschirmSchoner"));
            // The command table is built only if the scene produced an active field. A positive
            // result also prepares the game.
            const int r = StarteSzene(1002);
            if (pAktivesFeld)
            {
                pBefehle = new CXBefehle(this);
                if (r > 0)
                    BereiteSpielVor();
            }
        }
    }
    if (pAktivesFeld)
    {
        // The background image is tried only before a game starts and when a name is set. The
        // field's and the window's display flags follow whether it loaded.
        if (!bSpielGestartet && !pFenster->sHgBild.IsEmpty())
        {
            const bool geladen = pFenster->SchalteHgBild(true);
            pAktivesFeld->bAnzeigeA = geladen;
            pFenster->bHgBildAn = geladen;
        }
        SetzeStatistikZurueck();
    }
}

// The window is closed only while the display list has a painter and the wrapper exists. Every
// owned object is then deleted.
CXYphorinWelt::~CXYphorinWelt()
{
    if (pZeichnen && pZeichnen->pMalen && pFenster)
        pFenster->LoescheFenster();
    LoescheBesitz();
}

// Only resets values and deletes nothing. Objects still owned when it is called are lost, which is
// why the constructor calls it first. The world starts paused, in pre-build mode.
void CXYphorinWelt::SetzeVorgaben()
{
    pFenster = nullptr;
    pCursor = nullptr;
    pZeichnen = nullptr;
    pZufall = nullptr;
    pInfo = nullptr;
    pStatistik = nullptr;
    pBefehle = nullptr;
    pZeit = nullptr;
    pStartMenue = nullptr;
    pSprache = nullptr;
    pKrach = nullptr;
    pMusik = nullptr;
    pHauptMenue = nullptr;
    pOptionenMenue = nullptr;
    pSpieler = nullptr;
    pKommandos = nullptr;
    pFelder = nullptr;
    pAktivesFeld = nullptr;
    dTakt = 0.0;
    bEnde = bMausZeigerSichtbar = bMausZeigerGemerkt = bSpielGestartet = 0;
    bPause = 1;
    bBildAnforderung = bFilm = bAnzeigenAus = bSichernAnforderung = bNeuLadenDanach = bNeuLaden = bLevelLaden = 0;
    bReserve1 = 0;
    bReserve2 = 1;
    bReserve3 = 1;
    bReserve4 = 0;
    bEndeBild = 0;
    bInfoSichtbar = 1;
    bUeberlastSchalter = bUeberlastWert = 0;
    lGruppe = lLevel = lHoechsteGruppe = lHoechsterLevel = 0;
    std::fill(std::begin(lFreischaltStufe), std::end(lFreischaltStufe), 0);
    lReserve1 = 0;
    lBildZaehler = 0;
    lWeltModus = klModusVorBau;
    lWeltTakt = 0;
    lReserve2 = lZeitLimit = lRestZeit = lSchritte = lReserveWert = 0;
    // Filming takes every 5th frame, up to 100000 frames.
    lFilmIntervall = 5;
    lFilmBilder = 100000;
    lCursorArtGemerkt = 0;
    pkMeldung.SetzePunkt(gpkNull);
    for (CXString* s : {&sSpielerName, &sAnrede, &sLevelName, &sRechnerKennung, &sProduktWort, &sAktuellerLevel,
                        &sFolgeLevel, &sGruppenName})
        s->Empty();
    sAntwort = "Nein";
    sSpielstandEndung = gsKuerzelYp3;
    sLevelEndung = gsKuerzelLvl;
}

// The fields and their list go first, which also clears the active field. Each pointer is nulled
// after its delete, so a second call deletes nothing twice.
void CXYphorinWelt::LoescheBesitz()
{
    LoescheFelder();
    // The cursor and the display list are built on the wrapper: they go
    // first.
    delete pCursor;
    pCursor = nullptr;
    delete pZeichnen;
    pZeichnen = nullptr;
    delete pFenster;
    pFenster = nullptr;
    delete pZufall;
    pZufall = nullptr;
    delete pSprache;
    pSprache = nullptr;
    delete pInfo;
    pInfo = nullptr;
    delete pSpieler;
    pSpieler = nullptr;
    delete pStatistik;
    pStatistik = nullptr;
    delete pZeit;
    pZeit = nullptr;
    delete pKrach;
    pKrach = nullptr;
    delete pMusik;
    pMusik = nullptr;
    delete pBefehle;
    pBefehle = nullptr;
    delete pStartMenue;
    pStartMenue = nullptr;
    delete pHauptMenue;
    pHauptMenue = nullptr;
    delete pOptionenMenue;
    pOptionenMenue = nullptr;
    delete pKommandos;
    pKommandos = nullptr;
}

// ---------------------------------------------------------------- accessors

bool CXYphorinWelt::IstPausiert() const { return bPause && lSchritte == 0; }

// Indices outside 0..6 are never unlocked. For example, at level 10, k=1 (threshold 9) is open and
// k=2 (threshold 11) is not.
bool CXYphorinWelt::IstFreigeschaltet(const int& k) const
{
    if (k < 0 || k > 6)
        return false;
    return lLevel >= lFreischaltStufe[k];
}

// Pausing stops every sound in both sets, and resuming steps their queues. The music set is
// handled through its sound-set base, and a missing set is skipped.
void CXYphorinWelt::SetzePause(const bool& v)
{
    bPause = v;
    for (CXKrachVrw* satz : {pKrach, static_cast<CXKrachVrw*>(pMusik)})
    {
        if (!satz)
            continue;
        if (v)
            satz->StoppeAlle(true, false);
        else
            satz->SchrittWarteschlange();
    }
}

// A nonzero step count makes IstPausiert false even while bPause is set.
void CXYphorinWelt::SetzeEinzelSchritt(const bool& v) { lSchritte = v ? 1 : 0; }

void CXYphorinWelt::SetzeZehnSchritte(const bool& v) { lSchritte = v ? 10 : 0; }

// Sets the world's flag and, when the command table has a mouse, the game pointer too.
void CXYphorinWelt::SetzeMausZeigerSichtbar(const bool& v)
{
    bMausZeigerSichtbar = v;
    if (CXMaus* maus = GibMaus())
        maus->ZeigeZeiger(v);
}

// The game mouse alone: the world's pointer flag, which the menus restore
// and condition 1028 reads, stays.
void CXYphorinWelt::SetzeZeigerSichtbar(const bool& bAn)
{
    if (CXMaus* maus = GibMaus())
        maus->ZeigeZeiger(bAn);
}

// The highest level never goes down. For example, SetzeLevel(3) after level 12 keeps 12 as the
// highest and recomputes the thresholds from 3.
void CXYphorinWelt::SetzeLevel(const int& n)
{
    lLevel = n;
    lHoechsterLevel = std::max(lHoechsterLevel, n);
    SetzeFreischaltStufen();
}

void CXYphorinWelt::SetzeFreischaltStufen()
{
    // The thresholds apply from level 1 on. At level 0 all of them are 0, so IstFreigeschaltet is
    // true for every k.
    static const std::int32_t stufen[7] = {0, 9, 11, 17, 20, 21, 21};
    for (int k = 0; k < 7; ++k)
        lFreischaltStufe[k] = lLevel >= 1 ? stufen[k] : 0;
}

// The ticker point is the given point moved 8 right and 21 up, then rounded.
void CXYphorinWelt::SetzeMeldungsPosition(const CXPunkt& p)
{
    pkMeldung.SetzePunkt(p);
    pkMeldung.dX += 8.0;
    pkMeldung.dY -= 21.0;
    pkMeldung.RundeKoordinaten();
}

void CXYphorinWelt::LeereZeichnen()
{
    if (pZeichnen)
        pZeichnen->LoescheAlleObjekte();
}

// A null field deletes all fields and leaves a fresh empty list, but only if a list exists.
// Without a list a field is ignored. A listed field is never added twice: it only takes over as
// active. A new one becomes active only when none is.
void CXYphorinWelt::FuegeFeldHinzu(CXYphorinSpielFeld* f)
{
    if (!f)
    {
        if (pFelder)
        {
            LoescheFelder();
            pFelder = new std::list<CXYphorinSpielFeld*>();
        }
        return;
    }
    if (!pFelder)
        return;
    if (std::find(pFelder->begin(), pFelder->end(), f) != pFelder->end())
    {
        if (f->bAktivesFeld)
            return;
        if (pAktivesFeld)
            pAktivesFeld->bAktivesFeld = 0;
        pAktivesFeld = f;
        f->bAktivesFeld = 1;
        return;
    }
    if (!pAktivesFeld)
    {
        pAktivesFeld = f;
        f->bAktivesFeld = 1;
    }
    else
        f->bAktivesFeld = 0;
    pFelder->push_back(f);
}

// Each field is deleted, then the list. The active pointer is cleared because it pointed into the
// list.
void CXYphorinWelt::LoescheFelder()
{
    if (pFelder)
    {
        LoescheObjektListe(*pFelder);
        delete pFelder;
    }
    pFelder = nullptr;
    pAktivesFeld = nullptr;
}

// Without a language object the given default is the text.
CXString CXYphorinWelt::Text(const CXString& sSchluessel, const CXString& sVorgabe) const
{
    if (!pSprache)
        return sVorgabe;
    return pSprache->Text(sSchluessel, sVorgabe);
}

bool CXYphorinWelt::IstStatistikAn() const
{
    return pAktivesFeld && (pAktivesFeld->bStatistik || pAktivesFeld->bZeitMessung);
}

// With a statistics object only its reset runs. Otherwise the frame counter goes to 0 and the
// active field's minimum average to 1.0.
void CXYphorinWelt::SetzeStatistikZurueck()
{
    if (pStatistik)
    {
        pStatistik->SetzeZurueck();
        return;
    }
    lBildZaehler = 0;
    if (pAktivesFeld)
        pAktivesFeld->dMinMittel = 1.0;
}

// Null without a command table, like GibTastatur.
CXMaus* CXYphorinWelt::GibMaus() const { return pBefehle ? pBefehle->GibMaus() : nullptr; }

CXTastatur* CXYphorinWelt::GibTastatur() const { return pBefehle ? pBefehle->GibTastatur() : nullptr; }

CXCursor* CXYphorinWelt::GibCursor() const { return pCursor; }
