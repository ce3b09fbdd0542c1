/*
 * Resets and archives one input-form record. SetzeVorgaben starts the three numbers at 0, -1 and
 * 1, the same values as the member defaults. The archive order is points, the seven texts, the
 * values, the numbers and the flags; pArea is not written.
 */
#include "ui/CXEgbKrrObjDtn.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"

CXEgbKrrObjDtn::CXEgbKrrObjDtn() { SetzeVorgaben(); }

CXEgbKrrObjDtn::~CXEgbKrrObjDtn() = default;

void CXEgbKrrObjDtn::SetzeVorgaben()
{
    sKlassenName = "CXEgbKrrObjDtn";
    pArea = nullptr;
    pk1.SetzePunkt(gpkNull);
    pk2.SetzePunkt(gpkNull);
    for (CXString& s : sText)
        s.Empty();
    dWert1 = dWert2 = 0.0;
    lZahl1 = 0;
    lZahl2 = -1;
    lZahl3 = 1;
    bFlag1 = bFlag2 = 0;
}

void CXEgbKrrObjDtn::Schreibe(CXBinOStream& ar)
{
    pk1.Schreibe(ar);
    pk2.Schreibe(ar);
    for (CXString& s : sText)
        s.Schreibe(ar);
    ar.PutDouble(dWert1);
    ar.PutDouble(dWert2);
    // The numbers are written as copies from an initializer list. Lies walks pointers to the same
    // members in the same order.
    for (std::int32_t l : {lZahl1, lZahl2, lZahl3})
        ar.PutInt(l);
    ar.PutByte(bFlag1);
    ar.PutByte(bFlag2);
}

void CXEgbKrrObjDtn::Lies(CXBinOStream& ar)
{
    pk1.Lies(ar);
    pk2.Lies(ar);
    for (CXString& s : sText)
        s.Lies(ar);
    ar.GetDouble(dWert1);
    ar.GetDouble(dWert2);
    for (std::int32_t* l : {&lZahl1, &lZahl2, &lZahl3})
        ar.GetInt(*l);
    ar.GetByte(bFlag1);
    ar.GetByte(bFlag2);
}
