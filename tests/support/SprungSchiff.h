#pragma once
// A plain ship (type 1020, rest radius 15, no parts, mass 1000) with a jump
// record, and gravitational bodies for it to jump by, in any test area with
// a store.

#include "definitions/CXDefAreaMbl.h"
#include "definitions/CXSilo.h"
#include "navigation/CXSprung.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

inline CXAreaMbl* SprungSchiff(CXYphorinArea* area, const CXPunkt& ort)
{
    CXYphorinAreaObj* o = area->pObjekte;
    const CXString sTyp("SPRUNGSCHIFF");
    if (o->GibDefMbl()->Finde(sTyp) == nullptr)
    {
        auto* d = new CXDefAreaMbl(o);
        d->SetzeName(sTyp);
        d->SetzeTyp(1020);
        o->GibDefMbl()->Registriere(d);
    }
    auto* s = new CXAreaMbl(area, 0, sTyp);
    s->SetzeOrtMitBild(ort);
    s->lTakt = 300;
    // The ship weighs what its goods store holds: the mass stays when the
    // ship's upkeep weighs its parts anew.
    s->pSilo = new CXSilo();
    s->pSilo->dEigenMasse = 1000.0;
    s->BerechneMasse();
    s->pSprung = new CXSprung();
    s->pSprung->pMbl = s;
    EXPECT_TRUE(s->IstLebendig()) << "a ship outside the field is destroyed";
    return s;
}

// A gravitational body of the type (2 gravitator) with the mass; the ship,
// when given, records it as its nearest gravitator.
inline CXAreaGrv* SprungKoerper(CXYphorinArea* area, const CXPunkt& ort, double masse,
                                int typ = CXAreaGrv::klGravitator, CXAreaMbl* pSchiff = nullptr)
{
    auto* g = new CXAreaGrv(area, CXString("ASTEROID.NORMAL"), 5.0, 1.0);
    g->ErzeugeGravImp();
    g->ErzeugeNaheObjekte();
    g->lTyp = typ;
    g->SetzeRadius(5.0);
    g->SetzeMasse(masse);
    g->SetzeOrtMitBild(ort);
    g->BerechneRelativitaet(0.0);
    EXPECT_TRUE(g->IstLebendig()) << "a body outside the field is destroyed";
    if (pSchiff != nullptr && pSchiff->pNaheObjekte != nullptr)
        pSchiff->pNaheObjekte->SetzePlatz(CXNaheObjekte::Gravitator, static_cast<std::int32_t>(g->Id()),
                                          pSchiff->Ort().Abstand(ort), pSchiff->Ort().RichtungZu(ort));
    return g;
}
