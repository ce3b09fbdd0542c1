#pragma once
// A ship area for the docking services: services with a sound manager (so
// the approach zones are evaluated), an owner and a partner ship of radius
// 10 placed a given gap apart on the x axis, silos with the area's
// catalogue, and the ticker read back.

#include "definitions/CXSilo.h"
#include "sound/CXKrachVrw.h"
#include "support/SchiffArea.h"

#include <string>

class AndockDienste : public KoerperDienste
{
public:
    CXKrachVrw* GibKrach() const override { return bMitKlang ? const_cast<CXKrachVrw*>(&krach) : nullptr; }

    CXKrachVrw krach;
    bool bMitKlang = true;
};

class AndockArea : public SchiffArea
{
public:
    AndockArea() { area.pDienste = &klang; }
    // The bodies the area deletes after this must not reach the services
    // that go first.
    ~AndockArea() { area.pDienste = &dienste; }
    AndockArea(const AndockArea&) = delete;
    AndockArea& operator=(const AndockArea&) = delete;

    // A ship of a fresh definition of that type, radius 10, at rest at the
    // origin.
    CXAreaMbl* NeuesSchiff(const char* szName, int lTyp)
    {
        const std::string sDef = std::string("DEF") + std::to_string(lTyp);
        if (Objekte()->GibDefMbl()->Finde(CXString(sDef.c_str())) == nullptr)
        {
            CXDefAreaMbl* d = NeueDefinition(sDef.c_str());
            d->SetzeTyp(lTyp);
            Registriere(d);
        }
        CXAreaMbl* s = Schiff(sDef.c_str());
        s->SetzeName(CXString(szName));
        s->dRadius = s->dRadiusKontrahiert = 10.0;
        s->SetzeGeschwindigkeit(0.0);
        s->lAlter = 0;
        return s;
    }

    // A silo with the area's catalogue, given to the ship.
    CXSilo* GibSilo(CXAreaMbl* s)
    {
        s->pSilo = new CXSilo();
        s->pSilo->pKatalog = new CXElemente(&area);
        return s->pSilo;
    }

    // The partner at the gap (hull to hull) on the +x side of the owner,
    // flying toward it at v.
    static void Stelle(CXAreaMbl* o, CXAreaMbl* p, double dLuecke, double v)
    {
        o->SetzeOrt(CXPunkt(0.0, 0.0));
        p->SetzeOrt(CXPunkt(dLuecke + o->Radius() + p->dRadiusKontrahiert, 0.0));
        p->SetzeRichtung(3.141592653589793);
        p->SetzeBetrag(v);
    }

    // Whether the ticker holds the line.
    bool HatMeldung(const char* sz) const
    {
        for (const CXString* s : klang.info.lstMeldungen)
            if (*s == sz)
                return true;
        return false;
    }
    int Meldungen() const { return static_cast<int>(klang.info.lstMeldungen.size()); }

    AndockDienste klang;
};
