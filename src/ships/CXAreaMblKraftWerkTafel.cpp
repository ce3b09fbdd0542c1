// Displays of the power plant: the history diagram with its six curves, and
// the "KRAFTWERK" panel with the energy balance, framed by the tank panel
// above, the battery panel below and the diagram on the left, and the input
// box in which the player sets the three fuel rates.

#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "graphics/Leitung.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/TafelZeilen.h"
#include "ui/CXBedienung.h"
#include "ui/CXDiagramm.h"
#include "ui/CXEingabeFeld.h"
#include "ui/CXFenster.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <cmath>
#include <cstdint>
#include <list>

CXString CXAreaMblKraftWerk::ssEingabe[3];
std::uint8_t CXAreaMblKraftWerk::sbEingabeUeber[3] = {0, 0, 0};

namespace
{

// The input texts start with an 11-character name ("StdKrfMa = ").
constexpr int klNamensLaenge = 11;
constexpr int klEingabeMax = 17;
constexpr const char* kszRatenNamen[3] = {"StdKrfMa", "NrmKrfMa", "MaxKrfMa"};

// A whole decimal number: sign, digits with at most one point, exponent.
bool IstZahlText(const std::string& s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool ziffern = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ziffern = true;
    if (i < s.size() && s[i] == '.')
        ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ziffern = true;
    if (!ziffern)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E'))
    {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        const std::size_t anfang = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        if (i == anfang)
            return false;
    }
    return i == s.size();
}

// The value part of an input text, trimmed.
CXString WertTeil(const CXString& s)
{
    CXString w = s.Mid(klNamensLaenge);
    w.Trim();
    return w;
}

} // namespace

double CXAreaMblKraftWerk::EingebautesMaxKrfMa() const
{
    // The construction sets dMaxEnLvl to dEnAusMa x the largest rate; the
    // rate itself may have been raised since.
    if (dEnAusMa > 0.0 && dMaxEnLvl > 0.0)
        return dMaxEnLvl / dEnAusMa;
    return dMaxKrfMa;
}

bool CXAreaMblKraftWerk::UebernimmKrfMa(const int& lWelche, const CXString& sZahl)
{
    if (lWelche < 0 || lWelche > 2)
        return false;
    double* ziele[3] = {&dStdKrfMa, &dNrmKrfMa, &dMaxKrfMa};
    const char* name = kszRatenNamen[lWelche];
    CXString meldung;
    const double M = EingebautesMaxKrfMa();
    const double v = sZahl.ToDouble();
    if (!IstZahlText(sZahl.Std()) || !std::isfinite(v))
        meldung.Format("KraftWerk an K: %s bleibt, \"%s\" ist keine Zahl", name, sZahl.GetBuffer());
    else if (!(v > 0.0) || v > M)
        meldung.Format("KraftWerk an K: %s bleibt, %s liegt nicht über 0 und bis %0.5f", name, sZahl.GetBuffer(), M);
    else if ((lWelche == 1 && (v < dMinKrfMa || v > dMaxKrfMa)) || (lWelche == 2 && v < dNrmKrfMa))
        meldung.Format("KraftWerk an K: %s bleibt, %s verletzt MinKrfMa <= NrmKrfMa <= MaxKrfMa", name,
                       sZahl.GetBuffer());
    if (!meldung.IsEmpty())
    {
        if (pSchiff != nullptr)
            pSchiff->MeldeTicker(meldung);
        return false;
    }
    *ziele[lWelche] = v;
    return true;
}

void CXAreaMblKraftWerk::StatusZeile(const CXPunkt& pkOrt, const int& lBreite, const double& dHoehe,
                                     const CXString& sPraefix)
{
    if (pSchiff == nullptr || pVerlaufKrfMa == nullptr)
        return;
    if (pVerlaufTemperatur == nullptr && pVerlaufEnLvl == nullptr && pVerlaufZsZEn == nullptr &&
        pVerlaufBtbEn == nullptr && pVerlaufKTank == nullptr && pVerlaufAkku == nullptr)
        return;
    CXAreaDienste* pWelt = pSchiff->GibDienste();
    CXZeichnen* pZ = pWelt != nullptr ? pWelt->GibZeichnen() : nullptr;
    if (pZ == nullptr)
        return;

    const unsigned int p = LeistungPromille();
    const CXString kw = pSchiff->Text("00011");
    CXString titel;
    if (p != 0)
        titel.Format("%s%d(%s) #%0.3f(%d%%%%)", kw.GetBuffer(), lArt, pSchiff->sKurzName.GetBuffer(), dWirkgGrd, p);
    else
        titel.Format("%s%d(%s) #%0.3f", kw.GetBuffer(), lArt, pSchiff->sKurzName.GetBuffer(), dWirkgGrd);

    const char* pre = sPraefix.GetBuffer();
    // The label of a curve: its newest value and its limit, or the empty
    // form.
    auto neuester = [](const TeilVerlauf* l) { return l->empty() ? 0.0 : l->front(); };
    const int lDienst = pSchiff->pArea != nullptr ? pSchiff->pArea->lDienstZustand : -1;
    const unsigned char f1 = lDienst == 1 ? 255 : lDienst == 2 ? 253 : 193;
    const CXString stoff = StoffText(true);
    const double bedarf = pSchiff->AbteilungsMasse();

    std::list<double*> werte = TafelWerte(pVerlaufKrfMa);
    const CXString l1 = pVerlaufKrfMa->empty()
                            ? TafelText("%s%s%0.8f", pre, "KrfMa= ", 0.0)
                            : TafelText("%s%s%0.8f < %0.4f", pre, "KrfMa= ", neuester(pVerlaufKrfMa), dMaxKrfMa);
    CXDiagramm diagramm(TafelBildGroesse(pZ), pWelt, 9, 0, 1, pkOrt, titel, dMaxKrfMa, dHoehe, l1, &werte, 8 * lBreite,
                        f1, 3, 8, pWelt->GibBefehlsTafel(), 0);

    if (pVerlaufTemperatur != nullptr)
    {
        std::list<double*> w = TafelWerte(pVerlaufTemperatur);
        const CXString l =
            pVerlaufTemperatur->empty()
                ? TafelText("%s%s%0.1f", pre, "TmPtr= ", 0.0)
                : TafelText("%s%s%0.4f < %0.1f", pre, "TmPtr= ", neuester(pVerlaufTemperatur), dTempMarke3);
        diagramm.ZeichneKurve(dTempSpitze, l, &w, 169, 4);
    }
    if (pVerlaufEnLvl != nullptr)
    {
        std::list<double*> w = TafelWerte(pVerlaufEnLvl);
        const double voll = dEnAusMa * dMaxKrfMa;
        const CXString l = pVerlaufEnLvl->empty()
                               ? TafelText("%s%s%0.2f", pre, "EnLvl= ", 0.0)
                               : TafelText("%s%s%0.2f < %0.2f", pre, "EnLvl= ", neuester(pVerlaufEnLvl), voll);
        diagramm.ZeichneKurve(voll, l, &w, 177, 5);
    }
    if (pVerlaufKTank != nullptr)
    {
        std::list<double*> w = TafelWerte(pVerlaufKTank);
        const CXString l = pVerlaufKTank->empty()
                               ? TafelText("%s%s%0.0f (%s)", pre, "KTank= ", dKapazitaet, stoff.GetBuffer())
                               : TafelText("%s%s%0.0f < %0.0f (%s)", pre, "KTank= ", neuester(pVerlaufKTank),
                                           dKapazitaet, stoff.GetBuffer());
        diagramm.ZeichneKurve(dKapazitaet, l, &w, 242, 6);
    }
    if (pVerlaufBtbEn != nullptr)
    {
        std::list<double*> w = TafelWerte(pVerlaufBtbEn);
        const CXString l = pVerlaufBtbEn->empty()
                               ? TafelText("%s%s%0.2f", pre, "EnBtb= ", 0.0)
                               : TafelText("%s%s%0.2f < %0.2f", pre, "EnBtb= ", neuester(pVerlaufBtbEn), bedarf);
        diagramm.ZeichneKurve(1.01 * bedarf, l, &w, 253, 7);
    }
    if (pVerlaufAkku != nullptr)
    {
        std::list<double*> w = TafelWerte(pVerlaufAkku);
        const CXString l = pVerlaufAkku->empty()
                               ? TafelText("%s%s%0.0f(%s)", pre, "Akku= ", 0.0, sAkkuSymbol.GetBuffer())
                               : TafelText("%s%s%0.0f < %0.0f(%s)", pre, "Akku= ", neuester(pVerlaufAkku),
                                           dAkkuKapazitaet, sAkkuSymbol.GetBuffer());
        diagramm.ZeichneKurve(dAkkuKapazitaet, l, &w, 227, 8);
    }
}

void CXAreaMblKraftWerk::ZeichneTafel(const CXString& sCode, const CXPunkt* pkOrt, CXPunkt* pkTreibWerk,
                                      CXPunkt* pkAkku)
{
    if (pSchiff == nullptr)
        return;
    CXAreaDienste* pWelt = pSchiff->GibDienste();
    CXZeichnen* pZ = pWelt != nullptr ? pWelt->GibZeichnen() : nullptr;
    if (pZ == nullptr)
        return;
    const CXPunkt P = pkOrt != nullptr ? *pkOrt : TafelGerundet(TafelBeiSchiff(pSchiff, -1.5 * 200.0, 2.5));
    const CXPunkt W = TafelBildGroesse(pZ);
    CXBedienung* pBefehle = pWelt->GibBefehlsTafel();

    // Neighbours: the tank panel above, the battery panel below, the
    // diagram on the left. A panel that draws nothing writes no arrow point,
    // and no line goes to it.
    CXPunkt tankB, akkuA, akkuC;
    const CXPunkt tankOrt(P.dX, P.dY - 160.0);
    const bool mitTank = CXAreaMblTank::ZeichneTafel(&tankOrt, nullptr, nullptr, &tankB);
    const CXPunkt akkuOrt(P.dX, P.dY + 275.0);
    const bool mitAkku = CXAreaMblAkku::ZeichneTafel(&akkuOrt, &akkuA, &akkuC, pkAkku);
    StatusZeile(CXPunkt(P.dX - 253.0, P.dY), 29, 97.0, sCode);

    TafelZeile krfMa, enLvl, rstEn;
    double b = 3.0;
    double inhaltsBreite = 0.0;
    {
        const CXFenster fenster(W, pWelt, 9, 0, 1, P, CXString("KRAFTWERK"), 200.0, 255.0, pBefehle, 0, 0.0, 0, 0, 0);
        b = fenster.GibRand();
        inhaltsBreite = fenster.GibInhaltsBreite();
        TafelZeilen z(fenster, pWelt, W);
        z.Zeile("Typ:", sName);
        z.Zeile("WirkgGrd:", TafelText("%0.3f", dWirkgGrd));
        z.Zeile("KrfWkMa:", TafelText("%0.1f", dMasse));
        z.Zeile(sTempMarken, TafelText("%0.3f°", dTemperatur), 253);
        z.Zeile("EnAusMa:", TafelText("%0.1f", dEnAusMa));
        z.Trenner();
        krfMa = z.Zeile("KrfMa:", TafelText("%0.9f", dKrfMa), 227, pBefehle);
        z.Trenner();
        enLvl = z.Zeile("(+)EnLvl:", TafelText("%0.3f", dEnLvl), 227);
        const bool warm = pSchiff->IstTaktPhase(11, 1) || pSchiff->IstTaktPhase(12, 1) || pSchiff->IstTaktPhase(13, 1);
        z.Zeile("(-)WrmEn:", TafelText("%0.3f", dWrmEn), warm ? 232 : 217);
        const bool kuehl = pSchiff->IstTaktPhase(7, 1) || pSchiff->IstTaktPhase(8, 1) || pSchiff->IstTaktPhase(9, 1);
        z.Zeile("(-)KhlEn:", TafelText("%0.3f", dKhlEn), kuehl ? 232 : 217);
        z.Zeile("(-)BtbEn:", TafelText("%0.3f", dBtbEn));
        z.Zeile(dZsZEn > dZsZEnMittel ? "(<)ZszEn:" : "(-)ZsZEn:", TafelText("%0.3f", dZsZEnMittel), 193);
        z.Trenner();
        rstEn = z.Zeile("(=)RstEn:", TafelText("%0.3f", dRstEn), 222);
    }

    // Energy lines: fuel from the tank's outlet into the rate row, the
    // production to the battery and the engine, the rest into the battery.
    const double weg = 2.0 * 1.5 * b;
    if (mitTank)
        TafelKastenWinkel(pZ, CXPunkt(krfMa.pkUntenRechts.dX, krfMa.pkObenLinks.dY), tankB);
    if (mitAkku)
    {
        const CXPunkt a = enLvl.LinksMitte();
        CXPunkt knoten;
        ZeichneLeitungMitPfeilInRichtung(pZ, klTafelEbene, klTafelLayer, klTafelPrio, 2, a, CXPunkt(a.dX - weg, a.dY),
                                         b, 1.5 * b, 2.0 * b, &knoten);
        TafelKastenWinkel(pZ, CXPunkt(a.dX - weg, a.dY), akkuC);
        TafelKastenWinkel(pZ, rstEn.RechtsMitte(), akkuA);
    }
    if (pkTreibWerk != nullptr)
    {
        const CXPunkt a = enLvl.RechtsMitte();
        ZeichneLeitungMitEinemPfeil(pZ, klTafelEbene, klTafelLayer, klTafelPrio, a, CXPunkt(a.dX + weg, a.dY), b,
                                    1.5 * b, 2.0 * b, pkTreibWerk);
    }

    if (krfMa.lMausEreignis == 8)
    {
        bEingabeOffen = bEingabeOffen == 1 ? 0 : 1;
        if (bEingabeOffen == 1)
        {
            pkEingabeOrt = CXPunkt(krfMa.pkObenLinks.dX + 3.0 * b, krfMa.pkUntenRechts.dY + 2.0 * b);
            ssEingabe[0].Format("StdKrfMa = %0.5f", dStdKrfMa);
            ssEingabe[1].Format("NrmKrfMa = %0.5f", dNrmKrfMa);
            ssEingabe[2].Format("MaxKrfMa = %0.5f", dMaxKrfMa);
        }
    }
    if (bEingabeOffen != 1)
        return;

    const CXFenster box(W, pWelt, 9, 0, 1, pkEingabeOrt, CXString("KraftWerk"), inhaltsBreite, 100.0, pBefehle, 1, 0.0,
                        0, 0, 0);
    const double schritt = 3.0 * box.GibRand() + box.lZeichenHoehe;
    const double feldHoehe = GibHoeheFuerSchrift(9, 4);
    CXPunkt pos = TafelGerundet(box.GibInhaltsEcke());
    for (int i = 0; i < 3; ++i, pos = TafelGerundet(CXPunkt(pos.dX, pos.dY + schritt)))
    {
        const double breite = box.GibInhaltsBreite();
        // Inside a field means inside its frame less the border, as the
        // widget's own inner test has it, so that no row between two fields
        // belongs to both. Tested before the field is built, so that the
        // field takes a key typed in the frame the pointer arrives.
        const double rand = box.GibRand();
        const bool ueber = CXRahmen::IstZeigerZwischen(pBefehle, CXPunkt(pos.dX + rand, pos.dY + rand),
                                                       CXPunkt(pos.dX + breite - rand, pos.dY + feldHoehe - rand));
        CXEingabeFeld feld(W, pWelt, 9, ueber ? 1 : 0, pos, ssEingabe[i], klEingabeMax, breite, 0.0, pBefehle, 1);
        CXString& text = ssEingabe[i];
        if (ueber)
        {
            sbEingabeUeber[i] = 1;
            pWelt->SetzeWeltModus(11);
            const CXString taste = feld.GibText();
            if (taste == "^RETURN")
            {
                pWelt->SetzeWeltModus(1);
                UebernimmKrfMa(i, WertTeil(text));
                bEingabeOffen = 0;
                // Taken once: the box that opens next writes the live rate
                // into the field, rounded to five decimals; the field is not
                // left with it, so that text never replaces the live rate.
                sbEingabeUeber[i] = 0;
            }
            else if (taste == "^BACK")
            {
                // The 11-character name with its blank stays.
                if (text.GetLength() > klNamensLaenge)
                    text = text.Left(text.GetLength() - 1);
            }
            // Other key tokens ("^LEFT" and the like) are not text.
            else if (!taste.IsEmpty() && !(taste[0] == '^' && taste.GetLength() > 1) && text.GetLength() < klEingabeMax)
                text += taste;
            if (pBefehle->GibMausAktion() == 0)
            {
                const double s = feld.lSchrift == 13 ? 11.0 : 8.0;
                pBefehle->VersetzeZeiger(CXPkt(feld.GibObenLinks().dX + (text.GetLength() + 1) * s,
                                               feld.GibObenLinks().dY + feld.GibHoehe() / 2.0));
            }
        }
        else if (sbEingabeUeber[i] == 1)
        {
            sbEingabeUeber[i] = 0;
            pWelt->SetzeWeltModus(1);
            if (text.GetLength() > klNamensLaenge - 1)
                UebernimmKrfMa(i, WertTeil(text));
        }
    }
}
