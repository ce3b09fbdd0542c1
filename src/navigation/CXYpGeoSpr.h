#pragma once
// Path graphics of one body: its own trail, the forecast of its path, both
// relative to the reference body (the Z-mark holder), the lines to its
// nearest neighbours and the table of gravity rings. The body's marking
// update fills them and its drawing draws them, as its markings say.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"

#include <cstdint>

class CXMobile;
class CXPkListe;
class CXYpPkDepot;
class CXYphorinArea;

// One gravity ring: radius, circular speed and colour; colour 0 or a
// negative radius ends the table.
struct GravRing
{
    double dRingRadius = -1.0;
    double dKreisGeschw = 0.0;
    std::uint8_t cRingFarbe = 1;
};

// The pair after the closest pair of two equally long point lists (the last
// pair when they approach to the end) and the point halfway between them.
// True when the distances grew again within the first 24 pairs.
bool KleinsterBahnAbstand(const CXPkListe* pListe1, const CXPkListe* pListe2, CXPunkt& pkMitte, CXPunkt& pk1,
                          CXPunkt& pk2);

class CXYpGeoSpr : public CXObjekt
{
public:
    static constexpr int klRinge = 51;
    static constexpr int klBahnPunkte = 25;

    CXYpGeoSpr();
    // CXYpGeoSprFuer: path graphics of a body; the trails are made only when
    // the body has markings.
    explicit CXYpGeoSpr(CXMobile* pBesitzer);
    CXYpGeoSpr(const CXYpGeoSpr&) = delete;
    CXYpGeoSpr& operator=(const CXYpGeoSpr&) = delete;
    ~CXYpGeoSpr() override;

    // Record: the five trails as owned objects (or int32 0), the 51 rings
    // (double, double, byte), colour 1, colour 2, live flag.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    void SetzeVorgaben();
    // New empty relative trail / relative forecast with the markings'
    // trail length / forecast count.
    void ErzeugeRelativSpur();
    void ErzeugeRelativBahn();
    // Passes a capacity to the own and the relative trail.
    void SetzeSpurKapazitaet(const int& n);

    // Forecast from the own trail (false without body, markings or trail).
    bool AktualisiereBahn();
    // Forecast relative to the reference body at pkBezug.
    bool AktualisiereRelativBahn(CXMobile* pReferenz, const CXPunkt& pkBezug);
    // 25 points along the circle around C (merge 1 averages them into the
    // points already there) or along the straight line from P.
    void BerechneKreisBahn(const CXPunkt& C, const double& r, const double& h, const double& v, const int& n,
                           const CXPunkt& P, CXYpPkDepot* pZiel, const std::uint8_t& bMischen);
    void BerechneGeradeBahn(const CXPunkt& P, const double& h, const double& v, const int& n, CXYpPkDepot* pZiel);
    void AktualisiereNachbarLinien();
    // Orbit elements around the focus from the relative trail.
    bool BerechneBahnElemente(const CXPunkt& F, CXPunkt& pkMitte, double& a, double& b, CXPunkt& pkF2, double& c,
                              double& e, double& achse, const std::uint8_t& bMitteln);

    void BerechneGravRinge();
    void ZeichneGravRinge() const;
    // The relative forecast with its labels (body's field and drawn radius).
    void ZeichneVorausBahn(const std::uint8_t* pSpieler, const std::uint8_t* pVerwalter, const std::uint8_t* pVorschau,
                           const int* pModus, const int* pWarnung) const;
    // Compares the forecasts of A and B point by point; true when a pair
    // came within 4 (rA + rB). Raises both bodies' collision warnings.
    bool PruefeBahnNaehe(const std::uint8_t* pBetont, CXMobile* pA, CXMobile* pB, const int* pModus, const int* pAnzahl,
                         CXYphorinArea* pFeld);

    // Owning body; not owned, not stored.
    CXMobile* pKoerper = nullptr;
    CXYpPkDepot* pSpur = nullptr;
    CXYpPkDepot* pBahn = nullptr;
    CXYpPkDepot* pRelSpur = nullptr;
    CXYpPkDepot* pRelBahn = nullptr;
    CXYpPkDepot* pNachbarLinien = nullptr;
    GravRing aRinge[klRinge];
    std::uint8_t cSpurFarbe1 = 237;
    std::uint8_t cSpurFarbe2 = 201;
    std::uint8_t bKoerperLebt = 1;

private:
    void LoescheSpuren();
};
