/*
 * Text-to-text map that writes itself as a count followed by key and value strings and reads that
 * form back in place of its content. SetAt copies the strings in and Lookup copies one out.
 */
#include "foundation/CXMapStringToString.h"

#include "foundation/CXBinOStream.h"

#include <cstdint>

// ---------------------------------------------------------------------------
// CXMapStringToString

CXMapStringToString::CXMapStringToString() { sKlassenName = "CXMapStringToString"; }

CXMapStringToString::~CXMapStringToString() = default;

void CXMapStringToString::Schreibe(CXBinOStream& ar)
{
    ar.PutInt(static_cast<std::int32_t>(mEintraege.size()));
    for (const auto& [key, value] : mEintraege)
    {
        ar.PutString(key.Std());
        ar.PutString(value.Std());
    }
}

void CXMapStringToString::Lies(CXBinOStream& ar)
{
    // Clearing first means an empty, negative or failed read leaves the map empty.
    RemoveAll();
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    // Every entry takes at least two four-byte lengths.
    if (anzahl <= 0 || ar.Failed() || !ar.CheckCount(anzahl, 8))
        return;
    for (std::int32_t i = 0; i < anzahl; ++i)
    {
        std::string key;
        std::string value;
        ar.GetString(key);
        ar.GetString(value);
        // A failed pair stops reading, and the pairs read before it stay: with a count of 3 and a
        // cut-off second value, only the first pair is kept.
        if (ar.Failed())
            return;
        SetAt(CXString(key), CXString(value));
    }
}

void CXMapStringToString::SetAt(const CXString& key, const CXString& value)
{
    // emplace does not overwrite, so the old pair is erased first.
    mEintraege.erase(key);
    mEintraege.emplace(key, value);
}

bool CXMapStringToString::Lookup(const CXString& key, CXString& value) const
{
    const auto it = mEintraege.find(key);
    if (it == mEintraege.end())
        return false;
    value = it->second;
    return true;
}

void CXMapStringToString::RemoveAll() { mEintraege.clear(); }
