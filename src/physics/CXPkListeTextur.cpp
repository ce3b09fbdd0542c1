// The point list's texture choice: it looks the body's picture up in the
// sprite catalogue of the area's display list and draws the part from the
// area's random pool, so it sits with the bodies.
#include "foundation/CXPkListe.h"

#include "foundation/CXZufall.h"
#include "foundation/Geometrie.h"
#include "foundation/Mathe.h"
#include "graphics/CXSprite.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXMobGeo.h"
#include "world/field/CXAreaDienste.h"

#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cmath>

void CXPkListe::WaehleTextur(CXMobGeo* pKoerper)
{
    if (!pKoerper)
        return;
    bTextur = 1;
    sTextur = pKoerper->sBild;
    if (pListe)
        for (CXPunkt* p : *pListe)
            if (p)
                p->sName = pKoerper->sBild;

    const CXAreaDienste* dienste = pKoerper->GibDienste();
    CXZeichnen* zeichnen = dienste ? dienste->GibZeichnen() : nullptr;
    CXSpriteVrw* katalog = zeichnen ? zeichnen->pSprite : nullptr;
    if (!katalog)
        return;

    const CXString& name = pKoerper->sBild;
    SpriteEintrag* eintrag = nullptr;
    if (name.GetLength() > 0 && name[0] == 'R')
        eintrag = katalog->FindeEintrag(name);
    else
    {
        eintrag = katalog->FindeEintrag("R" + name.Mid(1, -1));
        if (!eintrag)
            eintrag = katalog->FindeEintrag("RStandardAsteroid");
    }
    if (!eintrag || !eintrag->pTextur)
        return;

    CXZufall* zufall = dienste->GibZufall();
    const double r1 = zufall ? zufall->Wert(0, 0.5) : 0.0;
    const double r2 = zufall ? zufall->Wert(0, 0.5) : 0.0;

    // An outline without points covers nothing.
    CXPunkt min, max;
    if (Anzahl() > 0)
        UmgebendesRechteck(*pListe, &min, &max);
    const double w = max.dX - min.dX;
    const double h = max.dY - min.dY;
    const double W = eintrag->pTextur->getSize().x;
    const double H = eintrag->pTextur->getSize().y;

    delete pTexturRechteck;
    pTexturRechteck = new TexturRechteck;
    pTexturRechteck->lBreite = Runde(std::trunc(std::min(w, W)));
    pTexturRechteck->lHoehe = Runde(std::trunc(std::min(h, H)));
    pTexturRechteck->lLinks = Runde(std::trunc(std::max((W - pTexturRechteck->lBreite) * r1, 0.0)));
    pTexturRechteck->lOben = Runde(std::trunc(std::max((H - pTexturRechteck->lHoehe) * r2, 0.0)));
}
