/*
 * Ties a group of mobile bodies into a compound led by an owner, pBesitzer. Beginne makes the
 * owner the first entry of the member list. FuegeHinzu stores each further member as a polar
 * offset (direction, distance, relative angle) from a base point, which is pkZentrum with
 * bSchwerpunkt set and the owner's position otherwise. StelleMitgliederAuf and FuehreMitglieder
 * place members from those offsets, while BerechneSchwerpunkt and BerechneMasse keep centre,
 * radius and mass totals current. The dissolving methods act on the members and then call Loesche;
 * members carry bGekoppelt and pKoppelHerr pointing at the owner.
 */
#include "physics/CXKoppelung.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXZufall.h"
#include "foundation/LoescheObjektListe.h"
#include "foundation/Mathe.h"
#include "physics/CXMobile.h"
#include "physics/CXSpielPhysik.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{
// Owner type that BerechneSchwerpunkt exempts from spin changes. SchickeWerftSchiffeFort declares
// its own copy with the same value.
constexpr int klTypWerft = 1023;

// Frees each entry, then the list, and leaves the pointer null. A null pointer is left as it is.
void LoescheListe(std::list<CXKoppl*>*& p)
{
    if (p == nullptr)
        return;
    LoescheObjektListe(*p);
    delete p;
    p = nullptr;
}

// A missing list is written as the count 0, which LiesListe reads as nothing to load.
void SchreibeListe(CXBinOStream& ar, const std::list<CXKoppl*>* p)
{
    if (p == nullptr)
        ar.PutInt(0);
    else
        SchreibeObjektListe(ar, *p);
}

// Reads a count and then that many entries, appending each. For a count of 0 or less the pointer
// is left as it was, null or not. An existing list is appended to, not cleared.
void LiesListe(CXBinOStream& ar, std::list<CXKoppl*>*& p)
{
    std::int32_t n = 0;
    ar.GetInt(n);
    if (n <= 0)
        return;
    if (p == nullptr)
        p = new std::list<CXKoppl*>();
    LiesObjektEintraege<CXKoppl>(ar, n, [p](CXKoppl* k) { p->push_back(k); });
}
} // namespace

CXKoppelung::CXKoppelung() { SetzeVorgaben(); }

CXKoppelung::~CXKoppelung()
{
    // The members go free. The records kept to be handed back only go: their
    // bodies are linked through the member list, and one of them may have
    // left the store since it was taken over.
    Aufloesen();
    LoescheListe(pGemerkt);
}

// Resets owner, predecessor id, centre, totals and flags. The member lists are not touched.
void CXKoppelung::SetzeVorgaben()
{
    sKlassenName = "CXKoppelung";
    pBesitzer = nullptr;
    lVorgaengerId = 0;
    pkZentrum = CXPunkt();
    pkZentrumBild = CXPunkt();
    dKoppelMasse = dKoppelRelMasse = dKoppelRadius = dKoppelRadiusRel = 0.0;
    bFest = bSchwerpunkt = bMitDrehen = bTraktor = 0;
}

void CXKoppelung::Schreibe(CXBinOStream& ar)
{
    // Stream order: members, centre, centre image, four doubles, four flag bytes, predecessor id,
    // then the kept records. Lies reads exactly this order. Body pointers are set again after
    // loading by VerknuepfeNachLaden or BerechneMasse, which look bodies up by lMitgliedId.
    SchreibeListe(ar, pMitglieder);
    pkZentrum.Schreibe(ar);
    pkZentrumBild.Schreibe(ar);
    for (double d : {dKoppelMasse, dKoppelRelMasse, dKoppelRadius, dKoppelRadiusRel})
        ar.PutDouble(d);
    for (std::uint8_t b : {bFest, bSchwerpunkt, bMitDrehen, bTraktor})
        ar.PutByte(b);
    ar.PutInt(lVorgaengerId);
    SchreibeListe(ar, pGemerkt);
}

void CXKoppelung::Lies(CXBinOStream& ar)
{
    LiesListe(ar, pMitglieder);
    pkZentrum.Lies(ar);
    pkZentrumBild.Lies(ar);
    for (double* d : {&dKoppelMasse, &dKoppelRelMasse, &dKoppelRadius, &dKoppelRadiusRel})
        ar.GetDouble(*d);
    for (std::uint8_t* b : {&bFest, &bSchwerpunkt, &bMitDrehen, &bTraktor})
        ar.GetByte(*b);
    ar.GetInt(lVorgaengerId);
    LiesListe(ar, pGemerkt);
}

// Converts a field point to screen coordinates through the owner's area. With no owner or no area,
// the point is returned unchanged.
CXPunkt CXKoppelung::ZuBild(const CXPunkt& pk) const
{
    CXYphorinArea* pArea = pBesitzer != nullptr ? pBesitzer->pArea : nullptr;
    return pArea != nullptr ? pArea->FeldZuBildschirmPunkt(pk) : pk;
}

// Acts only while the owner still points at this coupling, so a call after the owner has let go
// does nothing. The dissolving methods call it as their last step.
void CXKoppelung::Loesche()
{
    if (pBesitzer != nullptr && pBesitzer->pKoppelung == this)
        pBesitzer->LoeseKoppelung();
}

// A null master is ignored. The owner becomes entry 0 of the member list, so MitgliedNr(0) returns
// it, and it is marked coupled to itself. The centre starts at the owner's position and image
// position.
void CXKoppelung::Beginne(CXMobile* pHerr)
{
    if (pHerr == nullptr)
        return;
    if (pMitglieder == nullptr)
        pMitglieder = new std::list<CXKoppl*>();
    pBesitzer = pHerr;
    auto* k = new CXKoppl(pHerr);
    pMitglieder->push_back(k);
    pHerr->bGekoppelt = 1;
    pHerr->pKoppelHerr = pHerr;
    pkZentrum = pHerr->Ort();
    pkZentrumBild = pHerr->BildOrt();
    // The totals hold the owner's own mass from the start, as the coupled
    // bodies read their masses from them.
    BerechneMasse();
}

// List, owner and member must all exist. bTraktor is taken even when the body turns out to be a
// member already. The other compound flags are overwritten by every successful add, so the latest
// call sets them for all members. After adding, every member is placed again and, with
// bSchwerpunkt set, the centre is recomputed.
void CXKoppelung::FuegeHinzu(CXMobile* pMitglied, const double& dRichtung, const double& dAbstand,
                             const double& dWinkel, const std::uint8_t& bFestNeu, const std::uint8_t& bSchwerpunktNeu,
                             const std::uint8_t& bMitDrehenNeu, const std::uint8_t& bEigenDrehung,
                             const std::uint8_t& bTraktorNeu)
{
    if (pMitglieder == nullptr || pBesitzer == nullptr || pMitglied == nullptr)
        return;
    bTraktor = bTraktorNeu;
    for (const CXKoppl* k : *pMitglieder)
        if (k != nullptr && k->pMobil == pMitglied)
            return;
    auto* k = new CXKoppl(pMitglied);
    k->dRichtung = dRichtung;
    k->dAbstand = dAbstand;
    k->dWinkelRel = dWinkel;
    pMitglied->bGekoppelt = 1;
    pMitglied->pKoppelHerr = pBesitzer;
    pMitglieder->push_back(k);
    bFest = bFestNeu;
    bSchwerpunkt = bSchwerpunktNeu;
    bMitDrehen = bMitDrehenNeu;
    pMitglied->bAutoDreh = bEigenDrehung;
    pMitglied->WirdVerbundMitglied();
    StelleMitgliederAuf();
    if (bSchwerpunkt != 0)
        BerechneSchwerpunkt();
}

// Keeps the body where it is: its offset is measured from the same base and angle that
// StelleMitgliederAuf uses. Example: owner angle 0.25 and member angle 1.0, outside tractor mode,
// give a stored relative angle of 0.75. The current compound flags are passed on unchanged.
void CXKoppelung::FuegeHinzu(CXMobile* pMitglied)
{
    if (pMitglied == nullptr || pBesitzer == nullptr)
        return;
    const CXPunkt basis = bSchwerpunkt != 0 ? pkZentrum : pBesitzer->Ort();
    const double w = bTraktor != 0 ? 0.0 : pBesitzer->dWinkel;
    FuegeHinzu(pMitglied, NormiereWinkel(basis.RichtungZu(pMitglied->Ort()) - w), basis.Abstand(pMitglied->Ort()),
               NormiereWinkel(pMitglied->dWinkel - w), bFest, bSchwerpunkt, bMitDrehen, pMitglied->bAutoDreh, bTraktor);
}

// Puts each member at the base plus its polar offset, turned by the owner's angle (0 in tractor
// mode), and sums the masses again. Example: masses 10 and 30 with dKontraktion 0.5 give
// dKoppelMasse 40 and dKoppelRelMasse 80.
void CXKoppelung::StelleMitgliederAuf()
{
    if (pMitglieder == nullptr || pBesitzer == nullptr)
        return;
    dKoppelMasse = dKoppelRelMasse = dKoppelRadius = dKoppelRadiusRel = 0.0;
    const CXPunkt basis = bSchwerpunkt != 0 ? pkZentrum : pBesitzer->Ort();
    const double w = bTraktor != 0 ? 0.0 : pBesitzer->dWinkel;
    for (CXKoppl* k : *pMitglieder)
    {
        CXMobile* m = k != nullptr ? k->pMobil : nullptr;
        if (m == nullptr)
            continue;
        CXPunkt pk(basis);
        pk.BewegePolar(k->dRichtung + w, k->dAbstand);
        m->CXMobGeo::SetzeOrt(pk);
        if (bTraktor == 0)
            m->SetzeWinkel(k->dWinkelRel + w, 1);
        m->pKoppelHerr = pBesitzer;
        m->bGekoppelt = 1;
        dKoppelMasse += m->dMasse;
    }
    const double kontraktion = pBesitzer->dKontraktion;
    dKoppelRelMasse = kontraktion != 0.0 ? dKoppelMasse / kontraktion : dKoppelMasse;
    // dKoppelRadius was zeroed above, so the relative radius stays 0 until BerechneSchwerpunkt
    // sets a radius.
    dKoppelRadiusRel = kontraktion * dKoppelRadius;
}

// Copies each member's position, mass, spin and radius into a point list and lets
// SchwerpunktDrehung compute centre, radius and spin W. With a single point, a mass sum of 0 or a
// failed call, centre and radius stay and W is 0. Each member's offset is then measured afresh
// from the centre, relative to the owner's angle.
void CXKoppelung::BerechneSchwerpunkt()
{
    if (pMitglieder == nullptr || pBesitzer == nullptr || bSchwerpunkt == 0)
        return;
    CXPkListe liste;
    for (const CXKoppl* k : *pMitglieder)
    {
        const CXMobile* m = k != nullptr ? k->pMobil : nullptr;
        if (m == nullptr)
            continue;
        auto* p = new CXPunkt(m->Ort().dX, m->Ort().dY);
        p->SetzeMasse(m->dMasse);
        p->SetzeDrehung(m->dDrehDx);
        p->SetzeRadius(m->dRadius);
        liste.HaengeAn(p);
    }
    double W = 0.0;
    if (liste.Anzahl() > 1)
    {
        double radius = dKoppelRadius;
        CXPunkt zentrum(pkZentrum);
        // A compound whose masses sum to 0 has no centre of mass: it keeps
        // its centre.
        double summe = 0.0;
        for (const CXKoppl* k : *pMitglieder)
            if (k != nullptr && k->pMobil != nullptr)
                summe += k->pMobil->dMasse;
        CXSpielPhysik physik;
        if (summe > 0.0 && physik.SchwerpunktDrehung(&liste, zentrum, W, radius))
        {
            pkZentrum = zentrum;
            dKoppelRadius = radius;
        }
        else
            W = 0.0;
    }
    pkZentrumBild = ZuBild(pkZentrum);
    const bool bWerft = pBesitzer->lArt == CXMobGeo::klArtMbl && pBesitzer->lTyp == klTypWerft;
    if (bTraktor == 0 && !bWerft)
        pBesitzer->dDrehDx = W < 1111.1 ? W : pBesitzer->ZufallsDrehung();
    for (CXKoppl* k : *pMitglieder)
    {
        const CXMobile* m = k != nullptr ? k->pMobil : nullptr;
        if (m == nullptr)
            continue;
        k->dAbstand = pkZentrum.Abstand(m->Ort());
        k->dRichtung = NormiereWinkel(pkZentrum.RichtungZu(m->Ort()) - pBesitzer->dWinkel);
        // A direction of 2π or more after normalising is stored as 0.
        if (k->dRichtung >= gdZweiPi)
            k->dRichtung = 0.0;
    }
}

void CXKoppelung::SetzeZentrum(const CXPunkt& pk)
{
    pkZentrum = pk;
    pkZentrumBild = ZuBild(pk);
}

// Places all members on each call. Without bSchwerpunkt the owner is first put on pkZentrum. The
// members are then placed around the base and take the owner's heading, speed, speed change and
// path length.
void CXKoppelung::FuehreMitglieder(const std::uint8_t& bPausiert)
{
    if (pMitglieder == nullptr || pBesitzer == nullptr)
        return;
    CXMobile* herr = pBesitzer;
    if (bSchwerpunkt == 0)
    {
        herr->CXMobGeo::SetzeOrt(pkZentrum);
        herr->pkBild = pkZentrumBild;
    }
    const CXPunkt basis = bSchwerpunkt != 0 ? pkZentrum : herr->Ort();
    const double h = herr->dRichtung;
    const double v = herr->dGeschwindigkeit;
    const double dv = herr->dGeschwindigkeitDelta;
    const double weg = herr->dWegStrecke;
    // Offsets shrink by the smaller of image scale and contraction. For example, scale 1.0 and
    // contraction 0.6 put a member stored 10 away at 6.
    const double s = std::min(herr->dBildMassstab, herr->dKontraktion);
    double A = bTraktor != 0 ? 0.0 : herr->dWinkel;
    const bool drehen = bMitDrehen != 0 && bTraktor == 0;
    // The owner's spin is added and the angle wrapped into (0, 2π]. For example, 6.0 plus 0.5
    // gives 6.5, which becomes about 0.217.
    if (drehen)
    {
        A += herr->dDrehDx;
        if (A <= 0.0)
            A += gdZweiPi;
        else if (A > gdZweiPi)
            A -= gdZweiPi;
    }
    for (CXKoppl* k : *pMitglieder)
    {
        CXMobile* m = k != nullptr ? k->pMobil : nullptr;
        if (m == nullptr)
            continue;
        CXPunkt pk(basis);
        pk.BewegePolar(k->dRichtung + A, k->dAbstand * s);
        m->CXMobGeo::SetzeOrtMitBild(pk);
        // In rotating compounds members turn with the compound. Otherwise an unpaused member with
        // bAutoDreh keeps its own spin.
        if (drehen)
            m->DreheImVerbund(bPausiert, k->dWinkelRel + A);
        else if (bPausiert == 0 && m->bAutoDreh != 0)
            m->SetzeWinkel(m->dWinkel + m->dDrehDx, 1);
        m->dRichtung = h;
        m->SetzeBetrag(v);
        m->dGeschwindigkeitDelta = dv;
        m->dWegStrecke = weg;
    }
}

// Resolves members with a null pMobil by their stored id in the owner's store, then sums the
// masses. dKoppelRadiusRel is 0 while the radius is not positive.
void CXKoppelung::BerechneMasse()
{
    if (pMitglieder == nullptr || pBesitzer == nullptr)
        return;
    dKoppelMasse = dKoppelRelMasse = 0.0;
    CXYphorinAreaObj* pObj = pBesitzer->GibObjekte();
    for (CXKoppl* k : *pMitglieder)
    {
        if (k == nullptr)
            continue;
        if (k->pMobil == nullptr && pObj != nullptr)
            k->pMobil = pObj->FindeObjektNachId(static_cast<std::uint32_t>(k->lMitgliedId));
        if (k->pMobil != nullptr)
            dKoppelMasse += k->pMobil->dMasse;
    }
    const double kontraktion = pBesitzer->dKontraktion;
    dKoppelRelMasse = kontraktion != 0.0 ? dKoppelMasse / kontraktion : dKoppelMasse;
    dKoppelRadiusRel = dKoppelRadius > 0.0 ? dKoppelRadius * kontraktion : 0.0;
}

// Called only from VerteileZustand after pMitglieder and pBesitzer were checked; it reads both
// without checks. It acts only for an owner of type klTypWerft outside tractor mode. Each member
// acted on must be a ship whose TreibWerkEtikett succeeds and reports running.
void CXKoppelung::SchickeWerftSchiffeFort()
{
    constexpr int klTypWerft = 1023;
    CXYphorinAreaObj* pObj = pBesitzer->GibObjekte();
    if (pBesitzer->Typ() != klTypWerft || bTraktor != 0 || pObj == nullptr)
        return;
    const auto vorgaenger = static_cast<std::uint32_t>(lVorgaengerId);
    for (const CXKoppl* k : *pMitglieder)
    {
        const CXMobile* m = k != nullptr ? k->pMobil : nullptr;
        bool laeuft = false;
        CXString sText;
        int lZeit = 0;
        if (m == nullptr || m->lArt != CXMobGeo::klArtMbl || !m->TreibWerkEtikett(laeuft, sText, lZeit) || !laeuft)
            continue;
        // The members taken over from another compound go back to it;
        // otherwise the ship leaves on its own.
        if (vorgaenger != 0 &&
            (pObj->FindeMblNachId(vorgaenger) != nullptr || pObj->FindeGrvNachId(vorgaenger) != nullptr))
            pObj->MeldePaarEreignis(pBesitzer->Id(), vorgaenger, 4);
        else
            pObj->MeldePaarEreignis(m->Id(), 0, 1);
    }
}

// Ship owners hand off to SchickeWerftSchiffeFort. Gravitational owners give every member the
// mass-weighted mean condition, and other kinds are left alone.
void CXKoppelung::VerteileZustand()
{
    if (pMitglieder == nullptr || pBesitzer == nullptr)
        return;
    if (pBesitzer->lArt == CXMobGeo::klArtMbl)
    {
        SchickeWerftSchiffeFort();
        return;
    }
    if (pBesitzer->lArt != CXMobGeo::klArtGrv)
        return;
    double summe = 0.0, gewichtet = 0.0;
    for (const CXKoppl* k : *pMitglieder)
        if (k != nullptr && k->pMobil != nullptr)
        {
            summe += k->pMobil->dMasse;
            gewichtet += k->pMobil->dMasse * k->pMobil->Zustand();
        }
    // A zero, negative or NaN mass sum leaves all conditions as they are.
    if (!(summe > 0.0))
        return;
    // Example: masses 1 and 3 with conditions 0.2 and 0.6 give (0.2 + 1.8) / 4 = 0.5 for both.
    const double z = gewichtet / summe;
    for (CXKoppl* k : *pMitglieder)
        if (k != nullptr && k->pMobil != nullptr)
            k->pMobil->SetzeZustand(z);
}

// Runs after loading, and only for a living owner with a store. For both lists, it looks up each
// record's lMitgliedId and, if that body is alive, links it back to the owner. Records whose body
// is missing or dead keep their pMobil unchanged.
void CXKoppelung::VerknuepfeNachLaden()
{
    if (pBesitzer == nullptr || !pBesitzer->IstLebendig())
        return;
    CXYphorinAreaObj* pObj = pBesitzer->GibObjekte();
    if (pObj == nullptr)
        return;
    for (std::list<CXKoppl*>* liste : {pMitglieder, pGemerkt})
    {
        if (liste == nullptr)
            continue;
        for (CXKoppl* k : *liste)
        {
            if (k == nullptr)
                continue;
            const auto id = static_cast<std::uint32_t>(k->lMitgliedId);
            CXMobile* m = pObj->FindeMblNachId(id) != nullptr ? pObj->FindeObjektNachId(id) : nullptr;
            if (m == nullptr)
                m = pObj->FindeObjektNachId(id);
            if (m == nullptr || !m->IstLebendig())
                continue;
            k->pMobil = m;
            m->bGekoppelt = 1;
            m->pKoppelHerr = pBesitzer;
        }
    }
}

// Clears bGekoppelt and pKoppelHerr on every linked member, then frees the records and the list.
// pGemerkt is left untouched.
void CXKoppelung::Aufloesen()
{
    if (pMitglieder == nullptr)
        return;
    for (CXKoppl* k : *pMitglieder)
    {
        if (k != nullptr && k->pMobil != nullptr)
        {
            k->pMobil->bGekoppelt = 0;
            k->pMobil->pKoppelHerr = nullptr;
        }
    }
    LoescheListe(pMitglieder);
}

// Pushes every member out from centre C by three quarters of its radius and gives it a kick along
// that line. It then calls VerbundGesprengt on the owner and finally Loesche. C is the centre of
// the owner's own master compound when there is one.
void CXKoppelung::SprengeAuseinander()
{
    if (pMitglieder == nullptr || pBesitzer == nullptr)
        return;
    CXMobile* herr = pBesitzer;
    CXPunkt C = herr->Ort();
    if (herr->pKoppelHerr != nullptr && herr->pKoppelHerr->pKoppelung != nullptr)
        C = herr->pKoppelHerr->pKoppelung->pkZentrum;
    const double c = herr->pArea != nullptr ? herr->pArea->dC : CXYphorinArea::kdC;
    // With c = 1000, vmax is 2.75. With a total mass of 100, P is 27.5.
    const double vmax = 0.25 * 0.011 * c;
    const double P = 0.1 * vmax * (herr->bGekoppelt != 0 ? dKoppelMasse : herr->dMasse);
    for (CXKoppl* k : *pMitglieder)
    {
        CXMobile* m = k != nullptr ? k->pMobil : nullptr;
        if (m == nullptr)
            continue;
        const double d = C.RichtungZu(m->Ort());
        CXPunkt pk(m->Ort());
        pk.BewegePolar(d, 0.75 * m->dRadius);
        m->CXMobGeo::SetzeOrt(pk);
        m->bEinschlagKlang = 1;
        // No kick for a massless member.
        const double kick = m->dMasse > 0.0 ? std::min(P / m->dMasse, vmax) : 0.0;
        m->SetzeBewegungAusVektoren(m->dGeschwindigkeit, m->dRichtung, kick, d);
    }
    herr->VerbundGesprengt();
    Loesche();
}

// Ship members are revived, cleared of their removal flags and given VerbundZerstoert. Every other
// member is marked removed, and Loesche runs last.
void CXKoppelung::LoeseBeiZerstoerung()
{
    if (pMitglieder == nullptr)
        return;
    for (CXKoppl* k : *pMitglieder)
    {
        CXMobile* m = k != nullptr ? k->pMobil : nullptr;
        if (m == nullptr)
            continue;
        if (m->lArt == CXMobGeo::klArtMbl)
        {
            // Ships come back to life and are asked to be scrapped: their
            // next step turns them into scrap bodies.
            m->SetzeZerstoert(false);
            m->bAufgeloest = 0;
            m->bEntfernt = 0;
            m->VerbundZerstoert();
        }
        else
            m->SetzeEntfernt(true);
    }
    Loesche();
}

// Sets bAufgeloest on every linked member, then calls Loesche.
void CXKoppelung::EntferneMitglieder()
{
    if (pMitglieder == nullptr)
        return;
    for (CXKoppl* k : *pMitglieder)
        if (k != nullptr && k->pMobil != nullptr)
            k->pMobil->bAufgeloest = 1;
    Loesche();
}

// Walks members in list order. A member that owns a coupling and is coupled sets the origin Q and
// push radius R for those after it, and is not moved itself; before the first such member, Q is
// (0,0) and R is 0. Each other member gets pkOrg moved R outward from Q and a velocity of v along
// the same direction. That velocity is scaled by a random factor when a random source exists.
void CXKoppelung::StreueMitglieder(const double& v)
{
    if (pMitglieder == nullptr)
        return;
    CXPunkt Q(0.0, 0.0);
    double R = 0.0;
    CXAreaDienste* pDienste = pBesitzer != nullptr ? pBesitzer->GibDienste() : nullptr;
    CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    for (CXKoppl* k : *pMitglieder)
    {
        CXMobile* m = k != nullptr ? k->pMobil : nullptr;
        if (m == nullptr)
            continue;
        if (m->pKoppelung != nullptr && m->bGekoppelt != 0)
        {
            Q = m->Ort();
            // R is at least 15. For example, a display extent of 20 gives 7, which is raised to
            // 15.
            R = std::max(0.35 * m->dAnzeigeAusdehnung, 15.0);
            continue;
        }
        const double d = Q.RichtungZu(m->Ort());
        m->pkOrg.BewegePolar(d, R);
        const double f = v * (pZufall != nullptr ? pZufall->Wert(0.85, 0.3) : 1.0);
        m->AddiereGeschwindigkeit(f * CosExakt(d), f * SinExakt(d));
    }
    Loesche();
}

// Counts from 0 in list order, null entries included. Returns null for a negative or too large n,
// a missing list or owner, or an owner that is not alive.
CXMobile* CXKoppelung::MitgliedNr(const int& n) const
{
    if (pMitglieder == nullptr || pBesitzer == nullptr || !pBesitzer->IstLebendig() || n < 0)
        return nullptr;
    int i = 0;
    for (CXKoppl* k : *pMitglieder)
        if (i++ == n)
            return k != nullptr ? k->pMobil : nullptr;
    return nullptr;
}

// n = 0 fires every eligible member; n > 0 fires only the n-th eligible one and returns. Eligible
// means a ship that is not the owner and whose lAnzeigeZeit is below 1. Example: with eligible
// ships A, B and C, n = 2 fires only B.
void CXKoppelung::FeuereMitglieder(const int& n)
{
    if (pMitglieder == nullptr)
        return;
    int i = 0;
    for (CXKoppl* k : *pMitglieder)
    {
        CXMobile* m = k != nullptr ? k->pMobil : nullptr;
        if (m == nullptr || m == pBesitzer || m->lArt != CXMobGeo::klArtMbl || m->lAnzeigeZeit >= 1)
            continue;
        ++i;
        if (n != 0 && n != i)
            continue;
        m->FeuereWaffen(0, 1);
        if (n != 0)
            return;
    }
}
