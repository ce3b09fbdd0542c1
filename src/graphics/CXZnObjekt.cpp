#include "graphics/CXZnObjekt.h"

#include "foundation/Mathe.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPkt.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZnEbene.h"
#include "graphics/ZnTexturPfad.h"

#include <algorithm>
#include <cmath>

namespace
{
std::list<CXPunkt*>* KopierePunkte(const std::list<CXPunkt*>* pQuelle)
{
    auto* pNeu = new std::list<CXPunkt*>();
    if (pQuelle)
        for (const CXPunkt* p : *pQuelle)
            if (p)
                pNeu->push_back(new CXPunkt(*p));
    return pNeu;
}

const char* const gTypNamen[] = {"",
                                 "Pixel",
                                 "Kreis",
                                 "Bogen",
                                 "Linie",
                                 "PLinie",
                                 "Text",
                                 "Text",
                                 "RechtEck",
                                 "DreiEck",
                                 "GSDreiEck",
                                 "SechsEck",
                                 "",
                                 "EllipseBrennPunkt",
                                 "EllipseMittelPunkt",
                                 ""};
} // namespace

// ---------------------------------------------------------------- CXZnObjekt

CXZnObjekt::CXZnObjekt() { Zuruecksetzen(nullptr); }

CXZnObjekt::~CXZnObjekt() { GibTeileFrei(); }

const char* CXZnObjekt::TypName(const int& lTypArg)
{
    if (lTypArg < 0 || lTypArg > 15)
        return "";
    return gTypNamen[lTypArg];
}

void CXZnObjekt::Zuruecksetzen(ZnPalette pPal)
{
    pPalette = pPal;
    lTyp = 0;
    ucFarbe1 = pPal ? 255 : 0;
    ucFarbe2 = pPal ? 3 : 0;
    ucStil = 0;
    ucSchrift = 9;
    lMuster1 = lMuster2 = lRadius = lEcken = lGroesse = lArt = 0;
    lPrio = 127;
    dWert1 = dWert2 = dWert3 = dWert4 = 0.0;
    sName.Empty();
    GibTeileFrei();
    bGezeichnet = 0;
}

void CXZnObjekt::GibTeileFrei()
{
    delete pText;
    pText = nullptr;
    delete pPunkt1;
    pPunkt1 = nullptr;
    delete pPunkt2;
    pPunkt2 = nullptr;
    delete pPunkt3;
    pPunkt3 = nullptr;
    pGeliehen = nullptr;
    LoescheListeMitPunkten(pEigen);
}

void CXZnObjekt::SetzeEllipse(const int& lArtArg, const CXPkt& punkt, const double& d1, const double& d2,
                              const double& d3, const double& d4, const int& lGanz1, const int& lGanz2)
{
    lTyp = lArtArg == 1 ? 13 : 14;
    sName = TypName(lTyp);
    ucFarbe1 = 255;
    dWert1 = d1;
    dWert2 = d2;
    dWert3 = d3;
    dWert4 = d4;
    lRadius = lGanz1;
    lGroesse = lGanz2;
    delete pPunkt1;
    pPunkt1 = new CXPunkt(punkt);
}

void CXZnObjekt::SetzeText(const bool& bPixel, const CXString& sTxt, const CXPkt& pos, unsigned char ucGroesse,
                           unsigned char ucFarbe, unsigned char ucHgFarbe)
{
    lTyp = bPixel ? 7 : 6;
    sName = TypName(lTyp);
    ucFarbe1 = ucFarbe;
    ucFarbe2 = ucHgFarbe;
    ucStil = 127;
    ucSchrift = ucGroesse;
    delete pPunkt1;
    pPunkt1 = new CXPunkt(pos);
    delete pText;
    pText = new CXString(sTxt);
}

bool CXZnObjekt::Zeichne(CXMalenSfml* pMaler, unsigned char ucD1, unsigned char ucD2, unsigned char ucDStil,
                         unsigned char ucDSchrift)
{
    if (ucFarbe1 == 1)
        ucFarbe1 = ucD1;
    else if (ucFarbe1 == 2)
        ucFarbe1 = ucD2;
    if (ucFarbe2 == 2)
        ucFarbe2 = ucD2;
    if (ucStil == 127)
        ucStil = ucDStil;
    if (ucSchrift == 127)
        ucSchrift = ucDSchrift;

    if (!pMaler || lTyp < 1 || lTyp > 15)
        return false;
    if (ZeichnePixelPfad(pMaler))
        bGezeichnet = 1;
    return true;
}

bool CXZnObjekt::ZeichnePixelPfad(CXMalenSfml* pMaler)
{
    CXDrawSfmlDrawCollection* pS = pMaler->pSammlung;
    const int f1 = ucFarbe1;
    const int f2 = ucFarbe2;
    const int stil = ucStil;
    const bool bTextur = bModus == 0;
    // Every type but the poly-line carries point 1; a missing point draws nothing.
    if (lTyp != 5 && !pPunkt1)
        return false;
    static const CXPunkt kLeer;
    const CXPunkt& p1 = pPunkt1 ? *pPunkt1 : kLeer;

    switch (lTyp)
    {
    case 1: return pMaler->SetzeMarke(pS, lGroesse, p1.lX, p1.lY, f1);
    case 2:
    {
        if (bTextur)
            return ZnTextur::FormKreis(pMaler, pS, f1, f2, stil, p1, lRadius);
        const int r = lRadius;
        if (r < 1)
            return pMaler->SetzeMarke(pS, 1, p1.lX, p1.lY, f1);
        if (r == 1)
            return pMaler->SetzeMarke(pS, 4, p1.lX, p1.lY, f1);
        if (r == 2)
            return pMaler->SetzeMarke(pS, 10, p1.lX, p1.lY, f1);
        if (r == 3)
            return pMaler->SetzeMarkeAnPunkt(pS, 11, p1, f1);
        if (f2 == 3)
            return stil == 0 ? pMaler->ZeichneKreis(pS, p1, r, f1)
                             : pMaler->ZeichneKreisGestrichelt(pS, p1, r, f1, stil);
        if (stil == 0)
            return pMaler->ZeichneKreisGefuellt(pS, p1, r, f1, f2);
        return pMaler->ZeichneKreisGefuellt(pS, p1, r, f2, f2) && pMaler->ZeichneKreisGestrichelt(pS, p1, r, f1, stil);
    }
    case 3:
        if (dWert4 < 1.015)
            return pMaler->SetzeMarke(pS, 1, p1.lX, p1.lY, f1);
        if (stil != 0)
            return pMaler->ZeichneBogenGepunktet(pS, p1, dWert4, dWert1, dWert3, f1, stil);
        return pMaler->ZeichneBogen(pS, p1, dWert4, dWert1, dWert3, f1);
    case 4:
        if (!pPunkt2)
            return false;
        if (bTextur)
        {
            if (!pMaler->GibFenster() || !pS)
                return false;
            return pS->FuegeLinieHinzu(pMaler->GibRGBA(f1), stil, p1, *pPunkt2);
        }
        return pMaler->ZeichneLinie(pS, nullptr, p1.lX, p1.lY, pPunkt2->lX, pPunkt2->lY, f1, stil);
    case 5:
    {
        const std::list<CXPunkt*>* pListe = GibPunkte();
        if (!pListe)
            return false;
        if (bTextur)
            return ZnTextur::FormPLinie(pMaler, pS, f1, f2, stil, nullptr, 1, lArt,
                                        const_cast<std::list<CXPunkt*>*>(pListe));
        return pMaler->ZeichnePLinieGefuellt(pS, lArt, pListe, f1, f2, stil);
    }
    case 6:
    case 7:
        if (!pText)
            return false;
        if (lTyp == 6 && bTextur)
            return ZnTextur::FormText(pMaler, pS, f1, ucSchrift, *pText, p1);
        return pMaler->ZeichneText(pS, *pText, p1.lX, p1.lY, ucSchrift, ucFarbe1, ucFarbe2);
    case 8:
        if (!pPunkt2)
            return false;
        if (bTextur)
            return ZnTextur::FormRechtEck(pMaler, pS, f1, f2, lMuster1, lMuster2, stil, p1, *pPunkt2);
        return pMaler->ZeichneRechtEck(pS, p1.lX, p1.lY, pPunkt2->lX, pPunkt2->lY, f1, f2, lMuster1, lMuster2, stil);
    case 9:
    {
        if (!pPunkt2 || !pPunkt3)
            return false;
        const CXPunkt& p2 = *pPunkt2;
        const CXPunkt& p3 = *pPunkt3;
        if (bTextur)
            return ZnTextur::FormDreiEck(pMaler, pS, f1, f2, stil, p1, p2, p3);
        bool bErgebnis = false;
        if (f2 > 3)
            bErgebnis = pMaler->FuelleDreiEck(pS, p1.lX, p1.lY, p2.lX, p2.lY, p3.lX, p3.lY, f2);
        if (f1 != f2)
        {
            bErgebnis |= pMaler->ZeichneLinie(pS, nullptr, p1.lX, p1.lY, p2.lX, p2.lY, f1, stil);
            bErgebnis |= pMaler->ZeichneLinie(pS, nullptr, p2.lX, p2.lY, p3.lX, p3.lY, f1, stil);
            bErgebnis |= pMaler->ZeichneLinie(pS, nullptr, p3.lX, p3.lY, p1.lX, p1.lY, f1, stil);
        }
        return bErgebnis;
    }
    case 10:
        if (bTextur)
            return ZnTextur::FormGSDreiEck(pMaler, pS, f1, f2, stil, p1, dWert1, dWert4, 0);
        return pMaler->ZeichneGSDreiEck(pS, p1, GanzTeil(dWert1), GanzTeil(dWert4), f1, f2);
    case 11:
        if (bTextur)
            return ZnTextur::FormSechsEck(pMaler, pS, f1, f2, stil, p1, dWert1);
        return pMaler->ZeichneSechsEck(pS, p1.lX, p1.lY, GanzTeil(dWert1), f1, f2);
    case 12:
        // Regular polygons exist on the textured path only.
        if (bTextur)
            return ZnTextur::FormVieleck(pMaler, pS, f1, f2, stil, p1, static_cast<float>(dWert1), lEcken,
                                         static_cast<float>(dWert4));
        return false;
    case 13: return pMaler->ZeichneEllipseBrennPunkt(pS, p1, dWert1, dWert2, dWert3, dWert4, lRadius, lGroesse, f1);
    case 14: return pMaler->ZeichneEllipseMittelPunkt(pS, p1, dWert1, dWert2, dWert3, dWert4, lRadius, lGroesse, f1);
    case 15:
    {
        const int r1 = GanzTeil(dWert1);
        const int r2 = GanzTeil(dWert2);
        if (bTextur)
            return ZnTextur::FormEllipse(pMaler, pS, f1, f2, stil, p1, r1, r2);
        if (stil != 0)
            return pMaler->ZeichneAchsenEllipseGestrichelt(pS, p1, r1, r2, f1, stil);
        if (f2 == 3)
            return pMaler->ZeichneAchsenEllipse(pS, p1, r1, r2, f1);
        const double x = p1.lX;
        const double y = p1.lY;
        const double w = pMaler->GibBreite();
        const double h = pMaler->GibHoehe();
        const double d = std::hypot(std::max(x, w - x), std::max(y, h - y));
        if (d > std::min(r1, r2))
            return pMaler->ZieheAchsenEllipseFlaeche(pS, p1.lX, p1.lY, r1, r2, f1, f2);
        // The ellipse encloses the window: nothing of its area shows.
        return true;
    }
    default: return false;
    }
}

// ---------------------------------------------------------------- builders of CXZnLayer

bool CXZnLayer::FuegePixelHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const int& lGroesse,
                                const CXPkt& pos, unsigned char ucFarbe)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            const bool b = ZnTextur::FormPixel(pMalen, pS, Farbe1(ucFarbe), lGroesse, pos);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 1);
    p->ucFarbe1 = ucFarbe;
    p->ucFarbe2 = 2;
    p->ucStil = 127;
    p->lGroesse = lGroesse;
    p->pPunkt1 = new CXPunkt(pos);
    return true;
}

bool CXZnLayer::FuegeKreisHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& mitte,
                                const double& dRadius, unsigned char ucF1, unsigned char ucF2, unsigned char ucS)
{
    if (bModus && IstTexturMaler())
    {
        const bool b = pMalen->ZeichneKreis(EigeneSammlung(), mitte, GanzTeil(dRadius), ucF1);
        lOffen += b ? 1 : 0;
        return b;
    }
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            const bool b = ZnTextur::FormKreis(pMalen, pS, Farbe1(ucF1), Farbe2(ucF2), Stil(ucS), mitte, dRadius);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 2);
    p->ucFarbe1 = ucF1;
    p->ucFarbe2 = ucF2;
    p->ucStil = ucS;
    p->lRadius = GanzTeil(dRadius);
    p->pPunkt1 = new CXPunkt(mitte);
    return true;
}

bool CXZnLayer::FuegeBogenHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& mitte,
                                const double& dRadius, const double& dVon, const double& dBis, unsigned char ucF1,
                                unsigned char ucF2, unsigned char ucS)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            const bool b = ZnTextur::FormBogen(pMalen, pS, Farbe1(ucF1), Stil(ucS), mitte, dRadius, dVon, dBis);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 3);
    p->ucFarbe1 = ucF1;
    p->ucFarbe2 = ucF2;
    p->ucStil = ucS;
    p->dWert4 = dRadius;
    p->dWert1 = dVon;
    p->dWert3 = dBis;
    p->pPunkt1 = new CXPunkt(mitte);
    return true;
}

bool CXZnLayer::FuegeLinieHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& von,
                                const CXPkt& bis, unsigned char ucF1, unsigned char ucF2, unsigned char ucS)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            const bool b = ZnTextur::FormLinie(pMalen, pS, Farbe1(ucF1), Stil(ucS), von, bis);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 4);
    p->ucFarbe1 = ucF1;
    p->ucFarbe2 = ucF2;
    p->ucStil = ucS;
    p->pPunkt1 = new CXPunkt(von);
    p->pPunkt2 = new CXPunkt(bis);
    return true;
}

bool CXZnLayer::FuegePLinieHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, bool bLeihen,
                                 CXPkListe& liste, SpriteAuftrag* pAuftrag, unsigned char ucF1, unsigned char ucF2,
                                 unsigned char ucS)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            // A copy handed over without the keep flag is deleted by the path.
            std::list<CXPunkt*>* pPunkte = bLeihen ? liste.Liste() : liste.KopiereListe();
            const bool b = ZnTextur::FormPLinie(pMalen, pS, Farbe1(ucF1), Farbe2(ucF2), Stil(ucS), pAuftrag,
                                                bLeihen ? 1 : 0, liste.lArt, pPunkte);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 5);
    p->lArt = liste.lArt;
    p->ucFarbe1 = ucF1;
    p->ucFarbe2 = ucF2;
    p->ucStil = ucS;
    if (bLeihen)
        p->pGeliehen = liste.Liste();
    else
        p->pEigen = liste.KopiereListe();
    return true;
}

bool CXZnLayer::FuegePLinieAusListeHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, bool bLeihen,
                                         const int& lArtArg, std::list<CXPunkt*>* pPunkte, unsigned char ucF1,
                                         unsigned char ucF2, unsigned char ucS)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            const bool b = ZnTextur::FormPLinie(pMalen, pS, Farbe1(ucF1), Farbe2(ucF2), Stil(ucS), nullptr,
                                                bLeihen ? 1 : 0, lArtArg, pPunkte);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 5);
    p->lArt = lArtArg;
    p->ucFarbe1 = ucF1;
    p->ucFarbe2 = ucF2;
    p->ucStil = ucS;
    if (bLeihen)
        p->pGeliehen = pPunkte;
    else if (pPunkte)
    {
        // The list passes to the display list: the object keeps a copy and
        // the given list goes at once.
        p->pEigen = KopierePunkte(pPunkte);
        LoescheListeMitPunkten(pPunkte);
    }
    return true;
}

namespace
{
// Removes every colour escape "\f(...)" from the text: the form feed and
// everything up to and including the next ")". An escape that is not closed
// takes the rest of the text with it.
CXString OhneFarbWechsel(const CXString& sText)
{
    std::string s = sText.Std();
    for (std::size_t f = s.find('\f'); f != std::string::npos; f = s.find('\f'))
    {
        const std::size_t z = s.find(')', f + 1);
        s.erase(f, z == std::string::npos ? std::string::npos : z - f + 1);
    }
    return CXString(s);
}
} // namespace

int CXZnLayer::TextBreite(const CXString& sText, const int& lVorschub)
{
    const std::string s = OhneFarbWechsel(sText).Std();
    std::size_t lLaengste = 0;
    std::size_t lAnfang = 0;
    for (;;)
    {
        const std::size_t z = s.find('\n', lAnfang);
        const std::size_t lEnde = z == std::string::npos ? s.size() : z;
        lLaengste = std::max(lLaengste, lEnde - lAnfang);
        if (z == std::string::npos)
            break;
        lAnfang = z + 1;
    }
    return static_cast<int>(lLaengste) * lVorschub;
}

void CXZnLayer::TextMetrik(signed char& cGroesse, int& lVorschub, int& lHoehe)
{
    switch (cGroesse)
    {
    case 13:
        lVorschub = 11;
        lHoehe = 13;
        break;
    case 25:
        lVorschub = 28;
        lHoehe = 25;
        break;
    case 40:
        lVorschub = 44;
        lHoehe = 40;
        break;
    default:
        cGroesse = 9;
        lVorschub = 8;
        lHoehe = 9;
        break;
    }
}

CXPunkt CXZnLayer::RichteTextAus(const CXPkt& pos, const CXString& sAusrichtung, const double& dBreite,
                                 const double& dHoehe)
{
    CXPunkt p(pos);
    double dx = 0.0;
    double dy = 0.0;
    const std::string& a = sAusrichtung.Std();
    if (a.size() == 2)
    {
        const char h = a[0];
        const char v = a[1];
        const bool bBekannt = (h == 'L' || h == 'M' || h == 'R') && (v == 'U' || v == 'M' || v == 'O');
        if (bBekannt)
        {
            dx = h == 'M' ? -dBreite / 2.0 : h == 'R' ? -dBreite : 0.0;
            dy = v == 'M' ? dHoehe / 2.0 : v == 'O' ? dHoehe : 0.0;
        }
    }
    if (dx != 0.0)
    {
        p.dX += dx;
        p.RundeKoordinaten();
    }
    if (dy != 0.0)
    {
        p.dY += dy;
        p.RundeKoordinaten();
    }
    return p;
}

bool CXZnLayer::FuegeTextHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXString& sText,
                               const CXString& sAusrichtung, const CXPkt& pos, signed char cGroesse,
                               unsigned char ucFarbe, unsigned char ucHgFarbe)
{
    int lVorschub = 8;
    int lHoehe = 9;
    TextMetrik(cGroesse, lVorschub, lHoehe);
    const int lBreite = TextBreite(sText, lVorschub);
    const CXPunkt p = RichteTextAus(pos, sAusrichtung, lBreite, lHoehe);
    const unsigned char ucGroesse = static_cast<unsigned char>(cGroesse);

    if (bModus && IstTexturMaler())
    {
        const bool b = pMalen->ZeichneText(EigeneSammlung(), sText, p.lX, p.lY, ucGroesse, Farbe1(ucFarbe), ucHgFarbe);
        lOffen += b ? 1 : 0;
        return b;
    }
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            const bool b = ZnTextur::FormText(pMalen, pS, Farbe1(ucFarbe), ucGroesse, sText, p);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* pObj = NeuesObjekt(bModus, pPalette, lPrio, bModus ? 7 : 6);
    pObj->SetzeText(bModus, sText, p, ucGroesse, ucFarbe, ucHgFarbe);
    return true;
}

bool CXZnLayer::FuegeRechtEckHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& ecke1,
                                   const CXPkt& ecke2, unsigned char ucF1, unsigned char ucF2, const int& lMuster1,
                                   const int& lMuster2, unsigned char ucS)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            const bool b = ZnTextur::FormRechtEck(pMalen, pS, Farbe1(ucF1), Farbe2(ucF2), lMuster1, lMuster2, Stil(ucS),
                                                  ecke1, ecke2);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 8);
    p->ucFarbe1 = ucF1;
    p->ucFarbe2 = ucF2;
    p->lMuster1 = lMuster1;
    p->lMuster2 = lMuster2;
    p->ucStil = ucS;
    p->pPunkt1 = new CXPunkt(ecke1);
    p->pPunkt2 = new CXPunkt(ecke2);
    return true;
}

bool CXZnLayer::FuegeDreiEckHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& ecke1,
                                  const CXPkt& ecke2, const CXPkt& ecke3, unsigned char ucF1, unsigned char ucF2)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            const bool b = ZnTextur::FormDreiEck(pMalen, pS, Farbe1(ucF1), Farbe2(ucF2), ucStil, ecke1, ecke2, ecke3);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 9);
    p->ucFarbe1 = ucF1;
    p->ucFarbe2 = ucF2;
    p->ucStil = 127;
    p->pPunkt1 = new CXPunkt(ecke1);
    p->pPunkt2 = new CXPunkt(ecke2);
    p->pPunkt3 = new CXPunkt(ecke3);
    return true;
}

bool CXZnLayer::FuegeGSDreiEckHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& spitze,
                                    const double& dGroesse, const double& dRichtung)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            const bool b = ZnTextur::FormGSDreiEck(pMalen, pS, 253, ucFarbe2, ucStil, spitze, dGroesse, dRichtung, 0);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 10);
    p->ucFarbe1 = 253;
    p->ucFarbe2 = 2;
    p->ucStil = 127;
    p->dWert1 = dGroesse;
    p->dWert4 = dRichtung;
    p->pPunkt1 = new CXPunkt(spitze);
    return true;
}

bool CXZnLayer::FuegeSechsEckHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& mitte,
                                   const double& dRadius, unsigned char ucF1, unsigned char ucF2)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            const bool b = ZnTextur::FormSechsEck(pMalen, pS, Farbe1(ucF1), Farbe2(ucF2), ucStil, mitte, dRadius);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 11);
    p->ucFarbe1 = ucF1;
    p->ucFarbe2 = ucF2;
    p->ucStil = 127;
    p->dWert1 = dRadius;
    p->pPunkt1 = new CXPunkt(mitte);
    return true;
}

bool CXZnLayer::FuegeEllipseHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const int& lArtArg,
                                  const CXPkt& punkt, const double& d1, const double& d2, const double& d3,
                                  const double& d4, const int& lGanz1, const int& lGanz2)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            const bool b = lArtArg == 1
                               ? pMalen->ZeichneEllipseBrennPunkt(pS, punkt, d1, d2, d3, d4, lGanz1, lGanz2, 255)
                               : pMalen->ZeichneEllipseMittelPunkt(pS, punkt, d1, d2, d3, d4, lGanz1, lGanz2, 255);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, lArtArg == 1 ? 13 : 14);
    p->SetzeEllipse(lArtArg, punkt, d1, d2, d3, d4, lGanz1, lGanz2);
    return true;
}

bool CXZnLayer::PixelSpriteZelle(const int& lCode, const double& dGroesse, int& lBild, int& lX, int& lY, int& lKante,
                                 double& dAnzeige)
{
    static const int aZellen10x[] = {0, 108, 0, 18, 18, 36, 54, 72, 90, 54};
    static const int aZellen10y[] = {36, 36, 54, 54, 36, 36, 36, 36, 36, 18};
    static const int aZellen20x[] = {108, 90, 108, 18, 54, 54, 72, 72, 108};
    static const int aZellen20y[] = {36, 54, 54, 36, 54, 36, 36, 54, 108};
    const int d = lCode;
    double dMin = 0.0;
    lBild = d < 1000 ? 1 : 2;
    lKante = d < 1000 ? 17 : 35;
    dAnzeige = dGroesse;
    if (d == 0 || d == 1)
    {
        lX = lY = 0;
        dMin = d == 0 ? 1.0 : 2.0;
    }
    else if (d >= 2 && d <= 7)
    {
        lX = 18 * (d - 1);
        lY = 0;
        dMin = d == 2 ? 2.0 : 3.0;
    }
    else if (d == 8 || d == 9)
    {
        lX = d == 8 ? 0 : 18;
        lY = 18;
        dMin = 3.0;
    }
    else if (d == 10)
    {
        lX = 36;
        lY = 18;
        dMin = 5.0;
    }
    else if (d == 11)
    {
        lX = 54;
        lY = 18;
        if (dGroesse < 5.0)
            dAnzeige = 7.0;
    }
    else if (d >= 100 && d <= 109)
    {
        lX = aZellen10x[d - 100];
        lY = aZellen10y[d - 100];
        dMin = 7.0;
    }
    else if (d == 200)
    {
        lX = 36;
        lY = 54;
        if (dGroesse < 7.0)
            dAnzeige = 17.0;
    }
    else if (d >= 201 && d <= 209)
    {
        lX = aZellen20x[d - 201];
        lY = aZellen20y[d - 201];
        dMin = 17.0;
    }
    else if (d < 1000)
    {
        // Negative codes have no cell.
        if (d < 0)
            return false;
        lX = 18 * ((d - 1) % 7);
        lY = 18 * ((d - 1) / 7);
        if (dGroesse < 1.0)
            dAnzeige = 18.0;
    }
    else if (d <= 1008)
    {
        const int k = d - 1000;
        lX = 36 * (k % 3);
        lY = 36 * (k / 3);
        dMin = k < 3 ? 9.0 : k < 6 ? 8.0 : 7.0;
    }
    else
    {
        lX = 36 * ((d - 1) % 3);
        lY = 36 * ((d - 1) / 3);
        dMin = 36.0;
    }
    dAnzeige = std::max(dAnzeige, dMin);
    return true;
}

std::uint32_t CXZnLayer::FuegePixelSpriteHinzu(const bool& bModus, ZnPalette pPalette, CXSprite* pSprite,
                                               const std::uint32_t& ulSchluessel, const int& lGroesse,
                                               const CXPunkt& pos, const double& dGroesse, const double& dWinkel,
                                               unsigned char ucFarbe)
{
    if (bModus || !pPalette)
        return 0;
    CXDrawSfmlDrawCollection* pS = TexturSammlung();
    if (!pS)
        return 0;
    int lBild = 1, lX = 0, lY = 0, lKante = 17;
    double dAnzeige = 0.0;
    if (!PixelSpriteZelle(lGroesse, dGroesse, lBild, lX, lY, lKante, dAnzeige))
        return 0;
    const CXPalettenEintrag& e = pPalette[Farbe1(ucFarbe)];
    const std::uint32_t ulRGBA = (std::uint32_t(e.bRot) << 24) | (std::uint32_t(e.bGruen) << 16) |
                                 (std::uint32_t(e.bBlau) << 8) | std::uint32_t(e.bAlpha);
    return ZnTextur::FormPixelSprite(pMalen, lEbenenId, lId, pS, pSprite, ulSchluessel, ulRGBA,
                                     lBild == 1 ? "Pixel1" : "Pixel2", lX, lY, lKante, pos, dAnzeige, dWinkel);
}
