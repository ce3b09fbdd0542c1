#pragma once
// Refuelling service: the owner is a tanker for power-plant fuel (a label
// or a definition name beginning "KW") or engine fuel. A partner docks and
// fuel flows into its tank, from the tanker's silo while that holds more
// than a frame's rate, else from the tanker's own tank, until the partner's
// tank is full or the tanker runs dry. The flow is fastest close up and on
// an empty tank, a quarter while the partner's engine runs.
//
// Fuel is conserved: a source tank that is not working, or reserve-locked at
// 10 % or less, gives nothing, and what the target cannot take goes back into
// the source tank, then into the silo.

#include "tasks/AndockAufgabe.h"

#include <cstdint>

class CXAreaMbl;
class CXAreaMblTank;

class CXAfgb_WartenAufMblZumBetanken : public AndockAufgabe
{
public:
    static constexpr int klTyp = 51;
    // Buoy type of the fill bubbles.
    static constexpr int klBlasenTyp = 100003;

    CXAfgb_WartenAufMblZumBetanken();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAus(CXMobile* pBesitzer) override;

    // The owner's service flag := bAktiv; the area's refuelling display code
    // := 0 (power plant) or 3 (engine) while active for the player's ship,
    // else -1.
    void SetzeTankStatus(CXAreaMbl* o, const bool& bAktiv, const bool& bPartnerSpieler);
    // The flow rate for a target fill F: twice the base for an empty tank,
    // the base at half full, about a quarter near full.
    static double Rate(const double& dBasis, const double& F);
    // The closeness factor 7.5 R / gap; a gap below 0.075 R counts as that.
    static double NaeheFaktor(const double& dLuecke, const double& R);
    // The bubble interval for the closeness factor: 25 / f, held within 25
    // to 125.
    static int BlasenTakt(const double& f);

    CXString sTreibstoff;
    std::int32_t lPauseTreibWerk = 0;
    std::int32_t lPauseTank = 0;
    std::int32_t lPauseWillkommen = 0;
    std::int32_t lPauseTreibstoff = 0;

protected:
    void Docke(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a) override;
    bool IstAufKurs(const CXAreaMbl* o, const CXAreaMbl* p, const Abstand& a) const override;
    double TempoGrenze(const CXAreaMbl* p, const Abstand& a) const override;
    void ZoneErreicht(CXAreaMbl* o, CXAreaMbl* p) override;
    void MeldeStufe(const int& lStufe, CXAreaMbl* o, CXAreaMbl* p) override;

private:
    // The registry's refuelling counter of this frame's fuel := v.
    void SetzeZaehler(const CXMobile* o, const std::int32_t& v) const;
    // Ends the service with both ships released.
    void GibFreiUndBeende(CXAreaMbl* o, CXAreaMbl* p);
    // The docked frame that moves fuel.
    void Fuelle(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a);
    void Melde(CXAreaMbl* o, const char* szFormat);
    // The source can give fuel: working, above 5 % and, when reserve-locked,
    // above its 10 % reserve.
    bool QuelleGibt() const;
    // The end when the tanker runs dry or the target is full.
    void BeendeLeer(CXAreaMbl* o, CXAreaMbl* p);

    // This frame's fuel kind and tanks; set at the start of every frame.
    bool bKraftWerk = false;
    CXAreaMblTank* pQuelle = nullptr;
    CXAreaMblTank* pZiel = nullptr;
};
