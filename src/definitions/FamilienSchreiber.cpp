/*
 * Builds a ship family definition into a target CXDefAreaMbl, scaling positions given in multiples
 * of the base size s. Point and name lists made with NeuePunktListe or NeueTextListe are tracked
 * in two private lists, and Uebergib drops a list from tracking before the target gets it, so the
 * destructor deletes only lists never handed over. Hit circles collect in pKreise until
 * GibKreiseAb passes them on. Teil and Umriss build part outlines and append them to the target at
 * once.
 */
#include "definitions/FamilienSchreiber.h"

#include <cmath>

namespace
{
// Draw level of every part outline.
constexpr std::int32_t klTeilEbene = 500;
} // namespace

// W is s cubed: with s = 2, W = 8 and V(3) = 24.
FamilienSchreiber::FamilienSchreiber(CXDefAreaMbl& zielNeu)
    : ziel(zielNeu), s(zielNeu.dGroesse), W(std::pow(zielNeu.dGroesse, 3)), pKreise(new CXPkListe())
{
}

FamilienSchreiber::~FamilienSchreiber()
{
    // Null after GibKreiseAb, so a circle list the target owns is not deleted here.
    delete pKreise;
    for (PunktListe*& p : lstPunktListen)
        LoescheListeMitPunkten(p);
    for (TextListe* p : lstTextListen)
    {
        for (CXString* t : *p)
            delete t;
        delete p;
    }
}

FamilienSchreiber::PunktListe* FamilienSchreiber::NeuePunktListe()
{
    lstPunktListen.push_back(new PunktListe());
    return lstPunktListen.back();
}

FamilienSchreiber::TextListe* FamilienSchreiber::NeueTextListe()
{
    lstTextListen.push_back(new TextListe());
    return lstTextListen.back();
}

// Only the radius is scaled here, and KreisMitRadius scales the centre. With s = 10, Kreis(1, 2,
// 0.5, c) gives a circle at (10, 20) with radius 5.
void FamilienSchreiber::Kreis(double x, double y, double r, std::int32_t lCode) { KreisMitRadius(x, y, s * r, lCode); }

void FamilienSchreiber::KreisMitRadius(double x, double y, double dRadius, std::int32_t lCode)
{
    CXPunkt* p = new CXPunkt(s * x, s * y);
    p->SetzeRadius(dRadius);
    p->SetzeArt(lCode);
    pKreise->HaengeAn(p);
}

void FamilienSchreiber::Teil(const CXString& sBild, const CXString& sListenName, std::initializer_list<Lage> lagen,
                             double dRadius, PunktListe* pPositionen, TextListe* pNamen, std::int32_t lLayer,
                             std::uint8_t ucFarbe, int lNamen)
{
    PunktListe* pTeil = new PunktListe();
    // With pPositionen, the original point carrying dRadius goes to that list and the outline gets
    // a radius-0 copy, so the two lists never share a point.
    for (const Lage& l : lagen)
    {
        CXPunkt* p = new CXPunkt(s * l.x, s * l.y);
        if (pPositionen)
        {
            p->SetzeRadius(dRadius);
            pPositionen->push_back(p);
            CXPunkt* pKopie = new CXPunkt(*p);
            pKopie->SetzeRadius(0.0);
            pTeil->push_back(pKopie);
        }
        else
            pTeil->push_back(p);
    }
    if (pNamen)
        for (int i = 0; i < lNamen; ++i)
            pNamen->push_back(new CXString(sBild));
    Umriss(sBild, sListenName, pTeil, lLayer, ucFarbe);
}

void FamilienSchreiber::Umriss(const CXString& sBild, const CXString& sListenName, PunktListe* pPunkte,
                               std::int32_t lLayer, std::uint8_t ucFarbe)
{
    const std::int32_t lEbene = klTeilEbene;
    CXPkListe* pUmriss = CXDefAreaMbl::BaueUmriss(&ziel, s, sBild, sListenName, pPunkte, lEbene, lLayer, ucFarbe);
    ziel.HaengeUmrissAn(pUmriss);
    // The outline took the points; without one they are dropped here.
    LoescheListeMitPunkten(pPunkte);
}

void FamilienSchreiber::GibKreiseAb()
{
    ziel.SetzeHauptUmriss(pKreise);
    pKreise = nullptr;
}

void FamilienSchreiber::Abgegeben(const void* pListe)
{
    lstPunktListen.remove_if([pListe](const PunktListe* p) { return p == pListe; });
    lstTextListen.remove_if([pListe](const TextListe* p) { return p == pListe; });
}

void FamilienSchreiber::Uebergib(void (CXDefAreaMbl::*setze)(PunktListe*), PunktListe* pListe)
{
    Abgegeben(pListe);
    (ziel.*setze)(pListe);
}

void FamilienSchreiber::Uebergib(void (CXDefAreaMbl::*setze)(TextListe*), TextListe* pListe)
{
    Abgegeben(pListe);
    (ziel.*setze)(pListe);
}

void FamilienSchreiber::Uebergib(PunktListe*& pFeld, PunktListe* pListe)
{
    Abgegeben(pListe);
    pFeld = pListe;
}

void FamilienSchreiber::Uebergib(TextListe*& pFeld, TextListe* pListe)
{
    Abgegeben(pListe);
    pFeld = pListe;
}
