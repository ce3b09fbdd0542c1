// Textured path of the painter: every primitive of the display list as
// library shapes, strips, lines and texts. Runs only when the display list was
// built with the textured switch on (or for display objects marked textured).

#include "graphics/CXMalenSfml.h"

#include "foundation/Mathe.h"

#include "foundation/CXPkListe.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "foundation/LoescheObjektListe.h"
#include "graphics/CXDrawSfmlCircle.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXDrawSfmlEllipse.h"
#include "graphics/CXDrawSfmlGSTriangle.h"
#include "graphics/CXDrawSfmlRectangle.h"
#include "graphics/CXDrawSfmlPolyLines.h"
#include "graphics/CXDrawSfmlTexte.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXSprite.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr double kPi = 3.14159265358979323846;

// Shared rule of the closed shapes: with a dashed border (style not 0) the
// shape shows only its fill, and without a fill there is no shape at all.
bool Randfarbe(const sf::Color& linie, const sf::Color& fuellung, const int& stil, sf::Color& rand)
{
    // With a solid style the shape carries its own border in the line colour, even when the fill
    // is empty.
    if (stil == 0)
    {
        rand = linie;
        return true;
    }
    if (fuellung == KeineFarbe)
        return false;
    // The outline takes the fill colour so it disappears into the fill; the caller adds the dashed
    // border through the pixel rasteriser.
    rand = fuellung;
    return true;
}

// Clamps a pattern value into a byte alpha: 300 gives 255, -5 gives 0.
std::uint8_t Alpha(const int& v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
} // namespace

// The Form methods pick their target here; without a window the result is null even when pZiel is
// given, so the caller reports false.
CXDrawSfmlDrawCollection* CXMalenSfml::FormZiel(CXDrawSfmlDrawCollection* pZiel) const
{
    if (!pFenster)
        return nullptr;
    return pZiel ? pZiel : pSammlung;
}

bool CXMalenSfml::FormPixel(CXDrawSfmlDrawCollection* pZiel, const int& farbe, const int& groesse, const CXPkt& pos)
{
    CXDrawSfmlDrawCollection* pS = FormZiel(pZiel);
    if (!pS)
        return false;
    // A non-zero size goes to the rasteriser's mark instead of a single point.
    if (groesse != 0)
        return SetzeMarke(pS, groesse, pos.lX, pos.lY, farbe);
    // Points flagged as whole numbers are shifted by half a pixel so the vertex sits in the
    // pixel's centre, e.g. (10, 4) becomes (10.5, 4.5); other points keep their double
    // coordinates.
    const sf::Vector2f p = pos.bGanz == 1
                               ? sf::Vector2f(static_cast<float>(pos.lX + 0.5), static_cast<float>(pos.lY + 0.5))
                               : sf::Vector2f(static_cast<float>(pos.dX), static_cast<float>(pos.dY));
    // Size-0 pixels all go into the collection's points batch as single vertices.
    pS->GibPoints()->FuegeEckeHinzu(sf::Vertex(p, GibRGBA(farbe)));
    return true;
}

bool CXMalenSfml::FormLinie(CXDrawSfmlDrawCollection* pZiel, const int& farbe, const int& stil, const CXPkt& von,
                            const CXPkt& bis)
{
    CXDrawSfmlDrawCollection* pS = FormZiel(pZiel);
    if (!pS)
        return false;
    // The style is passed through unchanged; this method adds no dash handling of its own.
    return pS->FuegeLinieHinzu(GibRGBA(farbe), stil, von, bis);
}

bool CXMalenSfml::FormPLinie(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                             const SpriteAuftrag* pAuftrag, const unsigned char& bBehalten, const int& art,
                             std::list<CXPunkt*>* pPunkte)
{
    CXDrawSfmlDrawCollection* pS = FormZiel(pZiel);
    if (!pS)
    {
        // A list handed over is ours even when nothing can be drawn.
        if (bBehalten == 0 && pPunkte)
        {
            LoescheObjektListe(*pPunkte);
            delete pPunkte;
        }
        return false;
    }
    // The last argument tells the collection to delete list and points after use exactly when
    // bBehalten is 0.
    return pS->FuegePolyLinieHinzu(art, GibRGBA(linie), GibRGBA(fuellung), stil, pAuftrag, pPunkte, bBehalten == 0);
}

bool CXMalenSfml::FormRechtEck(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung,
                               const int& muster1, const int& muster2, const int& stil, const CXPkt& ecke1,
                               const CXPkt& ecke2)
{
    CXDrawSfmlDrawCollection* pS = FormZiel(pZiel);
    if (!pS)
        return false;
    bool bGezeichnet = false;
    // The library rectangle is used only for the alpha patterns 201..203 or when both pattern
    // values are 0; other patterns are left to the rasteriser below.
    if (muster2 == 201 || muster2 == 202 || muster2 == 203 || (muster1 == 0 && muster2 == 0))
    {
        sf::Color fuell = GibRGBA(fuellung);
        sf::Color rand;
        if (Randfarbe(GibRGBA(linie), fuell, stil, rand))
        {
            // 201 sets the border's alpha from muster1, 202 the fill's, 203 both: muster2 203 with
            // muster1 128 gives both alpha 128.
            if (muster2 == 201 || muster2 == 203)
                rand.a = Alpha(muster1);
            if (muster2 == 202 || muster2 == 203)
                fuell.a = Alpha(muster1);
            bGezeichnet = pS->HoleBatch<CXDrawSfmlRectangle>(CXDrawSfmlDrawCollection::SlotRectangle)
                              ->FuegeFormHinzu(BaueRechteckForm(rand, fuell, ecke1, ecke2));
        }
    }
    // Any non-zero style or pattern also runs the pixel rectangle, so a 201..203 rectangle goes
    // through both paths; the result is true when either drew.
    if (stil != 0 || muster1 != 0 || muster2 != 0)
        bGezeichnet |=
            ZeichneRechtEck(pS, ecke1.lX, ecke1.lY, ecke2.lX, ecke2.lY, linie, fuellung, muster1, muster2, stil);
    return bGezeichnet;
}

bool CXMalenSfml::FormGSDreiEck(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                                const CXPkt& spitze, const double& groesse, const double& richtung,
                                const unsigned char& bUmriss)
{
    CXDrawSfmlDrawCollection* pS = FormZiel(pZiel);
    if (!pS)
        return false;
    // A dashed style forces outline mode 1, whatever bUmriss says.
    const int k = stil != 0 ? 1 : bUmriss;
    const sf::Color fuell = GibRGBA(fuellung);
    bool bGezeichnet = false;
    // In any outline mode a triangle without fill adds no shape; in mode 0 it is added even with
    // no fill.
    if (!(k != 0 && fuell == KeineFarbe))
    {
        // Mode 1 paints the shape's border in the fill colour, other modes in the line colour.
        const sf::Color rand = k == 1 ? fuell : GibRGBA(linie);
        bGezeichnet = pS->HoleBatch<CXDrawSfmlGSTriangle>(CXDrawSfmlDrawCollection::SlotGSTriangle)
                          ->FuegeFormHinzu(BaueGSDreieckForm(rand, fuell, spitze, static_cast<float>(groesse),
                                                             static_cast<float>(richtung)));
    }
    // Only mode 1 draws the outline through the pixel rasteriser; another non-zero bUmriss needs a
    // fill but skips this pass.
    if (k == 1)
    {
        bGezeichnet |= ZeichneGSDreiEck(pS, spitze, GanzTeil(groesse), GanzTeil(richtung), linie, fuellung);
    }
    return bGezeichnet;
}

bool CXMalenSfml::FormDreiEck(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                              const CXPkt& ecke1, const CXPkt& ecke2, const CXPkt& ecke3)
{
    CXDrawSfmlDrawCollection* pS = FormZiel(pZiel);
    if (!pS)
        return false;
    const sf::Color farbeLinie = GibRGBA(linie);
    const sf::Color fuell = GibRGBA(fuellung);
    sf::Color rand;
    bool bGezeichnet = false;
    if (Randfarbe(farbeLinie, fuell, stil, rand))
    {
        // The corners are copied to the heap and passed on with the flag true; nothing here frees
        // them afterwards.
        auto* pEcken = new std::vector<CXPkt*>{new CXPkt(ecke1), new CXPkt(ecke2), new CXPkt(ecke3)};
        bGezeichnet = pS->FuegeKonvexHinzu(rand, fuell, pEcken, true);
    }
    if (stil != 0)
    {
        // The fourth point repeats the first, closing the dashed outline.
        auto* pRand =
            new std::list<CXPunkt*>{new CXPunkt(ecke1), new CXPunkt(ecke2), new CXPunkt(ecke3), new CXPunkt(ecke1)};
        // Drawn as a line only, with no fill colour; true hands list and points over to be deleted
        // after use, as with bBehalten 0 in FormPLinie.
        bGezeichnet |= pS->FuegePolyLinieHinzu(0, farbeLinie, KeineFarbe, stil, nullptr, pRand, true);
    }
    return bGezeichnet;
}

bool CXMalenSfml::FormEllipse(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                              const CXPkt& mitte, const int& rx, const int& ry)
{
    CXDrawSfmlDrawCollection* pS = FormZiel(pZiel);
    if (!pS)
        return false;
    const sf::Color fuell = GibRGBA(fuellung);
    sf::Color rand;
    bool bGezeichnet = false;
    if (Randfarbe(GibRGBA(linie), fuell, stil, rand))
        bGezeichnet =
            pS->HoleBatch<CXDrawSfmlEllipse>(CXDrawSfmlDrawCollection::SlotEllipse)
                ->FuegeFormHinzu(BaueEllipsenForm(rand, fuell, static_cast<float>(rx), static_cast<float>(ry), mitte));
    // The dashed border comes from the pixel rasteriser, on top of the shape that shows only the
    // fill.
    if (stil != 0)
        bGezeichnet |= ZeichneAchsenEllipseGestrichelt(pS, mitte, rx, ry, linie, stil);
    return bGezeichnet;
}

bool CXMalenSfml::FormKreis(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                            const CXPkt& mitte, const double& radius)
{
    CXDrawSfmlDrawCollection* pS = FormZiel(pZiel);
    if (!pS)
        return false;
    const sf::Color fuell = GibRGBA(fuellung);
    sf::Color rand;
    bool bGezeichnet = false;
    if (Randfarbe(GibRGBA(linie), fuell, stil, rand))
        bGezeichnet = pS->HoleBatch<CXDrawSfmlCircle>(CXDrawSfmlDrawCollection::SlotCircle)
                          ->FuegeFormHinzu(BaueKreisForm(rand, fuell, static_cast<float>(radius), mitte));
    if (stil != 0)
        bGezeichnet |= ZeichneKreisGestrichelt(pS, mitte, GanzTeil(radius), linie, stil);
    return bGezeichnet;
}

bool CXMalenSfml::FormSechsEck(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                               const CXPkt& mitte, const double& radius)
{
    CXDrawSfmlDrawCollection* pS = FormZiel(pZiel);
    if (!pS)
        return false;
    const sf::Color farbeLinie = GibRGBA(linie);
    const sf::Color fuell = GibRGBA(fuellung);
    sf::Color rand;
    bool bGezeichnet = false;
    if (Randfarbe(farbeLinie, fuell, stil, rand))
        bGezeichnet = pS->FuegeVieleckHinzu(rand, fuell, mitte, radius, 6, static_cast<float>(kPi / 6.0));
    if (stil != 0)
    {
        // A local list handed over with false, so the loop below frees its points once the call
        // has returned.
        std::list<CXPunkt*> rand7;
        const CXPunkt m(mitte);
        // Seven corners in steps of π/3, from π/3 to 7π/3; the last lands on the first and closes
        // the hexagon.
        for (int k = 1; k <= 7; ++k)
        {
            auto* p = new CXPunkt(m);
            p->BewegePolar(k * kPi / 3.0, radius);
            rand7.push_back(p);
        }
        bGezeichnet |= pS->FuegePolyLinieHinzu(0, farbeLinie, KeineFarbe, stil, nullptr, &rand7, false);
        for (CXPunkt* p : rand7)
            delete p;
    }
    return bGezeichnet;
}

bool CXMalenSfml::FormVieleck(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                              const CXPkt& mitte, const double& radius, const int& ecken, const double& start)
{
    CXDrawSfmlDrawCollection* pS = FormZiel(pZiel);
    if (!pS)
        return false;
    // Fewer than three corners make no polygon (and would divide by zero).
    if (ecken < 3)
        return false;
    const sf::Color farbeLinie = GibRGBA(linie);
    const sf::Color fuell = GibRGBA(fuellung);
    sf::Color rand;
    bool bGezeichnet = false;
    if (Randfarbe(farbeLinie, fuell, stil, rand))
        bGezeichnet = pS->FuegeVieleckHinzu(rand, fuell, mitte, radius, ecken, static_cast<float>(start));
    if (stil != 0)
    {
        // A heap list handed over with true, unlike the hexagon's local list.
        auto* pRand = new std::list<CXPunkt*>();
        const CXPunkt m(mitte);
        // ecken + 1 points: for ecken 5 the angles run from start+72° up to start+432°, which
        // equals start+72° and closes the ring.
        for (int k = 1; k <= ecken + 1; ++k)
        {
            auto* p = new CXPunkt(m);
            p->BewegePolar(start + k * 2.0 * kPi / ecken, radius);
            pRand->push_back(p);
        }
        bGezeichnet |= pS->FuegePolyLinieHinzu(0, farbeLinie, KeineFarbe, stil, nullptr, pRand, true);
    }
    return bGezeichnet;
}

bool CXMalenSfml::FormBogen(CXDrawSfmlDrawCollection* pZiel, const int& farbe, const int& stil, const CXPkt& mitte,
                            const double& radius, const double& von, const double& bis)
{
    CXDrawSfmlDrawCollection* pS = pZiel ? pZiel : pSammlung;
    if (!pS)
        return false;
    // Arcs never use a library shape: a non-zero style selects the dotted rasteriser arc, 0 the
    // plain one.
    if (stil != 0)
        return ZeichneBogenGepunktet(pS, mitte, radius, von, bis, farbe, stil);
    return ZeichneBogen(pS, mitte, radius, von, bis, farbe);
}

bool CXMalenSfml::FormText(CXDrawSfmlDrawCollection* pZiel, const int& farbe, const unsigned char& schrift,
                           const CXString& text, const CXPkt& pos)
{
    CXDrawSfmlDrawCollection* pS = FormZiel(pZiel);
    if (!pS)
        return false;
    // The window is passed for its font; the batch's result, false for an empty text, becomes this
    // method's result.
    return pS->HoleBatch<CXDrawSfmlTexte>(CXDrawSfmlDrawCollection::SlotTexte)
        ->FuegeTextHinzu(pFenster, text, pos, schrift, GibRGBA(farbe));
}

std::uint32_t CXMalenSfml::FormSprite(const int& lEbene, const int& lLayer, CXDrawSfmlDrawCollection* pZiel,
                                      CXSprite* pSprite, const std::uint32_t& ulSchluessel, const sf::Color& farbe,
                                      const SpriteAuftrag& auftrag, const TexturRechteck* pRechteck, const CXPunkt& pos,
                                      const double& dGroesse, const double& dMinGroesse, const double& dWinkel)
{
    CXDrawSfmlDrawCollection* pS = FormZiel(pZiel);
    if (!pS)
        return 0;
    // A given pSprite is installed only when the collection has no manager yet; an existing
    // manager is kept and pSprite is ignored.
    if (!pS->pSprites)
        pS->pSprites = pSprite;
    CXSprite* pManager = pS->pSprites;
    if (!pManager)
        return 0;
    std::uint32_t ul = 0;
    // An empty picture name adds nothing and yields key 0.
    if (!auftrag.sName.IsEmpty())
    {
        // pAktuell holds the cut copy for the instance call; a null copy means no instance and key
        // 0.
        pManager->pAktuell = pManager->GibEintragKopie(pRechteck, auftrag.sName);
        if (pManager->pAktuell)
            ul = pManager->FuegeInstanzHinzu(lEbene, lLayer, ulSchluessel, farbe, pos, dGroesse, dMinGroesse, dWinkel);
    }
    // Reached on every path past the manager check, so pAktuell is released and cleared after each
    // call, whatever the name.
    LoescheEintragKopie(pManager->pAktuell);
    pManager->pAktuell = nullptr;
    return ul;
}
