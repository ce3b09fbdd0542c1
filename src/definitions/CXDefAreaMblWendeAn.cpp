// Building a ship from its type definition: the definition hands the ship
// its values and builds the parts the ship will own.

#include "definitions/CXDefAreaMbl.h"

#include "definitions/CXAreaMblAbteilungen.h"
#include "definitions/CXDefAreaMblTankerKwTw.h"
#include "physics/CXKoppelung.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{

// Depth limit for nested members: the shared counter rises while a member is being built, and once
// it reaches 8, further member entries are skipped instead of built.
constexpr int klMaxMitgliedTiefe = 8;

// The impulse of one frame at the engine's largest mass flow on a resting
// ship of mass M.
double SchubMax(CXAreaMbl& s, const CXAreaMblTreibWerk& tw)
{
    // Worked without a physics object: dm 1, v 10 and M 9 give vNeu = 2·1·10/10 = 2 and a result
    // of 2·9 = 18. M is read as it stands, so callers run BerechneMasse first.
    const double M = s.dMasse;
    const double v = tw.dAStromVg;
    const double dm = tw.dAstmMMax;
    double vNeu = 0.0;
    if (CXSpielPhysik* pPhysik = s.Physik())
    {
        // With a physics object, the collision of the flow as the moving body with the resting
        // ship is computed there, and the ship's speed afterwards is read back.
        pPhysik->ElastischerStoss1D(v, dm, 0.0, M);
        vNeu = pPhysik->StossErgebnis2();
    }
    else if (std::fabs(dm + M) > 1e-10)
        vNeu = 2.0 * dm * v / (dm + M);
    // A non-finite or negligible speed counts as no thrust at all.
    if (!std::isfinite(vNeu) || std::fabs(vNeu) < 1e-9)
        vNeu = 0.0;
    return vNeu * M;
}

// A new ship of the type, named and placed, registered; null when it could
// not be built or is dead already.
CXAreaMbl* ErzeugeMitglied(CXAreaMbl& herr, const MitgliedEintrag& e)
{
    // The member gets the master's area and party and the type named in the entry.
    auto* p = new CXAreaMbl(herr.pArea, herr.lPartei, e.sTypName);
    if (!p->IstLebendig())
    {
        // A ship that could not be built was never registered.
        delete p;
        return nullptr;
    }
    p->SetzeName(e.sMitgliedName);
    // Position, direction and speed come from the master, so the member starts where the master is
    // and moves with it.
    p->SetzeOrt(herr.Ort());
    p->SetzeRichtung(herr.Richtung());
    p->SetzeGeschwindigkeit(herr.Geschwindigkeit());
    if (!p->IstLebendig())
        return nullptr;
    return p;
}

} // namespace

void CXDefAreaMbl::WendeAn(CXAreaMbl* pSchiff)
{
    if (pSchiff == nullptr)
        return;
    CXAreaMbl& s = *pSchiff;
    // A definition without owner adopts the object store of the first ship applied to it.
    if (pBesitzer == nullptr)
        pBesitzer = s.GibObjekte();
    CXYphorinArea* pArea = s.pArea;

    s.lTyp = lTyp;
    s.WendeTypVorgabenAn(lTyp, 1);
    // -1 means take the ship's value; the definition's own field keeps it, so later ships get the
    // level and layer of the first ship applied.
    if (lEbene == -1)
        lEbene = s.lEbene;
    if (lLayer == -1)
        lLayer = s.lLayer;
    s.bMaterie = bMaterie;
    s.SetzeRadius(dGroesse * dRadiusFaktor);
    // Worked: dGroesse 10, dMaxRadius 12 and factor 1.5 give radius 15 and margin 3; a max radius
    // below the size gives margin 0, never a negative one.
    const double rand = std::max((dMaxRadius - dGroesse) * dRadiusFaktor, 0.0);
    s.dRadiusZusatz = rand;
    s.dAnzeigeAusdehnung = (rand + s.dRadius) * s.dBildMassstab;

    if (lTyp == CXAreaMbl::klTypZielKreis)
        s.SetzeErfasst(1);
    else
    {
        s.dRadarRadiusPowFak = dRadarRadiusPowFak;
        const double r = std::min(s.dRadius, 15.0);
        // The radius is capped at 15, so r² ≤ 225. Worked: factor 10 gives 2250, raised to the
        // floor 4500; factor 30 gives 6750; a factor of 0 or below gives no radar.
        s.dRadarRadius = dRadarRadiusPowFak > 0.0 ? std::max(4500.0, r * r * dRadarRadiusPowFak) : 0.0;
        if (pArea != nullptr)
            s.SetzeErfasst(pArea->bRadar == 0 ? 1 : 0);
    }
    s.bAutoDreh = bAutoDreh;

    if (dHulleVolumen > 0.0)
    {
        // Any existing hull is replaced, and the mass is recomputed because compartments and
        // SchubMax read it later.
        delete s.pHulle;
        s.pHulle = new CXAreaMblHulle();
        s.pHulle->Initialisiere(pSchiff, lHulleArt, dHulleAbmessung1, dHulleAbmessung2, dHulleVolumen);
        s.BerechneMasse();
    }
    // Empty definition texts keep the ship's own.
    if (!sInfo1.IsEmpty())
        s.sInfo1 = sInfo1;
    if (!sInfo2.IsEmpty())
        s.sInfo2 = sInfo2;
    if (!sKurzName.IsEmpty())
        s.sKurzName = sKurzName;
    // A stored spin of 1111.1 or more picks a random one; likewise a hit effect of 0 or below
    // picks a random one.
    s.dDrehDx = dDrehDx < 1111.1 ? dDrehDx : s.ZufallsDrehung();
    s.CXMobGeo::SetzeZustand(dZustand);
    s.dTrefferEffekt = dTrefferEffekt > 0.0 ? dTrefferEffekt : s.ZufallsTrefferEffekt();
    s.dAutoReparatur = dAutoReparatur;
    s.SetzeEmpfindlichkeit(dStossKM);
    for (CXPkListe* pUmriss : pUmrisse)
        if (pUmriss != nullptr)
            s.FuegeUmrissHinzu(new CXPkListe(pUmriss));
    if (pHauptUmriss != nullptr)
        s.SetzeUmriss(pHauptUmriss, 1);

    const CXAreaDienste* pDienste = s.GibDienste();
    // No services at all counts as overload.
    const bool ueberlast = pDienste == nullptr || pDienste->UeberlastFuerTreibWerke();
    const bool haltReserve = pArea != nullptr && pArea->bTankReserve != 0;

    if (dAbteilungenGroesse > 0.0)
    {
        delete s.pAbteilungen;
        s.pAbteilungen = new CXAreaMblAbteilungen();
        // Compartments take the hull's density, or 0 without a hull, so the hull must be built
        // first.
        s.pAbteilungen->Initialisiere(pSchiff, dAbteilungenGroesse, dAbteilungenFaktor, s.Katalog(),
                                      s.pHulle != nullptr ? s.pHulle->dDichte : 0.0, s.dRadius);
        s.BerechneMasse();
    }
    // A plant is added only when the ship has none, so applying the definition again keeps the
    // existing one.
    if (lKraftWerkArt >= 0 && pKraftWerkTankZellen != nullptr && s.pKraftWerk == nullptr)
    {
        s.pKraftWerk = new CXAreaMblKraftWerk(
            pSchiff, lKraftWerkArt, dKraftWerkGroesse, dKraftWerkVolumen, dTankZellVolumen, dTankStoffVolumen,
            haltReserve, 100, KopierePunktListe(pKraftWerkTankZellen), sKraftWerkName,
            KopiereTextListe(pKraftWerkTexte), dAkkuZellGroesse, dAkkuDefWert, dAkkuZellVolumen,
            KopierePunktListe(pAkkuZellen), sAkkuName, KopiereTextListe(pAkkuZellBilder), 100);
        s.BerechneMasse();
        // An engine built earlier is re-rated because the plant changed the mass.
        if (s.pTreibWerk != nullptr)
            s.pTreibWerk->dSchubMax = SchubMax(s, *s.pTreibWerk);
    }
    if (lTreibWerkArt >= 0 && pDuesen != nullptr && pTreibWerkTankZellen != nullptr)
    {
        s.dSchubWinkel = dSchubWinkel;
        // Without a plant no engine is built, though the thrust angle is still taken.
        if (s.FindeKraftWerk() != nullptr && s.pTreibWerk == nullptr)
        {
            s.pTreibWerk = new CXAreaMblTreibWerk(
                pSchiff, lTreibWerkArt, dDuesenGroesse, dDuesenLaenge, dDuesenVolumen, KopierePunktListe(pDuesen),
                sTreibWerkName, KopiereTextListe(pDuesenBilder), dTreibWerkTankZellVolumen, dTreibWerkTankStoffVolumen,
                KopierePunktListe(pTreibWerkTankZellen), sTankName, KopiereTextListe(pTreibWerkTankZellBilder),
                ueberlast, haltReserve, 100);
            s.bFolgeFlugrichtung = 0;
            s.BerechneMasse();
            s.pTreibWerk->dSchubMax = SchubMax(s, *s.pTreibWerk);
        }
    }

    // Tankers share their combined capacity out again, both tanks full.
    CXAreaMblKraftWerk* pKw = s.FindeKraftWerk();
    if (pKw != nullptr && s.pTreibWerk != nullptr)
    {
        double dKw = pKw->dKapazitaet;
        double dTw = s.pTreibWerk->dKapazitaet;
        // Worked for type 1014 with capacities 100 and 50: the engine gets 100.5 and the plant
        // 49.5, and each content is set equal to its new capacity.
        if (TeileTankerVorrat(lTyp, dKw, dTw))
        {
            s.pTreibWerk->dKapazitaet = s.pTreibWerk->dInhalt = dTw;
            pKw->dKapazitaet = pKw->dInhalt = dKw;
            s.BerechneMasse();
        }
    }

    if (pWaffenWerkPunkte != nullptr)
    {
        // The copies go to the first bay made; a bay that exists already
        // leaves them unused.
        TextListe* pBilder = KopiereTextListe(pWaffenWerkBilder);
        PunktListe* pPunkte = KopierePunktListe(pWaffenWerkPunkte);
        // The lambda hands both locals to the new bay and clears them, so LoescheTeilListe below
        // receives null for lists a bay took and the copies themselves when none did.
        auto neueBucht = [&]()
        {
            s.pWaffen = new CXAreaMblWaffen(pSchiff, dWaffenWerkWert1, dWaffenWerkWert2, dWaffenWerkVolumen, pPunkte,
                                            sWaffenWerkName, pBilder);
            pPunkte = nullptr;
            pBilder = nullptr;
        };
        // With no weapon entries, a bay is still built when the ship lacks one.
        if (pWaffen.empty())
        {
            if (s.pWaffen == nullptr)
                neueBucht();
            s.BerechneMasse();
        }
        for (const WaffenEintrag* e : pWaffen)
        {
            // Null entries are skipped; the mass is recomputed after each weapon.
            if (e == nullptr)
                continue;
            if (s.pWaffen == nullptr)
                neueBucht();
            s.pWaffen->BaueWaffe(0.0, e->lWaffenTyp, e->lWaffenNr, e->pkOrt, e->dWaffeZ, e->dWaffeRadius,
                                 e->dWaffeDrehung, e->dWaffeMasse);
            s.BerechneMasse();
        }
        LoescheTeilListe(pPunkte);
        LoescheTeilListe(pBilder);
    }

    // Members are built from their own definitions, recursively; a
    // definition that lists itself (directly or through others) stops at a
    // depth no built-in type comes near.
    static int lTiefe = 0;
    // The counter is static, shared by every definition and every nested call, and is raised only
    // while a member is being built.
    for (const MitgliedEintrag* e : pMitglieder)
    {
        // continue, not break: at the limit, every remaining entry of this list is skipped as
        // well.
        if (e == nullptr || lTiefe >= klMaxMitgliedTiefe)
            continue;
        ++lTiefe;
        CXAreaMbl* pMitglied = ErzeugeMitglied(s, *e);
        --lTiefe;
        if (pMitglied == nullptr)
            continue;
        // The coupling is created on demand; when none exists, the built member stays uncoupled.
        s.ErzeugeKoppelung();
        if (s.pKoppelung != nullptr)
        {
            s.pKoppelung->FuegeHinzu(pMitglied, e->dWinkel, e->dAbstand, e->dRelWinkel, e->bKoppelFlag, 0, 0,
                                     pMitglied->bAutoDreh, 0);
            pMitglied->bFolgeFlugrichtung = 0;
        }
    }

    // Ship types 1001 to 1012 take the layer of their party.
    s.SetzePartei(s.lPartei);
    // The layer is read only after SetzePartei; for types 1001 to 1012 it replaces the
    // definition's own lLayer, which later ships then get too.
    if (lTyp >= 1001 && lTyp <= 1012)
        lLayer = s.lLayer;
    s.SetzeEbene(lEbene);
    s.SetzeLayer(lLayer);
}
