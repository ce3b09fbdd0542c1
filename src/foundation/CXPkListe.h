#pragma once
// Point lists: an owned, ordered list of CXPunkt with what an outline needs
// to be drawn (name, mode, own level, sub-layer, colours, style, texture and
// texture part), in-place transforms of all points and the archive record.

#include "foundation/CXObjekt.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <list>

namespace sf
{
class Texture;
}

class CXMobGeo;

// Deletes an owned point list with its points; the pointer becomes null.
void LoescheListeMitPunkten(std::list<CXPunkt*>*& pListe);

// Part of a texture in texture pixels.
struct TexturRechteck
{
    std::int32_t lLinks = 0;
    std::int32_t lOben = 0;
    std::int32_t lBreite = 0;
    std::int32_t lHoehe = 0;
};

class CXPkListe : public CXObjekt
{
public:
    using Punkte = std::list<CXPunkt*>;

    CXPkListe();
    explicit CXPkListe(int art);
    // The list and its points pass to this object; null: a new empty list.
    CXPkListe(int art, Punkte* liste);
    // Copies look, texture and points of quelle (new points); null: defaults
    // and no list.
    explicit CXPkListe(CXPkListe* quelle);
    CXPkListe(const CXPkListe&) = delete;
    CXPkListe& operator=(const CXPkListe&) = delete;
    ~CXPkListe() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    // Insertions; the pointer forms take ownership. Each returns the new count.
    virtual int FuegeVorneEin(CXPunkt* p);
    virtual int FuegeKopieVorneEin(const CXPunkt& p);
    virtual int HaengeAn(CXPunkt* p);
    virtual int HaengeKopieAn(const CXPunkt& p);

    // Tag and defaults, no list; frees nothing.
    void Init();
    // Deletes every point and the list; pListe becomes null.
    void LoeschePunkte();
    // The list, created empty when missing.
    Punkte* Liste();
    int Anzahl() const { return pListe ? static_cast<int>(pListe->size()) : 0; }
    // A full copy of the point at the index, clamped to the list; the origin
    // for an empty list.
    CXPunkt HolePunkt(int index) const;
    // New list of copies of every point; the caller owns list and points.
    Punkte* KopiereListe();
    // New list of copies turned by winkel, scaled by faktor and shifted.
    Punkte* TransformierteKopie(double faktor, double winkel, double dx, double dy);
    // Takes over another list's point values (pairwise, keeping this list's
    // count), mode and look; the texture part is not taken.
    void UebernimmPunkte(CXPkListe& quelle);
    // Textured path only: names the points and the list after the body's
    // picture and cuts a random part of the catalogue texture for the outline.
    void WaehleTextur(CXMobGeo* pKoerper);
    void Verschiebe(double dx, double dy);
    // Scales coordinates and radii.
    void Skaliere(double f);
    void DreheUndVerschiebe(double winkel, double dx, double dy);
    // Scales (radii too), turns (not when bTextur is set) and shifts.
    void Transformiere(double faktor, double winkel, double dx, double dy);
    void SpiegleY();
    void SpiegleX();

    Punkte* pListe = nullptr;
    CXString sName;
    CXString sTextur;
    sf::Texture* pTextur = nullptr; // not owned, not archived
    TexturRechteck* pTexturRechteck = nullptr;
    std::uint8_t bTextur = 0;
    std::int32_t lArt = 0;
    std::int32_t lEbene = -1;
    std::int32_t lLayer = -1;
    std::int32_t lPrio = 0;
    std::uint8_t ucFarbe1 = 1;
    std::uint8_t ucFarbe2 = 2;
    std::uint8_t ucStil = 127;
    std::uint8_t bEigeneDarstellung = 0;
};
