#pragma once
// Evasive manoeuvre: every frame collects the bodies the ship's course
// endangers (the nearest gravitator, planet, asteroid and ship of its
// neighbour list and one body ahead), picks one evasion, turns the ship and
// switches its engine; ends once nothing is left to evade and the ship is
// back on course. The fly-to target of the same program is never evaded.

#include "ships/AusweichDaten.h"
#include "tasks/CXAfgb.h"

#include <cstdint>
#include <list>

class CXAreaMbl;

// One candidate evasion of a frame.
struct AusweichPunkt
{
    CXString sArt;
    std::int32_t lObjektId = 0;
    std::int32_t lModus = 0;
    std::int32_t lPrioritaet = 0;
    AusweichDaten d;
};

class CXAfgb_AusweichManover : public CXAfgb
{
public:
    static constexpr int klTyp = 25;

    // One row of the danger radii: R_i = G M / k_i^2, R3 >= f3 (r_s + r_o),
    // R2 >= 1.25 R3, R1 >= f1 R2; a body counts within n R1.
    struct Zeile
    {
        const char* szArt;
        double k1, k2, k3, f3, f1, n;
        std::int32_t lPrioritaet;
    };
    static const Zeile kGravitator, kPlanet, kAsteroid, kSchiff;
    // The three radii of a body of mass M and radius ro for a ship of radius
    // rs under the gravitational constant G.
    static void Radien(const Zeile& z, const double& G, const double& M, const double& rs, const double& ro, double& R1,
                       double& R2, double& R3);

    CXAfgb_AusweichManover();
    ~CXAfgb_AusweichManover() override;
    CXAfgb_AusweichManover(const CXAfgb_AusweichManover&) = delete;
    CXAfgb_AusweichManover& operator=(const CXAfgb_AusweichManover&) = delete;

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    // Reloads the time limit.
    void Aktiviere() override
    {
        lRestZeit = lZeitLimit;
        bAufgabeAktiv = 1;
    }
    void FuehreAus(CXMobile* pBesitzer) override;
    // Deletes the frame's candidates and the list.
    void LoescheWegpunkte();

    std::list<AusweichPunkt*>* pWegpunkte = nullptr;
    double dReserve1 = 1.0;
    double dReserve2 = 0.0;
    std::int32_t lNachlauf = 0;
    std::int32_t lZeitLimit = 0;
    std::int32_t lRestZeit = 0;
    std::uint8_t bUmlaufKurs = 0;

private:
    // Hands a counting body to the course computation and records the
    // candidate; true when the body counts (lies within n R1).
    bool Erfasse(CXAreaMbl* s, CXMobile* pKoerper, const Zeile& z, const double& n, const double& d,
                 const double& richtung, const char* szArt);
    // The steering of the chosen candidate; false when the ship is back on
    // course with no thrust frames left (the task then finishes).
    bool Steuere(CXAreaMbl* s, bool& bLaufen);
};
