#include "world/commands/CXKmmnds.h"

#include "foundation/CXBinOStream.h"
#include "foundation/LoescheObjektListe.h"
#include "world/commands/CXKmmnd.h"
#include "world/store/CXYphorinAreaObj.h"

#include <iterator>

CXKmmnds::CXKmmnds() { Init(); }

CXKmmnds::~CXKmmnds()
{
    if (pListe != nullptr)
    {
        LoescheObjektListe(*pListe);
        delete pListe;
        pListe = nullptr;
    }
}

void CXKmmnds::Init()
{
    sKlassenName = "CXKmmnds";
    if (pListe == nullptr)
        pListe = new std::list<CXKmmnd*>();
}

void CXKmmnds::Schreibe(CXBinOStream& ar)
{
    if (pListe == nullptr)
    {
        ar.PutInt(0);
        return;
    }
    SchreibeObjektListe(ar, *pListe);
}

void CXKmmnds::Lies(CXBinOStream& ar)
{
    if (pListe == nullptr)
        pListe = new std::list<CXKmmnd*>();
    LiesObjektListe(ar, *pListe);
}

int CXKmmnds::FuegeHinzu(CXKmmnd* pKommando) { return FuegeEin(pKommando, false); }

int CXKmmnds::FuegeVorneHinzu(CXKmmnd* pKommando) { return FuegeEin(pKommando, true); }

int CXKmmnds::FuegeEin(CXKmmnd* pKommando, const bool& bVorne)
{
    if (pListe == nullptr)
        pListe = new std::list<CXKmmnd*>();
    if (pKommando != nullptr)
        pListe->insert(bVorne ? pListe->begin() : pListe->end(), pKommando);
    return Anzahl();
}

int CXKmmnds::Anzahl() const { return pListe == nullptr ? 0 : static_cast<int>(pListe->size()); }

int CXKmmnds::FuehreFaelligeAus(std::uint32_t weltTakt)
{
    if (pListe == nullptr || pListe->empty())
        return 0;

    // Newest first. The walk covers the commands that are first and last
    // now, so commands queued by a running command, behind the last or in
    // front of the first, wait for the next sweep. Only the deletion pass
    // below removes commands, so both ends stay valid during the walk.
    const auto erster = pListe->begin();
    const auto letzter = std::prev(pListe->end());
    int ausgefuehrt = 0;
    auto it = std::next(letzter);
    while (it != erster)
    {
        --it;
        CXKmmnd* p = *it;
        if (p == nullptr || !p->IstFaellig(weltTakt))
            continue;
        FuehreKommandoAus(*p);
        p->lFaellig = 0;
        ++ausgefuehrt;
    }
    if (ausgefuehrt == 0)
        return 0;

    // Deletes the done commands, oldest first. Only the commands that were
    // there when the sweep began count: one queued meanwhile with due tick 0
    // has not run yet and must survive until the next sweep.
    for (auto jt = erster; jt != pListe->end();)
    {
        const bool bLetzter = jt == letzter;
        if (*jt != nullptr && (*jt)->lFaellig == 0)
        {
            delete *jt;
            jt = pListe->erase(jt);
        }
        else
            ++jt;
        if (bLetzter)
            break;
    }
    return ausgefuehrt;
}

void CXKmmnds::FuehreKommandoAus(CXKmmnd&) {}
