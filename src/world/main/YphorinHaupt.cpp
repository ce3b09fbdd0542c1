/*
 * Runs the program. It checks for a display, registers the classes and builds the window, world
 * and clock, then loops until the window closes or gbBeenden is set. Each pass handles events,
 * runs one world step (a result of 1 sets gbBeenden), waits for the next tick, gives the idle time
 * to the active field's load meter and draws. Returns 2 without a display, else 0.
 */
#include "world/main/YphorinHaupt.h"

#include "foundation/Global.h"
#include "foundation/CXMaus.h"
#include "foundation/CXTastatur.h"
#include "foundation/CXZeit.h"
#include "graphics/CXSfmlWindow.h"
#include "platform/Eingabe.h"
#include "platform/Piepser.h"
#include "profile/RechnerKennung.h"
#include "world/field/CXYphorinSpielFeld.h"
#include "world/main/AlleKlassen.h"
#include "world/main/CXYphorinWelt.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
// Idle milliseconds truncated toward zero into the int range.
int LeerlaufGanz(double ms)
{
    // NaN gives 0. Other values are clamped and then truncated, so -3.7 gives -3.
    if (std::isnan(ms))
        return 0;
    ms = std::clamp(ms, static_cast<double>(std::numeric_limits<int>::min()),
                    static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(ms);
}
}

int YphorinHaupt()
{
    // Without an X server there is no window to open: say so and stop.
    if (!AnzeigeVorhanden())
    {
        std::fprintf(stderr, "YphorinBS: keine grafische Anzeige erreichbar (DISPLAY=%s).\n", AnzeigeName().c_str());
        return 2;
    }
    RegistriereAlleKlassen();
    NachrichtenPiep();
    const CXString kennung = BildeRechnerKennung();

    CXZeit* uhr = new CXZeit();
    uhr->Neustart();
    uhr->dTakt = 40.0;

    sf::RenderWindow fenster;
    CXSfmlWindow* wrapper = new CXSfmlWindow(&fenster, "YphorinBS", 0);
    // A windowed start moves the window toward the bottom right, clamped at 0. A 1920×1080 screen
    // gives the position 313, 0.
    if (wrapper->bVollbild != 1)
        fenster.setPosition(sf::Vector2i(std::max(0, wrapper->lBildschirmBreite - 1607),
                                         std::max(0, wrapper->lBildschirmHoehe - 1257)));

    CXYphorinWelt* welt = new CXYphorinWelt(wrapper);
    welt->sRechnerKennung = kennung;
    CXTastatur* tastatur = welt->GibTastatur();
    CXMaus* maus = welt->GibMaus();
    welt->dTakt = 40.0;
    gbBeenden = 0;

    fenster.requestFocus();
    const bool fokus = fenster.hasFocus();
    uhr->bFokus = fokus;
    wrapper->bFokus = fokus;

    bool ersterDurchgang = true;
    while (fenster.isOpen())
    {
        if (gbBeenden)
            break;
        uhr->VerarbeiteEreignisse(&fenster, wrapper, tastatur, maus);
        // The pointer is hidden once, after the first batch of events.
        if (ersterDurchgang)
        {
            ersterDurchgang = false;
            welt->bMausZeigerSichtbar = 0;
            if (maus)
                maus->ZeigeZeiger(false);
            else
                fenster.setMouseCursorVisible(false);
        }
        if (!gbBeenden)
        {
            if (welt->Schritt() == 1)
                gbBeenden = 1;
            const double leerlauf = uhr->WarteAufTakt(&fenster, wrapper, tastatur, maus);
            gdLeerlaufMs = leerlauf;
            if (welt->pAktivesFeld)
                welt->pAktivesFeld->MesseLast(LeerlaufGanz(leerlauf));
            welt->Zeichne();
        }
    }

    delete welt;
    delete uhr;
    Beep(880, 333);
    return 0;
}
