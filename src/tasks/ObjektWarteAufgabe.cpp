/*
 * Shared body of the object waits that show a status text. Subclasses set their defaults through
 * SetzeWarteVorgaben and must store their own fields through the Zusatz hooks. Those fields come
 * last in the record.
 */
#include "tasks/ObjektWarteAufgabe.h"

#include "foundation/CXBinOStream.h"

void ObjektWarteAufgabe::SetzeWarteVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp)
{
    sKlassenName = szKlasse;
    sKurzName = szKurz;
    lAufgabenTyp = lTyp;
    sObjekt.Empty();
    sStatus.Empty();
    lObjektId = 0;
    bAufgabeAktiv = 1;
}

void ObjektWarteAufgabe::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    sStatus.Schreibe(ar);
    ar.PutUInt(lObjektId);
    // Unlike ObjektAufgabe, the subclass fields follow the id here, and Lies reads them back at
    // the same point.
    SchreibeZusatz(ar);
}

void ObjektWarteAufgabe::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    sStatus.Lies(ar);
    ar.GetUInt(lObjektId);
    LiesZusatz(ar);
}

CXString ObjektWarteAufgabe::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sObjekt.GetBuffer());
    return s;
}
