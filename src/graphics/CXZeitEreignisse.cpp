// The clock's wait for the next frame and the window events it handles while
// waiting (close, focus, mouse wheel): they reach the window wrapper, so they
// sit beside it.
#include "foundation/CXZeit.h"

#include "foundation/CXCursor.h"
#include "foundation/CXMaus.h"
#include "foundation/CXTastatur.h"
#include "foundation/Global.h"
#include "graphics/CXSfmlWindow.h"

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Window.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
std::int32_t ZuInt32(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}
}

double CXZeit::WarteAufTakt(sf::Window* quelle, CXSfmlWindow* fenster, CXTastatur* tastatur, CXMaus* maus)
{
    const double arbeit = Vergangen();
    // Without a start time (or without a usable frame length) the elapsed
    // time could never pass the frame: then there is nothing to wait for.
    if (dStart > 0.0 && std::isfinite(dTakt))
    {
        for (;;)
        {
            dJetzt = GibZeit();
            const double vergangen = std::max(0.0, dJetzt - dStart);
            if (vergangen > dTakt)
                break;
            VerarbeiteEreignisse(quelle, fenster, tastatur, maus);
        }
    }
    dStart = dJetzt = GibZeit();
    if (dTakt - arbeit > 0.0)
        glBilderProSekunde = 25;
    else
        glBilderProSekunde = ZuInt32(((dTakt / arbeit) * 25.0 + glBilderProSekunde) * 0.5);
    return dTakt - arbeit;
}

void CXZeit::VerarbeiteEreignisse(sf::Window* quelle, CXSfmlWindow* fenster, CXTastatur* tastatur, CXMaus* maus)
{
    if (!quelle)
        return;
    sf::Event e;
    while (quelle->pollEvent(e))
        VerarbeiteEreignis(e, quelle, fenster, tastatur, maus);
}

void CXZeit::VerarbeiteEreignis(const sf::Event& e, sf::Window* quelle, CXSfmlWindow* fenster, CXTastatur* tastatur,
                                CXMaus* maus)
{
    switch (e.type)
    {
    case sf::Event::Closed:
        if (quelle)
            quelle->close();
        break;
    case sf::Event::GainedFocus:
        if (bFokus == 0)
        {
            bFokus = 1;
            if (fenster)
            {
                fenster->bFokus = 1;
                if (fenster->pCursor)
                    fenster->pCursor->SetzeFensterCursor();
            }
            if (tastatur)
                tastatur->bAktiv = 1;
            if (maus)
                maus->bAktiv = 1;
        }
        break;
    case sf::Event::LostFocus:
        // X11 without a window manager sends a freshly made window a focus
        // loss and gain of its own; while the window still holds the focus
        // such a loss is no loss.
        if (bFokus == 1 && !(quelle && quelle->hasFocus()))
        {
            bFokus = 0;
            if (fenster)
                fenster->bFokus = 0;
            if (tastatur)
                tastatur->bAktiv = 0;
            if (maus)
                maus->bAktiv = 0;
            gbBeenden = 1;
        }
        break;
    // A press is kept until the world's next input look, so that a tap
    // released before the next poll still counts.
    case sf::Event::KeyPressed:
        if (tastatur && bFokus == 1)
            tastatur->bDruckGemeldet = 1;
        break;
    case sf::Event::MouseButtonPressed:
        if (maus && bFokus == 1)
            maus->bDruckGemeldet = 1;
        break;
    case sf::Event::MouseWheelScrolled:
        if (maus)
        {
            const float d = e.mouseWheelScroll.delta;
            const double t = std::isfinite(d) ? std::trunc(static_cast<double>(d)) : 0.0;
            maus->AddiereRad(ZuInt32(t));
        }
        break;
    default: break;
    }
}
