#pragma once
// Archive streams: little-endian binary records (byte 1, int 4, double 8,
// string = int32 length + bytes, owned object = int32 1 + tag + fields or
// int32 0, list = int32 count + entries).
//
// Writers: CXArchiveS (a file, replaced safely on Close) and CXMemoryS (a byte
// string). Readers: CXArchiveL (a file) and CXMemoryL (a byte string). The
// readers are bounds-checked: a read past the end, a string length or a count
// that cannot fit the bytes left, or an unknown class tag puts the stream into
// its failed state; from then on every read fills the target with zero bytes
// and consumes nothing.

#include "foundation/CXObjekt.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

class CXString;

class CXBinOStream
{
public:
    CXBinOStream() = default;
    CXBinOStream(const CXBinOStream&) = delete;
    CXBinOStream& operator=(const CXBinOStream&) = delete;
    virtual ~CXBinOStream();

    // Moves count bytes between the caller's memory and the stream.
    virtual void Transfer(void* data, std::int64_t count) = 0;
    virtual bool IsOpen();
    virtual void Close();
    // A stream that is not a concrete stream counts as failed.
    virtual bool Failed();

    // Bytes a reader still holds, or -1 when the stream cannot tell (writers).
    virtual std::int64_t BytesLeft();
    // Puts the stream into its failed state. The base has no state.
    virtual void SetFailed();

    // True when count entries of at least minBytesEach bytes each can still
    // follow (always for count <= 0 or a stream of unknown size); otherwise
    // the stream fails and the result is false.
    bool CheckCount(std::int32_t count, std::int64_t minBytesEach);

    CXBinOStream& PutByte(int value);
    CXBinOStream& PutBool(bool value);
    CXBinOStream& PutInt(std::int32_t value);
    CXBinOStream& PutUInt(std::uint32_t value);
    CXBinOStream& PutDouble(double value);
    CXBinOStream& PutString(std::string bytes);
    CXBinOStream& GetByte(std::uint8_t& value);
    // One byte; any value other than 0 reads as true.
    CXBinOStream& GetBool(bool& value);
    CXBinOStream& GetInt(std::int32_t& value);
    CXBinOStream& GetUInt(std::uint32_t& value);
    CXBinOStream& GetDouble(double& value);
    // An int32 length n, then n bytes; the text ends at the first zero byte.
    // A negative or too large length fails the stream and leaves value as it
    // was.
    CXBinOStream& GetString(std::string& value);
};

// Reading stream on a file.
class CXArchiveL : public CXBinOStream
{
public:
    explicit CXArchiveL(const std::string& path);
    ~CXArchiveL() override;

    void Transfer(void* data, std::int64_t count) override;
    bool IsOpen() override;
    void Close() override;
    bool Failed() override;
    std::int64_t BytesLeft() override;
    void SetFailed() override;

private:
    std::FILE* pDatei = nullptr;
    std::int64_t lGroesse = 0;
    std::int64_t lPos = 0;
    bool bFehler = false;
};

// Writing stream into a byte string held by the stream.
class CXMemoryS : public CXBinOStream
{
public:
    CXMemoryS() = default;

    void Transfer(void* data, std::int64_t count) override;
    bool IsOpen() override;
    void Close() override;
    bool Failed() override;
    void SetFailed() override;

    const std::string& Bytes() const { return sDaten; }

private:
    std::string sDaten;
    bool bOffen = true;
    bool bFehler = false;
};

// Reading stream over a copy of a byte string.
class CXMemoryL : public CXBinOStream
{
public:
    explicit CXMemoryL(std::string bytes);

    void Transfer(void* data, std::int64_t count) override;
    bool IsOpen() override;
    void Close() override;
    bool Failed() override;
    std::int64_t BytesLeft() override;
    void SetFailed() override;

private:
    std::string sDaten;
    std::size_t lPos = 0;
    bool bOffen = true;
    bool bFehler = false;
};

// ---------------------------------------------------------------------------
// Owned objects and lists of owned objects.

// Writes an owned object: int32 1, the object's tag, its fields; or int32 0
// for null.
void SchreibeObjekt(CXBinOStream& ar, CXObjekt* obj);

// Reads the head of an owned-object entry: the flag and, when it is 1, the
// tag. True when an object's fields follow.
bool LiesObjektKopf(CXBinOStream& ar, std::string& tag);

// Creates an object for a tag through the class factory. An unknown tag fails
// the stream and gives null.
CXObjekt* ErzeugeObjekt(CXBinOStream& ar, const std::string& tag);

// Creates an object of class T (or derived) for a tag and lets it read its
// fields. An unknown tag, or one naming a class that is not a T, fails the
// stream and gives null.
template <class T>
T* ErzeugeUndLiesObjekt(CXBinOStream& ar, const std::string& tag)
{
    CXObjekt* obj = ErzeugeObjekt(ar, tag);
    if (obj == nullptr)
        return nullptr;
    T* t = dynamic_cast<T*>(obj);
    if (t == nullptr)
    {
        delete obj;
        ar.SetFailed();
        return nullptr;
    }
    t->Lies(ar);
    return t;
}

// Reads an owned object into a member. Flag not 1: nothing more is read and
// the member keeps its value. An existing member reads the fields itself
// (its class is not compared with the tag); otherwise a new object is made
// from the tag and becomes the member.
template <class T>
void LiesObjekt(CXBinOStream& ar, T*& member)
{
    std::string tag;
    if (!LiesObjektKopf(ar, tag))
        return;
    if (member != nullptr)
    {
        member->Lies(ar);
        return;
    }
    if (T* neu = ErzeugeUndLiesObjekt<T>(ar, tag))
        member = neu;
}

// Writes a list of owned objects: int32 count, then one owned-object entry
// per element (null elements as int32 0).
template <class Liste>
void SchreibeObjektListe(CXBinOStream& ar, const Liste& liste)
{
    ar.PutInt(static_cast<std::int32_t>(liste.size()));
    for (auto* p : liste)
        SchreibeObjekt(ar, p);
}

// Reads anzahl owned-object entries of class T (the count already read) and
// hands every object read to ablegen, which takes it over. Entries with a
// flag other than 1 hand over nothing. Reading stops when the stream fails
// (count too large, unknown tag or a class that is not a T, early end): an
// entry has no length, so nothing after a bad one can be read in step.
template <class T, class Ablegen>
void LiesObjektEintraege(CXBinOStream& ar, std::int32_t anzahl, Ablegen ablegen)
{
    // Every entry takes at least its four-byte flag.
    if (anzahl <= 0 || ar.Failed() || !ar.CheckCount(anzahl, 4))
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
        T* obj = ErzeugeUndLiesObjekt<T>(ar, tag);
        if (obj == nullptr)
            return;
        ablegen(obj);
    }
}

// Reads a list of owned objects (int32 count, then the entries) and appends
// the objects to liste, which is not emptied first.
template <class Liste>
void LiesObjektListe(CXBinOStream& ar, Liste& liste)
{
    using T = std::remove_pointer_t<typename Liste::value_type>;
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    LiesObjektEintraege<T>(ar, anzahl, [&liste](T* obj) { liste.push_back(obj); });
}
