// The first two simulation passes of an area frame: couplings and census,
// and collisions. The move, post-move and clean-up passes are in
// CXYphorinAreaObjBewegung.cpp.

#include "world/store/CXYphorinAreaObj.h"

#include "foundation/CXZeit.h"
#include "foundation/CXZufall.h"
#include "foundation/Konstanten.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "physics/CXAnimCo.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXKoppelung.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace
{
// Event flag n at index n - 1, event counter n at index n - 1.
constexpr int klZaehlerMarkiertMbl = 0;
constexpr int klZaehlerMarkiertGrv = 1;
constexpr std::uint32_t klMinAlter = 255;
constexpr int klTypWerft = 1023;

bool NimmtTeil(const CXMobile* p) { return p->IstLebendig() && p->lAlter > klMinAlter; }

bool IstZielKreis(const CXMobile* p) { return p->Typ() == CXAreaMbl::klTypZielKreis; }

// The matter part of a gravitational body merges or swallows what the pass
// hands it; without one a merge removes both sides.
bool HatMaterie(const CXAreaGrv* p) { return p->pMtrie != nullptr; }

// Ships leave the store as scrap bodies through their scrapping request,
// which their next step serves.
void Verschrotte(CXAreaMbl* p) { p->FordereVerschrottung(true); }

// A pair reads some ten cache lines of its second body spread over the
// object, and its handler and neighbour list besides; with thousands of
// bodies they come from far memory. The loop asks for them ahead: the
// body's own lines two pairs ahead, what its pointers reach one pair ahead
// (their lines are in by then).
void LadeKoerperVoraus(const CXMobile* p)
{
    for (const void* a : {static_cast<const void*>(&p->pArea), static_cast<const void*>(&p->pkOrg),
                          static_cast<const void*>(&p->dMasse), static_cast<const void*>(&p->dRelMasse),
                          static_cast<const void*>(&p->bZerstoert), static_cast<const void*>(&p->pGravImp),
                          static_cast<const void*>(&p->dGeschwindigkeit), static_cast<const void*>(&p->dRichtung),
                          static_cast<const void*>(&p->lAlter), static_cast<const void*>(&p->lGruppe),
                          static_cast<const void*>(&p->dXYX)})
        __builtin_prefetch(a);
}

void LadeTeileVoraus(const CXMobile* p)
{
    __builtin_prefetch(p->pGravImp);
    __builtin_prefetch(p->pNaheObjekte);
}

// The body loop of the collision pass with velocities held as x and y
// (CXMobile::OeffneXY): on from its start, unless the pulls go the former
// way, until Ende; Ende closes every body still open, and runs at the
// latest when the loop's scope is left, whichever way.
class XYLauf
{
public:
    explicit XYLauf(CXYphorinAreaObj& obj) : obj(obj) { obj.bXYModus = !CXMobGravImp::bZugWieFrueher; }
    ~XYLauf() { Ende(); }
    void Ende()
    {
        obj.SchliesseAlleXY();
        obj.bXYModus = false;
    }
    XYLauf(const XYLauf&) = delete;
    XYLauf& operator=(const XYLauf&) = delete;

private:
    CXYphorinAreaObj& obj;
};

void ZeitAbschnitt(CXZeit* pUhr, double& dZiel, const bool& bMessen)
{
    if (bMessen && pUhr != nullptr)
    {
        dZiel = pUhr->Vergangen();
        pUhr->Neustart();
    }
}
} // namespace

// ---------------------------------------------------------------- pass 1

void CXYphorinAreaObj::KopplungsDurchgang()
{
    for (int i = 3; i <= 8; ++i)
        lEreignisZaehler[i] = 0;
    lFortschritt[0] = lFortschritt[1] = 0;
    for (int i = 5; i <= 11; ++i)
        bEreignis[i] = 0;
    for (int i = 15; i <= 29; ++i)
        bEreignis[i] = 0;
    lKometenSchweife = 0;
    for (CXMarkCache& m : aMarkCache)
        m = CXMarkCache();
    if (pMarks != nullptr)
    {
        pMarks->SetzeZMark(0);
        pMarks->bEMark = 0;
    }
    lEreignisZaehler[klZaehlerMarkiertMbl] = lEreignisZaehler[klZaehlerMarkiertGrv] = 0;
    bAlleMblMarkiert = bAlleGrvMarkiert = 1;

    if (!lstPaarEreignisse.empty())
        FuehrePaarEreignisseAus();

    for (CXAreaGrv* p : lstGrv)
    {
        p->dGravX = p->dGravY = 0.0;
        p->bNahe = 0;
        if (CXMark* m = p->pMark)
        {
            if (m->bMarkiert != 0)
                ++lEreignisZaehler[klZaehlerMarkiertGrv];
            else if (p->IstDa())
                bAlleGrvMarkiert = 0;
            if (m->bEMark != 0 && p->Typ() >= 0 && p->Typ() <= 3)
                ErfasseMarke(p, p->Typ() >= 2 ? klMarkeGravitator : klMarkeAsteroid + p->Typ());
            if (m->bZMark != 0)
                ErfasseMarke(p, klMarkeZ);
        }
        if (p->pNaheObjekte != nullptr)
            p->pNaheObjekte->RaeumeAuf();
        if (p->bGekoppelt != 0 && p->pKoppelung != nullptr)
        {
            p->pKoppelung->BerechneMasse();
            p->pKoppelung->VerteileZustand();
            if (p->pKoppelung->Anzahl() < 2)
                MeldePaarEreignis(p->Id(), 0, 1);
        }
    }

    LoescheRadarListe();
    const bool bRadar = pBesitzer != nullptr && pBesitzer->bRadar != 0;
    for (CXAreaMbl* p : lstMbl)
    {
        if (p->IstImHyperRaum())
            continue;
        p->SetzeSprungZurueck();
        if (bRadar)
            FuegeRadarHinzu(p);
        p->bNahe = 0;
        p->dGravX = p->dGravY = 0.0;
        if (CXMark* m = p->pMark)
        {
            if (m->bMarkiert != 0)
                ++lEreignisZaehler[klZaehlerMarkiertMbl];
            else if (p->IstDa())
                bAlleMblMarkiert = 0;
            if (m->bEMark != 0)
                ErfasseMarke(p, klMarkeMbl);
            if (m->bZMark != 0)
                ErfasseMarke(p, klMarkeZ);
        }
        if (p->pNaheObjekte != nullptr)
            p->pNaheObjekte->RaeumeAuf();
        if (p->pKoppelung != nullptr && p->pKoppelHerr == nullptr)
            p->pKoppelung->VerknuepfeNachLaden();
        if (p->bGekoppelt != 0 && p->pKoppelung != nullptr)
        {
            p->pKoppelung->BerechneMasse();
            p->pKoppelung->VerteileZustand();
            if (p->pKoppelung->Anzahl() < 2)
                MeldePaarEreignis(p->Id(), 0, 1);
        }
    }
}

void CXYphorinAreaObj::ErfasseMarke(CXMobile* p, const int& lPlatz)
{
    aMarkCache[lPlatz].ulId = p->Id();
    aMarkCache[lPlatz].pObjekt = p;
    if (pMarks == nullptr)
        return;
    if (lPlatz == klMarkeZ)
        pMarks->SetzeZMark(1);
    else
        pMarks->bEMark = 1;
}

void CXYphorinAreaObj::FuehrePaarEreignisseAus()
{
    auto finde = [this](const std::uint32_t& id) -> CXMobile*
    {
        CXMobile* p = id != 0 ? FindeObjektNachId(id) : nullptr;
        return p != nullptr && p->IstLebendig() ? p : nullptr;
    };
    const double c = pBesitzer != nullptr ? pBesitzer->dC : CXYphorinArea::kdC;
    // Codes 0 and 1: dissolve both sides' compounds.
    for (const CXPaarEreignis& e : lstPaarEreignisse)
    {
        if (e.lCode != 0 && e.lCode != 1)
            continue;
        const double v = e.lCode == 0 ? c * 0.00025 : 0.0;
        for (const std::uint32_t id : {e.ulId, e.ulPartnerId})
        {
            CXMobile* p = finde(id);
            if (p == nullptr || p->pKoppelung == nullptr)
                continue;
            if (v > 0.0)
                p->pKoppelung->StreueMitglieder(v);
            p->LoeseKoppelung();
        }
    }
    // Code 2: couple the partner.
    for (const CXPaarEreignis& e : lstPaarEreignisse)
    {
        if (e.lCode != 2 || e.ulId == e.ulPartnerId)
            continue;
        CXMobile* p = finde(e.ulId);
        CXMobile* q = finde(e.ulPartnerId);
        if (p != nullptr && q != nullptr)
            p->KoppleAn(q, 0, 1, 1, 0, 0, 1.0);
    }
    // Code 3: take over the partner compound's members.
    for (const CXPaarEreignis& e : lstPaarEreignisse)
    {
        if (e.lCode != 3 || e.ulId == e.ulPartnerId)
            continue;
        CXMobile* p = finde(e.ulId);
        CXMobile* q = finde(e.ulPartnerId);
        if (p == nullptr || q == nullptr || q->pKoppelung == nullptr)
            continue;
        p->ErzeugeKoppelung();
        CXKoppelung* k = p->pKoppelung;
        CXKoppelung* kq = q->pKoppelung;
        if (k == nullptr)
            continue;
        k->lVorgaengerId = static_cast<std::int32_t>(q->Id());
        if (k->pGemerkt != nullptr)
        {
            for (CXKoppl* r : *k->pGemerkt)
                delete r;
            delete k->pGemerkt;
        }
        k->pGemerkt = kq->pMitglieder;
        kq->pMitglieder = nullptr;
        k->bSchwerpunkt = kq->bSchwerpunkt;
        k->bMitDrehen = kq->bMitDrehen;
        k->bTraktor = 0;
        if (p->IstLebendig() && k->pGemerkt != nullptr)
            for (CXKoppl* r : *k->pGemerkt)
            {
                CXMobile* m = r != nullptr ? r->pMobil : nullptr;
                if (m == nullptr || !m->IstLebendig())
                    continue;
                k->FuegeHinzu(m, 0.0, p->Ort().Abstand(m->Ort()), r->dWinkelRel, k->bFest, k->bSchwerpunkt,
                              k->bMitDrehen, m->bAutoDreh, k->bTraktor);
            }
        q->LoeseKoppelung();
    }
    // Code 4: hand the taken-over members back.
    for (const CXPaarEreignis& e : lstPaarEreignisse)
    {
        if (e.lCode != 4)
            continue;
        CXMobile* p = finde(e.ulId);
        if (p == nullptr)
            continue;
        // A shipyard that hands its visitor back is open again.
        if (p->Typ() == klTypWerft)
            p->bWerft = 1;
        // Without a compound there is nothing to hand back.
        if (p->pKoppelung == nullptr)
            continue;
        CXKoppelung* k = p->pKoppelung;
        CXMobile* q = finde(static_cast<std::uint32_t>(k->lVorgaengerId));
        std::list<CXKoppl*>* pListe = nullptr;
        if (q != nullptr)
        {
            pListe = k->pGemerkt;
            k->pGemerkt = nullptr;
        }
        p->LoeseKoppelung();
        if (q == nullptr)
            continue;
        q->ErzeugeKoppelung();
        if (q->pKoppelung == nullptr)
        {
            if (pListe != nullptr)
            {
                for (CXKoppl* r : *pListe)
                    delete r;
                delete pListe;
            }
            continue;
        }
        q->pKoppelung->Aufloesen();
        q->pKoppelung->pMitglieder = pListe;
        if (pListe != nullptr)
            for (CXKoppl* r : *pListe)
                if (r != nullptr && r->pMobil != nullptr)
                {
                    r->pMobil->bGekoppelt = 1;
                    r->pMobil->pKoppelHerr = q;
                }
        q->bGekoppelt = 1;
        q->pKoppelHerr = q;
        // The handed-back members take their recorded places around the
        // partner, then the centre of mass follows.
        q->pKoppelung->StelleMitgliederAuf();
        q->pKoppelung->BerechneSchwerpunkt();
    }
    lstPaarEreignisse.clear();
}

// ---------------------------------------------------------------- pass 2

void CXYphorinAreaObj::SchliesseAlleXY()
{
    // Closing changes no list: a body closes itself and stays where it is.
    for (CXMobile* p : vXYOffen)
        p->SchliesseXY();
    vXYOffen.clear();
}

bool CXYphorinAreaObj::KollisionsDurchgang()
{
    const bool bMessen = pBesitzer != nullptr && pBesitzer->bZeitMessung != 0;
    if (bMessen && pUhrA != nullptr && pUhrB != nullptr)
    {
        pUhrA->Neustart();
        pUhrB->Neustart();
    }
    else
        dZeitKollision = 0.0;
    std::fill(std::begin(dAbschnittZeit), std::end(dAbschnittZeit), 0.0);

    // Lost-mass sparkle: the fewer of the start mass is left, the more
    // often two pixels flash somewhere in the field.
    CXAreaDienste* pDienste = pBesitzer != nullptr ? pBesitzer->GibDienste() : nullptr;
    CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    if (dStatistik[1] > 0.0 && dStatistik[2] < dStatistik[1] && pZufall != nullptr)
    {
        const double q = dStatistik[2] / dStatistik[1];
        if (pZufall->Wert(0.0, 1.05) > q)
        {
            const CXPunkt groesse = pBesitzer->FeldZuBildschirmPunkt(pBesitzer->pkFeldGroesse);
            CXZeichnen* pZ = pDienste->GibZeichnen();
            for (int i = 0; i < 2; ++i)
            {
                const double x = pZufall->Wert(0.0, groesse.dX);
                const double y = pZufall->Wert(0.0, groesse.dY);
                if (pZ != nullptr)
                    pZ->FuegePixelHinzu(200, 109, 0, i + 1, CXPunkt(x, y), i == 0 ? 232 : 222);
            }
        }
    }

    // Bodies with bodies. The loop walks a copy of the list's pointers: the
    // pass adds bodies only at the list's front, behind the loop, and
    // removes none, so the copy meets the same pairs in the same order, and
    // the loop can ask for the memory of the bodies ahead.
    XYLauf xy(*this);
    const std::vector<CXAreaGrv*> vGrv(lstGrv.begin(), lstGrv.end());
    const std::size_t lGrv = vGrv.size();
    for (std::size_t a = 0; a < lGrv; ++a)
    {
        CXAreaGrv* A = vGrv[a];
        if (!NimmtTeil(A) || A->pGravImp == nullptr)
        {
            A->bRelativNeu = 1;
            continue;
        }
        for (std::size_t b = a + 1; b < lGrv; ++b)
        {
            if (b + 2 < lGrv)
                LadeKoerperVoraus(vGrv[b + 2]);
            if (b + 1 < lGrv)
                LadeTeileVoraus(vGrv[b + 1]);
            CXAreaGrv* B = vGrv[b];
            // A body that an earlier pair of this pass removed takes part in
            // no later pair: it would be removed, merged or counted again.
            if (!NimmtTeil(B) || !A->IstLebendig())
                continue;
            if (A->bGekoppelt != 0 && B->bGekoppelt != 0 && A->pKoppelHerr == B->pKoppelHerr)
                continue;
            switch (A->pGravImp->Wechselwirkung(B))
            {
            case CXMobGravImp::klErsterWeg: A->SetzeEntfernt(true); break;
            case CXMobGravImp::klZweiterWeg: B->SetzeEntfernt(true); break;
            case CXMobGravImp::klBeideWeg:
                A->SetzeEntfernt(true);
                B->SetzeEntfernt(true);
                break;
            case CXMobGravImp::klVereinigen:
                // The receiver merges the other at its next step.
                if (B->Typ() == CXAreaGrv::klMegaGravitator ? HatMaterie(B) : HatMaterie(A))
                {
                    if (B->Typ() == CXAreaGrv::klMegaGravitator)
                        B->lVerschmelzId = A->Id();
                    else
                        A->lVerschmelzId = B->Id();
                }
                else
                {
                    A->SetzeEntfernt(true);
                    B->SetzeEntfernt(true);
                }
                break;
            default: break;
            }
        }
    }
    xy.Ende();
    ZeitAbschnitt(pUhrB, dAbschnittZeit[0], bMessen);

    // Bodies with ships, both independent: a towed body's ship stands in
    // for it and meets the other ships itself.
    if (!lstMbl.empty())
        for (CXAreaGrv* A : lstGrv)
        {
            if (!NimmtTeil(A) || A->pGravImp == nullptr || !A->IstSelbststaendig())
                continue;
            for (CXAreaMbl* S : lstMbl)
            {
                if (!NimmtTeil(S) || S->IstImHyperRaum() || IstZielKreis(S) || !S->IstSelbststaendig() ||
                    !A->IstLebendig())
                    continue;
                switch (A->pGravImp->Wechselwirkung(S))
                {
                case CXMobGravImp::klErsterWeg: A->SetzeEntfernt(true); break;
                case CXMobGravImp::klZweiterWeg: Verschrotte(S); break;
                case CXMobGravImp::klBeideWeg:
                    A->SetzeEntfernt(true);
                    Verschrotte(S);
                    break;
                case CXMobGravImp::klVereinigen:
                    if (HatMaterie(A))
                        A->lSchluckId = S->Id();
                    else
                    {
                        Verschrotte(S);
                        A->SetzeEntfernt(true);
                    }
                    break;
                default: break;
                }
            }
        }
    ZeitAbschnitt(pUhrB, dAbschnittZeit[1], bMessen);

    if (auto* pEmitter = dynamic_cast<CXAnimCo*>(pAnimCo); pEmitter != nullptr)
        pEmitter->TruemmerGravitation(&lstGrv);

    // Bodies with balls. The pairs leave the ball list as it is, so each
    // body walks one copy of it.
    std::vector<CXAreaKug*> vKugeln;
    if (!lstKug.empty() && !lstGrv.empty())
    {
        vKugeln.assign(lstKug.begin(), lstKug.end());
        for (CXAreaGrv* A : lstGrv)
            if (NimmtTeil(A) && A->pGravImp != nullptr)
                A->pGravImp->WechselwirkungKugeln(vKugeln);
    }
    ZeitAbschnitt(pUhrB, dAbschnittZeit[2], bMessen);

    // Ships with ships.
    auto schiffNimmtTeil = [](CXAreaMbl* p)
    { return NimmtTeil(p) && !p->IstImHyperRaum() && !IstZielKreis(p) && p->pGravImp != nullptr; };
    for (auto itA = lstMbl.begin(); itA != lstMbl.end(); ++itA)
    {
        CXAreaMbl* A = *itA;
        if (!schiffNimmtTeil(A))
        {
            A->bRelativNeu = 1;
            continue;
        }
        for (auto itB = std::next(itA); itB != lstMbl.end(); ++itB)
        {
            CXAreaMbl* B = *itB;
            if (!schiffNimmtTeil(B) || !A->IstSelbststaendig() || !B->IstSelbststaendig())
                continue;
            switch (A->pGravImp->Wechselwirkung(B))
            {
            case CXMobGravImp::klErsterWeg: Verschrotte(A); break;
            case CXMobGravImp::klZweiterWeg: Verschrotte(B); break;
            case CXMobGravImp::klBeideWeg:
                Verschrotte(B);
                Verschrotte(A);
                break;
            // A crash into one scrap body: the first ship's next step
            // merges both.
            case CXMobGravImp::klVereinigen: A->lStossPartnerId = static_cast<std::int32_t>(B->Id()); break;
            default: break;
            }
        }
    }
    ZeitAbschnitt(pUhrB, dAbschnittZeit[3], bMessen);

    // Ships with balls; the ship pairs may have added particles.
    if (!lstKug.empty() && !lstMbl.empty())
    {
        vKugeln.assign(lstKug.begin(), lstKug.end());
        for (CXAreaMbl* S : lstMbl)
            if (schiffNimmtTeil(S))
                S->pGravImp->WechselwirkungKugeln(vKugeln);
    }
    ZeitAbschnitt(pUhrB, dAbschnittZeit[4], bMessen);
    BerechneGravFeldImTakt();
    ZeitAbschnitt(pUhrB, dAbschnittZeit[5], bMessen);
    if (bMessen && pUhrA != nullptr)
        dZeitKollision = pUhrA->Vergangen();
    return false;
}

CXPunkt& CXYphorinAreaObj::GravitationAm(CXPunkt& pkErgebnis, const CXPkt& pk, const bool& bKraft,
                                         const double& dMinAbstand)
{
    pkErgebnis = CXPunkt(pk.dX, pk.dY);
    pkErgebnis.dMasse = 0.0;
    pkErgebnis.dDrehung = 0.0;
    const double dMin = std::max(dMinAbstand, 15.0);
    const bool bMaterie = pBesitzer != nullptr && pBesitzer->bMaterie != 0;
    for (CXAreaGrv* p : lstGrv)
    {
        if (!NimmtTeil(p) || p->pGravImp == nullptr)
            continue;
        double reichweite = std::numeric_limits<double>::max();
        if (bMaterie && p->bMaterie != 0)
            reichweite = p->Typ() == CXAreaGrv::klAsteroid ? 15000.0
                         : p->Typ() == CXAreaGrv::klPlanet ? 60000.0
                                                           : 180000.0;
        p->pGravImp->WirkeAufPunkt(bKraft ? 1 : 0, dMin, reichweite, 1.0, pkErgebnis);
    }
    return pkErgebnis;
}
