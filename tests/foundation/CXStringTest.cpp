/*
 * Checks CXString, a byte string whose literals hold one byte per character, and the free helpers
 * ZahlKurzText and DatumZeitText. Tests build values directly and compare them through S, which
 * copies exactly GetLength bytes, so a stale terminator or embedded byte cannot hide a wrong
 * length. The cases pin down how out-of-range positions and counts are clamped, how in-place edits
 * also return their result, how numbers are read as plain decimals with saturation, and how Format
 * keeps results of up to klMaxFormatLaenge bytes and gives the empty text beyond.
 */
#include "foundation/CXString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace
{

// True when text has the shape of pattern: '9' stands for any digit, every
// other character for itself.
bool Shape(const std::string& text, const std::string& pattern)
{
    // Lengths must match first, so "1:05" never has the shape "99:99" while "12:05" does.
    if (text.size() != pattern.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        bool digit = text[i] >= '0' && text[i] <= '9';
        // A '9' in the pattern accepts only a digit; any other pattern character must match itself
        // exactly.
        if (pattern[i] == '9' ? !digit : text[i] != pattern[i])
            return false;
    }
    return true;
}

// Copies by length rather than up to a terminator, so a wrong GetLength shows up in every
// comparison.
std::string S(const CXString& s) { return std::string(s.GetBuffer(), static_cast<size_t>(s.GetLength())); }

TEST(CXStringTest, LiteralsAreSingleByteCp1252)
{
    CXString s("ü");
    ASSERT_EQ(s.GetLength(), 1);
    EXPECT_EQ(static_cast<unsigned char>(s[0]), 0xFC);
    EXPECT_EQ(CXString("Größe").GetLength(), 5);
}

TEST(CXStringTest, TagAndLength)
{
    CXString a;
    // sKlassenName is set by the default and the copy constructor alike.
    EXPECT_EQ(a.sKlassenName, "CXString");
    EXPECT_EQ(a.GetLength(), 0);
    CXString b(a);
    EXPECT_EQ(b.sKlassenName, "CXString");
    // The count argument takes only the first two bytes of "abc".
    CXString c("abc", 2);
    EXPECT_EQ(S(c), "ab");
    c.Init();
    EXPECT_EQ(c.GetLength(), 0);
}

TEST(CXStringTest, IndexOperatorClampsToLastByte)
{
    CXString s("abc");
    EXPECT_EQ(s[0], 'a');
    EXPECT_EQ(s[2], 'c');
    // An index past the end reads the last byte instead of failing, and the same operator gives a
    // writable byte.
    EXPECT_EQ(s[10], 'c');
    s[1] = 'x';
    EXPECT_EQ(S(s), "axc");
}

TEST(CXStringTest, Pieces)
{
    const CXString s("abcdef");
    struct Case
    {
        CXString r;
        const char* want;
    };
    const Case cases[] = {
        {s.Left(3), "abc"},
        {s.Left(10), "abcdef"},
        {s.Left(-1), "abcdef"},
        {s.Right(2), "ef"},
        {s.Right(0), ""},
        {s.Right(9), "abcdef"},
        {s.Mid(2, 3), "cde"},
        {s.Mid(2, -1), "cdef"},
        {s.Mid(6, -1), ""},
        {s.Mid(7, 2), "abcdef"},
        {s.Mid(1, 0), ""},
        {s.Mid(4, 10), "ef"},
        {CXString("key=value").LeftOf("="), "key"},
        {CXString("keyvalue").LeftOf("="), "keyvalue"},
        {CXString("keyvalue").LeftOf(""), ""},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
    {
        EXPECT_EQ(S(cases[i].r), cases[i].want) << "case " << i;
        EXPECT_EQ(cases[i].r.GetLength(), static_cast<int>(std::string(cases[i].want).size()));
    }
}

TEST(CXStringTest, Find)
{
    const CXString s("abcdef");
    EXPECT_EQ(s.Find("cd", 0), 2);
    EXPECT_EQ(s.Find("x", 0), -1);
    // An empty pattern matches at the start position; starts below 0 or past the end give -1, and
    // matches before the start are skipped, so "abab" from 1 finds 2.
    EXPECT_EQ(s.Find("", 3), 3);
    EXPECT_EQ(s.Find("a", 7), -1);
    EXPECT_EQ(s.Find("a", -1), -1);
    EXPECT_EQ(s.Find("a", 1), -1);
    EXPECT_EQ(CXString("abab").Find("ab", 1), 2);
}

TEST(CXStringTest, Trimming)
{
    struct Case
    {
        const char* in;
        int op;
        const char* want;
    }; // op 0 left, 1 right, 2 both
    const Case cases[] = {
        {"   ", 0, "   "},    {"  ab ", 0, "ab "}, {"\tab", 0, "\tab"}, {"abc \n", 1, "abc "},
        {"abc\n ", 1, "abc"}, {"   ", 1, "   "},   {"\n\n", 1, "\n\n"}, {"ab\r\n", 1, "ab\r"},
        {" a b ", 2, "a b"},  {"   ", 2, "   "},   {"a\n", 2, "a\n"},   {"", 2, ""},
    };
    for (const Case& c : cases)
    {
        CXString s(c.in);
        CXString r = c.op == 0 ? s.TrimLeft() : c.op == 1 ? s.TrimRight() : s.Trim();
        // Each trim changes the string in place and returns the same text.
        EXPECT_EQ(S(s), c.want) << "in '" << c.in << "' op " << c.op;
        EXPECT_EQ(S(r), c.want);
        EXPECT_EQ(s.GetLength(), static_cast<int>(std::string(c.want).size()));
    }
}

TEST(CXStringTest, GetField)
{
    struct Case
    {
        int n;
        const char* sep;
        const char* src;
        const char* want;
    };
    const Case cases[] = {
        {2, ",", "a,,b,c", "b"},  {1, ",", ",a", ""},    {3, " ", "  x y z  ", "z"}, {2, ",", "a, b", " b"},
        {0, ",", "a,b", ""},      {4, ",", "a,b,c", ""}, {1, ",", "a", "a"},         {-1, ",", "a,b", ""},
        {3, ",", "a,b,c\n", "c"}, {1, "", "abc", ""},    {2, "::", "a::::b", "b"},
    };
    CXString any;
    for (const Case& c : cases)
        EXPECT_EQ(S(any.GetField(c.n, c.sep, c.src)), c.want) << c.n << " of '" << c.src << "'";
    CXString own("p;q");
    // Without a source argument the string's own text is split.
    EXPECT_EQ(S(own.GetField(2, ";")), "q");
}

TEST(CXStringTest, ChangesInPlace)
{
    CXString r("aaaa");
    // Replace scans left to right, never rescanning inserted text, and returns the count: "aaaa"
    // becomes "aa" after two replacements, and "." to ".." does not loop.
    EXPECT_EQ(r.Replace("aa", "a"), 2);
    EXPECT_EQ(S(r), "aa");
    CXString r2("a.b.c");
    EXPECT_EQ(r2.Replace(".", ".."), 2);
    EXPECT_EQ(S(r2), "a..b..c");

    struct Ins
    {
        const char* in;
        int pos;
        const char* text;
        int count;
        const char* want;
    };
    const Ins ins[] = {
        {"abc", 5, "xy", 2, "abc  xy"}, {"abc", 1, "xy", 0, "axybc"}, {"abcd", 1, "xy", 2, "axyd"},
        {"abc", 2, "xyz", 3, "abxyz"},  {"abc", 3, "x", 0, "abcx"},
    };
    for (const Ins& c : ins)
    {
        CXString s(c.in);
        s.Insert(c.pos, c.text, c.count);
        EXPECT_EQ(S(s), c.want) << c.in << " at " << c.pos;
        EXPECT_EQ(s.GetLength(), static_cast<int>(std::string(c.want).size()));
    }

    CXString d("abcd");
    d.Delete(1, 2);
    EXPECT_EQ(S(d), "ad");
    CXString d2("abcd");
    // A count of -1 deletes to the end; a start equal to the length deletes nothing.
    d2.Delete(1, -1);
    EXPECT_EQ(S(d2), "a");
    CXString d3("abcd");
    d3.Delete(4, 3);
    EXPECT_EQ(S(d3), "abcd");

    CXString b("banana");
    // Remove deletes every copy of the byte and returns how many it removed.
    EXPECT_EQ(b.Remove('a'), 3);
    EXPECT_EQ(S(b), "bnn");
    EXPECT_EQ(b.GetLength(), 3);
}

TEST(CXStringTest, CaseFoldsAsciiOnly)
{
    CXString s("Äpfel und Birnen");
    s.MakeUpper();
    // Only ASCII letters change case; bytes above 127 pass through unchanged, so no
    // case-insensitive match exists between the two umlauts.
    EXPECT_EQ(S(s), std::string("ÄPFEL UND BIRNEN"));
    CXString u("ÜBER");
    EXPECT_EQ(S(u.MakeLower()), std::string("Über"));
    EXPECT_EQ(CXString("ABC").CompareNoCase("abc"), 0);
    EXPECT_TRUE(CXString("Ab").EqualsNoCase("aB"));
    EXPECT_FALSE(CXString("Ä").EqualsNoCase("ä"));
    EXPECT_LT(CXString("abc").CompareNoCase("ABD"), 0);
}

TEST(CXStringTest, Compare)
{
    // Compare returns exactly -1, 0 or 1, orders a prefix first, and compares bytes as unsigned,
    // so a byte above 127 sorts after 'z'.
    EXPECT_EQ(CXString("abc").Compare("abd"), -1);
    EXPECT_EQ(CXString("abd").Compare("abc"), 1);
    EXPECT_EQ(CXString("abc").Compare("abc"), 0);
    EXPECT_EQ(CXString("ab").Compare("abc"), -1);
    EXPECT_EQ(CXString("ä").Compare("z"), 1);
    EXPECT_TRUE(CXString("x") == "x");
    EXPECT_TRUE("x" == CXString("x"));
    EXPECT_TRUE(CXString("x") != CXString("X"));
    EXPECT_EQ(S("ab" + CXString("cd")), "abcd");
    CXString j("ab");
    // Append returns the new length.
    EXPECT_EQ(j.Append("cd"), 4);
    EXPECT_EQ(S(j + CXString("e")), "abcde");
}

TEST(CXStringTest, Numbers)
{
    EXPECT_EQ(CXString("12345").ToIntMid(1, 2), 23);
    // A count of 0 reads to the end, a negative start reads the whole text, and a negative count
    // or a start at the end give 0.
    EXPECT_EQ(CXString("12345").ToIntMid(1, 0), 2345);
    EXPECT_EQ(CXString("12345").ToIntMid(-1, 2), 12345);
    EXPECT_EQ(CXString("12345").ToIntMid(1, -1), 0);
    EXPECT_EQ(CXString("12345").ToIntMid(5, 0), 0);
    // ToInt skips leading spaces, stops at the first non-digit and saturates at INT_MAX or INT_MIN
    // instead of wrapping.
    EXPECT_EQ(CXString("  -17abc").ToInt(), -17);
    EXPECT_EQ(CXString("x").ToInt(), 0);
    EXPECT_EQ(CXString("99999999999").ToInt(), INT_MAX);
    EXPECT_EQ(CXString("-99999999999").ToInt(), INT_MIN);
    EXPECT_DOUBLE_EQ(CXString(" 2.5e3xyz").ToDouble(), 2500.0);
    // Only '.' is a decimal point, so parsing stops at the comma.
    EXPECT_DOUBLE_EQ(CXString("3,5").ToDouble(), 3.0);
    EXPECT_DOUBLE_EQ(CXString("").ToDouble(), 0.0);
    EXPECT_FLOAT_EQ(CXString("0.25").ToFloat(), 0.25f);
}

TEST(CXStringTest, OnlyDecimalNumbersAreRead)
{
    struct Fall
    {
        const char* text;
        double wert;
    } faelle[] = {
        {"0x1A", 0.0}, {"0X1p3", 0.0},    {"INFO", 0.0},      {"infinity", 0.0}, {"-inf", 0.0},
        {"nano", 0.0}, {"NAN(123)", 0.0}, {".", 0.0},         {"-.e5", 0.0},     {"e5", 0.0},
        {"+", 0.0},    {"\t\n 7", 7.0},   {"-.5", -0.5},      {"5.", 5.0},       {"1e", 1.0},
        {"1e+", 1.0},  {"2E-2x", 0.02},   {"+3.5e1.5", 35.0}, {"12.5.6", 12.5},  {"1.5 e3", 1.5},
    };
    for (const Fall& f : faelle)
    {
        const double d = CXString(f.text).ToDouble();
        EXPECT_TRUE(std::isfinite(d)) << f.text;
        EXPECT_DOUBLE_EQ(d, f.wert) << f.text;
        EXPECT_FLOAT_EQ(CXString(f.text).ToFloat(), static_cast<float>(f.wert)) << f.text;
    }
    for (const char* text : {"0x1A", "infinity", "nan", " +0x7fffffff", "INT_MAX"})
        EXPECT_EQ(CXString(text).ToInt(), 0) << text;
    // ToInt reads no exponent, so "12e3" stops at 12.
    EXPECT_EQ(CXString("12e3").ToInt(), 12);
}

TEST(CXStringTest, FormatKeepsResultsUpToOneMebibyte)
{
    CXString s;
    s.Format("%d-%s-%.2f", 7, "x", 1.5);
    EXPECT_EQ(S(s), "7-x-1.50");
    // Lengths around common buffer sizes and up to the limit itself are all kept whole.
    for (int n : {1024, 2048, 4095, 4096, 10000, CXString::klMaxFormatLaenge})
    {
        std::string big(static_cast<size_t>(n), 'q');
        s.Format("%s", big.c_str());
        EXPECT_EQ(s.GetLength(), n);
        EXPECT_EQ(S(s), big);
    }
    const std::string zuGross(static_cast<size_t>(CXString::klMaxFormatLaenge) + 1, 'q');
    s = "alt";
    s.Format("%s", zuGross.c_str());
    // One byte over the limit clears the result instead of truncating it.
    EXPECT_EQ(s.GetLength(), 0);

    // Huge widths and precisions give the empty text without building the field.
    s.Format("%1048576d", 5);
    // A field width equal to the limit fills it exactly, with the digit in the last byte.
    EXPECT_EQ(s.GetLength(), CXString::klMaxFormatLaenge);
    EXPECT_EQ(s[CXString::klMaxFormatLaenge - 1], '5');
    // Widths or precisions above the limit, including ones that overflow an int, give the empty
    // text.
    for (const char* fmt : {"%1048577d", "%999999999d", "%.999999999d", "x%99999999999999999999dy", "%-2000000d"})
    {
        s = "alt";
        s.Format(fmt, 5);
        EXPECT_EQ(s.GetLength(), 0) << fmt;
    }
    for (const char* fmt : {"%.999999999f", "%999999999.3f", "%.0999999999e"})
    {
        s = "alt";
        s.Format(fmt, 1.0);
        EXPECT_EQ(s.GetLength(), 0) << fmt;
    }
    // A precision only limits a text: a huge one keeps a short text whole.
    s.Format("<%.999999999s>", "abc");
    EXPECT_EQ(S(s), "<abc>");
    s.Format("%.999999999g", 0.5);
    EXPECT_EQ(S(s), "0.5");
    s = "keep";
    // An empty format or an empty result clears the old text and keeps the class tag.
    s.Format("");
    EXPECT_EQ(s.GetLength(), 0);
    s.Format("%s", "");
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(s.sKlassenName, "CXString");
}

TEST(CXStringTest, FormatReadsLongConversionsAs32Bit)
{
    CXString s;
    // The l modifier reads a 32-bit int argument, so plain int values are passed and INT_MIN
    // prints in full.
    s.Format("%ld|%lu|%lx|%5ld|%ld", -5, 4000000000u, 255u, 42, INT_MIN);
    EXPECT_EQ(S(s), "-5|4000000000|ff|   42|-2147483648");
    s.Format("%lf %%", 0.5);
    EXPECT_EQ(S(s), "0.500000 %");
    int ignored = 0;
    // %n writes nothing to its argument and adds nothing to the output, so ignored stays 0.
    s.Format("a%nb%d", &ignored, 5);
    EXPECT_EQ(S(s), "ab5");
    EXPECT_EQ(ignored, 0);
}

TEST(CXStringTest, ZahlKurzText)
{
    struct Case
    {
        double v;
        int dec;
        const char* want;
    };
    const Case cases[] = {
        {999, 1, "999.0"},     {1000, 0, "1000"},         {1500, 1, "1.5T"},         {15000000, 0, "15TT"},
        {-2500, 2, "-2.50T"},  {5, 20, "5.000000000000"}, {5, -1, "5.000000000000"}, {10000001, 0, "10TT"},
        {1e13, 0, "10000TTT"}, {10000000, 0, "10000T"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(ZahlKurzText(c.v, c.dec)), c.want) << c.v;
    // Values that no division can shrink end at once.
    EXPECT_EQ(S(ZahlKurzText(INFINITY, 1)), "inf");
    EXPECT_EQ(S(ZahlKurzText(-INFINITY, 0)), "-inf");
    EXPECT_EQ(S(ZahlKurzText(NAN, 0)), "nan");
}

TEST(CXStringTest, DatumZeitText)
{
    // Form numbers outside the known range, such as 15 or -1, give the empty text.
    EXPECT_EQ(DatumZeitText(15).GetLength(), 0);
    EXPECT_EQ(DatumZeitText(-1).GetLength(), 0);
    // The clock is live, so each form is checked by its shape only.
    EXPECT_TRUE(Shape(S(DatumZeitText(13)), "9999-99-99")) << S(DatumZeitText(13));
    EXPECT_TRUE(Shape(S(DatumZeitText(11)), "99.99.9999"));
    EXPECT_TRUE(Shape(S(DatumZeitText(8)), "99_99_9999_99_99_99"));
    EXPECT_TRUE(Shape(S(DatumZeitText(12)), "99.99.9999 99:99"));
    EXPECT_TRUE(Shape(S(DatumZeitText(4)), "99:99:99"));
    const std::string sekunden = S(DatumZeitText(14));
    // Form 14 is all digits, at least ten of them.
    EXPECT_TRUE(sekunden.size() >= 10 && Shape(sekunden, std::string(sekunden.size(), '9'))) << sekunden;
    const std::string tag = S(DatumZeitText(5));
    const char* tage[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    bool known = false;
    for (const char* t : tage)
        known = known || tag == t;
    EXPECT_TRUE(known) << tag;
    // Form 9 is "<day>, <dd>. <month>, <yyyy>"
    EXPECT_EQ(S(DatumZeitText(9)).find(tag + ", "), 0u);
}

} // namespace
