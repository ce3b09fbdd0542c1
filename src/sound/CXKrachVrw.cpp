/*
 * Keeps named sound entries in pEintraege as untyped pointers that AlsEintrag casts back. The
 * entries belong to this map, while their buffers and sounds belong to the CXKrach base lists
 * until GibAllesFrei. LadeKlaenge and Lies both create entries through NeuerEintrag and register
 * them through TrageEin. The queue holds further pointers to the same entries and owns none of
 * them, so TrageEin redirects it and Lies empties it before deleting entries. SchrittWarteschlange
 * has to be called repeatedly to pass the queue on and restart active entries. Lies reloads its
 * files from sOrdner, which LadeKlaenge sets and which starts as "./".
 */
#include "sound/CXKrachVrw.h"

#include "sound/KlangDatei.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <limits>
#include <string>

// By default, sound effects are allowed and music is not.
std::uint8_t gbKrachErlaubt = 1;
std::uint8_t gbMusikErlaubt = 0;

namespace
{
// The smallest stored entry: two empty strings, three bytes, four doubles.
constexpr std::int64_t klEintragBytesMin = 4 + 4 + 3 + 4 * 8;

// The maps store void pointers. This cast does no check, so only entries may ever be put into
// either map.
CXKlangEintrag* AlsEintrag(void* p) { return static_cast<CXKlangEintrag*>(p); }

// Needs a sound. Each entry from NeuerEintrag has one.
bool SpieltGerade(const CXKlangEintrag* e) { return e->pKlang->getStatus() == sf::Sound::Playing; }
} // namespace

CXKrachVrw::CXKrachVrw()
{
    sKlassenName = "CXKrachVrw";
    pNamen = new std::list<CXString*>();
    pEintraege = new CXMapStringToPtr();
    sOrdner = "./";
    bAllesGeladen = 0;
    // The global switch is read only here, so changing it later does not affect this object.
    bEingeschaltet = pEintraege && gbKrachErlaubt == 1 ? 1 : 0;
}

CXKrachVrw::~CXKrachVrw()
{
    // The queue map is deleted before the entries. It only refers to them, so nothing is freed
    // twice.
    delete pWarteschlange;
    pWarteschlange = nullptr;
    if (pNamen)
    {
        for (CXString* name : *pNamen)
            delete name;
        delete pNamen;
        pNamen = nullptr;
    }
    // Entries go here. Their buffers and sounds are freed afterwards, when the base destructor
    // calls GibAllesFrei.
    LoescheEintraege();
}

void CXKrachVrw::ListeNamen(std::initializer_list<const char*> namen)
{
    if (!pNamen)
        return;
    for (const char* name : namen)
        pNamen->push_back(new CXString(name));
}

CXKlangEintrag* CXKrachVrw::Eintrag(const CXString& sName) const
{
    return pEintraege ? AlsEintrag(pEintraege->Lookup(sName)) : nullptr;
}

CXKlangEintrag* CXKrachVrw::NeuerEintrag(const CXString& prefix, const CXString& sName, const CXString& sEndung)
{
    // Checked before the buffer exists: without a device even making one
    // makes the library complain.
    const CXString pfad = prefix + sName + sEndung;
    if (!KlangDateiLadbar(pfad))
        return nullptr;
    auto* puffer = new sf::SoundBuffer();
    if (!LadeKlangDatei(*puffer, pfad))
    {
        delete puffer;
        return nullptr;
    }
    auto* klang = new sf::Sound(*puffer);
    // Ownership passes to the base lists at once. Deleting the entry later leaves the buffer and
    // sound there until GibAllesFrei.
    FuegePufferHinzu(puffer);
    FuegeKlangHinzu(klang);
    auto* e = new CXKlangEintrag();
    e->sName = sName;
    e->sEndung = sEndung;
    e->pPuffer = puffer;
    e->pKlang = klang;
    return e;
}

void CXKrachVrw::TrageEin(CXKlangEintrag* e)
{
    // A name listed or stored twice keeps only its newest entry; the queue
    // follows it so that it never points at a deleted one.
    if (CXKlangEintrag* alt = Eintrag(e->sName))
    {
        if (pWarteschlange && pWarteschlange->Lookup(e->sName) == alt)
            pWarteschlange->SetAt(e->sName, e);
        // The old sound object stays alive in the base lists, so stopping it here is the only
        // thing that silences it.
        alt->pKlang->stop();
        delete alt;
    }
    pEintraege->SetAt(e->sName, e);
}

bool CXKrachVrw::LadeKlaenge(const CXString& ordner, const bool& warteschlange, const int& startNummer)
{
    sOrdner = ordner;
    bAllesGeladen = 0;
    if (!pNamen)
        return false;
    // LoescheEintraege may have left the map null.
    if (!pEintraege)
        pEintraege = new CXMapStringToPtr();
    // The flag starts at 1 and is cleared by any file that fails to load.
    bAllesGeladen = 1;
    if (warteschlange && !pWarteschlange)
        pWarteschlange = new CXMapStringToPtr();
    // Example: the folder "/_XKrach" and the name "Warnung" give gsOrdnerKlang +
    // "/_XKrach/Warnung.ogg".
    const CXString prefix = gsOrdnerKlang + ordner + "/";
    int position = 0;
    for (const CXString* name : *pNamen)
    {
        // The position counts names that fail too. With startNummer 2 the second name plays even
        // if the first failed; 0 matches no name.
        ++position;
        CXKlangEintrag* e = NeuerEintrag(prefix, *name, ".ogg");
        if (!e)
        {
            bAllesGeladen = 0;
            continue;
        }
        e->bWiederholen = 0;
        e->bAktiv = warteschlange ? 1 : 0;
        e->bArt = 0;
        // The library's own defaults: its getters are unreliable without an
        // audio device.
        e->dLautstaerkeVorgabe = kdLautstaerkeNeu;
        // A loaded sound starts at half its default volume, 50 percent.
        e->dLautstaerke = kdLautstaerkeNeu / 2.0;
        e->dTonhoeheVorgabe = kdTonhoeheNeu;
        e->dTonhoehe = kdTonhoeheNeu;
        e->pKlang->setVolume(static_cast<float>(e->dLautstaerke));
        // TrageEin comes first, so the queue entry set next points at the entry that stays in the
        // map.
        TrageEin(e);
        if (warteschlange)
            pWarteschlange->SetAt(e->sName, e);
        if (position == startNummer)
            e->pKlang->play();
    }
    return bAllesGeladen == 1;
}

void CXKrachVrw::Spiele(const CXString& sName, const bool& an)
{
    CXKlangEintrag* e = Eintrag(sName);
    if (!e || !e->pKlang)
        return;
    const sf::Sound::Status status = e->pKlang->getStatus();
    if (an)
    {
        // A playing sound is stopped so that play starts it from the beginning. Only an entry
        // marked to repeat becomes active here, and a playing one that is not marked loses its
        // flag.
        if (status == sf::Sound::Playing)
        {
            e->pKlang->stop();
            e->bAktiv = 0;
        }
        e->pKlang->play();
        if (e->bWiederholen == 1)
            e->bAktiv = 1;
    }
    else if (status != sf::Sound::Stopped)
    {
        e->pKlang->stop();
        e->bAktiv = 0;
    }
}

void CXKrachVrw::StoppeAlle(const bool& nurArt1, const bool& aktivLoeschen)
{
    if (!pEintraege)
        return;
    // Stopped entries keep their sounds. Without aktivLoeschen, the next SchrittWarteschlange
    // restarts any active queued ones.
    for (const auto& [name, p] : *pEintraege)
    {
        CXKlangEintrag* e = AlsEintrag(p);
        if (!e || (nurArt1 && e->bArt != 1))
            continue;
        if (e->pKlang)
            e->pKlang->stop();
        if (aktivLoeschen)
            e->bAktiv = 0;
    }
}

void CXKrachVrw::SchrittWarteschlange()
{
    if (!pWarteschlange || pWarteschlange->IsEmpty())
        return;
    // This is the queue map's first entry in its iteration order.
    CXKlangEintrag* erster = AlsEintrag(pWarteschlange->begin()->second);
    // Example: names [A,B,C] with A queued and finished: A moves to the back, leaving [B,C,A], and
    // leaves the queue. If B loaded it becomes active and queued; otherwise B moves back too and C
    // is tried.
    if (erster && erster->bAktiv == 1 && !SpieltGerade(erster) && pNamen && !pNamen->empty())
    {
        erster->bAktiv = 0;
        // Rotate the name list; names whose file never loaded are passed
        // over, at most one full turn.
        for (std::size_t i = 0; i < pNamen->size(); ++i)
        {
            CXString* vorne = pNamen->front();
            pNamen->pop_front();
            pNamen->push_back(vorne);
            pWarteschlange->RemoveKey(*vorne);
            CXKlangEintrag* naechster = Eintrag(*pNamen->front());
            if (naechster)
            {
                naechster->bAktiv = 1;
                pWarteschlange->SetAt(naechster->sName, naechster);
                break;
            }
        }
    }
    // Run after the rotation, so the entry just queued starts in the same step. A paused active
    // entry counts as not playing and is played here too.
    for (const auto& [name, p] : *pWarteschlange)
    {
        CXKlangEintrag* e = AlsEintrag(p);
        if (e && e->bAktiv == 1 && !SpieltGerade(e))
            e->pKlang->play();
    }
}

void CXKrachVrw::SetzeEintragLautstaerke(CXKlangEintrag* e, const double& lautstaerke)
{
    if (!e)
        return;
    // Not-a-number counts as a request below 0; an unusable default (from
    // a damaged record) gives the library's own.
    double v = lautstaerke;
    // Example: -1 with a default of 80 gives 80; 150 gives 100; -1 with a NaN default gives 100.
    if (!(v >= 0.0))
        v = e->dLautstaerkeVorgabe;
    if (!(v >= 0.0))
        v = kdLautstaerkeNeu;
    if (v > 100.0)
        v = 100.0;
    e->dLautstaerke = v;
    if (e->pKlang)
        e->pKlang->setVolume(static_cast<float>(v));
}

void CXKrachVrw::SetzeLautstaerkeAlle(const double& lautstaerke)
{
    if (!pEintraege)
        return;
    for (const auto& [name, p] : *pEintraege)
        SetzeEintragLautstaerke(AlsEintrag(p), lautstaerke);
}

void CXKrachVrw::SetzeLautstaerkeUndTonhoehe(const CXString& sName, const double& lautstaerke, const double& tonhoehe)
{
    CXKlangEintrag* e = Eintrag(sName);
    if (!e)
        return;
    SetzeEintragLautstaerke(e, lautstaerke);
    // Infinite or not-a-number factors are refused like negative ones.
    if (tonhoehe >= 0.0 && tonhoehe <= std::numeric_limits<double>::max())
        e->dTonhoehe = tonhoehe;
    // The pitch is applied even when the request was refused, so the sound always matches the
    // stored value.
    if (e->pKlang)
        e->pKlang->setPitch(static_cast<float>(e->dTonhoehe));
}

void CXKrachVrw::LoescheEintraege()
{
    if (!pEintraege)
        return;
    // Deleting an entry does not stop its sound. The sound and its buffer stay in the base lists.
    for (const auto& [name, p] : *pEintraege)
        delete AlsEintrag(p);
    delete pEintraege;
    pEintraege = nullptr;
}

void CXKrachVrw::Schreibe(CXBinOStream& ar)
{
    const int anzahl = pEintraege ? pEintraege->GetCount() : 0;
    ar.PutInt(anzahl);
    if (anzahl <= 0)
        return;
    // Lies expects this exact layout. Its smallest record size assumes two empty strings, three
    // bytes and four doubles.
    for (const auto& [name, p] : *pEintraege)
    {
        CXKlangEintrag* e = AlsEintrag(p);
        e->sName.Schreibe(ar);
        e->sEndung.Schreibe(ar);
        ar.PutByte(e->bWiederholen);
        ar.PutByte(e->bAktiv);
        ar.PutByte(e->bArt);
        ar.PutDouble(e->dLautstaerkeVorgabe);
        ar.PutDouble(e->dLautstaerke);
        ar.PutDouble(e->dTonhoeheVorgabe);
        ar.PutDouble(e->dTonhoehe);
    }
}

void CXKrachVrw::Lies(CXBinOStream& ar)
{
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    // A bad or failed count leaves the current entries and sounds untouched.
    if (anzahl <= 0 || ar.Failed() || !ar.CheckCount(anzahl, klEintragBytesMin))
        return;
    // The queue names entries that are about to be deleted: it is emptied
    // first and refilled only by later plays.
    if (pWarteschlange)
        pWarteschlange->RemoveAll();
    LoescheEintraege();
    // This frees the buffers and sounds of all earlier entries, including ones replaced by
    // TrageEin, before new ones are added.
    GibAllesFrei();
    pEintraege = new CXMapStringToPtr();
    // Files come from the folder of the last LadeKlaenge, not from the stream.
    const CXString prefix = gsOrdnerKlang + sOrdner + "/";
    for (std::int32_t i = 0; i < anzahl && !ar.Failed(); ++i)
    {
        CXString name;
        CXString endung;
        std::uint8_t wiederholen = 0;
        std::uint8_t aktiv = 0;
        std::uint8_t art = 0;
        double lautstaerkeVorgabe = 0.0;
        double lautstaerke = 0.0;
        double tonhoeheVorgabe = 0.0;
        double tonhoehe = 0.0;
        name.Lies(ar);
        endung.Lies(ar);
        ar.GetByte(wiederholen).GetByte(aktiv).GetByte(art);
        ar.GetDouble(lautstaerkeVorgabe).GetDouble(lautstaerke).GetDouble(tonhoeheVorgabe).GetDouble(tonhoehe);
        // A stream failure keeps the entries read so far and drops the rest.
        if (ar.Failed())
            break;
        CXKlangEintrag* e = NeuerEintrag(prefix, name, endung);
        // A record whose file does not load is skipped. Its fields were already read, so the
        // stream stays aligned for the next record.
        if (!e)
            continue;
        e->bWiederholen = wiederholen;
        // The active flag is restored, but the queue stays empty until a later play puts the entry
        // back.
        e->bAktiv = aktiv;
        e->bArt = art;
        e->dLautstaerkeVorgabe = lautstaerkeVorgabe;
        SetzeEintragLautstaerke(e, lautstaerke);
        e->dTonhoeheVorgabe = tonhoeheVorgabe;
        // A stored pitch that is negative or not finite plays as recorded.
        e->dTonhoehe = tonhoehe >= 0.0 && tonhoehe <= std::numeric_limits<double>::max() ? tonhoehe : kdTonhoeheNeu;
        e->pKlang->setPitch(static_cast<float>(e->dTonhoehe));
        TrageEin(e);
    }
}
