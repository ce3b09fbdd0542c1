/*
 * Gives dialog elements their default behaviour. It serialises only the window position, reports
 * zero size and position, ignores width changes, and its ZeigeElement and Bewerte just return
 * true. Services and input come through the world pointer and are null while there is no world.
 * Derived elements call Schwebe each frame with their own hover flag and saved cursor kind.
 */
#include "ui/CXDialog.h"

#include "foundation/CXMapStringToString.h"
#include "foundation/Konstanten.h"
#include "ui/CXBedienung.h"
#include "ui/CXDialogWelt.h"

CXDialog::CXDialog() { CXDialog::Initialisiere(); }

void CXDialog::Initialisiere()
{
    sKlassenName = "CXDialog";
    pWelt = nullptr;
    pkFenster.SetzePunkt(gpkNull);
}

void CXDialog::Schreibe(CXBinOStream& ar) { pkFenster.Schreibe(ar); }

void CXDialog::Lies(CXBinOStream& ar) { pkFenster.Lies(ar); }

void CXDialog::SetzeBreite(const double&) {}

void CXDialog::SetzeHoehe(const double&) {}

CXPunkt CXDialog::GibPosition() const { return CXPunkt(0.0, 0.0); }

double CXDialog::GibBreite() const { return 0.0; }

double CXDialog::GibHoehe() const { return 0.0; }

double CXDialog::GibKopfHoehe() const { return 0.0; }

bool CXDialog::IstBedingung() const { return false; }

bool CXDialog::ZeigeElement(CXMapStringToString*, const CXPkt&, const double&) { return true; }

bool CXDialog::Bewerte(CXMapStringToString*) { return true; }

CXAreaDienste* CXDialog::GibDienste() const { return pWelt ? pWelt->GibDienste() : nullptr; }

CXBedienung* CXDialog::GibBedienung() const { return pWelt ? pWelt->GibBedienung() : nullptr; }

// The hover flag changes even without an input object, but then no cursor kind is saved or
// restored.
void CXDialog::Schwebe(const bool& bUeber, const int& lArt, std::uint8_t& bMausUeber, std::int32_t& lZeigerArtAlt) const
{
    CXBedienung* pB = GibBedienung();
    if (bUeber)
    {
        // Only on the frame the pointer arrives is the cursor kind saved; later frames keep that
        // saved kind.
        if (!bMausUeber && pB)
        {
            lZeigerArtAlt = pB->GibZeigerArt();
            if (pB->GibZeigerArtWunsch() != lArt)
                pB->SetzeZeigerArtWunsch(lArt);
        }
        bMausUeber = 1;
        return;
    }
    // When the pointer leaves, the saved kind is requested back and then reset to 0.
    if (bMausUeber && pB)
    {
        if (pB->GibZeigerArtWunsch() != lZeigerArtAlt)
            pB->SetzeZeigerArtWunsch(lZeigerArtAlt);
        lZeigerArtAlt = 0;
    }
    bMausUeber = 0;
}

// Both overloads do nothing when there is no map.
void SetzeVariable(CXMapStringToString* pVariablen, const char* szName, const CXString& sWert)
{
    if (pVariablen)
        pVariablen->SetAt(CXString(szName), sWert);
}

void SetzeVariable(CXMapStringToString* pVariablen, const CXString& sName, const CXString& sWert)
{
    if (pVariablen)
        pVariablen->SetAt(sName, sWert);
}
