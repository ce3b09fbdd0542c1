// The interpreter of the task program: the frame loop, the dispatch by type
// code and the control flow (jumps, counted and repeat-until blocks,
// restart).

#include "tasks/CXAufgaben.h"

#include "tasks/CXAfgb.h"
#include "tasks/CXAfgb_GehZu.h"
#include "tasks/CXAfgb_GehZuWenn.h"
#include "tasks/CXAfgb_Marke.h"
#include "tasks/CXAfgb_SolangeBis_B.h"
#include "tasks/CXAfgb_SolangeBis_E.h"
#include "tasks/CXAfgb_Wiederhole_B.h"
#include "tasks/CXAfgb_Wiederhole_E.h"

void CXAufgaben::FuehreAus()
{
    // Cleared first: if no task is active, pAktuelleAufgabe stays null while lAktuelleNr keeps its
    // last value.
    pAktuelleAufgabe = nullptr;
    for (CXAfgb* p : lstAufgaben)
    {
        if (p == nullptr || p->bAufgabeAktiv != 1)
            continue;
        pAktuelleAufgabe = p;
        lAktuelleNr = p->lAufgabenNr;
        // One task per frame, whatever it did.
        Behandle(p);
        // With tasks 1 inactive and tasks 2 and 3 active, only task 2 is handled this frame.
        return;
    }
}

void CXAufgaben::Behandle(CXAfgb* p)
{
    const int t = p->lAufgabenTyp;
    // The type code comes from the record; the class must fit it, or the
    // task only takes its own end.
    switch (t)
    {
    // Type 1 restarts the program whatever the task's class.
    case 1: FangeVonVorneAn(); return;
    case 4:
        if (auto* g = dynamic_cast<CXAfgb_GehZu*>(p))
            SpringeZuMarke(g->sMarke);
        else
            p->Erledige();
        return;
    case 5:
        if (auto* g = dynamic_cast<CXAfgb_GehZuWenn*>(p))
        {
            // When the condition holds, the program jumps; otherwise the task takes its own end,
            // so the following task can run on a later frame.
            if (g->Gilt(pBesitzer))
                SpringeZuMarke(g->sMarke);
            else
                g->Erledige();
        }
        else
            p->Erledige();
        return;
    case 7:
        if (dynamic_cast<CXAfgb_Wiederhole_E*>(p) != nullptr)
            WiederholeBlock(p);
        else
            p->Erledige();
        return;
    case 9:
        if (dynamic_cast<CXAfgb_SolangeBis_E*>(p) != nullptr)
            PruefeSolangeBis(p);
        else
            p->Erledige();
        return;
    case 2:
    case 6:
    case 8:
    case 10:
    case 30:
    // These codes are never run here; they only take their end.
    case 31: p->Erledige(); return;
    default: break;
    }
    // Codes outside klTypMin to klTypMax also just take their end.
    if (t < CXAfgb::klTypMin || t > CXAfgb::klTypMax)
    {
        p->Erledige();
        return;
    }
    p->FuehreAus(pBesitzer);
    // The status line changes only when the task offers a text; otherwise the previous text stays.
    if (const CXString* s = p->GibStatusText())
        sStatusText = *s;
}

void CXAufgaben::FangeVonVorneAn()
{
    for (CXAfgb* p : lstAufgaben)
        if (p != nullptr)
            p->Aktiviere();
}

void CXAufgaben::SpringeZuMarke(const CXString& marke)
{
    // A copy: the label may belong to a task whose state changes below.
    const CXString ziel = marke;
    bool gefunden = false;
    for (CXAfgb* p : lstAufgaben)
    {
        if (p == nullptr)
            continue;
        auto* m = p->lAufgabenTyp == CXAfgb_Marke::klTyp ? dynamic_cast<CXAfgb_Marke*>(p) : nullptr;
        // With the list [A, label X, B, C] and target X, A is switched off and X, B and C are
        // re-armed. When no label matches, every task is switched off and nothing runs afterwards.
        if (m != nullptr && m->sMarke == ziel)
        {
            gefunden = true;
            p->Aktiviere();
        }
        else if (gefunden)
            p->Aktiviere();
        else
            p->bAufgabeAktiv = 0;
    }
}

namespace
{
// Returns an empty label for any class other than the two end tasks.
CXString MarkeVon(CXAfgb* p)
{
    if (auto* w = dynamic_cast<CXAfgb_Wiederhole_E*>(p))
        return w->sMarke;
    if (auto* s = dynamic_cast<CXAfgb_SolangeBis_E*>(p))
        return s->sMarke;
    return CXString();
}
} // namespace

void CXAufgaben::WiederholeBlock(CXAfgb* ende)
{
    const CXString L = MarkeVon(ende);
    bool drinnen = false;
    int treffer = 0;
    for (CXAfgb* p : lstAufgaben)
    {
        if (p == nullptr)
            continue;
        auto* b = p->lAufgabenTyp == CXAfgb_Wiederhole_B::klTyp ? dynamic_cast<CXAfgb_Wiederhole_B*>(p) : nullptr;
        if (b != nullptr && b->sMarke == L)
        {
            // The count drops by one per pass; for example, 3 becomes 2 and the block's tasks are
            // re-armed. When it reaches 0, it is reset to lAnzahl and the begin and the rest of
            // the block are switched off, so the task after the end runs next.
            --b->lRestAnzahl;
            ++treffer;
            if (b->lRestAnzahl != 0)
            {
                drinnen = true;
                b->Aktiviere();
            }
            else
            {
                b->lRestAnzahl = b->lAnzahl;
                drinnen = false;
                b->bAufgabeAktiv = 0;
            }
        }
        else if (drinnen)
            p->Aktiviere();
        else
            p->bAufgabeAktiv = 0;
        auto* e = p->lAufgabenTyp == CXAfgb_Wiederhole_E::klTyp ? dynamic_cast<CXAfgb_Wiederhole_E*>(p) : nullptr;
        if (e != nullptr && e->sMarke == L)
            ++treffer;
        // The loop stops right after the block's own end task, so tasks after the block keep their
        // flags; tasks before the begin are always switched off.
        if (treffer >= 2)
            break;
    }
}

void CXAufgaben::PruefeSolangeBis(CXAfgb* ende)
{
    const CXString L = MarkeVon(ende);
    bool nochmal = false;
    int treffer = 0;
    for (CXAfgb* p : lstAufgaben)
    {
        if (p == nullptr)
            continue;
        auto* b = p->lAufgabenTyp == CXAfgb_SolangeBis_B::klTyp ? dynamic_cast<CXAfgb_SolangeBis_B*>(p) : nullptr;
        if (b != nullptr && b->sMarke == L)
        {
            // While the condition fails, the begin and its block are re-armed for another pass;
            // once it holds, the block is switched off and control goes on after the end task.
            nochmal = !b->Gilt(pBesitzer);
            ++treffer;
        }
        if (nochmal)
            p->Aktiviere();
        else
            p->bAufgabeAktiv = 0;
        auto* e = p->lAufgabenTyp == CXAfgb_SolangeBis_E::klTyp ? dynamic_cast<CXAfgb_SolangeBis_E*>(p) : nullptr;
        if (e != nullptr && e->sMarke == L)
            ++treffer;
        if (treffer >= 2)
            break;
    }
}
