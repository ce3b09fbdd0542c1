/*
 * Empty base archive hooks: a class without fields archives nothing.
 */
#include "foundation/CXObjekt.h"

CXObjekt::~CXObjekt() = default;

void CXObjekt::Schreibe(CXBinOStream&) {}

void CXObjekt::Lies(CXBinOStream&) {}
