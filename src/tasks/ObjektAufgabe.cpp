/*
 * Shared body of the tasks that act on one named object. Subclasses set their names and type
 * through SetzeObjektVorgaben, add their own stored fields through the Zusatz hooks, and call
 * SucheObjekt each frame to get the object.
 */
#include "tasks/ObjektAufgabe.h"

#include "foundation/CXBinOStream.h"
#include "tasks/AufgabenHilfen.h"

void ObjektAufgabe::SetzeObjektVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp)
{
    sKlassenName = szKlasse;
    sKurzName = szKurz;
    lAufgabenTyp = lTyp;
    sObjekt.Empty();
    lObjektId = 0;
    bAufgabeAktiv = 1;
}

void ObjektAufgabe::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    // The subclass fields sit between the base record and the name, so Lies must call LiesZusatz
    // at the same point.
    SchreibeZusatz(ar);
    sObjekt.Schreibe(ar);
    ar.PutUInt(lObjektId);
}

void ObjektAufgabe::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    LiesZusatz(ar);
    sObjekt.Lies(ar);
    ar.GetUInt(lObjektId);
}

CXString ObjektAufgabe::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sObjekt.GetBuffer());
    return s;
}

CXMobile* ObjektAufgabe::SucheObjekt(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return nullptr;
    LoescheEigenesSignal(pBesitzer);
    // FindeAufgabenObjekt gets both the name and the stored id of the object.
    return FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
}
