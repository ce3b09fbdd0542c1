#pragma once
// The text type of every interface: a byte string (Windows-1252, one byte per
// glyph) with its byte count kept in lLaenge.

#include "foundation/CXObjekt.h"

#include <cstdarg>
#include <string>

class CXString : public CXObjekt
{
public:
    CXString();
    CXString(const char* sz);
    CXString(const char* bytes, int count);
    CXString(const std::string& bytes);
    CXString(const CXString& other);
    ~CXString() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Sets the tag and empties the text.
    void Init();
    // Empties the text; the tag stays.
    void Empty();

    int GetLength() const { return lLaenge; }
    bool IsEmpty() const { return lLaenge == 0; }
    // Zero-terminated bytes, valid until the text next changes.
    const char* GetBuffer() const { return sWert.c_str(); }
    const std::string& Std() const { return sWert; }
    // Byte i, or the last byte for i beyond the text.
    char& operator[](int i);
    char operator[](int i) const;

    void Assign(const CXString& other);
    CXString& operator=(const CXString& other);
    CXString& operator=(const char* sz);
    int Append(const CXString& other);
    CXString& operator+=(const CXString& other);
    CXString& operator+=(char c);
    CXString operator+(const CXString& other) const;

    int Compare(const CXString& other) const;
    bool Equals(const CXString& other) const;
    bool operator==(const CXString& other) const { return Equals(other); }
    bool operator!=(const CXString& other) const { return !Equals(other); }
    bool operator==(const char* sz) const;
    bool operator!=(const char* sz) const { return !Equals(CXString(sz)); }
    bool operator<(const CXString& other) const { return Compare(other) < 0; }
    int CompareNoCase(const CXString& other) const;
    bool EqualsNoCase(const CXString& other) const { return CompareNoCase(other) == 0; }

    CXString Left(int n) const;
    CXString Right(int n) const;
    CXString Mid(int start, int count = -1) const;
    CXString LeftOf(const CXString& sub) const;
    int Find(const CXString& sub, int start = 0) const;

    CXString MakeLower();
    CXString MakeUpper();
    CXString TrimLeft();
    CXString TrimRight();
    CXString Trim();
    void Delete(int start, int count);
    int Remove(char c);
    void Insert(int pos, const CXString& text, int count);
    int Replace(const CXString& oldText, const CXString& newText);

    CXString GetField(int n, const CXString& sep, const CXString& src = CXString()) const;

    // The leading decimal number (point as separator); 0 when there is none,
    // hexadecimal numbers, "inf" and "nan" included.
    double ToDouble() const;
    float ToFloat() const;
    // The leading decimal integer as strtoll reads it in the "C" locale
    // (leading white space and a sign allowed), held at the 64-bit limits;
    // 0 when there is none.
    long long ToLongLong() const;
    // The same, held at the 32-bit limits.
    int ToInt() const;
    int ToIntMid(int start, int count) const;

    // Longest result that Format keeps (1 MiB).
    static constexpr int klMaxFormatLaenge = 1 << 20;

    // printf formatting in the "C" locale. "%ld"/"%lu"/"%lx" take 32-bit
    // values as on the system's original platform; "%s" takes zero-terminated
    // bytes. An empty format gives the empty text; a result is kept whole up
    // to klMaxFormatLaenge bytes, a longer one gives the empty text.
    void Format(const char* fmt, ...);
    void FormatV(const char* fmt, va_list args);

private:
    void Sync() { lLaenge = static_cast<int>(sWert.size()); }

    std::string sWert;
    int lLaenge = 0;
};

CXString operator+(const char* sz, const CXString& s);
bool operator==(const char* sz, const CXString& s);

// Current local date and time in one of fifteen forms (0..14), German names.
CXString DatumZeitText(int index);
// A number shortened with thousands suffixes ("1.5T", "15TT").
CXString ZahlKurzText(double value, int decimals);
