#include "definitions/CXAreaMobDfiLeser.h"

#include "foundation/CXMapStringToString.h"
#include "foundation/CXPkListe.h"
#include "foundation/Konstanten.h"

#include <cmath>
#include <cstring>

namespace
{

// Keys recognised and left without effect.
const char* const kIgnoriert[] = {
    "dMasseMaxMaLag=", "dMasseMaLag=", "dMasseKomZentrum=", "dMasseKomTronik=", "dMasseMaxSilo=", "dMasseSiloEin=",
    "lVsBooster=",     "lWaffe1Typ=",  "lWaffe2Typ=",       "lWaffe3Typ=",      "bAutoLagerVerw="};

// Spin and hit effect from this value on mean a random value.
constexpr double kdZufallsDrehung = 1111.1;

bool BeginntMit(const CXString& s, const char* praefix)
{
    const std::size_t n = std::strlen(praefix);
    return s.Std().size() >= n && s.Std().compare(0, n, praefix) == 0;
}

// A number of the file; text that is not a finite number gives 0, so that no
// infinite or undefined radius, spin or condition reaches a ship.
double Zahl(const CXString& s)
{
    const double v = s.ToDouble();
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

CXAreaMobDfiLeser::CXAreaMobDfiLeser()
{
    CXString sPfad;
    sPfad.Format("%s/AreaMbl.dfi", gsOrdnerIni.GetBuffer());
    LiesDatei(sPfad);
}

CXAreaMobDfiLeser::~CXAreaMobDfiLeser() = default;

bool CXAreaMobDfiLeser::LiesAbschnitt(DfiSchiff* pSchiff)
{
    if (pSchiff == nullptr)
        return false;
    const CXString sTyp = pSchiff->TypName();
    // An empty name would take "[]" for its header.
    if (sTyp.IsEmpty())
        return false;
    const std::string sKopf = "[" + sTyp.Std();

    bool bGefunden = false;
    for (const CXString* pSatz : lstSaetze)
    {
        if (pSatz == nullptr)
            continue;
        CXString sZeile = *pSatz;
        // A line written with a carriage return before its end reads as
        // without it.
        if (!sZeile.IsEmpty() && sZeile.Std().back() == '\r')
            sZeile = CXString(sZeile.Std().substr(0, sZeile.Std().size() - 1));

        if (!bGefunden)
        {
            // Only the exact name opens the section: "[" + name, then "]" or
            // the end of the line.
            if (BeginntMit(sZeile, sKopf.c_str()))
            {
                const std::string sRest = sZeile.Std().substr(sKopf.size());
                bGefunden = sRest.empty() || sRest[0] == ']';
            }
            continue;
        }
        if (BeginntMit(sZeile, "[]"))
            break;

        if (BeginntMit(sZeile, "lEbene="))
            pSchiff->SetzeEbene(Wert(sZeile).ToInt());
        else if (BeginntMit(sZeile, "lLayer="))
            pSchiff->SetzeLayer(Wert(sZeile).ToInt());
        else if (BeginntMit(sZeile, "sInfo1="))
            pSchiff->SetzeInfo1(Wert(sZeile));
        else if (BeginntMit(sZeile, "sInfo2="))
            pSchiff->SetzeInfo2(Wert(sZeile));
        else if (BeginntMit(sZeile, "dRadius="))
            pSchiff->SetzeRadius(Zahl(Wert(sZeile)));
        else if (BeginntMit(sZeile, "dDrehDx="))
        {
            const double d = Zahl(Wert(sZeile));
            if (d >= kdZufallsDrehung)
                pSchiff->ZufallsDrehung();
            else
                pSchiff->SetzeDrehDx(d);
        }
        else if (BeginntMit(sZeile, "bAutoDreh="))
            pSchiff->SetzeAutoDreh(Wert(sZeile).MakeLower() == "true");
        else if (BeginntMit(sZeile, "dZustand="))
            pSchiff->SetzeZustand(Zahl(Wert(sZeile)));
        else if (BeginntMit(sZeile, "dRadarRadiusPowFak="))
            pSchiff->SetzeRadarRadiusPowFak(Zahl(Wert(sZeile)));
        else if (BeginntMit(sZeile, "dTrefferEffekt="))
        {
            const double d = Zahl(Wert(sZeile));
            if (d <= 0.0)
                pSchiff->ZufallsTrefferEffekt();
            else
                pSchiff->SetzeTrefferEffekt(d);
        }
        else if (BeginntMit(sZeile, "dAutoReparatur="))
            pSchiff->SetzeAutoReparatur(Zahl(Wert(sZeile)));
        else if (BeginntMit(sZeile, "dStossKM="))
        {
            double d = Zahl(Wert(sZeile));
            if (d < 0.0)
                d = 0.0;
            if (d > 1.0)
                d = 1.0;
            pSchiff->SetzeStossKM(d);
        }
        else if (BeginntMit(sZeile, "pkOrg="))
        {
            const CXString sWert = Wert(sZeile);
            if (BeginntMit(sWert, "SPIELFELDMITTE"))
                pSchiff->SetzeOrt(pSchiff->FeldMitte());
            else
            {
                const int lKomma = sWert.Find(CXString(","));
                const double x = Zahl(sWert.LeftOf(CXString(",")));
                const double y = lKomma >= 0 ? Zahl(sWert.Mid(lKomma + 1)) : 0.0;
                pSchiff->SetzeOrt(CXPunkt(x, y));
            }
        }
        else
        {
            bool bIgnoriert = false;
            for (const char* sSchluessel : kIgnoriert)
                bIgnoriert = bIgnoriert || BeginntMit(sZeile, sSchluessel);
            if (!bIgnoriert && BeginntMit(sZeile, "DefPunkte="))
                LiesDefPunkte(pSchiff, WertVon(sZeile));
        }
    }
    return bGefunden;
}

bool CXAreaMobDfiLeser::LiesDefPunkte(DfiSchiff* pSchiff, const CXString& sText)
{
    if (pSchiff == nullptr)
        return false;
    const CXString sKomma(",");
    const CXString sSchluessel = sText.LeftOf(sKomma);
    const int lErstes = sText.Find(sKomma);
    CXString sRest = lErstes >= 0 ? sText.Mid(lErstes + 1) : CXString();
    sRest.TrimLeft();

    int lArt = 0;
    if (sSchluessel == "FOLGE")
        lArt = 0;
    else if (sSchluessel == "FACHER")
        lArt = 1;
    else
        return false;

    // A coordinate field, with "@_" names replaced by their definition (none
    // gives the empty text, hence 0).
    auto Koordinate = [this](const CXString& sFeld) -> double
    {
        if (!BeginntMit(sFeld, "@_"))
            return Zahl(sFeld);
        CXString sDefiniert;
        if (pDefinitionen == nullptr || !pDefinitionen->Lookup(sFeld, sDefiniert))
            return 0.0;
        return Zahl(sDefiniert);
    };
    // Cuts the text up to the next "," (or all of it) off the rest.
    auto NaechstesFeld = [&sRest, &sKomma]() -> CXString
    {
        const int lPos = sRest.Find(sKomma);
        CXString sFeld;
        if (lPos >= 0)
        {
            sFeld = sRest.Left(lPos);
            sRest = sRest.Mid(lPos + 1);
        }
        else
        {
            sFeld = sRest;
            sRest.Empty();
        }
        sRest.TrimLeft();
        return sFeld;
    };

    auto* pUmriss = new CXPkListe(lArt);
    // Every pass cuts at least one "," off the rest, so the loop ends.
    while (sRest.Find(sKomma) >= 0 && !BeginntMit(sRest, ","))
    {
        const CXString sX = NaechstesFeld();
        if (sX.IsEmpty())
            continue;
        const CXString sY = NaechstesFeld();
        if (sY.IsEmpty())
            continue;
        pUmriss->HaengeKopieAn(CXPunkt(Koordinate(sX), Koordinate(sY)));
    }
    if (pUmriss->Anzahl() == 0)
    {
        delete pUmriss;
        return false;
    }
    return pSchiff->FuegeUmrissHinzu(pUmriss);
}
