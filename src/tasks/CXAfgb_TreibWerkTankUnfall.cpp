#include "tasks/CXAfgb_TreibWerkTankUnfall.h"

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

CXAfgb_TreibWerkTankUnfall::CXAfgb_TreibWerkTankUnfall() { SetzeVorgaben(); }

void CXAfgb_TreibWerkTankUnfall::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_TreibWerkTankUnfall";
    sKurzName = "TreibWerkTankUnfall";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    dStaerke = 0.0;
    bAufgabeAktiv = 1;
}

void CXAfgb_TreibWerkTankUnfall::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutDouble(dStaerke);
}

void CXAfgb_TreibWerkTankUnfall::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetDouble(dStaerke);
}

void CXAfgb_TreibWerkTankUnfall::FuehreAus(CXMobile* pBesitzer)
{
    CXMobile* pZiel = nullptr;
    if (!BeginneUnfall(this, pBesitzer, sObjekt, pZiel))
        return;
    const double k = UnfallStaerke(dStaerke);
    CXAreaMbl* s = AlsSchiff(pZiel);
    if (s != nullptr && s->pTreibWerk != nullptr)
    {
        s->TreibWerkTankUnfall(k);
        if (s->bEntfernt == 0)
            s->TreibWerkUnfall(0.05 * k);
    }
    SpieleUnfallKlaenge(pZiel, {"EinschlagMbl"});
    ZeigeUnfallBericht(pZiel, UnfallKopf(pBesitzer, "00101", "Meldung von Brücke: "),
                       {"Explosion in den Treibstoffzuleitungen, ", "wir haben jede Menge Treibstoff verloren!",
                        "Auch das Treibwerk ist beschädigt.", "Reparaturtrupps sind unterwegs."},
                       UnfallStatus("TwTanks", TreibWerkMittel(s), pZiel->Zustand()));
    BeendeStandard();
}

bool CXAfgb_TreibWerkTankUnfall::IstEingetreten(CXMobile* pBesitzer) const
{
    const CXAreaMbl* s = AlsSchiff(UnfallZiel(pBesitzer, sObjekt));
    return s != nullptr && s->pTreibWerk != nullptr && s->pTreibWerk->dTankZustand <= 1.0 - UnfallStaerke(dStaerke);
}

CXString CXAfgb_TreibWerkTankUnfall::GibDetailText(CXMobile* pBesitzer, const bool&) const
{
    return CXString(IstEingetreten(pBesitzer) ? "(SCHADEN)" : "(Alles OK!)");
}
