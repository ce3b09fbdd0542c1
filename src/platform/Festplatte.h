#pragma once
// The serial numbers of this machine's disks and the ids of its file
// systems, read-only as an unprivileged process may (sysfs, the udev
// database, statvfs); no block device is opened. The folding into an
// identifier is the profile's business.

#include <cstdint>
#include <string>
#include <vector>

// Where the queries look; tests point them at folders of their own.
struct FestplattenQuellen
{
    std::string sBlockOrdner = "/sys/block";
    std::string sUdevOrdner = "/run/udev/data";
    // The paths whose file-system ids stand for the drive roots "c:/",
    // "d:/" and "e:/"; an empty path has no id.
    std::string aLaufwerke[3] = {"/", "", ""};
};

// The serial texts of the disks below a sysfs block folder, in name order:
// one per disk that exposes a readable "device/serial" (first line, as it
// is); loop, RAM, compressed-RAM, device-mapper and optical devices are
// skipped. Empty when the folder cannot be read.
std::vector<std::string> LiesFestplattenSerien(const std::string& sBlockOrdner);
// The same for this machine's disks ("/sys/block").
std::vector<std::string> LiesFestplattenSerien();

// The sysfs serial of the first disk that exposes one; false when none does.
bool LiesSysfsSerie(const FestplattenQuellen& quellen, std::string& sSerie);
// The short serial ("E:ID_SERIAL_SHORT=") that the udev database holds for
// the first disk (in name order) that has one; false when none has.
bool LiesUdevSerie(const FestplattenQuellen& quellen, std::string& sSerie);
// The id of the file system that holds a path, folded to 32 bits; 0 when
// the path is empty or the query fails.
std::uint32_t LiesDateisystemKennung(const std::string& sPfad);
