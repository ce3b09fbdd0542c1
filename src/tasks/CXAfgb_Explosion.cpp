#include "tasks/CXAfgb_Explosion.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"

CXAfgb_Explosion::CXAfgb_Explosion() { SetzeVorgaben(); }

void CXAfgb_Explosion::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_Explosion";
    sKurzName = "Explosion";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    lObjektId = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_Explosion::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutUInt(lObjektId);
}

void CXAfgb_Explosion::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetUInt(lObjektId);
}

CXString CXAfgb_Explosion::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sObjekt.GetBuffer());
    return s;
}

void CXAfgb_Explosion::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    const bool bHatteId = lObjektId != 0;
    CXMobile* p = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    if (p == nullptr && bHatteId)
        return;
    if (p == nullptr)
        p = pBesitzer;
    // The explosion request: the body's next step turns it into its
    // explosion effect and impact sound.
    p->bEinschlagKlang = 1;
    BeendeStandard();
}
