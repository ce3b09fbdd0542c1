/*
 * Implements the program's setup, saving, signal table and the simpler builders. Schreibe and Lies
 * must handle the fields in the same order: four strings, two ints, the show byte, then the task
 * list. Signals live in a fixed array indexed by type code, and every access checks the bounds.
 * Each builder creates a task, fills its fields and passes it to HaengeAn, which numbers it and
 * appends it to the list the program owns.
 */
#include "tasks/CXAufgaben.h"

#include "foundation/CXBinOStream.h"
#include "foundation/LoescheObjektListe.h"
#include "tasks/CXAfgb.h"
#include "tasks/CXAfgb_GehZu.h"
#include "tasks/CXAfgb_GehZuWenn.h"
#include "tasks/CXAfgb_Marke.h"
#include "tasks/CXAfgb_SolangeBis_B.h"
#include "tasks/CXAfgb_SolangeBis_E.h"
#include "tasks/CXAfgb_VonVorne.h"
#include "tasks/CXAfgb_Warten.h"
#include "tasks/CXAfgb_WartenAufAkkuHalb.h"
#include "tasks/CXAfgb_WartenAufAkkuVoll.h"

#include <limits>

CXAufgaben::CXAufgaben() { SetzeVorgaben(); }

CXAufgaben::CXAufgaben(CXMobile* pBesitzerNeu)
{
    SetzeVorgaben();
    // Set after SetzeVorgaben, because SetzeVorgaben resets pBesitzer to null.
    pBesitzer = pBesitzerNeu;
}

CXAufgaben::~CXAufgaben() { LoescheObjektListe(lstAufgaben); }

void CXAufgaben::SetzeVorgaben()
{
    sKlassenName = "CXAufgaben";
    sSolangeBisMarke.Empty();
    sReserve.Empty();
    sStatusText.Empty();
    sListenText.Empty();
    lNummernZaehler = 0;
    lAktuelleNr = 0;
    bZeigeListe = 1;
    pAktuelleAufgabe = nullptr;
    pBesitzer = nullptr;
    // Every entry goes back to the struct defaults {1, 0, 0}: valid, unreached, value 0.
    for (AufgabenSignal& a : aSignale)
        a = AufgabenSignal{};
}

void CXAufgaben::Schreibe(CXBinOStream& ar)
{
    // The stream carries no field tags, so this order must match Lies exactly.
    for (CXString* s : {&sSolangeBisMarke, &sReserve, &sStatusText, &sListenText})
        s->Schreibe(ar);
    ar.PutInt(lNummernZaehler);
    ar.PutInt(lAktuelleNr);
    ar.PutByte(bZeigeListe);
    SchreibeObjektListe(ar, lstAufgaben);
}

void CXAufgaben::Lies(CXBinOStream& ar)
{
    for (CXString* s : {&sSolangeBisMarke, &sReserve, &sStatusText, &sListenText})
        s->Lies(ar);
    // The counter is restored, so tasks built after loading are numbered after the saved count.
    ar.GetInt(lNummernZaehler);
    ar.GetInt(lAktuelleNr);
    ar.GetByte(bZeigeListe);
    LiesObjektListe(ar, lstAufgaben);
}

// ---------------------------------------------------------------- signals

void CXAufgaben::SetzeSignal(const int& typ, const bool& erreicht, const int& wert)
{
    SetzeSignalWerte(typ, 1, erreicht ? 1 : 0, wert);
}

void CXAufgaben::SetzeSignalWerte(const int& typ, const std::uint8_t& bGueltig, const std::uint8_t& bErreicht,
                                  const std::int32_t& lWert)
{
    // An out-of-range type such as 70 or -1 changes nothing and reports nothing.
    if (typ < 0 || typ >= klSignale)
        return;
    aSignale[typ] = AufgabenSignal{bGueltig, bErreicht, lWert};
}

bool CXAufgaben::IstSignalGesetzt(const int& typ) const
{
    if (typ < 0 || typ >= klSignale)
        return false;
    // Both bytes must be exactly 1; for example, bErreicht 2 counts as not set.
    return aSignale[typ].bGueltig == 1 && aSignale[typ].bErreicht == 1;
}

AufgabenSignal CXAufgaben::GibSignal(const int& typ) const
{
    if (typ < 0 || typ >= klSignale)
        return AufgabenSignal{};
    return aSignale[typ];
}

// ---------------------------------------------------------------- builders

void CXAufgaben::HaengeAn(CXAfgb* pAufgabe)
{
    if (pAufgabe == nullptr)
        return;
    // Numbers are never reused; the counter stops at the largest int32.
    if (lNummernZaehler < std::numeric_limits<std::int32_t>::max())
        ++lNummernZaehler;
    // On a fresh program the first task appended gets number 1, the second 2.
    pAufgabe->lAufgabenNr = lNummernZaehler;
    lstAufgaben.push_back(pAufgabe);
}

void CXAufgaben::FuegeVonVorneHinzu() { HaengeAn(new CXAfgb_VonVorne()); }

void CXAufgaben::FuegeMarkeHinzu(const CXString& marke)
{
    auto* p = new CXAfgb_Marke();
    p->sMarke = marke;
    HaengeAn(p);
}

void CXAufgaben::FuegeGehZuHinzu(const CXString& marke)
{
    auto* p = new CXAfgb_GehZu();
    p->sMarke = marke;
    HaengeAn(p);
}

void CXAufgaben::FuegeGehZuWennHinzu(const CXString& marke, const int& lBedingung, const CXString& sVergleich1,
                                     const double& dSchwelle1, const CXString& sVergleich2, const double& dSchwelle2,
                                     const CXString& sObjekt)
{
    // The condition task gets the owner pointer as it is now; a program made by the default
    // constructor passes null.
    HaengeAn(
        new CXAfgb_GehZuWenn(pBesitzer, marke, lBedingung, sVergleich1, dSchwelle1, sVergleich2, dSchwelle2, sObjekt));
}

CXString CXAufgaben::FuegeSolangeBis_BHinzu(const int& lBedingung, const CXString& sVergleich1,
                                            const double& dSchwelle1, const CXString& sVergleich2,
                                            const double& dSchwelle2, const CXString& sObjekt)
{
    auto* p = new CXAfgb_SolangeBis_B(pBesitzer, lBedingung, sVergleich1, dSchwelle1, sVergleich2, dSchwelle2, sObjekt);
    HaengeAn(p);
    // The label is formatted only after HaengeAn, because it uses the number HaengeAn just
    // assigned; the fifth task gives "5.SolangeBis".
    p->sMarke.Format("%d.SolangeBis", p->lAufgabenNr);
    // Remembered so that a later FuegeSolangeBis_EHinzu with an empty label closes this block.
    sSolangeBisMarke = p->sMarke;
    return sSolangeBisMarke;
}

void CXAufgaben::FuegeSolangeBis_EHinzu(const CXString& marke)
{
    // A non-empty label also replaces the remembered one, so a following empty call closes that
    // same label.
    if (!marke.IsEmpty())
        sSolangeBisMarke = marke;
    // A generated label such as "1.SolangeBis" always passes this check; an empty or one-character
    // label appends nothing.
    if (sSolangeBisMarke.GetLength() < 2)
        return;
    auto* p = new CXAfgb_SolangeBis_E();
    p->sMarke = sSolangeBisMarke;
    HaengeAn(p);
}

void CXAufgaben::FuegeWartenHinzu(const int& lFrames)
{
    auto* p = new CXAfgb_Warten();
    // The full duration and the remaining countdown start equal.
    p->lDauer = p->lRestZeit = lFrames;
    HaengeAn(p);
}

namespace
{
// T must have sObjekt, lZeitLimit and lRestZeit; the limit and the countdown start at the same
// value.
template <class T>
T* FuellWarten(const CXString& sObjekt, const int& lZeit)
{
    auto* p = new T();
    p->sObjekt = sObjekt;
    p->lZeitLimit = p->lRestZeit = lZeit;
    return p;
}
} // namespace

void CXAufgaben::FuegeWartenAufAkkuVollHinzu(const CXString& sObjekt, const int& lZeit)
{
    HaengeAn(FuellWarten<CXAfgb_WartenAufAkkuVoll>(sObjekt, lZeit));
}

void CXAufgaben::FuegeWartenAufAkkuHalbHinzu(const CXString& sObjekt, const int& lZeit)
{
    HaengeAn(FuellWarten<CXAfgb_WartenAufAkkuHalb>(sObjekt, lZeit));
}
