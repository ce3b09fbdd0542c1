// The save game and the options file: their names, their records and the
// safe write (a temporary file beside the target, renamed over it only when
// every byte and the close went through), and the reader of a save game.

#include "world/main/CXYphorinWelt.h"

#include "foundation/CXArchiveS.h"
#include "foundation/CXBinOStream.h"
#include "foundation/CXInfo.h"
#include "foundation/Konstanten.h"
#include "foundation/LoescheObjektListe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXKoppelung.h"
#include "profile/CXSpieler.h"
#include "ships/CXAreaMbl.h"
#include "sound/CXKrachVrw.h"
#include "sound/CXYpMusik.h"
#include "world/commands/CXwKmmnds.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <list>
#include <vector>
#include <string>

namespace
{
// This string is written first in every save and options file. LiesSpielstand rejects any file
// whose version string differs.
const char* const kszVersion = "3.0.0-13";

// One path component: no separators, no control characters, nothing that
// starts with a dot. An empty part is allowed.
bool IstDateiNamensTeil(const CXString& s)
{
    // "Anna" passes, while ".x" and "a/b" fail. Any byte below 0x20, and 0x7f, also fails.
    const std::string& t = s.Std();
    if (!t.empty() && t[0] == '.')
        return false;
    for (const char c : t)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f)
            return false;
    }
    return true;
}
} // namespace

// "Anna#Lauf2" passes, but "Anna#.x" fails at its second part. An empty name and empty parts pass.
bool CXYphorinWelt::IstGueltigerName(const CXString& sName)
{
    // A save name is "player#game": each part is checked on its own, so a
    // game name cannot start with a dot behind the player name either.
    const std::string& t = sName.Std();
    std::size_t anfang = 0;
    while (true)
    {
        const std::size_t raute = t.find('#', anfang);
        const std::size_t ende = raute == std::string::npos ? t.size() : raute;
        if (!IstDateiNamensTeil(CXString(t.substr(anfang, ende - anfang))))
            return false;
        if (raute == std::string::npos)
            return true;
        anfang = raute + 1;
    }
}

// An empty name falls back to the stem Yphorin, and "Anna" gives the save folder plus "/Anna." and
// the save ending.
CXString CXYphorinWelt::SpielstandPfad(const CXString& sName) const
{
    CXString pfad;
    if (sName.IsEmpty())
        pfad.Format("%s/Yphorin.%s", gsOrdnerSave.GetBuffer(), sSpielstandEndung.GetBuffer());
    else
        pfad.Format("%s/%s.%s", gsOrdnerSave.GetBuffer(), sName.GetBuffer(), sSpielstandEndung.GetBuffer());
    return pfad;
}

// The options file's ending is "opt" followed by the save ending.
CXString CXYphorinWelt::OptionenPfad() const
{
    CXString pfad;
    pfad.Format("%s/Yphorin.opt%s", gsOrdnerSave.GetBuffer(), sSpielstandEndung.GetBuffer());
    return pfad;
}

// Saving needs an active area with at least one living object and a level that is not lost. A won
// or unfinished level can be saved.
bool CXYphorinWelt::KannSpeichern() const
{
    if (!pAktivesFeld || !pFelder)
        return false;
    const CXYphorinArea* area = dynamic_cast<const CXYphorinArea*>(pAktivesFeld);
    if (!area || !area->pObjekte || area->pObjekte->lAnzahlLebendig <= 0)
        return false;
    const CXLevelFertig* fertig = pAktivesFeld->pLevelFertig;
    return !(fertig && fertig->bFertig && !fertig->bGewonnen);
}

// The state is checked before the name, and only a bad name is reported on the ticker.
bool CXYphorinWelt::SpeichereSpiel(const CXString& sName)
{
    if (!KannSpeichern())
        return false;
    if (!IstGueltigerName(sName))
    {
        if (pInfo)
            pInfo->Melde("Spielstand sichern: ungültiger Name, nichts geschrieben.");
        return false;
    }
    CXArchiveS ar(SpielstandPfad(sName).Std());
    return SchreibeSpielstandDatei(ar);
}

// Close comes before the failure check, so errors raised on closing also count.
bool CXYphorinWelt::SchreibeSpielstandDatei(CXBinOStream& ar)
{
    if (!ar.IsOpen())
        return false;
    SchreibeSpielstand(ar);
    ar.Close();
    return !ar.Failed();
}

// The order and types written here are the file format. LiesSpielstand reads the same values in
// the same order, so a change must be made in both.
void CXYphorinWelt::SchreibeSpielstand(CXBinOStream& ar)
{
    ar.PutString(kszVersion);
    for (std::uint8_t b : {bSpielGestartet, bReserve1, bReserve2, bReserve3, bReserve4, bEndeBild, bInfoSichtbar,
                           bPause, bMausZeigerSichtbar, bMausZeigerGemerkt})
        ar.PutByte(b);
    ar.PutInt(lGruppe);
    ar.PutInt(lLevel);
    for (std::int32_t l : lFreischaltStufe)
        ar.PutInt(l);
    ar.PutInt(lReserve1);
    ar.PutInt(lReserve2);
    ar.PutUInt(lWeltTakt);
    for (std::int32_t l : {lZeitLimit, lRestZeit, lCursorArtGemerkt, lSchritte, lFilmIntervall, lFilmBilder})
        ar.PutInt(l);
    for (CXString* s : {&sProduktWort, &sLevelName, &sAktuellerLevel, &sFolgeLevel, &sGruppenName})
        s->Schreibe(ar);
    SchreibeObjekt(ar, pSpieler);
    sAntwort.Schreibe(ar);
    pkMeldung.Schreibe(ar);
    SchreibeObjekt(ar, pKommandos);
    SchreibeObjekt(ar, pInfo);
    // Without a field list a count of 0 is written, which reads back as no fields.
    if (pFelder)
        SchreibeObjektListe(ar, *pFelder);
    else
        ar.PutInt(0);
    SchreibeObjekt(ar, pKrach);
    SchreibeObjekt(ar, pMusik);
}

bool CXYphorinWelt::LiesSpielstand(CXBinOStream& ar)
{
    std::string version;
    ar.GetString(version);
    // A failed read or a different version marks the stream as failed and leaves the world's
    // fields untouched.
    if (ar.Failed() || version != kszVersion)
    {
        ar.SetFailed();
        return false;
    }
    for (std::uint8_t* b : {&bSpielGestartet, &bReserve1, &bReserve2, &bReserve3, &bReserve4, &bEndeBild,
                            &bInfoSichtbar, &bPause, &bMausZeigerSichtbar, &bMausZeigerGemerkt})
        ar.GetByte(*b);
    ar.GetInt(lGruppe);
    ar.GetInt(lLevel);
    for (std::int32_t& l : lFreischaltStufe)
        ar.GetInt(l);
    ar.GetInt(lReserve1);
    ar.GetInt(lReserve2);
    ar.GetUInt(lWeltTakt);
    for (std::int32_t* l : {&lZeitLimit, &lRestZeit, &lCursorArtGemerkt, &lSchritte, &lFilmIntervall, &lFilmBilder})
        ar.GetInt(*l);
    for (CXString* s : {&sProduktWort, &sLevelName, &sAktuellerLevel, &sFolgeLevel, &sGruppenName})
        s->Lies(ar);
    LiesObjekt(ar, pSpieler);
    // Each restored object is pointed back at this world.
    if (pSpieler)
        pSpieler->pWelt = this;
    sAntwort.Lies(ar);
    pkMeldung.Lies(ar);
    LiesObjekt(ar, pKommandos);
    if (pKommandos)
        pKommandos->pBesitzer = this;
    LiesObjekt(ar, pInfo);
    if (pInfo)
        pInfo->pBesitzer = this;

    // The fields read replace the world's; the first one read with its
    // active byte set becomes the active field.
    std::list<CXYphorinSpielFeld*> felder;
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    // Fields are first collected in a local list. On a read failure they are deleted and the world
    // keeps its current fields.
    LiesObjektEintraege<CXYphorinSpielFeld>(ar, anzahl, [&felder](CXYphorinSpielFeld* f) { felder.push_back(f); });
    if (ar.Failed())
    {
        LoescheObjektListe(felder);
        return false;
    }
    // Connecting a field enters it into the list; the active bytes read
    // decide afterwards which one is active.
    LoescheFelder();
    pFelder = new std::list<CXYphorinSpielFeld*>();
    std::vector<std::uint8_t> aktivGelesen;
    for (CXYphorinSpielFeld* f : felder)
    {
        // Each active byte read is set aside and cleared during connecting, then restored
        // afterwards. Bytes 0, 1, 1 make the second field active.
        aktivGelesen.push_back(f->bAktivesFeld);
        f->bAktivesFeld = 0;
        f->VerbindeMitWelt(this);
        if (std::find(pFelder->begin(), pFelder->end(), f) == pFelder->end())
            pFelder->push_back(f);
    }
    // Compounds hold their members by id in the record: they are linked
    // again at once, as the couplings pass would at the next step.
    for (CXYphorinSpielFeld* f : felder)
    {
        CXYphorinArea* area = dynamic_cast<CXYphorinArea*>(f);
        if (!area || !area->pObjekte)
            continue;
        for (CXAreaMbl* s : area->pObjekte->lstMbl)
            if (s->pKoppelung && !s->pKoppelHerr)
                s->pKoppelung->VerknuepfeNachLaden();
        for (CXAreaGrv* g : area->pObjekte->lstGrv)
            if (g->pKoppelung && !g->pKoppelHerr)
                g->pKoppelung->VerknuepfeNachLaden();
    }
    CXYphorinSpielFeld* aktiv = nullptr;
    std::size_t i = 0;
    for (CXYphorinSpielFeld* f : felder)
    {
        f->bAktivesFeld = aktivGelesen[i++];
        if (!aktiv && f->bAktivesFeld)
            aktiv = f;
    }
    // If no field was marked active, the first listed field becomes active. With no fields at all,
    // the active field is null.
    if (!aktiv && !pFelder->empty())
    {
        aktiv = pFelder->front();
        aktiv->bAktivesFeld = 1;
    }
    pAktivesFeld = aktiv;

    LiesObjekt(ar, pKrach);
    LiesObjekt(ar, pMusik);
    return !ar.Failed();
}

// Loading uses the same name check as saving.
bool CXYphorinWelt::LadeSpiel(const CXString& sName)
{
    if (!IstGueltigerName(sName))
        return false;
    CXArchiveL ar(SpielstandPfad(sName).Std());
    if (!ar.IsOpen())
        return false;
    return LiesSpielstand(ar);
}

bool CXYphorinWelt::SpeichereOptionen()
{
    CXArchiveS ar(OptionenPfad().Std());
    if (!ar.IsOpen())
        return false;
    SchreibeOptionen(ar);
    ar.Close();
    return !ar.Failed();
}

// When a player exists, the player's name and salutation are written instead of the world's
// copies.
void CXYphorinWelt::SchreibeOptionen(CXBinOStream& ar)
{
    ar.PutString(kszVersion);
    if (pSpieler)
    {
        pSpieler->sSpielerName.Schreibe(ar);
        pSpieler->sAnrede.Schreibe(ar);
    }
    else
    {
        sSpielerName.Schreibe(ar);
        sAnrede.Schreibe(ar);
    }
    ar.PutInt(lHoechsteGruppe);
    ar.PutInt(lHoechsterLevel);
}
