#pragma once
// The serial numbers of this machine's disks, read-only from sysfs as an
// unprivileged process may: the folding into an identifier is the
// profile's business.

#include <string>
#include <vector>

// The serial texts of the disks below a sysfs block folder, in name order:
// one per disk that exposes a readable "device/serial" (first line, as it
// is); loop, RAM, compressed-RAM, device-mapper and optical devices are
// skipped. Empty when the folder cannot be read.
std::vector<std::string> LiesFestplattenSerien(const std::string& sBlockOrdner);
// The same for this machine's disks ("/sys/block").
std::vector<std::string> LiesFestplattenSerien();
