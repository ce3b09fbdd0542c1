#pragma once
// The values of a play area that the element catalogue and the built-in body
// types derive their densities and sizes from. They are read at the time of
// each call, so a changed area shows in the next computation.

class AreaWerte
{
public:
    virtual ~AreaWerte() = default;

    // The speed of light c.
    virtual double LichtGeschwindigkeit() const = 0;
    // The gravitational constant G of the area's field.
    virtual double GravitationsKonstante() const = 0;
    // The speed limit of bodies (0.999999999 c in a default area).
    virtual double MaxGeschwindigkeit() const = 0;
};

// Fixed values; by default those of a new play area.
class FesteAreaWerte : public AreaWerte
{
public:
    static constexpr double kdC = 300.0;
    static constexpr double kdG = 6.67259e-06;
    static constexpr double kdTempoGrenze = 0.999999999;

    FesteAreaWerte() = default;
    // The speed limit follows c.
    FesteAreaWerte(double c, double g) : dC(c), dG(g), dMaxTempo(kdTempoGrenze * c) {}

    double LichtGeschwindigkeit() const override { return dC; }
    double GravitationsKonstante() const override { return dG; }
    double MaxGeschwindigkeit() const override { return dMaxTempo; }

    double dC = kdC;
    double dG = kdG;
    double dMaxTempo = kdTempoGrenze * kdC;
};
