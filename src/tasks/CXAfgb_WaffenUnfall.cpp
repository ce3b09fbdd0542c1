#include "tasks/CXAfgb_WaffenUnfall.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/UnfallHilfen.h"

CXAfgb_WaffenUnfall::CXAfgb_WaffenUnfall() { SetzeVorgaben(); }

void CXAfgb_WaffenUnfall::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WaffenUnfall";
    sKurzName = "WaffenUnfall";
    lAufgabenTyp = klTyp;
    lWaffenNr = -1;
    dStaerke = 0.0;
    sObjekt.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_WaffenUnfall::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutInt(lWaffenNr).PutDouble(dStaerke);
}

void CXAfgb_WaffenUnfall::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetInt(lWaffenNr).GetDouble(dStaerke);
}

void CXAfgb_WaffenUnfall::FuehreAus(CXMobile* pBesitzer)
{
    CXMobile* pZiel = nullptr;
    if (!BeginneUnfall(this, pBesitzer, sObjekt, pZiel))
        return;
    const double k = UnfallStaerke(dStaerke);
    CXAreaMbl* s = AlsSchiff(pZiel);
    if (s != nullptr && s->pWaffen != nullptr)
    {
        const double n = UnfallZustand(0.75 - k, s->pWaffen->dZustandMittel);
        if (n > 0.01)
        {
            if (lWaffenNr == 0)
                s->pWaffen->SetzeZustand(n);
            BeschaedigeSchiff(s, k);
        }
        else
            LegeSchiffStill(s);
    }
    SpieleUnfallKlaenge(pZiel, {"ImplosionGrv", "ExNachKlang"});
    const double w = s != nullptr && s->pWaffen != nullptr ? s->pWaffen->dZustandMittel : 0.0;
    ZeigeUnfallBericht(
        pZiel, UnfallKopf(pBesitzer, "00201", "Meldung von Brücke(WAFFEN): "),
        {"Alle Waffen sind ausgefallen!", "Wir tun was wir können .. aber", "das wird einige Zeit dauern."},
        UnfallStatus("Waffen", w, pZiel->Zustand()));
    BeendeStandard();
}

bool CXAfgb_WaffenUnfall::IstEingetreten(CXMobile* pBesitzer) const
{
    const CXAreaMbl* s = AlsSchiff(UnfallZiel(pBesitzer, sObjekt));
    return s != nullptr && s->pWaffen != nullptr && s->pWaffen->dZustandMittel <= 1.0 - UnfallStaerke(dStaerke);
}

CXString CXAfgb_WaffenUnfall::GibDetailText(CXMobile* pBesitzer, const bool&) const
{
    return CXString(IstEingetreten(pBesitzer) ? "(SCHADEN)" : "(Alles OK!)");
}
