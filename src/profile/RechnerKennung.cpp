/*
 * Derives the number in the computer identifier from disk and volume serials. Queries read from
 * the sources held in gQuellen. The disk readers store the serial they find in gsSeriennummer,
 * which LiesFestplattenKennung empties first and folds afterwards. BildeRechnerKennung tries the
 * disk first, then the drives c, d and e, and spreads the result with RechnerKennungsZahl.
 */
#include "profile/RechnerKennung.h"

#include <limits>
#include <string>

namespace
{

FestplattenQuellen gQuellen;
// The serial of the source that succeeded.
CXString gsSeriennummer;

} // namespace

void SetzeKennungsQuellen(const FestplattenQuellen& quellen) { gQuellen = quellen; }

const FestplattenQuellen& KennungsQuellen() { return gQuellen; }

const CXString& GelesenerSeriennummerText() { return gsSeriennummer; }

bool LiesKennungSmart()
{
    std::string serie;
    if (!LiesSysfsSerie(gQuellen, serie))
        return false;
    gsSeriennummer = CXString(serie);
    return true;
}

bool LiesKennungScsi()
{
    std::string serie;
    if (!LiesUdevSerie(gQuellen, serie))
        return false;
    gsSeriennummer = CXString(serie);
    return true;
}

bool LiesKennungPorts() { return false; }

CXString SeriennummerAusKennung(const int* aKennung)
{
    char text[21] = {};
    for (int k = 0; k < 10; ++k)
    {
        const unsigned wort = static_cast<unsigned>(aKennung[10 + k]);
        // Each word holds two characters, high byte first; text[20] stays 0 as the terminator.
        text[2 * k] = static_cast<char>((wort >> 8) & 0xFF);
        text[2 * k + 1] = static_cast<char>(wort & 0xFF);
    }
    for (int i = 19; i >= 1 && text[i] == ' '; --i)
        text[i] = 0;
    return CXString(text);
}

int FalteSeriennummer(const CXString& sSerie)
{
    const std::string& text = sSerie.Std();
    std::size_t i = text.compare(0, 4, "WD-W") == 0 ? 4 : 0;
    std::uint64_t acc = 0;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == ' ' || c == '-')
            continue;
        std::uint64_t ziffer = 0;
        if (c >= '0' && c <= '9')
            ziffer = static_cast<std::uint64_t>(c - '0');
        else if (c >= 'A' && c <= 'Z')
            ziffer = static_cast<std::uint64_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'z')
            ziffer = static_cast<std::uint64_t>(c - 'a' + 10);
        // Example: "AB-1" gives 10, then 111, skips the dash, then 1111; since that is
        // non-negative, the result is 1111 & 0x0FFFFFFF = 1111.
        acc = acc * 10u + ziffer;
    }
    if (static_cast<std::int64_t>(acc) < 0)
        return static_cast<int>(static_cast<std::uint32_t>(acc));
    return static_cast<int>(acc & 0x0FFFFFFFu);
}

int LiesFestplattenKennung()
{
    // Emptied first so that a failure leaves no serial from an earlier call; the && chain stops at
    // the first source that succeeds.
    gsSeriennummer.Empty();
    if (!LiesKennungSmart() && !LiesKennungScsi() && !LiesKennungPorts())
        return 0;
    return FalteSeriennummer(gsSeriennummer);
}

int LiesLaufwerksSeriennummer(const char* sWurzel)
{
    static const char* const wurzeln[] = {"c:/", "d:/", "e:/"};
    if (!sWurzel)
        return 0;
    for (int i = 0; i < 3; ++i)
        if (std::string(sWurzel) == wurzeln[i])
            return static_cast<int>(LiesDateisystemKennung(gQuellen.aLaufwerke[i]));
    return 0;
}

std::int32_t RechnerKennungsZahl(std::int32_t v)
{
    std::uint32_t u = static_cast<std::uint32_t>(v == 0 ? 1 : v);
    // Example: a seed of 0 becomes 1 and is multiplied six times, giving 23^6 = 148035889. A
    // negative seed such as -5 is already large as unsigned, so it skips the loop and returns 5.
    while (u < 100000000u)
        u *= 23u;
    const std::int32_t s = static_cast<std::int32_t>(u);
    // Negating this value would overflow.
    if (s == std::numeric_limits<std::int32_t>::min())
        return s;
    return s < 0 ? -s : s;
}

CXString BildeRechnerKennung()
{
    int v = LiesFestplattenKennung();
    if (v == 0)
        v = LiesLaufwerksSeriennummer("c:/");
    if (v == 0)
        v = LiesLaufwerksSeriennummer("d:/");
    if (v == 0)
        v = LiesLaufwerksSeriennummer("e:/");
    CXString kennung;
    kennung.Format("#%d", RechnerKennungsZahl(v));
    return kennung;
}
