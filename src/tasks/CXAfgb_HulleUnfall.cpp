#include "tasks/CXAfgb_HulleUnfall.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblHulle.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/UnfallHilfen.h"

CXAfgb_HulleUnfall::CXAfgb_HulleUnfall() { SetzeVorgaben(); }

void CXAfgb_HulleUnfall::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_HulleUnfall";
    sKurzName = "HulleUnfall";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    dStaerke = 0.0;
    bAufgabeAktiv = 1;
}

void CXAfgb_HulleUnfall::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutDouble(dStaerke);
}

void CXAfgb_HulleUnfall::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetDouble(dStaerke);
}

void CXAfgb_HulleUnfall::FuehreAus(CXMobile* pBesitzer)
{
    CXMobile* pZiel = nullptr;
    if (!BeginneUnfall(this, pBesitzer, sObjekt, pZiel))
        return;
    const double k = UnfallStaerke(dStaerke);
    CXAreaMbl* s = AlsSchiff(pZiel);
    if (s != nullptr && s->pHulle != nullptr)
    {
        const double n = UnfallZustand(1.0 - 0.75 * k, s->pHulle->dZustand);
        if (n > 0.01)
        {
            s->pHulle->dZustand = n;
            BeschaedigeSchiff(s, k);
        }
        else
            LegeSchiffStill(s);
    }
    SpieleUnfallKlaenge(pZiel, {"EinschlagA1", "EinschlagGrv"});
    const double h = s != nullptr && s->pHulle != nullptr ? s->pHulle->dZustand : 0.0;
    ZeigeUnfallBericht(pZiel, CXString("Meldung von Brücke:"),
                       {"Einschlag in der Aussenhülle!", "Die betroffenen Sektoren sind",
                        "gas- und strahlungsdicht abgeriegelt.", "Ein Aussenteam macht sich für eine EVA",
                        "bereit, wahrscheinlich müssen wir zur", "vollen Reparatur eine Werft aufsuchen.",
                        "Wir checken alle Systeme!"},
                       UnfallStatus("Hülle", h, pZiel->Zustand()));
    BeendeStandard();
}

bool CXAfgb_HulleUnfall::IstEingetreten(CXMobile* pBesitzer) const
{
    const CXAreaMbl* s = AlsSchiff(UnfallZiel(pBesitzer, sObjekt));
    return s != nullptr && s->pHulle != nullptr && s->pHulle->dZustand <= 1.0 - UnfallStaerke(dStaerke);
}

CXString CXAfgb_HulleUnfall::GibDetailText(CXMobile* pBesitzer, const bool&) const
{
    return CXString(IstEingetreten(pBesitzer) ? "(SCHADEN)" : "(Alles OK!)");
}
