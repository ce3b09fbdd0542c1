/*
 * Defines the spawn command's record. Init sets kind 3000 and the defaults, and Schreibe and Lies
 * stream the base part and then the fields in one fixed order. FuehreAusArea creates the ship from
 * the stored values and then applies the stored angle. CXaKmmnds::FuegeAddAreaMblHinzu fills a new
 * command from its arguments and passes it to FuegeHinzu.
 */
#include "ships/CXKmmndAddAreaMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "world/commands/CXaKmmnds.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndAddAreaMbl::CXKmmndAddAreaMbl() { Init(0); }

CXKmmndAddAreaMbl::~CXKmmndAddAreaMbl() = default;

void CXKmmndAddAreaMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndAddAreaMbl";
    lArt = 3000;
    lFaellig = lFaelligNeu;
    bRelativ = 0;
    lPartei = 0;
    lStartVersatz = 0;
    dWinkel = 0.0;
    dRichtung = 0.0;
    dTempo = 0.0;
    sTypName.Empty();
    sName.Empty();
    pkOrt.SetzeXY(0.0, 0.0);
}

// Lies reads these same fields in this same order, so any change here needs the matching change
// there.
void CXKmmndAddAreaMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutByte(bRelativ);
    ar.PutInt(lPartei);
    ar.PutInt(lStartVersatz);
    ar.PutDouble(dWinkel);
    ar.PutDouble(dRichtung);
    ar.PutDouble(dTempo);
    sTypName.Schreibe(ar);
    sName.Schreibe(ar);
    pkOrt.Schreibe(ar);
}

void CXKmmndAddAreaMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetByte(bRelativ);
    ar.GetInt(lPartei);
    ar.GetInt(lStartVersatz);
    ar.GetDouble(dWinkel);
    ar.GetDouble(dRichtung);
    ar.GetDouble(dTempo);
    sTypName.Lies(ar);
    sName.Lies(ar);
    pkOrt.Lies(ar);
}

void CXKmmndAddAreaMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // Creation needs both the store and its pBesitzer; if either is null the command does nothing.
    if (pObjekte == nullptr || pObjekte->pBesitzer == nullptr)
        return;
    // bRelativ is passed as a bool, so any non-zero byte counts as true.
    CXAreaMbl* s =
        pObjekte->ErzeugeMbl(lPartei, sTypName, sName, bRelativ != 0, pkOrt, dRichtung, dTempo, lStartVersatz);
    // A null result skips the orientation step.
    if (s != nullptr)
        s->SetzeAusrichtung(dWinkel);
}

int CXaKmmnds::FuegeAddAreaMblHinzu(const std::int32_t& lFaelligNeu, const int& lPartei, const CXString& sTypName,
                                    const CXString& sName, const std::uint8_t& bRelativ, const CXPunkt& pkOrt,
                                    const double& dWinkel, const double& dRichtung, const double& dTempo,
                                    const int& lStartVersatz)
{
    // Without a list nothing is allocated or queued, and 0 is returned.
    if (pListe == nullptr)
        return 0;
    auto* k = new CXKmmndAddAreaMbl();
    // Init resets every field, so the arguments are copied only after it.
    k->Init(lFaelligNeu);
    k->lPartei = lPartei;
    k->sTypName = sTypName;
    k->sName = sName;
    k->bRelativ = bRelativ;
    k->pkOrt = pkOrt;
    k->dWinkel = dWinkel;
    k->dRichtung = dRichtung;
    k->dTempo = dTempo;
    k->lStartVersatz = lStartVersatz;
    return FuegeHinzu(k);
}
