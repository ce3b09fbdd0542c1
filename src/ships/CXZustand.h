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

    CXPkListe* pSchaden = nullptr;
    double dZustand = 0.0;
};
