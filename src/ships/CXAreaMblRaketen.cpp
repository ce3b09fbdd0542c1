// Rockets and probes: launches queue the creation, the program and the
// engine start of the new craft as area commands. The area's sweep runs
// commands due together newest first, so each launch queues the engine start
// and the program before the creation: the craft exists by the time the
// commands that look it up by name run.
#include "ships/CXAreaMbl.h"

#include "foundation/CXPkListe.h"
#include "foundation/Mathe.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMblEigen.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "world/commands/CXaKmmnds.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>

std::int32_t CXAreaMbl::slRaketenZaehler = 0;
std::int32_t CXAreaMbl::slSondenZaehler = 0;

namespace
{

CXaKmmnds* Kommandos(const CXAreaMbl& s)
{
    CXYphorinAreaObj* o = s.GibObjekte();
    return o != nullptr ? o->GibKommandos() : nullptr;
}

std::uint32_t WeltTakt(const CXAreaMbl& s)
{
    const CXAreaDienste* d = s.GibDienste();
    return d != nullptr ? d->GibWeltTakt() : 0u;
}

// Due ticks are stored as int32 and compared as unsigned.
std::int32_t AlsFaellig(const std::uint32_t t) { return static_cast<std::int32_t>(t); }

// The engine start n frames after the launch. Due ticks count world ticks
// (the sweep compares them with the world tick), so the delay is added to
// the world tick, not to the area's frame counter, which keeps step with it
// only while both start together at a level's load.
std::int32_t NachTakten(const CXAreaMbl& s, const std::uint32_t n) { return AlsFaellig(WeltTakt(s) + n); }

} // namespace

bool CXAreaMbl::StarteSonde()
{
    CXaKmmnds* k = Kommandos(*this);
    if (lSonden < 1 || lStartZeit > 0 || k == nullptr)
        return false;
    // Successive probes leave on alternating sides.
    CXPunkt start(Ort());
    start.BewegePolar(dWinkel + (lSonden % 2 != 0 ? gdPiHalbe : -gdPiHalbe), 3.0 * dRadius);
    ++slSondenZaehler;
    CXString name;
    name.Format("Sonde_%d_%s", static_cast<int>(slSondenZaehler), sName.GetBuffer());
    k->FuegeAddAreaMblHinzu(0, lPartei, CXString("SATELLITKLEIN"), name, 0, start, dWinkel, dRichtung, dGeschwindigkeit,
                            0);
    --lSonden;
    lStartZeit = 325;
    return true;
}

bool CXAreaMbl::StarteRaketeAufFeind() { return StarteRaketeAufFeindMit(0, 0); }

bool CXAreaMbl::StarteRaketeAufFeindMit(const int& lModus, const int& lParam)
{
    if (pNaheObjekte == nullptr)
        return false;
    // Rockets (type 1013) are not targeted.
    const std::int32_t ziel = pNaheObjekte->ZielImKegel(this, nullptr, dWinkel, 3.0 * gdPi / 32.0, klTypRakete, 1, 0);
    if (ziel == 0)
        return false;
    return StarteRakete(ziel, lModus, lParam);
}

bool CXAreaMbl::StarteRakete(const int& lZielId, const int& lModus, const int& lParam)
{
    if (lRaketen <= 0)
    {
        if (lRaketen == 0 && bSpielerMbl != 0)
            Melde(CXString("Die letzen Raketen sind raus!"));
        SpieleKlang(CXString("Warnung"), true);
        return false;
    }
    if (lStartZeit > 0)
    {
        SpieleKlang(CXString("Warnung"), true);
        return false;
    }
    CXYphorinAreaObj* pObjekte = GibObjekte();
    const CXAreaMbl* pZiel =
        pObjekte != nullptr && lZielId != 0 ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lZielId)) : nullptr;
    if (pZiel == nullptr)
    {
        if (bSpielerMbl != 0)
            Melde(CXString("Kein Feind .. kein Raketenstart!"));
        return false;
    }
    CXaKmmnds* k = pObjekte->GibKommandos();
    if (k == nullptr)
        return false;

    // Launch energy from the battery; without a plant or charge the rockets
    // of a salvo leave at the ship's own velocity.
    double vStart = 0.67 * (pArea != nullptr ? pArea->d001C : 0.01 * 300.0);
    const double kosten = 1500.0 * vStart;
    CXAreaMblKraftWerk* kw = FindeKraftWerk();
    if (kw != nullptr && kw->dLadung > kosten)
        kw->EntnehmeEnergie(kosten);
    else
        vStart = 0.0;

    const double e = WinkelDifferenzPi(dWinkel, Ort().RichtungZu(pZiel->Ort()));
    if (pEigen != nullptr)
        pEigen->BerechneRaketenStartPunkte();

    const CXString typ("RAKETE");
    bool bGestartet = false;
    if (pRampen1 == nullptr && pRampen2 == nullptr)
    {
        // Single launch (or a pair in mode 2), from beside the hull on the
        // side the target lies on (the pair's second rocket on the other).
        const double s = e > 0.0 ? -gdPiHalbe : gdPiHalbe;
        if (lModus == 0 || lModus == 2)
        {
            ++slRaketenZaehler;
            CXString name;
            name.Format("Rakete_%d_%s", static_cast<int>(slRaketenZaehler), sName.GetBuffer());
            auto starte = [&](const CXString& sRakete, const double seite)
            {
                CXPunkt start(Ort());
                start.BewegePolar(dWinkel + seite, 2.0 * dRadius);
                k->FuegeStartTreibWerkMblHinzu(NachTakten(*this, 26), 0, sRakete);
                if (lModus == 0)
                    k->FuegeAufgabeRaketeHinzu(0, lZielId, 0, sRakete, 0, 0.0, 0, 0);
                else
                    k->FuegeAufgabeRaketeHinzu(AlsFaellig(WeltTakt(*this)), lZielId, 0, sRakete, 2,
                                               NormiereWinkel(dWinkel + seite), 75, lParam);
                k->FuegeAddAreaMblHinzu(0, lPartei, typ, sRakete, 0, start, dWinkel, dRichtung, dGeschwindigkeit, 0);
                --lRaketen;
            };
            starte(name, s);
            if (lModus == 0)
                lStartZeit = 625;
            else
            {
                if (lRaketen > 0)
                    starte(name + CXString("2"), -s);
                lStartZeit = 650;
            }
            bGestartet = true;
        }
    }
    else
    {
        // Salvo from the launch points: the side facing the target (both
        // sides in mode 2). Each rocket leaves along its point's direction
        // with the launch speed, which grows by 5 % from rocket to rocket;
        // its coast, burn and program delay shift from one to the next.
        CXPkListe* seiten[2] = {nullptr, nullptr};
        if (lModus == 2)
        {
            seiten[0] = pRampen1;
            seiten[1] = pRampen2;
        }
        else if (pRampen1 != nullptr && pRampen2 != nullptr)
            seiten[0] = e >= 0.0 ? pRampen1 : pRampen2;
        else
            seiten[0] = pRampen1 != nullptr ? pRampen1 : pRampen2;
        int halten = std::max(lParam, 300);
        int brennen = 75;
        int verzug = 20;
        int anzahl = 0;
        for (CXPkListe* seite : seiten)
        {
            if (seite == nullptr || seite->pListe == nullptr)
                continue;
            for (const CXPunkt* p : *seite->pListe)
            {
                if (lRaketen <= 0)
                    break;
                if (p == nullptr)
                    continue;
                double v = dGeschwindigkeit;
                double h = dRichtung;
                if (CXSpielPhysik* ph = Physik())
                    ph->AddierePolar(dGeschwindigkeit, dRichtung, vStart, p->dDrehung, 0.0, v, h);
                ++slRaketenZaehler;
                ++anzahl;
                CXString name;
                name.Format("Rakete_%d_%s", static_cast<int>(slRaketenZaehler), sName.GetBuffer());
                k->FuegeStartTreibWerkMblHinzu(NachTakten(*this, 25u + static_cast<std::uint32_t>(anzahl)), 0, name);
                k->FuegeAufgabeRaketeHinzu(AlsFaellig(WeltTakt(*this) + static_cast<std::uint32_t>(verzug)), lZielId, 0,
                                           name, 2, NormiereWinkel(p->dDrehung), brennen, halten);
                k->FuegeAddAreaMblHinzu(0, lPartei, typ, name, 0, *p, dWinkel, h, v, 0);
                --lRaketen;
                lStartZeit = 300;
                vStart *= 1.05;
                halten -= 25;
                brennen -= 70;
                verzug += 40;
                bGestartet = true;
            }
        }
    }
    delete pRampen1;
    delete pRampen2;
    pRampen1 = pRampen2 = nullptr;
    return bGestartet;
}
