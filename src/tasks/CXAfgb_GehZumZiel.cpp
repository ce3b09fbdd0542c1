/*
 * Steers a ship toward a target object. It ends when the obstacle-avoiding approach reports
 * arrival or when a countdown runs out. Each frame resolves the target and keeps a standoff
 * distance based on both radii, scaled once by a random factor. It finds the meeting point on the
 * two predicted paths and picks a goal point at that distance beside or behind the target. The
 * goal, carrying the target's speed and heading, goes to WeicheHindernisAus with the speed limits
 * and the steering memory dLenkSpeicher.
 */
#include "tasks/CXAfgb_GehZumZiel.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/Mathe.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblEigen.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"
#include "tasks/ZielName.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>

CXAfgb_GehZumZiel::CXAfgb_GehZumZiel() { SetzeVorgaben(); }

void CXAfgb_GehZumZiel::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_GehZumZiel";
    sKurzName = "GehZumZiel";
    lAufgabenTyp = klTyp;
    pZiel = nullptr;
    lZielId = 0;
    sZielName.Empty();
    dZufallsFaktor = 1.0;
    dAbstand = dAnkunftsGeschwindigkeit = dHoechstGeschwindigkeit = 0.0;
    dLenkSpeicher = dReserve1 = dReserve2 = 0.0;
    lZeitLimit = lRestZeit = 0;
    lSchrittZaehler = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_GehZumZiel::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lZielId);
    sZielName.Schreibe(ar);
    for (double d : {dZufallsFaktor, dAbstand, dAnkunftsGeschwindigkeit, dHoechstGeschwindigkeit, dLenkSpeicher,
                     dReserve1, dReserve2})
        ar.PutDouble(d);
    // The two counters and the step count follow the seven doubles. Lies reads them in the same
    // order.
    ar.PutInt(lRestZeit).PutInt(lZeitLimit).PutUInt(lSchrittZaehler);
}

void CXAfgb_GehZumZiel::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lZielId);
    sZielName.Lies(ar);
    for (double* d : {&dZufallsFaktor, &dAbstand, &dAnkunftsGeschwindigkeit, &dHoechstGeschwindigkeit, &dLenkSpeicher,
                      &dReserve1, &dReserve2})
        ar.GetDouble(*d);
    ar.GetInt(lRestZeit).GetInt(lZeitLimit).GetUInt(lSchrittZaehler);
}

CXString CXAfgb_GehZumZiel::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%d::%0.2f::%0.2f)", lZielId, dAbstand, dAnkunftsGeschwindigkeit);
    return s;
}

CXPunkt CXAfgb_GehZumZiel::ZielPunkt(const CXPunkt& pkSchiff, const CXPunkt& pkTreffen, const CXPunkt& pkOrt,
                                     const double& h, const double& dAbstand)
{
    // A non-positive distance returns the meeting point unchanged.
    if (!(dAbstand > 0.0))
        return pkTreffen;
    CXPunkt kandidaten[3] = {pkTreffen, pkOrt, pkOrt};
    // There are three candidates: the meeting point moved to one side of heading h, and the
    // target's position moved to the other side and behind it. The nearest to the ship wins, and
    // on a tie the earliest does.
    const double richtungen[3] = {h - gdPiHalbe, h + gdPiHalbe, h + gdPi};
    int beste = 0;
    double dBeste = 0.0;
    for (int i = 0; i < 3; ++i)
    {
        kandidaten[i].BewegePolar(richtungen[i], dAbstand);
        const double d = pkSchiff.Abstand(kandidaten[i]);
        if (i == 0 || d < dBeste)
        {
            beste = i;
            dBeste = d;
        }
    }
    return kandidaten[beste];
}

void CXAfgb_GehZumZiel::FuehreAus(CXMobile* pBesitzer)
{
    CXAreaMbl* s = AlsSchiff(pBesitzer);
    if (s == nullptr || s->pGeoSpr == nullptr)
        return;
    SetzeSignalVon(s, klTyp, 0, 0, 0);
    // Zero means no time limit. Example: with 3 the task ends on its third run, signalling code 1
    // before it ends.
    if (lRestZeit != 0)
    {
        --lRestZeit;
        if (lRestZeit == 0)
        {
            SetzeSignalVon(s, klTyp, 1, 0, lZielId);
            BeendeStandard();
            StoppeTreibWerkSofort(s);
            return;
        }
    }
    LoeseZielNameAuf(s, sZielName, lZielId);
    CXYphorinAreaObj* pObjekte = s->GibObjekte();
    pZiel = pObjekte != nullptr ? pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(lZielId)) : nullptr;
    if (pZiel == nullptr)
    {
        // A lost target clears the id, and the task keeps waiting without counting a step.
        lZielId = 0;
        return;
    }
    ++lSchrittZaehler;
    if (lSchrittZaehler == 1)
        dZufallsFaktor = ZufallsWertVon(s, 0.85, 0.3);
    // Target circles keep their distance exactly as given.
    const bool bZielKreis = pZiel->lArt == CXMobGeo::klArtMbl && pZiel->Typ() == CXAreaMbl::klTypZielKreis;
    if (!bZielKreis)
    {
        // The floor is three times the summed radii: radii 10 and 20 give 90. A factor of 0.9 then
        // raises it to 100 once. A factor above 1 shrinks it only until the next frame's max
        // restores the floor.
        dAbstand = std::max(dAbstand, 3.0 * (pZiel->dRadius + s->dRadius));
        if (lSchrittZaehler == 1 && dZufallsFaktor > 0.0)
            dAbstand /= dZufallsFaktor;
    }

    // Meeting point on the predicted paths; a target without path graphics
    // flies straight on. Both lists run from the present into the future.
    const CXPkListe* pEigen = s->pGeoSpr->pBahn;
    const int n = pEigen != nullptr ? pEigen->Anzahl() : 0;
    // Without its own predicted path, the ship does nothing this frame.
    if (n == 0)
        return;
    CXPkListe gerade;
    const CXPkListe* pFremd = nullptr;
    if (pZiel->pGeoSpr == nullptr)
    {
        // A target without path graphics gets a straight track. It has as many points as the
        // ship's path, each one speed-step apart along its heading.
        CXPunkt pk(pZiel->Ort());
        for (int i = 0; i < n; ++i)
        {
            gerade.HaengeKopieAn(pk);
            pk.BewegePolar(pZiel->dRichtung, pZiel->dGeschwindigkeit);
        }
        pFremd = &gerade;
    }
    else
        pFremd = pZiel->pGeoSpr->pBahn;
    // The two paths are compared index by index, so their lengths must match.
    if (pFremd == nullptr || pFremd->Anzahl() != n)
        return;
    CXPunkt pkMitte, pkS, pkTreffen;
    KleinsterBahnAbstand(pEigen, pFremd, pkMitte, pkS, pkTreffen);

    CXPunkt pkZiel = ZielPunkt(s->Ort(), pkTreffen, pZiel->Ort(), pZiel->dRichtung, dAbstand);
    // The goal point carries the target's speed in dMasse and its heading in dDrehung.
    pkZiel.dMasse = pZiel->dGeschwindigkeit;
    pkZiel.dDrehung = pZiel->dRichtung;
    if (CXAreaMblEigen::WeicheHindernisAus(s, dAbstand, dAnkunftsGeschwindigkeit, dHoechstGeschwindigkeit,
                                           dZufallsFaktor, pZiel->Ort(), pkZiel, pZiel->dGeschwindigkeit,
                                           pZiel->dRadius, dLenkSpeicher))
    {
        // Arrival is signalled with codes 1 and 1 and the target id, then the task ends and the
        // engine is cut.
        SetzeSignalVon(s, klTyp, 1, 1, lZielId);
        BeendeStandard();
        StoppeTreibWerkSofort(s);
    }
}
