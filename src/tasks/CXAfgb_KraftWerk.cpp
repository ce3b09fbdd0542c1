/*
 * Sets the nominal output of the owner's power plant from lPromille and ends after one frame. When
 * bNeuBestimmen is set, BestimmeLeistung then refills lPromille from lCode for the next
 * activation. GibDetailText shows the live per-mille against lCode while running, and the stored
 * lPromille otherwise.
 */
#include "tasks/CXAfgb_KraftWerk.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"

CXAfgb_KraftWerk::CXAfgb_KraftWerk() { SetzeVorgaben(); }

void CXAfgb_KraftWerk::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_KraftWerk";
    sKurzName = "KraftWerk(NennLeistung)";
    lAufgabenTyp = klTyp;
    bNeuBestimmen = 0;
    lCode = -1;
    lPromille = 0;
    lVorgabe = 500;
    bAufgabeAktiv = 1;
}

void CXAfgb_KraftWerk::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutByte(bNeuBestimmen).PutInt(lCode).PutInt(lPromille).PutInt(lVorgabe);
}

void CXAfgb_KraftWerk::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetByte(bNeuBestimmen).GetInt(lCode).GetInt(lPromille).GetInt(lVorgabe);
}

CXString CXAfgb_KraftWerk::GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const
{
    // The doubled percent signs stay doubled: the line takes the text
    // through "%s".
    CXString s;
    // Outside a running task, no ship is looked up, so the stored lPromille is shown.
    const CXAreaMbl* o = bLaufend ? AlsSchiff(pBesitzer) : nullptr;
    if (const CXAreaMblKraftWerk* kw = o != nullptr ? o->FindeKraftWerk() : nullptr)
        s.Format("(%d von %d [%%%%])", static_cast<int>(kw->LeistungPromille()), lCode);
    else
        s.Format("(%d%%%%)", lPromille);
    return s;
}

void CXAfgb_KraftWerk::BestimmeLeistung(CXMobile* pBesitzer)
{
    // Code 1001 draws the per-mille from ZufallsWertVon over 100 to 900 and truncates it to an
    // integer.
    if (lCode == 1001)
    {
        if (pBesitzer != nullptr)
            lPromille = static_cast<std::int32_t>(ZufallsWertVon(pBesitzer, 100.0, 900.0));
    }
    else if (lCode == 1002)
    {
        // Without an owner, codes 1001 and 1002 leave lPromille unchanged; any other code, -1
        // included, is copied as it stands.
        if (pBesitzer != nullptr)
            lPromille = lVorgabe;
    }
    else
        lPromille = lCode;
}

void CXAfgb_KraftWerk::FuehreAus(CXMobile* pBesitzer)
{
    CXAreaMbl* s = AlsSchiff(pBesitzer);
    if (s == nullptr)
        return;
    SetzeSignalVon(s, klTyp, 0, 0, 0);
    // The value is read as unsigned, so the 1003 marker below matches only exactly 1003.
    const auto promille = static_cast<std::uint32_t>(lPromille);
    if (CXAreaMblKraftWerk* kw = s->pKraftWerk)
    {
        // For example, 500 per mille with dMaxKrfMa 2 and dEnAusMa 3 gives 0.5 * 2 * 3 = 3.
        if (promille != 1003u)
            kw->dNennLeistung = promille / 1000.0 * kw->dMaxKrfMa * kw->dEnAusMa;
    }
    else if (s->FindeKraftWerk() == nullptr)
        return;
    BeendeStandard();
    // Resolving after the end prepares the next activation; code 1001 gives a new random value
    // each time.
    if (bNeuBestimmen == 1)
        BestimmeLeistung(s);
}
