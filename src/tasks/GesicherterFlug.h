#pragma once
// The guarded flight the route and shuttle commands append: an outer and an
// inner repeat-until block (conditions 1020 and 1021) around an evasive
// manoeuvre, then the flight to the target, then the outer block's end.

#include <cstdint>

class CXAufgaben;
class CXString;

void FuegeGesichertenFlugHinzu(CXAufgaben* p, const CXString& sZiel, const double& a, const double& b, const double& c,
                               const int& lAusweichen, const int& lZeitLimit);
