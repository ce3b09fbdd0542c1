#include "platform/Festplatte.h"

#include "platform/Dateisystem.h"

#include <algorithm>
#include <fstream>

std::vector<std::string> LiesFestplattenSerien(const std::string& sBlockOrdner)
{
    std::vector<std::string> serien;
    std::vector<std::string> namen;
    if (!Dateisystem::ListeOrdner(sBlockOrdner, namen))
        return serien;
    std::sort(namen.begin(), namen.end());
    for (const std::string& name : namen)
    {
        if (name.empty() || name[0] == '.' || name.rfind("loop", 0) == 0 || name.rfind("ram", 0) == 0 ||
            name.rfind("zram", 0) == 0 || name.rfind("dm-", 0) == 0 || name.rfind("sr", 0) == 0)
            continue;
        std::ifstream datei(sBlockOrdner + "/" + name + "/device/serial", std::ios::binary);
        if (!datei)
            continue;
        std::string text;
        std::getline(datei, text);
        serien.push_back(text);
    }
    return serien;
}

std::vector<std::string> LiesFestplattenSerien() { return LiesFestplattenSerien("/sys/block"); }
