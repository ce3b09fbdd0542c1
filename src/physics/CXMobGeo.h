#pragma once
// Body base of everything that lives in a play area: balls and effect
// particles, gravitational bodies, ships and buoys. It carries identity (id
// from the field, kind, type, names, info texts), world and screen position,
// orientation and spin, condition, radius, volume and masses, the draw
// placement, the drawn outline parts, an optional guide line, the markings,
// and the destroyed, dissolved and removed flags with their statistics.
//
// A body reaches the world only through its area: the area's services
// (random pool, display list, sounds, ticker, texts) and its object store.

#include "foundation/CXObjekt.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <list>

class CXBinOStream;
class CXPkListe;
class CXYphorinArea;
class CXYphorinAreaObj;
class CXAreaDienste;
class CXMobPkL;
class CXLeitLinie;
class CXMark;

class CXMobGeo : public CXObjekt
{
public:
    // Kinds (lArt).
    static constexpr int klArtKugel = 0;
    static constexpr int klArtGrv = 1;
    static constexpr int klArtMbl = 2;
    static constexpr int klArtBoj = 3;

    // Class factory: no area, kind 2, type name "AREAMOBIL", condition 1,
    // level and sub-layer -1; no id is drawn.
    CXMobGeo();
    // CXMobGeoInWelt. Id mode not 0 takes a reusable id from the field, 0 a
    // plain id.
    CXMobGeo(CXYphorinArea* area, const int& art, const CXString& typName, const double& dZustandNeu,
             const int& lEbeneNeu, const int& lLayerNeu, const int& idModus);
    // The same with condition 1 and no level or sub-layer.
    CXMobGeo(CXYphorinArea* area, const int& art, const CXString& typName, const int& idModus);
    CXMobGeo(const CXMobGeo&) = delete;
    CXMobGeo& operator=(const CXMobGeo&) = delete;
    // A body holding a reusable id returns it to its field.
    ~CXMobGeo() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Base step: own rotation, displayed condition, screen position, view
    // test and the placement of the drawn parts.
    virtual bool SchrittGeo(const std::uint8_t& bPausiert, const std::uint8_t& bDrehen);
    virtual bool AktualisiereMarken() { return true; }
    // Base drawing by shape kind, then the guide line. The byte is the paused
    // value of the step being run.
    virtual bool Zeichne(const std::uint8_t& bPausiert);
    virtual void SetzeRadius(const double& r);
    virtual void SetzeWinkel(const double& w, const std::uint8_t& bAbsolut);
    virtual void SetzeOrt(const CXPunkt& pk);
    virtual void SetzeOrtMitBild(const CXPunkt& pk);
    // Pick test: the id when pk lies within the pick distance, else 0.
    virtual std::uint32_t TrefferTest(const CXPunkt& pk, const double& dExtra, const int& lToleranz);
    virtual double Zustand() const { return dZustand; }
    // Class tag and every field to its start value; draws the id.
    virtual void Initialisiere(CXYphorinArea* area, const int& art, const CXString& typName, const double& dZustandNeu,
                               const int& lEbeneNeu, const int& lLayerNeu, const int& idModus);

    void SetzeZustand(const double& v);
    void SetzeAnzeigeRadius(const double& v);
    void SetzeMasse(const double& m);
    void SetzeName(const CXString& s) { sName = s; }
    // A new guide line from A to B (the old one goes); colours 1 and 2 keep
    // the line's defaults.
    void ErzeugeLeitLinie(const CXMobGeo* pA, const CXMobGeo* pB, const int& lOption, const int& lDauer,
                          const std::uint8_t& ucLinie, const std::uint8_t& ucFuellung);
    void LoescheLeitLinie();
    void SetzeEbene(const int& l);
    void SetzeLayer(const int& l);
    void SetzeFarbe(const std::uint8_t& c);
    void SetzeTeileFlag(const std::uint8_t& c);
    // Every drawn part whose source list carries the name (case ignored)
    // gets both colours of that list set to the byte: a damaged ship part
    // shows in that palette colour.
    void SchalteTeil(const CXString& sTeil, const std::uint8_t& c);
    virtual void SetzeZerstoert(const bool& b);
    virtual void SetzeEntfernt(const bool& b);
    void SetzeMaterieRegen(const std::uint8_t& b) { bMaterieRgn = b; }

    // Outline parts. Null lists give false and change nothing.
    bool FuegeUmrissHinzu(CXPkListe* pListe);
    bool SetzeUmriss(CXPkListe* pListe, const std::uint8_t& bKopie);
    void LoescheTeile();

    // The world's text for a key, empty when there is none.
    CXString HoleText(const CXString& sSchluessel) const;
    void SpieleKlang(const CXString& sName, const bool& bAn) const;
    void MeldeTicker(const CXString& sText) const;

    // A random spin and hit-effect factor for the body's type.
    double ZufallsDrehung();
    double ZufallsTrefferEffekt();

    bool IstLebendig() const { return bZerstoert == 0 && bAufgeloest == 0 && bEntfernt == 0; }
    // Appeared and present: its spawn delay has run out and it is shown in
    // the view (a ship in hyperspace is not).
    bool IstDa() const { return bErschienen != 0 && bZeigen != 0 && bImBild != 0; }
    std::uint32_t Id() const { return lId; }
    int Typ() const { return lTyp; }
    double Radius() const { return dRadius; }
    // The contracted radius where it is set, else the rest radius.
    double KollisionsRadius() const { return dRadiusKontrahiert > 0.0 ? dRadiusKontrahiert : dRadius; }
    double Winkel() const { return dWinkel; }
    double RelMasse() const { return dRelMasse; }
    const CXPunkt& Ort() const { return pkOrg; }
    const CXPunkt& BildOrt() const { return pkBild; }

    // The store of the body's area, or null.
    CXYphorinAreaObj* GibObjekte() const;
    // The world's services through the body's area, or null.
    CXAreaDienste* GibDienste() const;

    CXYphorinArea* pArea = nullptr;
    CXObjekt* pZusatz = nullptr;
    std::list<CXMobPkL*>* pTeile = nullptr;
    CXMobPkL* pUmriss = nullptr;
    // Guide line to another body; made by the navigation layer.
    CXLeitLinie* pLeitLinie = nullptr;
    // Markings of the body; made by the navigation layer.
    CXMark* pMark = nullptr;
    CXPunkt pkOrg;
    CXPunkt pkBild;
    double dZustand = 1.0;
    double dZustandAnzeige = 1.0;
    double dZustandZuwachs = 0.0;
    double dWinkel = 0.0;
    double dDrehDx = 0.0;
    double dVolumen = 0.0;
    double dMasse = 0.0;
    double dMasseMax = 0.0;
    double dTrefferEffekt = 1.0;
    double dRadius = 0.0;
    double dRadiusZusatz = 0.0;
    double dKontraktion = 1.0;
    double dRadiusKontrahiert = 0.0;
    double dBildMassstab = 1.0;
    double dAnzeigeRadius = 0.0;
    double dAnzeigeAusdehnung = 0.0;
    double dRelMasse = 0.0;
    std::uint32_t lId = 0;
    std::uint8_t bIdAusZaehler = 0;
    std::int32_t lArt = klArtMbl;
    std::int32_t lTyp = -1;
    std::int32_t lEbene = -1;
    std::int32_t lLayer = -1;
    std::int32_t lFormArt = 0;
    std::int32_t lKreisRadius = 1;
    std::int32_t lPixelCode = 0;
    std::int32_t lPixelCode2 = 0;
    std::int32_t lTreffer = 0;
    std::uint8_t cFarbe = 1;
    std::uint8_t cFarbe2 = 2;
    CXString sTypName;
    CXString sName;
    CXString sInfo1;
    CXString sInfo2;
    CXString sBild;
    std::uint8_t bZerstoert = 0;
    std::uint8_t bAufgeloest = 0;
    std::uint8_t bEntfernt = 0;
    std::uint8_t bZeigen = 1;
    std::uint8_t bImBild = 0;
    std::uint8_t bImBild2 = 1;
    std::uint8_t bNahe = 0;
    std::uint8_t bAktiv = 1;
    // General flag byte: a shipyard's open mark, a held asteroid's ready
    // mark, a target circle's done mark (read by the level conditions).
    std::uint8_t bWerft = 0;
    std::uint8_t bMaterie = 1;
    std::uint8_t bMaterieRgn = 1;
    std::uint8_t bAutoDreh = 0;
    std::uint8_t bHervorheben = 0;
    std::uint8_t bZeigePunkte = 0;
    // The store's appeared flag of the object (not part of the record).
    std::uint8_t bErschienen = 1;
    // In orbit: set by the orbit tasks once the orbit is reached, cleared
    // when they start (not part of the record).
    std::uint8_t bImUmlauf = 0;

protected:
    // The effective shape kind for drawing; a coupled member that holds no
    // compound takes its owner's. The moving body knows compounds.
    virtual int WirksameFormArt() const { return lFormArt; }
    // The player's ship (the ship layer overrides it).
    virtual bool IstSpielerSchiff() const { return false; }
    // Definition points as circles; mode 2 or 3.
    void ZeichneDefPunkte(const int& lModus);
    virtual int ParteiFuerPunkte() const { return -1; }
};
