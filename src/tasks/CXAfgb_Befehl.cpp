#include "tasks/CXAfgb_Befehl.h"

#include "foundation/CXBinOStream.h"
#include "tasks/AufgabenHilfen.h"
#include "world/commands/CXaKmmnds.h"
#include "world/commands/CXKmmnd.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_Befehl::CXAfgb_Befehl() { SetzeVorgaben(); }

void CXAfgb_Befehl::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_Befehl";
    sKurzName = "Befehl";
    lAufgabenTyp = klTyp;
    lBefehlNr = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_Befehl::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lBefehlNr);
}

void CXAfgb_Befehl::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lBefehlNr);
}

void CXAfgb_Befehl::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer != nullptr)
    {
        LoescheEigenesSignal(pBesitzer);
        CXYphorinAreaObj* pObj = ObjekteVon(pBesitzer);
        CXaKmmnds* pListe = pObj != nullptr ? pObj->GibKommandos() : nullptr;
        if (pListe != nullptr && pListe->pListe != nullptr)
        {
            // The player-command command lives with the world's input; it is
            // made through the class factory and given its values through
            // its record: kind 1003, due at once, the command number. It goes
            // to the front of the queue.
            CXMemoryS ms;
            ms.PutInt(1003);
            ms.PutInt(0);
            ms.PutInt(lBefehlNr);
            CXMemoryL ml(ms.Bytes());
            if (CXKmmnd* k = ErzeugeUndLiesObjekt<CXKmmnd>(ml, "CXKmmndBefehl"))
                pListe->FuegeVorneHinzu(k);
        }
    }
    BeendeStandard();
}

CXString CXAfgb_Befehl::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("Befehl(%d)", lBefehlNr);
    return s;
}
