/*
 * Implements the ship-type definition: its defaults, the lifetime of its outlines, point and text
 * lists, weapon and member entries, helpers that build those parts, and its archive record.
 * Schreibe and LiesMitTiefe walk the fields in one fixed order (bytes, ints, doubles, strings,
 * outlines, main outline, seven point lists, eight text lists, nested definitions, weapons,
 * members), so a field added to one must go to the other at the same place. Reading checks
 * ar.Failed() between groups and stops at the first failure. Nested definitions are read one level
 * deeper each and registered in the instance that reads them.
 */
#include "definitions/CXDefAreaMbl.h"

#include "definitions/ObjekteLesen.h"
#include "foundation/CXBinOStream.h"
#include "foundation/LoescheObjektListe.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSprite.h"
#include "graphics/CXZeichnen.h"

#include <cmath>
#include <string>

namespace
{

// Definitions read inside definitions: deeper nesting than this is refused,
// so a crafted archive cannot exhaust the stack.
constexpr int klMaxTiefe = 32;
// The smallest condition a definition hands to its ships.
constexpr double kdMinZustand = 0.015;
// Smallest record of one element per list: a CXPunkt or a string starts with
// at least four bytes, an entry of the outline and definition lists with its
// flag.
constexpr std::int64_t kMinEintragBytes = 4;

// Takes the field by reference so the caller's pointer ends null; a second call, or a later
// LoescheTeilListen, then finds nothing to free.
void LoescheTextListe(CXDefAreaMbl::TextListe*& pListe)
{
    if (pListe == nullptr)
        return;
    LoescheObjektListe(*pListe);
    delete pListe;
    pListe = nullptr;
}

// Count, then one record per element; every counted element needs a record,
// so a null one writes a blank point or string. A missing list writes a
// count of 0.
template <class T>
void SchreibeListe(CXBinOStream& ar, const std::list<T*>* pListe)
{
    // A null list and an empty list give the same record; LiesListe reads a count of 0 as "leave
    // the field alone", so on a fresh object it stays null.
    if (pListe == nullptr)
    {
        ar.PutInt(0);
        return;
    }
    ar.PutInt(static_cast<std::int32_t>(pListe->size()));
    for (T* p : *pListe)
    {
        // The count written above already includes this element, so a record must follow even for
        // null: a list of 3 with a null middle writes count 3 and three records. Skipping it would
        // make the reader take the next field's bytes as the third element.
        if (p != nullptr)
            p->Schreibe(ar);
        else
            T().Schreibe(ar);
    }
}

// A count of 0 (or less) leaves the field as it was; otherwise a new list of
// that many elements is read. A list cut short is dropped whole.
template <class T>
void LiesListe(CXBinOStream& ar, std::list<T*>*& pFeld)
{
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    // The count is checked against kMinEintragBytes per element before anything is allocated. A
    // failed stream, or a zero or negative count, leaves the field as it was.
    if (ar.Failed() || anzahl <= 0 || !ar.CheckCount(anzahl, kMinEintragBytes))
        return;
    auto* pNeu = new std::list<T*>;
    for (std::int32_t i = 0; i < anzahl; ++i)
    {
        T* p = new T();
        p->Lies(ar);
        // The element is appended before the failure check, so a half-read element is freed
        // together with the list below instead of leaking.
        pNeu->push_back(p);
        if (ar.Failed())
            break;
    }
    if (ar.Failed())
    {
        LoescheObjektListe(*pNeu);
        delete pNeu;
        return;
    }
    // Only a list that was read completely is stored in the field.
    pFeld = pNeu;
}

} // namespace

// The factory form leaves pZeichnen null, so SetzeBildHulle on such a definition always ends with
// an empty hull picture.
CXDefAreaMbl::CXDefAreaMbl() { SetzeVorgaben(); }

CXDefAreaMbl::CXDefAreaMbl(CXYphorinAreaObj* pObjekte, const CXZeichnen* pZeichnenNeu)
{
    SetzeVorgaben();
    pBesitzer = pObjekte;
    pZeichnen = pZeichnenNeu;
    // Pictures are used unless a painter exists and draws single pixels.
    const bool bPixel = pZeichnen != nullptr && pZeichnen->pMalen != nullptr && pZeichnen->IstPixelModus();
    bTexturiert = bPixel ? 0 : 1;
}

CXDefAreaMbl::~CXDefAreaMbl()
{
    pBesitzer = nullptr;
    // Frees the parts before the nested definitions; each nested definition's destructor frees its
    // own parts in the same order.
    LoescheTeilListen();
    LoescheWaffenListe();
    LoescheMitgliederListe();
    // Definitions still registered here were not handed to LoescheAlle; they
    // are dropped with their registry rather than left unreachable.
    LoescheAlle();
}

void CXDefAreaMbl::SetzeVorgaben()
{
    sKlassenName = "CXDefAreaMbl";
    pBesitzer = nullptr;
    pZeichnen = nullptr;
    bTexturiert = 0;
    bMaterie = 1;
    bAutoDreh = 0;
    lTyp = -1;
    lEbene = -1;
    lLayer = -1;
    lHulleArt = 7;
    lKraftWerkArt = -1;
    lTreibWerkArt = -1;
    lZusatzWert = -1;
    // The seven reserve ints are still written and read, so they keep the record's layout fixed.
    lReserve1 = lReserve2 = lReserve3 = lReserve4 = lReserve5 = lReserve6 = lReserve7 = 0;
    dGroesse = 15.0;
    dRadiusFaktor = 1.0;
    dMaxRadius = 0.0;
    dHulleAbmessung1 = 0.0;
    dHulleAbmessung2 = 0.0;
    dHulleVolumen = 0.0;
    dAbteilungenGroesse = 0.0;
    dAbteilungenFaktor = 1.0;
    dKraftWerkGroesse = 0.0;
    dKraftWerkVolumen = 0.0;
    dTankZellVolumen = 0.0;
    dTankStoffVolumen = 0.0;
    dAkkuZellGroesse = 0.0;
    dAkkuDefWert = 0.0;
    dAkkuZellVolumen = 0.0;
    dDuesenGroesse = 0.0;
    dDuesenLaenge = 0.0;
    dDuesenVolumen = 0.0;
    dTreibWerkWert = 0.0;
    dTreibWerkTankZellVolumen = 0.0;
    dTreibWerkTankStoffVolumen = 0.0;
    dReserve1 = 0.0;
    dWaffenWerkWert1 = 0.0;
    dWaffenWerkWert2 = 0.0;
    dWaffenWerkVolumen = 0.0;
    dSchubWinkel = 0.0;
    dDrehDx = 0.0;
    dZustand = 1.0;
    dRadarRadiusPowFak = 1.0;
    dTrefferEffekt = 1.0;
    dAutoReparatur = 0.0002;
    dStossKM = 1.0;
    // The four texts get fixed non-empty defaults; every other string field is emptied just below.
    sName = "DEFMBL0";
    sInfo1 = "DEFMBL1";
    sInfo2 = "DEFMBL2";
    sKurzName = "DEFMBL3";
    for (CXString* s :
         {&sHulleName,      &sBildHulle,      &sBildAbteilungen, &sKraftWerkName,  &sBildKraftWerk,  &sAkkuName,
          &sBildAkku,       &sTreibWerkName,  &sBildTreibWerk1,  &sBildTreibWerk2, &sBildTreibWerk3, &sBildDuese,
          &sTankName,       &sBildTank1,      &sBildTank2,       &sBildTank3,      &sOrtungName,     &sBildOrtung,
          &sWaffenWerkName, &sBildWaffenWerk, &sBildWaffe})
        s->Empty();
    // Pointer fields and containers are reset without freeing, because on a fresh object they hold
    // nothing.
    pUmrisse.clear();
    pHauptUmriss = nullptr;
    for (PunktListe** pp : {&pKraftWerkTankZellen, &pAkkuZellen, &pDuesen, &pTreibWerkTankZellen, &pOrtungPunkte,
                            &pWaffenWerkPunkte, &pZusatzPunkte})
        *pp = nullptr;
    for (TextListe** pp : {&pZusatzBilder0, &pKraftWerkTexte, &pAkkuZellBilder, &pDuesenBilder,
                           &pTreibWerkTankZellBilder, &pOrtungBilder, &pWaffenWerkBilder, &pZusatzBilder})
        *pp = nullptr;
    pDefinitionen.clear();
    mapDefinitionen.RemoveAll();
    pWaffen.clear();
    pMitglieder.clear();
}

void CXDefAreaMbl::LoescheTeilListen()
{
    // Outlines and the main outline are deleted here; the pointer lists after them are freed and
    // nulled by their helpers.
    LoescheObjektListe(pUmrisse);
    delete pHauptUmriss;
    pHauptUmriss = nullptr;
    for (PunktListe** pp : {&pKraftWerkTankZellen, &pAkkuZellen, &pDuesen, &pTreibWerkTankZellen, &pOrtungPunkte,
                            &pWaffenWerkPunkte, &pZusatzPunkte})
        LoescheListeMitPunkten(*pp);
    for (TextListe** pp : {&pZusatzBilder0, &pKraftWerkTexte, &pAkkuZellBilder, &pDuesenBilder,
                           &pTreibWerkTankZellBilder, &pOrtungBilder, &pWaffenWerkBilder, &pZusatzBilder})
        LoescheTextListe(*pp);
}

void CXDefAreaMbl::LoescheWaffenListe() { LoescheObjektListe(pWaffen); }

void CXDefAreaMbl::LoescheMitgliederListe() { LoescheObjektListe(pMitglieder); }

void CXDefAreaMbl::HaengeUmrissAn(CXPkListe* pUmriss)
{
    // Null is refused so every list element can be dereferenced without a check; Schreibe reads
    // e->lWaffenTyp and e->sTypName directly.
    if (pUmriss != nullptr)
        pUmrisse.push_back(pUmriss);
}

void CXDefAreaMbl::HaengeWaffeAn(WaffenEintrag* pEintrag)
{
    if (pEintrag != nullptr)
        pWaffen.push_back(pEintrag);
}

void CXDefAreaMbl::HaengeMitgliedAn(MitgliedEintrag* pEintrag)
{
    if (pEintrag != nullptr)
        pMitglieder.push_back(pEintrag);
}

void CXDefAreaMbl::FuegeWaffeHinzu(const std::int32_t& lWaffenTyp, const std::int32_t& lWaffenNr, const CXPunkt& p)
{
    auto* e = new WaffenEintrag;
    e->lWaffenTyp = lWaffenTyp;
    e->lWaffenNr = lWaffenNr;
    // Only x and y go into pkOrt; z, radius, turn and mass are kept in separate fields, and
    // Schreibe writes them after the point.
    e->pkOrt.SetzeXY(p.dX, p.dY);
    e->dWaffeZ = p.dZ;
    e->dWaffeRadius = p.dRadius;
    e->dWaffeDrehung = p.dDrehung;
    e->dWaffeMasse = p.dMasse;
    HaengeWaffeAn(e);
}

void CXDefAreaMbl::FuegeMitgliedHinzu(const double& x, const double& y, const CXString& sTypName, const CXString& sName,
                                      const std::uint8_t& bKoppelFlag, const double& dRelWinkel)
{
    auto* e = new MitgliedEintrag;
    // Example: (3, 4) gives dAbstand 5 and dWinkel atan2(4, 3), about 0.927 rad; (0, 0) gives
    // distance 0 and angle 0.
    e->dWinkel = std::atan2(y, x);
    e->dAbstand = std::sqrt(x * x + y * y);
    e->sTypName = sTypName;
    e->sMitgliedName = sName;
    e->bKoppelFlag = bKoppelFlag;
    e->dRelWinkel = dRelWinkel;
    HaengeMitgliedAn(e);
}

CXPkListe* CXDefAreaMbl::BaueUmriss(const void* pGueltig, const double& dRadius, const CXString& sBild,
                                    const CXString& sListenName, PunktListe* pPunkte, const std::int32_t& lEbene,
                                    const std::int32_t& lLayer, const std::uint8_t& ucFarbe)
{
    // An early return changes nothing, so the caller still owns pPunkte with all of its points.
    // pGueltig is only tested for null.
    if (pGueltig == nullptr || pPunkte == nullptr || sBild.IsEmpty())
        return nullptr;
    auto* pUmriss = new CXPkListe(9);
    for (CXPunkt* p : *pPunkte)
    {
        // Null entries are skipped; the clear below removes them from pPunkte as well, so the
        // outline gets only the real points.
        if (p == nullptr)
            continue;
        // The points are changed in place, not copied, so the caller's CXPunkt objects now carry
        // the radius and picture name.
        p->SetzeRadius(dRadius);
        p->sName = sBild;
        p->lReserve1 = 0;
        pUmriss->HaengeAn(p);
    }
    pUmriss->lEbene = lEbene;
    pUmriss->lLayer = lLayer;
    pUmriss->ucFarbe1 = ucFarbe;
    pUmriss->ucFarbe2 = ucFarbe;
    pUmriss->bEigeneDarstellung = 1;
    pUmriss->sName = sListenName;
    // The points belong to the outline now.
    pPunkte->clear();
    return pUmriss;
}

CXDefAreaMbl::PunktListe* CXDefAreaMbl::KopierePunktListe(const PunktListe* pListe)
{
    if (pListe == nullptr)
        return nullptr;
    auto* pNeu = new PunktListe;
    // Null elements stay null, so the copy has the same length and order as the original; the
    // original is not changed.
    for (const CXPunkt* p : *pListe)
        pNeu->push_back(p != nullptr ? new CXPunkt(*p) : nullptr);
    return pNeu;
}

CXDefAreaMbl::TextListe* CXDefAreaMbl::KopiereTextListe(const TextListe* pListe)
{
    if (pListe == nullptr)
        return nullptr;
    auto* pNeu = new TextListe;
    for (const CXString* s : *pListe)
        pNeu->push_back(s != nullptr ? new CXString(*s) : nullptr);
    return pNeu;
}

void CXDefAreaMbl::ErweitereMaxRadius(const double& v)
{
    // Example: 12 then 8 keeps 12; a NaN argument fails the comparison and never replaces the
    // stored value.
    if (v > dMaxRadius)
        dMaxRadius = v;
}

void CXDefAreaMbl::SetzeZustand(const double& v)
{
    // Example: -0.5 stores 0.5, and 0.01 stores 0.015.
    const double d = std::fabs(v);
    // NaN fails the comparison and is replaced as well.
    dZustand = d >= kdMinZustand ? d : kdMinZustand;
}

void CXDefAreaMbl::SetzeBildHulle(const CXString& v)
{
    // Cleared first, so a failed lookup leaves the picture empty rather than keeping the previous
    // name.
    sBildHulle.Empty();
    if (pZeichnen == nullptr || pZeichnen->pSprite == nullptr || v.IsEmpty())
        return;
    const SpriteEintrag* e = pZeichnen->pSprite->FindeEintrag(v);
    // An entry counts only if it has a texture or an image; a catalogue entry with neither also
    // leaves the picture empty.
    if (e != nullptr && (e->pTextur != nullptr || e->pBild != nullptr))
        sBildHulle = v;
}

void CXDefAreaMbl::Schreibe(CXBinOStream& ar)
{
    ar.PutByte(bTexturiert);
    ar.PutByte(bMaterie);
    ar.PutByte(bAutoDreh);
    // The initializer lists fix the order; the reader uses the same lists of addresses, so a
    // change must be made in both loops.
    for (std::int32_t v : {lTyp, lEbene, lLayer, lHulleArt, lKraftWerkArt, lTreibWerkArt, lZusatzWert, lReserve1,
                           lReserve2, lReserve3, lReserve4, lReserve5, lReserve6, lReserve7})
        ar.PutInt(v);
    for (double v : {dGroesse,
                     dRadiusFaktor,
                     dMaxRadius,
                     dHulleAbmessung1,
                     dHulleAbmessung2,
                     dHulleVolumen,
                     dAbteilungenGroesse,
                     dAbteilungenFaktor,
                     dKraftWerkGroesse,
                     dKraftWerkVolumen,
                     dTankZellVolumen,
                     dTankStoffVolumen,
                     dAkkuZellGroesse,
                     dAkkuDefWert,
                     dAkkuZellVolumen,
                     dDuesenGroesse,
                     dDuesenLaenge,
                     dDuesenVolumen,
                     dTreibWerkWert,
                     dTreibWerkTankZellVolumen,
                     dTreibWerkTankStoffVolumen,
                     dReserve1,
                     dWaffenWerkWert1,
                     dWaffenWerkWert2,
                     dWaffenWerkVolumen,
                     dSchubWinkel,
                     dDrehDx,
                     dZustand,
                     dRadarRadiusPowFak,
                     dTrefferEffekt,
                     dAutoReparatur,
                     dStossKM})
        ar.PutDouble(v);
    for (CXString* s : {&sName,       &sInfo1,           &sInfo2,          &sKurzName,       &sHulleName,
                        &sBildHulle,  &sBildAbteilungen, &sKraftWerkName,  &sBildKraftWerk,  &sAkkuName,
                        &sBildAkku,   &sTreibWerkName,   &sBildTreibWerk1, &sBildTreibWerk2, &sBildTreibWerk3,
                        &sBildDuese,  &sTankName,        &sBildTank1,      &sBildTank2,      &sBildTank3,
                        &sOrtungName, &sBildOrtung,      &sWaffenWerkName, &sBildWaffenWerk, &sBildWaffe})
        s->Schreibe(ar);
    SchreibeObjektListe(ar, pUmrisse);
    SchreibeObjekt(ar, pHauptUmriss);
    for (PunktListe* p : {pKraftWerkTankZellen, pAkkuZellen, pDuesen, pTreibWerkTankZellen, pOrtungPunkte,
                          pWaffenWerkPunkte, pZusatzPunkte})
        SchreibeListe(ar, p);
    for (TextListe* p : {pZusatzBilder0, pKraftWerkTexte, pAkkuZellBilder, pDuesenBilder, pTreibWerkTankZellBilder,
                         pOrtungBilder, pWaffenWerkBilder, pZusatzBilder})
        SchreibeListe(ar, p);
    SchreibeObjektListe(ar, pDefinitionen);
    // Each weapon entry is written as two ints, the full point record and four doubles; the reader
    // checks its count against at least 64 bytes per entry.
    ar.PutInt(static_cast<std::int32_t>(pWaffen.size()));
    for (WaffenEintrag* e : pWaffen)
    {
        ar.PutInt(e->lWaffenTyp);
        ar.PutInt(e->lWaffenNr);
        e->pkOrt.Schreibe(ar);
        ar.PutDouble(e->dWaffeZ);
        ar.PutDouble(e->dWaffeRadius);
        ar.PutDouble(e->dWaffeDrehung);
        ar.PutDouble(e->dWaffeMasse);
    }
    ar.PutInt(static_cast<std::int32_t>(pMitglieder.size()));
    for (MitgliedEintrag* e : pMitglieder)
    {
        e->sTypName.Schreibe(ar);
        e->sMitgliedName.Schreibe(ar);
        ar.PutByte(e->bKoppelFlag);
        ar.PutDouble(e->dWinkel);
        ar.PutDouble(e->dAbstand);
        ar.PutDouble(e->dRelWinkel);
    }
}

// Top-level reads start at depth 0; only the nested definitions below raise the depth.
void CXDefAreaMbl::Lies(CXBinOStream& ar) { LiesMitTiefe(ar, 0); }

void CXDefAreaMbl::LiesMitTiefe(CXBinOStream& ar, int lTiefe)
{
    ar.GetByte(bTexturiert);
    ar.GetByte(bMaterie);
    ar.GetByte(bAutoDreh);
    for (std::int32_t* v : {&lTyp, &lEbene, &lLayer, &lHulleArt, &lKraftWerkArt, &lTreibWerkArt, &lZusatzWert,
                            &lReserve1, &lReserve2, &lReserve3, &lReserve4, &lReserve5, &lReserve6, &lReserve7})
        ar.GetInt(*v);
    for (double* v : {&dGroesse,
                      &dRadiusFaktor,
                      &dMaxRadius,
                      &dHulleAbmessung1,
                      &dHulleAbmessung2,
                      &dHulleVolumen,
                      &dAbteilungenGroesse,
                      &dAbteilungenFaktor,
                      &dKraftWerkGroesse,
                      &dKraftWerkVolumen,
                      &dTankZellVolumen,
                      &dTankStoffVolumen,
                      &dAkkuZellGroesse,
                      &dAkkuDefWert,
                      &dAkkuZellVolumen,
                      &dDuesenGroesse,
                      &dDuesenLaenge,
                      &dDuesenVolumen,
                      &dTreibWerkWert,
                      &dTreibWerkTankZellVolumen,
                      &dTreibWerkTankStoffVolumen,
                      &dReserve1,
                      &dWaffenWerkWert1,
                      &dWaffenWerkWert2,
                      &dWaffenWerkVolumen,
                      &dSchubWinkel,
                      &dDrehDx,
                      &dZustand,
                      &dRadarRadiusPowFak,
                      &dTrefferEffekt,
                      &dAutoReparatur,
                      &dStossKM})
        ar.GetDouble(*v);
    for (CXString* s : {&sName,       &sInfo1,           &sInfo2,          &sKurzName,       &sHulleName,
                        &sBildHulle,  &sBildAbteilungen, &sKraftWerkName,  &sBildKraftWerk,  &sAkkuName,
                        &sBildAkku,   &sTreibWerkName,   &sBildTreibWerk1, &sBildTreibWerk2, &sBildTreibWerk3,
                        &sBildDuese,  &sTankName,        &sBildTank1,      &sBildTank2,      &sBildTank3,
                        &sOrtungName, &sBildOrtung,      &sWaffenWerkName, &sBildWaffenWerk, &sBildWaffe})
        s->Lies(ar);
    // Stops before any list is allocated, so a stream broken in the fixed part creates no objects.
    if (ar.Failed())
        return;

    LiesObjektListe(ar, pUmrisse);
    LiesObjekt(ar, pHauptUmriss);
    for (PunktListe** pp : {&pKraftWerkTankZellen, &pAkkuZellen, &pDuesen, &pTreibWerkTankZellen, &pOrtungPunkte,
                            &pWaffenWerkPunkte, &pZusatzPunkte})
        LiesListe(ar, *pp);
    for (TextListe** pp : {&pZusatzBilder0, &pKraftWerkTexte, &pAkkuZellBilder, &pDuesenBilder,
                           &pTreibWerkTankZellBilder, &pOrtungBilder, &pWaffenWerkBilder, &pZusatzBilder})
        LiesListe(ar, *pp);
    if (ar.Failed())
        return;

    // The first lambda reads each nested definition one level deeper; the second registers it in
    // this instance. With the limit at 32, definitions nested 32 levels below the top are still
    // read, and one more level makes the stream fail.
    LiesEintragsListe<CXDefAreaMbl>(
        ar, "CXDefAreaMbl",
        [&ar, lTiefe](CXDefAreaMbl* pDef)
        {
            if (lTiefe >= klMaxTiefe)
                ar.SetFailed();
            else
                pDef->LiesMitTiefe(ar, lTiefe + 1);
        },
        [this](CXDefAreaMbl* pDef) { Registriere(pDef); });
    // Weapons and members come after the definitions in the record, so they cannot be read once
    // the nested part has failed.
    if (ar.Failed())
        return;

    // Weapon entries: two ints, a point record (at least its doubles), four
    // doubles.
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    // The count is accepted only if CheckCount admits it at 64 bytes per entry, before anything is
    // allocated; a negative count that passes reads no entries.
    if (ar.Failed() || !ar.CheckCount(anzahl, 8 + 24 + 32))
        return;
    for (std::int32_t i = 0; i < anzahl; ++i)
    {
        auto* e = new WaffenEintrag;
        ar.GetInt(e->lWaffenTyp);
        ar.GetInt(e->lWaffenNr);
        e->pkOrt.Lies(ar);
        ar.GetDouble(e->dWaffeZ);
        ar.GetDouble(e->dWaffeRadius);
        ar.GetDouble(e->dWaffeDrehung);
        ar.GetDouble(e->dWaffeMasse);
        if (ar.Failed())
        {
            // Only the half-read entry is deleted; entries already appended stay on the list, and
            // reading ends here, so the members are not read.
            delete e;
            return;
        }
        HaengeWaffeAn(e);
    }

    // Member entries: two strings, a byte, three doubles.
    ar.GetInt(anzahl);
    // The per-entry minimum is 33 bytes: two strings of at least four bytes each, the flag byte
    // and three doubles.
    if (ar.Failed() || !ar.CheckCount(anzahl, 8 + 1 + 24))
        return;
    for (std::int32_t i = 0; i < anzahl; ++i)
    {
        auto* e = new MitgliedEintrag;
        e->sTypName.Lies(ar);
        e->sMitgliedName.Lies(ar);
        ar.GetByte(e->bKoppelFlag);
        ar.GetDouble(e->dWinkel);
        ar.GetDouble(e->dAbstand);
        ar.GetDouble(e->dRelWinkel);
        // As with the weapons, entries read before a failure are kept and only the current one is
        // deleted.
        if (ar.Failed())
        {
            delete e;
            return;
        }
        HaengeMitgliedAn(e);
    }
}
