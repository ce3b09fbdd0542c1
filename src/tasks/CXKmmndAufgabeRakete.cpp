/*
 * Programs a launched rocket. The command holds the target and rocket ids, a rocket name, a mode,
 * and burn, hold and turn values that exist only in memory. On execution it finds the rocket (a
 * given name overrides the id) and appends preparation steps for the mode, followed by an endless
 * attack loop. Only the ids, the name and the mode are saved, so a command read into a fresh
 * object has burn, hold and turn at 0, and modes 2 and 3 then append no burn.
 * FuegeAufgabeRaketeHinzu builds such a command and adds it to the command list.
 */
#include "tasks/CXKmmndAufgabeRakete.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "tasks/CXAufgaben.h"
#include "world/commands/CXaKmmnds.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndAufgabeRakete::CXKmmndAufgabeRakete() { Init(0); }

CXKmmndAufgabeRakete::~CXKmmndAufgabeRakete() = default;

void CXKmmndAufgabeRakete::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndAufgabeRakete";
    lArt = 3006;
    lFaellig = lFaelligNeu;
    lZielId = 0;
    lRaketenId = 0;
    sRaketenName.Empty();
    lModus = 0;
    lBrennZeit = 0;
    lHalteZeit = 0;
    dDrehWinkel = 0.0;
}

void CXKmmndAufgabeRakete::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lZielId);
    ar.PutInt(lRaketenId);
    sRaketenName.Schreibe(ar);
    ar.PutInt(lModus);
}

void CXKmmndAufgabeRakete::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lZielId);
    ar.GetInt(lRaketenId);
    sRaketenName.Lies(ar);
    ar.GetInt(lModus);
}

void CXKmmndAufgabeRakete::BaueProgramm(CXAufgaben& a) const
{
    // An empty name, passed as the object of each engine task.
    const CXString ohneObjekt;
    // The optional turn, full burn and coast before the attack; the turn is
    // followed by a settling wait of nach frames (none when 0).
    auto brennen = [&](const int nach)
    {
        // With no burn time nothing is appended, not even the turn, whatever the angle.
        if (lBrennZeit <= 0)
            return;
        if (dDrehWinkel > 0.0)
        {
            a.FuegeDrehHinzu(dDrehWinkel);
            if (nach > 0)
                a.FuegeWartenHinzu(nach);
        }
        // The values 1000 and 0 are the engine settings for the full burn and for the cut-off.
        a.FuegeTreibWerkHinzu(1000, ohneObjekt);
        a.FuegeWartenHinzu(lBrennZeit);
        a.FuegeTreibWerkHinzu(0, ohneObjekt);
    };
    switch (lModus)
    {
    // Mode 0 waits 75 frames, cuts the engine, then coasts for 100 frames.
    case 0:
        a.FuegeWartenHinzu(75);
        a.FuegeTreibWerkHinzu(0, ohneObjekt);
        a.FuegeWartenHinzu(100);
        break;
    case 1: break;
    // Example for mode 2 with burn 40, angle 30 and hold 0: wait 75, engine off, wait 50, turn 30,
    // engine 1000, wait 40, engine 0, wait 50, then the attack loop. Here the turn gets no
    // settling wait.
    case 2:
        a.FuegeWartenHinzu(75);
        a.FuegeTreibWerkHinzu(0, ohneObjekt);
        a.FuegeWartenHinzu(50);
        brennen(0);
        a.FuegeWartenHinzu(lHalteZeit > 0 ? lHalteZeit : 50);
        break;
    case 3:
        // Mode 3 settles for 25 frames after a turn. Without a hold time it waits 25 frames before
        // the attack.
        brennen(25);
        a.FuegeWartenHinzu(lHalteZeit > 0 ? lHalteZeit : 25);
        break;
    default: return;
    }
    // The attack sits under a label and is jumped back to, so it repeats for ever.
    const CXString marke("Angriff");
    a.FuegeMarkeHinzu(marke);
    a.FuegeRaketeAngriffAufHinzu(lZielId);
    a.FuegeGehZuHinzu(marke);
}

void CXKmmndAufgabeRakete::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    if (pObjekte == nullptr)
        return;
    CXMobile* r = lRaketenId != 0 ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lRaketenId)) : nullptr;
    // A non-empty name replaces the id lookup, even when that lookup found a body. A name that
    // finds nothing leaves no rocket, and nothing is appended.
    if (!sRaketenName.IsEmpty())
        r = pObjekte->FindeObjektNachName(sRaketenName);
    if (r == nullptr)
        return;
    BaueProgramm(*r->HoleAufgaben());
}

int CXaKmmnds::FuegeAufgabeRaketeHinzu(const std::int32_t& lFaelligNeu, const std::int32_t& lZielId,
                                       const std::int32_t& lRaketenId, const CXString& sRaketenName, const int& lModus,
                                       const double& dDrehWinkel, const int& lBrennZeit, const int& lHalteZeit)
{
    // Without a command list nothing is created and 0 is returned.
    if (pListe == nullptr)
        return 0;
    auto* k = new CXKmmndAufgabeRakete();
    // Init runs a second time, after the constructor's Init(0), to set the due tick; then the
    // fields are copied from the arguments.
    k->Init(lFaelligNeu);
    k->lZielId = lZielId;
    k->lRaketenId = lRaketenId;
    k->sRaketenName = sRaketenName;
    k->lModus = lModus;
    k->dDrehWinkel = dDrehWinkel;
    k->lBrennZeit = lBrennZeit;
    k->lHalteZeit = lHalteZeit;
    return FuegeHinzu(k);
}
