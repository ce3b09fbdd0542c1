/*
 * One catalogue entry: both constructors clear every field through SetzeVorgaben before any value
 * is set, and Schreibe and Lies move a fixed binary record field for field in the same order.
 */
#include "definitions/CXElem.h"

#include "foundation/CXBinOStream.h"

CXElem::CXElem() { SetzeVorgaben(); }

CXElem::CXElem(const std::int32_t& lNr, const double& dAtom, const double& dDicht, const CXString& sSym,
               const CXString& sNam, const double& dBest, const double& dEinhVol, const double& dWaerme,
               const double& dSchmelz, const std::uint8_t& bElem, const std::uint8_t& bMark)
{
    // Clearing first is what gives dFrei and the class tag their values, since the arguments never
    // set them.
    SetzeVorgaben();
    lNummer = lNr;
    dAtomMasse = dAtom;
    dDichte = dDicht;
    sSymbol = sSym;
    sName = sNam;
    dBestand = dBest;
    dEinheitsVolumen = dEinhVol;
    dWaermeKapazitaet = dWaerme;
    dSchmelzPunkt = dSchmelz;
    bElement = bElem;
    bMarke = bMark;
}

CXElem::~CXElem() = default;

void CXElem::SetzeVorgaben()
{
    sKlassenName = "CXElem";
    bElement = 0;
    bMarke = 0;
    lNummer = 0;
    dAtomMasse = 0.0;
    dDichte = 0.0;
    dWaermeKapazitaet = 0.0;
    dSchmelzPunkt = 0.0;
    dBestand = 0.0;
    dFrei = 0.0;
    dEinheitsVolumen = 0.0;
    sSymbol.Empty();
    sName.Empty();
}

void CXElem::Schreibe(CXBinOStream& ar)
{
    // Lies reads in exactly this order; a field added or moved here must be added or moved there
    // too, or every later field is read from the wrong bytes.
    ar.PutByte(bElement);
    ar.PutByte(bMarke);
    ar.PutInt(lNummer);
    ar.PutDouble(dAtomMasse);
    ar.PutDouble(dDichte);
    ar.PutDouble(dWaermeKapazitaet);
    ar.PutDouble(dSchmelzPunkt);
    ar.PutDouble(dBestand);
    ar.PutDouble(dFrei);
    ar.PutDouble(dEinheitsVolumen);
    sSymbol.Schreibe(ar);
    sName.Schreibe(ar);
}

void CXElem::Lies(CXBinOStream& ar)
{
    ar.GetByte(bElement);
    ar.GetByte(bMarke);
    ar.GetInt(lNummer);
    ar.GetDouble(dAtomMasse);
    ar.GetDouble(dDichte);
    ar.GetDouble(dWaermeKapazitaet);
    ar.GetDouble(dSchmelzPunkt);
    ar.GetDouble(dBestand);
    ar.GetDouble(dFrei);
    ar.GetDouble(dEinheitsVolumen);
    sSymbol.Lies(ar);
    sName.Lies(ar);
}
