#pragma once
// Condition base of the conditional jump and the repeat-until start: samples
// a value named by a condition code on the owner, on a named ship or on the
// world, compares it twice with thresholds and keeps a caption of each
// comparison for the task list. A task of this class alone has type -1 and
// is never ended by the interpreter.

#include "tasks/CXAfgb.h"

class CXMobile;

class CXAfgb_TestAuf : public CXAfgb
{
public:
    CXAfgb_TestAuf();

    // The base record, then the two captions.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Samples the code's value on the subject (the ship named sObjekt in the
    // owner's store, or the owner itself for an empty name) and returns
    // comparison 1 AND comparison 2; both captions are rewritten. A code
    // without a value beeps (the platform's message beep) and samples 0.
    bool Pruefe(CXMobile* pBesitzer, const int& lCode, const CXString& sOp1, const double& dSchwelle1,
                const CXString& sOp2, const double& dSchwelle2, const CXString& sObjekt);
    // One comparison of v with t by the operator text; writes the caption.
    // An empty or unknown operator holds and leaves the caption alone.
    static bool Vergleiche(const CXString& sOp, const double& v, const double& t, CXString& sText);
    // Both captions joined: "(%s&&%s)", or the one that is not empty.
    CXString BedingungsText() const;
    // The sampled value of a code; false for a code without a value.
    bool Stichprobe(CXMobile* pBesitzer, CXMobile* pSubjekt, const int& lCode, double& v) const;

    CXString sText1;
    CXString sText2;
    CXString sPruefName;
};
