// Cursor file decoder: the input is a .cur file. A picture that decodes
// must have its size within bounds and four bytes per pixel.

#include "FuzzOrdner.h"

#include "platform/Zeiger.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    const std::vector<std::uint8_t> datei(daten, daten + n);
    CurBild bild;
    if (!LiesCurDatei(datei, bild))
        return 0;
    Verlange(bild.lBreite >= 1 && bild.lBreite <= 1024 && bild.lHoehe >= 1 && bild.lHoehe <= 1024,
             "a decoded picture is 1 to 1024 pixels wide and high");
    Verlange(bild.pixel.size() == std::size_t(bild.lBreite) * bild.lHoehe * 4, "four bytes per pixel");
    return 0;
}
