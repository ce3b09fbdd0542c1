/*
 * Declares the 32 ramp classes and CXFarbTab, which holds one instance of each. Each ramp class is
 * a CXFarbTabSchale with only its own constructor. CXFarbTab keeps a private copy of the window's
 * palette and builds every ramp from that copy. A fixed slot array owns the ramps, while the named
 * pointer members give typed access to the same objects. Callers pick a ramp by name or by slot
 * number and then ask it for palette indices.
 */
#pragma once
// Colour ramps: 32 ordered runs of palette indices, built from the active
// palette. A ramp turns a value 0..100 into a palette index: 100 gives the
// first entry, 0 the last.

#include "graphics/CXFarbTabSchale.h"
#include "graphics/CXSfmlWindow.h"

#include <cstdint>

// A generated class adds no state; its constructor only chooses which index list the base
// receives.
#define YP_FARBTAB_SCHALE(Name)                                                                                        \
    class Name : public CXFarbTabSchale                                                                                \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(const CXPalettenEintrag* palette);                                                               \
    };

YP_FARBTAB_SCHALE(CXFarbTabAsteroiden)
YP_FARBTAB_SCHALE(CXFarbTabPlaneten)
YP_FARBTAB_SCHALE(CXFarbTabGravitatoren)
YP_FARBTAB_SCHALE(CXFarbTabSchale9)
YP_FARBTAB_SCHALE(CXFarbTabSchale8)
YP_FARBTAB_SCHALE(CXFarbTabSchale7)
YP_FARBTAB_SCHALE(CXFarbTabSchale6)
YP_FARBTAB_SCHALE(CXFarbTabSchale5)
YP_FARBTAB_SCHALE(CXFarbTabSchale4)
YP_FARBTAB_SCHALE(CXFarbTabSchale3)
YP_FARBTAB_SCHALE(CXFarbTabSchale2)
YP_FARBTAB_SCHALE(CXFarbTabSchale1)
YP_FARBTAB_SCHALE(CXFarbTabSchale0)
YP_FARBTAB_SCHALE(CXFarbTab0RotCyan)
YP_FARBTAB_SCHALE(CXFarbTab0GelbBlau)
YP_FARBTAB_SCHALE(CXFarbTab0GrunMagenta)
YP_FARBTAB_SCHALE(CXFarbTab0CyanRot)
YP_FARBTAB_SCHALE(CXFarbTab0BlauGelb)
YP_FARBTAB_SCHALE(CXFarbTab0MagentaGrun)
YP_FARBTAB_SCHALE(CXFarbTab0RotGelb)
YP_FARBTAB_SCHALE(CXFarbTab0GelbGrun)
YP_FARBTAB_SCHALE(CXFarbTab0GrunCyan)
YP_FARBTAB_SCHALE(CXFarbTab0CyanBlau)
YP_FARBTAB_SCHALE(CXFarbTab0BlauMagenta)
YP_FARBTAB_SCHALE(CXFarbTab0MagentaRot)
YP_FARBTAB_SCHALE(CXFarbTab0Rot)
YP_FARBTAB_SCHALE(CXFarbTab0Gelb)
YP_FARBTAB_SCHALE(CXFarbTab0Grun)
YP_FARBTAB_SCHALE(CXFarbTab0Cyan)
YP_FARBTAB_SCHALE(CXFarbTab0Blau)
YP_FARBTAB_SCHALE(CXFarbTab0Magenta)
YP_FARBTAB_SCHALE(CXFarbTab0Weiss)

#undef YP_FARBTAB_SCHALE

class CXFarbTab
{
public:
    // Matches the number of ramps created by the constructor; GibSchale accepts only slots below
    // it.
    static constexpr int kSchalen = 32;

    // Copies the window's active palette and builds the 32 ramps from it.
    explicit CXFarbTab(CXPxlDrw* fenster);
    // Copying is removed because the destructor deletes every ramp; a copy would delete the same
    // objects again.
    CXFarbTab(const CXFarbTab&) = delete;
    CXFarbTab& operator=(const CXFarbTab&) = delete;
    virtual ~CXFarbTab();

    // Ramp of a slot 0..31 (table order), null outside.
    CXFarbTabSchale* GibSchale(int slot) const;

    // Read only by the constructor; the destructor clears it without deleting the window.
    CXPxlDrw* pFenster = nullptr;
    // Snapshot of the active palette; ramps copy their entries from it during construction, so
    // neither later window changes nor edits here reach existing ramps.
    CXPalettenEintrag tabPalette[256];

    // Named aliases of the apSchalen slots; they do not own and must not be deleted separately.
    CXFarbTabAsteroiden* pAsteroiden = nullptr;
    CXFarbTabPlaneten* pPlaneten = nullptr;
    CXFarbTabGravitatoren* pGravitatoren = nullptr;
    CXFarbTabSchale9* pSchale9 = nullptr;
    CXFarbTabSchale8* pSchale8 = nullptr;
    CXFarbTabSchale7* pSchale7 = nullptr;
    CXFarbTabSchale6* pSchale6 = nullptr;
    CXFarbTabSchale5* pSchale5 = nullptr;
    CXFarbTabSchale4* pSchale4 = nullptr;
    CXFarbTabSchale3* pSchale3 = nullptr;
    CXFarbTabSchale2* pSchale2 = nullptr;
    CXFarbTabSchale1* pSchale1 = nullptr;
    CXFarbTabSchale0* pSchale0 = nullptr;
    CXFarbTab0RotCyan* p0RotCyan = nullptr;
    CXFarbTab0GelbBlau* p0GelbBlau = nullptr;
    CXFarbTab0GrunMagenta* p0GrunMagenta = nullptr;
    CXFarbTab0CyanRot* p0CyanRot = nullptr;
    CXFarbTab0BlauGelb* p0BlauGelb = nullptr;
    CXFarbTab0MagentaGrun* p0MagentaGrun = nullptr;
    CXFarbTab0RotGelb* p0RotGelb = nullptr;
    CXFarbTab0GelbGrun* p0GelbGrun = nullptr;
    CXFarbTab0GrunCyan* p0GrunCyan = nullptr;
    CXFarbTab0CyanBlau* p0CyanBlau = nullptr;
    CXFarbTab0BlauMagenta* p0BlauMagenta = nullptr;
    CXFarbTab0MagentaRot* p0MagentaRot = nullptr;
    CXFarbTab0Rot* p0Rot = nullptr;
    CXFarbTab0Gelb* p0Gelb = nullptr;
    CXFarbTab0Grun* p0Grun = nullptr;
    CXFarbTab0Cyan* p0Cyan = nullptr;
    CXFarbTab0Blau* p0Blau = nullptr;
    CXFarbTab0Magenta* p0Magenta = nullptr;
    CXFarbTab0Weiss* p0Weiss = nullptr;

private:
    // Owning slots in creation order; each is deleted and nulled by the destructor.
    CXFarbTabSchale* apSchalen[kSchalen] = {};
};
