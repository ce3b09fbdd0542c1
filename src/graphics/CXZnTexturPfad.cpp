#include "graphics/CXZnTexturPfad.h"

// The textured path is not built into this program yet: the display list runs
// on the pixel path only (the world clears gbTexturModus before building it),
// so none of these is reached in a normal run. Each one draws nothing and
// reports failure, which the callers treat like any failed add.

namespace ZnTextur
{
bool FormPixel(CXMalenSfml*, CXDrawSfmlDrawCollection*, int, int, const CXPkt&) { return false; }
bool FormLinie(CXMalenSfml*, CXDrawSfmlDrawCollection*, int, int, const CXPkt&, const CXPkt&) { return false; }
bool FormPLinie(CXMalenSfml*, CXDrawSfmlDrawCollection*, int, int, int, SpriteAuftrag*, unsigned char, int,
                std::list<CXPunkt*>*)
{
    return false;
}
bool FormRechtEck(CXMalenSfml*, CXDrawSfmlDrawCollection*, int, int, int, int, int, const CXPkt&, const CXPkt&)
{
    return false;
}
bool FormGSDreiEck(CXMalenSfml*, CXDrawSfmlDrawCollection*, int, int, int, const CXPkt&, double, double,
                   unsigned char)
{
    return false;
}
bool FormDreiEck(CXMalenSfml*, CXDrawSfmlDrawCollection*, int, int, int, const CXPkt&, const CXPkt&, const CXPkt&)
{
    return false;
}
bool FormEllipse(CXMalenSfml*, CXDrawSfmlDrawCollection*, int, int, int, const CXPkt&, int, int) { return false; }
bool FormKreis(CXMalenSfml*, CXDrawSfmlDrawCollection*, int, int, int, const CXPkt&, double) { return false; }
bool FormSechsEck(CXMalenSfml*, CXDrawSfmlDrawCollection*, int, int, int, const CXPkt&, double) { return false; }
bool FormVieleck(CXMalenSfml*, CXDrawSfmlDrawCollection*, int, int, int, const CXPkt&, double, int, double)
{
    return false;
}
bool FormBogen(CXMalenSfml*, CXDrawSfmlDrawCollection*, int, int, const CXPkt&, double, double, double)
{
    return false;
}
bool FormText(CXMalenSfml*, CXDrawSfmlDrawCollection*, int, unsigned char, const CXString&, const CXPkt&)
{
    return false;
}

std::uint32_t FormSprite(CXMalenSfml*, const int&, const int&, CXDrawSfmlDrawCollection*, CXSprite*,
                         const std::uint32_t&, std::uint32_t, const SpriteAuftrag&, const TexturRechteck*,
                         const CXPunkt&, const double&, const double&, const double&)
{
    return 0;
}
std::uint32_t FormPixelSprite(CXMalenSfml*, const int&, const int&, CXDrawSfmlDrawCollection*, CXSprite*,
                              const std::uint32_t&, std::uint32_t, const char*, int, int, int, const CXPunkt&,
                              const double&, const double&)
{
    return 0;
}
std::uint32_t FuegeInstanzMitTexturHinzu(CXSprite*, const int&, const int&, const std::uint32_t&,
                                         const SpriteAuftrag&, sf::Texture*, std::uint32_t, const CXPunkt&,
                                         const double&, const double&, const double&)
{
    return 0;
}
int AnzahlInstanzen(const CXSprite*) { return 0; }
// No sprite manager is ever made without the textured path.
void LoescheSprite(CXSprite*) {}
void BaueTexturKatalog(CXZeichnen&) {}
} // namespace ZnTextur
