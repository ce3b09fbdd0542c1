/*
 * Maps a rectangle of field space onto a rectangle of the screen through a view made of an origin,
 * a size and a scale. Every view change first sets the view's size or centre, then hands over to
 * BegrenzeAnsicht, which matches the view's shape to the screen and pushes the view back inside
 * the field. The file also hands out object ids, reusing freed ones first, and plain ids from a
 * second, lower counter. It builds the level-finished list from a condition text and draws the
 * load meter. Schreibe and Lies store the record in one fixed order.
 */
#include "world/field/CXYphorinFeld.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"
#include "graphics/CXZeichnen.h"
#include "world/field/CXYphorinArea.h"
#include "world/field/CXYphorinSpielFeld.h"
#include "world/store/CXLevelFertig.h"

#include <algorithm>
#include <cmath>

namespace
{
// Sets only x and y, then rounds; z and other attributes keep their values.
void SetzePunkt(CXPunkt& pk, double x, double y)
{
    pk.dX = x;
    pk.dY = y;
    pk.RundeKoordinaten();
}

// Clamps v into [lo, hi], for example Begrenze(150, 1, 100) gives 100; when lo exceeds hi the
// result is hi.
double Begrenze(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }
}

// The qualified call runs this class's Init even when a derived class is being built.
CXYphorinFeld::CXYphorinFeld() { CXYphorinFeld::Init(); }

CXYphorinFeld::CXYphorinFeld(CXYphorinWelt* pW, const std::uint8_t& bZeigen, const double& dM, const CXPunkt& pkOrg,
                             const CXPunkt& pkGroesse, const CXPunkt& pkBOrg, const CXPunkt& pkBGroesse,
                             const CXString& sBedingungen)
{
    CXYphorinFeld::Init();
    // With no world the field keeps Init's state: zero geometry, scale 1 and no level-finished
    // list.
    if (!pW)
        return;
    // Qualified, so a derived override of SetzeBesitzer is not reached from this constructor.
    CXYphorinFeld::SetzeBesitzer(pW);
    bGezeigt = bZeigen;
    // Geometry must come before the scale. PasseAnsichtAn then raises dM to at least the fit scale
    // and centres the view on the field: a 800x600 screen with a 1600x1200 field fits at 0.5, so
    // dM 0.25 becomes 0.5.
    SetzeGeometrie(pkOrg, pkGroesse, pkBOrg, pkBGroesse);
    dMassstab = dM;
    PasseAnsichtAn();
    ErzeugeLevelFertig(sBedingungen);
}

// The field owns only the level-finished list; the world and its services are just unlinked.
CXYphorinFeld::~CXYphorinFeld()
{
    pWelt = nullptr;
    pDienste = nullptr;
    delete pLevelFertig;
    pLevelFertig = nullptr;
}

// The fields set here but not stored by Schreibe keep these values after Lies on a new object.
void CXYphorinFeld::Init()
{
    sKlassenName = "CXYphorinFeld";
    pWelt = nullptr;
    pDienste = nullptr;
    pLevelFertig = nullptr;
    for (CXPunkt* pk : {&pkFeldOrg, &pkFeldGroesse, &pkFeldMitte, &pkBildOrg, &pkBildGroesse, &pkAnsichtOrg,
                        &pkAnsichtGroesse, &pkAnsichtMitte, &pkFreiVersatz, &pkFolgeVersatz})
        pk->SetzePunkt(gpkNull);
    sReserve.Empty();
    sLevelEndeText.Empty();
    dFeldDiagonale = 0.0;
    dBildDiagonale = 0.0;
    dMassstab = 1.0;
    dPassMassstab = 0.0;
    dBildVerhaeltnis = 1.0;
    dMittelVerhaeltnis = 1.0;
    dMinMittel = 1.0;
    dVerhaeltnisSumme = 0.0;
    dDetail = 1.0;
    // Both counters advance before they return an id, so the first plain id is 256 and the first
    // object id is klErsteId + 1.
    ulSchlichteZaehler = klErsteSchlichteId;
    ulIdZaehler = klErsteId;
    ulLetzteSchlichteId = 0;
    bSchlichteUmlauf = 0;
    ulLetzteId = 0;
    vFreieIds.clear();
    lLetzterLeerlauf = 25;
    bGezeigt = 0;
    bUebersichtOption = 0;
    bFreiScrollen = 0;
    bFrieden = 1;
    bAnzeigeA = 0;
    bAnzeigeB = 0;
    bReserve1 = 0;
    bReserve2 = 0;
}

// ---------------------------------------------------------------- transforms

void CXYphorinFeld::FeldZuBildschirm(CXPunkt& pk) const
{
    // screen = (field - view origin) * scale + screen origin. With view origin (100,50), scale 2
    // and screen origin (10,20), field point (110,60) becomes (30,40). The radius is scaled; z is
    // left alone.
    pk.dX = (pk.dX - pkAnsichtOrg.dX) * dMassstab + pkBildOrg.dX;
    pk.dY = (pk.dY - pkAnsichtOrg.dY) * dMassstab + pkBildOrg.dY;
    pk.dRadius = pk.dRadius * dMassstab;
    pk.RundeKoordinaten();
}

CXPunkt CXYphorinFeld::FeldZuBildschirmPunkt(const CXPkt& pk) const
{
    CXPunkt neu(pk); // position with z, attributes cleared
    FeldZuBildschirm(neu);
    return neu;
}

void CXYphorinFeld::BildschirmZuFeld(CXPunkt& pk) const
{
    // Exact inverse for x and y: (30,40) goes back to (110,60) with the values above. Unlike
    // FeldZuBildschirm, the radius is not scaled back.
    const double k = 1.0 / dMassstab;
    pk.dX = (pk.dX - pkBildOrg.dX) * k + pkAnsichtOrg.dX;
    pk.dY = (pk.dY - pkBildOrg.dY) * k + pkAnsichtOrg.dY;
    pk.RundeKoordinaten();
}

CXPunkt CXYphorinFeld::BildschirmZuFeldPunkt(const CXPkt& pk) const
{
    CXPunkt neu(pk); // position with z, attributes cleared
    BildschirmZuFeld(neu);
    return neu;
}

std::uint8_t CXYphorinFeld::IstImFeld(const CXPkt& pk) const
{
    // Bounds are inclusive, so points on the edge count as inside.
    return pkFeldOrg.dX <= pk.dX && pk.dX <= pkFeldOrg.dX + pkFeldGroesse.dX && pkFeldOrg.dY <= pk.dY &&
           pk.dY <= pkFeldOrg.dY + pkFeldGroesse.dY;
}

std::uint8_t CXYphorinFeld::IstImFeldMitRand(const CXPkt& pk, const double& r) const
{
    // Bounds are strict and widened by r on every side; with r = 0 a point exactly on the edge is
    // outside, unlike IstImFeld.
    return pkFeldOrg.dX - r < pk.dX && pk.dX < pkFeldOrg.dX + pkFeldGroesse.dX + r && pkFeldOrg.dY - r < pk.dY &&
           pk.dY < pkFeldOrg.dY + pkFeldGroesse.dY + r;
}

std::uint8_t CXYphorinFeld::IstNaheAnsicht(const CXPkt& pk) const
{
    // The margin is a fixed 240 field units around the visible rectangle, whatever the scale.
    const double r = 240.0;
    return pkAnsichtOrg.dX - r < pk.dX && pk.dX < pkAnsichtOrg.dX + pkAnsichtGroesse.dX + r &&
           pkAnsichtOrg.dY - r < pk.dY && pk.dY < pkAnsichtOrg.dY + pkAnsichtGroesse.dY + r;
}

// ---------------------------------------------------------------- geometry

void CXYphorinFeld::BerechneMitte()
{
    SetzePunkt(pkFeldMitte, pkFeldOrg.dX + pkFeldGroesse.dX / 2.0, pkFeldOrg.dY + pkFeldGroesse.dY / 2.0);
    dFeldDiagonale = std::hypot(pkFeldGroesse.dX, pkFeldGroesse.dY);
}

// The fit scale here uses the width ratio only. The scale and the view are not touched.
void CXYphorinFeld::SetzeGroesse(const CXPunkt& pkNeu)
{
    pkFeldGroesse.SetzePunkt(pkNeu);
    pkFeldGroesse.RundeKoordinaten();
    dPassMassstab = pkBildGroesse.dX / pkFeldGroesse.dX;
    BerechneMitte();
}

// Only the field centre and the two diagonals are refreshed; the view and the scale stay as they
// were, so the constructor follows with PasseAnsichtAn.
void CXYphorinFeld::SetzeGeometrie(const CXPunkt& pkO, const CXPunkt& pkG, const CXPunkt& pkBO, const CXPunkt& pkBG)
{
    pkFeldOrg.SetzePunkt(pkO);
    pkFeldGroesse.SetzePunkt(pkG);
    pkBildOrg.SetzePunkt(pkBO);
    pkBildGroesse.SetzePunkt(pkBG);
    for (CXPunkt* pk : {&pkFeldOrg, &pkFeldGroesse, &pkBildOrg, &pkBildGroesse})
        pk->RundeKoordinaten();
    BerechneMitte();
    dBildDiagonale = std::hypot(pkBildGroesse.dX, pkBildGroesse.dY);
}

// Makes field and view cover the screen one to one from the origin, with both offsets cleared.
void CXYphorinFeld::SetzeAnsichtZurueck()
{
    SetzePunkt(pkFeldOrg, 0.0, 0.0);
    SetzePunkt(pkFeldGroesse, pkBildGroesse.dX, pkBildGroesse.dY);
    BerechneMitte();
    SetzePunkt(pkFeldMitte, pkBildGroesse.dX / 2.0, pkBildGroesse.dY / 2.0);
    SetzePunkt(pkAnsichtOrg, 0.0, 0.0);
    SetzePunkt(pkAnsichtGroesse, pkBildGroesse.dX, pkBildGroesse.dY);
    pkAnsichtMitte.SetzePunkt(pkFeldMitte);
    dMassstab = 1.0;
    SetzePunkt(pkFreiVersatz, 0.0, 0.0);
    SetzePunkt(pkFolgeVersatz, 0.0, 0.0);
}

void CXYphorinFeld::PasseAnsichtAn()
{
    // The smaller ratio lets the whole field fit on both axes: a 800x600 screen and a 1000x1000
    // field give min(0.8, 0.6) = 0.6.
    dPassMassstab = std::min(pkBildGroesse.dX / pkFeldGroesse.dX, pkBildGroesse.dY / pkFeldGroesse.dY);
    dMassstab = std::max(dMassstab, dPassMassstab);
    pkAnsichtMitte.SetzePunkt(pkFeldMitte);
    // View size in field units is the screen size divided by the scale: 800 / 0.6 ≈ 1333.3 wide
    // and 1000 high. The view is centred on the field without clamping.
    const double w = pkBildGroesse.dX / dMassstab;
    const double h = pkBildGroesse.dY / dMassstab;
    SetzePunkt(pkAnsichtOrg, pkFeldMitte.dX - w / 2.0, pkFeldMitte.dY - h / 2.0);
    SetzePunkt(pkAnsichtGroesse, w, h);
}

void CXYphorinFeld::ZentriereAnsicht(const CXPunkt& pk, const std::uint8_t& bRelativ)
{
    // A value of 1 shifts the centre by pk, z included. Any other value moves the centre to pk.
    // The origin is then rebuilt from the current view size.
    if (bRelativ == 1)
    {
        pkAnsichtMitte.dX += pk.dX;
        pkAnsichtMitte.dY += pk.dY;
        pkAnsichtMitte.dZ += pk.dZ;
        pkAnsichtMitte.RundeKoordinaten();
    }
    else
        pkAnsichtMitte.SetzePunkt(pk);
    SetzePunkt(pkAnsichtOrg, pkAnsichtMitte.dX - pkAnsichtGroesse.dX / 2.0,
               pkAnsichtMitte.dY - pkAnsichtGroesse.dY / 2.0);
    BegrenzeAnsicht();
}

std::uint8_t CXYphorinFeld::BegrenzeAnsicht()
{
    // First forces the view to the screen's aspect and keeps the longer side. For an 800x600
    // screen, a 1000x1000 view takes the else branch and becomes 1333.3x1000. The origin stays
    // put, so the centre is derived again below.
    const double seite = pkBildGroesse.dX / pkBildGroesse.dY;
    if (pkAnsichtGroesse.dX > pkAnsichtGroesse.dY)
        SetzePunkt(pkAnsichtGroesse, pkAnsichtGroesse.dX, pkAnsichtGroesse.dX / seite);
    else
        SetzePunkt(pkAnsichtGroesse, pkAnsichtGroesse.dY * seite, pkAnsichtGroesse.dY);
    // Free scrolling skips clamping and leaves the stored centre unchanged.
    if (bFreiScrollen == 1)
        return 1;

    bool bewegt = false;
    // The left edge wins: the right edge is checked only when the left edge is inside. The same
    // holds for top and bottom.
    if (pkFeldOrg.dX > pkAnsichtOrg.dX)
    {
        pkAnsichtOrg.dX = pkFeldOrg.dX;
        bewegt = true;
    }
    else if (pkAnsichtOrg.dX + pkAnsichtGroesse.dX > pkFeldOrg.dX + pkFeldGroesse.dX)
    {
        pkAnsichtOrg.dX = pkFeldOrg.dX + pkFeldGroesse.dX - pkAnsichtGroesse.dX;
        bewegt = true;
    }
    if (pkFeldOrg.dY > pkAnsichtOrg.dY)
    {
        pkAnsichtOrg.dY = pkFeldOrg.dY;
        bewegt = true;
    }
    else if (pkAnsichtOrg.dY + pkAnsichtGroesse.dY > pkFeldOrg.dY + pkFeldGroesse.dY)
    {
        pkAnsichtOrg.dY = pkFeldOrg.dY + pkFeldGroesse.dY - pkAnsichtGroesse.dY;
        bewegt = true;
    }
    pkAnsichtOrg.RundeKoordinaten();

    // The centre is rewritten only when it differs from the clamped rectangle's centre by more
    // than the 0.015 tolerance given to IstGleichXY.
    const CXPunkt c(pkAnsichtOrg.dX + pkAnsichtGroesse.dX / 2.0, pkAnsichtOrg.dY + pkAnsichtGroesse.dY / 2.0);
    if (!c.IstGleichXY(pkAnsichtMitte, 0.015))
    {
        SetzePunkt(pkAnsichtMitte, c.dX, c.dY);
        bewegt = true;
    }
    // Returns 1 when the view stayed where it was asked to be, and 0 when it had to move.
    return bewegt ? 0 : 1;
}

void CXYphorinFeld::Zoome(const double& s)
{
    // When s is 0 or less the current scale is kept, but the fit floor and the view rebuild still
    // apply.
    if (s > 0.0)
    {
        // The lower limit is 2.5% of the fit scale and the upper limit is 40. With a fit of 0.5, s
        // = 0.001 becomes 0.0125 and s = 60 becomes 40.
        const double tief = 0.025 * std::min(pkBildGroesse.dX / pkFeldGroesse.dX, pkBildGroesse.dY / pkFeldGroesse.dY);
        dMassstab = s < tief ? std::min(tief, 40.0) : std::min(s, 40.0);
    }
    // Requests below dPassMassstab end at dPassMassstab, so with dPassMassstab at 0.5 the 0.0125
    // above becomes 0.5.
    dMassstab = std::max(dMassstab, dPassMassstab);
    // The view is resized around the current centre, then clamped.
    SetzePunkt(pkAnsichtGroesse, pkBildGroesse.dX / dMassstab, pkBildGroesse.dY / dMassstab);
    SetzePunkt(pkAnsichtOrg, pkAnsichtMitte.dX - pkAnsichtGroesse.dX / 2.0,
               pkAnsichtMitte.dY - pkAnsichtGroesse.dY / 2.0);
    BegrenzeAnsicht();
}

// ---------------------------------------------------------------- ids

std::uint32_t CXYphorinFeld::NeueObjektId()
{
    // Freed ids come back last in, first out, before the counter moves.
    if (!vFreieIds.empty())
    {
        ulLetzteId = vFreieIds.back();
        vFreieIds.pop_back();
        return ulLetzteId;
    }
    // The largest counter id is 0xFFFFFFFE. After it the counter restarts at klErsteId, which is
    // then handed out itself.
    if (ulIdZaehler < 0xFFFFFFFEu)
        ++ulIdZaehler;
    else
        ulIdZaehler = klErsteId;
    ulLetzteId = ulIdZaehler;
    return ulLetzteId;
}

void CXYphorinFeld::GibIdFrei(const std::uint32_t& ulId)
{
    // An id already on the stack is not pushed twice.
    if (std::find(vFreieIds.rbegin(), vFreieIds.rend(), ulId) != vFreieIds.rend())
        return;
    vFreieIds.push_back(ulId);
}

std::uint32_t CXYphorinFeld::NeueSchlichteId()
{
    // After the last plain id the counter starts again at 256: ids up to
    // 255 mean "no body" to neighbour slots and previews.
    if (ulSchlichteZaehler < 0x9FFF5u)
        ++ulSchlichteZaehler;
    else
    {
        // Plain ids stay between 256 and 0x9FFF5, below klErsteId, so the two counters' own ranges
        // never overlap.
        ulSchlichteZaehler = klErsteSchlichteId + 1u;
        bSchlichteUmlauf = 1;
    }
    ulLetzteSchlichteId = ulSchlichteZaehler;
    return ulSchlichteZaehler;
}

// ---------------------------------------------------------------- load meter

void CXYphorinFeld::ErzeugeLevelFertig(const CXString& sText)
{
    // A new list replaces the one the field holds.
    delete pLevelFertig;
    pLevelFertig = new CXLevelFertig();
    pLevelFertig->Init(this);
    CXString rest = sText;
    rest.Trim();
    while (!rest.IsEmpty())
    {
        CXString eintrag = rest.LeftOf(",");
        // Drops the entry and its comma; the min keeps the cut inside the string for a last entry
        // that has no comma.
        rest = rest.Mid(std::min(eintrag.GetLength() + 1, rest.GetLength()));
        eintrag.Trim();
        rest.Trim();
        // The code is ToInt of the entry. The value is read after a colon at position 1 or later,
        // else it is 0: "15:300" gives 300, "9" gives 0.
        const int code = eintrag.ToInt();
        const int doppelpunkt = eintrag.Find(":");
        const int wert = doppelpunkt >= 1 ? eintrag.Mid(doppelpunkt + 1).ToInt() : 0;
        switch (code)
        {
        // Codes 7, 13 and 43 are stored as conditions 6, 12 and 39.
        case 7: pLevelFertig->FuegeBedingungHinzu(6); break;
        case 13: pLevelFertig->FuegeBedingungHinzu(12); break;
        case 43: pLevelFertig->FuegeBedingungHinzu(39); break;
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
        case 20: pLevelFertig->FuegeBedingungHinzu(code, wert); break;
        // The value is written as object id into the front entry of the list.
        case 9:
            pLevelFertig->FuegeBedingungHinzu(9);
            if (pLevelFertig->pBedingungen && !pLevelFertig->pBedingungen->empty())
                pLevelFertig->pBedingungen->front()->ulObjektId = static_cast<std::uint32_t>(wert);
            break;
        case 54:
            // 54 and 56 set the first fill target to 100 and 50; 55 and 57 set the second.
            pLevelFertig->FuegeBedingungHinzu(54);
            pLevelFertig->lFuellZiel1 = 100;
            break;
        case 56:
            pLevelFertig->FuegeBedingungHinzu(56);
            pLevelFertig->lFuellZiel1 = 50;
            break;
        case 55:
            pLevelFertig->FuegeBedingungHinzu(55);
            pLevelFertig->lFuellZiel2 = 100;
            break;
        case 57:
            pLevelFertig->FuegeBedingungHinzu(57);
            pLevelFertig->lFuellZiel2 = 50;
            break;
        default:
            // Other codes from 1 to 62, except 59, are added as they are; anything else is dropped
            // without notice.
            if (code >= 1 && code <= 62 && code != 59)
                pLevelFertig->FuegeBedingungHinzu(code);
            break;
        }
    }
}

// ---------------------------------------------------------------- view commands

void CXYphorinFeld::ZeigeBereich(const double& w, const double& h, const double& x, const double& y)
{
    // The negated test also rejects NaN sizes.
    if (!(w > 0.0 && h > 0.0))
        return;
    SetzePunkt(pkAnsichtGroesse, w, h);
    ZentriereAnsicht(CXPunkt(x, y), 0);
    // The scale is chosen so the requested area fits the screen. On an 800x600 screen, a request
    // of 400x400 is widened to 533.3x400, which gives s = 1.5. Zoome then applies its limits and
    // rebuilds the view size from s.
    const double s = std::min(pkBildGroesse.dX / pkAnsichtGroesse.dX, pkBildGroesse.dY / pkAnsichtGroesse.dY);
    if (s > 0.0)
        Zoome(s);
}

void CXYphorinFeld::ZeichneLastAnzeige(CXZeichnen* pZ)
{
    if (!pZ)
        return;
    const int L = 100, lLayer = 0, lPrio = 127;
    const double h2 = pkBildGroesse.dY / 2.0;
    // A last idle value below -2 swaps the frame and fill colours of the bar's outline.
    const bool ueberlauf = lLetzterLeerlauf < -2;
    pZ->FuegeRechtEckHinzu(L, lLayer, lPrio, CXPkt(2.0, h2 - 43.0), CXPkt(14.0, h2 + 59.0), ueberlauf ? 251 : 169,
                           ueberlauf ? 169 : 251, 0, 0, 0);
    // The fill is dMittelVerhaeltnis as a percentage, clamped to 1..100 pixels from h2 - 42. A
    // value of 0.35 draws 35 pixels with colour 177.
    const double a = Begrenze(dMittelVerhaeltnis * 100.0, 1.0, 100.0);
    const unsigned char fuellung = dMittelVerhaeltnis >= 0.5 ? 185 : (dMittelVerhaeltnis >= 0.2 ? 177 : 209);
    pZ->FuegeRechtEckHinzu(L, lLayer, lPrio, CXPkt(3.0, h2 - 42.0), CXPkt(13.0, h2 - 42.0 + a), 249, fuellung, 0, 0, 0);
    // The marker line shows dMinMittel on the same percentage scale and reaches further right, to
    // x = 17.
    const double m = Begrenze(dMinMittel * 100.0, 1.0, 100.0);
    pZ->FuegeLinieHinzu(L, lLayer, lPrio, CXPkt(3.0, h2 - 42.0 + m), CXPkt(17.0, h2 - 42.0 + m), 251, 2, 127);
}

// ---------------------------------------------------------------- archive

void CXYphorinFeld::Schreibe(CXBinOStream& ar)
{
    // The flag and class name come before the list's record so that Lies can create the right
    // type.
    if (pLevelFertig)
    {
        ar.PutInt(1);
        ar.PutString(pLevelFertig->sKlassenName);
        pLevelFertig->Schreibe(ar);
    }
    else
        ar.PutInt(0);
    // This order must match Lies exactly. The load meter's running values, the id stack and
    // bSchlichteUmlauf are not stored.
    for (CXPunkt* pk : {&pkFeldOrg, &pkFeldGroesse, &pkFeldMitte, &pkBildOrg, &pkBildGroesse, &pkAnsichtOrg,
                        &pkAnsichtGroesse, &pkAnsichtMitte, &pkFreiVersatz, &pkFolgeVersatz})
        pk->Schreibe(ar);
    sReserve.Schreibe(ar);
    sLevelEndeText.Schreibe(ar);
    ar.PutDouble(dFeldDiagonale);
    ar.PutDouble(dBildDiagonale);
    ar.PutDouble(dMassstab);
    ar.PutDouble(dPassMassstab);
    ar.PutUInt(ulSchlichteZaehler);
    ar.PutUInt(ulIdZaehler);
    ar.PutUInt(ulLetzteSchlichteId);
    ar.PutUInt(ulLetzteId);
    for (std::uint8_t b :
         {bGezeigt, bUebersichtOption, bFreiScrollen, bFrieden, bAnzeigeA, bAnzeigeB, bReserve1, bReserve2})
        ar.PutByte(b);
}

void CXYphorinFeld::Lies(CXBinOStream& ar)
{
    std::int32_t flag = 0;
    ar.GetInt(flag);
    // With flag 0 nothing is read for the list and an existing list is kept.
    if (flag == 1)
    {
        std::string name;
        ar.GetString(name);
        // An existing list is reused and the name read is ignored.
        if (!pLevelFertig)
        {
            CXObjekt* o = name == "CXLevelFertig" ? new CXLevelFertig() : CXObjekt::CreateByName(name);
            pLevelFertig = dynamic_cast<CXLevelFertig*>(o);
            // A record of the wrong type frees the object, marks the stream failed and stops
            // before the rest of the record.
            if (!pLevelFertig)
            {
                delete o;
                ar.SetFailed();
                return;
            }
        }
        pLevelFertig->Lies(ar);
        // The list's owner is set again to this field after loading.
        pLevelFertig->pBesitzer = this;
    }
    for (CXPunkt* pk : {&pkFeldOrg, &pkFeldGroesse, &pkFeldMitte, &pkBildOrg, &pkBildGroesse, &pkAnsichtOrg,
                        &pkAnsichtGroesse, &pkAnsichtMitte, &pkFreiVersatz, &pkFolgeVersatz})
        pk->Lies(ar);
    sReserve.Lies(ar);
    sLevelEndeText.Lies(ar);
    ar.GetDouble(dFeldDiagonale);
    ar.GetDouble(dBildDiagonale);
    ar.GetDouble(dMassstab);
    ar.GetDouble(dPassMassstab);
    ar.GetUInt(ulSchlichteZaehler);
    ar.GetUInt(ulIdZaehler);
    ar.GetUInt(ulLetzteSchlichteId);
    ar.GetUInt(ulLetzteId);
    for (std::uint8_t* b :
         {&bGezeigt, &bUebersichtOption, &bFreiScrollen, &bFrieden, &bAnzeigeA, &bAnzeigeB, &bReserve1, &bReserve2})
        ar.GetByte(*b);
}
