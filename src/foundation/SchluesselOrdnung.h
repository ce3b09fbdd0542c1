#pragma once
// Order of the text-keyed maps: by bytes as unsigned values, a prefix first.

#include "foundation/CXString.h"

struct CXSchluesselOrdnung
{
    bool operator()(const CXString& a, const CXString& b) const
    {
        // std::string compares its bytes as unsigned char.
        return a.Std() < b.Std();
    }
};
