// Travel diagram: sampling the ship's six values and drawing their curves.

#include "navigation/CXReiseDiag.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "physics/CXKoppelung.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ui/CXDiagramm.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <memory>

namespace
{

// Describes one series for drawing: the label that precedes its value, its curve colour and its
// curve size.
struct Reihe
{
    const char* sName;
    std::uint8_t cFarbe;
    int lGroesse;
};

// Indexed like pReihe and like the values Werte writes, so series i always gets row i here.
const Reihe kReihen[CXReiseDiag::klReihen] = {{"Weg  = ", 193, 3}, {"Vg   = ", 169, 5}, {"A    = ", 177, 4},
                                              {"Schub= ", 209, 8}, {"Masse= ", 185, 6}, {"RelMa= ", 255, 10}};

// The ship's six values in series order; the thrust only counts while the
// engine runs.
void Werte(const CXAreaMbl* s, double* w)
{
    const CXKoppelung* k = s->pKoppelung;
    // A coupled ship without its own coupling takes its master's, so the two mass series show the
    // whole coupled assembly rather than the single ship.
    if (k == nullptr && s->bGekoppelt != 0 && s->pKoppelHerr != nullptr)
        k = s->pKoppelHerr->pKoppelung;
    const bool bVerbund = s->bGekoppelt != 0 && k != nullptr;
    const CXAreaMblTreibWerk* t = s->TreibWerk();
    w[0] = s->dWegStrecke;
    w[1] = s->dGeschwindigkeit;
    w[2] = s->dGeschwindigkeitDelta;
    // Series 3 reads 0 while the engine is off or absent, so a curve with an engine shows gaps as
    // zero thrust.
    w[3] = t != nullptr && s->IstTreibWerkAn() ? t->dSchub : 0.0;
    w[4] = bVerbund ? k->dKoppelMasse : s->dMasse;
    w[5] = bVerbund ? k->dKoppelRelMasse : s->dRelMasse;
}

// With no area the default constant stands in for c, so the speed percentage and the speed scale
// still have a divisor.
double Lichtgeschwindigkeit(const CXAreaMbl* s) { return s->pArea != nullptr ? s->pArea->dC : CXYphorinArea::kdC; }

} // namespace

CXReiseDiag::CXReiseDiag() { SetzeVorgaben(); }

CXReiseDiag::CXReiseDiag(CXAreaMbl* pSchiff)
{
    SetzeVorgaben();
    if (pSchiff == nullptr)
        return;
    pMbl = pSchiff;
    const CXPunkt S = pSchiff->pArea != nullptr ? pSchiff->pArea->pkBildGroesse : CXPunkt(800.0, 600.0);
    dBreite = S.dX;
    // The diagram takes a quarter of the screen height; on the 800 x 600 fallback that is 150.
    dHoehe = S.dY * 0.25;
    lMarkAbstand = 8;
    // The sample limit comes from an eighth of the screen width times 8; for a width of 800 that
    // gives 100 * 8 = 800 samples.
    lProbenMax = GanzTeil(S.dX * 0.125) * 8;
    // The origin is shifted by half the space the samples leave free, so the strip sits centred
    // across the width, 60 down from the top.
    pkUrsprung.SetzeXY((S.dX - lProbenMax) * 0.5, 60.0);
    sTitel = "ReiseDiagramm";
    sVorsatz = "^L";
}

CXReiseDiag::~CXReiseDiag()
{
    // The ship is only forgotten, never deleted; the series and their samples are owned here and
    // freed.
    pMbl = nullptr;
    LoescheReihen();
}

void CXReiseDiag::SetzeVorgaben()
{
    sKlassenName = "CXReiseDiag";
    std::fill(std::begin(dMax), std::end(dMax), 0.0);
    dBreite = 600.0;
    dHoehe = 300.0;
    lMarkAbstand = 8;
    lProbenMax = 0;
    pkUrsprung.SetzePunkt(gpkNull);
    sTitel.Empty();
    sVorsatz.Empty();
}

void CXReiseDiag::LoescheReihen()
{
    // Each sample is a separate allocation, so every value is deleted before its list, and the
    // slot is set to null so Probe creates the series again.
    for (std::list<double*>*& r : pReihe)
    {
        if (r == nullptr)
            continue;
        for (double* d : *r)
            delete d;
        delete r;
        r = nullptr;
    }
}

void CXReiseDiag::Schreibe(CXBinOStream& ar)
{
    // dMax[0] is never written or read; Lies starts at the same index, so the two must change
    // together.
    for (int i = 1; i < klReihen; ++i)
        ar.PutDouble(dMax[i]);
    ar.PutDouble(dBreite);
    ar.PutDouble(dHoehe);
    ar.PutInt(lMarkAbstand);
    ar.PutInt(lProbenMax);
    pkUrsprung.Schreibe(ar);
    sTitel.Schreibe(ar);
    sVorsatz.Schreibe(ar);
    for (const std::list<double*>* r : pReihe)
    {
        // An absent series is written as a count of 0, which Lies turns back into an absent
        // series.
        ar.PutInt(r != nullptr ? static_cast<std::int32_t>(r->size()) : 0);
        if (r != nullptr)
            for (const double* d : *r)
                ar.PutDouble(*d);
    }
}

void CXReiseDiag::Lies(CXBinOStream& ar)
{
    for (int i = 1; i < klReihen; ++i)
        ar.GetDouble(dMax[i]);
    ar.GetDouble(dBreite);
    ar.GetDouble(dHoehe);
    ar.GetInt(lMarkAbstand);
    ar.GetInt(lProbenMax);
    pkUrsprung.Lies(ar);
    sTitel.Lies(ar);
    sVorsatz.Lies(ar);
    // Existing series are freed before the read fills the slots again, so samples from before the
    // load never mix with loaded ones.
    LoescheReihen();
    for (std::list<double*>*& r : pReihe)
    {
        std::int32_t n = 0;
        ar.GetInt(n);
        // A count of 0 or below, or a stream that has already failed, leaves the series absent; a
        // failure part way keeps the samples read so far.
        if (n <= 0 || ar.Failed())
            continue;
        r = new std::list<double*>;
        for (std::int32_t k = 0; k < n && !ar.Failed(); ++k)
        {
            double d = 0.0;
            ar.GetDouble(d);
            r->push_back(new double(d));
        }
    }
}

void CXReiseDiag::Probe(CXAreaMbl* pSchiff)
{
    CXAreaMbl* s = pSchiff != nullptr ? pSchiff : pMbl;
    if (s == nullptr)
        return;
    double w[klReihen];
    Werte(s, w);
    // Series are created on first need; the thrust series only exists for a ship with an engine,
    // so a ship without one draws five curves.
    for (int i = 0; i < klReihen; ++i)
        if (pReihe[i] == nullptr && (i != 3 || s->TreibWerk() != nullptr))
            pReihe[i] = new std::list<double*>;
    for (int i = 0; i < klReihen; ++i)
    {
        std::list<double*>* r = pReihe[i];
        if (r == nullptr)
            continue;
        // A full series lets only its newest sample follow; a limit of 0 or
        // below keeps a single sample.
        if (!r->empty() && static_cast<std::int64_t>(r->size()) >= std::max<std::int32_t>(lProbenMax, 1))
        {
            delete r->back();
            r->pop_back();
        }
        r->push_back(new double(w[i]));
        // Series 0 keeps no maximum because its scale follows the current distance travelled.
        if (i > 0)
            dMax[i] = std::max(dMax[i], w[i]);
    }
}

CXString CXReiseDiag::WerteZeile(const int& i, const CXAreaMbl* pSchiff) const
{
    CXString z;
    const std::list<double*>* r = pReihe[i];
    const char* v = sVorsatz.GetBuffer();
    const char* n = kReihen[i].sName;
    // An absent or empty series shows 0 with the precision that series would use.
    if (r == nullptr || r->empty())
    {
        static const char* const kLeer[klReihen] = {"%s%s%0.9f", "%s%s%0.2f", "%s%s%0.4f",
                                                    "%s%s%0.0f", "%s%s%0.0f", "%s%s%0.0f"};
        z.Format(kLeer[i], v, n, 0.0);
        return z;
    }
    // The line shows the front sample of the list.
    const double d = *r->front();
    switch (i)
    {
    case 1:
    {
        const double c = pSchiff != nullptr ? Lichtgeschwindigkeit(pSchiff) : CXYphorinArea::kdC;
        const double v1 = pSchiff != nullptr ? pSchiff->dGeschwindigkeit : 0.0;
        // The percentage uses the ship's current speed, not the sample: a speed of half of c reads
        // 50 %; a c of 0 or below reads 0.
        z.Format("%s%s%0.3f  (%d %%)", v, n, d, c > 0.0 ? GanzTeil(v1 / c * 100.0) : 0);
        break;
    }
    case 2: z.Format("%s%s%0.5f", v, n, d); break;
    case 3: z.Format("%s%s%0.0f", v, n, d); break;
    default: z.Format("%s%s%0.1f", v, n, d); break;
    }
    return z;
}

void CXReiseDiag::Zeichne(CXAreaMbl* pSchiff)
{
    CXAreaMbl* s = pSchiff != nullptr ? pSchiff : pMbl;
    if (s == nullptr)
        return;
    CXAreaDienste* pD = s->GibDienste();
    // The paused value of the step being run, taken before the single-step
    // countdown fell: every step that runs takes one sample.
    if (s->pArea == nullptr || s->pArea->bSchrittPausiert == 0)
        Probe(s);
    else
        for (int i = 0; i < klReihen; ++i)
            if (pReihe[i] == nullptr && (i != 3 || s->TreibWerk() != nullptr))
                pReihe[i] = new std::list<double*>;
    // Without a drawing surface the sample above is still taken; only the drawing is skipped.
    if (pD == nullptr || pD->GibZeichnen() == nullptr)
        return;
    const double c = Lichtgeschwindigkeit(s);
    // Each scale leaves room above the curve: a mass maximum of 200 gives a scale of 230, and
    // speed is scaled to c so the curve reads as a fraction of it.
    const double dSkala[klReihen] = {1.25 * s->dWegStrecke, c, 2.0 * dMax[2], 2.5 * dMax[3], 1.15 * dMax[4],
                                     1.15 * dMax[5]};
    // Without an area the screen is rebuilt from the stored width and four times the stored
    // height, the inverse of the quarter taken in the constructor.
    const CXPunkt S = s->pArea != nullptr ? s->pArea->pkBildGroesse : CXPunkt(dBreite, 4.0 * dHoehe);
    // The diagram takes the world's input state, so it highlights under the
    // pointer.
    auto pDiagramm = std::make_unique<CXDiagramm>(S, pD, 13, 0, 1, pkUrsprung, sTitel, dSkala[0], dHoehe,
                                                  WerteZeile(0, s), pReihe[0], lProbenMax, kReihen[0].cFarbe,
                                                  kReihen[0].lGroesse, lMarkAbstand, pD->GibBefehlsTafel(), 0);
    // Absent series are skipped; series 0 is already drawn by the diagram's constructor.
    for (int i = 1; i < klReihen; ++i)
        if (pReihe[i] != nullptr)
            pDiagramm->ZeichneKurve(dSkala[i], WerteZeile(i, s), pReihe[i], kReihen[i].cFarbe, kReihen[i].lGroesse);
}
