#pragma once
// Outline part of a gravitational body: a round outline (one circle) or an
// irregular asteroid outline traced along the union of three overlapping
// circles with jittered arcs. The parameters of the three circles are drawn
// once and kept, so a rebuilt outline keeps its character and only the
// jitter of the arc points changes.
//
// Lengths are relative to the body's radius at the time of generation.

#include "foundation/CXObjekt.h"

#include <cstdint>

class CXAreaGrv;
class CXBinOStream;
class CXPkListe;
class CXPunkt;

class CXAreaGrvForm : public CXObjekt
{
public:
    static constexpr int klUmrissKeiner = 0;
    static constexpr int klUmrissRund = 1;
    static constexpr int klUmrissUnregel = 3;

    CXAreaGrvForm();
    CXAreaGrvForm(const CXAreaGrvForm&) = delete;
    CXAreaGrvForm& operator=(const CXAreaGrvForm&) = delete;
    ~CXAreaGrvForm() override;

    void SetzeVorgaben();
    // Record: the seven doubles, then lSpiegel and lUmrissArt.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Makes the round outline, or only resizes an existing one.
    void SetzeRundUmriss();
    // A new one-point list (the caller owns it): the body's circle; a
    // mega-gravitator shows an eighth of its radius.
    CXPkListe* BaueRundUmriss();
    // Builds the irregular outline and hands it to the body.
    void BaueUnregelUmriss();
    // Arc points around P of radius R from angle a down to angle b (a new
    // list, or null when the span is 0); with E the arc ends exactly there;
    // with F each step adds one fan triangle to F.
    CXPkListe* BaueBogen(const CXPunkt& P, const double& R, const double& a, const double& b, const CXPunkt* E,
                         CXPkListe* F);

    CXAreaGrv* pKoerper = nullptr; // not owned, not archived
    double dWinkel1 = 0.0;
    double dWinkel2 = 0.0;
    double dAbstand1 = 0.0;
    double dAbstand2 = 0.0;
    double dRadius0 = 0.0;
    double dRadius1 = 0.0;
    double dRadius2 = 0.0;
    std::int32_t lSpiegel = 0;
    std::int32_t lUmrissArt = klUmrissKeiner;
    // How many of the body's outline parts, at the front of its list, this
    // part built; the others (the definition file's polygons) stay when the
    // outline is rebuilt. Not archived.
    std::int32_t lEigeneTeile = 0;

private:
    double Wert(const double& min, const double& spanne) const;
    double Naechster() const;
    bool IstTexturiert() const;
};
