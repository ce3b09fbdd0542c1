#pragma once
// Task base: one step of a body's task program (CXAufgaben).
//
// How a task is run: each frame the program's interpreter (CXAufgaben::
// FuehreAus) takes the first task whose active flag is exactly 1 and
// dispatches on its type code. The control-flow types (restart 1, jump 4,
// conditional jump 5, block ends 7 and 9) and the types that only end
// themselves (label 2, block starts 6 and 8, timed wait 10) are handled by the
// interpreter; codes outside 1..69 and the signal-only codes 30 and 31 fall
// back to Erledige. Every other type runs the task's virtual FuehreAus with
// the program's owner (which may be null), after which the interpreter copies
// GibStatusText(), when the class has one, into the program's status line.
// So a task class of another file needs nothing here: it overrides
// FuehreAus (and GibStatusText, GibDetailText where it has them) and gets one
// line in the class table (tasks/KlassenTasks.cpp).

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXBinOStream;
class CXMobile;
class CXAufgaben;

class CXAfgb : public CXObjekt
{
public:
    // Type codes the interpreter knows.
    static constexpr int klTypMin = 1;
    static constexpr int klTypMax = 69;

    CXAfgb();
    ~CXAfgb() override;

    // The base record: short name, number, type, run counter, active flag,
    // success flag. Every class writes it first, then its own fields.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // The task's default frame action. The base only counts a run and stays
    // armed.
    virtual void Erledige();
    // Re-arms the task. The base does nothing.
    virtual void Aktiviere();
    // One frame of the task when it is the first armed task. The base ends
    // the task its own way (Erledige).
    virtual void FuehreAus(CXMobile* pBesitzer);
    // The status text the interpreter copies into the program after the
    // frame; null for tasks without one.
    virtual const CXString* GibStatusText() const { return nullptr; }
    // The parameter text of the task-list line; bLaufend is true for the
    // task that runs and is armed (some tasks then show live values).
    virtual CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const;

    CXString GibKurzName() const { return sKurzName; }
    bool IstAktiv() const { return bAufgabeAktiv != 0; }

    // The shared end variants: standard (off, one run counted), plain (off,
    // run counter unchanged), and the run count alone; the run counter wraps
    // from the largest int32 to 0.
    void BeendeStandard();
    void BeendePlain() { bAufgabeAktiv = 0; }
    void ZaehleLauf();
    // The counting end of the timed and counting waits on a remaining count:
    // a count that is not 0 goes down by 1 and the task ends when it was 1;
    // a count of 0 waits for ever. One run is counted either way.
    void ZaehleRest(std::int32_t& lRest);

    CXString sKurzName;
    std::int32_t lAufgabenNr = 0;
    std::int32_t lAufgabenTyp = -1;
    std::int32_t lLaufZaehler = 0;
    std::uint8_t bAufgabeAktiv = 0;
    std::uint8_t bErfolg = 1;

protected:
    // The owner's signal entry of this task's type := {0, 0}, value 0,
    // through the owner's program (made when missing). Nothing without owner.
    void LoescheEigenesSignal(CXMobile* pBesitzer) const;
};
