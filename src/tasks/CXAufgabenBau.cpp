// The builders of the turn, brake, fire, engine, flight, evasion, enemy-wait
// and rocket tasks.

#include "tasks/CXAufgaben.h"

#include "ships/CXAreaMbl.h"
#include "tasks/CXAfgb_AusweichManover.h"
#include "tasks/CXAfgb_BremsAuf.h"
#include "tasks/CXAfgb_Dreh.h"
#include "tasks/CXAfgb_Feuer.h"
#include "tasks/CXAfgb_GehZumZiel.h"
#include "tasks/CXAfgb_KraftWerk.h"
#include "tasks/CXAfgb_RaketeAngriffAuf.h"
#include "tasks/CXAfgb_TreibWerk.h"
#include "tasks/CXAfgb_WartenAufFeind.h"

void CXAufgaben::FuegeDrehHinzu(const double& dWinkel)
{
    auto* p = new CXAfgb_Dreh();
    p->dWinkel = dWinkel;
    HaengeAn(p);
}

void CXAufgaben::FuegeDrehNachCodeHinzu(const int& lCode, CXAreaMbl* pSchiff)
{
    auto* p = new CXAfgb_Dreh();
    p->bNeuBestimmen = 1;
    p->lCode = lCode;
    // The first angle is computed here, at build time, from pSchiff, after the code is stored.
    p->BestimmeWinkel(pSchiff);
    HaengeAn(p);
}

void CXAufgaben::FuegeBremsAufHinzu(const double& dGeschwindigkeit)
{
    auto* p = new CXAfgb_BremsAuf();
    p->dGeschwindigkeit = dGeschwindigkeit;
    HaengeAn(p);
}

void CXAufgaben::FuegeGehZumZielHinzu(const CXString& sZiel, const double& dAbstand, const double& dAnkunft,
                                      const double& dHoechst, const int& lZeitLimit)
{
    auto* p = new CXAfgb_GehZumZiel();
    p->sZielName = sZiel;
    p->dAbstand = dAbstand;
    p->dAnkunftsGeschwindigkeit = dAnkunft;
    // The limit is raised to the arrival speed only when it is positive and lower: 50 with arrival
    // 80 becomes 80, 100 stays 100, and 0 or a negative limit passes unchanged.
    p->dHoechstGeschwindigkeit = dHoechst > 0.0 && dHoechst < dAnkunft ? dAnkunft : dHoechst;
    p->lZeitLimit = p->lRestZeit = lZeitLimit;
    HaengeAn(p);
}

void CXAufgaben::FuegeAusweichManoverHinzu(const int& lZeitLimit)
{
    auto* p = new CXAfgb_AusweichManover();
    // The countdown starts equal to the time limit.
    p->lZeitLimit = p->lRestZeit = lZeitLimit;
    HaengeAn(p);
}

void CXAufgaben::FuegeWartenAufFeindHinzu(const CXString& sObjekt, const int& lBestaetigung, const int& lFrist)
{
    auto* p = new CXAfgb_WartenAufFeind();
    p->sObjekt = sObjekt;
    // At build time the start copies equal the running values.
    p->lStartZahl = p->lZahl = lBestaetigung;
    p->lStartFrist = p->lFrist = lFrist;
    HaengeAn(p);
}

void CXAufgaben::FuegeRaketeAngriffAufHinzu(const int& lZielId)
{
    auto* p = new CXAfgb_RaketeAngriffAuf();
    // A negative id wraps in the unsigned conversion; for example, -1 becomes 4294967295.
    p->lZielId = static_cast<std::uint32_t>(lZielId);
    HaengeAn(p);
}

void CXAufgaben::FuegeFeuerHinzu(const int& lWaffenNr, const int& lModus)
{
    auto* p = new CXAfgb_Feuer();
    // Any number below 1, such as 0 or -3, is stored as 0; 2 stays 2.
    p->lWaffenNr = lWaffenNr < 1 ? 0 : lWaffenNr;
    // For example, 0 or -5 becomes 1, and 3 stays 3.
    p->lModus = lModus < 2 ? 1 : lModus;
    HaengeAn(p);
}

void CXAufgaben::FuegeTreibWerkHinzu(const int& lCode, const CXString& sObjekt)
{
    auto* p = new CXAfgb_TreibWerk();
    p->lCode = lCode;
    p->sObjekt = sObjekt;
    HaengeAn(p);
}

void CXAufgaben::FuegeKraftWerkHinzu(const int& lCode)
{
    auto* p = new CXAfgb_KraftWerk();
    p->lCode = lCode;
    p->bNeuBestimmen = 0;
    // With no owner passed, only codes that need no owner yield a value, and with bNeuBestimmen 0
    // the value is not computed again.
    p->BestimmeLeistung(nullptr);
    HaengeAn(p);
}
