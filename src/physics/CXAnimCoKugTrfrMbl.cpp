/*
 * Throws effect balls for a ball hitting a ship. Each Emittiere call throws one burst of lProSalve
 * fan balls along a turning direction, with optional second and backward balls, and counts the
 * burst budget lSalvenRest down. Subclasses change only what Konstanten returns.
 */
#include "physics/CXAnimCoKugTrfrMbl.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXZufall.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "physics/EffektHilfen.h"

CXAnimCoKugTrfrMbl::CXAnimCoKugTrfrMbl() { SetzeVorgaben(); }

CXAnimCoKugTrfrMbl::~CXAnimCoKugTrfrMbl() = default;

void CXAnimCoKugTrfrMbl::SetzeVorgaben()
{
    sKlassenName = "CXAnimCoKugTrfrMbl";
    ulQuelle = 0;
    lSalvenRest = lIntervall = lProSalve = lLebenBasis = lTyp = 0;
    ulNaechstesBild = 0;
    dStartRichtung = dWinkelSchritt = dKugTempo = dRichtung = dTempo = 0.0;
    pkSpray.KopierePunkt(gpkNull);
    pkHinten.KopierePunkt(gpkNull);
}

void CXAnimCoKugTrfrMbl::Schreibe(CXBinOStream& ar)
{
    // Lies reads the fields back in exactly this order, so both must change together.
    ar.PutUInt(ulQuelle);
    ar.PutUInt(ulNaechstesBild);
    for (std::int32_t l : {lSalvenRest, lIntervall, lProSalve, lLebenBasis, lTyp})
        ar.PutInt(l);
    for (double d : {dStartRichtung, dWinkelSchritt, dKugTempo, dRichtung, dTempo})
        ar.PutDouble(d);
    pkSpray.Schreibe(ar);
    pkHinten.Schreibe(ar);
}

void CXAnimCoKugTrfrMbl::Lies(CXBinOStream& ar)
{
    ar.GetUInt(ulQuelle);
    ar.GetUInt(ulNaechstesBild);
    for (std::int32_t* l : {&lSalvenRest, &lIntervall, &lProSalve, &lLebenBasis, &lTyp})
        ar.GetInt(*l);
    for (double* d : {&dStartRichtung, &dWinkelSchritt, &dKugTempo, &dRichtung, &dTempo})
        ar.GetDouble(*d);
    pkSpray.Lies(ar);
    pkHinten.Lies(ar);
}

const CXAnimCoKugTrfrMbl::Salve& CXAnimCoKugTrfrMbl::Konstanten() const
{
    // Factors applied to dKugTempo, lLebenBasis and dWinkelSchritt; each pair is a minimum and a
    // span passed to EffektWert.
    static const Salve k = {3.75, 0.8, 0.4, 0.6, 0.4, 0.95, 0.1, 0.6, 0.3, 0.5, 0.5};
    return k;
}

bool CXAnimCoKugTrfrMbl::Emittiere(CXYphorinAreaObj* pObjekte, CXZufall* z)
{
    const Salve& k = Konstanten();
    const double s0 = dKugTempo;
    const double L = lLebenBasis;
    const double delta = dWinkelSchritt;
    // alpha starts at dStartRichtung and only decreases, dropping twice per fan ball, so each ball
    // of the burst leaves at a new angle.
    double alpha = dStartRichtung;
    for (int i = 0; i < lProSalve; ++i)
    {
        const double s1 = EffektWert(z, k.dTempoMin * s0, k.dTempoSpanne * s0);
        const int l1 = GanzTeil(EffektWert(z, k.dLebenMin * L, k.dLebenSpanne * L));
        // The spray point wanders: first a random jitter step, then 1.5 along the ball's
        // direction, so successive balls start from different places.
        pkSpray.BewegePolar(EffektWert(z, 0.0, gdZweiPi), k.dZittern);
        pkSpray.BewegePolar(alpha, 1.5);
        SpawneEffektKug(pObjekte, pkSpray, alpha, s1, l1, lTyp, ulQuelle, dRichtung, dTempo, 0.0, 0.0);
        alpha -= EffektWert(z, k.dDrehMin * delta, k.dDrehSpanne * delta);
        const double s2 = EffektWert(z, k.dTempo2Min * s0, k.dTempo2Spanne * s0);
        const int l2 = GanzTeil(EffektWert(z, k.dLeben2Min * L, k.dLeben2Spanne * L));
        // A second ball is skipped when its drawn lifetime is a multiple of 10: l2 = 30 gives
        // none, l2 = 31 gives one.
        if (l2 % 10 != 0)
        {
            pkSpray.BewegePolar(EffektWert(z, 0.0, gdZweiPi), k.dZittern);
            SpawneEffektKug(pObjekte, pkSpray, alpha, s2, l2, lTyp, ulQuelle, dRichtung, dTempo, 0.0, 0.0);
        }
        // The first fan ball gets no backward ball; later ones throw one from pkHinten opposite
        // alpha, at half the second speed and half its lifetime.
        if (i != 0)
        {
            pkHinten.BewegePolar(EffektWert(z, 0.0, gdZweiPi), k.dZittern);
            SpawneEffektKug(pObjekte, pkHinten, alpha + gdPi, s2 * 0.5, l2 / 2, 10002, ulQuelle, dRichtung, dTempo, 0.0,
                            0.0);
        }
        alpha -= EffektWert(z, k.dDrehMin * delta, k.dDrehSpanne * delta);
    }
    // A budget of 1 or less means this was the last burst; the guard keeps the decrement from
    // wrapping below INT32_MIN.
    const bool verbraucht = lSalvenRest <= 1;
    if (lSalvenRest > INT32_MIN)
        --lSalvenRest;
    return verbraucht;
}
