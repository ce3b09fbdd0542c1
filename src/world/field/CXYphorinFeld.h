#pragma once
// Field base: a rectangle of world space (the field) shown in a rectangle of
// the screen through a view (scale in pixels per field unit, visible
// rectangle, view centre). It also keeps the object-id counters with the
// stack of freed ids, the load meter that turns each frame's idle time into
// the detail factor, and the level-finished list.

#include "foundation/CXObjekt.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <vector>

class CXYphorinWelt;
class CXAreaDienste;
class CXLevelFertig;
class CXZeichnen;
class CXYphorinAreaObj;
class CXMobile;

class CXYphorinFeld : public CXObjekt
{
public:
    static constexpr std::uint32_t klErsteId = 655605;
    static constexpr std::uint32_t klErsteSchlichteId = 255;

    CXYphorinFeld();
    CXYphorinFeld(CXYphorinWelt* pWelt, const std::uint8_t& bZeigen, const double& dMassstab, const CXPunkt& pkOrg,
                  const CXPunkt& pkGroesse, const CXPunkt& pkBildOrg, const CXPunkt& pkBildGroesse,
                  const CXString& sBedingungen);
    CXYphorinFeld(const CXYphorinFeld&) = delete;
    CXYphorinFeld& operator=(const CXYphorinFeld&) = delete;
    ~CXYphorinFeld() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    virtual void Init();
    // Connects the field to its world, which also serves its bodies.
    virtual void SetzeBesitzer(CXYphorinWelt* pWelt);
    // The world's services for what lives in the field; null without a world.
    CXAreaDienste* GibDienste() const { return pDienste; }
    virtual void Zoome(const double& dNeu);

    // Transforms between field and screen coordinates (x and y only).
    void FeldZuBildschirm(CXPunkt& pk) const;
    CXPunkt FeldZuBildschirmPunkt(const CXPkt& pk) const;
    void BildschirmZuFeld(CXPunkt& pk) const;
    CXPunkt BildschirmZuFeldPunkt(const CXPkt& pk) const;
    double GibMassstab() const { return dMassstab; }

    std::uint8_t IstImFeld(const CXPkt& pk) const;
    std::uint8_t IstImFeldMitRand(const CXPkt& pk, const double& dRand) const;
    std::uint8_t IstNaheAnsicht(const CXPkt& pk) const;

    void SetzeGroesse(const CXPunkt& pkNeu);
    void SetzeGeometrie(const CXPunkt& pkO, const CXPunkt& pkG, const CXPunkt& pkBO, const CXPunkt& pkBG);
    void SetzeAnsichtZurueck();
    void PasseAnsichtAn();
    void ZentriereAnsicht(const CXPunkt& pk, const std::uint8_t& bRelativ);
    std::uint8_t BegrenzeAnsicht();
    std::uint8_t PasseAnFensterAn();

    std::uint32_t NeueObjektId();
    void GibIdFrei(const std::uint32_t& ulId);
    std::uint32_t NeueSchlichteId();

    void MesseLast(const int& lLeerlauf);

    // Builds the level-finished list from a condition text.
    void ErzeugeLevelFertig(const CXString& sText);

    // View commands.
    void ZeigeBereich(const double& w, const double& h, const double& x, const double& y);
    void ZeigeGanzesFeld(CXYphorinAreaObj* pObj);
    // Fits the view to the store's object box kept by the clean-up pass
    // (flag 0 every recognised body, 1 the marked ones): around the box
    // centre when bRadar is 1, else around the mass centre, with a margin
    // that grows with c; room for the overview window pUebersicht is added
    // when one is given. The store's centre mark goes.
    void ZeigeObjektBox(CXYphorinAreaObj* pObj, const std::uint8_t& bMarkierte, const std::uint8_t& bRadar,
                        const double& dC, const CXYphorinFeld* pUebersicht);
    // Centres the view on a body, with lead ahead along its motion and a new
    // scale when given (above 0). Always 1.
    std::uint8_t FolgeObjekt(const CXMobile* pKoerper, const double& dMassstab, const std::uint8_t& bVoraus);
    // Zooms with the view centred on the mouse pointer; over the overview
    // window the active field follows the point as well.
    std::uint8_t ZoomeAmMauspunkt(const double& dNeu);
    void ZeichneRahmen(CXZeichnen* pZ, const int& lEbene, const int& lSchema, const std::uint8_t& bAktiv,
                       const std::uint8_t& bUebersicht, const std::uint8_t& bOption);
    void ZeichneLastAnzeige(CXZeichnen* pZ);

    CXYphorinWelt* pWelt = nullptr;
    CXAreaDienste* pDienste = nullptr; // the same world as a service provider
    CXLevelFertig* pLevelFertig = nullptr;
    CXPunkt pkFeldOrg;
    CXPunkt pkFeldGroesse;
    CXPunkt pkFeldMitte;
    CXPunkt pkBildOrg;
    CXPunkt pkBildGroesse;
    CXPunkt pkAnsichtOrg;
    CXPunkt pkAnsichtGroesse;
    CXPunkt pkAnsichtMitte;
    CXPunkt pkFreiVersatz;
    CXPunkt pkFolgeVersatz;
    CXString sReserve;
    CXString sLevelEndeText;
    double dFeldDiagonale = 0.0;
    double dBildDiagonale = 0.0;
    double dMassstab = 1.0;
    double dPassMassstab = 0.0;
    double dBildVerhaeltnis = 1.0;
    double dMittelVerhaeltnis = 1.0;
    double dMinMittel = 1.0;
    double dVerhaeltnisSumme = 0.0;
    double dDetail = 1.0;
    std::uint32_t ulSchlichteZaehler = klErsteSchlichteId;
    std::uint32_t ulIdZaehler = klErsteId;
    std::uint32_t ulLetzteSchlichteId = 0;
    std::uint32_t ulLetzteId = 0;
    // Set once the plain ids have come round: from then on a new plain id
    // may still be held by a body (not part of the record).
    std::uint8_t bSchlichteUmlauf = 0;
    std::vector<std::uint32_t> vFreieIds;
    int lLetzterLeerlauf = 25;
    std::uint8_t bGezeigt = 0;
    std::uint8_t bUebersichtOption = 0;
    std::uint8_t bFreiScrollen = 0;
    std::uint8_t bFrieden = 1;
    std::uint8_t bAnzeigeA = 0;
    std::uint8_t bAnzeigeB = 0;
    std::uint8_t bReserve1 = 0;
    std::uint8_t bReserve2 = 0;

protected:
    void BerechneMitte();
};
