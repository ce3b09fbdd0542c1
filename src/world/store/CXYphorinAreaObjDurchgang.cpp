// The five simulation passes of an area frame: couplings and census,
// collisions, move, post-move, and clean-up with drawing and statistics.

#include "world/store/CXYphorinAreaObj.h"

#include "foundation/CXZeit.h"
#include "foundation/CXZufall.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXPeilMessung.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAnimCo.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXKoppelung.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
// Event flag n at index n - 1, event counter n at index n - 1.
constexpr int klFlaggeKeinZielKreisAktiv = 12;
constexpr int klFlaggeAlleZielKreiseSignal = 13;
constexpr int klFlaggeAlleNamenKreiseSignal = 14;
constexpr int klZaehlerAnzeige = 2;
constexpr int klZaehlerMarkiertMbl = 0;
constexpr int klZaehlerMarkiertGrv = 1;
constexpr std::uint32_t klMinAlter = 255;
constexpr int klTypZielKreis = 1035;
constexpr int klTypWerft = 1023;

bool NimmtTeil(const CXMobile* p) { return p->IstLebendig() && p->lAlter > klMinAlter; }

bool IstZielKreis(const CXMobile* p) { return p->Typ() == klTypZielKreis; }

// A named target circle: its name begins and ends with "__".
bool IstNamensKreis(const CXString& s) { return s.Left(2) == "__" && s.Right(2) == "__"; }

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
            else if (p->bErschienen != 0)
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
            else if (p->bErschienen != 0)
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

    // Bodies with ships.
    if (!lstMbl.empty())
        for (CXAreaGrv* A : lstGrv)
        {
            if (!NimmtTeil(A) || A->pGravImp == nullptr)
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

// ---------------------------------------------------------------- pass 3

bool CXYphorinAreaObj::BewegungsDurchgang(const bool& bPausiert)
{
    const bool bMessen = pBesitzer != nullptr && pBesitzer->bZeitMessung != 0;
    if (bMessen && pUhrA != nullptr)
        pUhrA->Neustart();
    else
        dZeitBewegung = 0.0;
    for (auto [pId, pRest] : {std::pair{&ulInnenId, &lInnenRest}, std::pair{&ulAussenId, &lAussenRest}})
    {
        if (*pRest > 0)
            --*pRest;
        else
            *pId = 0, *pRest = 0;
    }
    if (lEffektSperre > 0)
        --lEffektSperre;
    lKugelnNeu = 0;

    // The view follows the Z-marked object.
    if (CXMobile* z = aMarkCache[klMarkeZ].pObjekt; z != nullptr && pBesitzer != nullptr)
    {
        CXPunkt pk(z->Ort());
        if (!bPausiert)
            pk.BewegePolar(z->dRichtung, z->dGeschwindigkeit);
        pk.SetzeXYZ(pk.dX + pBesitzer->pkFolgeVersatz.dX, pk.dY + pBesitzer->pkFolgeVersatz.dY,
                    pk.dZ + pBesitzer->pkFolgeVersatz.dZ);
        pBesitzer->ZentriereAnsicht(pk, false);
    }
    lZerfallZaehler = 0;

    const std::uint8_t bP = bPausiert ? 1 : 0;
    for (CXAreaGrv* p : lstGrv)
    {
        PruefeRadar(p);
        if (!bPausiert)
            p->PruefeRand();
        if (p->bZerstoert != 0)
            continue;
        if (p->lAlter > p->Id())
            p->SchrittGrv(bP, lZerfallZaehler);
        else if (p->lAlter == p->Id())
        {
            p->bErschienen = 1;
            ++p->lAlter;
            p->SchrittGrv(bP, lZerfallZaehler);
        }
        else
            ++p->lAlter;
    }
    for (CXAreaMbl* p : lstMbl)
    {
        if (p->bSpielerMbl != 0)
            p->SetzeErfasst(1);
        else
            PruefeRadar(p);
        // A ship in hyperspace only counts down.
        if (p->IstImHyperRaum())
        {
            p->SchrittHyperRaum(bPausiert);
            continue;
        }
        if (!bPausiert || (pBesitzer != nullptr && pBesitzer->lRandModus == 4))
            p->PruefeRand();
        if (p->bZerstoert == 0)
            p->Schritt(bP);
    }
    for (CXAreaKug* k : lstKug)
    {
        if (!bPausiert)
            k->PruefeRand();
        if (k->bZerstoert == 0)
            k->Schritt(bP);
    }
    for (CXAreaBoj* b : lstBoj)
    {
        if (b->bZerstoert == 0)
            b->Schritt(bP);
    }
    if (auto* pEmitter = dynamic_cast<CXAnimCo*>(pAnimCo); pEmitter != nullptr)
        pEmitter->Schritt();
    if (bMessen && pUhrA != nullptr)
        dZeitBewegung = pUhrA->Vergangen();
    return true;
}

// ---------------------------------------------------------------- pass 4

bool CXYphorinAreaObj::NachBewegungsDurchgang()
{
    for (CXAreaGrv* p : lstGrv)
    {
        p->lKollisionsWarnung = 0;
        if (p->bZerstoert == 0 && p->IstSelbststaendig())
            p->AktualisiereMarken();
    }
    for (CXAreaMbl* p : lstMbl)
    {
        p->lKollisionsWarnung = 0;
        if (!p->IstImHyperRaum() && p->IstSelbststaendig())
            p->AktualisiereMarken();
    }
    if (auto* pPeil = dynamic_cast<CXPeilMessung*>(pPeilMessung); pPeil != nullptr && pPeil->bPeilAnzeige != 0)
        pPeil->Berechne();
    auto* pVorschau = dynamic_cast<CXGrvFlugbahn*>(pFlugbahn);
    if (pVorschau != nullptr && pVorschau->bAnzeige != 0 && pBesitzer != nullptr && pBesitzer->ulBildZaehler > 1)
        pVorschau->Aktualisiere();
    for (CXAreaGrv* p : lstGrv)
        if (p->bZerstoert == 0 && (p->pMark == nullptr || p->pMark->bZMark == 0))
            p->BeobachteUmlauf();
    // The area runs this pass only in unpaused frames.
    for (CXAreaMbl* p : lstMbl)
        if (p->bZerstoert == 0)
        {
            p->KonvoiZielFeuer();
            p->AutoZielFeuer();
        }
    return true;
}

// ---------------------------------------------------------------- pass 5

void CXYphorinAreaObj::MasseStatistik(CXMobile* p, const bool& bStatistik, double* pBox)
{
    const bool bHerr = p->bGekoppelt != 0 && p->pKoppelung != nullptr;
    const double M0 = bHerr ? p->pKoppelung->dKoppelMasse : p->dMasse;
    const double Mr = bHerr ? p->pKoppelung->dKoppelRelMasse : p->dRelMasse;
    dStatistik[2] += M0;
    dStatistik[3] += Mr;
    const CXPunkt& o = p->Ort();
    if (p->IstErfasst())
    {
        const bool bMarkiert = p->pMark != nullptr && p->pMark->bMarkiert != 0;
        for (int b = 0; b < (bMarkiert ? 2 : 1); ++b)
        {
            double* box = pBox + 4 * b;
            box[0] = std::min(box[0], o.dX);
            box[1] = std::min(box[1], o.dY);
            box[2] = std::max(box[2], o.dX);
            box[3] = std::max(box[3], o.dY);
        }
    }
    dStatistik[16] += o.dX * M0;
    dStatistik[17] += o.dY * M0;
    if (!bStatistik)
        return;
    dStatistik[4] += std::cos(p->dRichtung) * p->dGeschwindigkeit * Mr;
    dStatistik[5] += std::sin(p->dRichtung) * p->dGeschwindigkeit * Mr;
    if (p->lArt != CXMobGeo::klArtMbl || p->bAutoDreh != 0)
        dStatistik[6] += 0.5 * M0 * p->dRadius * p->dRadius * p->dDrehDx;
    dStatistik[7] = std::max(dStatistik[7], std::fabs(p->dGeschwindigkeitDelta));
}

void CXYphorinAreaObj::BehalteSpur(CXMobile* p)
{
    CXMark* m = p->pMark;
    if (m == nullptr || m->bMarkiert == 0 || m->bSpurArt1 == 0 || p->pGeoSpr == nullptr)
        return;
    if (p->IstSelbststaendig())
        p->MerkeSpurPunkt();
    CXYpGeoSpr* g = p->pGeoSpr;
    g->bKoerperLebt = 0;
    p->GibGeoSprFrei(0);
    lstSpuren.push_back(g);
}

void CXYphorinAreaObj::ZeichneVerblassendeSpuren()
{
    if (pBesitzer == nullptr || pBesitzer->bMarken == 0 || lstSpuren.empty() || pMarks == nullptr)
        return;
    const bool bSechster = pBesitzer->ulBildZaehler % 6 == 0;
    for (auto it = lstSpuren.begin(); it != lstSpuren.end() && pMarks->bSpurArt1 != 0;)
    {
        auto* g = dynamic_cast<CXYpGeoSpr*>(*it);
        CXYpPkDepot* s = g != nullptr ? g->pSpur : nullptr;
        const int n = s != nullptr ? s->Anzahl() : 0;
        if (n > 0)
        {
            const int lModus = g->bKoerperLebt == 0 ? 2 : 0;
            s->ZeichneSpur(pBesitzer, nullptr, &g->cSpurFarbe1, &g->cSpurFarbe2, &lModus);
        }
        if (bSechster)
        {
            if (n > 1)
                s->SetzeKapazitaet(n - 1);
            else
            {
                delete *it;
                it = lstSpuren.erase(it);
                continue;
            }
        }
        ++it;
    }
}

bool CXYphorinAreaObj::AufraeumDurchgang(const bool& bPausiert, const bool& bLaeuft)
{
    CXYphorinArea* pArea = pBesitzer;
    const bool bMessen = pArea != nullptr && pArea->bZeitMessung != 0;
    const bool bStatistik = pArea != nullptr && (pArea->bStatistik != 0 || bMessen);
    if (bMessen && pUhrA != nullptr)
        pUhrA->Neustart();
    else
        dZeitAufraeumen = 0.0;
    (void)bPausiert;

    // Path crossings of the previews.
    auto* pVorschau = dynamic_cast<CXGrvFlugbahn*>(pFlugbahn);
    if (pMarks != nullptr && pArea != nullptr && pArea->bMarken != 0 && pVorschau != nullptr &&
        pVorschau->bAnzeige != 0)
    {
        int lErgebnis = 0;
        pVorschau->PruefeBahnKreuzungen(nullptr, lErgebnis);
    }

    const CXPunkt o = pArea != nullptr ? pArea->pkFeldOrg : CXPunkt();
    const CXPunkt ende =
        pArea != nullptr ? CXPunkt(o.dX + pArea->pkFeldGroesse.dX, o.dY + pArea->pkFeldGroesse.dY) : CXPunkt();
    double box[8] = {ende.dX, ende.dY, o.dX, o.dY, ende.dX, ende.dY, o.dX, o.dY};
    // Momentum, spin and speed change are only kept while the statistics
    // are on; otherwise the last values stay.
    dStatistik[2] = dStatistik[3] = dStatistik[16] = dStatistik[17] = 0.0;
    if (bStatistik)
        dStatistik[4] = dStatistik[5] = dStatistik[6] = dStatistik[7] = 0.0;
    bEreignis[klFlaggeKeinZielKreisAktiv] = bEreignis[klFlaggeAlleZielKreiseSignal] =
        bEreignis[klFlaggeAlleNamenKreiseSignal] = 1;
    lEreignisZaehler[klZaehlerAnzeige] = 0;
    pkBezug.KopierePunkt(gpkUngesetzt);
    pkBezug.lArt = 0;

    std::int32_t nMbl = 0, nZielKreise = 0, nKoppelMbl = 0, nGezeichnet = 0, nBoj = 0, nKug = 0;
    std::int32_t nTyp[4] = {}, nTypGezeichnet[4] = {};

    for (auto it = lstMbl.begin(); it != lstMbl.end();)
    {
        CXAreaMbl* p = *it++;
        // A ship in hyperspace is neither counted, drawn nor removed.
        if (p->IstImHyperRaum())
        {
            p->ZeichneHyperRaumZeit();
            continue;
        }
        if (p->bZerstoert != 0)
        {
            BehalteSpur(p);
            EntferneMbl(p->Id());
            continue;
        }
        const bool bSichtbar = p->IstErfasst() && p->bErschienen != 0;
        if (p->IstLebendig() && p->IstSelbststaendig())
            MasseStatistik(p, bStatistik, box);
        if (IstZielKreis(p))
        {
            ++nZielKreise;
            if (p->bAktiv != 0)
                bEreignis[klFlaggeKeinZielKreisAktiv] = 0;
            if (p->bWerft == 0)
            {
                bEreignis[klFlaggeAlleZielKreiseSignal] = 0;
                if (IstNamensKreis(p->sName))
                    bEreignis[klFlaggeAlleNamenKreiseSignal] = 0;
            }
        }
        else
        {
            ++nMbl;
            if (p->bGekoppelt != 0 && p->pKoppelung != nullptr)
            {
                ++nKoppelMbl;
                if (p->bErschienen != 0)
                    ++nGezeichnet;
            }
        }
        // A target circle that is not done yet is drawn even when the radar
        // has not found it.
        if (bSichtbar || (IstZielKreis(p) && p->bWerft == 0 && p->bErschienen != 0))
            p->Zeichne();
    }
    if (nZielKreise == 0)
        bEreignis[klFlaggeKeinZielKreisAktiv] = bEreignis[klFlaggeAlleZielKreiseSignal] =
            bEreignis[klFlaggeAlleNamenKreiseSignal] = 0;

    for (auto it = lstGrv.begin(); it != lstGrv.end();)
    {
        CXAreaGrv* p = *it++;
        if (p->bZerstoert != 0)
        {
            BehalteSpur(p);
            EntferneGrv(p->Id());
            continue;
        }
        if (p->IstLebendig() && p->IstSelbststaendig())
            MasseStatistik(p, bStatistik, box);
        const int t = p->Typ();
        if (t >= 0 && t <= 3)
            ++nTyp[t];
        if (p->IstErfasst() && p->bErschienen != 0)
        {
            p->Zeichne();
            // Drawn counts only what the body drew: shown and in the view.
            if (p->bZeigen == 1 && p->bImBild == 1)
            {
                ++nGezeichnet;
                if (t >= 0 && t <= 3)
                    ++nTypGezeichnet[t];
            }
        }
    }

    // Particle thinning when the frame runs late.
    const int L = pArea != nullptr ? pArea->lLetzterLeerlauf : 25;
    const std::int32_t N = lAnzahlKug;
    int lJeden = 0;
    bool bZufall = false;
    if (L >= 2 || !bLaeuft)
        lJeden = 0;
    else if (N <= 1600 && L >= -2)
        lJeden = 13;
    else if (N <= 2400 && L >= -8)
        lJeden = 7;
    else if (N <= 4800 && L >= -12)
        lJeden = 3;
    else
        bZufall = true;
    CXAreaDienste* pDienste = pArea != nullptr ? pArea->GibDienste() : nullptr;
    CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    for (auto it = lstKug.begin(); it != lstKug.end();)
    {
        CXAreaKug* k = *it;
        if (k->bZerstoert != 0)
        {
            // A cannon ball destroyed while shown leaves an ejection spray;
            // one that expired has hidden itself in its own step.
            if (k->Typ() < 10000 && k->bErschienen != 0 && k->bZeigen != 0 && pDienste != nullptr)
                pDienste->Ausstoss(k);
            if (k->Typ() < 10000 && mapKug.count(k->Id()) != 0)
            {
                ++it;
                EntferneKug(k->Id());
            }
            else
            {
                it = lstKug.erase(it);
                delete k;
            }
            continue;
        }
        ++it;
        ++nKug;
        k->Zeichne();
        if (k->Typ() >= 10000 && k->lKugelAlter >= 0)
        {
            if (bZufall)
            {
                if (pZufall != nullptr && pZufall->Naechster() > 66.0)
                    k->lLebensdauer = 0;
            }
            else if (lJeden > 0 && k->lTakt % static_cast<std::uint32_t>(lJeden) == 1)
                k->lLebensdauer -= k->lLebensdauer / 4;
        }
    }
    for (auto it = lstBoj.begin(); it != lstBoj.end();)
    {
        CXAreaBoj* b = *it++;
        if (b->bZerstoert != 0)
        {
            EntferneBoj(b->Id());
            continue;
        }
        ++nBoj;
        b->Zeichne();
    }
    ZeichneGravFeld();
    if (auto* pEmitter = dynamic_cast<CXAnimCo*>(pAnimCo); pEmitter != nullptr && pEmitter->Emittiere() > 7)
        lEffektSperre += klEffektSperreGrenze;

    ZeichneVerblassendeSpuren();
    if (auto* pPeil = dynamic_cast<CXPeilMessung*>(pPeilMessung);
        pPeil != nullptr && pPeil->bPeilAnzeige != 0 && pArea != nullptr && pArea->bMarken != 0)
        pPeil->ZeichneTafeln();

    // Census and statistics.
    lAnzahlMegaGrav = nTyp[3];
    lAnzahlGravitatoren = nTyp[2];
    lAnzahlPlaneten = nTyp[1];
    lAnzahlAsteroiden = nTyp[0];
    lAnzahlGrv = nTyp[0] + nTyp[1] + nTyp[2] + nTyp[3];
    lAnzahlKoppelMbl = nKoppelMbl;
    lAnzahlMbl = nMbl;
    lAnzahlZielKreise = nZielKreise;
    lAnzahlBoj = nBoj;
    lAnzahlKug = nKug;
    lAnzahlLebendig = lAnzahlGrv + nKug + nBoj + nZielKreise + nMbl;
    lAnzahlGezeichnet = nGezeichnet;
    lGezeichnetMegaGrav = nTypGezeichnet[3];
    lGezeichnetGravitatoren = nTypGezeichnet[2];
    lGezeichnetPlaneten = nTypGezeichnet[1];
    lGezeichnetAsteroiden = nTypGezeichnet[0];
    std::fill(std::begin(lZaehlReserve), std::end(lZaehlReserve), 0);
    for (int i = 0; i < 8; ++i)
        dStatistik[8 + i] = box[i];
    if (bStatistik)
    {
        if (!(dStatistik[1] > 0.0))
            dStatistik[1] = dStatistik[2];
        else
            dStatistik[0] = dStatistik[2] / dStatistik[1];
    }
    if (bMessen && pUhrA != nullptr)
        dZeitAufraeumen = pUhrA->Vergangen();
    return true;
}
