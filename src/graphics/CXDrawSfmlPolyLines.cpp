/*
 * Collects point lists as vertex strips for the flush. Each strip has a primitive type and a
 * texture request, held in the parallel vectors aStreifen, aPrimitive and aAuftraege, which
 * FuegeStreifenHinzu keeps in step. FuegeHinzu picks the primitive from layout and fill, lets
 * BaueUmriss build an outline list where points are not drawn as given, and sends the result
 * either to one coloured strip or as dashes into the shared aEcken list. ZeichneStreifen draws
 * every strip, mapping a texture over a strip's bounding box where asked, then draws the dashes
 * and empties everything. SpriteAuftrag owns a deep copy of its texture rectangle.
 */
#include "graphics/CXDrawSfmlPolyLines.h"

#include "foundation/CXPkListe.h"
#include "graphics/CXDrawSfmlLines.h"
#include "graphics/CXSfmlWindow.h"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cmath>

namespace
{
// Degrees per radian, for SFML's rotate, which takes degrees.
constexpr double kGradProRad = 57.29577951308232;
constexpr double kPi = 3.14159265358979323846;

} // namespace

// --- texture request ---------------------------------------------------------

SpriteAuftrag::SpriteAuftrag() { BaueSpriteAuftrag(*this); }

// pRechteck starts null from its member initialiser, so SetzeRechteck can delete it before giving
// this request its own copy.
SpriteAuftrag::SpriteAuftrag(const SpriteAuftrag& o)
    : sName(o.sName), pTextur(o.pTextur), punkt(o.punkt), dWinkel(o.dWinkel), dGroesse(o.dGroesse)
{
    SetzeRechteck(o.pRechteck);
}

SpriteAuftrag& SpriteAuftrag::operator=(const SpriteAuftrag& o)
{
    if (this == &o)
        return *this;
    sName = o.sName;
    pTextur = o.pTextur;
    SetzeRechteck(o.pRechteck);
    punkt = o.punkt;
    dWinkel = o.dWinkel;
    dGroesse = o.dGroesse;
    return *this;
}

SpriteAuftrag::~SpriteAuftrag() { delete pRechteck; }

void SpriteAuftrag::SetzeRechteck(const TexturRechteck* r)
{
    // The copy is made before the delete, so r may be this request's own rectangle.
    TexturRechteck* pNeu = r ? new TexturRechteck(*r) : nullptr;
    delete pRechteck;
    pRechteck = pNeu;
}

void BaueSpriteAuftrag(SpriteAuftrag& auftrag)
{
    auftrag.sName.Empty();
    auftrag.punkt.SetzeXY(0.0, 0.0);
    auftrag.punkt.LoescheAttribute();
}

// Only the container is deleted; the points stay with the caller.
void LoeschePunktListe(std::list<CXPunkt*>* pListe) { delete pListe; }

void LoeschePunktVektor(std::vector<CXPkt*>* pVektor) { delete pVektor; }

// --- poly-line batch ---------------------------------------------------------

CXDrawSfmlPolyLines::CXDrawSfmlPolyLines() = default;

CXDrawSfmlPolyLines::~CXDrawSfmlPolyLines() { Leere(); }

void CXDrawSfmlPolyLines::Leere()
{
    for (std::vector<sf::Vertex>* pStreifen : aStreifen)
        delete pStreifen;
    aStreifen.clear();
    aPrimitive.clear();
    aAuftraege.clear();
}

int CXDrawSfmlPolyLines::Anzahl() const { return static_cast<int>(aStreifen.size()); }

// Sums the vertex counts of all strips.
int CXDrawSfmlPolyLines::AnzahlPunkte() const
{
    std::size_t n = 0;
    for (const std::vector<sf::Vertex>* pStreifen : aStreifen)
        n += pStreifen->size();
    return static_cast<int>(n);
}

void CXDrawSfmlPolyLines::ZeichneFormen(CXSfmlWindow* pZiel) { ZeichneStreifen(pZiel); }

bool CXDrawSfmlPolyLines::FuegeHinzu(const int& lArt, const sf::Color& linie, const sf::Color& fuellung,
                                     const int& stil, const SpriteAuftrag* pAuftrag, std::list<CXPunkt*>* pListe,
                                     const bool& bBesitzt)
{
    if (!pListe)
        return false;
    // These flags describe only the list being added; FuegeStreifenHinzu, FuegeStrichelungHinzu
    // and BaueUmriss read them during this call.
    lAuslassen = -1;
    bFuellung = 0;
    bWieGegeben = 1;
    // A fill counts when it is not KeineFarbe. A separate fill colour is used only when it also
    // differs from the line colour.
    const bool bMitFuellung = fuellung != KeineFarbe;
    if (bMitFuellung && fuellung != linie)
        bFuellung = 1;

    // Each layout has a filled and an unfilled primitive. bWieGegeben 0 means BaueUmriss replaces
    // the points with an outline list.
    switch (lArt)
    {
    case 0: lPrimitiv = sf::LineStrip; break;
    case 1:
        lPrimitiv = bMitFuellung ? sf::TriangleFan : sf::LineStrip;
        if (!bMitFuellung)
            lAuslassen = 0; // the centre of the fan is not part of its rim
        break;
    case 2:
        lPrimitiv = bMitFuellung ? sf::TriangleStrip : sf::LineStrip;
        bWieGegeben = bMitFuellung ? 1 : 0;
        break;
    case 3:
        lPrimitiv = bMitFuellung ? sf::Triangles : sf::Lines;
        bWieGegeben = bMitFuellung ? 1 : 0;
        break;
    case 4:
        lPrimitiv = bMitFuellung ? sf::Quads : sf::Lines;
        // Layout 4 always rebuilds its rectangle corners, filled or not.
        bWieGegeben = 0;
        break;
    case 5:
        lPrimitiv = bMitFuellung ? sf::Quads : sf::Lines;
        bWieGegeben = bMitFuellung ? 1 : 0;
        break;
    case 6:
        lPrimitiv = sf::Lines;
        bWieGegeben = 0;
        break;
    case 7: lPrimitiv = sf::Lines; break;
    case 8:
        lPrimitiv = sf::Points;
        bWieGegeben = 0;
        break;
    default:
        // The list was handed over: it must not be lost.
        if (bBesitzt)
            LoescheListeMitPunkten(pListe);
        return false;
    }

    std::list<CXPunkt*>* pNutz = pListe;
    bool bNutzLoeschen = bBesitzt;
    // The outline list is new and is always freed below; an owned original is freed at once.
    if (!bWieGegeben)
    {
        pNutz = BaueUmriss(lArt, *pListe);
        bNutzLoeschen = true;
        if (bBesitzt)
            LoescheListeMitPunkten(pListe);
    }

    // The three ways out: a fill strip; a line strip for style 0 or an equal fill; otherwise
    // dashes. For example, layout 2 unfilled in style 3 gives dashes along the strip's outline.
    if (bFuellung)
        FuegeStreifenHinzu(pAuftrag, fuellung, *pNutz);
    else if (static_cast<signed char>(stil) == 0 || linie == fuellung)
        FuegeStreifenHinzu(pAuftrag, linie, *pNutz);
    else
    {
        // Copied into a vector so that segment ends can be paired by index.
        const std::vector<CXPunkt*> punkte(pNutz->begin(), pNutz->end());
        FuegeStrichelungHinzu(linie, stil, punkte);
    }

    if (bNutzLoeschen)
        LoescheListeMitPunkten(pNutz);
    // True for any known layout, even when the strip or dash list got nothing.
    return true;
}

void CXDrawSfmlPolyLines::FuegeStreifenHinzu(const SpriteAuftrag* pAuftrag, const sf::Color& farbe,
                                             const std::list<CXPunkt*>& liste)
{
    auto* pStreifen = new std::vector<sf::Vertex>();
    pStreifen->reserve(liste.size());
    // i counts every entry, nulls included, so lAuslassen is a list position; layout 1 unfilled
    // leaves out entry 0, the fan centre.
    int i = 0;
    for (const CXPunkt* p : liste)
    {
        if (p && i != lAuslassen)
            pStreifen->emplace_back(sf::Vector2f(static_cast<float>(p->dX + 0.5), static_cast<float>(p->dY + 0.5)),
                                    farbe);
        ++i;
    }
    // Pushed together so that index i of each vector describes the same strip in ZeichneStreifen.
    aStreifen.push_back(pStreifen);
    aPrimitive.push_back(lPrimitiv);
    // The request is stored as a copy; the default one has no texture and draws plain.
    aAuftraege.push_back(pAuftrag ? *pAuftrag : SpriteAuftrag());
}

void CXDrawSfmlPolyLines::FuegeStrichelungHinzu(const sf::Color& linie, const int& stil,
                                                const std::vector<CXPunkt*>& punkte)
{
    const int* pMuster = nullptr;
    int lAnzahl = 0, lPeriode = 0, lLuecke = 0;
    if (!CXDrawSfmlLines::GibStrichelMuster(stil, pMuster, lAnzahl, lPeriode, lLuecke))
        return;

    std::vector<std::pair<const CXPunkt*, const CXPunkt*>> strecken;
    // Lines pair entries (0,1), (2,3) and so on, and an odd last entry is ignored. LineStrip joins
    // neighbours except the segment starting at lAuslassen, so layout 1 unfilled drops centre to
    // first rim point. Other primitives give no segments.
    if (lPrimitiv == sf::Lines)
    {
        for (std::size_t k = 0; k + 1 < punkte.size(); k += 2)
            strecken.emplace_back(punkte[k], punkte[k + 1]);
    }
    else if (lPrimitiv == sf::LineStrip)
    {
        for (std::size_t k = 0; k + 1 < punkte.size(); ++k)
            if (static_cast<int>(k) != lAuslassen)
                strecken.emplace_back(punkte[k], punkte[k + 1]);
    }

    for (const auto& [pA, pB] : strecken)
        if (pA && pB)
            CXDrawSfmlLines::FuegeStricheHinzu(aEcken, *pA, *pB, linie, pMuster, lAnzahl, lPeriode, lLuecke, true);
}

void CXDrawSfmlPolyLines::ZeichneStreifen(CXSfmlWindow* pZiel)
{
    // With no target, nothing is drawn and nothing is emptied.
    if (!pZiel)
        return;
    sf::RenderWindow* pFenster = pZiel->pFenster;
    for (std::size_t i = 0; i < aStreifen.size(); ++i)
    {
        std::vector<sf::Vertex>& streifen = *aStreifen[i];
        const sf::PrimitiveType art = static_cast<sf::PrimitiveType>(aPrimitive[i]);
        const SpriteAuftrag& auftrag = aAuftraege[i];
        // Without a window, strips are skipped but still deleted by Leere below.
        if (!pFenster || streifen.empty())
            continue;
        bool bTexturiert = false;
        sf::RenderStates zustand = sf::RenderStates::Default;
        if (auftrag.pTextur && auftrag.pRechteck)
        {
            float x0 = streifen[0].position.x, x1 = x0, y0 = streifen[0].position.y, y1 = y0;
            for (const sf::Vertex& e : streifen)
            {
                x0 = std::min(x0, e.position.x);
                x1 = std::max(x1, e.position.x);
                y0 = std::min(y0, e.position.y);
                y1 = std::max(y1, e.position.y);
            }
            // A strip without width or height has nothing to map the picture
            // onto; it is drawn plain.
            if (x1 > x0 && y1 > y0)
            {
                const TexturRechteck& r = *auftrag.pRechteck;
                for (sf::Vertex& e : streifen)
                {
                    // The bounding box is mapped linearly onto the rectangle; e.g. x from 10.5 to
                    // 30.5 with lLinks 0 and lBreite 64 maps x 20.5 to 10·64/20 = 32.
                    e.texCoords.x =
                        (e.position.x - x0) * static_cast<float>(r.lBreite) / (x1 - x0) + static_cast<float>(r.lLinks);
                    e.texCoords.y =
                        (e.position.y - y0) * static_cast<float>(r.lHoehe) / (y1 - y0) + static_cast<float>(r.lOben);
                }
                zustand.texture = auftrag.pTextur;
                // Turns about the request's point with the same half-pixel offset the vertices
                // carry.
                zustand.transform.rotate(static_cast<float>(auftrag.dWinkel * kGradProRad),
                                         static_cast<float>(auftrag.punkt.dX + 0.5),
                                         static_cast<float>(auftrag.punkt.dY + 0.5));
                bTexturiert = true;
            }
        }
        pZiel->Bemalt();
        pFenster->draw(streifen.data(), streifen.size(), art, bTexturiert ? zustand : sf::RenderStates::Default);
    }
    // Leere leaves aEcken alone, so the dashes are drawn after, and over, the strips, then
    // cleared.
    Leere();
    if (!aEcken.empty() && pFenster)
    {
        pZiel->Bemalt();
        pFenster->draw(aEcken.data(), aEcken.size(), sf::Lines, sf::RenderStates::Default);
    }
    aEcken.clear();
}

std::list<CXPunkt*>* CXDrawSfmlPolyLines::BaueUmriss(const int& lArt, const std::list<CXPunkt*>& liste)
{
    auto* pNeu = new std::list<CXPunkt*>();
    std::vector<const CXPunkt*> p;
    // Null entries are dropped first, so k counts real points only.
    for (const CXPunkt* q : liste)
        if (q)
            p.push_back(q);
    const std::size_t n = p.size();
    auto Kopie = [pNeu](const CXPunkt& q) { pNeu->push_back(new CXPunkt(q)); };

    switch (lArt)
    {
    // Forward along one side of the strip, then back along the other: for four points the result
    // is p0, p1, p3, p2, p0.
    case 2:
    {
        if (n == 0)
            break;
        Kopie(*p[0]);
        for (std::size_t k = 1; k < n; k += 2)
            Kopie(*p[k]);
        std::size_t i = n - 1;
        for (std::size_t k = 0; k < n / 2; ++k)
        {
            if (i > 0)
                --i;
            Kopie(*p[i]);
            if (i > 0)
                --i;
        }
        break;
    }
    case 3:
        // Each full triangle gives its three edges as point pairs; points past the last multiple
        // of three are ignored.
        for (std::size_t k = 0; k + 2 < n; k += 3)
        {
            Kopie(*p[k]), Kopie(*p[k + 1]);
            Kopie(*p[k + 1]), Kopie(*p[k + 2]);
            Kopie(*p[k + 2]), Kopie(*p[k]);
        }
        break;
    case 4:
        // Each pair gives opposite corners of an axis-aligned rectangle; e.g. s (0,0) and q (4,2)
        // give u (0,2) and v (4,0).
        for (std::size_t k = 0; k + 1 < n; k += 2)
        {
            const CXPunkt& s = *p[k];
            const CXPunkt& q = *p[k + 1];
            const CXPunkt u(s.dX, q.dY);
            const CXPunkt v(q.dX, s.dY);
            if (lPrimitiv == sf::Quads)
            {
                Kopie(s), Kopie(u), Kopie(q), Kopie(v);
            }
            else
            {
                Kopie(s), Kopie(u), Kopie(u), Kopie(q);
                Kopie(q), Kopie(v), Kopie(v), Kopie(s);
            }
        }
        break;
    case 5:
        // Each group of four becomes a closed loop of four edges, eight points in all.
        for (std::size_t k = 0; k + 3 < n; k += 4)
            for (std::size_t j = 0; j < 4; ++j)
            {
                Kopie(*p[k + j]);
                Kopie(*p[k + (j + 1) % 4]);
            }
        break;
    case 6:
        // n points give n−1 separate segments, 2(n−1) points drawn as Lines.
        for (std::size_t k = 0; k + 1 < n; ++k)
        {
            Kopie(*p[k]);
            Kopie(*p[k + 1]);
        }
        break;
    case 8:
    {
        if (n == 0)
            break;
        // The first point's radius decides the primitive for the whole list, while each point
        // moves by its own radius.
        const double rho = p[0]->dRadius;
        if (std::fabs(rho) < 1e-6)
        {
            for (const CXPunkt* q : p)
                Kopie(*q);
            break;
        }
        // Replaces the Points primitive set by FuegeHinzu, which FuegeStreifenHinzu then uses.
        lPrimitiv = rho <= 0.0 ? sf::Quads : sf::Lines;
        for (const CXPunkt* q : p)
        {
            CXPunkt ecken[4] = {*q, *q, *q, *q};
            for (int j = 0; j < 4; ++j)
                ecken[j].BewegePolar(j * kPi / 2.0, q->dRadius);
            if (lPrimitiv == sf::Quads)
            {
                for (int j = 0; j < 4; ++j)
                    Kopie(ecken[j]);
            }
            else
            {
                for (int j = 0; j < 4; ++j)
                {
                    Kopie(ecken[j]);
                    Kopie(ecken[(j + 1) % 4]);
                }
            }
        }
        break;
    }
    default:
        // Other layouts keep the points unchanged.
        for (const CXPunkt* q : p)
            Kopie(*q);
        break;
    }
    return pNeu;
}
