/*
 * Keeps one sub-layer's share of the frame and turns each add into either an immediate draw or a
 * recorded object. Every builder chooses among up to three paths: in bModus with a textured
 * painter, circles and text draw at once into the layer's own collection; without bModus and with
 * a textured painter, shapes go through the ZnTextur forms into the lazily made collection, with
 * colour codes 1 and 2 and style 127 resolved against the layer's defaults; otherwise NeuesObjekt
 * records a CXZnObjekt with a type number and the raw arguments. LoescheObjekte parks recorded
 * objects in Vorrat, from which NeuesObjekt takes them again.
 */
#include "graphics/CXZnLayer.h"

#include "foundation/CXPunkt.h"
#include "foundation/Mathe.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPkt.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/ZnTexturPfad.h"

#include <algorithm>
#include <cmath>

namespace
{
// One row of defaults: id, name, colour 1, colour 2 and style, used when an add passes the codes
// 1, 2 or 127.
struct LayerVorgabe
{
    int lId;
    const char* szName;
    unsigned char ucFarbe1;
    unsigned char ucFarbe2;
    unsigned char ucStil;
};

// Sub-layer ids with their names and default colours and style; every
// sub-layer has the default font size 9.
const LayerVorgabe gLayerVorgaben[] = {
    {0, "Standard", 255, 3, 0},
    {101, "SpielFeldRand1", 227, 3, 3},
    {102, "SpielFeldRand2", 185, 3, 2},
    {103, "FadenKreuz-0-", 19, 3, 2},
    {104, "FadenKreuz-1-", 37, 3, 2},
    {105, "FadenKreuz-2-", 61, 3, 2},
    {106, "FadenKreuz-3-", 127, 3, 2},
    {107, "Pause", 181, 3, 0},
    {108, "SpielInfoHinterGrund", 177, 3, 0},
    {109, "GravFeldDarstellung", 141, 3, 0},
    {110, "GravFeldBeschreibungen", 134, 3, 0},
    {1000, "InfoBoje", 185, 3, 0},
    {1001, "InfoBojeAlt", 201, 3, 0},
    {1002, "Radar", 248, 248, 0},
    {1003, "Asterioden", 237, 237, 0},
    {1004, "AsteriodenInfo", 197, 197, 0},
    {1005, "SCHROTT", 0, 193, 0},
    {1101, "Planeten", 227, 227, 0},
    {1102, "PlanetenInfo", 181, 181, 0},
    {1201, "Gravitatoren", 222, 222, 0},
    {1202, "GravitatorenInfo", 173, 173, 0},
    {1301, "", 217, 217, 0},
    {1302, "MegaGravInfo", 213, 213, 0},
    {2000, "AREAMOBIL_GrundLayer", 227, 253, 0},
    {2100, "AREAMOBIL_NEUTRAL", 94, 173, 0},
    {2101, "AREAMOBIL_NEUTRALINFO", 173, 94, 0},
    {2102, "AREAMOBIL_A1", 100, 181, 0},
    {2103, "AREAMOBIL_A1INFO", 181, 100, 0},
    {2104, "AREAMOBIL_A2", 213, 124, 0},
    {2105, "AREAMOBIL_A2INFO", 124, 213, 0},
    {2106, "AREAMOBIL_A3", 118, 205, 0},
    {2107, "AREAMOBIL_A3INFO", 205, 118, 0},
    {2108, "AREAMOBIL_A4", 112, 197, 0},
    {2109, "AREAMOBIL_A4INFO", 197, 112, 0},
    {2200, "KRAFTWERK", 109, 109, 0},
    {2300, "AKKU", 109, 109, 0},
    {2400, "TREIBWERK", 109, 109, 0},
    {2500, "TANKAUSSEN", 91, 193, 0},
    {2600, "FERNORTUNG", 91, 169, 0},
    {2700, "WAFFENWERK", 91, 91, 0},
    {2800, "KAMPFTURM", 72, 72, 0},
    {2900, "WAFFEN", 205, 205, 0},
    {2950, "WAFFEX", 205, 205, 0},
    {3000, "AREA_SL", 227, 253, 0},
    {3110, "TANKERKWTW", 124, 193, 0},
    {3120, "TWTANKERKW", 78, 64, 0},
    {3130, "TWTANKERTW", 155, 134, 0},
    {3140, "FRACHTER", 68, 138, 0},
    {3150, "WERFT", 94, 94, 0},
    {3160, "MUNITION", 72, 144, 0},
    {4001, "Roter Drachen", 245, 3, 0},
    {4002, "Gelber Teufel", 220, 3, 0},
    {4003, "Blaue Glut", 234, 3, 0},
    {5000, "GravEnergie", 208, 3, 0},
    {5001, "KometenSchweif", 193, 3, 0},
    {5002, "Kollision", 254, 3, 0},
    {5003, "Explosion", 170, 3, 0},
    {5004, "AtmosphärenGlut", 221, 3, 0},
    {5005, "Treffer1", 216, 3, 0},
    {5006, "Treffer2", 139, 3, 0},
    {5007, "ThermoEnergie", 199, 3, 0},
    {5008, "Fusion", 176, 3, 0},
    {6000, "HullKreise", 227, 3, 0},
    {10001, "SpielInfoVorderGrund", 169, 3, 0},
    {10002, "MausKoordinaten", 71, 3, 0},
    {20001, "PeilMessung", 185, 3, 3},
};

// Deep copy into a new list the caller owns; null entries are dropped and a null source yields an
// empty list.
std::list<CXPunkt*>* KopierePunkte(const std::list<CXPunkt*>* pQuelle)
{
    auto* pNeu = new std::list<CXPunkt*>();
    if (pQuelle)
        for (const CXPunkt* p : *pQuelle)
            if (p)
                pNeu->push_back(new CXPunkt(*p));
    return pNeu;
}
} // namespace

CXZnLayer::CXZnLayer(const int& lEbenenIdArg, const int& lLayerId, CXMalenSfml* pMaler)
    : pMalen(pMaler), lEbenenId(lEbenenIdArg)
{
    // An id absent from the table takes row 0, and lId becomes 0 with it, not the requested id.
    const LayerVorgabe* pVorgabe = &gLayerVorgaben[0];
    for (const LayerVorgabe& v : gLayerVorgaben)
        if (v.lId == lLayerId)
        {
            pVorgabe = &v;
            break;
        }
    lId = pVorgabe->lId;
    sName = pVorgabe->szName;
    ucFarbe1 = pVorgabe->ucFarbe1;
    ucFarbe2 = pVorgabe->ucFarbe2;
    ucStil = pVorgabe->ucStil;
    // Every sub-layer starts with font size 9.
    ucSchrift = 9;
}

CXZnLayer::~CXZnLayer()
{
    // The collection goes first; the objects are then parked in Vorrat by LoescheObjekte without a
    // counter and deleted together with the spares.
    delete pSammlung;
    pSammlung = nullptr;
    LoescheObjekte(nullptr);
    for (CXZnObjekt* p : Vorrat)
        delete p;
    Vorrat.clear();
}

// Empties Objekte into Vorrat and, when a counter is given, lowers it by one per object, so a
// count kept by the caller drops by exactly the number removed; Vorrat grows to the largest frame
// seen.
void CXZnLayer::LoescheObjekte(int* plZaehler)
{
    for (CXZnObjekt* p : Objekte)
    {
        // Its parts are let go now; the object itself waits in the spare
        // list for the next frame's primitives.
        p->GibTeileFrei();
        Vorrat.push_back(p);
        if (plZaehler)
            --*plZaehler;
    }
    Objekte.clear();
}

// True only for a painter in textured mode.
bool CXZnLayer::IstTexturMaler() const { return pMalen && pMalen->bTexturModus != 0; }

CXDrawSfmlDrawCollection* CXZnLayer::TexturSammlung()
{
    // Made on first use and only for a textured painter; a null result sends the builders to the
    // recorded-object path.
    if (!pSammlung && IstTexturMaler())
        pSammlung = new CXDrawSfmlDrawCollection();
    return pSammlung;
}

CXDrawSfmlDrawCollection* CXZnLayer::EigeneSammlung()
{
    // Made on first use whatever the painter's mode; the direct draws of circles and text use it.
    if (!pSammlung)
        pSammlung = new CXDrawSfmlDrawCollection();
    return pSammlung;
}

// Code 1 gives the layer's colour 1, code 2 its colour 2, any other value is used as is; e.g. on
// sub-layer 1002 Farbe1(1) is 248 and Farbe1(5) stays 5.
unsigned char CXZnLayer::Farbe1(unsigned char f) const
{
    if (f == 1)
        return ucFarbe1;
    if (f == 2)
        return ucFarbe2;
    return f;
}

// Only code 2 is replaced here; 1 stays 1.
unsigned char CXZnLayer::Farbe2(unsigned char f) const { return f == 2 ? ucFarbe2 : f; }

// Style 127 is replaced by the layer's style.
unsigned char CXZnLayer::Stil(unsigned char s) const { return s == 127 ? ucStil : s; }

CXZnObjekt* CXZnLayer::NeuesObjekt(const bool& bModus, ZnPalette pPalette, const int& lPrio, const int& lTyp)
{
    CXZnObjekt* p = nullptr;
    // Reuses the most recently parked object when one is spare, and resets it against the given
    // palette before filling it in.
    if (Vorrat.empty())
        p = new CXZnObjekt();
    else
    {
        p = Vorrat.back();
        Vorrat.pop_back();
    }
    p->Zuruecksetzen(pPalette);
    // The type number set by each builder below: 1 pixel, 2 circle, 3 arc, 4 line, 5 point list, 6
    // and 7 text, 8 rectangle, 9 triangle, 10 GS triangle, 11 hexagon, 13 and 14 ellipse.
    p->lTyp = lTyp;
    p->sName = CXZnObjekt::TypName(lTyp);
    p->lPrio = lPrio;
    Objekte.push_back(p);
    p->bModus = bModus ? 1 : 0;
    // Counts the object as pending in lOffen; the texture and direct paths add 1 themselves on
    // success.
    ++lOffen;
    return p;
}

// ---------------------------------------------------------------- builders

bool CXZnLayer::FuegePixelHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const int& lGroesse,
                                const CXPkt& pos, unsigned char ucFarbe)
{
    // Texture path: the colour is resolved now; on failure nothing is counted and false is
    // returned.
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            const bool b = ZnTextur::FormPixel(pMalen, pS, Farbe1(ucFarbe), lGroesse, pos);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 1);
    p->ucFarbe1 = ucFarbe;
    // The codes 2 and 127 left in the object are the ones Farbe2 and Stil map to the layer's
    // defaults.
    p->ucFarbe2 = 2;
    p->ucStil = 127;
    p->lGroesse = lGroesse;
    p->pPunkt1 = p->NeuerPunkt(pos);
    return true;
}

bool CXZnLayer::FuegeKreisHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& mitte,
                                const double& dRadius, unsigned char ucF1, unsigned char ucF2, unsigned char ucS)
{
    // Direct draw into the layer's own collection with GanzTeil of the radius; only colour 1 is
    // used, passed without resolving codes 1 and 2.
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
    // Recorded circle: GanzTeil of dRadius in lRadius, centre in pPunkt1.
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 2);
    p->ucFarbe1 = ucF1;
    p->ucFarbe2 = ucF2;
    p->ucStil = ucS;
    p->lRadius = GanzTeil(dRadius);
    p->pPunkt1 = p->NeuerPunkt(mitte);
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
    // Arc fields: dWert4 holds the radius, dWert1 the start and dWert3 the end, with the centre in
    // pPunkt1.
    p->dWert4 = dRadius;
    p->dWert1 = dVon;
    p->dWert3 = dBis;
    p->pPunkt1 = p->NeuerPunkt(mitte);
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
    p->pPunkt1 = p->NeuerPunkt(von);
    p->pPunkt2 = p->NeuerPunkt(bis);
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
    // Borrowed, the object points at the list owned by liste, which must outlive the frame;
    // otherwise it owns a copy made by KopiereListe.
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
            // Hands pPunkte to the path as it is, with bLeihen as the keep flag and no
            // SpriteAuftrag.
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
    // With bLeihen the caller keeps the list; a null list without bLeihen leaves the object with
    // neither pGeliehen nor pEigen set.
    if (bLeihen)
        p->pGeliehen = pPunkte;
    else if (pPunkte)
    {
        // The list passes to the display list: the object keeps a copy and
        // the given list goes at once.
        p->pEigen = KopierePunkte(pPunkte);
        // After the copy the caller's list and points are released here, so pPunkte must not be
        // used once the call returns.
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
    // Searches from the start after every erase, since erasing shifts the rest of the text; e.g.
    // a, form feed, (12)b becomes ab.
    for (std::size_t f = s.find('\f'); f != std::string::npos; f = s.find('\f'))
    {
        const std::size_t z = s.find(')', f + 1);
        s.erase(f, z == std::string::npos ? std::string::npos : z - f + 1);
    }
    return CXString(s);
}
} // namespace

// Width in pixels of the longest line after colour escapes are removed: its character count times
// the advance; e.g. ab, newline, cde at advance 8 gives 3 * 8 = 24, an empty text 0.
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
    // Only sizes 13, 25 and 40 have their own advance and height; any other size is rewritten to 9
    // with advance 8 and height 9, and that rewritten size is what the builders pass on.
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
    // The first letter shifts x (L 0, M minus half the width, R minus the width), the second
    // shifts y (U 0, M plus half the height, O plus the height); any other code leaves the
    // position as given. E.g. MM with width 24, height 9 at (100, 50) moves to (88, 54.5) before
    // rounding.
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
    // Coordinates are rounded only when a shift happened.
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
    // Metrics and alignment come first so that all three paths receive the same aligned position.
    int lVorschub = 8;
    int lHoehe = 9;
    TextMetrik(cGroesse, lVorschub, lHoehe);
    const int lBreite = TextBreite(sText, lVorschub);
    const CXPunkt p = RichteTextAus(pos, sAusrichtung, lBreite, lHoehe);
    const unsigned char ucGroesse = static_cast<unsigned char>(cGroesse);

    if (bModus && IstTexturMaler())
    {
        // Direct draw at the integer position; unlike the direct circle, colour codes are resolved
        // here.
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
    // Type 7 in bModus, 6 otherwise; SetzeText gets the aligned position and the unresolved
    // colours.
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
            // Both pattern values go through unchanged; only colours and style are resolved.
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
    p->pPunkt1 = p->NeuerPunkt(ecke1);
    p->pPunkt2 = p->NeuerPunkt(ecke2);
    return true;
}

bool CXZnLayer::FuegeDreiEckHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& ecke1,
                                  const CXPkt& ecke2, const CXPkt& ecke3, unsigned char ucF1, unsigned char ucF2)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            // The texture path takes the layer's own style rather than an argument; the recorded
            // triangle gets style 127.
            const bool b = ZnTextur::FormDreiEck(pMalen, pS, Farbe1(ucF1), Farbe2(ucF2), ucStil, ecke1, ecke2, ecke3);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 9);
    p->ucFarbe1 = ucF1;
    p->ucFarbe2 = ucF2;
    p->ucStil = 127;
    p->pPunkt1 = p->NeuerPunkt(ecke1);
    p->pPunkt2 = p->NeuerPunkt(ecke2);
    p->pPunkt3 = p->NeuerPunkt(ecke3);
    return true;
}

bool CXZnLayer::FuegeGSDreiEckHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& spitze,
                                    const double& dGroesse, const double& dRichtung)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            // Colour 1 is fixed at 253; the texture path takes the layer's colour 2 and style, the
            // recorded object the codes 2 and 127 that Farbe2 and Stil map to the same values.
            const bool b = ZnTextur::FormGSDreiEck(pMalen, pS, 253, ucFarbe2, ucStil, spitze, dGroesse, dRichtung, 0);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 10);
    p->ucFarbe1 = 253;
    p->ucFarbe2 = 2;
    p->ucStil = 127;
    // dWert1 carries the size and dWert4 the direction.
    p->dWert1 = dGroesse;
    p->dWert4 = dRichtung;
    p->pPunkt1 = p->NeuerPunkt(spitze);
    return true;
}

bool CXZnLayer::FuegeSechsEckHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& mitte,
                                   const double& dRadius, unsigned char ucF1, unsigned char ucF2)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            // The texture path takes the layer's style; the recorded hexagon keeps its radius in
            // dWert1.
            const bool b = ZnTextur::FormSechsEck(pMalen, pS, Farbe1(ucF1), Farbe2(ucF2), ucStil, mitte, dRadius);
            lOffen += b ? 1 : 0;
            return b;
        }
    CXZnObjekt* p = NeuesObjekt(bModus, pPalette, lPrio, 11);
    p->ucFarbe1 = ucF1;
    p->ucFarbe2 = ucF2;
    p->ucStil = 127;
    p->dWert1 = dRadius;
    p->pPunkt1 = p->NeuerPunkt(mitte);
    return true;
}

bool CXZnLayer::FuegeEllipseHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const int& lArtArg,
                                  const CXPkt& punkt, const double& d1, const double& d2, const double& d3,
                                  const double& d4, const int& lGanz1, const int& lGanz2)
{
    if (!bModus)
        if (CXDrawSfmlDrawCollection* pS = TexturSammlung())
        {
            // lArtArg 1 selects ZeichneEllipseBrennPunkt and type 13, any other value
            // ZeichneEllipseMittelPunkt and type 14; the texture path always draws in colour 255.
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

// Maps a sprite code to an image, a cell origin and edge, and a display size: codes below 1000 use
// image 1 with edge 17, the rest image 2 with edge 35, and dAnzeige ends as the larger of dGroesse
// and the code's minimum.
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
        // Codes 2..7 sit in the top row 18 px apart: code 5 gives lX 72, lY 0 and a minimum of 3,
        // so a size of 2 is shown at 3.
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
        // Code 11 has no minimum but a size under 5 is shown at 7; code 200 likewise raises sizes
        // under 7 to 17.
        if (dGroesse < 5.0)
            dAnzeige = 7.0;
    }
    else if (d >= 100 && d <= 109)
    {
        // Codes 100..109 and 201..209 take their cell from the tables by offset from the range's
        // first code.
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
        // Remaining codes below 1000 lie on a grid of 7 cells per row, 18 px apart: code 20 gives
        // d-1 = 19, so lX 90 and lY 36; sizes under 1 are shown at 18.
        lX = 18 * ((d - 1) % 7);
        lY = 18 * ((d - 1) / 7);
        if (dGroesse < 1.0)
            dAnzeige = 18.0;
    }
    else if (d <= 1008)
    {
        // Codes 1000..1008 form a 3-column grid of 36 px cells: 1004 gives k 4, lX 36, lY 36 and a
        // minimum of 8.
        const int k = d - 1000;
        lX = 36 * (k % 3);
        lY = 36 * (k / 3);
        dMin = k < 3 ? 9.0 : k < 6 ? 8.0 : 7.0;
    }
    else
    {
        // Codes above 1008 use the same 3-column grid counted from d-1, with minimum 36.
        lX = 36 * ((d - 1) % 3);
        lY = 36 * ((d - 1) / 3);
        dMin = 36.0;
    }
    // Codes with no minimum keep dMin 0, so only their own raising above applies.
    dAnzeige = std::max(dAnzeige, dMin);
    return true;
}

std::uint32_t CXZnLayer::FuegePixelSpriteHinzu(const bool& bModus, ZnPalette pPalette, CXSprite* pSprite,
                                               const std::uint32_t& ulSchluessel, const int& lGroesse,
                                               const CXPunkt& pos, const double& dGroesse, const double& dWinkel,
                                               unsigned char ucFarbe)
{
    // Pixel sprites exist only outside bModus with a palette and a textured painter; any other
    // case, or a code without a cell, returns 0. Unlike the other builders this one leaves lOffen
    // unchanged.
    if (bModus || !pPalette)
        return 0;
    CXDrawSfmlDrawCollection* pS = TexturSammlung();
    if (!pS)
        return 0;
    int lBild = 1, lX = 0, lY = 0, lKante = 17;
    double dAnzeige = 0.0;
    if (!PixelSpriteZelle(lGroesse, dGroesse, lBild, lX, lY, lKante, dAnzeige))
        return 0;
    // The resolved colour indexes the palette, and its channels are packed with red in the top
    // byte: red 255, green 128, blue 0, alpha 255 gives 0xFF8000FF.
    const CXPalettenEintrag& e = pPalette[Farbe1(ucFarbe)];
    const std::uint32_t ulRGBA = (std::uint32_t(e.bRot) << 24) | (std::uint32_t(e.bGruen) << 16) |
                                 (std::uint32_t(e.bBlau) << 8) | std::uint32_t(e.bAlpha);
    // The texture name follows the image chosen by PixelSpriteZelle, and the level and sub-layer
    // ids go along with the key.
    return ZnTextur::FormPixelSprite(pMalen, lEbenenId, lId, pS, pSprite, ulSchluessel, ulRGBA,
                                     lBild == 1 ? "Pixel1" : "Pixel2", lX, lY, lKante, pos, dAnzeige, dWinkel);
}
