/*
 * Evaluates a stored condition against the dialog variables. The archive order is window position,
 * name, operator, then value. When the variable is empty, two names take their value from the
 * world instead.
 */
#include "ui/CXDialogWenn.h"

#include "foundation/CXMapStringToString.h"
#include "ui/CXDialogWelt.h"
#include "world/field/CXAreaDienste.h"

CXDialogWenn::CXDialogWenn() { CXDialogWenn::Initialisiere(); }

void CXDialogWenn::Initialisiere()
{
    sKlassenName = "CXDialogWenn";
    sName.Empty();
    sOperator.Empty();
    sWert.Empty();
}

void CXDialogWenn::Schreibe(CXBinOStream& ar)
{
    pkFenster.Schreibe(ar);
    sName.Schreibe(ar);
    sOperator.Schreibe(ar);
    sWert.Schreibe(ar);
}

void CXDialogWenn::Lies(CXBinOStream& ar)
{
    pkFenster.Lies(ar);
    sName.Lies(ar);
    sOperator.Lies(ar);
    sWert.Lies(ar);
}

bool CXDialogWenn::Bewerte(CXMapStringToString* pVariablen)
{
    if (!pVariablen)
        return false;
    CXString v;
    pVariablen->Lookup(sName, v);
    // An empty ANREDE becomes "0" when the second name equals the area's text for key 00005
    // (default "Sie") and "1" otherwise. An empty SPIELERNAME takes the player's name.
    if (v.IsEmpty() && pWelt)
    {
        if (sName == "ANREDE")
        {
            const CXAreaDienste* pD = pWelt->GibDienste();
            const CXString sSie = pD ? pD->Text(CXString("00005"), CXString("Sie")) : CXString("Sie");
            v = pWelt->GibZweitName() == sSie ? "0" : "1";
        }
        else if (sName == "SPIELERNAME")
            v = pWelt->GibSpielerName();
    }
    // The stored text is the left operand, so ">" holds when sWert sorts after the variable.
    // Example: sWert "B" and v "A" make ">" true. An unknown operator gives false.
    const int c = sWert.Compare(v);
    if (sOperator == "==")
        return c == 0;
    if (sOperator == "!=")
        return c != 0;
    if (sOperator == ">")
        return c > 0;
    if (sOperator == "<")
        return c < 0;
    if (sOperator == ">=")
        return c >= 0;
    if (sOperator == "<=")
        return c <= 0;
    return false;
}
