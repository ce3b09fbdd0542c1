#pragma once
// Reader of the ship definition file "AreaMbl.dfi" in the data folder: for a
// ship type without a registered definition it applies the section named
// after the type directly to the ship (draw level and layer, texts, radius,
// spin, flags, condition, radar factor, hit effect, repair, push factor,
// position, outlines). It creates no parts.

#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "foundation/CXTxtLeser.h"

class CXPkListe;

// What the reader sets on a ship. The ship implements it; tests use a fake.
class DfiSchiff
{
public:
    virtual ~DfiSchiff() = default;

    // The type name whose section is applied.
    virtual CXString TypName() const = 0;
    virtual void SetzeEbene(const int& lEbene) = 0;
    virtual void SetzeLayer(const int& lLayer) = 0;
    virtual void SetzeInfo1(const CXString& sText) = 0;
    virtual void SetzeInfo2(const CXString& sText) = 0;
    virtual void SetzeRadius(const double& dRadius) = 0;
    virtual void SetzeDrehDx(const double& dDrehDx) = 0;
    // A random spin by the ship's type.
    virtual void ZufallsDrehung() = 0;
    virtual void SetzeAutoDreh(const bool& bAn) = 0;
    virtual void SetzeZustand(const double& dZustand) = 0;
    virtual void SetzeRadarRadiusPowFak(const double& dFaktor) = 0;
    virtual void SetzeTrefferEffekt(const double& dFaktor) = 0;
    // A random hit-effect factor by the ship's type.
    virtual void ZufallsTrefferEffekt() = 0;
    virtual void SetzeAutoReparatur(const double& dProSchritt) = 0;
    virtual void SetzeStossKM(const double& dFaktor) = 0;
    // The centre of the play area's field.
    virtual CXPunkt FeldMitte() const = 0;
    virtual void SetzeOrt(const CXPunkt& pk) = 0;
    // Takes the outline over, whatever the result.
    virtual bool FuegeUmrissHinzu(CXPkListe* pUmriss) = 0;
};

class CXAreaMobDfiLeser : public CXTxtLeser
{
public:
    // Reads "<data folder>/AreaMbl.dfi"; a missing file leaves no records.
    CXAreaMobDfiLeser();
    ~CXAreaMobDfiLeser() override;

    // Applies the section headed "[" + the ship's type name (followed by "]"
    // or nothing) up to the next line beginning with "[]". False for a null
    // ship, an empty type name or when no such header exists; true when the
    // header was found, whatever the section held.
    bool LiesAbschnitt(DfiSchiff* pSchiff);
    // One "DefPunkte=" value: "FOLGE" or "FACHER", then x, y pairs separated
    // by ",". Adds the outline to the ship and gives the ship's result; false
    // for another keyword or when no point resulted.
    bool LiesDefPunkte(DfiSchiff* pSchiff, const CXString& sText);
};
