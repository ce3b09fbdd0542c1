/*
 * Implements a byte string held in the std::string sWert, with its length mirrored in lLaenge,
 * which the cutting and searching methods test positions against. Methods that change the length
 * end with Sync or set lLaenge themselves. Comparisons run byte by byte up to the first zero byte
 * and fold case for ASCII letters only. Number parsing and formatting run under a C locale, and
 * formats first pass through PortableFormat, which caps widths and fixes the argument widths of
 * integer conversions. Free helpers build German date and time texts, and short number texts with
 * a repeated thousands suffix.
 */
#include "foundation/CXString.h"

#include "foundation/CXBinOStream.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <locale.h>
#include <vector>

namespace
{

// Conversions always read and write the decimal point, whatever the process
// locale says.
locale_t CLocale()
{
    // The locale is created once, on the first call, and never freed; every later conversion uses
    // the same handle. A null base makes newlocale build a fresh locale.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

bool IsAsciiUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
// Only A to Z are folded; bytes of 128 and above stay as they are.
unsigned char FoldLower(unsigned char c) { return IsAsciiUpper(c) ? static_cast<unsigned char>(c + 32) : c; }

// Width and precision numbers above the longest result kept are cut to one
// more than it: the result is then too long either way (or, for "%.Ns", the
// same), and the run-time library never builds a field of gigabytes.
std::string BegrenzteZahlen(const std::string& feld)
{
    std::string out;
    std::size_t i = 0;
    while (i < feld.size())
    {
        if (feld[i] < '0' || feld[i] > '9')
        {
            out += feld[i++];
            continue;
        }
        const std::size_t anfang = i;
        long long wert = 0;
        for (; i < feld.size() && feld[i] >= '0' && feld[i] <= '9'; ++i)
            wert = std::min<long long>(wert * 10 + (feld[i] - '0'), CXString::klMaxFormatLaenge + 1LL);
        // A number within the limit is copied digit for digit, and '.' and '*' pass through
        // unchanged. A longer one, such as a width of twenty nines, becomes klMaxFormatLaenge + 1.
        if (wert > CXString::klMaxFormatLaenge)
            out += std::to_string(CXString::klMaxFormatLaenge + 1LL);
        else
            out.append(feld, anfang, i - anfang);
    }
    return out;
}

// The system's formats were written for a platform whose long is 32 bits:
// "%ld" takes an int there. Drop the single 'l' of integer conversions so the
// argument is read with its real width; "%n" never writes.
std::string PortableFormat(const char* fmt)
{
    std::string out;
    for (const char* p = fmt; *p; ++p)
    {
        if (*p != '%')
        {
            out += *p;
            continue;
        }
        std::string umwandlung = "%";
        ++p;
        // A doubled percent sign is copied as is and takes no argument.
        if (*p == '%')
        {
            out += "%%";
            continue;
        }
        while (*p && std::string("-+ #0'").find(*p) != std::string::npos)
            umwandlung += *p++;
        std::string breite;
        // Width and precision are gathered together as digits, stars and points in any order, then
        // capped by BegrenzteZahlen.
        while (*p && ((*p >= '0' && *p <= '9') || *p == '*' || *p == '.'))
            breite += *p++;
        umwandlung += BegrenzteZahlen(breite);
        std::string len;
        while (*p && std::string("hlLqjzt").find(*p) != std::string::npos)
            len += *p++;
        // A conversion cut off by the end of the format is copied unchanged. The break is needed
        // because p already sits on the terminator, and the loop's ++p would step past it.
        if (!*p)
        {
            out += umwandlung + len;
            break;
        }
        char conv = *p;
        // "%n" would write through its argument: take the pointer and print
        // nothing, so the conversions after it still get their own values.
        if (conv == 'n')
        {
            out += "%.0s";
            continue;
        }
        bool integer = std::string("diouxXc").find(conv) != std::string::npos;
        // Example: "%5ld" becomes "%5d" and "%lu" becomes "%u". "%lld", "%lf" and "%ls" keep their
        // modifiers, because only a lone l before an integer letter is dropped.
        if (integer && len == "l")
            len.clear();
        out += umwandlung + len + conv;
    }
    return out;
}

} // namespace

// Here the class name comes through the base constructor; the other constructors set it in Init.
CXString::CXString() : CXObjekt("CXString") {}

CXString::CXString(const char* sz)
{
    Init();
    if (sz)
        sWert = sz;
    Sync();
}

CXString::CXString(const char* bytes, int count)
{
    Init();
    // Exactly count bytes are taken, zero bytes included. A null pointer, or a count of zero or
    // less, gives the empty string.
    if (bytes && count > 0)
        sWert.assign(bytes, static_cast<size_t>(count));
    Sync();
}

CXString::CXString(const std::string& bytes)
{
    Init();
    sWert = bytes;
    Sync();
}

CXString::CXString(const CXString& other) : CXObjekt("CXString"), sWert(other.sWert) { Sync(); }

CXString::~CXString() = default;

void CXString::Schreibe(CXBinOStream& ar) { ar.PutString(sWert); }

void CXString::Lies(CXBinOStream& ar)
{
    ar.GetString(sWert);
    Sync();
}

void CXString::Init()
{
    sKlassenName = "CXString";
    sWert.clear();
    lLaenge = 0;
}

void CXString::Empty()
{
    sWert.clear();
    lLaenge = 0;
}

char& CXString::operator[](int i)
{
    // An empty string or a negative index returns this shared static byte. It is reset to zero on
    // each such call, so a write through it lasts only until the next one.
    static char dummy = 0;
    if (lLaenge == 0 || i < 0)
    {
        dummy = 0;
        return dummy;
    }
    // An index past the end is clamped to the last byte; for example, index 7 of "abc" yields 'c'.
    return sWert[static_cast<size_t>(std::min(i, lLaenge - 1))];
}

char CXString::operator[](int i) const
{
    if (lLaenge == 0 || i < 0)
        return 0;
    return sWert[static_cast<size_t>(std::min(i, lLaenge - 1))];
}

void CXString::Assign(const CXString& other)
{
    sWert = other.sWert;
    Sync();
}

CXString& CXString::operator=(const CXString& other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

CXString& CXString::operator=(const char* sz)
{
    // A null pointer assigns the empty string.
    sWert = sz ? sz : "";
    Sync();
    return *this;
}

int CXString::Append(const CXString& other)
{
    sWert += other.sWert;
    Sync();
    return lLaenge;
}

CXString& CXString::operator+=(const CXString& other)
{
    Append(other);
    return *this;
}

CXString& CXString::operator+=(char c)
{
    sWert += c;
    Sync();
    return *this;
}

CXString CXString::operator+(const CXString& other) const
{
    CXString r(*this);
    r.Append(other);
    return r;
}

CXString operator+(const char* sz, const CXString& s)
{
    CXString r(sz);
    r.Append(s);
    return r;
}

// Byte-wise up to the first zero byte, as Equals, without building a
// temporary string.
bool CXString::operator==(const char* sz) const { return std::strcmp(sWert.c_str(), sz != nullptr ? sz : "") == 0; }

bool operator==(const char* sz, const CXString& s) { return s == sz; }

int CXString::Compare(const CXString& other) const
{
    // Byte-wise as unsigned values; a zero byte ends the comparison like the
    // end of the text.
    const unsigned char* a = reinterpret_cast<const unsigned char*>(sWert.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(other.sWert.c_str());
    // c_str ends both strings in a zero byte, so the loop stops at the shorter one; "ab" against
    // "abc" compares 0 with 'c' and returns -1.
    while (*a && *a == *b)
    {
        ++a;
        ++b;
    }
    if (*a == *b)
        return 0;
    return *a < *b ? -1 : 1;
}

bool CXString::Equals(const CXString& other) const { return Compare(other) == 0; }

int CXString::CompareNoCase(const CXString& other) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(sWert.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(other.sWert.c_str());
    while (*a && FoldLower(*a) == FoldLower(*b))
    {
        ++a;
        ++b;
    }
    // Unlike Compare, this returns the difference of the folded bytes, not just -1, 0 or 1.
    return static_cast<int>(FoldLower(*a)) - static_cast<int>(FoldLower(*b));
}

CXString CXString::Left(int n) const
{
    // A negative n turns into a huge unsigned value that is cut to the size, so Left(-1) returns
    // the whole text.
    size_t k = std::min(static_cast<size_t>(static_cast<unsigned>(n)), sWert.size());
    return CXString(sWert.substr(0, k));
}

CXString CXString::Right(int n) const
{
    if (n <= 0)
        return CXString();
    size_t k = std::min(static_cast<size_t>(n), sWert.size());
    return CXString(sWert.substr(sWert.size() - k));
}

CXString CXString::Mid(int start, int count) const
{
    if (count == 0)
        return CXString();
    if (start < 0)
        start = 0;
    // A start beyond the length returns the whole text, while a start equal to the length gives an
    // empty text.
    if (start > lLaenge)
        return *this;
    if (count < 0)
        return CXString(sWert.substr(static_cast<size_t>(start)));
    return CXString(sWert.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

CXString CXString::LeftOf(const CXString& sub) const
{
    // An empty separator gives an empty text, and a separator that is not found gives the whole
    // text.
    if (sub.lLaenge == 0)
        return CXString();
    size_t f = sWert.find(sub.sWert);
    if (f == std::string::npos)
        return *this;
    return CXString(sWert.substr(0, f));
}

int CXString::Find(const CXString& sub, int start) const
{
    if (start < 0 || start > lLaenge)
        return -1;
    if (sub.lLaenge == 0)
        return start;
    size_t f = sWert.find(sub.sWert, static_cast<size_t>(start));
    return f == std::string::npos ? -1 : static_cast<int>(f);
}

CXString CXString::MakeLower()
{
    for (char& c : sWert)
        if (IsAsciiUpper(static_cast<unsigned char>(c)))
            c = static_cast<char>(c + 32);
    // Changes the text in place and also returns a copy of the result.
    return *this;
}

CXString CXString::MakeUpper()
{
    for (char& c : sWert)
        if (IsAsciiLower(static_cast<unsigned char>(c)))
            c = static_cast<char>(c - 32);
    return *this;
}

CXString CXString::TrimLeft()
{
    // Only blanks are removed. A text made only of blanks has no non-blank position and stays
    // unchanged.
    size_t f = sWert.find_first_not_of(' ');
    if (f != std::string::npos)
        sWert.erase(0, f);
    Sync();
    return *this;
}

CXString CXString::TrimRight()
{
    // Blanks are cut first, then line feeds, so "ab \n" loses only its line feed and ends as "ab
    // ".
    size_t f = sWert.find_last_not_of(' ');
    if (f != std::string::npos)
        sWert.erase(f + 1);
    f = sWert.find_last_not_of('\n');
    if (f != std::string::npos)
        sWert.erase(f + 1);
    Sync();
    return *this;
}

CXString CXString::Trim()
{
    size_t f = sWert.find_first_not_of(' ');
    if (f != std::string::npos)
    {
        sWert.erase(0, f);
        sWert.erase(sWert.find_last_not_of(' ') + 1);
    }
    Sync();
    return *this;
}

void CXString::Delete(int start, int count)
{
    if (start < 0 || start > lLaenge)
        return;
    // A negative count becomes huge as unsigned and is cut to the bytes left, so it deletes to the
    // end. A start equal to the length deletes nothing.
    size_t n = std::min(static_cast<size_t>(static_cast<unsigned>(count)), sWert.size() - static_cast<size_t>(start));
    sWert.erase(static_cast<size_t>(start), n);
    Sync();
}

int CXString::Remove(char c)
{
    size_t before = sWert.size();
    sWert.erase(std::remove(sWert.begin(), sWert.end(), c), sWert.end());
    Sync();
    return static_cast<int>(before - sWert.size());
}

void CXString::Insert(int pos, const CXString& text, int count)
{
    if (pos < 0 || count < 0)
        return;
    size_t p = static_cast<size_t>(pos);
    // A position past the end pads with blanks up to pos + count, so the bytes erased next are
    // padding. For example, "ab" with pos 4, count 0 and text "X" becomes "ab  X". Inside the
    // text, count bytes at pos are replaced by the text.
    if (sWert.size() < p)
        sWert.resize(p + static_cast<size_t>(count), ' ');
    if (count > 0)
        sWert.erase(p, static_cast<size_t>(count));
    sWert.insert(p, text.sWert);
    Sync();
}

int CXString::Replace(const CXString& oldText, const CXString& newText)
{
    if (oldText.lLaenge == 0)
        return 0;
    int n = 0;
    size_t at = 0;
    while ((at = sWert.find(oldText.sWert, at)) != std::string::npos)
    {
        sWert.replace(at, oldText.sWert.size(), newText.sWert);
        // The search resumes after the inserted text, so a new text containing the old one cannot
        // loop: "aaa" with "a" replaced by "aa" gives "aaaaaa" and returns 3.
        at += newText.sWert.size();
        ++n;
    }
    Sync();
    return n;
}

CXString CXString::GetField(int n, const CXString& sep, const CXString& src) const
{
    // An empty src means the string itself is split. The separator appended below closes the last
    // field like every other.
    CXString w(src.lLaenge == 0 ? *this : src);
    w.TrimLeft();
    w.TrimRight();
    w += sep;
    CXString result;
    if (w.lLaenge == 0 || n == 0)
        return result;
    int i = 0;
    for (;;)
    {
        int f = sep.lLaenge == 0 ? -1 : w.Find(sep, 0);
        // The search ends with an empty result when no separator is left or one stands at position
        // 0. A negative n never matches and ends the same way.
        if (f <= 0)
            return result;
        ++i;
        if (i == n)
            return w.Left(f);
        w.sWert.erase(0, static_cast<size_t>(f + sep.lLaenge));
        // Runs of separators collapse into one, so "a,,b" split at "," gives "b" for n = 2.
        while (w.sWert.compare(0, sep.sWert.size(), sep.sWert) == 0 && !w.sWert.empty())
            w.sWert.erase(0, sep.sWert.size());
        w.Sync();
    }
}

double CXString::ToDouble() const
{
    // Only a decimal number is taken: white space, a sign, digits with at
    // most one point, and an exponent when digits follow its "e". The
    // run-time library would also read hexadecimal numbers, "inf" and "nan",
    // and a NaN from a data file would spread through the physics.
    const std::string& s = sWert;
    auto ziffer = [&s](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r')))
        ++i;
    const std::size_t anfang = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t ziffern = 0;
    for (; ziffer(i); ++i)
        ++ziffern;
    if (i < s.size() && s[i] == '.')
        for (++i; ziffer(i); ++i)
            ++ziffern;
    // Examples: "  -1.5e3x" reads "-1.5e3" and gives -1500. "1e" drops the bare e and gives 1.
    // ".e5" and "inf" have no digits and give 0, and "0x10" stops at the x and gives 0.
    if (ziffern == 0)
        return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E'))
    {
        std::size_t k = i + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-'))
            ++k;
        if (ziffer(k))
        {
            while (ziffer(k))
                ++k;
            i = k;
        }
    }
    const std::string zahl = s.substr(anfang, i - anfang);
    // Only the checked part is cut out and passed on, so strtod_l cannot read past it.
    return strtod_l(zahl.c_str(), nullptr, CLocale());
}

float CXString::ToFloat() const { return static_cast<float>(ToDouble()); }

// Base 10 only. On overflow strtoll_l saturates at the long long limits, and ToInt then clamps to
// the int range, so "3000000000" gives INT_MAX.
long long CXString::ToLongLong() const { return strtoll_l(sWert.c_str(), nullptr, 10, CLocale()); }

int CXString::ToInt() const { return static_cast<int>(std::clamp<long long>(ToLongLong(), INT_MIN, INT_MAX)); }

int CXString::ToIntMid(int start, int count) const
{
    // A negative start converts the whole text, and a count of 0 converts the rest from start. A
    // start at or past the end gives 0.
    if (start < 0)
        return ToInt();
    if (count < 0)
        return 0;
    if (start >= lLaenge)
        return 0;
    if (count == 0)
        return Mid(start, -1).ToInt();
    return Mid(start, count).ToInt();
}

void CXString::Format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    FormatV(fmt, args);
    va_end(args);
}

void CXString::FormatV(const char* fmt, va_list args)
{
    if (!fmt || !*fmt)
    {
        Empty();
        return;
    }
    // uselocale switches only this thread to the C locale, so "%f" prints a point. The old locale
    // is restored before returning.
    locale_t old = uselocale(CLocale());
    std::string f = PortableFormat(fmt);
    va_list copy;
    // The copy is needed for the second pass, because the first vsnprintf has consumed args.
    va_copy(copy, args);
    std::vector<char> buf(1024);
    int n = std::vsnprintf(buf.data(), buf.size(), f.c_str(), args);
    // A result longer than klMaxFormatLaenge, or a negative return on an encoding error, leaves
    // the string empty. Example, when the limit allows: a 1500-byte result makes the first call
    // return 1500, and the buffer grows to 1501 for the second pass.
    if (n > klMaxFormatLaenge)
        n = 0;
    else if (n >= static_cast<int>(buf.size()))
    {
        buf.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), f.c_str(), copy);
    }
    va_end(copy);
    uselocale(old);
    sWert.assign(buf.data(), n > 0 ? static_cast<size_t>(n) : 0);
    Sync();
}

namespace
{

const char* const kTage[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
const char* const kMonate[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

std::string Zwei(int v)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// German forms of the time conversions the date texts use.
std::string Zeitformat(const char* fmt, const std::tm& t)
{
    std::string out;
    for (const char* p = fmt; *p; ++p)
    {
        // A percent sign standing last in the format is copied as is.
        if (*p != '%' || !p[1])
        {
            out += *p;
            continue;
        }
        ++p;
        switch (*p)
        {
        case 'Y': out += std::to_string(t.tm_year + 1900); break;
        case 'm': out += Zwei(t.tm_mon + 1); break;
        case 'd': out += Zwei(t.tm_mday); break;
        case 'H': out += Zwei(t.tm_hour); break;
        case 'M': out += Zwei(t.tm_min); break;
        case 'S': out += Zwei(t.tm_sec); break;
        case 'X': out += Zwei(t.tm_hour) + ":" + Zwei(t.tm_min) + ":" + Zwei(t.tm_sec); break;
        case 'c':
            out += Zwei(t.tm_mday) + "." + Zwei(t.tm_mon + 1) + "." + std::to_string(t.tm_year + 1900) + " " +
                   Zwei(t.tm_hour) + ":" + Zwei(t.tm_min) + ":" + Zwei(t.tm_sec);
            break;
        // The double modulo keeps the index inside the array even for out-of-range or negative tm
        // fields.
        case 'A': out += kTage[((t.tm_wday % 7) + 7) % 7]; break;
        case 'B': out += kMonate[((t.tm_mon % 12) + 12) % 12]; break;
        // An unknown conversion is copied with its percent sign.
        default:
            out += '%';
            out += *p;
            break;
        }
    }
    return out;
}

} // namespace

CXString DatumZeitText(int index)
{
    static const char* const kFormen[14] = {"%c",
                                            "%Y",
                                            "%m",
                                            "%d",
                                            "%X",
                                            "%A",
                                            "%B",
                                            "%A, %d. %B, %Y, %X",
                                            "%d_%m_%Y_%H_%M_%S",
                                            "%A, %d. %B, %Y",
                                            "%d_%m_%Y",
                                            "%d.%m.%Y",
                                            "%d.%m.%Y %H:%M",
                                            "%Y-%m-%d"};
    // Indexes 0 to 13 choose a form from kFormen. Index 14 gives the seconds since the epoch as a
    // decimal number, and any other index an empty text.
    if (index < 0 || index > 14)
        return CXString();
    std::time_t now = std::time(nullptr);
    if (index == 14)
        return CXString(std::to_string(static_cast<long long>(now)));
    std::tm t{};
    // localtime_r fills t from the local time zone without a shared static buffer.
    localtime_r(&now, &t);
    return CXString(Zeitformat(kFormen[index], t));
}

CXString ZahlKurzText(double value, int decimals)
{
    double d = value < 0 ? -value : value;
    CXString suffix;
    // Infinity would never shrink below the limits; it is printed as it is.
    if (d > 1000 && std::isfinite(d))
    {
        // Example: 2500000 becomes 2500 with suffix T. 12345678 becomes 12345.678, still above
        // 10000, so it goes on to 12.345678 with TT.
        d /= 1000;
        suffix = "T";
        while (d > 10000)
        {
            d /= 1000;
            suffix += 'T';
        }
    }
    if (value < 0)
        d = -d;
    // A negative decimals turns huge as unsigned and is cut to 12, like any count above 12.
    unsigned stellen = static_cast<unsigned>(decimals);
    if (stellen > 12)
        stellen = 12;
    CXString fmt;
    // With 1 decimal this builds "%0.1f%s", so 12.345678 with TT prints "12.3TT".
    fmt.Format("%%0.%df%%s", static_cast<int>(stellen));
    CXString r;
    r.Format(fmt.GetBuffer(), d, suffix.GetBuffer());
    return r;
}
