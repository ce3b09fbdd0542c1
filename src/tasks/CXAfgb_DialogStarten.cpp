/*
 * Starts a level dialog for the owner's area. When the services accept it and sText is not empty,
 * it posts a blank message and then the text as the owner's messages. The task ends in the frame
 * it runs, whether or not the dialog started; only a missing owner keeps it pending.
 */
#include "tasks/CXAfgb_DialogStarten.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

CXAfgb_DialogStarten::CXAfgb_DialogStarten() { SetzeVorgaben(); }

void CXAfgb_DialogStarten::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_DialogStarten";
    sKurzName = "DialogStarten";
    lAufgabenTyp = klTyp;
    lDialogNr = 0;
    sText.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_DialogStarten::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lDialogNr);
    sText.Schreibe(ar);
}

void CXAfgb_DialogStarten::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lDialogNr);
    sText.Lies(ar);
}

CXString CXAfgb_DialogStarten::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("DialogStarten(%d)", lDialogNr);
    return s;
}

void CXAfgb_DialogStarten::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    LoescheEigenesSignal(pBesitzer);
    // Dialog 10 whose text contains PEILMESSUNG anywhere also switches on the owner's extra
    // setting, before the dialog is started.
    if (lDialogNr == 10 && sText.Find(CXString("PEILMESSUNG")) >= 0)
        SchalteZusatzAn(pBesitzer);
    CXAreaDienste* d = DiensteVon(pBesitzer);
    // Text is posted only when SetzeDialogWartend reports success, and the blank message always
    // comes before it.
    if (d != nullptr && d->SetzeDialogWartend(pBesitzer->pArea, lDialogNr) && !sText.IsEmpty())
    {
        pBesitzer->Melde(CXString(" "));
        pBesitzer->Melde(sText);
    }
    BeendeStandard();
}
