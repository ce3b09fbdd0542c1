/*
 * Reads disk serials and file-system ids. Festplatten lists the disks below the block folder,
 * sorted and filtered. The sysfs path reads each disk's "device/serial", and LiesSysfsSerie keeps
 * the first. The udev path reads each disk's "dev" number and looks in the udev record "b<number>"
 * for the short-serial line. LiesDateisystemKennung folds the statvfs id to 32 bits.
 */
#include "platform/Festplatte.h"

#include "platform/Dateisystem.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <fstream>

namespace
{

// The disk names below the block folder in name order, virtual and optical
// devices left out.
std::vector<std::string> Festplatten(const std::string& sBlockOrdner)
{
    std::vector<std::string> namen;
    std::vector<std::string> platten;
    if (!Dateisystem::ListeOrdner(sBlockOrdner, namen))
        return platten;
    // Sorting fixes the order, so "first disk" in both serial lookups is the first by name and
    // does not depend on how the folder lists its entries.
    std::sort(namen.begin(), namen.end());
    for (const std::string& name : namen)
    {
        // rfind(prefix, 0) == 0 tests for a prefix: "loop0", "zram0" and "sr0" are skipped, while
        // "sda" and "nvme0n1" are kept.
        if (name.empty() || name[0] == '.' || name.rfind("loop", 0) == 0 || name.rfind("ram", 0) == 0 ||
            name.rfind("zram", 0) == 0 || name.rfind("dm-", 0) == 0 || name.rfind("sr", 0) == 0)
            continue;
        platten.push_back(name);
    }
    return platten;
}

bool ErsteZeile(const std::string& pfad, std::string& zeile)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        return false;
    zeile.clear();
    // Only the first line is kept. An empty file still gives true with an empty line, so an empty
    // serial can be pushed.
    std::getline(datei, zeile);
    return true;
}

} // namespace

std::vector<std::string> LiesFestplattenSerien(const std::string& sBlockOrdner)
{
    std::vector<std::string> serien;
    for (const std::string& name : Festplatten(sBlockOrdner))
    {
        std::string text;
        // A disk without a readable serial file is left out, so the result can be shorter than the
        // disk list.
        if (ErsteZeile(sBlockOrdner + "/" + name + "/device/serial", text))
            serien.push_back(text);
    }
    return serien;
}

std::vector<std::string> LiesFestplattenSerien() { return LiesFestplattenSerien(FestplattenQuellen().sBlockOrdner); }

bool LiesSysfsSerie(const FestplattenQuellen& quellen, std::string& sSerie)
{
    const std::vector<std::string> serien = LiesFestplattenSerien(quellen.sBlockOrdner);
    if (serien.empty())
        return false;
    sSerie = serien.front();
    return true;
}

bool LiesUdevSerie(const FestplattenQuellen& quellen, std::string& sSerie)
{
    static const std::string schluessel = "E:ID_SERIAL_SHORT=";
    for (const std::string& name : Festplatten(quellen.sBlockOrdner))
    {
        // "dev" holds the device number "major:minor", the udev record's name.
        std::string nummer;
        if (!ErsteZeile(quellen.sBlockOrdner + "/" + name + "/dev", nummer) || nummer.empty())
            continue;
        // When the record is missing the stream is failed, the first getline fails, and the search
        // moves to the next disk.
        std::ifstream datei(quellen.sUdevOrdner + "/b" + nummer, std::ios::binary);
        std::string zeile;
        // A udev record is a few dozen lines; a runaway file is not read on.
        for (int n = 0; n < 4096 && std::getline(datei, zeile); ++n)
        {
            if (zeile.rfind(schluessel, 0) == 0)
            {
                sSerie = zeile.substr(schluessel.size());
                return true;
            }
        }
    }
    return false;
}

std::uint32_t LiesDateisystemKennung(const std::string& sPfad)
{
    if (sPfad.empty())
        return 0;
    struct statvfs info;
    if (statvfs(sPfad.c_str(), &info) != 0)
        return 0;
    const std::uint64_t id = static_cast<std::uint64_t>(info.f_fsid);
    // XOR puts the high half onto the low half: id 0x0000000100000002 gives 0x00000003.
    return static_cast<std::uint32_t>(id ^ (id >> 32));
}
