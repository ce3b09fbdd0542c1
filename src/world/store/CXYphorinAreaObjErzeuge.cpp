// Spawners of the object store, the spawn throttle of balls, the name
// markers and the occupancy test.

#include "world/store/CXYphorinAreaObj.h"

#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXKoppelung.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

namespace
{
CXZufall* Zufall(const CXYphorinArea* pArea)
{
    CXAreaDienste* pDienste = pArea != nullptr ? pArea->GibDienste() : nullptr;
    return pDienste != nullptr ? pDienste->GibZufall() : nullptr;
}

double Wert(CXZufall* z, const double& min, const double& spanne) { return z != nullptr ? z->Wert(min, spanne) : min; }

bool IstPartikelTyp(const std::int32_t& t) { return t == 0 || (t >= 10000 && t <= 10008); }

// Heading in [0, 2 pi) of a velocity.
double Richtung(const double& vx, const double& vy)
{
    const double h = NormiereWinkel(WinkelVonVektor(vy, vx));
    return h >= gdZweiPi ? 0.0 : h;
}
} // namespace

bool CXYphorinAreaObj::DarfKugErzeugen()
{
    CXZufall* z = Zufall(pBesitzer);
    const double v = z != nullptr ? z->Naechster() : 0.0;
    const std::int32_t n = ++lKugelnNeu;
    if (n > 120)
    {
        const double t = n > 240 ? 97.0 : n > 160 ? 87.0 : 77.0;
        if (v < t)
        {
            lKugelnNeu = n - 1;
            return false;
        }
    }
    const std::size_t c = lstKug.size();
    if (c <= 2400)
        return true;
    if (c > 4800)
        return false;
    if (c > 3600)
        return v >= 75.0;
    if (c > 3200)
        return v >= 50.0;
    return v >= 25.0;
}

CXAreaBoj* CXYphorinAreaObj::ErzeugeBoj(const CXPunkt& pk, const std::int32_t& lTyp, const std::int32_t& lLebensDauer)
{
    auto* p = new CXAreaBoj(pBesitzer, pk, lTyp, lLebensDauer);
    if (p->IstLebendig())
        return p;
    if (!EntferneBoj(p->Id()))
        delete p;
    return nullptr;
}

CXAreaKug* CXYphorinAreaObj::ErzeugeKug(const CXPunkt& pk, const double& h1, const double& v1, const double& dEffekt,
                                        const std::int32_t& lLebensDauer, const std::int32_t& lTyp,
                                        const std::uint32_t& ulUrheber, const double& h2, const double& v2,
                                        const double& h3, const double& v3)
{
    const bool bPartikel = IstPartikelTyp(lTyp);
    if (bPartikel && !DarfKugErzeugen())
        return nullptr;
    double vx = CosExakt(h1) * v1;
    double vy = SinExakt(h1) * v1;
    for (auto [h, v] : {std::pair{h2, v2}, std::pair{h3, v3}})
        if (v > 0.0)
        {
            vx += CosExakt(h) * v;
            vy += SinExakt(h) * v;
        }
    const double vmax = pBesitzer != nullptr ? pBesitzer->GibMaxGeschwindigkeit() : 0.0;
    vx = std::clamp(vx, -vmax, vmax);
    vy = std::clamp(vy, -vmax, vmax);
    auto* k = new CXAreaKug(pBesitzer, lTyp, pk, Richtung(vx, vy), std::hypot(vx, vy), lLebensDauer);
    if (!k->IstLebendig())
    {
        // A particle is not in the id map; a cannon ball may be.
        if (bPartikel || !EntferneKug(k->Id()))
        {
            lstKug.remove(k);
            delete k;
        }
        return nullptr;
    }
    if (ulUrheber != 0)
        k->lUrheberId = static_cast<std::int32_t>(ulUrheber);
    double e = k->dTrefferEffekt * dEffekt;
    k->dTrefferEffekt = e > 0.0 ? e : k->ZufallsTrefferEffekt();
    if (dEffekt < 1.0)
    {
        k->SetzeZustand(k->Zustand() * dEffekt);
        e *= dEffekt;
        k->dTrefferEffekt = e > 0.0 ? e : k->ZufallsTrefferEffekt();
    }
    return k;
}

CXAreaKug* CXYphorinAreaObj::ErzeugeSplitterKug(const CXPunkt& pk, const double& h, const std::int32_t& lLebensDauer,
                                                const std::int32_t& lTyp, const std::uint32_t& ulUrheber,
                                                const double& hQuelle, const double& vQuelle)
{
    const bool bPartikel = lTyp >= 10000;
    if (bPartikel && !DarfKugErzeugen())
        return nullptr;
    const double vmax = pBesitzer != nullptr ? pBesitzer->GibMaxGeschwindigkeit() : 0.0;
    double min = 0.0, spanne = 0.0;
    switch (lTyp)
    {
    case 10000: min = 0.4375, spanne = 0.56249; break;
    case 10001:
    case 10002: min = 0.21875, spanne = 0.21875; break;
    case 10003: min = 0.328125, spanne = 0.318125; break;
    case 10004: min = 0.109275, spanne = 0.21875; break;
    case 10005:
    case 10006: min = 0.109275, spanne = 0.318125; break;
    case 10007: min = 0.56249, spanne = 0.4375; break;
    case 10008: min = 0.328125, spanne = 0.21875; break;
    default: break;
    }
    const double s = spanne > 0.0 ? Wert(Zufall(pBesitzer), min * vmax, spanne * vmax) : 0.0;
    const double vx = std::clamp(CosExakt(hQuelle) * vQuelle + CosExakt(h) * s, -vmax, vmax);
    const double vy = std::clamp(SinExakt(hQuelle) * vQuelle + SinExakt(h) * s, -vmax, vmax);
    auto* k = new CXAreaKug(pBesitzer, lTyp, pk, Richtung(vx, vy), std::hypot(vx, vy), lLebensDauer);
    if (!k->IstLebendig())
    {
        if (bPartikel || !EntferneKug(k->Id()))
        {
            lstKug.remove(k);
            delete k;
        }
        return nullptr;
    }
    if (ulUrheber != 0)
        k->lUrheberId = static_cast<std::int32_t>(ulUrheber);
    return k;
}

void CXYphorinAreaObj::Platziere(CXMobile* p, const bool& bRelativ, const CXPunkt& pk, const std::int32_t& lVersatz)
{
    // The age counter starts at the id; a negative offset delays the
    // body's appearance until the counter has climbed back to it.
    const std::int64_t alter = static_cast<std::int64_t>(p->lAlter) + lVersatz;
    p->lAlter = static_cast<std::uint32_t>(std::clamp<std::int64_t>(alter, 0, UINT32_MAX));
    if (p->lAlter < p->Id())
        p->bErschienen = 0;
    CXPunkt ort(pk);
    if (bRelativ && pBesitzer != nullptr)
    {
        const CXPunkt& m = pBesitzer->pkFeldMitte;
        ort.SetzeXYZ(m.dX + pk.dX, m.dY + pk.dY, m.dZ + pk.dZ);
    }
    p->SetzeOrtMitBild(ort);
}

CXAreaGrv* CXYphorinAreaObj::ErzeugeGrv(const CXString& sDefName, const CXString& sName, const bool& bRelativ,
                                        const CXPunkt& pk, const double& h, const double& v, const double& dDreh,
                                        const double& dRadius, const double& dDichte, const std::int32_t&,
                                        const std::int32_t& lVersatz)
{
    auto* p = new CXAreaGrv(pBesitzer, sDefName, dRadius, dDichte);
    SetzeNameMitMarken(p, sName);
    // The break-up generation is kept by the body's matter once bodies
    // carry it.
    Platziere(p, bRelativ, pk, lVersatz);
    p->SetzeRichtung(h);
    p->SetzeBetrag(v);
    p->dDrehDx = dDreh < 1111.1 ? dDreh : p->ZufallsDrehung();
    return p;
}

CXAreaMbl* CXYphorinAreaObj::ErzeugeMbl(const std::int32_t& lPartei, const CXString& sTypName, const CXString& sName,
                                        const bool& bRelativ, const CXPunkt& pk, const double& h, const double& v,
                                        const std::int32_t& lVersatz)
{
    // Outside 0-4 the player's party counts; the player is party 0 until
    // the world keeps one.
    const std::int32_t partei = lPartei >= 0 && lPartei <= 4 ? lPartei : 0;
    auto* p = new CXAreaMbl(pBesitzer, partei, sTypName);
    if (!p->IstLebendig())
    {
        if (!EntferneMbl(p->Id()))
            delete p;
        return nullptr;
    }
    SetzeNameMitMarken(p, sName);
    Platziere(p, bRelativ, pk, lVersatz);
    if (p->pKoppelung != nullptr)
    {
        p->pKoppelung->SetzeZentrum(p->Ort());
        p->pKoppelung->FuehreMitglieder(0);
    }
    p->SetzeRichtung(h);
    p->SetzeBetrag(v);
    return p;
}

CXString CXYphorinAreaObj::SetzeNameMitMarken(CXMobile* p, const CXString& sText)
{
    // Marked, E-mark, Z-mark, label 1, label 2, trail, trail kinds 1 and 2,
    // observation, orbit drawings; then what the default markings switch on.
    struct Marke
    {
        char c;
        std::uint8_t m, e, z, a1, a2, s, s1, s2, beob, bahn;
    };
    static constexpr Marke marken[] = {
        {'-', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  {static_cast<char>(0xB0), 1, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {'!', 1, 0, 0, 0, 1, 0, 0, 0, 0, 0},  {'+', 1, 0, 0, 1, 0, 1, 1, 0, 0, 0},
        {'*', 1, 0, 0, 1, 0, 1, 1, 1, 0, 0},  {'@', 1, 0, 0, 1, 0, 1, 0, 0, 0, 0},
        {'~', 1, 0, 0, 1, 0, 1, 0, 0, 1, 1},  {'#', 1, 0, 0, 1, 0, 1, 1, 1, 1, 0},
        {'\'', 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    };
    CXString rest(sText);
    for (const Marke& m : marken)
    {
        if (rest.GetLength() == 0 || rest[0] != m.c)
            continue;
        rest = rest.Mid(1);
        CXMark* pM = p != nullptr ? p->pMark : nullptr;
        if (pM == nullptr)
            continue;
        pM->SetzeMarkiert(m.m, m.m != 0 ? this : nullptr);
        pM->bEMark = m.e;
        pM->SetzeZMark(m.z);
        pM->SetzeAnzeige1(m.a1);
        pM->SetzeAnzeige2(m.a2);
        pM->bSpur = m.s;
        pM->bSpurArt1 = m.s1;
        pM->bSpurArt2 = m.s2;
        p->bBahnBeobachtung = m.beob;
        if (m.bahn != 0)
            pM->bSystemerkennung = pM->bApsidenAchse = pM->bJahreszeiten = pM->bBahnEllipse = 1;
        if (m.c == '-')
            continue;
        if (pMarks != nullptr)
        {
            pMarks->bAnzeige1 |= m.a1;
            pMarks->bAnzeige2 |= m.a2;
            pMarks->bSpur |= m.s;
            pMarks->bSpurArt1 |= m.s1;
            pMarks->bSpurArt2 |= m.s2;
            if (m.bahn != 0)
                pMarks->bSystemerkennung = pMarks->bApsidenAchse = pMarks->bJahreszeiten = pMarks->bBahnEllipse = 1;
        }
        if (pBesitzer != nullptr)
        {
            if (m.c == '~')
                pBesitzer->lBahnBeobachtung = 2;
            pBesitzer->SetzeMarkenAktiv(1);
        }
    }
    if (rest.GetLength() > 0 && p != nullptr)
        p->SetzeName(rest);
    return rest;
}

bool CXYphorinAreaObj::IstPlatzBelegt(const CXPunkt& pk, const double& r, const CXMobile* pIgnoriert) const
{
    auto belegt = [&](const CXMobile* p, const bool& bGrv)
    {
        if (p == nullptr || (pIgnoriert != nullptr && p->Id() == pIgnoriert->Id()))
            return false;
        if (bGrv && (!p->IstLebendig() || p->lBeruehrZeit > 0))
            return false;
        if (p->bGekoppelt != 0 && p->pKoppelung == nullptr)
            return false;
        const double R = p->dRadiusKontrahiert > 0.0 ? p->dRadiusKontrahiert : p->dRadius;
        return r + R > pk.Abstand(p->Ort());
    };
    for (const CXAreaGrv* p : lstGrv)
        if (belegt(p, true))
            return true;
    for (const CXAreaMbl* p : lstMbl)
        if (belegt(p, false))
            return true;
    return false;
}
