/*
 * Applies a thrust setting, in thousandths, to the owner or to the ship named sObjekt. Each frame
 * FuehreAus picks lPromille from lCode: 1001 takes a value from ZufallsWertVon with the bounds 100
 * and 900, 1002 takes lVorgabe, and any other code is used as it stands. It then sets or stops the
 * engine and checks whether the setting is in force. If it is, it starts a stopped engine and ends
 * the task. GibDetailText reads the same lPromille for the task list.
 */
#include "tasks/CXAfgb_TreibWerk.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_TreibWerk::CXAfgb_TreibWerk() { SetzeVorgaben(); }

void CXAfgb_TreibWerk::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_TreibWerk";
    sKurzName = "TreibWerk";
    lAufgabenTyp = klTyp;
    lCode = -1;
    lPromille = 0;
    lVorgabe = 500;
    sObjekt.Empty();
    bAufgabeAktiv = 1;
}

// The record is the base record, then lCode, lPromille and lVorgabe, then sObjekt; Lies must read
// them in this order.
void CXAfgb_TreibWerk::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lCode).PutInt(lPromille).PutInt(lVorgabe);
    sObjekt.Schreibe(ar);
}

void CXAfgb_TreibWerk::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lCode).GetInt(lPromille).GetInt(lVorgabe);
    sObjekt.Lies(ar);
}

CXString CXAfgb_TreibWerk::GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const
{
    // 1003 shows its own caption whether or not the task is running.
    if (lPromille == 1003)
        return CXString("(LeerLauf)");
    // The doubled percent signs stay doubled: the line takes the text
    // through "%s".
    CXString s;
    // The engine's target percent is shown only while running, and only when the owner is a ship
    // with an engine; otherwise only lPromille is shown.
    const CXAreaMbl* o = bLaufend ? AlsSchiff(pBesitzer) : nullptr;
    if (const CXAreaMblTreibWerk* tw = o != nullptr ? o->TreibWerk() : nullptr)
        s.Format("(%d von %d [%%%%])", lPromille, static_cast<int>(tw->SollSchubProzent()));
    else
        s.Format("(%d%%%%)", lPromille);
    return s;
}

void CXAfgb_TreibWerk::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXMobile* pZiel = pBesitzer;
    // A name that finds no ship returns without ending, so the lookup is tried again next frame.
    if (sObjekt.GetLength() > 0)
    {
        CXYphorinAreaObj* pObjekte = pBesitzer->GibObjekte();
        pZiel = pObjekte != nullptr ? pObjekte->FindeObjektNachName(sObjekt) : nullptr;
        if (pZiel == nullptr)
            return;
    }
    // The choice is made again every frame, so with 1001 each frame draws a new value until one is
    // found in force.
    if (lCode == 1001)
        lPromille = static_cast<std::int32_t>(ZufallsWertVon(pBesitzer, 100.0, 900.0));
    else if (lCode == 1002)
        lPromille = lVorgabe;
    else
        lPromille = lCode;

    CXAreaMbl* s = AlsSchiff(pZiel);
    CXAreaMblTreibWerk* tw = s != nullptr ? s->TreibWerk() : nullptr;
    // A target that is not a ship, or a ship without an engine, keeps the task waiting.
    if (tw == nullptr)
        return;
    // SetzeSchub takes a fraction: 500 becomes 0.5.
    if (lPromille == 0)
        s->SchalteTreibWerkAus();
    else if (lPromille != 1003)
        tw->SetzeSchub(static_cast<std::uint32_t>(lPromille) / 1000.0, true);

    const int prozent = GanzTeil(100.0 * tw->dLeistungSoll);
    bool bInKraft = true;
    // 0 is in force once the engine has stopped or its target is below one percent; 1003 is always
    // in force.
    if (lPromille == 0)
        bInKraft = tw->bLaeuft == 0 || !(prozent > 0);
    else if (lPromille != 1003)
        bInKraft = prozent <= lPromille;
    if (!bInKraft)
        return;
    // The engine is started only after the thrust has been set.
    if (lPromille != 0 && tw->bLaeuft == 0)
        tw->Starte(-1);
    BeendeStandard();
}
