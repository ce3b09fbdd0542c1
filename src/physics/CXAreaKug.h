#pragma once
// Ball: a cannon ball fired by a ship (types 101-103) or a short-lived effect
// particle thrown out by explosions, impacts, comet tails, glowing and fusion
// (types 10000-10008). It moves and feels gravity like every moving body; on
// top of that it has a lifetime in frames and a property part that applies
// the per-type looks and masses and updates the colour every frame.

#include "physics/CXMobile.h"

#include <cstdint>

class CXAreaKugEigen;

class CXAreaKug : public CXMobile
{
public:
    static constexpr int klErsterEffektTyp = 10000;
    static constexpr int klLetzterEffektTyp = 10008;

    // Class factory: no area, kind 0, "KUGEL", level 600, layer 4001.
    CXAreaKug();
    // CXAreaKugInWelt: the base with the area, then Starte with the values.
    CXAreaKug(CXYphorinArea* area, const int& lTypNeu, const CXPunkt& pkOrt, const double& dRichtungNeu,
              const double& dGeschwindigkeitNeu, const int& lLebensDauer);
    ~CXAreaKug() override;

    void Schreibe(CXBinOStream& ar) override;
    // Creates the property part from its tag when missing and links it.
    void Lies(CXBinOStream& ar) override;

    // Type 0 draws a random particle type. Lifetime -1 never expires, -2 is
    // 19200 frames, other negatives a random value from |L|/2 to |L|; a
    // particle's positive lifetime is shortened by a random factor. The ball
    // goes to the store when its type is known and it is still alive,
    // otherwise it is marked destroyed and hidden.
    virtual void Starte(const int& lTypNeu, const CXPunkt& pkOrt, const double& dRichtungNeu,
                        const double& dGeschwindigkeitNeu, const int& lLebensDauer);
    // Ages the ball (not while paused); alive it updates its colour and
    // moves, at the end of its life it is marked destroyed and hidden.
    bool Schritt(const std::uint8_t& bPausiert) override;
    // The plain radius setter of the body base (no relativity flag).
    void SetzeRadius(const double& r) override;
    void SetzeDichte(const double& rho);

    bool IstEffekt() const { return lTyp >= klErsterEffektTyp; }

    CXAreaKugEigen* pEigen = nullptr;
    std::int32_t lLebensdauer = 0;
    std::int32_t lKugelAlter = 0;
    double dDichte = 0.0;
};
