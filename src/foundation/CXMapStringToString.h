#pragma once
// Sorted map from text to text, persistent. Keys are ordered by their bytes
// as unsigned values, a prefix first; case matters ('B' before 'a').

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"
#include "foundation/SchluesselOrdnung.h"

#include <map>

class CXMapStringToString : public CXObjekt
{
public:
    using Eintraege = std::map<CXString, CXString, CXSchluesselOrdnung>;

    CXMapStringToString();
    ~CXMapStringToString() override;

    // Archive form: int32 count, then key and value strings in key order.
    void Schreibe(CXBinOStream& ar) override;
    // Replaces the whole content with the archive form; a key that occurs
    // twice keeps the value read last.
    void Lies(CXBinOStream& ar) override;

    // Stores copies of key and value, replacing an entry with that key.
    void SetAt(const CXString& key, const CXString& value);
    // Copies the value into the caller's string and returns true when the key
    // is present; otherwise false, and value stays untouched.
    bool Lookup(const CXString& key, CXString& value) const;
    void RemoveAll();

    int GetCount() const { return static_cast<int>(mEintraege.size()); }
    bool IsEmpty() const { return mEintraege.empty(); }

    // The entries in key order.
    Eintraege::const_iterator begin() const { return mEintraege.begin(); }
    Eintraege::const_iterator end() const { return mEintraege.end(); }

private:
    Eintraege mEintraege;
};
