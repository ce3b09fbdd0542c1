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
    return lStufe == 3 ? "Diingg1" : lStufe == 2 ? "Diingg2" : "Diingg3";
}

void CXAfgb_WartenAufMachAktiv::MeldeStufe(const int& lStufe, CXAreaMbl* o, CXAreaMbl* p)
{
    if (!SpielerBeteiligt(o, p))
        return;
    if (lStufe == 2)
        o->Melde(Kopf(o, p) + CXString(" Programmierung wird vorbereitet!"));
    else if (lStufe == 1)
        o->Melde(Kopf(o, p) + CXString(" Willkommen!"));
}

void CXAfgb_WartenAufMachAktiv::GibZurueck(CXAreaMbl* o)
{
    if (lRestZeilen > 0 && o->pSilo != nullptr)
        o->pSilo->Lagere(klElementZeile, static_cast<double>(lRestZeilen));
    lRestZeilen = 0;
}

void CXAfgb_WartenAufMachAktiv::Bediene(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a)
{
    const bool bSpieler = SpielerBeteiligt(o, p);
    const double zone = 15.0 * a.R;
    CXString s;
    if (a.dLuecke > zone)
    {
        if (bSpieler && o->bAngedockt == 1)
        {
            if (o->IstSpieler())
                s.Format("Achtung %s: Programmierung abgebrochen!", p->sName.GetBuffer());
            else
                s.Format("Meldung von %s: Programmierung abgebrochen!", o->sName.GetBuffer());
            o->Melde(s);
        }
        lMeldeStufe = 0;
        GibFrei(o, p);
        Beende(o);
        return;
    }
    lMeldeStufe = 0;
    if (lRestZeilen > 1)
    {
        --lRestZeilen;
        if (bSpieler)
            o->sInfo1.Format("Programmierung\n(%d)", lRestZeilen);
        SpieleTanken(o, a.dLuecke, zone);
        return;
    }
    // The last line switches the partner.
    lRestZeilen = 0;
    p->bAktiv = lZielZustand == 1 ? 1 : 0;
    if (bSpieler && o->bAngedockt == 1)
    {
        if (o->IstSpieler())
            s.Format("Achtung %s: Programmierung ist abgeschlossen!", p->sName.GetBuffer());
        else
            s.Format("Meldung von %s: Programmierung ist abgeschlossen!", o->sName.GetBuffer());
        o->Melde(s);
    }
    GibFrei(o, p);
    Beende(o);
}

void CXAfgb_WartenAufMachAktiv::FuehreAus(CXMobile* pBesitzer)
{
    BeginneBild();
    CXAreaMbl* o = AlsSchiff(pBesitzer);
    if (o == nullptr || o->bAktiv != 1 || o->pSilo == nullptr)
    {
        PruefeSofortEnde();
        return;
    }
    LoescheEigenesSignal(o);
    if (o->bAngedockt == 0 && lRestZeilen == 0)
    {
        lRestZeilen = std::max(0, GanzTeil(o->pSilo->Entnimm(klElementZeile, kdZeilenMax)));
        if (lRestZeilen > 0 && o->sInfo2.Left(2) != "NP")
        {
            sInfo1Alt = o->sInfo1;
            sInfo2Alt = o->sInfo2;
            o->sInfo1.Format("Programmierung(%s)", o->sName.GetBuffer());
            o->sInfo2.Format("NP(%s)", o->sName.GetBuffer());
        }
    }
    if (lRestZeilen <= 0)
    {
        PruefeSofortEnde();
        return;
    }
    LoesePartnerAuf(o);
    if (lPartnerId == 0)
    {
        PruefeSofortEnde();
        return;
    }
    CXAreaMbl* p = Partner(o);
    const std::uint8_t bZiel = lZielZustand == 1 ? 1 : 0;
    if (p == nullptr || p->bAktiv == bZiel)
    {
        // Nothing to program: the lines go back into the silo.
        GibZurueck(o);
        lMeldeStufe = 0;
        o->lAndockPartnerId = 0;
        o->bAngedockt = 0;
        Beende(o);
        PruefeSofortEnde();
        return;
    }
    const Abstand a = Miss(o, p, 1.5 * std::max(15.0, KollisionsRadius(p)));
    if (o->lAndockPartnerId == 0)
        Anflug(o, p, a);
    else
        Bediene(o, p, a);
    PruefeSofortEnde();
}
