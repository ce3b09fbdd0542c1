/*
 * Thin wrapper over a std::map from text to pointers it does not own; Lookup turns an absent key
 * into null.
 */
#include "foundation/CXMapStringToPtr.h"

CXMapStringToPtr::~CXMapStringToPtr() = default;

void CXMapStringToPtr::SetAt(const CXString& key, void* value)
{
    // emplace leaves an existing key unchanged, so the old entry is erased first.
    mEintraege.erase(key);
    mEintraege.emplace(key, value);
}

void* CXMapStringToPtr::Lookup(const CXString& key) const
{
    const auto it = mEintraege.find(key);
    return it == mEintraege.end() ? nullptr : it->second;
}

void CXMapStringToPtr::RemoveKey(const CXString& key) { mEintraege.erase(key); }

void CXMapStringToPtr::RemoveAll() { mEintraege.clear(); }
