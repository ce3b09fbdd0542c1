#pragma once
// Reading owned objects whose own class is made without the class factory:
// a single member, and a counted list in which an entry cut short is dropped,
// not kept half read.

#include "foundation/CXBinOStream.h"
#include "foundation/CXObjekt.h"

#include <cstdint>
#include <string>

// Reads an int32 count and that many owned-object entries of class T. An
// entry tagged eigenerTag is made as a plain T, any other through the class
// factory and must be a T (else the stream fails). lesen(p) reads the fields
// of the new object; when the stream has failed after it, the object is
// deleted and reading stops. Every whole entry goes to ablegen, which takes
// it over. Entries with a flag other than 1 hand over nothing.
template <class T, class Lesen, class Ablegen>
void LiesEintragsListe(CXBinOStream& ar, const char* eigenerTag, Lesen lesen, Ablegen ablegen)
{
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    // Every entry takes at least its four-byte flag.
    if (ar.Failed() || !ar.CheckCount(anzahl, 4))
        return;
    for (std::int32_t i = 0; i < anzahl; ++i)
    {
        std::string tag;
        if (!LiesObjektKopf(ar, tag))
        {
            if (ar.Failed())
                return;
            continue;
        }
        T* p = nullptr;
        if (tag == eigenerTag)
            p = new T();
        else if (CXObjekt* pObj = ErzeugeObjekt(ar, tag))
        {
            p = dynamic_cast<T*>(pObj);
            if (p == nullptr)
            {
                delete pObj;
                ar.SetFailed();
            }
        }
        if (p == nullptr)
            return;
        lesen(p);
        if (ar.Failed())
        {
            delete p;
            return;
        }
        ablegen(p);
    }
}

// Reads an owned member. Flag not 1: nothing more is read and the member
// keeps its value. An existing member reads the fields itself; a missing one
// tagged eigenerTag is made as a plain T, any other through the class factory
// and must be a T. False when that fails the stream: nothing after an
// unknown object can be read in step.
template <class T>
bool LiesEigenesObjekt(CXBinOStream& ar, const char* eigenerTag, T*& member)
{
    std::string tag;
    if (!LiesObjektKopf(ar, tag))
        return true;
    if (member != nullptr)
        member->Lies(ar);
    else if (tag == eigenerTag)
    {
        member = new T();
        member->Lies(ar);
    }
    else
    {
        member = ErzeugeUndLiesObjekt<T>(ar, tag);
        if (member == nullptr)
            return false;
    }
    return true;
}
