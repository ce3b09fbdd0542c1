#include "profile/RechnerKennung.h"

#include "platform/Festplatte.h"

#include <limits>

int FalteSeriennummer(const char* sText, int lLaenge)
{
    std::uint32_t v = 0;
    for (int i = 0; i < lLaenge; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sText[i]);
        if (c <= ' ')
            continue;
        v = v * 31u + c;
    }
    return static_cast<int>(v);
}

int FestplattenKennungAus(const std::vector<std::string>& vSerien)
{
    for (const std::string& text : vSerien)
    {
        const int v = FalteSeriennummer(text.data(), static_cast<int>(text.size()));
        if (v != 0)
            return v;
    }
    return 0;
}

int LiesFestplattenKennung() { return FestplattenKennungAus(LiesFestplattenSerien()); }

int LiesLaufwerksSeriennummer(const char*) { return 0; }

std::int32_t RechnerKennungsZahl(std::int32_t v)
{
    std::uint32_t u = static_cast<std::uint32_t>(v == 0 ? 1 : v);
    while (u < 100000000u)
        u *= 23u;
    const std::int32_t s = static_cast<std::int32_t>(u);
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
