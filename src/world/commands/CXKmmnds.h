#pragma once
// Lists of deferred commands. The area list (CXaKmmnds) belongs to an object
// store and is swept by the area step; the world list (CXwKmmnds) belongs to
// the world and is swept by the world step. A list owns its commands; only
// the sweep's deletion pass and the destructor remove one.

#include "foundation/CXObjekt.h"

#include <cstdint>
#include <list>

class CXBinOStream;
class CXKmmnd;
class CXYphorinAreaObj;
class CXYphorinWelt;

class CXKmmnds : public CXObjekt
{
public:
    CXKmmnds();
    CXKmmnds(const CXKmmnds&) = delete;
    CXKmmnds& operator=(const CXKmmnds&) = delete;
    // Deletes every command and the list.
    ~CXKmmnds() override;

    // Tag "CXKmmnds"; creates the empty list when there is none.
    void Init();

    // Record: int32 count, then per command int32 1, its tag and its record.
    void Schreibe(CXBinOStream& ar) override;
    // Appends the commands read; the list's reading stops at a tag the class
    // factory does not know (its record has no length to skip it by).
    void Lies(CXBinOStream& ar) override;

    // Appends a command at the end (null adds nothing) and takes ownership.
    // Returns the number of commands held.
    int FuegeHinzu(CXKmmnd* pKommando);
    // Puts a command at the front (null adds nothing) and takes ownership:
    // it runs after every command due in the same sweep. Returns the number
    // of commands held.
    int FuegeVorneHinzu(CXKmmnd* pKommando);
    int Anzahl() const;

    // The due-command sweep against a world tick: from the newest command to
    // the oldest, each one due runs (FuehreKommandoAus) and gets due tick 0;
    // when at least one ran, a second pass from the oldest to the newest
    // deletes every command whose due tick is 0. A command queued while the
    // sweep runs, at either end, is not run by it. Returns the number of
    // commands run.
    int FuehreFaelligeAus(std::uint32_t weltTakt);

    std::list<CXKmmnd*>* pListe = nullptr;

protected:
    // Runs one due command on the list's owner. The plain list has no owner
    // and runs nothing.
    virtual void FuehreKommandoAus(CXKmmnd& kommando);

private:
    int FuegeEin(CXKmmnd* pKommando, const bool& bVorne);
};
