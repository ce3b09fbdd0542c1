#pragma once
// A play area for body tests: a field of 1000 x 800 world units shown at
// scale 1, its object store, and services without a world whose random pool
// hands out scripted values and whose ticker can be read back.

#include "definitions/CXElemente.h"
#include "foundation/CXInfo.h"
#include "foundation/CXZufall.h"
#include "physics/CXSpielPhysik.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <deque>
#include <initializer_list>
#include <memory>

class KoerperDienste : public CXAreaDienste
{
public:
    KoerperDienste() : zufall(1u) { zufall.pWerte = std::make_unique<std::deque<double>>(); }

    CXZufall* GibZufall() const override { return const_cast<CXZufall*>(&zufall); }
    CXZeichnen* GibZeichnen() const override { return nullptr; }
    CXKrachVrw* GibKrach() const override { return nullptr; }
    CXInfo* GibInfo() const override { return const_cast<CXInfo*>(&info); }
    CXString Text(const CXString&, const CXString& sVorgabe) const override { return sVorgabe; }
    std::uint32_t GibWeltTakt() const override { return ulWeltTakt; }
    bool IstPausiert() const override { return false; }

    // The pool's next draws, in order.
    void Ziehungen(std::initializer_list<double> werte) { zufall.pWerte->assign(werte.begin(), werte.end()); }
    std::size_t Uebrig() const { return zufall.pWerte->size(); }

    CXZufall zufall;
    CXInfo info;
    std::uint32_t ulWeltTakt = 0;
};

class KoerperArea
{
public:
    KoerperArea()
    {
        area.pObjekte = new CXYphorinAreaObj(&area);
        area.SetzeGeometrie(CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0), CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0));
        area.SetzeAnsichtZurueck();
        area.pDienste = &dienste;
    }
    KoerperArea(const KoerperArea&) = delete;
    KoerperArea& operator=(const KoerperArea&) = delete;

    // The area's physics constants and element catalogue, as the bodies'
    // own calculations need them.
    void RuesteAus()
    {
        area.pPhysik = new CXSpielPhysik();
        area.pPhysik->VerbindeMitArea(&area);
        area.pElemente = new CXElemente(&area);
    }

    CXYphorinArea* operator->() { return &area; }
    CXYphorinArea* Zeiger() { return &area; }
    CXYphorinAreaObj* Objekte() { return area.pObjekte; }

    KoerperDienste dienste;
    CXYphorinArea area;
};
