/*
 * Owns the level's dialogs in a list made in the constructor and deleted in the destructor,
 * archives them as an object list and changes a dialog picked by position. Every change goes
 * through Offener, which refuses out-of-range numbers and locked dialogs. A new state is copied to
 * the dialog's window when the manager's first element is a dialog window.
 */
#include "ui/CXLevelDialogs.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/LoescheObjektListe.h"
#include "ui/CXDialogFenster.h"
#include "ui/CXDialogVerw.h"
#include "ui/CXLevelDialog.h"

#include <cstdint>

namespace
{
// The state field of a dialog's window: its first element.
void SetzeFensterZustand(const CXLevelDialog& d, const int& lZustand)
{
    if (!d.pVerw)
        return;
    // Any other kind of first element yields null from dynamic_cast, and then only the dialog's
    // own state changes.
    if (auto* pFenster = dynamic_cast<CXDialogFenster*>(d.pVerw->GibErstes()))
        pFenster->lZustand = lZustand;
}
}

CXLevelDialogs::CXLevelDialogs() : pDialoge(new std::list<CXLevelDialog*>) { sKlassenName = "CXLevelDialogs"; }

CXLevelDialogs::~CXLevelDialogs()
{
    LoescheDialoge();
    delete pDialoge;
    pDialoge = nullptr;
    pWelt = nullptr;
}

void CXLevelDialogs::LoescheDialoge() { LoescheObjektListe(*pDialoge); }

void CXLevelDialogs::Schreibe(CXBinOStream& ar) { SchreibeObjektListe(ar, *pDialoge); }

void CXLevelDialogs::Lies(CXBinOStream& ar)
{
    // Reading replaces rather than appends: the old dialogs are deleted first.
    LoescheDialoge();
    LiesObjektListe(ar, *pDialoge);
}

CXLevelDialog* CXLevelDialogs::Offener(const int& n) const
{
    // Negative or too large numbers give null; std::advance walks the list, so the cost grows with
    // n.
    if (n < 0 || static_cast<std::size_t>(n) >= pDialoge->size())
        return nullptr;
    auto it = pDialoge->begin();
    std::advance(it, n);
    CXLevelDialog* d = *it;
    // Read as unsigned, a negative state is huge too: -1 becomes 4294967295 and counts as locked.
    if (!d || static_cast<std::uint32_t>(d->lZustand) >= 1000000u)
        return nullptr;
    return d;
}

void CXLevelDialogs::SetzeDialogVariable(const int& n, const CXString& sWert, const int& lZustand, const int& lZweiter)
{
    CXLevelDialog* d = Offener(n);
    if (!d)
        return;
    // Without a variable map only the numbers are changed. The test ignores case, so "wartend"
    // also clears OKBUTTON.
    if (d->pVariablen)
    {
        d->pVariablen->SetAt(CXString("DIALOG"), sWert);
        if (sWert.EqualsNoCase(CXString("WARTEND")))
            d->pVariablen->SetAt(CXString("OKBUTTON"), CXString("FALSE"));
    }
    // A negative state or second number leaves that value unchanged.
    if (lZustand >= 0)
    {
        d->lZustand = lZustand;
        SetzeFensterZustand(*d, lZustand);
    }
    if (lZweiter >= 0)
        d->lZusatz = lZweiter;
}

void CXLevelDialogs::SetzeZustand(const int& n, const int& lZustand)
{
    CXLevelDialog* d = Offener(n);
    if (!d)
        return;
    d->lZustand = lZustand;
    SetzeFensterZustand(*d, lZustand);
}
