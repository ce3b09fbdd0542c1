// The drawing-exchange export of the gravity-field map: the field triangles
// as faces at the depth of their negated field values, their contour lines,
// and every live gravitational body as a circle with its pull cylinder and
// velocity line. Every point is mirrored top to bottom over the visible
// height, so the drawing shows the view the right way up.

#include "foundation/CXInfo.h"
#include "foundation/CXPunkt.h"
#include "navigation/CXDxf.h"
#include "navigation/CXGravDrk.h"
#include "navigation/CXGravFeld.h"
#include "navigation/CXGravHli.h"
#include "sound/CXKrachVrw.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

namespace
{

// The export's point: y mirrored over the reference height, z the negated
// field value.
CXPunkt Gespiegelt(const CXPunkt& p, const double& dBezug, const double& dTiefe)
{
    CXPunkt q;
    q.SetzeXYZ(p.dX, dBezug - p.dY, -dTiefe);
    return q;
}

} // namespace

bool CXGravFeld::SchreibeDxf()
{
    CXYphorinArea* pArea = pBesitzer != nullptr ? pBesitzer->pBesitzer : nullptr;
    // The world's product name, which names the file.
    const CXString sName("Yphorin");
    auto* pDxf = new CXDxf();
    const CXString sPfad = pDxf->Beginne(sName);
    const double dBezug = pArea != nullptr ? pArea->pkAnsichtGroesse.dY : 0.0;
    for (const CXGravDrk* t : Dreiecke)
    {
        if (t == nullptr)
            continue;
        const CXPunkt A = Gespiegelt(t->pkEcke1, dBezug, t->pkEcke1.dMasse);
        const CXPunkt B = Gespiegelt(t->pkEcke2, dBezug, t->pkEcke2.dMasse);
        const CXPunkt C = Gespiegelt(t->pkEcke3, dBezug, t->pkEcke3.dMasse);
        pDxf->Flaeche3D(CXString("Yphorin_GravFlache"), CXString("2"), A, B, C, C, 0);
        for (const CXGravHli* h : t->HoehenLinien)
            if (h != nullptr)
                pDxf->Linie(CXString("Yphorin_GravLinien"), CXString(), CXString("5"), 0.0,
                            Gespiegelt(h->pkAnfang, dBezug, h->pkAnfang.dMasse),
                            Gespiegelt(h->pkEnde, dBezug, h->pkEnde.dMasse));
    }
    if (pBesitzer != nullptr)
        pBesitzer->SchreibeKoerperDxf(*pDxf, dBezug, dMax);
    const bool ok = pDxf->Beende();
    delete pDxf;

    CXAreaDienste* d = pArea != nullptr ? pArea->GibDienste() : nullptr;
    if (CXKrachVrw* k = d != nullptr ? d->GibKrach() : nullptr)
        k->Spiele(CXString(ok ? "Diing1" : "Warnung"), true);
    if (CXInfo* pInfo = d != nullptr ? d->GibInfo() : nullptr)
    {
        CXString s;
        if (ok)
            s.Format("Gravitations-Dxf-Datei <%s> geschrieben.", sPfad.GetBuffer());
        else
            s.Format("Gravitations-Dxf-Datei <%s> konnte nicht geschrieben werden.", sPfad.GetBuffer());
        pInfo->Melde(s);
    }
    return ok;
}
