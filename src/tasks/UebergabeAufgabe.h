#pragma once
// Shared form of the docking services that hand units from the owner's silo
// over to the partner (trade and resupply, programming). Each frame the
// owner must be an active ship with a silo; undocked with nothing in hand it
// takes the units out (Bereite); with units in hand it watches the
// partner's approach or serves the docked partner (Bediene). A partner that
// cannot be served ends the service and the units go back into the silo.

#include "tasks/AndockAufgabe.h"

#include <cstdint>

class UebergabeAufgabe : public AndockAufgabe
{
public:
    void FuehreAus(CXMobile* pBesitzer) override;

protected:
    // The units in hand.
    virtual std::int32_t& Rest() = 0;
    // Takes the units of the service out of the owner's silo.
    virtual void Bereite(CXAreaMbl* o) = 0;
    // Looks the partner up where the service does so every frame; whether
    // there is one. True by default.
    virtual bool HatPartner(CXAreaMbl* o)
    {
        (void)o;
        return true;
    }
    // Whether the partner (null when gone) can be served.
    virtual bool IstBedienbar(const CXAreaMbl* p) const { return p != nullptr; }
    // The zone unit R for the partner: its collision radius, at least 15.
    virtual double ZonenEinheit(const CXAreaMbl* p) const;
    // The units in hand go back into the owner's silo.
    virtual void GibZurueck(CXAreaMbl* o) = 0;
    // One docked frame.
    virtual void Bediene(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a) = 0;
    // The text after the greeting header of stage 2.
    virtual const char* VorbereitungsText(const CXAreaMbl* o) const = 0;

    // Stage 2 and 1 messages when the player takes part: the preparation
    // text and " Willkommen!".
    void MeldeStufe(const int& lStufe, CXAreaMbl* o, CXAreaMbl* p) override;

    // The end of a service: when bMelden, the owner reports szSpieler with
    // the partner's name if it is the player's ship, else szSonst with its
    // own name; then both are released and the task ends.
    void SchliesseAb(CXAreaMbl* o, CXAreaMbl* p, const bool& bMelden, const char* szSpieler, const char* szSonst);
    // Clears the stage; a partner beyond the zone (15 R) breaks the service
    // off with the report of an abort while docked, then true.
    bool BrichAbWennFern(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a, const char* szSpieler, const char* szSonst);

private:
    // One frame for an active owner with a silo.
    void Uebergib(CXAreaMbl* o);
};
