#pragma once
// Sound manager: a list of names loaded from one folder into named entries,
// played, stopped and tuned by name, with a music queue that passes from one
// piece to the next. A name without an entry plays nothing.

#include "sound/CXKlangEintrag.h"
#include "sound/CXKrach.h"

#include "foundation/CXMapStringToPtr.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <initializer_list>
#include <list>

// Program-wide switches that allow sound effects and music.
extern std::uint8_t gbKrachErlaubt;
extern std::uint8_t gbMusikErlaubt;

class CXKrachVrw : public CXKrach
{
public:
    // The volume and pitch a new sound starts with (percent, factor).
    static constexpr double kdLautstaerkeNeu = 100.0;
    static constexpr double kdTonhoeheNeu = 1.0;

    CXKrachVrw();
    ~CXKrachVrw() override;

    // Count, then per entry in name order: name, ending, repeat, active and
    // kind bytes, default volume, volume, default pitch, pitch.
    void Schreibe(CXBinOStream& ar) override;
    // A positive count replaces every entry (and sound) by the records whose
    // files load from the current folder.
    void Lies(CXBinOStream& ar) override;

    // Loads every listed name from gsOrdnerKlang + ordner; with warteschlange
    // each entry also goes into the queue, active. The name at position
    // startNummer (counting from 1, loaded or not) plays at once. True when
    // every file loaded.
    bool LadeKlaenge(const CXString& ordner, const bool& warteschlange, const int& startNummer);
    // On: (re)starts the sound, a paused one goes on. Off: stops a playing or
    // paused sound and clears its active flag.
    void Spiele(const CXString& sName, const bool& an);
    // Stops every sound, or only those of kind 1; optionally clears the
    // active flags.
    void StoppeAlle(const bool& nurArt1, const bool& aktivLoeschen);
    // When the first queued entry is active and has ended, passes on to the
    // next name of the list; then plays every active queued entry that is
    // not playing.
    void SchrittWarteschlange();
    // Below 0: the entry's default volume; above 100: 100.
    void SetzeLautstaerkeAlle(const double& lautstaerke);
    static void SetzeEintragLautstaerke(CXKlangEintrag* eintrag, const double& lautstaerke);
    // The volume rule, then the pitch: below 0 keeps the pitch.
    void SetzeLautstaerkeUndTonhoehe(const CXString& sName, const double& lautstaerke, const double& tonhoehe);
    // Switched on and fully loaded.
    bool IstAktiv() const { return bEingeschaltet == 1 && bAllesGeladen == 1; }
    void LoescheEintraege();

    // The entry of a name, or null.
    CXKlangEintrag* Eintrag(const CXString& sName) const;

    CXMapStringToPtr* pEintraege = nullptr;
    CXMapStringToPtr* pWarteschlange = nullptr;
    std::list<CXString*>* pNamen = nullptr;
    CXString sOrdner;
    std::uint8_t bEingeschaltet = 0;
    std::uint8_t bAllesGeladen = 0;

protected:
    // Appends the names to the name list, in order.
    void ListeNamen(std::initializer_list<const char*> namen);

private:
    // A new entry with buffer and sound for the file, or null when it does
    // not load; the buffer and the sound go into the base lists.
    CXKlangEintrag* NeuerEintrag(const CXString& prefix, const CXString& sName, const CXString& sEndung);
    // Puts an entry into the entry map; an older entry of that name is
    // deleted.
    void TrageEin(CXKlangEintrag* e);
};
