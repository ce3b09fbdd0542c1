#pragma once
// Shared steps of the ship family writers: the base size s and W = s^3, the
// hit-circle list and the point and name lists under construction, hit
// circles, drawn parts and their outlines. Whatever is not handed to the
// target definition is deleted with the helper.

#include "definitions/CXDefAreaMbl.h"

#include <cstdint>
#include <initializer_list>

// A position as multiples of the base size s.
struct Lage
{
    double x;
    double y;
};

class FamilienSchreiber
{
public:
    using PunktListe = CXDefAreaMbl::PunktListe;
    using TextListe = CXDefAreaMbl::TextListe;

    // s from the target's base size; an empty circle list.
    explicit FamilienSchreiber(CXDefAreaMbl& ziel);
    FamilienSchreiber(const FamilienSchreiber&) = delete;
    FamilienSchreiber& operator=(const FamilienSchreiber&) = delete;
    ~FamilienSchreiber();

    // s x k and W x k.
    double L(double k) const { return s * k; }
    double V(double k) const { return W * k; }

    // A new empty point or name list, kept here until handed over.
    PunktListe* NeuePunktListe();
    TextListe* NeueTextListe();

    // Appends a hit circle at (x s, y s) with radius r s and the code.
    void Kreis(double x, double y, double r, std::int32_t lCode);
    // As Kreis, with a radius that is already a length.
    void KreisMitRadius(double x, double y, double dRadius, std::int32_t lCode);

    // One drawn part. Each position goes with dRadius into pPositionen (when
    // given) and as a copy with radius 0 into the part's outline; the sprite
    // name goes lNamen times into pNamen; then the outline (kind 9, level
    // 500, every point with radius s) is made and appended to the target.
    void Teil(const CXString& sBild, const CXString& sListenName, std::initializer_list<Lage> lagen, double dRadius,
              PunktListe* pPositionen, TextListe* pNamen, std::int32_t lLayer, std::uint8_t ucFarbe = 2,
              int lNamen = 1);
    // Outline of the points in pPunkte (taken over, also when no outline
    // results) appended to the target.
    void Umriss(const CXString& sBild, const CXString& sListenName, PunktListe* pPunkte, std::int32_t lLayer,
                std::uint8_t ucFarbe);

    // Hands the circle list to the target as its main outline.
    void GibKreiseAb();
    // Hands a list made here to the target through its setter or straight
    // into a field; from then on the target owns it.
    void Uebergib(void (CXDefAreaMbl::*setze)(PunktListe*), PunktListe* pListe);
    void Uebergib(void (CXDefAreaMbl::*setze)(TextListe*), TextListe* pListe);
    void Uebergib(PunktListe*& pFeld, PunktListe* pListe);
    void Uebergib(TextListe*& pFeld, TextListe* pListe);

    CXDefAreaMbl& ziel;
    double s;
    double W;
    CXPkListe* pKreise;

private:
    void Abgegeben(const void* pListe);

    std::list<PunktListe*> lstPunktListen;
    std::list<TextListe*> lstTextListen;
};
