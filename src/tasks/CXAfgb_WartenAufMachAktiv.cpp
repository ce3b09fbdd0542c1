/*
 * Programs a partner by handing over lines taken from the owner's silo, one per service call, and
 * switches the partner's active flag to the target state with the last line. Bereite takes up to
 * kdZeilenMax lines and, unless the owner's second info text already starts with "NP", saves both
 * info texts and replaces them. GibZurueck stores any unused lines back into the silo. A partner
 * already in the target state is not served, and the zone unit is 1.5 times the base unit.
 */
#include "tasks/CXAfgb_WartenAufMachAktiv.h"

#include "definitions/CXSilo.h"
#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "ships/CXAreaMbl.h"
#include "tasks/AufgabenHilfen.h"

#include <algorithm>

CXAfgb_WartenAufMachAktiv::CXAfgb_WartenAufMachAktiv() { SetzeVorgaben(); }

void CXAfgb_WartenAufMachAktiv::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufMachAktiv";
    sKurzName = "WartenAufMachAktiv";
    lAufgabenTyp = klTyp;
    // An lZielZustand of 1 switches the partner on; any other value switches it off.
    lZielZustand = 1;
    lRestZeilen = lMeldeStufe = lSofortEnde = 0;
    sPartner.Empty();
    sInfo1Alt.Empty();
    sInfo2Alt.Empty();
    lPartnerId = 0;
    dFensterLinks = 2.1;
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufMachAktiv::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sPartner.Schreibe(ar);
    sInfo1Alt.Schreibe(ar);
    sInfo2Alt.Schreibe(ar);
    // The id is written as a signed int and Lies converts it back, so the field order must stay
    // the same in both methods.
    ar.PutInt(static_cast<std::int32_t>(lPartnerId)).PutInt(lZielZustand).PutInt(lRestZeilen);
    ar.PutInt(lMeldeStufe).PutInt(lSofortEnde);
}

void CXAfgb_WartenAufMachAktiv::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sPartner.Lies(ar);
    sInfo1Alt.Lies(ar);
    sInfo2Alt.Lies(ar);
    std::int32_t id = 0;
    ar.GetInt(id).GetInt(lZielZustand).GetInt(lRestZeilen).GetInt(lMeldeStufe).GetInt(lSofortEnde);
    lPartnerId = static_cast<std::uint32_t>(id);
}

void CXAfgb_WartenAufMachAktiv::ZeigeAnflug(CXAreaMbl* o, CXAreaMbl* p)
{
    if (SpielerBeteiligt(o, p))
        o->sInfo1.Format("Anflug(Programmierung)\nauf %s", p->sName.GetBuffer());
}

bool CXAfgb_WartenAufMachAktiv::IstKlangTakt(const CXAreaMbl*, const int&) const { return true; }

const char* CXAfgb_WartenAufMachAktiv::ZonenKlang(const int& lStufe) const
{
    // Stage 3 plays Diingg1, stage 2 plays Diingg2, and any other stage plays Diingg3.
    return lStufe == 3 ? "Diingg1" : lStufe == 2 ? "Diingg2" : "Diingg3";
}

const char* CXAfgb_WartenAufMachAktiv::VorbereitungsText(const CXAreaMbl*) const
{
    return " Programmierung wird vorbereitet!";
}

void CXAfgb_WartenAufMachAktiv::GibZurueck(CXAreaMbl* o)
{
    // Returns leftover lines so that an interrupted programming loses none; setting the count to
    // zero keeps them from being returned twice.
    if (lRestZeilen > 0 && o->pSilo != nullptr)
        o->pSilo->Lagere(klElementZeile, static_cast<double>(lRestZeilen));
    lRestZeilen = 0;
}

void CXAfgb_WartenAufMachAktiv::Bediene(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a)
{
    if (BrichAbWennFern(o, p, a, "Achtung %s: Programmierung abgebrochen!",
                        "Meldung von %s: Programmierung abgebrochen!"))
        return;
    const bool bSpieler = SpielerBeteiligt(o, p);
    // Each call with more than one line left spends one line; e.g. 3 lines count down to 1 over
    // two calls, and the third call switches the partner.
    if (lRestZeilen > 1)
    {
        --lRestZeilen;
        if (bSpieler)
            o->sInfo1.Format("Programmierung\n(%d)", lRestZeilen);
        SpieleTanken(o, a.dLuecke, 15.0 * a.R);
        return;
    }
    // The last line switches the partner.
    lRestZeilen = 0;
    p->bAktiv = lZielZustand == 1 ? 1 : 0;
    SchliesseAb(o, p, bSpieler && o->bAngedockt == 1, "Achtung %s: Programmierung ist abgeschlossen!",
                "Meldung von %s: Programmierung ist abgeschlossen!");
}

void CXAfgb_WartenAufMachAktiv::Bereite(CXAreaMbl* o)
{
    // Negative silo results are clamped to 0. The info texts are saved only once, because the "NP"
    // prefix marks them as already replaced.
    lRestZeilen = std::max(0, GanzTeil(o->pSilo->Entnimm(klElementZeile, kdZeilenMax)));
    if (lRestZeilen > 0 && o->sInfo2.Left(2) != "NP")
    {
        sInfo1Alt = o->sInfo1;
        sInfo2Alt = o->sInfo2;
        o->sInfo1.Format("Programmierung(%s)", o->sName.GetBuffer());
        o->sInfo2.Format("NP(%s)", o->sName.GetBuffer());
    }
}

bool CXAfgb_WartenAufMachAktiv::HatPartner(CXAreaMbl* o)
{
    LoesePartnerAuf(o);
    return lPartnerId != 0;
}

// Nothing to program when the partner is in the target state already.
bool CXAfgb_WartenAufMachAktiv::IstBedienbar(const CXAreaMbl* p) const
{
    return p != nullptr && p->bAktiv != (lZielZustand == 1 ? 1 : 0);
}

double CXAfgb_WartenAufMachAktiv::ZonenEinheit(const CXAreaMbl* p) const
{
    return 1.5 * UebergabeAufgabe::ZonenEinheit(p);
}
