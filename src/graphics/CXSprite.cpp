/*
 * Keeps the catalogue of named picture files and manages sprite instances drawn from them. An
 * entry waits as pAktuell until FuegeInstanzHinzu turns it into an instance under a key. Instances
 * are kept both in a list, which fixes the drawing order, and in a map for lookup.
 * AktualisiereSpriteInstanz stores new size, position, angle and colour and sets the open flag.
 * ZeichneInstanzen draws each open instance of the chosen level and layer, then closes it.
 * BerechneSpriteSkalierung turns a size into a scale from the entry's reference length, read from
 * its name when no origin is set.
 */
#include "graphics/CXSprite.h"

#include "foundation/CXFile.h"
#include "foundation/Global.h"
#include "foundation/Konstanten.h"
#include "foundation/CXPkListe.h"
#include "graphics/CXDrawSfmlPolyLines.h"
#include "graphics/CXSfmlWindow.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cmath>

namespace
{
// Degrees per radian; angles are kept in radians, and SFML rotates in degrees.
constexpr double kGradProRad = 57.29577951308232;

// Every catalogue picture, in registration order.
const TexturDatei kTexturDateien[] = {
    {"Pixel1", "$Pixel1$.png"},
    {"Pixel2", "$Pixel2$.png"},
    {"KStandardAsteroid", "$KStandardAsteroid$.jpg"},
    {"RStandardAsteroid", "$RStandardAsteroid$.jpg"},
    {"KStandardPlanet", "$KStandardPlanet$.jpg"},
    {"RStandardPlanet", "$RStandardPlanet$.jpg"},
    {"KStandardSonne", "$KStandardSonne$.jpg"},
    {"RStandardSonne", "$RStandardSonne$.jpg"},
    {"RPinaBarkHulle_640_624_1840", "./_PinaBark_/_RHulle_640_624_1840_.jpg"},
    {"RAufklarerHulle_840_910_2240", "./_Aufklarer_/_RHulle_840_910_2240_.jpg"},
    {"RAufklarerSchrott_840_910_2240", "./_Aufklarer_/_RSchrott_840_910_2240_.jpg"},
    {"RAreaMobilHulle_872_886_2560", "./_AreaMobil_/_RHulle_872_886_2560_.jpg"},
    {"RAreaMobilSchrott_872_886_2560", "./_AreaMobil_/_RSchrott_872_886_2560_.jpg"},
    {"RTankerKwTwHulle_1030_947_2060", "./_TankerKwTw_/_RHulle_1030_947_2060_.jpg"},
    {"KPinaBarkKraftWerk_411_411_1840", "./_PinaBark_/_KKraftWerk_411_411_1840_.jpg"},
    {"KAufklarerKraftWerkFU_500_500_2240", "./_Aufklarer_/_KKraftWerkFU_500_500_2240_.jpg"},
    {"KAufklarerKraftWerkAM_500_500_2240", "./_Aufklarer_/_KKraftWerkAM_500_500_2240_.jpg"},
    {"KAreaMobilKraftWerkAM_340_340_2560", "./_AreaMobil_/_KKraftWerkAM_340_340_2560_.jpg"},
    {"KTankerKwTwKraftWerkAM_253_253_2060", "./_TankerKwTw_/_PKraftWerk_253_253_2060_.jpg"},
    {"RPinaBarkAkku_100_150_1840", "./_PinaBark_/_RAkku_100_150_1840_.jpg"},
    {"RAufklarerAkku_0_44_2240", "./_Aufklarer_/_RAkku_0_44_2240_.jpg"},
    {"RAreaMobilAkkus_0_260_2560", "./_AreaMobil_/_RAkkus_0_260_2560_.jpg"},
    {"RTankerKwTwAkkus_320_394_2060", "./_TankerKwTw_/_RAkkus_320_394_2060_.jpg"},
    {"KPinaBarkTankLi_204_204_1840", "./_PinaBark_/_KTankLi_204_204_1840_.jpg"},
    {"KPinaBarkTankRe_204_204_1840", "./_PinaBark_/_KTankRe_204_204_1840_.jpg"},
    {"KAufklarerTankLi_256_256_2240", "./_Aufklarer_/_KTankLi_256_256_2240_.jpg"},
    {"KAufklarerTankRe_256_256_2240", "./_Aufklarer_/_KTankRe_256_256_2240_.jpg"},
    {"KAreaMobilTank_272_272_2560", "./_AreaMobil_/_KTank_272_272_2560_.jpg"},
    {"KTankerKwTwTankV_377_377_2060", "./_TankerKwTw_/_KTankV_377_377_2060_.jpg"},
    {"KTankerKwTwTankO_377_377_2060", "./_TankerKwTw_/_KTankO_377_377_2060_.jpg"},
    {"KTankerKwTwTankU_377_377_2060", "./_TankerKwTw_/_KTankU_377_377_2060_.jpg"},
    {"RPinaBarkTreibWerkMi_0_144_1840", "./_PinaBark_/_RTreibWerkMi_0_144_1840_.jpg"},
    {"RAufklarerTreibWerkLi_0_180_2240", "./_Aufklarer_/_RTreibWerkLi_0_180_2240_.jpg"},
    {"RAufklarerTreibWerkRe_0_180_2240", "./_Aufklarer_/_RTreibWerkRe_0_180_2240_.jpg"},
    {"RAreaMobilTreibWerk_0_177_2560", "./_AreaMobil_/_RTreibWerk_0_177_2560_.jpg"},
    {"RTankerKwTwTreibWerk_300_108_2060", "./_TankerKwTw_/_RTreibWerk_300_108_2060_.jpg"},
    {"RPinaBarkDuse_76_76_1840", "./_PinaBark_/_RDuse_76_76_1840_.jpg"},
    {"RAufklarerDuse_96_96_2240", "./_Aufklarer_/_RDuse_96_96_2240_.jpg"},
    {"RAreaMobilDuse_96_96_2560", "./_AreaMobil_/_RDuse_96_96_2560_.jpg"},
    {"RTankerKwTwDuse_0_57_2060", "./_TankerKwTw_/_RDuse_0_57_2060_.jpg"},
    {"RPinaBarkAbteilungen_1116_650_1840", "./_PinaBark_/_RAbteilungen_1116_650_1840_.jpg"},
    {"RAufklarerAbteilungen_1094_870_2240", "./_Aufklarer_/_RAbteilungen_1094_870_2240_.jpg"},
    {"RAreaMobilAbteilungen_432_480_2560", "./_AreaMobil_/_RAbteilungen_432_480_2560_.png"},
    {"RTankerKwTwAbteilungen_386_530_2060", "./_TankerKwTw_/_RAbteilungen_386_530_2060_.jpg"},
    {"RAufklarerWaffenWerk_470_115_2240", "./_Aufklarer_/_RWaffenWerk_470_115_2240_.jpg"},
    {"RAreaMobilTraktor_132_132_2560", "./_AreaMobil_/_RTraktor_132_132_2560_.png"},
    {"RAufklarerRoterDrachen_359_140_2240", "./_Aufklarer_/_Waffen_/_RRoterDrachen_359_140_2240_.jpg"},
    {"RAufklarerGelberTeufel_288_112_2240", "./_Aufklarer_/_Waffen_/_RGelberTeufel_288_112_2240_.jpg"},
    {"RAufklarerBlaueGlut_230_90_2240", "./_Aufklarer_/_Waffen_/_RBlaueGlut_230_90_2240_.jpg"},
    {"RAufklarerFernOrtung1_100_150_2240", "./_Aufklarer_/_FernOrtung_/_RFernOrtung1_100_150_2240_.jpg"},
    {"RAufklarerFernOrtung2_370_150_2240", "./_Aufklarer_/_FernOrtung_/_RFernOrtung2_370_150_2240_.jpg"},
    {"RAufklarerFernOrtung3_222_322_2240", "./_Aufklarer_/_FernOrtung_/_RFernOrtung3_222_322_2240_.jpg"},
    {"RKampfTurmHulle_416_256_2240", "./_Aufklarer_/_KampfTurm_/_RKampfTurmHulle_416_256_2240_.jpg"},
    {"RKampfTurmAbteilungen_0_0_2240", "./_Aufklarer_/_KampfTurm_/_RKampfTurmAbteilungen_0_0_2240_.jpg"},
    {"RKampfTurmWaffenWerk_384_160_2240", "./_Aufklarer_/_KampfTurm_/_RKampfTurmWaffenWerk_384_160_2240_.jpg"},
    {"KSchrott1", "./_Schrott_/_KSchrott1_.jpg"},
    {"KSchrott2", "./_Schrott_/_KSchrott2_.jpg"},
    {"KSchrott3", "./_Schrott_/_KSchrott3_.jpg"},
    {"KSchrott4", "./_Schrott_/_KSchrott4_.jpg"},
    {"RSchrott1", "./_Schrott_/_RSchrott1_.jpg"},
    {"RSchrott2", "./_Schrott_/_RSchrott2_.jpg"},
    {"RSchrott3", "./_Schrott_/_RSchrott3_.jpg"},
    {"RSchrott4", "./_Schrott_/_RSchrott4_.jpg"},
    {"RSchrott5", "./_Schrott_/_RSchrott5_.jpg"},
    {"RSchrott6", "./_Schrott_/_RSchrott6_.jpg"},
    {"RAsteroid1", "_RAsteroid1_.jpg"},
    {"RAsteroid2", "_RAsteroid2_.jpg"},
    {"RAsteroid3", "_RAsteroid3_.jpg"},
    {"RAsteroid4", "_RAsteroid4_.jpg"},
    {"RAsteroid5", "_RAsteroid5_.jpg"},
    {"RAsteroid6", "_RAsteroid6_.jpg"},
    {"KPlanet1", "_KPlanet1_.jpg"},
    {"KPlanet2", "_KPlanet2d_.jpg"},
    {"KPlanet3", "_KPlanet3d_.jpg"},
    {"KPlanet4", "_KPlanet4d_.jpg"},
    {"KPlanet5", "_KPlanet5d_.jpg"},
    {"KPlanet6", "_KPlanet6d_.jpg"},
    {"KPlanet7", "_KPlanet7_.jpg"},
    {"KPlanet8", "_KPlanet8_.jpg"},
    {"KPlanet9", "_KPlanet9_.jpg"},
    {"KPlanetA", "_KPlanetA_.jpg"},
    {"KSonne1", "_KSonne1_.jpg"},
    {"KSonne2", "_KSonne2_.jpg"},
    {"KSonne3", "_KSonne3_.jpg"},
    {"KSonne4", "_KSonne4_.jpg"},
    {"KSonne5", "_KSonne5_.jpg"},
    {"KSonne6", "_KSonne6_.jpg"},
    {"KSonne7", "_KSonne7_.jpg"},
    {"RDia_AreaMobil", "./_DiaBilder_/_RDia_AreaMobil_600_600_.jpg"},
    {"RDia_AreaMobil1KTBG", "./_DiaBilder_/_RDia_AreaMobil1KTBG_600_600_.jpg"},
    {"RDia_AreaMobil1KTGT", "./_DiaBilder_/_RDia_AreaMobil1KTGT_600_600_.jpg"},
    {"RDia_AreaMobil1KTRD", "./_DiaBilder_/_RDia_AreaMobil1KTRD_600_600_.jpg"},
    {"RDia_NahAufklarer", "./_DiaBilder_/_RDia_NahAufklarer_600_600_.jpg"},
    {"RDia_Aufklarer", "./_DiaBilder_/_RDia_Aufklarer_600_600_.jpg"},
    {"RDia_FernAufklarer", "./_DiaBilder_/_RDia_FernAufklarer_600_600_.jpg"},
    {"RDia_Barkasse", "./_DiaBilder_/_RDia_Barkasse_600_600_.jpg"},
    {"RDia_Pinasse", "./_DiaBilder_/_RDia_Pinasse_600_600_.jpg"},
    {"RDia_TankerKwTw", "./_DiaBilder_/_RDia_TankerKwTw_600_600_.jpg"},
    {"KDia_Asteroid", "./_DiaBilder_/_KDia_Asteroid_600_600_.jpg"},
    {"KDia_Planet", "./_DiaBilder_/_KDia_Planet_600_600_.jpg"},
    {"KDia_Gravitator", "./_DiaBilder_/_KDia_Gravitator_600_600_.jpg"},
    {"KDia_MegaGrav", "./_DiaBilder_/_KDia_MegaGrav_600_600_.jpg"},
    {"KDia_Boje", "./_DiaBilder_/_KDia_Boje_600_600_.jpg"},
};

// Origins and reference values within 1e-6 of zero count as unset.
bool IstNull(float v) { return std::fabs(v) < 1e-6f; }
} // namespace

// lAnzahl receives the number of entries in the table.
const TexturDatei* GibTexturDateien(int& lAnzahl)
{
    lAnzahl = static_cast<int>(sizeof kTexturDateien / sizeof kTexturDateien[0]);
    return kTexturDateien;
}

// --- sprite manager ----------------------------------------------------------

CXSprite::CXSprite() = default;

CXSprite::~CXSprite() { LoescheAlleInstanzen(); }

// Returns null when FindeEintrag knows no entry of that name. The copy takes the source's
// pBereich, pBild and pTextur pointers as they are. Only a rectangle with positive width and
// height, over a source with an image, gets a cut-out texture of its own, marked by bSchnittEigen.
// If SFML can't make it, the copy comes back without a cut.
SpriteEintrag* CXSprite::GibEintragKopie(const TexturRechteck* pRechteck, const CXString& sName)
{
    const SpriteEintrag* pQuelle = FindeEintrag(sName);
    if (!pQuelle)
        return nullptr;
    auto* pKopie = new SpriteEintrag();
    pKopie->sName = pQuelle->sName;
    pKopie->sDateiName = pQuelle->sDateiName;
    pKopie->pBereich = pQuelle->pBereich;
    pKopie->pBild = pQuelle->pBild;
    pKopie->pTextur = pQuelle->pTextur;
    if (pRechteck && pRechteck->lBreite > 0 && pRechteck->lHoehe > 0 && pQuelle->pBild)
    {
        auto* pSchnitt = new sf::Texture();
        if (pSchnitt->loadFromImage(*pQuelle->pBild, sf::IntRect(pRechteck->lLinks, pRechteck->lOben,
                                                                 pRechteck->lBreite, pRechteck->lHoehe)))
        {
            pKopie->pSchnittTextur = pSchnitt;
            pKopie->pSchnitt = new TexturRechteck(*pRechteck);
            pKopie->bSchnittEigen = 1;
        }
        else
            delete pSchnitt;
    }
    return pKopie;
}

std::uint32_t CXSprite::FuegeInstanzHinzu(const int& lEbene, const int& lLayer, const std::uint32_t& ulSchluessel,
                                          const sf::Color& farbe, const CXPunkt& pos, const double& dGroesse,
                                          const double& dMinGroesse, const double& dWinkel)
{
    // Returns 0 when no entry is pending.
    SpriteEintrag* pEintrag = pAktuell;
    if (!pEintrag)
        return 0;
    // The instance takes the entry over.
    pAktuell = nullptr;
    // The scale is computed before the sprite is set up, because it may fill the entry's origin
    // from its name, and the origin check below reads it.
    const double s = BerechneSpriteSkalierung(pEintrag, dGroesse);
    // List and map are created on first use and hold the same instances.
    if (!pInstanzen)
        pInstanzen = new std::list<SpriteInstanz*>();
    if (!pSchluessel)
        pSchluessel = new std::map<std::uint32_t, SpriteInstanz*>();

    auto* pInstanz = new SpriteInstanz();
    pInstanz->bOffen = 1;
    pInstanz->ulSchluessel = ulSchluessel;
    pInstanz->pEintrag = pEintrag;
    pInstanz->farbe = farbe;
    pInstanz->pos = pos;
    pInstanz->dGroesse = dGroesse;
    pInstanz->dMinGroesse = dMinGroesse;
    pInstanz->dWinkel = dWinkel;
    pInstanz->dSkalierung = s;
    pInstanz->lEbene = lEbene;
    pInstanz->lLayer = lLayer;

    auto* pBild = new sf::Sprite();
    // The entry's own cut-out takes precedence over the shared texture.
    const sf::Texture* pTextur = pEintrag->pSchnittTextur ? pEintrag->pSchnittTextur : pEintrag->pTextur;
    if (pTextur)
        pBild->setTexture(*pTextur, false);
    // Origin from the entry when set, else the texture centre: a 256 × 128 texture turns about
    // (128, 64).
    if (!IstNull(pEintrag->fUrsprungX) || !IstNull(pEintrag->fUrsprungY))
        pBild->setOrigin(pEintrag->fUrsprungX, pEintrag->fUrsprungY);
    else if (pTextur)
        pBild->setOrigin(pTextur->getSize().x / 2.f, pTextur->getSize().y / 2.f);
    pBild->setRotation(static_cast<float>(dWinkel * kGradProRad));
    pBild->setScale(static_cast<float>(s), static_cast<float>(s));
    pBild->setColor(farbe);
    // The +0.5 puts the position on the pixel centre.
    pBild->setPosition(static_cast<float>(pos.dX + 0.5), static_cast<float>(pos.dY + 0.5));
    pInstanz->pBild = pBild;

    // On a key already in use, the new sprite, entry copy and instance are released. The key is
    // returned either way, so the result doesn't show which case happened.
    if (pSchluessel->count(ulSchluessel) == 0)
    {
        (*pSchluessel)[ulSchluessel] = pInstanz;
        pInstanzen->push_back(pInstanz);
    }
    else
    {
        // One instance per key: the first stays.
        LoescheEintragKopie(pInstanz->pEintrag);
        delete pInstanz->pBild;
        delete pInstanz;
    }
    return ulSchluessel;
}

std::uint32_t CXSprite::FuegeInstanzMitTexturHinzu(const int& lEbene, const int& lLayer,
                                                   const std::uint32_t& ulSchluessel, const SpriteAuftrag& auftrag,
                                                   sf::Texture* pTextur, const sf::Color& farbe, const CXPunkt& pos,
                                                   const double& dGroesse, const double& dMinGroesse,
                                                   const double& dWinkel)
{
    // A null texture returns 0 and leaves any pending entry alone. Otherwise the pending entry is
    // released and replaced by one holding only the name and the given texture, with bSchnittEigen
    // set.
    if (!pTextur)
        return 0;
    LoescheEintragKopie(pAktuell);
    pAktuell = new SpriteEintrag();
    pAktuell->sName = auftrag.sName;
    pAktuell->pTextur = pTextur;
    pAktuell->bSchnittEigen = 1;
    const std::uint32_t ul =
        FuegeInstanzHinzu(lEbene, lLayer, ulSchluessel, farbe, pos, dGroesse, dMinGroesse, dWinkel);
    pAktuell = nullptr;
    return ul;
}

namespace
{
// Releases the entry copy through LoescheEintragKopie, then the sprite and the instance.
void LoescheInstanz(SpriteInstanz* p)
{
    LoescheEintragKopie(p->pEintrag);
    delete p->pBild;
    delete p;
}
} // namespace

// The instance leaves both map and list before it is deleted, so neither keeps its pointer;
// list::remove scans the whole list.
bool CXSprite::EntferneInstanz(const std::uint32_t& ulSchluessel)
{
    if (!pInstanzen || !pSchluessel)
        return false;
    const auto it = pSchluessel->find(ulSchluessel);
    if (it == pSchluessel->end())
        return false;
    SpriteInstanz* p = it->second;
    pSchluessel->erase(it);
    pInstanzen->remove(p);
    LoescheInstanz(p);
    return true;
}

// Also releases a pending entry that never became an instance. List and map are recreated on the
// next add.
void CXSprite::LoescheAlleInstanzen()
{
    LoescheEintragKopie(pAktuell);
    pAktuell = nullptr;
    if (pInstanzen)
    {
        for (SpriteInstanz* p : *pInstanzen)
            LoescheInstanz(p);
        delete pInstanzen;
        pInstanzen = nullptr;
    }
    delete pSchluessel;
    pSchluessel = nullptr;
}

SpriteInstanz* CXSprite::FindeInstanz(const std::uint32_t& ulSchluessel) const
{
    if (!pSchluessel)
        return nullptr;
    const auto it = pSchluessel->find(ulSchluessel);
    return it == pSchluessel->end() ? nullptr : it->second;
}

// Nothing is drawn unless bAktiv is 1; −1 for lEbene or lLayer matches every value. Position and
// rotation are applied here from the stored values, the angle offset by dDrehVersatz. Each
// matching instance is closed even without a window, so it is drawn again only after an update
// reopens it.
void CXSprite::ZeichneInstanzen(CXSfmlWindow* pZiel, const int& lEbene, const int& lLayer)
{
    if (!pInstanzen || bAktiv != 1)
        return;
    sf::RenderWindow* pFenster = pZiel ? pZiel->pFenster : nullptr;
    for (SpriteInstanz* p : *pInstanzen)
    {
        if (p->bOffen != 1 || (lEbene != -1 && p->lEbene != lEbene) || (lLayer != -1 && p->lLayer != lLayer))
            continue;
        if (p->pBild)
        {
            p->pBild->setPosition(static_cast<float>(p->pos.dX + 0.5), static_cast<float>(p->pos.dY + 0.5));
            p->pBild->setRotation(static_cast<float>((p->dWinkel + dDrehVersatz) * kGradProRad));
            if (pFenster)
            {
                // Bemalt flushes the window's owed clear before the sprite lands.
                pZiel->Bemalt();
                pFenster->draw(*p->pBild, sf::RenderStates::Default);
            }
        }
        p->bOffen = 0;
    }
}

// A null entry gives 1. The width comes from the cut-out texture if present, else from the full
// texture.
double BerechneSpriteSkalierung(SpriteEintrag* pEintrag, const double& dGroesse)
{
    if (!pEintrag)
        return 1.0;
    double w = 0.0;
    if (pEintrag->pSchnittTextur)
        w = pEintrag->pSchnittTextur->getSize().x;
    else
    {
        w = pEintrag->pTextur ? pEintrag->pTextur->getSize().x : 0.0;
        const CXString& n = pEintrag->sName;
        // Runs only for an entry without an origin whose name has "_" after its first character.
        // Name fields 2 to 5, as GetField counts them, become origin x, origin y and two reference
        // lengths, and they stay in the entry.
        if (IstNull(pEintrag->fUrsprungX) && IstNull(pEintrag->fUrsprungY) && !n.IsEmpty() && n.Find(CXString("_")) > 0)
        {
            const CXString sTrenner("_");
            pEintrag->fUrsprungX = n.GetField(2, sTrenner).ToFloat();
            pEintrag->fUrsprungY = n.GetField(3, sTrenner).ToFloat();
            pEintrag->fBezug1 = n.GetField(4, sTrenner).ToFloat();
            pEintrag->fBezug2 = n.GetField(5, sTrenner).ToFloat();
        }
    }
    // The reference length is fBezug1 if positive, else fBezug2, else the texture width; the scale
    // draws that length 2·dGroesse wide. Example: reference 1840 with dGroesse 920 gives 1.0, and
    // a 256-pixel texture with dGroesse 64 gives 0.5.
    const double r = pEintrag->fBezug1 > 0.f ? pEintrag->fBezug1 : pEintrag->fBezug2 > 0.f ? pEintrag->fBezug2 : w;
    // A picture without extent cannot be scaled to a size.
    if (!(r > 0.0))
        return 1.0;
    return 2.0 * dGroesse / r;
}

// Position and angle are only stored here; ZeichneInstanzen applies them to the sprite. bOffen is
// set as given.
void AktualisiereSpriteInstanz(SpriteInstanz* pInstanz, const CXPunkt& pos, const double& dGroesse,
                               const double& dWinkel, const unsigned char& bOffen, const sf::Color* pFarbe)
{
    if (!pInstanz)
        return;
    pInstanz->bOffen = bOffen;
    pInstanz->pos = pos;
    pInstanz->dWinkel = dWinkel;
    if (!pInstanz->pBild)
        return;
    // A negative size means its absolute value, but at least dMinGroesse: −3 with dMinGroesse 5
    // gives 5, and −8 gives 8. The sprite is rescaled only when the size changes by at least 1e-6.
    double s = dGroesse;
    if (s < 0.0)
        s = std::max(std::fabs(s), pInstanz->dMinGroesse);
    if (std::fabs(s - pInstanz->dGroesse) >= 1e-6)
    {
        pInstanz->dGroesse = s;
        pInstanz->dSkalierung = BerechneSpriteSkalierung(pInstanz->pEintrag, s);
        pInstanz->pBild->setScale(static_cast<float>(pInstanz->dSkalierung), static_cast<float>(pInstanz->dSkalierung));
    }
    // The colour is set only when one is given and it differs.
    if (pFarbe && *pFarbe != pInstanz->farbe)
    {
        pInstanz->farbe = *pFarbe;
        pInstanz->pBild->setColor(*pFarbe);
    }
}

bool BaueTexturKatalog(CXSprite*& pSprite)
{
    // Returns false and leaves pSprite as it is unless texture mode is 1 and $Pixel1$.png exists
    // in gsOrdnerTexturen.
    if (gbTexturModus != 1 || !DateiExistiert(gsOrdnerTexturen + CXString("/$Pixel1$.png")))
        return false;
    // Creates the manager when the caller passes null; the caller gets it back through the
    // reference.
    if (!pSprite)
        pSprite = new CXSprite();
    // Registers every catalogue entry by key and file name in table order. LadeTextur's result is
    // ignored, so true only means the check above passed.
    for (const TexturDatei& d : kTexturDateien)
        pSprite->LadeTextur(CXString(d.szSchluessel), CXString(d.szDatei), nullptr);
    return true;
}
