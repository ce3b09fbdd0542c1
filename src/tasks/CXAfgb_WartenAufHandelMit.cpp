/*
 * Runs a depot ship's trade or resupply service for a partner ship. Bereite finds the partner and
 * uses BestimmeWare to pick a ware and amount. It takes that amount out of the depot's silo into
 * lRestMenge, keeps the depot's two info texts and writes service captions. Bediene then hands
 * over one unit at set frames through Liefere. It gives the rest back and closes on a failed
 * delivery, or closes when lRestMenge reaches 0. The record keeps the partner id, ware, amounts
 * and saved texts.
 */
#include "tasks/CXAfgb_WartenAufHandelMit.h"

#include "definitions/CXElem.h"
#include "definitions/CXElemente.h"
#include "definitions/CXSilo.h"
#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "tasks/AufgabenHilfen.h"

#include <algorithm>

namespace
{

// Weapon types in the order the ammunition service looks at them, and the
// element of each.
constexpr int kaSuchTypen[6] = {1, 10, 2, 20, 3, 30};
// The two tables are paired by index: search type 10 goes with element 105.
constexpr int kaSuchElemente[6] = {102, 105, 103, 106, 104, 107};

// The weapon type of a ball element 102..107, else 0.
int WaffenTypVon(const int& lElement)
{
    // This table follows element order, not search order: element 105 maps to type 10.
    constexpr int typen[6] = {1, 2, 3, 10, 20, 30};
    return lElement >= 102 && lElement <= 107 ? typen[lElement - 102] : 0;
}

} // namespace

CXAfgb_WartenAufHandelMit::CXAfgb_WartenAufHandelMit() { SetzeVorgaben(); }

void CXAfgb_WartenAufHandelMit::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufHandelMit";
    sKurzName = "WartenAufHandelMit";
    lAufgabenTyp = klTyp;
    lRestMenge = lMaxMenge = lWarenCode = lElement = 0;
    lMeldeStufe = lSofortEnde = 0;
    sPartner.Empty();
    sWare.Empty();
    sInfo1Alt.Empty();
    sInfo2Alt.Empty();
    lPartnerId = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufHandelMit::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sPartner.Schreibe(ar);
    sWare.Schreibe(ar);
    sInfo1Alt.Schreibe(ar);
    sInfo2Alt.Schreibe(ar);
    // The partner id is written as a signed 32-bit value; Lies reads these fields in the same
    // order and converts the id back.
    ar.PutInt(static_cast<std::int32_t>(lPartnerId)).PutInt(lWarenCode).PutInt(lElement).PutInt(lMaxMenge);
    ar.PutInt(lRestMenge).PutInt(lMeldeStufe).PutInt(lSofortEnde);
}

void CXAfgb_WartenAufHandelMit::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sPartner.Lies(ar);
    sWare.Lies(ar);
    sInfo1Alt.Lies(ar);
    sInfo2Alt.Lies(ar);
    std::int32_t id = 0;
    ar.GetInt(id).GetInt(lWarenCode).GetInt(lElement).GetInt(lMaxMenge);
    ar.GetInt(lRestMenge).GetInt(lMeldeStufe).GetInt(lSofortEnde);
    lPartnerId = static_cast<std::uint32_t>(id);
}

// Sums the whole missing rounds over every cannon of one type. Two cannons missing 3 and 4 give 7,
// and the total stops at INT32_MAX.
int CXAfgb_WartenAufHandelMit::FehlendeKugeln(const CXAreaMblWaffen* w, const int& lWaffenTyp)
{
    if (w == nullptr)
        return 0;
    int n = 0;
    for (const CXWaffeKK* k : w->lWaffen)
    {
        if (k == nullptr || k->lTyp != lWaffenTyp)
            continue;
        const int fehlt = GanzTeil(k->dVorratMax - k->dVorrat);
        if (fehlt > 0)
            n = fehlt > INT32_MAX - n ? INT32_MAX : n + fehlt;
    }
    return n;
}

// Sets lElement and the amount to deliver, which is never above lMaxMenge. A lack of any need
// leaves the amount at 0.
void CXAfgb_WartenAufHandelMit::BestimmeWare(const CXAreaMbl* p, std::int32_t& lMenge)
{
    lMenge = 0;
    auto munition = [&]() -> bool
    {
        if (p->pWaffen == nullptr)
            return false;
        // The first type in search order that lacks a round wins. Say type 1 is full, type 10
        // lacks 8 and lMaxMenge is 5: the result is element 105 and amount 5.
        for (int i = 0; i < 6; ++i)
        {
            const int fehlt = FehlendeKugeln(p->pWaffen, kaSuchTypen[i]);
            if (fehlt >= 1)
            {
                lElement = kaSuchElemente[i];
                lMenge = std::min(lMaxMenge, fehlt);
                return true;
            }
        }
        // If nothing is missing, lElement is left at 107 with amount 0.
        lElement = kaSuchElemente[5];
        return false;
    };
    auto lager = [&](const std::int32_t& lHat, const std::int32_t& lMax, const int& lElementNeu)
    {
        // The difference is taken in 64 bits so a large maximum cannot overflow. With no shortage,
        // lElement is left as it was.
        const std::int64_t fehlt = static_cast<std::int64_t>(lMax) - lHat;
        if (fehlt > 0)
        {
            lElement = lElementNeu;
            lMenge = static_cast<std::int32_t>(std::min<std::int64_t>(lMaxMenge, fehlt));
        }
    };
    switch (lWarenCode)
    {
    case klMunition: munition(); break;
    case klRaketen: lager(p->lRaketen, p->lRaketenMax, klElementRakete); break;
    // Rockets are filled only when no round of any type is missing.
    case klMunitionRaketen:
        if (!munition())
            lager(p->lRaketen, p->lRaketenMax, klElementRakete);
        break;
    case klSonden: lager(p->lSonden, p->lSondenMax, klElementSonde); break;
    default:
        // Any other code is taken as the element itself, at the full lMaxMenge.
        lElement = lWarenCode;
        lMenge = lMaxMenge;
        break;
    }
}

// Delivers one unit, trying cannon rounds, then rockets, then probes. Anything else, including a
// reload that fails, goes into the partner's silo, and that counts only when Lagere returns 0.0.
bool CXAfgb_WartenAufHandelMit::Liefere(CXAreaMbl* p, const int& lElement)
{
    const int typ = WaffenTypVon(lElement);
    if (typ != 0 && p->pWaffen != nullptr && FehlendeKugeln(p->pWaffen, typ) >= 1)
    {
        if (p->pWaffen->LadeMunitionNach(typ, 1) == 0)
            return true;
    }
    else if (lElement == klElementRakete && p->lRaketen < p->lRaketenMax)
    {
        ++p->lRaketen;
        // The mass is recomputed because a count the ship carries has changed.
        p->BerechneMasse();
        return true;
    }
    else if (lElement == klElementSonde && p->lSonden < p->lSondenMax)
    {
        ++p->lSonden;
        p->BerechneMasse();
        return true;
    }
    return p->pSilo != nullptr && p->pSilo->Lagere(lElement, 1.0) == 0.0;
}

bool CXAfgb_WartenAufHandelMit::IstLager(const CXAreaMbl* o) const { return o->Typ() == klTypMunitionsLager; }

// Stores the undelivered rest back in the depot's silo and clears the counter even when there is
// no silo.
void CXAfgb_WartenAufHandelMit::GibZurueck(CXAreaMbl* o)
{
    if (lRestMenge > 0 && o->pSilo != nullptr)
        o->pSilo->Lagere(lElement, static_cast<double>(lRestMenge));
    lRestMenge = 0;
}

void CXAfgb_WartenAufHandelMit::Bereite(CXAreaMbl* o)
{
    LoesePartnerAuf(o);
    CXAreaMbl* p = Partner(o);
    // A missing or inactive partner leaves the service unprepared, with lRestMenge unchanged.
    if (p == nullptr || p->bAktiv != 1)
        return;
    std::int32_t lMenge = 0;
    BestimmeWare(p, lMenge);
    // The rest is what the silo actually gives up, which may be less than asked. If nothing is
    // given up, the service is not prepared.
    lRestMenge = lMenge > 0 ? GanzTeil(o->pSilo->Entnimm(lElement, static_cast<double>(lMenge))) : 0;
    if (lRestMenge < 1)
    {
        lRestMenge = 0;
        return;
    }
    // An element missing from the catalog gives an empty ware name.
    const CXElem* e = o->pSilo->pKatalog != nullptr ? o->pSilo->pKatalog->HoleElement(lElement) : nullptr;
    sWare = e != nullptr ? e->sName : CXString();
    // The depot's old info texts are kept before the captions overwrite them, and they are saved
    // in the record.
    sInfo1Alt = o->sInfo1;
    sInfo2Alt = o->sInfo2;
    if (IstLager(o))
    {
        o->sInfo1.Format("Nachschub an %s", p->sName.GetBuffer());
        o->sInfo2.Format("Munition(%s)", sWare.GetBuffer());
    }
    else
    {
        o->sInfo1.Format("Handel mit %s", p->sName.GetBuffer());
        o->sInfo2.Format("HD(%s)", sWare.GetBuffer());
    }
}

void CXAfgb_WartenAufHandelMit::ZeigeAnflug(CXAreaMbl* o, CXAreaMbl* p)
{
    // The approach caption is written only when SpielerBeteiligt holds for the pair.
    if (!SpielerBeteiligt(o, p))
        return;
    o->sInfo1.Format(IstLager(o) ? "Anflug an Munitionslager\n%s" : "Anflug an Lagerhaus\n%s", p->sName.GetBuffer());
}

const char* CXAfgb_WartenAufHandelMit::VorbereitungsText(const CXAreaMbl* o) const
{
    return IstLager(o) ? " Nachschublieferung wird vorbereitet!" : " Handel wird vorbereitet!";
}

void CXAfgb_WartenAufHandelMit::Bediene(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a)
{
    // When BrichAbWennFern reports an abort, nothing more happens in this frame.
    if (BrichAbWennFern(o, p, a, "Achtung %s: Handel abgebrochen!", "Meldung %s: Handel abgebrochen!"))
        return;
    const bool bSpieler = SpielerBeteiligt(o, p);
    // A unit moves only on ticks that are a multiple of 2 · a.n; with a.n = 3 that is every sixth
    // tick.
    if (!o->IstTaktVielfaches(2u * static_cast<std::uint32_t>(a.n)))
        return;
    // The unit is taken off before delivery, and the failure branch puts it back before returning
    // the rest.
    --lRestMenge;
    if (!Liefere(p, lElement))
    {
        // The unit in hand and the rest of the service go back.
        ++lRestMenge;
        GibZurueck(o);
        SchliesseAb(o, p, bSpieler, IstLager(o) ? "Achtung %s: Nachschub beendet!" : "Achtung %s: Handel beendet!",
                    "Meldung von %s: Handel/Nachschub beendet!");
        return;
    }
    // While units remain, the player sees the count left and the tanking sound plays.
    if (lRestMenge > 0)
    {
        if (bSpieler)
        {
            if (IstLager(o))
                o->sInfo1.Format("Meldung: Nachschub läuft\nan %s:\nMunition(%s)\n(%d)", p->sName.GetBuffer(),
                                 sWare.GetBuffer(), lRestMenge);
            else
                o->sInfo1.Format("Meldung: Handel läuft\nWare(%s):\n(%d)", sWare.GetBuffer(), lRestMenge);
        }
        SpieleTanken(o, a.dLuecke, 15.0 * a.R);
        return;
    }
    // After the last unit, the closing caption to the player needs the depot to be docked as well.
    SchliesseAb(o, p, bSpieler && o->bAngedockt == 1,
                IstLager(o) ? "KOMMANDANT an %s: Nachschub ist abgeschlossen!"
                            : "KOMMANDANT an %s: Handel ist abgeschlossen!",
                "%s an K: Handel/Nachschub ist abgeschlossen!");
}
