/*
 * Fills a long-range sensor turret definition in place. The constructor looks up the target's type
 * id in a three-row table. For 1025, 1026 or 1027 it sets the hull values, builds one sensor point
 * with its picture entry, adds the row's circles and an outline, all through a FamilienSchreiber
 * bound to the target. The point and picture lists are made before the lookup and handed over
 * after it, so any other id still ends with empty lists on the target.
 */
#include "definitions/CXDefAreaMblFernOrtung.h"

#include "definitions/FamilienSchreiber.h"

#include <span>

namespace
{

// One circle of a sensor; x, y, r and lCode go to Kreis as written.
struct Sensorkreis
{
    double x, y, r;
    std::int32_t lCode;
};

// One table row, keyed by lTyp. Length, width and radius pass through L, the volume through V, and
// the compartment factor is stored as written.
struct Sensor
{
    std::int32_t lTyp;
    const char* sBild;
    double dHulleLaenge;
    double dHulleBreite;
    double dHulleVolumen;
    double dAbteilungenFaktor;
    // Radius of the sensor's position point.
    double dRadius;
    std::span<const Sensorkreis> kreise;
};

// 1025 a row along +x from the centre, 1026 a row centred on it, 1027 a
// centre circle with two triangles of circles around it.
constexpr Sensorkreis kKreise1025[] = {
    {0, 0, 0.062779, 601}, {0.107143, 0, 0.107143, 602}, {0.214286, 0, 0.09375, 603}};
constexpr Sensorkreis kKreise1026[] = {{0, 0, 0.062779, 601},
                                       {-0.107143, 0, 0.107143, 602},
                                       {-0.214286, 0, 0.09375, 603},
                                       {0.107143, 0, 0.107143, 604},
                                       {0.214286, 0, 0.09375, 605}};
constexpr Sensorkreis kKreise1027[] = {{0, 0, 0.062779, 0},
                                       {-0.053571, 0.092788, 0.107143, 601},
                                       {0.107143, 0, 0.107143, 602},
                                       {-0.053571, -0.092788, 0.107143, 603},
                                       {-0.107143, 0.185577, 0.09375, 604},
                                       {0.214286, 0, 0.09375, 605},
                                       {-0.107143, -0.185577, 0.09375, 606}};

// Linear search of a static table, returning a pointer valid for the whole run, or nullptr for any
// id but 1025 to 1027. Example: 1026 gives the row with five circles, codes 601 to 605, centred on
// the sensor.
const Sensor* SensorFuer(std::int32_t lTyp)
{
    static const Sensor kSensoren[] = {
        {1025, "RAufklarerFernOrtung1_100_150_2240", 0.419466, 0.26841, 0.0003285, 7, 0.134205, kKreise1025},
        {1026, "RAufklarerFernOrtung2_370_150_2240", 0.659803, 0.26841, 0.0006205, 11, 0.134205, kKreise1026},
        {1027, "RAufklarerFernOrtung3_222_322_2240", 0.528908, 0.575173, 0.0009485, 23, 0.308036, kKreise1027}};
    for (const Sensor& sensor : kSensoren)
        if (sensor.lTyp == lTyp)
            return &sensor;
    return nullptr;
}

} // namespace

CXDefAreaMblFernOrtung::CXDefAreaMblFernOrtung(CXDefAreaMbl* ziel)
{
    if (ziel == nullptr)
        return;
    CXDefAreaMbl& z = *ziel;
    FamilienSchreiber f(z);
    PunktListe* plOrtung = f.NeuePunktListe();
    TextListe* slOrtung = f.NeueTextListe();

    // Another type id gets only the empty lists.
    if (const Sensor* pSensor = SensorFuer(z.lTyp))
    {
        z.sOrtungName = "FernOrtung";
        z.sBildOrtung = pSensor->sBild;
        z.SetzeHulleArt(6);
        z.SetzeHulleAbmessung1(f.L(pSensor->dHulleLaenge));
        z.SetzeHulleAbmessung2(f.L(pSensor->dHulleBreite));
        z.SetzeHulleVolumen(f.V(pSensor->dHulleVolumen));
        // The compartment size is the same for all three rows; only the factor differs, 7, 11 or
        // 23.
        z.SetzeAbteilungenGroesse(f.V(0.000324));
        z.SetzeAbteilungenFaktor(pSensor->dAbteilungenFaktor);

        // The sensor is made whatever its picture name.
        CXPunkt* pOrt = new CXPunkt(0.0, 0.0);
        pOrt->SetzeRadius(f.L(pSensor->dRadius));
        plOrtung->push_back(pOrt);
        PunktListe* pTeil = new PunktListe();
        // The part list gets its own copy of the position point with radius 0, while plOrtung
        // keeps the original with the sensor radius.
        CXPunkt* pKopie = new CXPunkt(*pOrt);
        pKopie->SetzeRadius(0.0);
        pTeil->push_back(pKopie);
        slOrtung->push_back(new CXString(z.sBildOrtung));
        for (const Sensorkreis& k : pSensor->kreise)
            f.Kreis(k.x, k.y, k.r, k.lCode);
        // Runs after the circles, with picture and name set above. 2600 is also the layer the type
        // table gives 1025 to 1027.
        f.Umriss(z.sBildOrtung, z.sOrtungName, pTeil, 2600, 2);
    }

    // Called on both paths, after the last Kreis call and before the lists are handed over.
    f.GibKreiseAb();
    f.Uebergib(z.pOrtungPunkte, plOrtung);
    f.Uebergib(z.pOrtungBilder, slOrtung);
}

CXDefAreaMblFernOrtung::~CXDefAreaMblFernOrtung() = default;
