/*
 * Appends a route of guarded flights to one ship's task program. The command stores the ship id, a
 * ':'-separated list of target names, three flight values and a count after the base command
 * record, in a fixed order that Lies follows. On execution it looks the ship up by id and splits
 * the list piece by piece into flights.
 */
#include "tasks/CXKmmndAufgabeGehZumZiel.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "tasks/CXAufgaben.h"
#include "tasks/GesicherterFlug.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndAufgabeGehZumZiel::CXKmmndAufgabeGehZumZiel() { Init(0); }

CXKmmndAufgabeGehZumZiel::~CXKmmndAufgabeGehZumZiel() = default;

void CXKmmndAufgabeGehZumZiel::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndAufgabeGehZumZiel";
    lArt = 3007;
    lFaellig = lFaelligNeu;
    lId = 0;
    sRoute.Empty();
    dA = dB = dC = 0.0;
    lAnzahl = 0;
}

void CXKmmndAufgabeGehZumZiel::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    sRoute.Schreibe(ar);
    ar.PutDouble(dA);
    ar.PutDouble(dB);
    ar.PutDouble(dC);
    ar.PutInt(lAnzahl);
}

void CXKmmndAufgabeGehZumZiel::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    sRoute.Lies(ar);
    ar.GetDouble(dA);
    ar.GetDouble(dB);
    ar.GetDouble(dC);
    ar.GetInt(lAnzahl);
}

void CXKmmndAufgabeGehZumZiel::BaueRoute(CXAufgaben* p) const
{
    const CXString sTrenner(":");
    // The loop works on a copy, so sRoute stays whole for later runs and for saving, and the
    // method can stay const.
    CXString rest = sRoute;
    while (!rest.IsEmpty())
    {
        const int n = rest.Find(sTrenner);
        // Without a separator the whole rest is the last piece. Example: "A: B:VonVorne" gives a
        // flight to A, then B once the blank is trimmed, then the restart.
        const CXString stueck = n < 0 ? rest : rest.Left(n);
        // The piece and the separator after it go, then leading blanks.
        rest.Delete(0, stueck.GetLength() + 1);
        rest.TrimLeft();
        // The restart returns at once, so any names after VonVorne are never appended. Two
        // separators in a row give an empty piece, which is still appended as a flight to an empty
        // name.
        if (stueck.EqualsNoCase(CXString("VonVorne")))
        {
            p->FuegeVonVorneHinzu();
            return;
        }
        // Each flight uses lAnzahl both as its evasive count and as its time limit.
        FuegeGesichertenFlugHinzu(p, stueck, dA, dB, dC, lAnzahl, lAnzahl);
    }
}

void CXKmmndAufgabeGehZumZiel::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    if (lId == 0 || pObjekte == nullptr)
        return;
    CXAreaMbl* s = pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId));
    if (!s)
        return;
    BaueRoute(s->HoleAufgaben());
}
