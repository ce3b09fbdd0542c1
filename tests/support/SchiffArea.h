#pragma once
// A play area for ship tests: the body-test area with the physics formulas
// and the element catalogue a play area builds for its world, and helpers
// to register hand-made ship definitions and to build and step ships.

#include "definitions/CXDefAreaMbl.h"
#include "definitions/CXElemente.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "support/KoerperArea.h"
#include "world/store/CXYphorinAreaObj.h"

class SchiffArea : public KoerperArea
{
public:
    SchiffArea()
    {
        area.pPhysik = new CXSpielPhysik();
        area.pPhysik->VerbindeMitArea(&area);
        area.pElemente = new CXElemente(&area);
        // Large enough that a ship under thrust stays inside for a while; the
        // view stays the 1000 x 800 screen at scale 1 from the origin.
        area.SetzeGeometrie(CXPunkt(-1.0e7, -1.0e7), CXPunkt(2.0e7, 2.0e7), CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0));
        area.lRandModus = 5;
    }

    // A fresh definition with the defaults, keyed sName, owned by the store;
    // register it with Registriere.
    CXDefAreaMbl* NeueDefinition(const char* sName)
    {
        auto* p = new CXDefAreaMbl(Objekte());
        p->SetzeName(CXString(sName));
        return p;
    }
    void Registriere(CXDefAreaMbl* p) { Objekte()->GibDefMbl()->Registriere(p); }

    // A ship of the type, owned by the store when it was registered.
    CXAreaMbl* Schiff(const char* sTyp, int lPartei = 0)
    {
        auto* p = new CXAreaMbl(&area, lPartei, CXString(sTyp));
        if (!p->IstLebendig())
        {
            delete p;
            return nullptr;
        }
        p->SetzeOrt(CXPunkt(0.0, 0.0));
        // Ships take part in the plant and engine steps once they are older
        // than 255 frames.
        p->lTakt = 300;
        return p;
    }
};
