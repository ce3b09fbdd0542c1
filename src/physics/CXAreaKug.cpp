/*
 * Creates, runs and archives balls (cannon balls and particles). Both constructors pass the same
 * name, level and layer to CXMobile. The world constructor then calls Starte, which sets the type,
 * position, heading, speed and lifetime, builds the gravity part and the property part, and
 * registers the ball with the object store. The property part fills in the rest of the ball from
 * its type table. Each frame Schritt ages the ball and either refreshes its colour through the
 * property part or ends it. Schreibe and Lies archive the base, the property part, the lifetime,
 * the age and the density, in that order.
 */
#include "physics/CXAreaKug.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaKugEigen.h"
#include "world/field/CXAreaDienste.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// Ball lifetime for the request -2, in frames.
constexpr int klLebensdauerLang = 19200;

// Cannon balls take a reusable id (they are looked up by id); particles a
// plain one.
int IdModus(const int& lTyp) { return lTyp != 0 && lTyp < CXAreaKug::klErsterEffektTyp ? 1 : 0; }

} // namespace

// The class factory passes id mode 0 and has no area, so nothing is started or registered here.
CXAreaKug::CXAreaKug() : CXMobile(nullptr, klArtKugel, CXString("KUGEL"), 1.0, 600, 4001, 0)
{
    sKlassenName = "CXAreaKug";
}

// IdModus gives 1 for every nonzero type below klErsterEffektTyp (the cannon balls) and 0 for
// particles and type 0.
CXAreaKug::CXAreaKug(CXYphorinArea* area, const int& lTypNeu, const CXPunkt& pkOrt, const double& dRichtungNeu,
                     const double& dGeschwindigkeitNeu, const int& lLebensDauer)
    : CXMobile(area, klArtKugel, CXString("KUGEL"), 1.0, 600, 4001, IdModus(lTypNeu))
{
    sKlassenName = "CXAreaKug";
    Starte(lTypNeu, pkOrt, dRichtungNeu, dGeschwindigkeitNeu, lLebensDauer);
}

// The ball owns its property part.
CXAreaKug::~CXAreaKug() { delete pEigen; }

void CXAreaKug::Starte(const int& lTypNeu, const CXPunkt& pkOrt, const double& dRichtungNeu,
                       const double& dGeschwindigkeitNeu, const int& lLebensDauer)
{
    // Starte may run again on a live ball, so the old property part is freed and the pointer
    // cleared before a new one is made below.
    delete pEigen;
    pEigen = nullptr;
    CXAreaDienste* pDienste = GibDienste();
    CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;

    int typ = lTypNeu;
    // Without a random source, type 0 falls back to the first particle type.
    if (typ == 0)
        typ = pZufall != nullptr ? pZufall->GanzZahl(klErsterEffektTyp, 8) : klErsterEffektTyp;
    lTyp = typ;
    SetzeOrtMitBild(pkOrt);
    SetzeRichtung(dRichtungNeu);
    SetzeGeschwindigkeit(dGeschwindigkeitNeu);

    // With lifetime -1 and age -2, Schritt never ages the ball (it ages only from 0 up), and -2 <
    // -1 stays true, so the ball never expires.
    if (lLebensDauer == -1)
    {
        lLebensdauer = -1;
        lKugelAlter = -2;
    }
    else if (lLebensDauer == -2)
    {
        lLebensdauer = klLebensdauerLang;
        lKugelAlter = 0;
    }
    else if (lLebensDauer < 0)
    {
        // |L| / 2 without overflowing for INT_MIN.
        const int h = static_cast<int>(-(static_cast<long long>(lLebensDauer) / 2));
        // Without a random source the lifetime is exactly |L|/2, for example -300 gives 150.
        lLebensdauer = pZufall != nullptr ? GanzTeil(pZufall->WertGanz(h, h)) : h;
        lKugelAlter = 0;
    }
    else
    {
        // A lifetime of 0 is raised to 1.
        lLebensdauer = std::max(lLebensDauer, 1);
        if (IstEffekt())
        {
            double min = 0.25;
            double spanne = 0.75;
            // Short lifetimes are cut less. Without a random source f is min, so 60 frames give
            // floor(0.75*60) = 45, 100 give 50 and 200 give 50. A lifetime of 1 floors to 0, and
            // Schritt then ends the particle on its first step.
            if (lLebensdauer <= 76)
            {
                min = 0.75;
                spanne = 0.25;
            }
            else if (lLebensdauer <= 133)
            {
                min = 0.5;
                spanne = 0.5;
            }
            const double f = pZufall != nullptr ? pZufall->Wert(min, spanne) : min;
            lLebensdauer = GanzTeil(std::floor(f * lLebensdauer));
        }
        lKugelAlter = 0;
    }

    // The gravity part is built before the property part, whose constructor applies the type table
    // and may mark an unknown type destroyed.
    ErzeugeGravImp();
    pEigen = new CXAreaKugEigen(this);

    // This checks the flags that WendeTypAn may just have set. The second argument to
    // FuegeKugHinzu is true only for cannon balls.
    if (pEigen != nullptr && bZerstoert == 0 && bAufgeloest == 0 && bEntfernt == 0)
    {
        if (CXYphorinAreaObj* pObjekte = GibObjekte())
            pObjekte->FuegeKugHinzu(this, !IstEffekt());
    }
    else
    {
        SetzeZerstoert(true);
        bZeigen = 0;
    }
}

bool CXAreaKug::Schritt(const std::uint8_t& bPausiert)
{
    // Aging stops while paused, for never-expiring balls (age -2), and at INT32_MAX so the counter
    // cannot overflow.
    if (bPausiert == 0 && lKugelAlter >= 0 && lKugelAlter < INT32_MAX)
        ++lKugelAlter;
    // The colour is refreshed before the base step, so the age fraction used is the one for this
    // frame.
    if (lKugelAlter < lLebensdauer)
    {
        if (pEigen != nullptr)
            pEigen->AktualisiereFarbe();
        return CXMobile::Schritt(bPausiert);
    }
    // An expired ball still returns true, hidden and marked destroyed for the store to handle.
    SetzeZerstoert(true);
    bZeigen = 0;
    return true;
}

void CXAreaKug::SetzeRadius(const double& r) { CXMobGeo::SetzeRadius(r); }

// The largest mass so far is kept in dMasseMax before the mass is recomputed from the volume and
// the new density.
void CXAreaKug::SetzeDichte(const double& rho)
{
    dDichte = rho;
    dMasseMax = std::max(dMasseMax, dMasse);
    dMasse = dVolumen * rho;
}

void CXAreaKug::Schreibe(CXBinOStream& ar)
{
    CXMobile::Schreibe(ar);
    SchreibeObjekt(ar, pEigen);
    ar.PutInt(lLebensdauer);
    ar.PutInt(lKugelAlter);
    ar.PutDouble(dDichte);
}

// Reads in exactly the order Schreibe writes. The property part's back pointer is not archived, so
// it is relinked here.
void CXAreaKug::Lies(CXBinOStream& ar)
{
    CXMobile::Lies(ar);
    LiesObjekt(ar, pEigen);
    if (pEigen != nullptr)
        pEigen->pKugel = this;
    ar.GetInt(lLebensdauer);
    ar.GetInt(lKugelAlter);
    ar.GetDouble(dDichte);
}
