#pragma once
// The markings of a gravitational body or a ship: whether the player marked
// it, whether it holds the E-mark of its category or the Z-mark of the field,
// which labels, trails, paths and orbit displays are shown for it, the trail
// length and sampling and the target mode of its weapons. The markings only
// store these switches; the drawing, trails, orbit observation, bearings and
// the weapon bay read them.

#include "foundation/CXObjekt.h"

#include <cstdint>

class CXBinOStream;
class CXMobGeo;
class CXYphorinAreaObj;

class CXMark : public CXObjekt
{
public:
    // Limits of the trail length and of the point count of a drawn path.
    static constexpr std::int32_t klSpurLaengeMin = 10;
    static constexpr std::int32_t klSpurLaengeMax = 10000;
    static constexpr std::int32_t klBahnPunkteMin = 5;
    static constexpr std::int32_t klBahnPunkteMax = 500;

    // Tag "CXMark", no owner, the defaults.
    CXMark();
    CXMark(const CXMark&) = delete;
    CXMark& operator=(const CXMark&) = delete;
    // Clears the owner; nothing is owned.
    ~CXMark() override;

    // Record: the 23 bytes bMarkiert to bZusatzSchalter in field order, then
    // lMaxMarkierungen, lSpurLaenge, lSpurIntervall, lSpurModus,
    // lRelativBahnLaenge, lBahnPunkte, lZielModus. The owner is not written.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Every byte 0 except bSpurDaten and bZusatzSchalter; the lengths take
    // their defaults. Tag and owner stay.
    void SetzeVorgaben();
    // Takes the defaults of the registry (nothing for null); the E-mark,
    // Z-mark and highlight are cleared, the label master switch follows the
    // source's labels.
    void KopiereWerte(const CXMark* pQuelle);

    // Sets bMarkiert. Marking (1) with a registry also switches the field's
    // marks on, warns when the registry counted more marked bodies than the
    // limit, and takes the trail switches from the registry's defaults.
    std::uint8_t SetzeMarkiert(const std::uint8_t& v, CXYphorinAreaObj* pRegister);
    // Sets bZMark and the field's free-view switch; dropping the Z-mark of a
    // body renews the relative trails of every body.
    void SetzeZMark(const std::uint8_t& v);

    void SetzeAnzeige1(const std::uint8_t& v) { bAnzeige1 = v; }
    void SetzeAnzeige2(const std::uint8_t& v) { bAnzeige2 = v; }
    void SetzeAnzeige3(const std::uint8_t& v) { bAnzeige3 = v; }
    void SetzeAnzeige4(const std::uint8_t& v) { bAnzeige4 = v; }
    void SetzeAnzeige5(const std::uint8_t& v) { bAnzeige5 = v; }
    void SetzeSpur(const std::uint8_t& v) { bSpur = v; }
    void SetzeSystemerkennung(const std::uint8_t& v) { bSystemerkennung = v; }
    // Switching trail kind 1 on also switches the trails on.
    void SetzeSpurArt1(const std::uint8_t& v);
    void LoescheAnzeigenSchalter();

    // Toggles: invert the field and return the new value; switching on also
    // switches on what the display needs.
    std::uint8_t SchalteSpur();
    std::uint8_t SchalteSpurArt1();
    std::uint8_t SchalteSpurArt2();
    std::uint8_t SchalteSpurArt3();
    std::uint8_t SchalteSpurArt4();
    std::uint8_t SchalteGravRinge();
    std::uint8_t SchalteSystemerkennung();
    std::uint8_t SchalteJahreszeiten();
    std::uint8_t SchalteApsidenAchse();
    std::uint8_t SchalteBahnEllipse();

    // Trail length in steps of 5 within 10..10000, handed to the owner's
    // trails; path points in steps of 5 within 5..500.
    void VerlaengereSpur();
    void VerkuerzeSpur();
    void SetzeSpurLaenge(const std::int32_t& n);
    // Fits the trail to a distance (one orbit): about one point per 15 units,
    // sampled every distance / (points x factor) frames. The second argument
    // is not read.
    void SetzeSpurLaengeAusDistanz(const double& dDistanz, const double& dZweiter, const double& dFaktor);
    void ErhoeheBahnPunkte();
    void VerringereBahnPunkte();

    std::uint8_t Anzeige3() const { return bAnzeige3; }
    std::uint8_t Anzeige4() const { return bAnzeige4; }
    std::uint8_t Anzeige5() const { return bAnzeige5; }
    std::uint8_t Spur() const { return bSpur; }
    std::uint8_t SpurArt1() const { return bSpurArt1; }
    std::uint8_t SpurArt2() const { return bSpurArt2; }
    std::uint8_t SpurArt3() const { return bSpurArt3; }
    std::uint8_t SpurArt4() const { return bSpurArt4; }
    std::uint8_t GravRinge() const { return bGravRinge; }
    std::uint8_t Systemerkennung() const { return bSystemerkennung; }
    std::uint8_t SystemerkennungAn() const { return bSystemerkennungAn; }
    std::uint8_t ApsidenAchse() const { return bApsidenAchse; }
    std::uint8_t Jahreszeiten() const { return bJahreszeiten; }
    std::uint8_t BahnEllipse() const { return bBahnEllipse; }
    std::uint8_t ZusatzSchalter() const { return bZusatzSchalter; }
    // Any of the five labels, and the label master switch.
    std::uint8_t ZeigtAnzeigen() const;

    // A marking property by the number of the player command that changes it
    // (122..151); other codes change nothing.
    void SetzeEigenschaft(const int& lCode, const std::int32_t& lWert);

    // The body the markings belong to; not owned, null in the defaults.
    CXMobGeo* pKoerper = nullptr;
    std::uint8_t bMarkiert = 0;
    std::uint8_t bEMark = 0;
    std::uint8_t bZMark = 0;
    std::uint8_t bHervorgehoben = 0;
    // Name label, data label, the player ship's plant and engine lines, its
    // info panel, its travel diagram, and the master switch of the five.
    std::uint8_t bAnzeige1 = 0;
    std::uint8_t bAnzeige2 = 0;
    std::uint8_t bAnzeige3 = 0;
    std::uint8_t bAnzeige4 = 0;
    std::uint8_t bAnzeige5 = 0;
    std::uint8_t bAnzeigen = 0;
    // Trails master switch; own trail, predicted path, preview display
    // (read on the defaults), preview trail.
    std::uint8_t bSpur = 0;
    std::uint8_t bSpurArt1 = 0;
    std::uint8_t bSpurArt2 = 0;
    std::uint8_t bSpurArt3 = 0;
    std::uint8_t bSpurArt4 = 0;
    std::uint8_t bGravRinge = 0;
    // Trail points carry speed, heading, frame and label.
    std::uint8_t bSpurDaten = 1;
    // Orbit observation and its drawings.
    std::uint8_t bSystemerkennung = 0;
    std::uint8_t bSystemerkennungAn = 0;
    std::uint8_t bApsidenAchse = 0;
    std::uint8_t bJahreszeiten = 0;
    std::uint8_t bBahnEllipse = 0;
    // Read on the defaults: the bearing-list command is enabled.
    std::uint8_t bZusatzSchalter = 1;
    std::int32_t lSpurLaenge = 1000;
    std::int32_t lSpurIntervall = 8;
    std::int32_t lSpurModus = 1;
    std::int32_t lRelativBahnLaenge = 25;
    std::int32_t lBahnPunkte = 50;
    // Target mode of the weapon bay: 0 none; 2 and 3 pick automatically.
    std::int32_t lZielModus = 0;
    std::int32_t lMaxMarkierungen = 30;

protected:
    // The trail length becomes the capacity of the owner's own and relative
    // trail, where the owner has them.
    void GibSpurLaengeWeiter();
};
