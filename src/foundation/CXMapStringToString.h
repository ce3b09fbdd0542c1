#pragma once
// Sorted maps keyed by text: CXMapStringToString (text to text, persistent)
// and CXMapStringToPtr (text to a pointer the map does not own).
// Keys are ordered by their bytes as unsigned values, a prefix first; case
// matters ('B' before 'a').

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <map>

struct CXSchluesselOrdnung
{
    bool operator()(const CXString& a, const CXString& b) const
    {
        // std::string compares its bytes as unsigned char.
        return a.Std() < b.Std();
    }
};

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
