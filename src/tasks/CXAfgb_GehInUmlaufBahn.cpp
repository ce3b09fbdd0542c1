/*
 * Runs the orbit-entry task one frame at a time and draws its approach. Each call resolves the
 * body and classifies the ship's present orbit. From that it derives the wanted radius r0, a
 * distance band, an aim radius rA and an arrival speed vA. Then, in priority order, it finishes,
 * flies close range, brakes inside the mean radius, marks the tangent point, or steers by where
 * the predicted path crosses the aim line. The phase flags, step counter, thrust bracket and
 * growing tolerance carry state between frames, and all of them are saved.
 */
#include "tasks/CXAfgb_GehInUmlaufBahn.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Geometrie.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"
#include "tasks/UmlaufHilfen.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// What the approach computed, for the drawing.
struct Anflug
{
    // Radii and speeds: r0 is the wanted radius, rA the aim radius and m the mean arrival radius.
    // vA is the speed wanted at rA and v the orbit speed. A and B are the band factors, t is the
    // size of the tangent probe, and tC is the crossing speed.
    double r0 = 0.0, rA = 0.0, m = 0.0, vA = 0.0, v = 0.0, A = 0.0, B = 0.0, t = 0.0, tC = 0.0;
    // tau0 and tau are the tangent directions to the r0 and rA circles; L0 and L are how far the
    // tangent points lie along them.
    double tau0 = 0.0, tau = 0.0, L0 = 0.0, L = 0.0;
    int lBand = 0, T = 0;
    // All points are relative to the body. They are: the tangent points, the probe, the crossing,
    // the aim-line ends, the last tested path segment, and the 12th and 24th predicted points.
    CXPunkt pkRel, pkT0, pkT, pkTest, pkS, pkZ1, pkZ2, pkA, pkE, pk12, pk24;
    // A non-parallel crossing with the aim line was computed; pkS holds the last one.
    bool bSchnitt = false;
    // At least one path segment was tested, so pkA and pkE are meaningful.
    bool bSegment = false;
};

// A rest-frame point on the screen.
CXPunkt Bild(const CXYphorinArea* pA, const CXMobile* z, const CXPunkt& p)
{
    // Adds the rest-frame offset to the body's field position, then maps the result to the screen.
    return pA->FeldZuBildschirmPunkt(CXPunkt(z->Ort().dX + p.dX, z->Ort().dY + p.dY));
}

// Near mode takes precedence over the orbit class name; unknown names get the last colour.
int StatusFarbe(const bool& bNah, const CXString& sName)
{
    if (bNah)
        return 37;
    if (sName.EqualsNoCase(CXString("Ellipse3")))
        return 177;
    if (sName.EqualsNoCase(CXString("Ellipse2")) || sName.EqualsNoCase(CXString("Kreis")))
        return 227;
    if (sName.EqualsNoCase(CXString("Ellipse1")))
        return 185;
    return 169;
}

// Queues the approach picture: the r0, mid, m and rA circles around the body, both tangent points
// with lines from the ship, the probe, the aim line, and the speed and status labels. It returns
// without drawing when the services, drawing target or area are missing.
void ZeichneAnflug(const CXAreaMbl* s, const CXMobile* z, CXSpielPhysik* ph, const UmlaufLage& l, const Anflug& f,
                   const bool& bNah)
{
    CXAreaDienste* pDienste = s->GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    const CXYphorinArea* pA = s->pArea;
    if (pZ == nullptr || pA == nullptr)
        return;
    const int E = klUmlaufEbene, Ly = klUmlaufLayer, P = klUmlaufPrio;
    const double k = pA->GibMassstab();
    // Converts a field radius to whole screen pixels at the area's scale.
    auto skaliert = [k](const double& r) { return static_cast<double>(GanzTeil(r * k)); };
    const CXPunkt Zb = pA->FeldZuBildschirmPunkt(z->Ort());
    const CXPunkt Sb = pA->FeldZuBildschirmPunkt(s->Ort());
    const bool bZMark = pA->bFreiScrollen != 0;
    const double c = pA->LichtGeschwindigkeit();
    pZ->FuegeKreisHinzu(E, Ly, P, Zb, skaliert(f.r0), 222, 3, 127);
    pZ->FuegeKreisHinzu(E, Ly, P, Zb, skaliert((f.m + f.r0) / 2.0), 41, 3, 1);
    pZ->FuegeKreisHinzu(E, Ly, P, Zb, skaliert(f.m), 177, 3, 3);
    pZ->FuegeKreisHinzu(E, Ly, P, Zb, skaliert(f.rA), 227, 3, 5);
    const CXPunkt T0b = Bild(pA, z, f.pkT0);
    pZ->FuegeKreisHinzu(E, Ly, P, T0b, 3.0, 227, 227, 127);
    pZ->FuegeLinieHinzu(E, Ly, P, Sb, T0b, 227, 3, 5);
    CXString sText;
    if (bZMark)
        sText.Format("(%0.2f%%)", pA->ProzentVonC(f.v));
    else
    {
        double b = 0.0, w = 0.0;
        ph->AddierePolar(z->dGeschwindigkeit, z->dRichtung, f.v, f.tau0, pA->GibMaxGeschwindigkeit(), b, w);
        sText.Format("(%0.2f%%:%0.1f°)", pA->ProzentVonC(b), w * 57.29577951308232);
    }
    CXPunkt pkLabel(f.pkT0);
    // Places the label 30 units from the tangent point, towards the body.
    pkLabel.BewegePolar(f.pkT0.RichtungZu(CXPunkt(0.0, 0.0)), 30.0);
    pZ->FuegeTextHinzu(E, Ly, P, sText, CXString("MM"), Bild(pA, z, pkLabel), 13, 37, 248);
    const CXPunkt Tb = Bild(pA, z, f.pkT);
    pZ->FuegeKreisHinzu(E, Ly, P, Tb, 3.0, 237, 237, 127);
    pZ->FuegeLinieHinzu(E, Ly, P, Sb, Tb, 237, 3, 1);
    pZ->FuegeKreisHinzu(E, Ly, P, Bild(pA, z, f.pkTest), skaliert(f.t), 237, 2, 127);
    const CXPunkt Xb = Bild(pA, z, f.pkS);
    if (f.bSchnitt)
    {
        pZ->FuegeKreisHinzu(E, Ly, P, Xb, 15.0, 227, 2, 127);
        // The status label shows the band, A, B, the crossing speed as a percent of c, the power
        // and the orbit class. In free-scroll mode the speed is tC; otherwise it is vA combined
        // with the body's motion.
        double vb = f.tC;
        if (!bZMark)
        {
            double w = 0.0;
            ph->AddierePolar(z->dGeschwindigkeit, z->dRichtung, f.vA, f.tau, pA->GibMaxGeschwindigkeit(), vb, w);
        }
        CXString sStatus;
        sStatus.Format("%d:%0.2f:%0.2f[%0.2f%%:%d]%s", f.lBand, f.A, f.B, c > 0.0 ? pA->ProzentVonC(vb) : 0.0, f.T,
                       l.sName.GetBuffer());
        CXPunkt pkStatus(f.pkS);
        // Places the label 60 units beyond the crossing, away from the body.
        pkStatus.BewegePolar(CXPunkt(0.0, 0.0).RichtungZu(f.pkS), 60.0);
        pZ->FuegeTextHinzu(E, Ly, P, sStatus, CXString("MM"), Bild(pA, z, pkStatus), 13,
                           static_cast<unsigned char>(StatusFarbe(bNah, l.sName)), 3);
    }
    const CXPunkt Z1b = Bild(pA, z, f.pkZ1), Z2b = Bild(pA, z, f.pkZ2);
    pZ->FuegeKreisHinzu(E, Ly, P, Z1b, 3.0, 227, 2, 127);
    pZ->FuegeKreisHinzu(E, Ly, P, Z2b, 3.0, 227, 2, 127);
    if (f.bSegment)
    {
        const CXPunkt Ab = Bild(pA, z, f.pkA), Eb = Bild(pA, z, f.pkE);
        pZ->FuegeKreisHinzu(E, Ly, P, Ab, 3.0, 217, 2, 127);
        pZ->FuegeKreisHinzu(E, Ly, P, Eb, 3.0, 217, 2, 127);
        pZ->FuegeKreisHinzu(E, Ly, P, Bild(pA, z, f.pk12), 2.0, 237, 2, 127);
        pZ->FuegeKreisHinzu(E, Ly, P, Bild(pA, z, f.pk24), 2.0, 237, 2, 127);
        if (f.bSchnitt)
        {
            pZ->FuegeLinieHinzu(E, Ly, P, Xb, Eb, 217, 2, 127);
            pZ->FuegeLinieHinzu(E, Ly, P, Xb, Ab, 222, 2, 127);
        }
    }
    if (f.bSchnitt)
    {
        pZ->FuegeLinieHinzu(E, Ly, P, Xb, Z1b, 227, 2, 127);
        pZ->FuegeLinieHinzu(E, Ly, P, Xb, Z2b, 227, 2, 127);
    }
    pZ->FuegeLinieHinzu(E, Ly, P, Sb, Zb, 169, 0, 1);
    CXString sZiel;
    sZiel.Format("#%0.2f(%0.2f):%0.2f%%", f.rA, f.r0, pA->ProzentVonC(f.v));
    pZ->FuegeTextHinzu(E, Ly, P, sZiel, CXString("MM"), Zb, 13, 193, 248);
}

} // namespace

CXAfgb_GehInUmlaufBahn::CXAfgb_GehInUmlaufBahn() { SetzeVorgaben(); }

// A speed of zero keeps FuehreAus idle until it is set. A tolerance factor and divisor of 1 leave
// the arrival tolerances unscaled.
void CXAfgb_GehInUmlaufBahn::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_GehInUmlaufBahn";
    sKurzName = "GehInUmlaufBahn";
    lAufgabenTyp = klTyp;
    lZielId = 0;
    sZielName.Empty();
    dBahnGeschwindigkeit = 0.0;
    dToleranzFaktor = 1.0;
    dSchubUnten = dSchubOben = 0.0;
    dToleranzTeiler = 1.0;
    lSchrittZaehler = 0;
    bTangentenPunkt = bNahModus = bGegenlauf = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_GehInUmlaufBahn::Schreibe(CXBinOStream& ar)
{
    // Field order: base data, id, name, five doubles, counter, then three flag bytes. Lies reads
    // them in the same order.
    CXAfgb::Schreibe(ar);
    ar.PutInt(lZielId);
    sZielName.Schreibe(ar);
    for (double d : {dBahnGeschwindigkeit, dToleranzFaktor, dSchubUnten, dSchubOben, dToleranzTeiler})
        ar.PutDouble(d);
    ar.PutInt(lSchrittZaehler).PutByte(bTangentenPunkt).PutByte(bNahModus).PutByte(bGegenlauf);
}

CXString CXAfgb_GehInUmlaufBahn::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%d::%0.2f)", lZielId, dBahnGeschwindigkeit);
    return s;
}

void CXAfgb_GehInUmlaufBahn::Lies(CXBinOStream& ar)
{
    // This must mirror Schreibe exactly, or later fields are read from the wrong bytes.
    CXAfgb::Lies(ar);
    ar.GetInt(lZielId);
    sZielName.Lies(ar);
    for (double* d : {&dBahnGeschwindigkeit, &dToleranzFaktor, &dSchubUnten, &dSchubOben, &dToleranzTeiler})
        ar.GetDouble(*d);
    ar.GetInt(lSchrittZaehler).GetByte(bTangentenPunkt).GetByte(bNahModus).GetByte(bGegenlauf);
}

// Example: q = 9 gives band 3, and q = 1.5 gives band 1 because each test is strict.
int CXAfgb_GehInUmlaufBahn::Band(const double& q)
{
    if (q > 24.0)
        return 5;
    if (q > 12.0)
        return 4;
    if (q > 6.0)
        return 3;
    if (q > 1.5)
        return 2;
    if (q > 0.5)
        return 1;
    return 0;
}

void CXAfgb_GehInUmlaufBahn::BandFaktoren(const int& lBand, const double& q, double& A, double& B)
{
    switch (lBand)
    {
    case 5: A = 5.6, B = 6.0; break;
    case 4: A = 2.8, B = 3.0; break;
    case 3:
        // Band 3 interpolates between the band's edges. For q = 9 that gives A = 2.1 and B = 2.5.
        // A meets band 4's 2.8 at q = 12 and band 2's 1.4 at q = 6.
        A = InterpoliereLinear(q, 12.0, 2.8, 6.0, 1.4);
        B = InterpoliereLinear(q, 12.0, 3.0, 6.0, 2.0);
        break;
    case 2:
        A = InterpoliereLinear(q, 6.0, 1.4, 1.5, 0.4);
        B = InterpoliereLinear(q, 6.0, 2.0, 1.5, 1.2);
        break;
    case 1:
        A = InterpoliereLinear(q, 1.5, 0.4, 0.5, 0.04);
        // B follows two pieces that meet at q = 1.25 with the value 1.1.
        B = q >= 1.25 ? InterpoliereLinear(q, 1.5, 1.2, 1.25, 1.1) : InterpoliereLinear(q, 1.25, 1.1, 1.0, 1.015);
        break;
    default:
        A = InterpoliereLinear(q, 0.5, 0.04, 0.0, 0.004);
        B = 1.0;
        break;
    }
}

void CXAfgb_GehInUmlaufBahn::Erreicht(CXAreaMbl* s)
{
    // Clearing the counter makes the next run of this task treat its frame as the first.
    bNahModus = bGegenlauf = bTangentenPunkt = 0;
    lSchrittZaehler = 0;
    s->bImUmlauf = 1;
    StoppeTreibWerkSofort(s);
    BeendeStandard();
}

void CXAfgb_GehInUmlaufBahn::FuehreAus(CXMobile* pBesitzer)
{
    CXAreaMbl* s = AlsSchiff(pBesitzer);
    // v must be positive because r0 = GM / v² divides by it.
    if (s == nullptr || !(dBahnGeschwindigkeit > 0.0))
        return;
    SetzeSignalVon(s, klTyp, 0, 0, 0);
    // On the first frame the ship is marked as not in orbit until Erreicht sets the flag again.
    if (lSchrittZaehler == 0)
        s->bImUmlauf = 0;
    // The counter saturates instead of overflowing; only the value 1 (the first frame) is tested.
    if (lSchrittZaehler < std::numeric_limits<std::int32_t>::max())
        ++lSchrittZaehler;
    CXYphorinAreaObj* pObjekte = s->GibObjekte();
    LoeseUmlaufZielAuf(pObjekte, sZielName, lZielId);
    const CXAreaGrv* z = pObjekte != nullptr ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lZielId)) : nullptr;
    CXSpielPhysik* ph = s->Physik();
    // With no body, physics or area the task simply waits, still open.
    if (z == nullptr || ph == nullptr || s->pArea == nullptr)
        return;
    const bool bErster = lSchrittZaehler == 1;
    // The first frame replaces the stored speed, and Schreibe saves the result, so it is not
    // recomputed after loading.
    if (bErster)
        dBahnGeschwindigkeit = MindestBahnGeschwindigkeit(s, z, ph, dBahnGeschwindigkeit);
    const double v = dBahnGeschwindigkeit;

    UmlaufLage l;
    if (!BestimmeUmlaufLage(s, z, ph, l))
        return;
    UmlaufBahnen bahnen;
    KopiereUmlaufBahnen(s, z, ph, bahnen);
    // The path copies are drawn every frame, before any steering decision.
    ZeichneUmlaufBahnen(s, z, bahnen);

    // Completion by classification once the final turn is under way.
    if (l.bErfolg && (bNahModus != 0 || bGegenlauf != 0) && l.vRel < 1.05 * v && IstNaheKreisBahn(l.sName))
    {
        Erreicht(s);
        return;
    }

    Anflug f;
    f.v = v;
    f.pkRel = l.pkRel;
    // Example: GM = 10000 and v = 2 give r0 = 2500. A ship 22500 away then has q = 9.
    f.r0 = l.dGM / (v * v);
    const double r0 = f.r0;
    const double q = l.d / r0;
    const std::uint8_t sd = l.bSeite;
    const bool bGespiegelt = sd != 0;
    // sg mirrors every steering angle when the ship lies on the other side, sd ≠ 0.
    const double sg = sd == 0 ? 1.0 : -1.0;
    double d1 = sg * gdPi / 1000.0, d2 = sg * gdPi / 16.0, d3 = sg * gdPi / 8.0, d4 = sg * 0.5246459731494955,
           d5 = sg * gdPi / 4.0;
    const double d6 = sg * 1.046150353645401, d7 = sg * gdPiHalbe, d8 = sg * gdPi;
    // TangenteAnKreis returns the direction to the tangent point of the r0 circle and fills L0
    // with its distance. pkT0 is that point.
    f.tau0 = ph->TangenteAnKreis(l.d, l.dRichtung, r0, sd, f.L0);
    f.pkT0 = l.pkRel;
    f.pkT0.BewegePolar(f.tau0, f.L0);

    int lBand = Band(q);
    // Far bands drop every phase. Band 2 keeps near mode and counter-rotation but not the
    // tangent-point latch.
    if (lBand >= 3)
        bNahModus = bGegenlauf = bTangentenPunkt = 0;
    else if (lBand == 2)
        bTangentenPunkt = 0;
    // Only on the first frame: if the ship is already on a near-circular orbit within 0.15 of v,
    // it finishes at once.
    if (bErster && bNahModus == 0 && lBand < 2 && l.bErfolg && IstNaheKreisBahn(l.sName) &&
        std::fabs(l.vRel - v) < 0.15)
    {
        Erreicht(s);
        return;
    }

    // Thrust bracket from the relative speed and the pull of this frame.
    const double cg = std::fabs(l.vRel / 625.0) + std::hypot(s->dGravX, s->dGravY);
    // Example: vRel = 0.1 with no pull gives cg = 0.00016, so the bracket is 250 to 500.
    double u0 = 750.0, o0 = 1000.0;
    if (cg < 0.0001)
        u0 = 125.0, o0 = 250.0;
    else if (cg < 0.0003)
        u0 = 250.0, o0 = 500.0;
    else if (cg < 0.0009)
        u0 = 500.0, o0 = 750.0;
    // A change of the lower bound cuts the engine at once.
    if (u0 != dSchubUnten)
        StoppeTreibWerkSofort(s);
    dSchubUnten = u0;
    dSchubOben = o0;
    if (bNahModus != 0)
        lBand = 5;

    double A = 0.0, B = 0.0;
    BandFaktoren(lBand, q, A, B);
    const double c = s->pArea->LichtGeschwindigkeit();
    auto leistung = [&](const double& fk)
    {
        // This interpolates power from fk·lower at rest to fk·upper at c/100, truncates it, and
        // caps it at 1000. Example: band 2 with a 250–500 bracket gives 325 at rest and 650 at
        // c/100.
        const double t = InterpoliereLinear(l.vRel, 0.0, fk * dSchubUnten, c / 100.0, fk * dSchubOben);
        return std::min(GanzTeil(t), 1000);
    };
    int T = 1000;
    bool F = false;
    // The farther the band, the wider the steering angles become: each band shifts d2 to d5 toward
    // d6. Bands 4 and 5 fly straight (F). Bands 0, 4 and 5 keep full power 1000.
    switch (lBand)
    {
    case 5:
        d2 = d3 = d4 = d5 = d6;
        F = true;
        break;
    case 4:
        d2 = d5;
        d3 = d4 = d5 = d6;
        F = true;
        break;
    case 3:
        T = leistung(1.15);
        d2 = d4;
        d3 = d5;
        d4 = d5 = d6;
        break;
    case 2:
        T = leistung(1.3);
        d2 = d3;
        d3 = d4;
        d4 = d5;
        d5 = d6;
        break;
    case 1: T = leistung(1.75); break;
    default: d2 = d3 = d4 = d5 = d6; break;
    }
    f.lBand = lBand;
    f.A = A;
    f.B = B;
    f.T = T;
    // Example: q = 9, A = 2.1 gives rA = 2.05·r0 and m = 1.7·r0.
    f.rA = r0 * (1.0 + A / 2.0);
    f.m = (2.0 * r0 + 4.0 * f.rA) / 6.0;
    // The wanted speed at rA is B times the circular speed there.
    f.vA = B * ph->KreisbahnGeschwindigkeit(l.dMasse, f.rA);
    f.tau = ph->TangenteAnKreis(l.d, l.dRichtung, f.rA, sd, f.L);
    const double tau = f.tau, h = l.hRel, m = f.m, rA = f.rA, vA = f.vA;

    // This thrusts at P only while the test holds; otherwise it cuts the engine.
    auto starte = [s](const int& P, const bool& bTest)
    {
        if (bTest)
            s->StarteTreibWerk(P);
        else
            StoppeTreibWerkSofort(s);
    };
    auto drehe = [s](const double& w, const double& k) { s->DreheZu(false, NormiereWinkel(w), k, true); };

    // Close range: turn onto the motion and push until the orbit is round.
    if (l.d < 0.875 * r0 || bNahModus != 0)
    {
        // Once settled, near mode ends and the engine stops. The task does not end here; a later
        // frame's classification test finishes it.
        if (std::fabs(l.a) < 0.2827433388230814 && std::fabs(l.vRel - v) < 0.1125 * v)
        {
            bNahModus = 0;
            StoppeTreibWerkSofort(s);
            return;
        }
        bNahModus = 1;
        drehe(h, 4.0);
        // The push needs a clear forward sector, a speed below 2v, and orbit class 1.
        starte(1000,
               s->PruefeSektorVorne(bGespiegelt, h, false, false, false, true) && l.vRel < 2.0 * v && l.bKlasse == 1);
        return;
    }

    // Arrival on the mean radius, at speed, moving along the horizontal.
    const double k2 = dToleranzTeiler > 0.0 ? dToleranzTeiler : 1.0;
    const double k1 = dToleranzFaktor;
    // Example: r0 = 2500 and ship radius 20 give w = max(15, 125) = 125 at neutral tolerances.
    const double w = std::max(0.75 * s->dRadius, 0.05 * r0) * k1 / k2;
    const double u = 0.075 * v * k1 / k2;
    // A tolerance factor above 1.5 waives the radius test altogether.
    if ((std::fabs(l.d - m) < w || k1 > 1.5) && (std::fabs(l.vRel - vA) < u || l.vRel < v) &&
        std::fabs(WinkelDifferenzPi(h, l.dRichtung + d7)) < 0.0471238898038469 * k1 / k2)
    {
        Erreicht(s);
        return;
    }

    // Inside the mean radius: brake against the motion.
    if (bTangentenPunkt != 0 || l.d < m)
    {
        // Each braking frame widens the tolerances. From 1.0 it takes over 500 such frames before
        // the radius test is waived.
        dToleranzFaktor += 0.001;
        drehe(h + gdPi, 4.0);
        starte(1000, l.vRel > v);
        return;
    }

    // At the tangent point of the aim circle.
    f.t = std::max(15.0, r0 / 15.0);
    f.pkTest = l.pkRel;
    f.pkTest.BewegePolar(tau, f.L + f.t / 2.0);
    f.pkT = l.pkRel;
    f.pkT.BewegePolar(tau, f.L);
    // The box test always holds once L < t/2, because then the probe offset is shorter than t. The
    // latch then keeps the ship braking until a band of 2 or more clears it.
    if (std::fabs(f.pkTest.dX - l.pkRel.dX) < f.t && std::fabs(f.pkTest.dY - l.pkRel.dY) < f.t)
    {
        bTangentenPunkt = 1;
        return;
    }

    // Approach: where the predicted path crosses the aim line through the
    // body perpendicular to the tangent.
    f.pkZ1 = CXPunkt(0.0, 0.0);
    // The aim line runs through the body, perpendicular to the tangent, reaching rA to either
    // side.
    f.pkZ1.BewegePolar(tau + gdPiHalbe, rA);
    f.pkZ2 = CXPunkt(0.0, 0.0);
    f.pkZ2.BewegePolar(tau - gdPiHalbe, rA);
    bool bKreuzt = false, bInnen = false;
    double tC = 0.0;
    const int n = static_cast<int>(bahnen.schiff.size());
    // The predicted points run from the present into the future, so the first crossing found is
    // the nearest in time.
    for (int i = 0; i + 1 < n; ++i)
    {
        CXPunkt a = bahnen.schiff[i], b = bahnen.schiff[i + 1];
        const double r = a.RichtungZu(b);
        // Each segment is lengthened by 1.5 at both ends, so a crossing exactly at a joint is not
        // missed.
        a.BewegePolar(r + gdPi, 1.5);
        b.BewegePolar(r, 1.5);
        int lage = 0;
        CXPunkt x;
        SchnittGeradeGerade(a, b, f.pkZ1, f.pkZ2, &lage, &x);
        f.bSegment = true;
        f.pkA = bahnen.schiff[i];
        f.pkE = bahnen.schiff[i + 1];
        // Unless the lines are parallel a crossing was computed (the same
        // test the crossing itself makes).
        const double kreuz = (f.pkZ2.dX - f.pkZ1.dX) * (b.dY - a.dY) - (f.pkZ2.dY - f.pkZ1.dY) * (b.dX - a.dX);
        if (!(std::fabs(kreuz) < 1e-5))
        {
            f.bSchnitt = true;
            f.pkS = x;
            bInnen = lage == 2 || lage == 3;
        }
        // A crossing within the segment stops the search. The speed comes from the later point's
        // dMasse.
        if (lage == 1 || lage == 3)
        {
            bKreuzt = true;
            tC = bahnen.schiff[i + 1].dMasse;
            break;
        }
    }
    if (n > 0)
    {
        // These indices are clamped when the path has fewer than 25 points.
        f.pk12 = bahnen.schiff[std::min(12, n - 1)];
        f.pk24 = bahnen.schiff[std::min(24, n - 1)];
    }
    if (!bKreuzt)
    {
        // In bands up to 2 with no crossing inside a segment, the crossing speed is estimated from
        // the crossing's distance, using the 12th and 24th points.
        if (lBand <= 2 && n > 0 && f.bSchnitt)
            tC = InterpoliereLinear(l.pkRel.Abstand(f.pkS), l.pkRel.Abstand(f.pk12), f.pk12.dMasse,
                                    l.pkRel.Abstand(f.pk24), f.pk24.dMasse);
        else
            tC = 0.0;
    }
    if (!(tC > 0.0))
        tC = l.vRel;
    f.tC = tC;
    // This is how far the crossing lies from the nearer end of the aim line.
    const double e = f.bSchnitt ? std::min(f.pkS.Abstand(f.pkZ1), f.pkS.Abstand(f.pkZ2)) : 0.0;
    // Example: ship radius 20 and rA = 5125 give eps = 20 and eps2 = 2.
    const double eps = std::max(1.5, std::min(s->dRadius, rA / 15.0));
    const double eps2 = std::max(1.5, eps / 10.0);
    const double U = 3.0 * A * u;
    // Braking is needed when the crossing is too fast or the full-thrust braking distance exceeds
    // the distance to the body.
    const bool bBremsen = tC > vA || std::fabs(s->BremsWegVollSchub()) > l.d;
    // The approach display belongs to the path copies: without preview
    // trails there is nothing to show it against.
    if (bahnen.Vorhanden())
        ZeichneAnflug(s, z, ph, l, f, bNahModus != 0);

    // +1 outside the aim circle's crossing, -1 inside.
    const double aus = bInnen ? -1.0 : 1.0;
    if (l.bKlasse != 1)
    {
        bGegenlauf = 1;
        drehe(h + d8, 4.0);
        starte(T, s->PruefeSektorHinten(bGespiegelt, h, false, false, false, true));
    }
    else if (e < eps && std::fabs(tC - vA) < U)
    {
        // Near the aim end at about the right speed, the ship coasts; a small aim factor also
        // turns it retrograde.
        if (A <= 0.5)
            drehe(h + gdPi, 2.0);
        StoppeTreibWerkSofort(s);
    }
    else if (e < eps && bBremsen)
    {
        // Example: with T = 650 and the speed within U/2, the power is 325.
        const int P = std::fabs(tC - vA) < U / 2.0 ? T / 2 : T;
        double winkel = 0.0, basis = h, faktor = 4.0;
        // The wide flag is F, which the last sub-case sets.
        bool bWeit = F;
        if (A > 0.5 && e > eps2)
            winkel = tau + d8 + aus * d5, basis = tau, faktor = 2.0;
        else if (A <= 0.5 && e > eps2)
            winkel = h + d8 + aus * A * d4, faktor = 3.0;
        else
            winkel = h + d8 + aus * d3, bWeit = true;
        drehe(winkel, faktor);
        starte(P, s->PruefeSektorHinten(bGespiegelt, basis, bInnen, false, bWeit, false));
    }
    else if (e < eps)
    {
        double winkel = 0.0, basis = h, faktor = 4.0;
        // The wide flag is F, which the last sub-case sets.
        bool bWeit = F;
        if (A > 0.5 && e > eps2)
            winkel = bInnen ? tau + d3 : tau - d2, basis = tau, faktor = 2.0;
        else if (A <= 0.5 && e > eps2)
            winkel = h - aus * A * d2, faktor = 3.0;
        else
            winkel = h - aus * d1, bWeit = true;
        drehe(winkel, faktor);
        starte(T, s->PruefeSektorVorne(bGespiegelt, basis, bInnen, false, bWeit, false));
    }
    else if (bInnen && lBand < 2 && rA - e < (m + r0) / 2.0)
    {
        // Deep inside in a near band, the ship switches to near mode and thrusts along the tangent
        // at full power.
        bNahModus = 1;
        drehe(tau, 4.0);
        s->StarteTreibWerk(1000);
    }
    else if (!bBremsen)
    {
        if (F)
        {
            // Far bands thrust straight along the tangent with no sector check.
            drehe(tau, 1.0);
            s->StarteTreibWerk(T);
        }
        else if (A > 0.5)
        {
            drehe(tau - aus * d6, 2.0);
            starte(T, s->PruefeSektorVorne(bGespiegelt, tau, bInnen, false, false, false));
        }
        else
        {
            drehe(h - aus * d4, 3.0);
            starte(T, s->PruefeSektorVorne(bGespiegelt, h, bInnen, false, true, false));
        }
    }
    else
    {
        // When braking, the thrust is mirrored to behind the ship.
        if (A > 0.5)
        {
            drehe(tau + d8 + aus * d5, 2.0);
            starte(T, s->PruefeSektorHinten(bGespiegelt, tau, bInnen, false, false, false));
        }
        else
        {
            drehe(h + d8 + aus * (A > 0.25 ? d4 : d3), A > 0.25 ? 3.0 : 4.0);
            starte(T, s->PruefeSektorHinten(bGespiegelt, h, bInnen, false, true, false));
        }
    }
}
