// The keywords of task types and condition codes, and the task-list display
// beside a body.

#include "tasks/CXAufgaben.h"

#include "foundation/CXPunkt.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXMobile.h"
#include "tasks/CXAfgb.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <array>

namespace
{
// Task types 0 to 69 (0 has none).
constexpr std::array<const char*, 70> kTypWorte = {
    nullptr,
    "VONVORNE",
    "MARKE",
    "LEVELFERTIG",
    "GEHZU",
    "GEHZUWENN",
    "WIEDERHOLE_B",
    "WIEDERHOLE_E",
    "SOLANGEBIS_B",
    "SOLANGEBIS_E",
    "WARTEN",
    "WARTENAUFMACHAKTIV",
    "WARTENAUFHANDELMIT",
    "WARTENAUFAKKUVOLL",
    "WARTENAUFAKKUHALB",
    "WARTENAUFTREIBWERKTANKVOLL",
    "WARTENAUFTREIBWERKTANKHALB",
    "WARTENAUFKRAFTWERKTANKVOLL",
    "WARTENAUFKRAFTWERKTANKHALB",
    "WARTENAUFKEINEMUNITIONMEHR",
    "DREH",
    "BREMSAUF",
    "GEHINUMLAUFBAHN",
    "KTRLUMLAUFBAHN",
    "GEHZUMZIEL",
    "AUSWEICHMANOVER",
    "WARTENAUFFEIND",
    "RAKETEANGRIFFAUF",
    "JAGERANGRIFFMITRAKETEAUF",
    "JAGERANGRIFFMITKANONENAUF",
    nullptr,
    nullptr,
    "FEUER",
    "TREIBWERK",
    "TREIBWERKUNFALL",
    "TREIBWERKTANKUNFALL",
    "KRAFTWERK",
    "KRAFTWERKUNFALL",
    "KRAFTWERKTANKUNFALL",
    "AKKUUNFALL",
    "WAFFENUNFALL",
    "HULLEUNFALL",
    "WARTENAUFKOLLISION",
    "WARTENAUFINNERHALB",
    "WARTENAUFIMA1RADAR",
    "WARTENAUFAUSSERHALB",
    "ZIELKREIS",
    "ZIELKREISFERTIG",
    "WARTENAUFOBJEKTEINNERHALB",
    "ZUFALL",
    "WARTENAUFOBJEKTEAUSSERHALB",
    "WARTENAUFMBLZUMBETANKEN",
    "WARTENAUFKKUGTREFFER",
    "MACHKRACH",
    "EXPLOSION",
    "EXODUS",
    "EXODUSION",
    nullptr,
    "ZERSTORUNG",
    "UMKREISUNG",
    "OBJEKTESTOPPENAUF",
    "OBJEKTETELEPORT",
    "WARTENAUFTASTENKLICK",
    "WARTENAUFBEFEHL",
    "WARTENAUFMARKIERUNG",
    "DIALOGSTARTEN",
    "BEFEHL",
    "MARKOBJEKT",
    "LEITLINIE",
    "BONUS",
};

// Condition and parameter codes 1001 to 1048.
constexpr std::array<const char*, 48> kCodeWorte = {
    "ZUFALL",
    "DEFAULT",
    "NICHT",
    "FELDLOOP",
    "AKTV",
    "TWSTOPP",
    "TWSTART",
    "AKKUHALBVOLL",
    "KWTANKHALBVOLL",
    "TWTANKHALBVOLL",
    "MUNLAGERHALBVOLL",
    "AKKUVOLL",
    "KWTANKVOLL",
    "TWTANKVOLL",
    "MUNLAGERVOLL",
    "VORHALTRI",
    "OBJEKTAKTIV",
    "OBJEKTFERTIG",
    "INUMLAUFBAHN",
    "AMZIEL",
    "AUSWEICHMANOVER",
    "WARTENAUFFEIND",
    "JAGERANGRIFFMITRAKETEAUF",
    "JAGERANGRIFFMITKANONENAUF",
    nullptr,
    nullptr,
    "KEINERAKETENMEHR",
    "MARK_MAUSAKTIV",
    "ZOOMGRENZ",
    "UBSFENZEIGA1",
    "AREAMITTEAREAMBL",
    "SPRUNGZIEL",
    "MARK_MBLS_ALLE_SICHTBAREN",
    "MARK_ASTE_ALLE_SICHTBAREN",
    "MARK_PLAN_ALLE_SICHTBAREN",
    "MARK_GRAV_ALLE_SICHTBAREN",
    "ZMARK_GRAV_MAX",
    "MARK_GESAMTINFO",
    "MARK_OBJEKTINFO",
    "_MARK_INFOKURZ",
    "MARK_INFOLANG",
    "MARK_GEO_SPR_EA",
    "MARK_GEO_WOHER_EA",
    "MARK_GEO_WOHIN_EA",
    "GEO_WOHIN_ZIVM",
    "GEO_WOHIN_ZIVP",
    "GEO_UMLFR_EA",
    "PEILMESSUNG",
};
} // namespace

// Codes 0 to 69 index the type words and 1001 to 1048 the condition words. A null slot or any
// other code gives "UNBEKANNT": 1003 gives "NICHT", while 30, 1049 and 100 give "UNBEKANNT".
CXString CXAufgaben::Schluesselwort(const int& code)
{
    const char* wort = nullptr;
    if (code >= 0 && code < static_cast<int>(kTypWorte.size()))
        wort = kTypWorte[static_cast<std::size_t>(code)];
    else if (code >= 1001 && code < 1001 + static_cast<int>(kCodeWorte.size()))
        wort = kCodeWorte[static_cast<std::size_t>(code - 1001)];
    return CXString(wort != nullptr ? wort : "UNBEKANNT");
}

void CXAufgaben::ZeichneListe(const CXPunkt& pk, CXZeichnen* pZ, const int& lEbene, const int& lLayer,
                              const bool& bEMark)
{
    // Returning here leaves sListenText as it was.
    if (pZ == nullptr || pBesitzer == nullptr)
        return;
    constexpr int klPrio = 127;
    constexpr signed char kcSchrift = 9;
    constexpr unsigned char kucKeinHg = 3;
    const CXString sAusrichtung("LO");
    // sListenText serves as the indentation prefix of the lines below; it is emptied so that every
    // drawing starts unindented.
    sListenText.Empty();
    // Without an area the scale is 1.0.
    const double s = pBesitzer->pArea != nullptr ? pBesitzer->pArea->dMassstab : 1.0;
    // With the E-mark, the larger of the body radius and the display radius is used.
    const double r = bEMark ? std::max(pBesitzer->dRadius, pBesitzer->dAnzeigeRadius) : pBesitzer->dRadius;
    CXPunkt p = pk;
    // Radius 10, image scale 2 and area scale 0.5 without the mark give an x offset of 10·2·0.5+14
    // = 24, with y 21 below the given position.
    p.AddiereXY(r * pBesitzer->dBildMassstab * s + (bEMark ? 40.0 : 14.0), 21.0);
    p.RundeKoordinaten();
    // An empty list still draws the header line, with empty text.
    const CXString kopf(lstAufgaben.empty() ? "" : "AufgabenListe:");
    pZ->FuegeTextHinzuMitModus(pZ->IstPixelModus(), lEbene, lLayer, klPrio, kopf, sAusrichtung, p, kcSchrift, 169,
                               kucKeinHg);
    p.AddiereXY(0.0, 14.0);
    p.RundeKoordinaten();
    for (CXAfgb* a : lstAufgaben)
    {
        if (a == nullptr)
            continue;
        const int t = a->lAufgabenTyp;
        // A block end (7 or 9) drops two spaces before its own line, so the end lines up with its
        // begin.
        if ((t == 7 || t == 9) && sListenText.GetLength() >= 2)
            sListenText = sListenText.Left(sListenText.GetLength() - 2);
        // Only the task whose number matches the last one run and that is still active is marked
        // as running.
        const bool laeuft = a->lAufgabenNr == lAktuelleNr && a->IstAktiv();
        const CXString detail = a->GibDetailText(pBesitzer, laeuft);
        // The running task gets " >>> ", labels (2) get " <", and jumps (4, 5) get " >".
        const char* marker = laeuft ? " >>> " : t == 2 ? " <" : (t == 4 || t == 5) ? " >" : "";
        CXString zeile;
        // %3d pads the task number to three characters, so the columns line up up to number 999.
        zeile.Format("%3d:%s%s %s%s", a->lAufgabenNr, sListenText.GetBuffer(), marker, a->sKurzName.GetBuffer(),
                     detail.GetBuffer());
        // Running, active and inactive lines get different colour values; inactive lines use the
        // header's value.
        const unsigned char farbe = laeuft ? 185 : a->IstAktiv() ? 177 : 169;
        pZ->FuegeTextHinzu(lEbene, lLayer, klPrio, zeile, sAusrichtung, p, kcSchrift, farbe, kucKeinHg);
        p.AddiereXY(0.0, 14.0);
        p.RundeKoordinaten();
        // A block begin (6 or 8) adds two spaces after its own line, so the tasks inside the block
        // are indented one level.
        if (t == 6 || t == 8)
            sListenText += CXString("  ");
    }
}
