/*
 * Turns a ball's type into its looks and physical values and keeps its appearance up to date. A
 * fixed table of twelve rows (three cannon ball types, nine particle types) gives each type's
 * placement, names, pixel code, hit effect and radius. WendeTypAn copies a row onto the ball, adds
 * a random colour from a per-type colour ramp for particles, and takes the density from the area's
 * element catalogue. AktualisiereFarbe is called by the ball every frame and changes the colour,
 * pixel code and, for cannon balls, the type as the ball ages, speeds up or is zoomed out. All
 * these values live on the ball; the part itself holds only the pointer back to it.
 */
#include "physics/CXAreaKugEigen.h"

#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "graphics/CXFarbTab.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXAreaKug.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

namespace
{

// One row per ball type, looked up by lTyp. lEbene and lLayer place the ball's drawing, and
// cAusblenden and cSpaet are 0 for cannon balls, which never use them.
struct KugelZeile
{
    int lTyp;
    int lEbene;
    int lLayer;
    const char* sName;
    const char* sInfo1;
    const char* sInfo2;
    int lPixelCode;
    double dTrefferEffekt;
    double dRadius;
    // Fade and late colour of a particle.
    std::uint8_t cAusblenden;
    std::uint8_t cSpaet;
};

// Linear search over the twelve rows. It returns nullptr for any type not listed, which WendeTypAn
// treats as destroying the ball.
const KugelZeile* Zeile(const int& lTyp)
{
    static const KugelZeile tabelle[] = {
        {101, 600, 4001, "Roter Drachen", "KKUGEL", "ROTE DRACHEN", 11, 5.0, 1.15, 0, 0},
        {102, 600, 4002, "Gelbe Teufel", "KKUGEL", "GELBE TEUFEL", 10, 3.0, 0.85, 0, 0},
        {103, 600, 4003, "Blaue Glüher", "KKUGEL", "BLAUE GLÜHER", 10, 2.0, 0.35, 0, 0},
        {10000, 700, 5000, "GravEnergie", "EKUGEL", "GRAVITATION", 5, 0.0005, 1.0, 251, 120},
        {10001, 700, 5001, "KomentenSchweif", "EKUGEL", "KOMETEN", 7, 0.0005, 1.2, 249, 109},
        {10002, 700, 5002, "Kollision", "EKUGEL", "KOLLISION", 8, 0.0005, 1.4, 253, 253},
        {10003, 700, 5003, "Explosion", "EKUGEL", "EXPLOSION", 4, 0.0005, 1.5, 253, 92},
        {10004, 700, 5004, "Verglühen", "EKUGEL", "GLUHEN", 6, 0.0005, 1.6, 249, 133},
        {10005, 700, 5005, "AsteroidenTreffer", "EKUGEL", "TREFFER1", 3, 0.0005, 1.7, 253, 128},
        {10006, 700, 5006, "FliegerTreffer", "EKUGEL", "TREFFER2", 9, 0.0005, 1.8, 249, 69},
        {10007, 700, 5007, "ThermoEnergie", "EKUGEL", "THERMOENERGIE", 2, 0.0005, 1.1, 249, 113},
        {10008, 700, 5008, "Fusion", "EKUGEL", "FUSION", 11, 0.0005, 1.7, 251, 96},
    };
    for (const KugelZeile& z : tabelle)
        if (z.lTyp == lTyp)
            return &z;
    return nullptr;
}

// Colour ramp of a particle type in the drawer's colour table. Cannon balls and unknown types get
// nullptr and keep their colour.
CXFarbTabSchale* Rampe(const CXFarbTab& t, const int& lTyp)
{
    switch (lTyp)
    {
    case 10000: return t.p0RotGelb;
    case 10001: return t.p0CyanBlau;
    case 10002: return t.pSchale8;
    case 10003: return t.pSchale7;
    case 10004: return t.p0GelbBlau;
    case 10005: return t.p0BlauMagenta;
    case 10006: return t.p0BlauGelb;
    case 10007: return t.pSchale9;
    case 10008: return t.pSchale6;
    default: return nullptr;
    }
}

// Density of a type from the area's element catalogue; 0 without one.
double Dichte(const CXElemente* e, const int& lTyp)
{
    if (e == nullptr)
        return 0.0;
    switch (lTyp)
    {
    // Cannon ball densities come from numbered catalogue entries, particle densities from the
    // catalogue's fixed minimum-density fields.
    case 101: return e->HoleDichte(22);
    case 102: return e->HoleDichte(41);
    case 103: return e->HoleDichte(74);
    case 10000: return e->dDichteMinX0001;
    case 10001: return e->dDichteMinX001;
    case 10002: return e->dDichteMinX01;
    case 10003: return e->dDichteMinX1;
    case 10004: return e->dDichteMinX0005;
    case 10005: return e->dDichteMinX75;
    case 10006: return e->dDichteMinX5;
    case 10007: return e->dDichteMinX005;
    case 10008: return e->dDichteMinX25;
    default: return 0.0;
    }
}

} // namespace

// The class factory's part has no ball; every method returns at once until pKugel is set, as
// CXAreaKug::Lies does.
CXAreaKugEigen::CXAreaKugEigen() { sKlassenName = "CXAreaKugEigen"; }

CXAreaKugEigen::CXAreaKugEigen(CXAreaKug* pKugelNeu) : pKugel(pKugelNeu)
{
    sKlassenName = "CXAreaKugEigen";
    WendeTypAn();
}

// Callable again on an existing ball. It overwrites placement, names, pixel code, hit effect,
// radius, density and mass from the row of the current type.
void CXAreaKugEigen::WendeTypAn()
{
    if (pKugel == nullptr)
        return;
    CXAreaKug& k = *pKugel;
    const KugelZeile* z = Zeile(k.lTyp);
    // An unknown type is only marked destroyed here; Starte then sees the flag, hides the ball and
    // does not register it.
    if (z == nullptr)
    {
        k.SetzeZerstoert(true);
        return;
    }
    k.lEbene = z->lEbene;
    k.lLayer = z->lLayer;
    k.sName = CXString(z->sName);
    k.sInfo1 = CXString(z->sInfo1);
    k.sInfo2 = CXString(z->sInfo2);
    k.lPixelCode = z->lPixelCode;
    if (k.IstEffekt())
    {
        CXAreaDienste* pDienste = k.GibDienste();
        CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
        // The draw is taken even without a window so the pool sequence does
        // not depend on the display.
        const double v = pZufall != nullptr ? pZufall->Naechster() : 0.0;
        CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
        // The colour is set only when a drawer, its colour table and a ramp all exist. Otherwise
        // the ball keeps the colour it had.
        if (const CXFarbTab* t = pZ != nullptr ? pZ->GibFarbTab() : nullptr)
            if (CXFarbTabSchale* r = Rampe(*t, k.lTyp))
                k.SetzeFarbe(r->FarbeBeiProzent(v, false));
    }
    k.dTrefferEffekt = z->dTrefferEffekt;
    k.SetzeRadius(z->dRadius);
    const double rho = Dichte(k.pArea != nullptr ? k.pArea->GibElemente() : nullptr, k.lTyp);
    // The first particle type sets density and mass directly, leaving dMasseMax untouched. Every
    // other type goes through SetzeDichte, which first records the previous mass in dMasseMax.
    if (k.lTyp == CXAreaKug::klErsterEffektTyp)
    {
        k.dDichte = rho;
        k.dMasse = k.dVolumen * rho;
    }
    else
        k.SetzeDichte(rho);
    // Runs after the radius, density and mass are final, so the relativity values are derived from
    // them.
    k.BerechneRelativitaet(0.0);
}

// The age fraction a is age over lifetime, for example 70 of 100 frames gives 0.7. It is 0 for
// lifetimes below 1, which covers the never-expiring -1.
void CXAreaKugEigen::AktualisiereFarbe()
{
    if (pKugel == nullptr)
        return;
    CXAreaKug& k = *pKugel;
    const double a = k.lLebensdauer < 1 ? 0.0 : static_cast<double>(k.lKugelAlter) / k.lLebensdauer;
    const double z = k.Zustand();
    const double s = k.pArea != nullptr ? k.pArea->GibMassstab() : 1.0;
    const double v = k.Geschwindigkeit();

    // Above the area's speed limit d087C, every ball, whatever its type, turns into pixel code 1
    // with a colour that follows age: 177 below 0.7, 169 below 0.9, then 237.
    if (k.pArea != nullptr && v > k.pArea->d087C)
    {
        k.lPixelCode = 1;
        k.SetzeFarbe(a < 0.7 ? 177 : a < 0.9 ? 169 : 237);
        return;
    }
    // Cannon balls take colour 249 or 251 when zoomed far out. They then move one type step at
    // most per frame: 101 to 102 past 70 % of life, 102 to 103 past 85 %. Only lTyp and lLayer
    // change; radius and density stay as WendeTypAn set them.
    if (k.lTyp >= 101 && k.lTyp <= 103)
    {
        if (s < 0.025)
            k.SetzeFarbe(249);
        else if (s < 0.1)
            k.SetzeFarbe(251);
        if (k.lTyp == 101 && a > 0.7)
        {
            k.lTyp = 102;
            k.lLayer = 4002;
        }
        else if (k.lTyp == 102 && a > 0.85)
        {
            k.lTyp = 103;
            k.lLayer = 4003;
        }
        else if (k.lTyp == 103 && a > 0.95)
            k.SetzeFarbe(251);
        return;
    }
    const KugelZeile* zeile = Zeile(k.lTyp);
    if (zeile == nullptr || !k.IstEffekt())
        return;
    // Fusion particles use their own rule. They fade to pixel 1 and colour 251, or otherwise keep
    // pixel code 11, switching to colour 96 once their condition is below 0.66.
    if (k.lTyp == CXAreaKug::klLetzterEffektTyp)
    {
        if (s < 0.025 || z < 0.33 || a > 0.9)
        {
            k.lPixelCode = 1;
            k.SetzeFarbe(251);
            return;
        }
        if (z < 0.66)
            k.SetzeFarbe(96);
        k.lPixelCode = 11;
        return;
    }
    // Every other particle fades to pixel 1 in its row's fade colour when zoomed far out, at low
    // condition or past 85 % of life.
    if (s < 0.025 || z < 0.33 || a > 0.85)
    {
        k.lPixelCode = 1;
        k.SetzeFarbe(zeile->cAusblenden);
        return;
    }
    // Otherwise the late colour is applied when condition is at most 0.66 or age reaches 70 %, and
    // the row's pixel code is restored, undoing an earlier switch to pixel 1.
    if (z <= 0.66 || a >= 0.7)
        k.SetzeFarbe(zeile->cSpaet);
    k.lPixelCode = zeile->lPixelCode;
}
