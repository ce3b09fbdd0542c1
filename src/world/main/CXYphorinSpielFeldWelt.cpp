// The play field's methods that join and reach its world.
#include "ui/CXDialog.h"
#include "ui/CXDialogVerw.h"
#include "ui/CXLevelDialog.h"
#include "ui/CXLevelDialogs.h"
#include "world/field/CXYphorinSpielFeld.h"
#include "world/main/CXYphorinWelt.h"

// The owner is passed down even when it is null. Only a real world gets this field registered,
// fitted to the window and handed on to the dialogs.
void CXYphorinSpielFeld::VerbindeMitWelt(CXYphorinWelt* pW)
{
    CXYphorinFeld::SetzeBesitzer(pW);
    if (!pW)
        return;
    // A field already in the world's list becomes the active one there; a new field is appended.
    pW->FuegeFeldHinzu(this);
    PasseAnFensterAn();
    // Without a dialog set, the world link stops here.
    if (!pDialoge)
        return;
    pDialoge->pWelt = pW;
    // Dialogs whose manager or element list is null are skipped, but the elements inside a list
    // are used without a null check.
    for (CXLevelDialog* pDialog : *pDialoge->pDialoge)
        if (pDialog && pDialog->pVerw && pDialog->pVerw->pElemente)
            for (CXDialog* pElement : *pDialog->pVerw->pElemente)
                pElement->pWelt = pW;
}

// Clearing the switch also clears timing. Any change resets the world's frame statistics, so older
// sums never mix with new ones.
void CXYphorinSpielFeld::SetzeStatistikAktiv(const std::uint8_t& v)
{
    bStatistik = v;
    if (v == 0)
        bZeitMessung = 0;
    if (pWelt)
        pWelt->SetzeStatistikZurueck();
}
