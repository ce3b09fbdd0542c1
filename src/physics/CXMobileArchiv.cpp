// The moving body's archive record.

#include "physics/CXMobile.h"

#include "foundation/CXBinOStream.h"
#include "navigation/CXMark.h"
#include "navigation/CXYpGeoSpr.h"
#include "physics/CXKoppelung.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXNaheObjekte.h"
#include "tasks/CXAufgaben.h"

namespace
{
// Deletes a record that a read made where there was none before.
template <class T>
void VerwirfNeues(T*& p, const bool& bHatte)
{
    // A record present before the read is kept; one the read created is deleted and the pointer
    // nulled, so no dangling pointer is left behind.
    if (bHatte)
        return;
    delete p;
    p = nullptr;
}
} // namespace

// Order is fixed: base geometry, status, the seven sub-records, then 19 doubles, 11 signed ints,
// the two unsigned counters, four more ints, the two id lists and 14 flag bytes. Lies reads them
// back in exactly this order, so any field added here must be added at the same place there.
void CXMobile::Schreibe(CXBinOStream& ar)
{
    CXMobGeo::Schreibe(ar);
    sStatus.Schreibe(ar);
    SchreibeObjekt(ar, pMark);
    SchreibeObjekt(ar, pGeoSpr);
    SchreibeObjekt(ar, pGravImp);
    SchreibeObjekt(ar, pNaheObjekte);
    SchreibeObjekt(ar, pKoppelung);
    SchreibeObjekt(ar, pAufgaben);
    SchreibeObjekt(ar, pAufgabenGemerkt);
    for (double d : {dEmpfindlichkeit, dEinschlag, dGeschwindigkeit, dGeschwindigkeitAlt, dGeschwindigkeitDelta, dGravX,
                     dGravY, dBremsWeg, dBremsWegSchub, dBremsWegVollSchub, dWegStrecke, dRichtung, dBewegungsFaktor,
                     dRadarRadius, dRadarReichweite, dLandeAbstand, dLandeRichtung, dRingRadius1, dRingRadius2})
        ar.PutDouble(d);
    for (std::int32_t l : {lAnzeigeZeit, lZielZustand, lStartZeit, lKontakt, lKollisionsWarnung, lBeruehrZeit,
                           lGruppenZeit, lAlarmStufe, lUrheberId, lGelandetAufId, lGruppe})
        ar.PutInt(l);
    ar.PutUInt(lTakt);
    ar.PutUInt(lAlter);
    for (std::int32_t l : {lTmp1, lTmp2, lPartei, lErfasstZeit})
        ar.PutInt(l);
    for (std::list<std::int32_t>* p : {pStossListe, pTrefferListe})
    {
        // A missing list is written as a count of 0, the same as an empty one, so either reads
        // back as no list. A list {7, 9} is written as 2, 7, 9.
        ar.PutInt(p != nullptr ? static_cast<std::int32_t>(p->size()) : 0);
        if (p != nullptr)
            for (std::int32_t id : *p)
                ar.PutInt(id);
    }
    for (std::uint8_t b :
         {bBewegen, bAnzeigeRadiusFest, bBeruehrung, bGravEnergie, bEinschlagKlang, bImplosion, bRelativNeu, bUmrissNeu,
          bEingefangen, bErfasst, bGefangen, bSchrott, bBahnBeobachtung, bGekoppelt})
        ar.PutByte(b);
}

// Mirrors Schreibe field for field; a mismatch would shift every later value.
void CXMobile::Lies(CXBinOStream& ar)
{
    CXMobGeo::Lies(ar);
    // The destructor of a ball leaves these records alone; those a record
    // makes for a ball are dropped again below instead of being leaked.
    const bool bHatteMark = pMark != nullptr, bHatteGeoSpr = pGeoSpr != nullptr, bHatteNahe = pNaheObjekte != nullptr,
               bHatteKoppelung = pKoppelung != nullptr;
    sStatus.Lies(ar);
    // A sub-record made by the read needs its back-pointer to this body, so each is relinked right
    // after it is read.
    LiesObjekt(ar, pMark);
    if (pMark != nullptr)
        pMark->pKoerper = this;
    LiesObjekt(ar, pGeoSpr);
    if (pGeoSpr != nullptr)
        pGeoSpr->pKoerper = this;
    LiesObjekt(ar, pGravImp);
    LiesObjekt(ar, pNaheObjekte);
    LiesObjekt(ar, pKoppelung);
    LiesObjekt(ar, pAufgaben);
    LiesObjekt(ar, pAufgabenGemerkt);
    for (CXAufgaben* p : {pAufgaben, pAufgabenGemerkt})
        if (p != nullptr)
            p->pBesitzer = this;
    for (double* d :
         {&dEmpfindlichkeit, &dEinschlag, &dGeschwindigkeit, &dGeschwindigkeitAlt, &dGeschwindigkeitDelta, &dGravX,
          &dGravY, &dBremsWeg, &dBremsWegSchub, &dBremsWegVollSchub, &dWegStrecke, &dRichtung, &dBewegungsFaktor,
          &dRadarRadius, &dRadarReichweite, &dLandeAbstand, &dLandeRichtung, &dRingRadius1, &dRingRadius2})
        ar.GetDouble(*d);
    for (std::int32_t* l : {&lAnzeigeZeit, &lZielZustand, &lStartZeit, &lKontakt, &lKollisionsWarnung, &lBeruehrZeit,
                            &lGruppenZeit, &lAlarmStufe, &lUrheberId, &lGelandetAufId, &lGruppe})
        ar.GetInt(*l);
    ar.GetUInt(lTakt);
    ar.GetUInt(lAlter);
    for (std::int32_t* l : {&lTmp1, &lTmp2, &lPartei, &lErfasstZeit})
        ar.GetInt(*l);
    // Old lists are released first so read ids are not appended to stale ones. A count of 0 or
    // below, or one refused by CheckCount, leaves the list null and reads no ids.
    LeereStossListe();
    LeereTrefferListe();
    for (std::list<std::int32_t>** pp : {&pStossListe, &pTrefferListe})
    {
        std::int32_t n = 0;
        ar.GetInt(n);
        if (n <= 0 || !ar.CheckCount(n, 4))
            continue;
        *pp = new std::list<std::int32_t>();
        for (std::int32_t i = 0; i < n; ++i)
        {
            std::int32_t id = 0;
            ar.GetInt(id);
            (*pp)->push_back(id);
        }
    }
    for (std::uint8_t* b :
         {&bBewegen, &bAnzeigeRadiusFest, &bBeruehrung, &bGravEnergie, &bEinschlagKlang, &bImplosion, &bRelativNeu,
          &bUmrissNeu, &bEingefangen, &bErfasst, &bGefangen, &bSchrott, &bBahnBeobachtung, &bGekoppelt})
        ar.GetByte(*b);
    // Owner links are set only after all fields are read, so every owned record points at this
    // body.
    if (pGravImp != nullptr)
        pGravImp->pBesitzer = this;
    if (pNaheObjekte != nullptr)
        pNaheObjekte->pBesitzer = this;
    if (pKoppelung != nullptr)
        pKoppelung->pBesitzer = this;
    // The stored coupling flag is overridden: every loaded body starts uncoupled.
    bGekoppelt = 0;
    // For kinds up to klArtKugel, only the records this read created are dropped; records the body
    // already had stay.
    if (lArt <= klArtKugel)
    {
        VerwirfNeues(pMark, bHatteMark);
        VerwirfNeues(pGeoSpr, bHatteGeoSpr);
        VerwirfNeues(pNaheObjekte, bHatteNahe);
        VerwirfNeues(pKoppelung, bHatteKoppelung);
    }
}
