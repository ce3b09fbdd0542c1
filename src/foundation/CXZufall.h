#pragma once
// Random pool: a ring of 2400 values in [0, 100], filled once from the
// generator. Each draw takes the front value and moves it to the back; the
// world replaces the back value with a fresh one once per step.

#include <cstdint>
#include <deque>
#include <memory>

class CXZufall
{
public:
    // Seeds the generator from the clock and fills the ring.
    CXZufall();
    // Seeds the generator with saat and fills the ring (fixed sequences).
    explicit CXZufall(std::uint32_t saat);
    CXZufall(const CXZufall&) = delete;
    CXZufall& operator=(const CXZufall&) = delete;
    virtual ~CXZufall();

    // Drops the ring; draws then give 0.
    void Leere();
    // A new ring of lAnzahl fresh values.
    void Fuelle();
    // Front value, moved to the back; 0.0 without a ring.
    double Naechster();
    // floor of Naechster (0..100).
    int NaechsterGanz();
    // floor(spanne * v / 100 + min): min .. min + spanne.
    int GanzZahl(const int& min, const int& spanne);
    // v * spanne / 100 + min.
    double WertGanz(const int& min, const int& spanne);
    double Wert(const double& min, const double& spanne);
    // Replaces the back value with a fresh one (once per world step).
    void Erneuere();

    // Seed for the clock value t (seconds since 1970): the low 32 bits of t^2
    // computed in double precision.
    static std::uint32_t SaatAusZeit(std::int64_t t);

    std::unique_ptr<std::deque<double>> pWerte;
    std::uint32_t ulSaat = 0;
    std::int32_t lAnzahl = 2400;

private:
    void Starte(std::uint32_t saat);
};
