// The game set's commands on the player's ship: weapons, compound members,
// turning, course, engine and the jump.

#include "world/input/CXBefehle.h"

#include "navigation/CXAuswahl.h"
#include "navigation/CXSprung.h"
#include "physics/CXKoppelung.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/BefehleHilfe.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <utility>

using befehle::AktiveArea;

// Commands on the player's ship. Without the ship they only clear.
void CXBefehle::ObjektSchiffBefehle()
{
    // pWelt must be set; every ship command is applied to the player's ship found through the
    // active area.
    CXYphorinWelt& welt = *pWelt;
    CXYphorinArea* area = AktiveArea(pWelt);
    CXYphorinAreaObj* obj = area ? area->pObjekte : nullptr;
    CXAreaMbl* schiff = obj ? obj->FindeSpielerMbl() : nullptr;
    if (!schiff)
    {
        // Presses made without a ship are dropped at once instead of ageing out.
        for (int n : {109, 158, 156, 157, 105, 106, 107, 108, 110, 111, 112, 44, 45, 46, 47, 48, 49, 50, 51,  215,
                      216, 217, 218, 219, 220, 52,  53,  54,  55,  56,  57,  58, 59, 60, 61, 62, 63, 64, 184, 185})
            Loesche(n);
        return;
    }
    // Resumes a paused world only when no single steps are queued.
    auto weiter = [&welt]
    {
        if (welt.bPause && welt.lSchritte == 0)
            welt.SetzePause(false);
    };
    // Any fire command clears all four, so one tick fires at most one of 105 to 108, in that order
    // of priority: with 105 and 107 both set, 105 fires weapon 0 and 107 is cleared unfired.
    auto loescheFeuer = [this]
    {
        for (int n = 105; n <= 108; ++n)
            Loesche(n);
    };
    // Null when the ship has no engine; the thrust commands then only clear.
    CXAreaMblTreibWerk* treib = schiff->TreibWerk();
    // Member 1 of the compound the ship heads, when it is a ship.
    CXAreaMbl* mitglied = schiff->pKoppelung ? dynamic_cast<CXAreaMbl*>(schiff->pKoppelung->MitgliedNr(1)) : nullptr;

    if (Aktiv(109))
    {
        welt.lReserveWert = 0;
        schiff->EntladeWaffen(0);
        // The member's weapons are unloaded only while its display time is 0; 111 sets that time
        // to 100.
        if (mitglied && mitglied->lAnzeigeZeit == 0)
            mitglied->EntladeWaffen(0);
        Loesche(109);
        loescheFeuer();
    }
    // Probes and rockets.
    if (Aktiv(158))
    {
        welt.lReserveWert = 0;
        schiff->StarteSonde();
        Loesche(158);
    }
    if (Aktiv(156))
    {
        welt.lReserveWert = 0;
        schiff->StarteRaketeAufFeind();
        Loesche(156);
    }
    if (Aktiv(157))
    {
        welt.lReserveWert = 0;
        schiff->StarteRaketeAufFeindMit(2, 75);
        Loesche(157);
    }
    if (Aktiv(105))
    {
        welt.lReserveWert = 0;
        if (schiff->pWaffen)
            schiff->pWaffen->Feuer(0, 1);
        // The members of a compound the ship heads fire with it.
        if (schiff->pKoppelung && schiff->pKoppelung->MitgliedNr(0) == schiff)
            schiff->pKoppelung->FeuereMitglieder(0);
        loescheFeuer();
    }
    bool feuer23 = false;
    for (const auto& [n, waffe] : {std::pair{106, 1}, std::pair{107, 2}})
        if (Aktiv(n))
        {
            welt.lReserveWert = 0;
            if (schiff->pWaffen)
                schiff->pWaffen->Feuer(waffe, 1);
            feuer23 = true;
            loescheFeuer();
        }
    if (Aktiv(108))
    {
        welt.lReserveWert = 0;
        if (!feuer23 && schiff->pWaffen)
            schiff->pWaffen->Feuer(3, 1);
        loescheFeuer();
    }
    // 110 and 112 turn compound member 1 by 0.5, in one direction or the other, and stop it
    // following its heading.
    if (Aktiv(110))
    {
        weiter();
        if (mitglied)
        {
            mitglied->bFolgeFlugrichtung = 0;
            mitglied->DreheMinus(0.5);
        }
        Loesche(110);
    }
    if (Aktiv(111))
    {
        welt.lReserveWert = 0;
        if (mitglied)
        {
            if (mitglied->pWaffen)
                mitglied->pWaffen->Feuer(1, 1);
            mitglied->lAnzeigeZeit = 100;
        }
        Loesche(111);
    }
    if (Aktiv(112))
    {
        weiter();
        if (mitglied)
        {
            mitglied->bFolgeFlugrichtung = 0;
            mitglied->DrehePlus(0.5);
        }
        Loesche(112);
    }

    // The turning commands take the ship off the course a scene preset for
    // it: they clear its follow-the-heading flag first.
    struct Drehung
    {
        int n;
        double rate;
        bool bPlus;
    } const drehungen[] = {
        {44, 0.5, true}, {45, 2.0, true}, {46, 6.0, true}, {47, 0.5, false}, {48, 2.0, false}, {49, 6.0, false},
    };
    // 44 to 46 turn plus at rates 0.5, 2 and 6; 47 to 49 turn minus at the same rates.
    for (const Drehung& d : drehungen)
        if (Aktiv(d.n))
        {
            weiter();
            schiff->bFolgeFlugrichtung = 0;
            if (d.bPlus)
                schiff->DrehePlus(d.rate);
            else
                schiff->DreheMinus(d.rate);
            Loesche(d.n);
        }
    // 50 and 51 also stop the ship following its heading, then point it along or against its
    // course.
    if (Aktiv(50))
    {
        welt.lReserveWert = 0;
        schiff->bFolgeFlugrichtung = 0;
        schiff->RichteAufKurs();
        Loesche(50);
    }
    if (Aktiv(51))
    {
        welt.lReserveWert = 0;
        schiff->bFolgeFlugrichtung = 0;
        schiff->RichteGegenKurs();
        Loesche(51);
    }
    struct Kurs
    {
        int n;
        void (CXAreaMbl::*pf)();
    } const kurse[] = {
        {215, &CXAreaMbl::RichteKursMinus90}, {216, &CXAreaMbl::RichteKursPlus90}, {217, &CXAreaMbl::RichteKursMinus45},
        {218, &CXAreaMbl::RichteKursPlus45},  {219, &CXAreaMbl::DreheSollMinus45}, {220, &CXAreaMbl::DreheSollPlus45},
    };
    // The course commands call weiter but, unlike the turns, leave bFolgeFlugrichtung as it is.
    for (const Kurs& k : kurse)
        if (Aktiv(k.n))
        {
            weiter();
            (schiff->*k.pf)();
            Loesche(k.n);
        }
    if (Aktiv(52))
    {
        weiter();
        schiff->StarteTreibWerk(-1);
        Loesche(52);
    }
    if (Aktiv(53))
    {
        weiter();
        // A stop is requested only when there is an engine and no stop has been requested already.
        if (treib && !schiff->bTreibWerkStopp)
            schiff->FordereTreibWerkStopp(0);
        Loesche(53);
    }
    if (Aktiv(54))
    {
        weiter();
        schiff->bFolgeFlugrichtung = 0;
        schiff->RichteGegenKurs();
        schiff->StarteTreibWerk(-1);
        schiff->bBremsen = 1;
        Loesche(54);
    }
    // 55 sets minimal thrust; 56 to 62 pass the fraction 9 - (n - 56), from 9 at 56 down to 3 at
    // 62 (58 gives 7); 63 sets half and 64 full thrust.
    for (int n = 55; n <= 64; ++n)
    {
        if (!Aktiv(n))
            continue;
        welt.lReserveWert = 0;
        if (treib)
        {
            if (n == 55)
                treib->SetzeSchubMinimal(true);
            else if (n <= 62)
                treib->SetzeSchubBruchteil(static_cast<unsigned>(9 - (n - 56)), true);
            else if (n == 63)
                treib->SetzeSchubHalb(true);
            else
                treib->SetzeSchubVoll(true);
        }
        Loesche(n);
    }
    // 184 pauses the world and asks the selection to start the jump-target choice; obj is not null
    // because the ship came from it.
    if (Aktiv(184))
    {
        welt.lReserveWert = 0;
        welt.SetzePause(true);
        if (auto* wahl = dynamic_cast<CXAuswahl*>(obj->GibAuswahl()))
            wahl->WaehleSprungZiel(1);
        Loesche(184);
    }
    // 185 lets the world run again and calls Springe on the ship's jump when it has one.
    if (Aktiv(185))
    {
        welt.lReserveWert = 0;
        welt.SetzePause(false);
        if (schiff->pSprung)
            schiff->pSprung->Springe();
        Loesche(185);
    }
}
