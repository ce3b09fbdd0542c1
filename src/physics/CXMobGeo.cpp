#include "physics/CXMobGeo.h"

#include "foundation/CXBinOStream.h"
#include "world/field/CXYphorinArea.h"

CXMobGeo::CXMobGeo() { Initialisiere(nullptr, klArtMbl, CXString("AREAMOBIL"), 2); }

CXMobGeo::CXMobGeo(CXYphorinArea* area, const int& art, const CXString& typName, const int& idModus)
{
    Initialisiere(area, art, typName, idModus);
}

CXMobGeo::~CXMobGeo()
{
    if (pArea != nullptr && bIdAusZaehler != 0 && lId >= CXYphorinFeld::klErsteId)
        pArea->GibIdFrei(lId);
}

void CXMobGeo::Initialisiere(CXYphorinArea* area, const int& art, const CXString& typName, const int& idModus)
{
    sKlassenName = "CXMobGeo";
    pArea = area;
    lArt = art;
    lTyp = -1;
    sTypName = typName;
    sName.Empty();
    bZerstoert = bAufgeloest = bEntfernt = 0;
    bAktiv = 1;
    bErschienen = 1;
    lId = 0;
    bIdAusZaehler = idModus != 0 ? 1 : 0;
    if (area == nullptr)
        return;
    lId = bIdAusZaehler != 0 ? area->NeueObjektId() : area->NeueSchlichteId();
}

CXYphorinAreaObj* CXMobGeo::GibObjekte() const { return pArea != nullptr ? pArea->pObjekte : nullptr; }

CXAreaDienste* CXMobGeo::GibDienste() const { return pArea != nullptr ? pArea->GibDienste() : nullptr; }

void CXMobGeo::Schreibe(CXBinOStream& ar)
{
    ar.PutUInt(lId);
    ar.PutByte(bIdAusZaehler);
    ar.PutInt(lArt);
    ar.PutInt(lTyp);
    sTypName.Schreibe(ar);
    sName.Schreibe(ar);
    ar.PutByte(bZerstoert);
    ar.PutByte(bAufgeloest);
    ar.PutByte(bEntfernt);
    ar.PutByte(bAktiv);
    ar.PutByte(bErschienen);
    pkOrg.Schreibe(ar);
}

void CXMobGeo::Lies(CXBinOStream& ar)
{
    ar.GetUInt(lId);
    ar.GetByte(bIdAusZaehler);
    ar.GetInt(lArt);
    ar.GetInt(lTyp);
    sTypName.Lies(ar);
    sName.Lies(ar);
    ar.GetByte(bZerstoert);
    ar.GetByte(bAufgeloest);
    ar.GetByte(bEntfernt);
    ar.GetByte(bAktiv);
    ar.GetByte(bErschienen);
    pkOrg.Lies(ar);
}
