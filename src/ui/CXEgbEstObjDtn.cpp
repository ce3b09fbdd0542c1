/*
 * Resets and archives one input-form record. The archive holds the two points, all five texts in
 * index order and the two values. pArea and sArbeit are not archived and keep their values through
 * Lies.
 */
#include "ui/CXEgbEstObjDtn.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"

CXEgbEstObjDtn::CXEgbEstObjDtn() { SetzeVorgaben(); }

CXEgbEstObjDtn::~CXEgbEstObjDtn() = default;

void CXEgbEstObjDtn::SetzeVorgaben()
{
    sKlassenName = "CXEgbEstObjDtn";
    // A reset also clears the area pointer, so SetzeAreas of the holder must run again after it.
    pArea = nullptr;
    pk1.SetzePunkt(gpkNull);
    pk2.SetzePunkt(gpkNull);
    sArbeit.Empty();
    for (CXString& s : sText)
        s.Empty();
    dWert1 = dWert2 = 0.0;
}

void CXEgbEstObjDtn::Schreibe(CXBinOStream& ar)
{
    pk1.Schreibe(ar);
    pk2.Schreibe(ar);
    for (CXString& s : sText)
        s.Schreibe(ar);
    ar.PutDouble(dWert1);
    ar.PutDouble(dWert2);
}

void CXEgbEstObjDtn::Lies(CXBinOStream& ar)
{
    pk1.Lies(ar);
    pk2.Lies(ar);
    for (CXString& s : sText)
        s.Lies(ar);
    ar.GetDouble(dWert1);
    ar.GetDouble(dWert2);
}
