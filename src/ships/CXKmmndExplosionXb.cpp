/*
 * Holds the spray B command. The record is two flags, three speed/direction pairs, type, life,
 * rays, spread radius, source id and point. FuehreAusArea resolves the source the same way as
 * spray A and hands everything to the explosion controller.
 */
#include "ships/CXKmmndExplosionXb.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndExplosionXb::CXKmmndExplosionXb() { Init(0); }

CXKmmndExplosionXb::~CXKmmndExplosionXb() = default;

void CXKmmndExplosionXb::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndExplosionXb";
    lArt = 2001;
    lFaellig = lFaelligNeu;
    // bFunken starts at 1, and dTempo and dRichtung start at 1000, unlike the other fields; a
    // command whose creator leaves them alone keeps these values.
    bFunken = 1;
    bModus = 0;
    dTempo3 = 0.0;
    dRichtung3 = 0.0;
    dTempo2 = 0.0;
    dRichtung2 = 0.0;
    dTempo = 1000.0;
    dRichtung = 1000.0;
    lTyp = 0;
    lLeben = 0;
    lStrahlen = 0;
    dStreuRadius = 0.0;
    lQuelle = 0;
    pkOrt.SetzeXY(0.0, 0.0);
}

// Lies reads the fields in this exact order; the doubles and ints are interleaved, so a moved line
// shifts every later field.
void CXKmmndExplosionXb::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutByte(bFunken);
    ar.PutByte(bModus);
    ar.PutDouble(dTempo3);
    ar.PutDouble(dRichtung3);
    ar.PutDouble(dTempo2);
    ar.PutDouble(dRichtung2);
    ar.PutDouble(dTempo);
    ar.PutDouble(dRichtung);
    ar.PutInt(lTyp);
    ar.PutInt(lLeben);
    ar.PutInt(lStrahlen);
    ar.PutDouble(dStreuRadius);
    ar.PutInt(lQuelle);
    pkOrt.Schreibe(ar);
}

void CXKmmndExplosionXb::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetByte(bFunken);
    ar.GetByte(bModus);
    ar.GetDouble(dTempo3);
    ar.GetDouble(dRichtung3);
    ar.GetDouble(dTempo2);
    ar.GetDouble(dRichtung2);
    ar.GetDouble(dTempo);
    ar.GetDouble(dRichtung);
    ar.GetInt(lTyp);
    ar.GetInt(lLeben);
    ar.GetInt(lStrahlen);
    ar.GetDouble(dStreuRadius);
    ar.GetInt(lQuelle);
    pkOrt.Lies(ar);
}

void CXKmmndExplosionXb::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // A null store, owner or controller ends the command without a lookup.
    CXXploCo* xplo = pObjekte && pObjekte->pBesitzer ? pObjekte->pBesitzer->pXploCo : nullptr;
    if (!xplo)
        return;
    // The ship is tried first, then the gravitational body; if neither is found, null is passed.
    const auto id = static_cast<std::uint32_t>(lQuelle);
    const CXMobile* quelle = pObjekte->FindeMblNachId(id);
    if (!quelle)
        quelle = pObjekte->FindeGrvNachId(id);
    // Each pair is passed as direction then speed, the reverse of the record, where speed comes
    // first; keep the pairs matched when editing.
    xplo->ExplosionXb(quelle, pkOrt, dStreuRadius, lStrahlen, lLeben, lTyp, dRichtung, dTempo, dRichtung2, dTempo2,
                      dRichtung3, dTempo3, bModus, bFunken);
}
