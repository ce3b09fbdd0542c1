/*
 * Owns five optional form records and six option bytes and carries them through an archive.
 * Schreibe and Lies go slot by slot through SchreibeObjekt and LiesObjekt, then handle the option
 * bytes in a fixed order. SetzeArea passes the area on to the record classes that have an area
 * pointer.
 */
#include "ui/CXEingaben.h"

#include "foundation/CXBinOStream.h"
#include "ui/CXEgbEstObjDtn.h"
#include "ui/CXEgbGravFeld.h"
#include "ui/CXEgbKrrObjDtn.h"
#include "ui/CXEgbMachAreaGravi.h"
#include "ui/CXEgbMachAreaMobil.h"

namespace
{
// The archive order of the option bytes: 1, 2, 3, 4, 6, 5.
constexpr int kaOptionReihe[6] = {0, 1, 2, 3, 5, 4};
} // namespace

CXEingaben::CXEingaben() { Initialisiere(); }

CXEingaben::~CXEingaben()
{
    for (CXObjekt*& p : pSatz)
    {
        // Deleting an empty slot does nothing.
        delete p;
        p = nullptr;
    }
}

void CXEingaben::Initialisiere()
{
    sKlassenName = "CXEingaben";
    pArea = nullptr;
    for (CXObjekt*& p : pSatz)
        p = nullptr;
    for (std::uint8_t& b : bOption)
        b = 0;
}

void CXEingaben::Schreibe(CXBinOStream& ar)
{
    for (CXObjekt* p : pSatz)
        SchreibeObjekt(ar, p);
    for (int i : kaOptionReihe)
        ar.PutByte(bOption[i]);
}

void CXEingaben::Lies(CXBinOStream& ar)
{
    for (CXObjekt*& p : pSatz)
        LiesObjekt(ar, p);
    for (int i : kaOptionReihe)
        ar.GetByte(bOption[i]);
}

void CXEingaben::SetzeArea(CXYphorinArea* area)
{
    pArea = area;
    for (CXObjekt* p : pSatz)
    {
        // Only these three record classes take the area. The creation-form records, which hold
        // pBesitzer instead, are left as they are.
        if (auto* s = dynamic_cast<CXEgbEstObjDtn*>(p))
            s->pArea = area;
        else if (auto* g = dynamic_cast<CXEgbGravFeld*>(p))
            g->pArea = area;
        else if (auto* k = dynamic_cast<CXEgbKrrObjDtn*>(p))
            k->pArea = area;
    }
}
