#pragma once
// The built-in body types in registration order: mega-gravitators,
// gravitators, planets, asteroids and scrap, the Mars-survey bodies and the
// solar-system bodies.

#include <cstdint>
#include <span>

// Where a built-in type's density comes from: a fixed number or one of the
// catalogue's typical densities.
enum class KoerperTypDichte
{
    Wert,
    Schrott,
    Asteroid,
    Planet,
    Gravitator
};

struct KoerperTypZeile
{
    const char* sName;
    std::int32_t lTyp;
    std::int32_t lLayer;
    const char* sBild;
    const char* sInfo1;
    const char* sInfo2;
    // Without a spin the definition keeps its default (a random spin).
    bool bDrehung;
    double dDrehung;
    // The radius of the big sun follows from the area's constants.
    bool bRadiusBerechnet;
    double dRadius;
    KoerperTypDichte eDichte;
    double dDichte;
    // Without a hit effect the definition keeps its default (a random one).
    bool bTrefferEffekt;
    double dTrefferEffekt;
    std::int32_t lSpurLaenge;
    std::int32_t lSpurIntervall;
};

// The 58 rows.
std::span<const KoerperTypZeile> KoerperTypTabelle();
