#pragma once
// Shared form of the docking services (trade, programming, refuelling): the
// owner of the program serves a partner ship that flies to it under its own
// program. The partner is watched on its approach (course test, three zones
// with sounds and messages), docks below 7.5 R, is served while docked and is
// released again; every end restores the owner's saved status texts.
//
// Both ships are held by id only: the partner is looked up every frame.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAreaMbl;

class AndockAufgabe : public CXAfgb
{
public:
    void Erledige() override { BeendeStandard(); }
    // Re-arming keeps every field.
    void Aktiviere() override { bAufgabeAktiv = 1; }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    // Writes the saved status texts back into the owner, then the standard
    // end. Always true.
    bool Beende(CXMobile* pBesitzer);

    // The partner name meaning the nearest ship of the owner's neighbour
    // list.
    static constexpr const char* kszJeden = "JEDEN";

    CXString sPartner;
    CXString sInfo1Alt;
    CXString sInfo2Alt;
    std::uint32_t lPartnerId = 0;
    std::int32_t lMeldeStufe = 0;
    std::int32_t lSofortEnde = 0;

    // The measures of a partner: the zone unit R, the gap between the hulls
    // and the evaluation interval n (0: every frame).
    struct Abstand
    {
        double R = 15.0;
        double dLuecke = 0.0;
        int n = 1;
    };
    // The body's collision radius, its radius when it has none.
    static double KollisionsRadius(const CXMobile* p);
    // Gap and interval for the zone unit R.
    static Abstand Miss(const CXAreaMbl* o, const CXAreaMbl* p, const double& R);
    // The interval from the gap: 10 at 7.5 R, 50 at 60 R, truncated. 0 holds
    // in every frame; deeply overlapping hulls would make it negative, which
    // counts as 0.
    static int Intervall(const double& dLuecke, const double& R);
    // The owner or the partner is the player's ship.
    static bool SpielerBeteiligt(const CXAreaMbl* o, const CXAreaMbl* p);
    // "Meldung von <owner>:" or, when the owner is the player's ship,
    // "Achtung <partner>:".
    static CXString Kopf(const CXAreaMbl* o, const CXAreaMbl* p);
    // Both docking partner ids 0 and the owner's service flag 0.
    static void GibFrei(CXAreaMbl* o, CXAreaMbl* p);

protected:
    // Per frame: clears the "ended this frame" mark.
    void BeginneBild() { bBeendetImBild = false; }
    // The end check: with lSofortEnde 1 a frame that did not end the service
    // ends the task (the saved texts stay saved).
    void PruefeSofortEnde();

    // "JEDEN" takes the nearest ship of the owner's neighbour list (every
    // call); any other name is looked up while lPartnerId is 0.
    void LoesePartnerAuf(CXMobile* pBesitzer);
    // The partner ship by id, or null.
    CXAreaMbl* Partner(const CXMobile* pBesitzer) const;

    // One frame of the approach of an undocked partner.
    void Anflug(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a);

    // Docking below 7.5 R: both ids exchanged, the owner's service flag
    // set, stage 0. The refuelling service adds its start checks.
    virtual void Docke(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a);
    // Whether the partner is on course for the owner.
    virtual bool IstAufKurs(const CXAreaMbl* o, const CXAreaMbl* p, const Abstand& a) const;
    // The approach status text of the owner.
    virtual void ZeigeAnflug(CXAreaMbl* o, CXAreaMbl* p) { (void)o, (void)p; }
    // The closing speed above which the interval is shortened.
    virtual double TempoGrenze(const CXAreaMbl* p, const Abstand& a) const;
    // What a zone tick does to the owner: the service flag is set.
    virtual void ZoneErreicht(CXAreaMbl* o, CXAreaMbl* p);
    // Whether the zone sound plays on this tick of interval n (every second
    // one).
    virtual bool IstKlangTakt(const CXAreaMbl* o, const int& n) const;
    // The sound of a zone stage (3 nearest).
    virtual const char* ZonenKlang(const int& lStufe) const;
    // The messages of a newly reached stage.
    virtual void MeldeStufe(const int& lStufe, CXAreaMbl* o, CXAreaMbl* p) = 0;

    // The "Tanken" sound while serving: on the tick of k (4 at the hull,
    // 96 at 15 R) it is played, with bLeise at volume 0. True when played.
    static bool SpieleTanken(CXAreaMbl* o, const double& dLuecke, const double& dZone, const bool& bLeise = true);
    // The world has a sound manager.
    static bool HatKlang(const CXMobile* p);

    bool bBeendetImBild = false;
    // The course window reaches this many zone radii (15 R) from the owner
    // on the partner's left; 2.1 on its right.
    double dFensterLinks = 1.05;
};
