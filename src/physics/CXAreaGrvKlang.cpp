// Sounds of the gravitational body: volume falls off with the distance from
// the listener, pitch depends on the type.
#include "physics/CXAreaGrv.h"

#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "sound/CXKrachVrw.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cmath>
#include <cstring>

// Plays sName for this body and returns true only when it was played; otherwise the three outputs
// stay 0. V and P hold volume and pitch per type and are indexed by lTyp, which is why types
// outside 0 to 2 are refused. Volume falls as the fourth power of the share of dBereich still
// left: at half the range it is 0.0625 of V[lTyp].
bool CXAreaGrv::SpieleKoerperKlang(const char* sName, const double (&V)[3], const double (&P)[3],
                                   const double& dBereich, const double& fMin, const double& fSpanne, double& dLaut,
                                   double& dTon, double& f)
{
    dLaut = dTon = f = 0.0;
    CXAreaDienste* pDienste = GibDienste();
    CXKrachVrw* pKrach = pDienste != nullptr ? pDienste->GibKrach() : nullptr;
    if (pKrach == nullptr || pArea == nullptr || lTyp < 0 || lTyp > 2)
        return false;
    // The player's ship listens, else the field's centre.
    const CXMobile* pHoerer = pArea->pObjekte != nullptr ? pArea->pObjekte->FindeSpielerMobil() : nullptr;
    const double d = pkOrg.Abstand(pHoerer != nullptr ? pHoerer->pkOrg : pArea->pkFeldMitte);
    double L = d < dBereich && dBereich > 0.0 ? std::pow(1.0 - d / dBereich, 4.0) * V[lTyp] : 0.0;
    // A weak impact quarters the volume; callers pass fMin 0.4 for a weak impact.
    if (std::strcmp(sName, "EinschlagGrv") == 0 && fMin < 0.8)
        L *= 0.25;
    // Volumes at or under 0.01 are skipped. The negated test also refuses a NaN volume.
    if (!(L > 0.01))
        return false;
    CXZufall* pZufall = pDienste->GibZufall();
    // f scales both volume and pitch. It is drawn by the pool's Wert from fMin and fSpanne, or is
    // fMin when there is no pool.
    f = pZufall != nullptr ? pZufall->Wert(fMin, fSpanne) : fMin;
    dLaut = L * f;
    dTon = P[lTyp] * f;
    pKrach->SetzeLautstaerkeUndTonhoehe(sName, dLaut, dTon);
    pKrach->Spiele(sName, true);
    return true;
}

void CXAreaGrv::KlangZerstoerungGrv()
{
    double l, t, f;
    const double R = pArea != nullptr ? pArea->dFeldDiagonale : 0.0;
    SpieleKoerperKlang("ZerstorungGrv", {20.0, 30.0, 70.0}, {1.0, 0.5, 0.1}, R, 0.5, 1.0, l, t, f);
}

void CXAreaGrv::KlangEinschlagGrv(const bool& bStark)
{
    double l, t, f;
    const double R = pArea != nullptr ? pArea->dFeldDiagonale : 0.0;
    SpieleKoerperKlang("EinschlagGrv", {80.0, 40.0, 20.0}, {1.0, 2.0, 3.0}, R, bStark ? 0.8 : 0.4, 1.0, l, t, f);
}

void CXAreaGrv::KlangStossGrv()
{
    // Bumps are silent once lBeruehrZeit has reached 5.
    if (lBeruehrZeit >= 5)
        return;
    double l, t, f;
    const double R = pArea != nullptr ? pArea->dFeldDiagonale : 0.0;
    SpieleKoerperKlang("StossGrv", {10.0, 60.0, 80.0}, {2.4, 0.8, 0.2}, R, 0.5, 1.0, l, t, f);
}

void CXAreaGrv::KlangImplosionGrv()
{
    double l, t, f;
    const double R = pArea != nullptr ? pArea->dFeldDiagonale : 0.0;
    if (!SpieleKoerperKlang("ImplosionGrv", {50.0, 70.0, 100.0}, {3.0, 2.0, 1.0}, R, 0.5, 1.0, l, t, f))
        return;
    const CXElemente* pKat = GibKatalog();
    // The after-sound follows only for bodies denser than the catalogue's asteroid density, and
    // only when f lies between 0.8 and 1.2.
    if (pKat == nullptr || !(dDichte > pKat->dDichteAsteroid) || f < 0.8 || f > 1.2)
        return;
    static const double laut[3] = {0.1, 0.2, 0.5};
    static const double ton[3] = {1.5, 1.0, 0.5};
    // The sound manager and a type index from 0 to 2 are certain here, since SpieleKoerperKlang
    // returned true.
    CXKrachVrw* pKrach = GibDienste()->GibKrach();
    pKrach->SetzeLautstaerkeUndTonhoehe("ExNachKlang", l * laut[lTyp], t * ton[lTyp]);
    pKrach->Spiele("ExNachKlang", true);
}

void CXAreaGrv::KlangExplosionGrv()
{
    double l, t, f;
    // Explosions carry only over half the field diagonal.
    const double R = pArea != nullptr ? pArea->dFeldDiagonale / 2.0 : 0.0;
    SpieleKoerperKlang("ExplosionGrv", {10.0, 50.0, 100.0}, {3.0, 2.0, 1.5}, R, 0.5, 1.0, l, t, f);
}
