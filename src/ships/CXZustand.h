#pragma once
// Condition of one part: a value from 1.0 (intact) down to 0 and, while the
// part is damaged, its damage marks: small circles in the part's local
// coordinates (unturned, unscaled) whose number, size and spread follow the
// condition. The owner renews the marks with Beschaedige.

#include "foundation/CXObjekt.h"

class CXBinOStream;
class CXMobGeo;
class CXPkListe;
class CXPunkt;
class CXYphorinArea;
class CXZufall;

class CXZustand : public CXObjekt
{
public:
    // Condition 0 and no marks; the owner sets 1.0.
    CXZustand();
    CXZustand(const CXZustand&) = delete;
    CXZustand& operator=(const CXZustand&) = delete;
    // Deletes the marks.
    ~CXZustand() override;

    // Record: the marks as an owned object (int32 1, tag, record; or int32
    // 0), then the condition double.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Sets the condition c and renews the marks around pZentrum (the origin
    // when null) within the size e: at 0.99 or more the part is intact and
    // loses its marks; below, the count of marks follows the band of c, new
    // ones are added (only where the owner's outline allows) and surplus
    // newest ones dropped. bSchwer marks heavy damage. A gravitational owner
    // may get a discharge request.
    void Beschaedige(CXZufall* pZufall, const double& c, const double& e, const bool& bSchwer, const CXPunkt* pZentrum,
                     CXMobGeo* pBesitzer);
    // Number of marks held.
    int AnzahlMarken() const;

    // Draws the marks of a damaged part (condition below 0.99) turned by the
    // angle, scaled and moved to the screen position, on the level's
    // sub-layer 3000: coloured by the condition through the ramp of the
    // colour scheme (0-5 the six two-colour ramps, 6-8 the shells 6-8, any
    // other shell 9; a gravitational owner its kind's ramp), some flickering
    // in a second colour; as pixels of the mark's size code with
    // bNurPixel, else as circles. Returns the first colour, 0 when nothing
    // was drawn (also without a painter).
    int ZeichneSchaden(const CXMobGeo* pBesitzer, const CXYphorinArea* pArea, const int& lEbene, const CXPunkt& pkBild,
                       const double& dWinkel, const double& dSkala, const bool& bNurPixel, const int& lSchema) const;

    CXPkListe* pMarken = nullptr;
    double dWert = 0.0;
};
