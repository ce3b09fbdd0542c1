// Frame output: drawing the display list, screenshots and film frames.

#include "world/main/CXYphorinWelt.h"

#include "foundation/CXInfo.h"
#include "foundation/Konstanten.h"
#include "foundation/CXMaus.h"
#include "foundation/CXZeit.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "sound/CXKrachVrw.h"
#include "world/input/CXYphorinStatistik.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>

// The draw is timed only when the statistics are on and their object exists. The picture number
// rises with every call, paused or not.
bool CXYphorinWelt::Zeichne()
{
    const bool statistik = IstStatistikAn() && pStatistik;
    CXZeit* uhr = statistik ? pStatistik->pUhr[CXYphorinStatistik::klZeichnen] : nullptr;
    if (uhr)
        uhr->Neustart();
    if (pZeichnen)
        pZeichnen->Zeichne();
    if (uhr)
        pStatistik->dZeit[CXYphorinStatistik::klZeichnen] = std::max(0.0, uhr->Vergangen());
    // Picture numbers run on with every drawn frame and are never reset.
    ++lBildNummer;

    // A film frame needs: no pause, film on, a nonzero interval, and the frame counter a multiple
    // of it. With interval 5 that is counts 0, 5, 10 and so on. An empty budget switches filming
    // off.
    if (!bPause && bFilm && lFilmIntervall != 0 && lBildZaehler % static_cast<std::uint32_t>(lFilmIntervall) == 0u)
    {
        if (lFilmBilder != 0)
        {
            --lFilmBilder;
            SchnappSchuss(true, lBildNummer, "Film");
        }
        else
            SetzeFilm(false);
    }
    // A requested picture is saved twice under one number, with transparency (_Fu) and without
    // (_Fn).
    if (bBildAnforderung)
    {
        SchnappSchuss(true, lBildNummer, "Bild");
        SchnappSchuss(false, lBildNummer, "Bild");
        bBildAnforderung = 0;
    }
    return true;
}

// A trailing '/' is dropped from the kind, and "." becomes empty. Film frames get no suffix, and
// the extension is .jpg while filming, .png otherwise. For example, counter 42, kind "Bild",
// transparent, not filming gives <folder>/Bild/<word>_000042_Fu.png. A zero counter leaves out the
// number.
CXString CXYphorinWelt::BildDateiName(const bool& bTransparenz, const unsigned& ulZaehler, const CXString& sArt) const
{
    CXString art = sArt;
    if (art.GetLength() > 0 && art[art.GetLength() - 1] == '/')
        art = art.Left(art.GetLength() - 1);
    if (art == ".")
        art.Empty();
    CXString suffix;
    if (!sArt.EqualsNoCase("Film"))
        suffix = bTransparenz ? "_Fu" : "_Fn";
    const char* endung = bFilm ? ".jpg" : ".png";
    CXString name;
    if (ulZaehler != 0)
        name.Format("%s/%s/%s_%06u%s%s", gsOrdnerFilmUndBild.GetBuffer(), art.GetBuffer(), sProduktWort.GetBuffer(),
                    ulZaehler, suffix.GetBuffer(), endung);
    else
        name.Format("%s/%s/%s%s%s", gsOrdnerFilmUndBild.GetBuffer(), art.GetBuffer(), sProduktWort.GetBuffer(),
                    suffix.GetBuffer(), endung);
    return name;
}

// The window is copied into a texture, then into an image. A closed window, zero size or failed
// texture writes nothing and returns false. Outside filming a sound plays before and after the
// save. The ticker gets the error line on failure and an empty line otherwise.
bool CXYphorinWelt::SchnappSchuss(const bool& bTransparenz, const unsigned& ulZaehler, const CXString& sArt)
{
    const CXString name = BildDateiName(bTransparenz, ulZaehler, sArt);
    sf::Image bild;
    bool gelesen = false;
    sf::RenderWindow* fenster = pFenster ? pFenster->pFenster : nullptr;
    if (fenster && fenster->isOpen())
    {
        // A clear still owed goes in before the window is read.
        pFenster->Loesche();
        const sf::Vector2u groesse = fenster->getSize();
        sf::Texture textur;
        if (groesse.x > 0 && groesse.y > 0 && textur.create(groesse.x, groesse.y))
        {
            textur.update(*fenster);
            bild = textur.copyToImage();
            gelesen = true;
            // Only on a dark background does opaque black become fully transparent.
            if (bTransparenz && !pFenster->bHell)
                bild.createMaskFromColor(sf::Color(0, 0, 0, 255), 0);
        }
    }
    if (!bFilm && pKrach)
        pKrach->Spiele("Diingg1", true);
    const bool ok = gelesen && bild.saveToFile(name.Std());
    if (!bFilm && pKrach)
        pKrach->Spiele("Diingg2", true);
    if (pInfo)
    {
        CXString zeile;
        if (!ok)
            zeile.Format("SchnappSchuss: Fehler beim Erstellen einer Datei \"%s\".", name.GetBuffer());
        pInfo->Melde(zeile);
    }
    return ok;
}

// The frame budget is refilled on every call. Switching on from off hides the pointer, pauses and
// announces it, but only with a command table. Switching off from on shows the pointer and
// announces the stop.
void CXYphorinWelt::SetzeFilm(const bool& an)
{
    const bool alt = bFilm;
    bFilm = an;
    lFilmBilder = 100000;
    if (an && pBefehle)
    {
        if (alt)
            return;
        SetzeMausZeigerSichtbar(false);
        SetzePause(true);
        if (pInfo)
            pInfo->Melde("Film läuft!");
        if (pKrach)
            pKrach->Spiele("Warnung", true);
        return;
    }
    if (!alt)
        return;
    bMausZeigerSichtbar = 1;
    if (CXMaus* maus = GibMaus())
        maus->ZeigeZeiger(true);
    if (pInfo)
        pInfo->Melde("Film stopp!");
    if (pKrach)
        pKrach->Spiele("Warnung", true);
}
