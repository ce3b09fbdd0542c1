/*
 * Builds a shuttle for one ship of the area. The command stores the ship id, two stop names, three
 * flight values and one count after the base command record, and Lies reads them back in the same
 * order that Schreibe writes them. On execution it finds the ship by id and appends the shuttle to
 * that ship's task program.
 */
#include "tasks/CXKmmndAufgabeGehZumHandler.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "tasks/CXAufgaben.h"
#include "tasks/GesicherterFlug.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndAufgabeGehZumHandler::CXKmmndAufgabeGehZumHandler() { Init(0); }

CXKmmndAufgabeGehZumHandler::~CXKmmndAufgabeGehZumHandler() = default;

void CXKmmndAufgabeGehZumHandler::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndAufgabeGehZumHandler";
    lArt = 3008;
    lFaellig = lFaelligNeu;
    lId = 0;
    sErsterHalt.Empty();
    sZweiterHalt.Empty();
    dA = dB = dC = 0.0;
    lAnzahl = 0;
}

void CXKmmndAufgabeGehZumHandler::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    sErsterHalt.Schreibe(ar);
    sZweiterHalt.Schreibe(ar);
    ar.PutDouble(dA);
    ar.PutDouble(dB);
    ar.PutDouble(dC);
    ar.PutInt(lAnzahl);
}

void CXKmmndAufgabeGehZumHandler::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    sErsterHalt.Lies(ar);
    sZweiterHalt.Lies(ar);
    ar.GetDouble(dA);
    ar.GetDouble(dB);
    ar.GetDouble(dC);
    ar.GetInt(lAnzahl);
}

void CXKmmndAufgabeGehZumHandler::BauePendel(CXAufgaben* p) const
{
    // The label comes after the first flight, so the closing jump repeats only the wait and the
    // flight to the second stop. The first stop is flown to once.
    const CXString sMarke("_DANNGEHZU_");
    // The first leg uses 50 as its evasive count and lAnzahl as its time limit; the second leg
    // uses lAnzahl for both.
    FuegeGesichertenFlugHinzu(p, sErsterHalt, dA, dB, dC, 50, lAnzahl);
    p->FuegeMarkeHinzu(sMarke);
    p->FuegeWartenHinzu(lAnzahl);
    FuegeGesichertenFlugHinzu(p, sZweiterHalt, dA, dB, dC, lAnzahl, lAnzahl);
    p->FuegeGehZuHinzu(sMarke);
}

void CXKmmndAufgabeGehZumHandler::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // Id 0 stands for no ship. A missing store or an unknown id leaves every program as it was.
    if (lId == 0 || pObjekte == nullptr)
        return;
    CXAreaMbl* s = pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId));
    if (!s)
        return;
    BauePendel(s->HoleAufgaben());
}
