#pragma once
// Sorted map from text to a pointer the map does not own. Keys are ordered
// by their bytes as unsigned values, a prefix first; case matters ('B' before
// 'a').

#include "foundation/CXString.h"
#include "foundation/SchluesselOrdnung.h"

#include <map>

class CXMapStringToPtr
{
public:
    using Eintraege = std::map<CXString, void*, CXSchluesselOrdnung>;

    CXMapStringToPtr() = default;
    // Forgets the entries; the objects they point to are not deleted.
    virtual ~CXMapStringToPtr();

    // Stores a copy of the key with the value; a pointer stored before under
    // that key is forgotten, not deleted.
    void SetAt(const CXString& key, void* value);
    // The stored pointer, or null for an absent key.
    void* Lookup(const CXString& key) const;
    void RemoveKey(const CXString& key);
    void RemoveAll();

    int GetCount() const { return static_cast<int>(mEintraege.size()); }
    bool IsEmpty() const { return mEintraege.empty(); }

    // The entries in key order.
    Eintraege::const_iterator begin() const { return mEintraege.begin(); }
    Eintraege::const_iterator end() const { return mEintraege.end(); }

private:
    Eintraege mEintraege;
};
