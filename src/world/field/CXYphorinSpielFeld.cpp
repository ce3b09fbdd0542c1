/*
 * Extends the field base with physics constants, a frame counter, display switch bytes and an
 * owned dialog object. Its Init sets these, and its record follows the base record in Schreibe and
 * Lies. The step, input, drawing and collision hooks here only supply defaults: 1, null or
 * nothing.
 */
#include "world/field/CXYphorinSpielFeld.h"

#include "foundation/CXBinOStream.h"
#include "ui/CXLevelDialog.h"
#include "ui/CXLevelDialogs.h"

CXYphorinSpielFeld::CXYphorinSpielFeld() { CXYphorinSpielFeld::Init(); }

CXYphorinSpielFeld::CXYphorinSpielFeld(CXYphorinWelt* pW, const std::uint8_t& bZeigen, const double& dM,
                                       const CXPunkt& pkOrg, const CXPunkt& pkGroesse, const CXPunkt& pkBOrg,
                                       const CXPunkt& pkBGroesse, const CXString& sBedingungen)
    : CXYphorinFeld(pW, bZeigen, dM, pkOrg, pkGroesse, pkBOrg, pkBGroesse, sBedingungen)
{
    // The base constructor has already run CXYphorinFeld::Init; this Init then sets the play-field
    // members and the class name.
    CXYphorinSpielFeld::Init();
}

// The play field owns its dialogs.
CXYphorinSpielFeld::~CXYphorinSpielFeld()
{
    delete pDialoge;
    pDialoge = nullptr;
}

void CXYphorinSpielFeld::Init()
{
    sKlassenName = "CXYphorinSpielFeld";
    pDialoge = nullptr;
    dG = 6.67259e-06;
    dPhysikKonstante2 = 567030.0;
    // Init copies the same ten values the header uses for dSchiffKonstante.
    const double k[10] = {0.026041267, 90000.0, 76500.0, 58500.0, 15300.000000000002,
                          2700.0,      4.5e-05, 1350.0,  9e-09,   9e-10};
    for (int i = 0; i < 10; ++i)
        dSchiffKonstante[i] = k[i];
    lCursorArt = 0;
    ulBildZaehler = 0;
    lFadenkreuzFarbe = 0;
    lAnzeigeStufe = 2;
    lUebersichtIntervall = 8;
    bUebersichtGewuenscht = 1;
    bAktiv = 0;
    bAktivesFeld = 0;
    bByte3 = 0;
    bAuffrischen = 0;
    bMarken = 1;
    bStatistik = 0;
    bZeitMessung = 0;
    bStatusZeile = 0;
    bMassstabKreuz = 1;
    bMassstabText = 1;
    bInfo = 1;
    bRadar = 0;
    bByte13 = 0;
}

// Resets only the frame counter.
void CXYphorinSpielFeld::SetzeZurueck() { ulBildZaehler = 0; }

std::uint8_t CXYphorinSpielFeld::Schritt(const std::uint8_t&) { return 1; }

CXEingaben* CXYphorinSpielFeld::GibEingaben() { return nullptr; }

void CXYphorinSpielFeld::ZeichneAnzeige(CXZeichnen*, const std::uint8_t&) {}

void CXYphorinSpielFeld::Zeichne(CXZeichnen*, const std::uint8_t&) {}

std::uint8_t CXYphorinSpielFeld::MblKollisionen() { return 1; }

int CXYphorinSpielFeld::GibGeschwindigkeitsEinheit() { return 0; }

void CXYphorinSpielFeld::Schreibe(CXBinOStream& ar)
{
    CXYphorinFeld::Schreibe(ar);
    // Uses the same presence flag and class name pattern as the base list.
    if (pDialoge)
    {
        ar.PutInt(1);
        ar.PutString(pDialoge->sKlassenName);
        pDialoge->Schreibe(ar);
    }
    else
        ar.PutInt(0);
    ar.PutDouble(dG);
    ar.PutDouble(dPhysikKonstante2);
    // Index 2 is never stored, so after Lies it keeps its current value (76500.0 on a new object).
    for (int i = 0; i < 10; ++i)
        if (i != 2)
            ar.PutDouble(dSchiffKonstante[i]);
    ar.PutInt(lCursorArt);
    ar.PutUInt(ulBildZaehler);
    ar.PutInt(lUebersichtIntervall);
    ar.PutInt(lAreaArt);
    ar.PutInt(lFadenkreuzFarbe);
    ar.PutInt(lAnzeigeStufe);
    for (std::uint8_t b : {bUebersichtGewuenscht, bAktiv, bAktivesFeld, bByte3, bAuffrischen, bMarken, bStatistik,
                           bZeitMessung, bStatusZeile, bMassstabKreuz, bMassstabText, bInfo, bRadar, bByte13})
        ar.PutByte(b);
}

void CXYphorinSpielFeld::Lies(CXBinOStream& ar)
{
    CXYphorinFeld::Lies(ar);
    std::int32_t flag = 0;
    ar.GetInt(flag);
    if (flag == 1)
    {
        std::string name;
        ar.GetString(name);
        // The stored name is ignored; a CXLevelDialogs is created only when none exists. With flag
        // 0 existing dialogs are kept.
        if (!pDialoge)
            pDialoge = new CXLevelDialogs();
        pDialoge->Lies(ar);
    }
    ar.GetDouble(dG);
    ar.GetDouble(dPhysikKonstante2);
    for (int i = 0; i < 10; ++i)
        if (i != 2)
            ar.GetDouble(dSchiffKonstante[i]);
    ar.GetInt(lCursorArt);
    ar.GetUInt(ulBildZaehler);
    ar.GetInt(lUebersichtIntervall);
    ar.GetInt(lAreaArt);
    ar.GetInt(lFadenkreuzFarbe);
    ar.GetInt(lAnzeigeStufe);
    // These 14 bytes must stay in the order Schreibe uses.
    for (std::uint8_t* b :
         {&bUebersichtGewuenscht, &bAktiv, &bAktivesFeld, &bByte3, &bAuffrischen, &bMarken, &bStatistik, &bZeitMessung,
          &bStatusZeile, &bMassstabKreuz, &bMassstabText, &bInfo, &bRadar, &bByte13})
        ar.GetByte(*b);
}
