/*
 * Encodes and decodes the archive format: every number goes as fixed-width little-endian bytes
 * through the virtual Transfer, which each stream class implements for a file or a string, writing
 * or reading. A failed read fills its buffer with zeros and sets a sticky error, so later reads
 * yield zeros and callers can test Failed once after a group of fields. Owned objects go as a
 * flag, their class tag and their own fields, and reading them back creates the object by tag.
 */
#include "foundation/CXBinOStream.h"

#include "platform/Dateisystem.h"

#include <cstring>
#include <new>

// ---------------------------------------------------------------------------
// CXBinOStream

CXBinOStream::~CXBinOStream() = default;

bool CXBinOStream::IsOpen() { return false; }

void CXBinOStream::Close() {}

// A bare stream moves no bytes, so it reports itself failed.
bool CXBinOStream::Failed() { return true; }

// -1 means the size is unknown, which lets CheckCount and GetString pass their size tests.
std::int64_t CXBinOStream::BytesLeft() { return -1; }

void CXBinOStream::SetFailed() {}

bool CXBinOStream::CheckCount(std::int32_t count, std::int64_t minBytesEach)
{
    if (count <= 0)
        return true;
    const std::int64_t rest = BytesLeft();
    if (rest < 0 || minBytesEach <= 0)
        return true;
    // Dividing avoids overflowing count times size: with 10 bytes left and 4 per entry, 10 / 4 =
    // 2, so 2 entries pass and 3 fail the stream.
    if (static_cast<std::int64_t>(count) <= rest / minBytesEach)
        return true;
    SetFailed();
    return false;
}

CXBinOStream& CXBinOStream::PutByte(int value)
{
    unsigned char b = static_cast<unsigned char>(value & 0xFF);
    Transfer(&b, 1);
    return *this;
}

CXBinOStream& CXBinOStream::PutBool(bool value) { return PutByte(value ? 1 : 0); }

CXBinOStream& CXBinOStream::PutUInt(std::uint32_t value)
{
    unsigned char b[4];
    // Least significant byte first: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFFu);
    Transfer(b, 4);
    return *this;
}

// Two's complement bits, so -1 goes out as FF FF FF FF.
CXBinOStream& CXBinOStream::PutInt(std::int32_t value) { return PutUInt(static_cast<std::uint32_t>(value)); }

CXBinOStream& CXBinOStream::PutDouble(double value)
{
    std::uint64_t bits = 0;
    static_assert(sizeof(bits) == sizeof(value));
    std::memcpy(&bits, &value, sizeof(bits));
    unsigned char b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFFu);
    Transfer(b, 8);
    return *this;
}

CXBinOStream& CXBinOStream::PutString(std::string bytes)
{
    // Length prefix, then the raw bytes with no terminator.
    PutInt(static_cast<std::int32_t>(bytes.size()));
    if (!bytes.empty())
        Transfer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    return *this;
}

CXBinOStream& CXBinOStream::GetByte(std::uint8_t& value)
{
    unsigned char b = 0;
    Transfer(&b, 1);
    value = b;
    return *this;
}

CXBinOStream& CXBinOStream::GetBool(bool& value)
{
    std::uint8_t b = 0;
    GetByte(b);
    value = b != 0;
    return *this;
}

CXBinOStream& CXBinOStream::GetUInt(std::uint32_t& value)
{
    unsigned char b[4] = {0, 0, 0, 0};
    Transfer(b, 4);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(b[i]) << (8 * i);
    value = v;
    return *this;
}

CXBinOStream& CXBinOStream::GetInt(std::int32_t& value)
{
    std::uint32_t v = 0;
    GetUInt(v);
    value = static_cast<std::int32_t>(v);
    return *this;
}

CXBinOStream& CXBinOStream::GetDouble(double& value)
{
    unsigned char b[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    Transfer(b, 8);
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(b[i]) << (8 * i);
    std::memcpy(&value, &bits, sizeof(value));
    return *this;
}

CXBinOStream& CXBinOStream::GetString(std::string& value)
{
    std::int32_t n = 0;
    GetInt(n);
    if (Failed())
        return *this;
    if (n < 0)
    {
        SetFailed();
        return *this;
    }
    const std::int64_t rest = BytesLeft();
    // Checked before allocating, so a corrupt length larger than the remaining data allocates
    // nothing.
    if (rest >= 0 && static_cast<std::int64_t>(n) > rest)
    {
        SetFailed();
        return *this;
    }
    // A zero-filled block two bytes longer than the text, as the archive
    // format has always been read; the text ends at its first zero byte.
    const std::size_t groesse = static_cast<std::size_t>(n) + 2;
    char* block = new (std::nothrow) char[groesse]();
    if (block == nullptr)
    {
        SetFailed();
        return *this;
    }
    Transfer(block, n);
    if (!Failed())
        value.assign(block, ::strnlen(block, static_cast<std::size_t>(n)));
    delete[] block;
    return *this;
}

// ---------------------------------------------------------------------------
// CXArchiveL

CXArchiveL::CXArchiveL(const std::string& path)
{
    // Only regular files are read, and a named pipe in place of the file
    // does not block.
    pDatei = Dateisystem::OeffneDateiLesend(path, lGroesse);
    if (pDatei == nullptr)
        bFehler = true;
}

CXArchiveL::~CXArchiveL()
{
    if (pDatei != nullptr)
        std::fclose(pDatei);
}

void CXArchiveL::Transfer(void* data, std::int64_t count)
{
    if (count < 0 || (count > 0 && data == nullptr))
    {
        bFehler = true;
        return;
    }
    if (count == 0)
        return;
    const std::size_t n = static_cast<std::size_t>(count);
    // Refusing a read past the known size keeps lPos within lGroesse.
    if (pDatei == nullptr || bFehler || count > lGroesse - lPos)
    {
        bFehler = true;
        std::memset(data, 0, n);
        return;
    }
    const std::size_t gelesen = std::fread(data, 1, n, pDatei);
    lPos += static_cast<std::int64_t>(gelesen);
    if (gelesen != n)
    {
        // The file shrank under us or the read failed.
        bFehler = true;
        std::memset(data, 0, n);
    }
}

bool CXArchiveL::IsOpen() { return pDatei != nullptr; }

void CXArchiveL::Close()
{
    if (pDatei == nullptr)
        return;
    std::fclose(pDatei);
    pDatei = nullptr;
}

bool CXArchiveL::Failed() { return bFehler; }

std::int64_t CXArchiveL::BytesLeft()
{
    // A failed or closed stream has nothing left, so count checks fail as well.
    if (pDatei == nullptr || bFehler)
        return 0;
    return lGroesse - lPos;
}

void CXArchiveL::SetFailed() { bFehler = true; }

// ---------------------------------------------------------------------------
// CXMemoryS

void CXMemoryS::Transfer(void* data, std::int64_t count)
{
    // Writing after Close fails the stream.
    if (count < 0 || (count > 0 && data == nullptr) || (!bOffen && count > 0))
    {
        bFehler = true;
        return;
    }
    if (bFehler || count == 0)
        return;
    sDaten.append(static_cast<const char*>(data), static_cast<std::size_t>(count));
}

bool CXMemoryS::IsOpen() { return bOffen; }

void CXMemoryS::Close() { bOffen = false; }

bool CXMemoryS::Failed() { return bFehler; }

void CXMemoryS::SetFailed() { bFehler = true; }

// ---------------------------------------------------------------------------
// CXMemoryL

CXMemoryL::CXMemoryL(std::string bytes) : sDaten(std::move(bytes)) {}

void CXMemoryL::Transfer(void* data, std::int64_t count)
{
    if (count < 0 || (count > 0 && data == nullptr))
    {
        bFehler = true;
        return;
    }
    if (count == 0)
        return;
    const std::size_t n = static_cast<std::size_t>(count);
    // lPos never exceeds the data size, so the subtraction cannot wrap.
    if (!bOffen || bFehler || n > sDaten.size() - lPos)
    {
        bFehler = true;
        std::memset(data, 0, n);
        return;
    }
    std::memcpy(data, sDaten.data() + lPos, n);
    lPos += n;
}

bool CXMemoryL::IsOpen() { return bOffen; }

void CXMemoryL::Close() { bOffen = false; }

bool CXMemoryL::Failed() { return bFehler; }

std::int64_t CXMemoryL::BytesLeft()
{
    if (!bOffen || bFehler)
        return 0;
    return static_cast<std::int64_t>(sDaten.size() - lPos);
}

void CXMemoryL::SetFailed() { bFehler = true; }

// ---------------------------------------------------------------------------
// Owned objects

void SchreibeObjekt(CXBinOStream& ar, CXObjekt* obj)
{
    if (obj == nullptr)
    {
        // Flag 0 marks a missing object: LiesObjektKopf then reports no header and the reader
        // keeps its member.
        ar.PutInt(0);
        return;
    }
    ar.PutInt(1);
    ar.PutString(obj->sKlassenName);
    obj->Schreibe(ar);
}

bool LiesObjektKopf(CXBinOStream& ar, std::string& tag)
{
    std::int32_t flag = 0;
    ar.GetInt(flag);
    // False both for a flag other than 1 and on failure, and callers tell the two apart with
    // Failed.
    if (ar.Failed() || flag != 1)
        return false;
    ar.GetString(tag);
    return !ar.Failed();
}

CXObjekt* ErzeugeObjekt(CXBinOStream& ar, const std::string& tag)
{
    CXObjekt* obj = CXObjekt::CreateByName(tag);
    if (obj == nullptr)
        ar.SetFailed(); // the unknown object's fields cannot be skipped
    return obj;
}
