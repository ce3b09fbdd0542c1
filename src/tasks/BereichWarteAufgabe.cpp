/*
 * Sets the shared defaults of the area waits, writes and reads their record, and runs their frame.
 * The subclass's GiltBedingung feeds the grace count of ZaehleFrist, and the frame in which the
 * count runs out ends the task.
 */
#include "tasks/BereichWarteAufgabe.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"

void BereichWarteAufgabe::SetzeBereichVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp)
{
    sKlassenName = szKlasse;
    sKurzName = szKurz;
    lAufgabenTyp = lTyp;
    sObjekt.Empty();
    sStatus.Empty();
    bBedingung = 0;
    lKategorie = lTypFilter = -1;
    lStartZahl = lRestZahl = 1;
    bAufgabeAktiv = 1;
}

void BereichWarteAufgabe::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    sStatus.Schreibe(ar);
    for (std::int32_t l : {lStartZahl, lRestZahl, lKategorie, lTypFilter})
        ar.PutInt(l);
    ar.PutByte(bBedingung);
}

void BereichWarteAufgabe::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    sStatus.Lies(ar);
    for (std::int32_t* l : {&lStartZahl, &lRestZahl, &lKategorie, &lTypFilter})
        ar.GetInt(*l);
    ar.GetByte(bBedingung);
}

CXString BereichWarteAufgabe::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sObjekt.GetBuffer());
    return s;
}

void BereichWarteAufgabe::FuehreAus(CXMobile* pBesitzer)
{
    // A missing or inactive owner leaves the count untouched for this frame.
    if (pBesitzer == nullptr || pBesitzer->bAktiv != 1)
        return;
    // The task's own signal entry is cleared in every frame the wait runs.
    LoescheEigenesSignal(pBesitzer);
    const bool bGilt = GiltBedingung(pBesitzer, ObjekteVon(pBesitzer), pBesitzer->dRadiusKontrahiert, pBesitzer->Ort());
    // The flag shows the condition only in the frame that ends the wait.
    bBedingung = ZaehleFrist(bGilt, lRestZahl, lStartZahl) ? 1 : 0;
    if (bBedingung == 1)
    {
        BeendeStandard();
        MeldeErfolg(pBesitzer, bErfolg);
    }
    // Once the rest reaches 0 the text is not renewed, so the last counter text stays shown.
    if (lRestZahl != 0)
        sStatus = ZaehlerText(lRestZahl, pBesitzer->sName);
}
