/*
 * Condition sampling for condition tasks. Pruefe picks the subject, either the owner or a named
 * mobile. Stichprobe reads one number for a code in 1001..1048, and Vergleiche tests it against up
 * to two thresholds, leaving one caption per comparison. BedingungsText joins the captions. sText1
 * and sText2 are archived after the base record, so a loaded task can still show its last result.
 */
#include "tasks/CXAfgb_TestAuf.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXMobile.h"
#include "platform/Piepser.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/CXAufgaben.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cmath>
#include <cstdint>

namespace
{
// Reaches the random source through the owner's services, giving null when the owner or services
// are missing.
CXZufall* Zufall(const CXMobile* p)
{
    CXAreaDienste* d = p != nullptr ? p->GibDienste() : nullptr;
    return d != nullptr ? d->GibZufall() : nullptr;
}

// Turns a flag into the 1.0 or 0.0 value that the comparisons work on.
double Flagge(const bool& b) { return b ? 1.0 : 0.0; }
} // namespace

CXAfgb_TestAuf::CXAfgb_TestAuf() { sKlassenName = "CXAfgb_TestAuf"; }

void CXAfgb_TestAuf::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sText1.Schreibe(ar);
    sText2.Schreibe(ar);
}

void CXAfgb_TestAuf::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sText1.Lies(ar);
    sText2.Lies(ar);
}

bool CXAfgb_TestAuf::Pruefe(CXMobile* pBesitzer, const int& lCode, const CXString& sOp1, const double& dSchwelle1,
                            const CXString& sOp2, const double& dSchwelle2, const CXString& sObjekt)
{
    sPruefName = sObjekt;
    // The captions are cleared first, so a "TRUE" or unknown operator leaves no old text behind.
    sText1.Empty();
    sText2.Empty();
    double v = 0.0;
    CXMobile* pSubjekt = nullptr;
    if (pBesitzer != nullptr)
    {
        if (sObjekt.IsEmpty())
            pSubjekt = pBesitzer;
        else if (CXYphorinAreaObj* pObj = pBesitzer->GibObjekte())
        {
            CXMobile* p = pObj->FindeObjektNachName(sObjekt);
            // A named object counts only if it is a mobile; otherwise the subject stays null and
            // the value is 0.
            if (p != nullptr && p->lArt == CXMobGeo::klArtMbl)
                pSubjekt = p;
        }
    }
    // An unsampled code beeps and compares as 0.
    if (!Stichprobe(pBesitzer, pSubjekt, lCode, v))
    {
        NachrichtenPiep();
        v = 0.0;
    }
    // Both comparisons always run, so both captions get filled even when the first one fails.
    const bool r1 = Vergleiche(sOp1, v, dSchwelle1, sText1);
    const bool r2 = Vergleiche(sOp2, v, dSchwelle2, sText2);
    return r1 && r2;
}

bool CXAfgb_TestAuf::Stichprobe(CXMobile* pBesitzer, CXMobile* S, const int& lCode, double& v) const
{
    v = 0.0;
    // Codes without a value: the two parameter codes, the three marking
    // codes of the other kinds, and everything outside the table.
    if (lCode < 1001 || lCode > 1048 || lCode == 1002 || lCode == 1003 || (lCode >= 1034 && lCode <= 1036))
        return false;
    // With no subject, a valid code still counts as sampled, with the value 0.
    if (S == nullptr)
        return true;
    // Ship values only for ships: gravitational bodies run programs too.
    CXAreaMbl* pSchiff = S->lArt == CXMobGeo::klArtMbl ? dynamic_cast<CXAreaMbl*>(S) : nullptr;
    CXAreaMblKraftWerk* pKw = pSchiff != nullptr ? pSchiff->FindeKraftWerk() : nullptr;
    CXAreaMblTreibWerk* pTw = pSchiff != nullptr ? pSchiff->TreibWerk() : nullptr;
    CXAreaMblWaffen* pWaffen = pSchiff != nullptr ? pSchiff->pWaffen : nullptr;
    // Signal n of the subject's own task list, as 1.0 or 0.0.
    auto signal = [S](const int& n) { return Flagge(S->HoleAufgaben()->IstSignalGesetzt(n)); };
    // Player command n given (its count is not 0), and the flags of the
    // store's default markings.
    auto befehl = [pBesitzer](const int& n)
    {
        CXAreaDienste* d = DiensteVon(pBesitzer);
        return Flagge(d != nullptr && d->BefehlsAnzahl(n) != 0);
    };
    // Gives -1 without a store, so every "== 1" test below then fails.
    auto marke = [pBesitzer](const int& lCode)
    {
        CXYphorinAreaObj* o = ObjekteVon(pBesitzer);
        return o != nullptr ? CXMobile::MarkenFlagge(o->GibMarks(), lCode) : -1;
    };
    switch (lCode)
    {
    case 1001:
        if (CXZufall* z = Zufall(pBesitzer))
            v = z->Wert(0.0, 1.0);
        break;
    case 1004:
        // The frame counter of the subject's own area, which also runs
        // while the world tick stands still.
        if (S->pArea != nullptr)
            v = static_cast<double>(S->pArea->ulBildZaehler);
        break;
    case 1005: v = S->Geschwindigkeit(); break;
    // Engine off also counts as true for anything that is not a ship.
    case 1006: v = Flagge(pSchiff == nullptr || !pSchiff->IstTreibWerkAn()); break;
    case 1007: v = Flagge(pSchiff != nullptr && pSchiff->IstTreibWerkAn()); break;
    case 1008: v = Flagge(pKw != nullptr && pKw->IstHalbVoll()); break;
    case 1009: v = Flagge(pKw != nullptr && pKw->dInhalt > 0.5 * pKw->dKapazitaet); break;
    case 1010: v = Flagge(pTw != nullptr && pTw->dInhalt > 0.5 * pTw->dKapazitaet); break;
    case 1012: v = Flagge(pKw != nullptr && pKw->IstVoll()); break;
    case 1013: v = Flagge(pKw != nullptr && pKw->dInhalt > 0.85 * pKw->dKapazitaet); break;
    case 1014: v = Flagge(pTw != nullptr && pTw->dInhalt > 0.85 * pTw->dKapazitaet); break;
    case 1011:
        if (pWaffen != nullptr)
            v = Flagge(pWaffen->ZaehleVorrat() >= pWaffen->ZaehleKapazitaet() / 2);
        break;
    case 1015:
        if (pWaffen != nullptr)
            v = Flagge(pWaffen->ZaehleVorrat() >= pWaffen->ZaehleKapazitaet() - 1);
        break;
    case 1016:
        if (pWaffen != nullptr)
        {
            // Uses the last firing solution if it is positive, otherwise a random angle between 0
            // and 2π.
            if (pWaffen->dLetzteLoesung > 0.0)
                v = pWaffen->dLetzteLoesung;
            else if (CXZufall* z = Zufall(pBesitzer))
                v = z->Wert(0.0, gdZweiPi);
        }
        break;
    case 1017: v = Flagge(S->bAktiv == 1); break;
    case 1018: v = Flagge(S->bWerft == 1); break;
    case 1019: v = Flagge(S->bImUmlauf == 1); break;
    case 1020: v = signal(24); break;
    case 1021: v = signal(25); break;
    case 1022:
        // A repeat-until start reads the plain signal 26 flag. Other tasks need the signal value
        // above 1, read unsigned, so negative values also count.
        if (sKurzName.EqualsNoCase(CXString("SolangeBis")))
            v = signal(26);
        else
            v = Flagge(static_cast<std::uint32_t>(S->HoleAufgaben()->GibSignal(26).lSignalWert) > 1u);
        break;
    case 1023: v = signal(28); break;
    case 1024: v = signal(29); break;
    case 1025: v = signal(30); break;
    case 1026: v = signal(31); break;
    case 1027: v = Flagge(pSchiff != nullptr && pSchiff->lRaketen == 0); break;
    case 1028:
        if (CXAreaDienste* d = DiensteVon(pBesitzer))
            v = Flagge(d->IstZeigerSichtbar());
        break;
    case 1029: v = befehl(94); break;
    case 1030: v = befehl(102); break;
    case 1031: v = befehl(98); break;
    case 1032: v = befehl(184); break;
    case 1033:
        if (CXYphorinAreaObj* o = ObjekteVon(pBesitzer))
            v = Flagge(o->lAnzahlMbl > 0 && o->bAlleMblMarkiert == 1);
        break;
    case 1037: v = befehl(203); break;
    case 1038: v = Flagge(marke(122) == 1 || marke(123) == 1); break;
    case 1039: v = Flagge(marke(206) == 1); break;
    case 1040: v = Flagge(marke(122) == 1); break;
    case 1041: v = Flagge(marke(123) == 1); break;
    case 1042: v = Flagge(marke(127) == 1); break;
    case 1043: v = Flagge(marke(131) == 1); break;
    case 1044: v = Flagge(marke(133) == 1); break;
    case 1045: v = befehl(134); break;
    case 1046: v = befehl(136); break;
    case 1047: v = befehl(151); break;
    case 1048: v = befehl(147); break;
    default: break;
    }
    return true;
}

bool CXAfgb_TestAuf::Vergleiche(const CXString& sOp, const double& v, const double& t, CXString& sText)
{
    const std::string& op = sOp.Std();
    if (op == "TRUE")
    {
        sText.Empty();
        return true;
    }
    if (op == "<")
    {
        // Captions use one decimal, e.g. v = 3 and t = 5 give "(3.0<5.0)".
        sText.Format("(%0.1f<%0.1f)", v, t);
        return v < t;
    }
    if (op == ">")
    {
        sText.Format("(%0.1f>%0.1f)", v, t);
        return v > t;
    }
    // Both spellings run the same test, and the caption always uses "<>".
    if (op == "<>" || op == "!=")
    {
        sText.Format("(%0.1f<>%0.1f)", v, t);
        return v != t;
    }
    if (op == "<=")
    {
        sText.Format("(%0.1f<=%0.1f)", v, t);
        return v <= t;
    }
    if (op == ">=")
    {
        sText.Format("(%0.1f>=%0.1f)", v, t);
        return v >= t;
    }
    // Exact equality on doubles: flag codes yield exactly 0.0 or 1.0, so "= 1" works for them.
    if (op == "=")
    {
        sText.Format("(%0.1f==%0.1f)", v, t);
        return v == t;
    }
    // Any other operator passes and leaves the caption unchanged; Pruefe has emptied it
    // beforehand.
    return true;
}

CXString CXAfgb_TestAuf::BedingungsText() const
{
    // Both captions give "(a&&b)", one gives that caption alone, and none gives an empty text.
    if (!sText1.IsEmpty() && !sText2.IsEmpty())
    {
        CXString s;
        s.Format("(%s&&%s)", sText1.GetBuffer(), sText2.GetBuffer());
        return s;
    }
    return sText1.IsEmpty() ? sText2 : sText1;
}
