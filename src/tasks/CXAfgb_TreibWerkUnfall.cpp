#include "tasks/CXAfgb_TreibWerkUnfall.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/UnfallHilfen.h"

namespace
{

// The engine's mean of its own and its tank's condition; 0 without one.
double TreibWerkMittel(const CXAreaMbl* s)
{
    if (s == nullptr || s->pTreibWerk == nullptr)
        return 0.0;
    return (s->pTreibWerk->dZustand + s->pTreibWerk->dTankZustand) / 2.0;
}

} // namespace

CXAfgb_TreibWerkUnfall::CXAfgb_TreibWerkUnfall() { SetzeVorgaben(); }

void CXAfgb_TreibWerkUnfall::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_TreibWerkUnfall";
    sKurzName = "TreibWerkUnfall";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    dStaerke = 0.0;
    bAufgabeAktiv = 1;
}

void CXAfgb_TreibWerkUnfall::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutDouble(dStaerke);
}

void CXAfgb_TreibWerkUnfall::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetDouble(dStaerke);
}

void CXAfgb_TreibWerkUnfall::FuehreAus(CXMobile* pBesitzer)
{
    CXMobile* pZiel = nullptr;
    if (!BeginneUnfall(this, pBesitzer, sObjekt, pZiel))
        return;
    const double k = UnfallStaerke(dStaerke);
    CXAreaMbl* s = AlsSchiff(pZiel);
    if (s != nullptr && s->pTreibWerk != nullptr)
    {
        s->TreibWerkUnfall(k);
        // A wrecked engine has disabled the ship already; the second blow
        // would count it twice.
        if (s->bEntfernt == 0)
            s->TreibWerkTankUnfall(0.15 * k);
    }
    SpieleUnfallKlaenge(pZiel, {"EinschlagGrv"});
    ZeigeUnfallBericht(pZiel, UnfallKopf(pBesitzer, "00101", "Meldung von Brücke: "),
                       {"Explosion im Treibwerk! Wir haben", "eine Menge Treibstoff verloren.",
                        "Der Schaden im Treibwerk ist enorm.", "Reparaturtrupps sind unterwegs."},
                       UnfallStatus("TreibWerk", TreibWerkMittel(s), pZiel->Zustand()));
    BeendeStandard();
}

bool CXAfgb_TreibWerkUnfall::IstEingetreten(CXMobile* pBesitzer) const
{
    const CXAreaMbl* s = AlsSchiff(UnfallZiel(pBesitzer, sObjekt));
    return s != nullptr && s->pTreibWerk != nullptr && TreibWerkMittel(s) <= 1.0 - UnfallStaerke(dStaerke);
}

CXString CXAfgb_TreibWerkUnfall::GibDetailText(CXMobile* pBesitzer, const bool&) const
{
    return CXString(IstEingetreten(pBesitzer) ? "(SCHADEN)" : "(Alles OK!)");
}
