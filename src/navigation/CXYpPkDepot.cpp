/*
 * Keeps a bounded point trail and its colour. Insertions through the overrides drop a point at the
 * opposite end once the count reaches lKapazitaet. FuegePunktHinzu also drops points that lie too
 * close to the newest one. The list owns its points: trimming deletes them. Colours come from a
 * step counter 0..47 that picks entries of a 48-step palette ramp. Constructors with an owner take
 * their step from the shared global counter.
 */
#include "navigation/CXYpPkDepot.h"

#include "foundation/CXBinOStream.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cstdlib>

// Shared cycle position. Each constructor with arguments reads it and advances it, wrapping from
// 47 to 0, so trails made one after another get neighbouring colour steps.
std::int32_t glSpurFarbZaehler = 0;

CXYpPkDepot::CXYpPkDepot()
{
    sKlassenName = "CXYpPkDepot";
    // With no owner, NaechsteFarbe moves lFarbZaehler from 0 to 1 and takes the fallback colours
    // 170 and 110.
    NaechsteFarbe(nullptr);
}

CXYpPkDepot::CXYpPkDepot(const int& lKapazitaetNeu, const int& lArtNeu, const int& lTypNeu,
                         const CXAreaDienste* pWeltNeu)
{
    sKlassenName = "CXYpPkDepot";
    lKapazitaet = lKapazitaetNeu;
    lKoerperArt = lArtNeu;
    lKoerperTyp = lTypNeu;
    pWelt = pWeltNeu;
    // The trail takes the global value and NaechsteFarbe then steps it once more. Example: global
    // 47 gives lFarbZaehler 47 here, the global wraps to 0, and the trail ends on step 0.
    lFarbZaehler = glSpurFarbZaehler;
    glSpurFarbZaehler = glSpurFarbZaehler >= 47 ? 0 : glSpurFarbZaehler + 1;
    NaechsteFarbe(pWelt);
}

CXYpPkDepot::~CXYpPkDepot() { pWelt = nullptr; }

void CXYpPkDepot::Schreibe(CXBinOStream& ar)
{
    CXPkListe::Schreibe(ar);
    // The write order is the record layout and must match the read order in Lies.
    for (std::int32_t l : {lKapazitaet, lKoerperArt, lKoerperTyp, lEbene, lLayer, lFarbZaehler})
        ar.PutInt(l);
    ar.PutByte(cFarbe1);
    ar.PutByte(cFarbe2);
}

void CXYpPkDepot::Lies(CXBinOStream& ar)
{
    CXPkListe::Lies(ar);
    for (std::int32_t* l : {&lKapazitaet, &lKoerperArt, &lKoerperTyp, &lEbene, &lLayer, &lFarbZaehler})
        ar.GetInt(*l);
    ar.GetByte(cFarbe1);
    ar.GetByte(cFarbe2);
    // The owner is not part of the record, so a trail that was read back always uses no owner
    // pointer.
    pWelt = nullptr;
}

void CXYpPkDepot::NaechsteFarbe(const CXAreaDienste* pBesitzer)
{
    // n stays in 0..47. With an owner, colour 1 is 169+n and colour 2 is 169+(47−n): n=0 gives
    // 169/216 and n=47 gives 216/169. Without an owner the colours are 169+n and 109+n.
    const int n = lFarbZaehler >= 47 ? 0 : lFarbZaehler + 1;
    lFarbZaehler = n;
    lEbene = klEbene;
    lLayer = klLayer;
    if (pBesitzer != nullptr)
    {
        // The ramp of 48 entries runs from palette index 169 on; colour 2
        // takes it backwards.
        cFarbe1 = static_cast<std::uint8_t>(klFarbRampe + std::min(n, 47));
        cFarbe2 = static_cast<std::uint8_t>(klFarbRampe + std::min(std::abs(n - 47), 47));
    }
    else
    {
        cFarbe1 = static_cast<std::uint8_t>(169 + n);
        cFarbe2 = static_cast<std::uint8_t>(109 + n);
    }
}

void CXYpPkDepot::EntferneHinten()
{
    if (pListe == nullptr || pListe->empty())
        return;
    // The list owns its points, so removal deletes the point before dropping the pointer.
    delete pListe->back();
    pListe->pop_back();
}

void CXYpPkDepot::EntferneVorne()
{
    if (pListe == nullptr || pListe->empty())
        return;
    delete pListe->front();
    pListe->pop_front();
}

int CXYpPkDepot::FuegeVorneEin(CXPunkt* p)
{
    // A full trail loses its back point before the new point goes in at the front, so the count
    // stays at the capacity.
    if (pListe != nullptr && Anzahl() >= lKapazitaet)
        EntferneHinten();
    return CXPkListe::FuegeVorneEin(p);
}

int CXYpPkDepot::FuegeKopieVorneEin(const CXPunkt& p)
{
    if (pListe != nullptr && Anzahl() >= lKapazitaet)
        EntferneHinten();
    return CXPkListe::FuegeVorneEin(new CXPunkt(p));
}

int CXYpPkDepot::HaengeAn(CXPunkt* p)
{
    if (pListe != nullptr && Anzahl() >= lKapazitaet)
        EntferneVorne();
    return CXPkListe::HaengeAn(p);
}

int CXYpPkDepot::HaengeKopieAn(const CXPunkt& p)
{
    if (pListe != nullptr && Anzahl() >= lKapazitaet)
        EntferneVorne();
    return CXPkListe::HaengeAn(new CXPunkt(p));
}

void CXYpPkDepot::FuegePunktHinzu(const CXPunkt& p)
{
    if (pListe == nullptr)
        return;
    if (!pListe->empty())
    {
        const CXPunkt* pNeuester = pListe->front();
        // Spacing rule: a point within 1.5 of the newest point on both axes is ignored. Example:
        // newest (10,10) and new (11,10.4) is skipped, while (12,10) is added.
        if (pNeuester != nullptr && std::abs(pNeuester->dX - p.dX) < 1.5 && std::abs(pNeuester->dY - p.dY) < 1.5)
            return;
        if (Anzahl() >= lKapazitaet)
            EntferneHinten();
    }
    CXPkListe::FuegeVorneEin(new CXPunkt(p));
}

void CXYpPkDepot::SetzeKapazitaet(const int& n)
{
    if (pListe != nullptr)
    {
        int i = Anzahl();
        // Points are removed from the back until at most n remain. Any n ≤ 0 empties the list.
        while (i > 0 && n < i)
        {
            EntferneHinten();
            --i;
        }
    }
    lKapazitaet = n;
}

CXPkListe::Punkte* CXYpPkDepot::BaueBildschirmListe(const CXYphorinArea* pFeld) const
{
    if (pFeld == nullptr)
        return nullptr;
    const double s = pFeld->GibMassstab();
    const CXPunkt& o = pFeld->pkAnsichtOrg;
    auto* pNeu = new Punkte;
    if (pListe != nullptr)
        for (const CXPunkt* p : *pListe)
        {
            // Null entries are skipped, so the new list can be shorter than this one.
            if (p == nullptr)
                continue;
            auto* q = new CXPunkt(*p);
            q->SetzeXY(p->dX * s - o.dX * s, p->dY * s - o.dY * s);
            pNeu->push_back(q);
        }
    return pNeu;
}
