#pragma once
// Archive bytes for expected records: an int32, a double and a
// length-prefixed string as the stream writes them.

#include "foundation/CXBinOStream.h"

#include <cstdint>
#include <string>

inline std::string Int(std::int32_t v)
{
    CXMemoryS ms;
    ms.PutInt(v);
    return ms.Bytes();
}

inline std::string Dbl(double v)
{
    CXMemoryS ms;
    ms.PutDouble(v);
    return ms.Bytes();
}

inline std::string Str(const std::string& s) { return Int(static_cast<std::int32_t>(s.size())) + s; }
