#include "definitions/CXSilo.h"

#include "definitions/CXElem.h"
#include "definitions/CXElemente.h"
#include "definitions/ObjekteLesen.h"
#include "foundation/CXBinOStream.h"
#include "foundation/CXString.h"

#include <string>

namespace
{

// The entry at a list position; none for a negative position or one past
// the end (the rocket's and the probe's numbers find none).
CXElem* Eintrag(const CXElemente& katalog, std::int32_t i) { return i >= 0 ? katalog.HoleElement(i) : nullptr; }

double EinheitsMasse(const CXElemente& katalog, std::int32_t i)
{
    return Eintrag(katalog, i) != nullptr ? katalog.HoleDichte(i) : 0.0;
}

double EinheitsVolumen(const CXElemente& katalog, std::int32_t i)
{
    const CXElem* e = Eintrag(katalog, i);
    return e != nullptr ? e->dEinheitsVolumen : 0.0;
}

double NichtNegativ(double v) { return v > 0.0 ? v : 0.0; }

} // namespace

CXSilo::CXSilo() { SetzeVorgaben(); }

CXSilo::~CXSilo()
{
    pEigner = nullptr;
    delete pKatalog;
    pKatalog = nullptr;
}

void CXSilo::SetzeVorgaben()
{
    sKlassenName = "CXSilo";
    pKatalog = nullptr;
    pEigner = nullptr;
    dMengeMax = 50000.0;
    dMasseMax = 500000.0;
    dVolumenMax = 5000000.0;
    dMenge = 0.0;
    dMasse = 0.0;
    dVolumen = 0.0;
    dZustand = 1.0;
    dEigenMasse = 0.0;
}

double CXSilo::Lagere(const std::int32_t& i, const double& menge)
{
    // Without a catalogue nothing can be booked: the amount comes back, so
    // the caller does not count goods that went nowhere. A negative (or
    // not-a-number) amount would take goods out; it is refused as well.
    if (pKatalog == nullptr || !(menge >= 0.0))
        return menge;
    const double m = menge * EinheitsMasse(*pKatalog, i);
    const double v = menge * EinheitsVolumen(*pKatalog, i);
    if (!(dMasseMax > dMasse + m && dVolumenMax > dVolumen + v))
    {
        if (pEigner != nullptr)
            pEigner->Melde(CXString("SI an K: Kein Lagerplatz mehr frei!"));
        return menge;
    }
    if (CXElem* e = Eintrag(*pKatalog, i))
        e->dBestand += menge;
    dMenge += menge;
    dMasse += m;
    dVolumen += v;
    return 0.0;
}

double CXSilo::Entnimm(const std::int32_t& i, const double& menge)
{
    if (pKatalog == nullptr || !(menge >= 0.0) || dMenge < menge)
        return 0.0;
    double genommen = menge;
    if (CXElem* e = Eintrag(*pKatalog, i))
    {
        const double rest = e->dBestand - menge;
        if (rest < 0.0)
            genommen = e->dBestand;
        e->dBestand = NichtNegativ(rest);
    }
    // The totals fall by what was actually taken, so they keep matching the
    // stocks.
    dMenge = NichtNegativ(dMenge - genommen);
    dMasse = NichtNegativ(dMasse - genommen * EinheitsMasse(*pKatalog, i));
    dVolumen = NichtNegativ(dVolumen - genommen * EinheitsVolumen(*pKatalog, i));
    return genommen;
}

void CXSilo::Schreibe(CXBinOStream& ar)
{
    SchreibeObjekt(ar, pKatalog);
    ar.PutDouble(dMengeMax).PutDouble(dMasseMax).PutDouble(dVolumenMax);
    ar.PutDouble(dMenge).PutDouble(dMasse).PutDouble(dVolumen);
    ar.PutDouble(dZustand).PutDouble(dEigenMasse);
}

void CXSilo::Lies(CXBinOStream& ar)
{
    if (!LiesEigenesObjekt(ar, "CXElemente", pKatalog))
        return;
    ar.GetDouble(dMengeMax).GetDouble(dMasseMax).GetDouble(dVolumenMax);
    ar.GetDouble(dMenge).GetDouble(dMasse).GetDouble(dVolumen);
    ar.GetDouble(dZustand).GetDouble(dEigenMasse);
}
