// The radar check of the object store: whether a body or ship counts as
// detected by the player's ship or one of the radar circles of the frame.
#include "world/store/CXYphorinAreaObj.h"

#include "foundation/CXInfo.h"
#include "foundation/Mathe.h"
#include "navigation/CXMarks.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>

namespace
{
constexpr double kdReichweitenFaktor = 7.0;
constexpr double kdMotorFaktor = 3.5;
constexpr double kdAlarmSkala = 250.0;
constexpr int klTypRakete = 1013;
constexpr std::int32_t klAlarmBoje = 100003;
constexpr std::int32_t klAlarmBojeDauer = 125;
}

bool CXYphorinAreaObj::PruefeRadar(CXMobile* p)
{
    CXYphorinArea* area = pBesitzer;
    bEreignis[30] = 0;
    if (!area || area->bRadar == 0)
    {
        if (p)
            p->SetzeErfasst(1);
        return true;
    }
    const CXAreaMbl* spieler = FindeSpielerMbl();
    if (!spieler)
    {
        area->bRadar = 0;
        return true;
    }
    bEreignis[30] = 1;
    if (!p)
        return false;
    if (!p->IstDa() && p->bAktiv == 0)
        return false;
    if (p->bGekoppelt != 0 && !p->IstSelbststaendig())
        return false;

    // R0 times the sevenfold share, at least R0 itself: a radar just
    // switched on, whose ship has not paid for it yet, still reaches R0.
    double R = spieler->dRadarRadius * std::max(kdReichweitenFaktor * spieler->dRadarReichweite, 1.0);
    if (R <= 0.0)
        area->bRadar = 0;
    double d = 0.0;
    bool erfasst = false;
    bool gesehen = false;
    const auto* schiff = p->lArt == 2 ? dynamic_cast<const CXAreaMbl*>(p) : nullptr;
    const bool motor = schiff && schiff->TreibWerk() && schiff->TreibWerk()->bLaeuft != 0;
    const bool planet = p->lArt == 1 && p->lTyp == 1;
    // Only a ship with a running radar has a share above 0.
    const bool eigenesRadar = p->dRadarReichweite > 0.0 || planet;
    if (area->bRadar == 0)
        erfasst = true;
    else
    {
        d = spieler->Ort().Abstand(p->Ort());
        if (motor && d < kdMotorFaktor * R)
            erfasst = true;
        else if (eigenesRadar && d < R)
            erfasst = true;
        else if ((p->lArt == 2 && p->lTyp == CXAreaMbl::klTypZielKreis && p->bAktiv != 0) ||
                 (p->lArt == 1 && (p->lTyp == 2 || p->lTyp == 3)))
            gesehen = true;
        else
        {
            const double aussen = p->dRadius + p->dRadiusZusatz;
            for (const CXPunkt* kreis : lstRadar)
            {
                if (!kreis)
                    continue;
                const double r = kreis->dRadius;
                // Inside the circle's object the distance is 0, so a later
                // alarm countdown cannot turn negative.
                const double dd = std::max(0.0, kreis->Abstand(p->Ort()) - aussen);
                R = kdReichweitenFaktor * r;
                d = dd;
                if (r > dd || (motor && kdMotorFaktor * R > dd) || (eigenesRadar && R > dd))
                {
                    erfasst = true;
                    break;
                }
            }
        }
    }
    if (!gesehen && erfasst)
        bEreignis[30] = 0;

    const bool vorher = p->IstErfasst();
    p->SetzeErfasst(erfasst ? 1 : 0);
    if (erfasst && spieler->IstFeindlichZu(p))
    {
        const int v = R > 0.0 ? GanzTeil(kdAlarmSkala * d / R) : 0;
        if (vorher || p->lErfasstZeit != 0)
            p->lErfasstZeit = std::min(p->lErfasstZeit, v);
        else
        {
            p->lErfasstZeit = v;
            const bool rakete = p->lTyp == klTypRakete;
            // Without a buoy marking the alarm is the sound alone.
            const bool boje = pMarks != nullptr && (pMarks->bBojenMarke1 != 0 || pMarks->bBojenMarke2 != 0);
            if (boje)
                if (CXAreaBoj* b = ErzeugeBoj(p->Ort(), klAlarmBoje, klAlarmBojeDauer))
                    b->SetzeTextZeile(0, rakete ? "Raketenspur" : "Bogie");
            p->SpieleKlang(rakete ? "Achtung" : "Warnung", true);
            if (boje)
                if (CXAreaDienste* d = area->GibDienste(); d != nullptr && d->GibInfo() != nullptr)
                    d->GibInfo()->Melde(rakete ? "Raketenspur" : "Unbekanntes Objekt");
        }
    }
    return erfasst || gesehen;
}
