#include "profile/RechnerKennung.h"

#include "platform/Dateisystem.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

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

int LiesFestplattenKennungAus(const char* sBlockOrdner)
{
    std::vector<std::string> namen;
    if (!Dateisystem::ListeOrdner(sBlockOrdner, namen))
        return 0;
    std::sort(namen.begin(), namen.end());
    for (const std::string& name : namen)
    {
        if (name.empty() || name[0] == '.' || name.rfind("loop", 0) == 0 || name.rfind("ram", 0) == 0 ||
            name.rfind("zram", 0) == 0 || name.rfind("dm-", 0) == 0 || name.rfind("sr", 0) == 0)
            continue;
        const std::string pfad = std::string(sBlockOrdner) + "/" + name + "/device/serial";
        std::ifstream datei(pfad, std::ios::binary);
        if (!datei)
            continue;
        std::string text;
        std::getline(datei, text);
        const int v = FalteSeriennummer(text.data(), static_cast<int>(text.size()));
        if (v != 0)
            return v;
    }
    return 0;
}

int LiesFestplattenKennung() { return LiesFestplattenKennungAus("/sys/block"); }

int LiesLaufwerksSeriennummer(const char*) { return 0; }
