/*
 * Keeps an outline as a heap-owned list of heap-owned CXPunkt pointers plus its drawing
 * attributes. Points enter through the insertion methods, where the pointer forms take ownership,
 * and are copied by KopiereListe. The Verschiebe, Skaliere, Drehe and Spiegle methods change them
 * in place and skip null entries. Liste() creates an empty list on demand, so methods going
 * through it still work after LoeschePunkte. Schreibe and Lies share one field order, and Lies
 * replaces the points.
 */
#include "foundation/CXPkListe.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Geometrie.h"
#include "foundation/Mathe.h"

#include <cmath>
#include <memory>

namespace
{
// Turns the point about the origin by winkel, scales its distance by faktor
// and shifts it; z becomes 0.
void Drehe(CXPunkt& p, double faktor, double winkel, double dx, double dy)
{
    // Polar transform about the origin: (1,0) with faktor 2, winkel pi/2 and shift (10,0) gives r
    // 2 and angle pi/2, ending near (10,2). Clearing bGanz makes the mirrors come from rounding.
    const double r = faktor * std::hypot(std::abs(p.dX), std::abs(p.dY));
    const double a = std::atan2(p.dY, p.dX) + winkel;
    p.dX = r * CosExakt(a) + dx;
    p.dY = r * SinExakt(a) + dy;
    p.dZ = 0.0;
    p.bGanz = 0;
    p.RundeKoordinaten();
}
}

CXPkListe::CXPkListe()
{
    Init();
    pListe = new Punkte;
}

CXPkListe::CXPkListe(int art)
{
    Init();
    lArt = art;
    pListe = new Punkte;
}

CXPkListe::CXPkListe(int art, Punkte* liste)
{
    Init();
    lArt = art;
    pListe = liste ? liste : new Punkte;
}

CXPkListe::CXPkListe(CXPkListe* quelle)
{
    Init();
    if (!quelle)
        return;
    lArt = quelle->lArt;
    lEbene = quelle->lEbene;
    lLayer = quelle->lLayer;
    lPrio = quelle->lPrio;
    ucFarbe1 = quelle->ucFarbe1;
    ucFarbe2 = quelle->ucFarbe2;
    ucStil = quelle->ucStil;
    bEigeneDarstellung = quelle->bEigeneDarstellung;
    sName = quelle->sName;
    sTextur = quelle->sTextur;
    pTextur = quelle->pTextur;
    bTextur = quelle->bTextur;
    // Points are copied, the texture pointer is shared and the texture part is copied.
    // KopiereListe goes through Liste(), so a source without a list gains an empty one.
    pListe = quelle->KopiereListe();
    if (quelle->pTexturRechteck)
        pTexturRechteck = new TexturRechteck(*quelle->pTexturRechteck);
}

CXPkListe::~CXPkListe()
{
    // pTextur is not freed, since it is not owned.
    LoeschePunkte();
    delete pTexturRechteck;
    pTexturRechteck = nullptr;
}

void CXPkListe::Init()
{
    sKlassenName = "CXPkListe";
    pListe = nullptr;
    sName.Empty();
    sTextur.Empty();
    pTextur = nullptr;
    pTexturRechteck = nullptr;
    bTextur = 0;
    lArt = 0;
    lEbene = -1;
    lLayer = -1;
    lPrio = 0;
    ucFarbe1 = 1;
    ucFarbe2 = 2;
    ucStil = 127;
    bEigeneDarstellung = 0;
}

void LoescheListeMitPunkten(std::list<CXPunkt*>*& pListe)
{
    if (!pListe)
        return;
    for (CXPunkt* p : *pListe)
        delete p;
    delete pListe;
    pListe = nullptr;
}

void CXPkListe::LoeschePunkte() { LoescheListeMitPunkten(pListe); }

CXPkListe::Punkte* CXPkListe::Liste()
{
    if (!pListe)
        pListe = new Punkte;
    return pListe;
}

int CXPkListe::FuegeVorneEin(CXPunkt* p)
{
    Liste()->push_front(p);
    return Anzahl();
}

int CXPkListe::FuegeKopieVorneEin(const CXPunkt& p) { return FuegeVorneEin(new CXPunkt(p)); }

int CXPkListe::HaengeAn(CXPunkt* p)
{
    Liste()->push_back(p);
    return Anzahl();
}

int CXPkListe::HaengeKopieAn(const CXPunkt& p) { return HaengeAn(new CXPunkt(p)); }

CXPunkt CXPkListe::HolePunkt(int index) const
{
    // Out-of-range indices clamp: with 3 points, index 5 gives the last and -2 the first, while
    // inner indices walk the list. A null entry yields a default point.
    if (!pListe || pListe->empty())
        return CXPunkt();
    const CXPunkt* p = nullptr;
    if (index <= 0)
        p = pListe->front();
    else if (index >= Anzahl() - 1)
        p = pListe->back();
    else
        p = *std::next(pListe->begin(), index);
    return p ? CXPunkt(*p) : CXPunkt();
}

CXPkListe::Punkte* CXPkListe::KopiereListe()
{
    auto* pKopie = new Punkte;
    for (const CXPunkt* p : *Liste())
        pKopie->push_back(p ? new CXPunkt(*p) : nullptr);
    return pKopie;
}

CXPkListe::Punkte* CXPkListe::TransformierteKopie(double faktor, double winkel, double dx, double dy)
{
    // The source is untouched; unlike Transformiere, radii are not scaled and bTextur is not
    // consulted.
    Punkte* pKopie = KopiereListe();
    for (CXPunkt* p : *pKopie)
        if (p)
            Drehe(*p, faktor, winkel, dx, dy);
    return pKopie;
}

void CXPkListe::UebernimmPunkte(CXPkListe& quelle)
{
    // Both lists are created when missing. Values pass pairwise up to the shorter list, so 3
    // points here and 5 there copy 3 and this list keeps 3.
    Punkte* pQuelle = quelle.Liste();
    Punkte* pZiel = Liste();
    lArt = quelle.lArt;
    auto itQ = pQuelle->begin();
    for (auto itZ = pZiel->begin(); itZ != pZiel->end() && itQ != pQuelle->end(); ++itZ, ++itQ)
        if (*itZ && *itQ)
            (*itZ)->SetzePunkt(**itQ);
    lEbene = quelle.lEbene;
    lLayer = quelle.lLayer;
    lPrio = quelle.lPrio;
    ucFarbe1 = quelle.ucFarbe1;
    ucFarbe2 = quelle.ucFarbe2;
    ucStil = quelle.ucStil;
    bEigeneDarstellung = quelle.bEigeneDarstellung;
    sName = quelle.sName;
    sTextur = quelle.sTextur;
    pTextur = quelle.pTextur;
    bTextur = quelle.bTextur;
}

void CXPkListe::Verschiebe(double dx, double dy)
{
    for (CXPunkt* p : *Liste())
    {
        if (!p)
            continue;
        p->dX += dx;
        p->dY += dy;
        // The mirrors follow the new doubles, and bGanz is left as it was.
        p->RundeKoordinaten();
    }
}

void CXPkListe::Skaliere(double f)
{
    for (CXPunkt* p : *Liste())
    {
        if (!p)
            continue;
        // CXPunkt::Skaliere also drops z and clears bGanz.
        p->Skaliere(f);
        p->dRadius *= f;
    }
}

void CXPkListe::DreheUndVerschiebe(double winkel, double dx, double dy)
{
    for (CXPunkt* p : *Liste())
        if (p)
            Drehe(*p, 1.0, winkel, dx, dy);
}

void CXPkListe::Transformiere(double faktor, double winkel, double dx, double dy)
{
    // A textured outline keeps its direction: the texture is not turned.
    const double w = bTextur == 1 ? 0.0 : winkel;
    for (CXPunkt* p : *Liste())
    {
        if (!p)
            continue;
        Drehe(*p, faktor, w, dx, dy);
        p->dRadius *= faktor;
    }
}

void CXPkListe::SpiegleY()
{
    for (CXPunkt* p : *Liste())
    {
        if (!p)
            continue;
        p->dY = -p->dY;
        p->RundeKoordinaten();
    }
}

void CXPkListe::SpiegleX()
{
    for (CXPunkt* p : *Liste())
    {
        if (!p)
            continue;
        p->dX = -p->dX;
        p->RundeKoordinaten();
    }
}

void CXPkListe::Schreibe(CXBinOStream& ar)
{
    ar.PutString(sName.Std());
    ar.PutString(sTextur.Std());
    const TexturRechteck r = pTexturRechteck ? *pTexturRechteck : TexturRechteck{};
    // A missing texture part is written as four zeros, so the record layout stays the same.
    ar.PutInt(r.lLinks).PutInt(r.lOben).PutInt(r.lBreite).PutInt(r.lHoehe);
    ar.PutByte(bTextur);
    ar.PutInt(lArt).PutInt(lEbene).PutInt(lLayer).PutInt(lPrio);
    ar.PutByte(ucFarbe1).PutByte(ucFarbe2).PutByte(ucStil).PutByte(bEigeneDarstellung);
    // The count comes from Anzahl, which is 0 without a list, and matches the points written after
    // it.
    ar.PutInt(static_cast<std::int32_t>(Anzahl()));
    if (pListe)
        for (CXPunkt* p : *pListe)
            SchreibeObjekt(ar, p);
}

void CXPkListe::Lies(CXBinOStream& ar)
{
    std::string s;
    ar.GetString(s);
    sName = CXString(s);
    s.clear();
    ar.GetString(s);
    sTextur = CXString(s);
    TexturRechteck r;
    ar.GetInt(r.lLinks).GetInt(r.lOben).GetInt(r.lBreite).GetInt(r.lHoehe);
    // An all-zero part is read as none and leaves any existing pTexturRechteck as it is.
    if (r.lLinks != 0 || r.lOben != 0 || r.lBreite != 0 || r.lHoehe != 0)
    {
        delete pTexturRechteck;
        pTexturRechteck = new TexturRechteck(r);
    }
    ar.GetByte(bTextur);
    ar.GetInt(lArt).GetInt(lEbene).GetInt(lLayer).GetInt(lPrio);
    ar.GetByte(ucFarbe1).GetByte(ucFarbe2).GetByte(ucStil).GetByte(bEigeneDarstellung);
    // The old points go before the count is read, so a zero or negative count or a failed stream
    // leaves pListe null; Liste() recreates it on demand.
    LoeschePunkte();

    std::int32_t lAnzahl = 0;
    ar.GetInt(lAnzahl);
    if (lAnzahl <= 0 || ar.Failed())
        return;
    pListe = new Punkte;
    // Entries are appended in archive order.
    LiesObjektEintraege<CXPunkt>(ar, lAnzahl, [this](CXPunkt* p) { pListe->push_back(p); });
}
