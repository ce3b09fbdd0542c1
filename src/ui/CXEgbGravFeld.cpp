/*
 * Resets and archives the gravity-field record: point, two values and flag, in that order. The
 * area pointer is left out of the archive and is not changed by Lies.
 */
#include "ui/CXEgbGravFeld.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"

CXEgbGravFeld::CXEgbGravFeld() { SetzeVorgaben(); }

CXEgbGravFeld::~CXEgbGravFeld() = default;

void CXEgbGravFeld::SetzeVorgaben()
{
    sKlassenName = "CXEgbGravFeld";
    pArea = nullptr;
    pk.SetzePunkt(gpkNull);
    dWert1 = dWert2 = 0.0;
    bFlag = 0;
}

// Lies reads in this same order, so the two must change together.
void CXEgbGravFeld::Schreibe(CXBinOStream& ar)
{
    pk.Schreibe(ar);
    ar.PutDouble(dWert1);
    ar.PutDouble(dWert2);
    ar.PutByte(bFlag);
}

void CXEgbGravFeld::Lies(CXBinOStream& ar)
{
    pk.Lies(ar);
    ar.GetDouble(dWert1);
    ar.GetDouble(dWert2);
    ar.GetByte(bFlag);
}
