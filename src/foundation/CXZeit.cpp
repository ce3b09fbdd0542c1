#include "foundation/CXZeit.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXCursor.h"
#include "foundation/CXFile.h"
#include "foundation/CXStdioFile.h"
#include "foundation/Global.h"
#include "foundation/CXMaus.h"
#include "foundation/CXTastatur.h"
#include "graphics/CXSfmlWindow.h"
#include "platform/Zeitgeber.h"

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Window.hpp>

#include <cmath>
#include <limits>

std::int32_t glBilderProSekunde = 0;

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

CXZeit::CXZeit()
{
    sKlassenName = "CXZeit";
    llFrequenz = ZaehlerFrequenz();
    if (llFrequenz <= 0)
    {
        llFrequenz = 0;
        bHochAufgeloest = 0;
        dMsProZaehler = 1.0;
    }
    else
    {
        bHochAufgeloest = 1;
        dMsProZaehler = 1000.0 / static_cast<double>(llFrequenz);
    }
    dStart = dJetzt = GibZeit();
}

CXZeit::~CXZeit()
{
    if (pProtokoll)
    {
        pProtokoll->Close();
        delete pProtokoll;
        pProtokoll = nullptr;
    }
}

double CXZeit::GibZeit()
{
    if (fnZeitQuelle)
        return fnZeitQuelle();
    if (bHochAufgeloest == 1)
        return static_cast<double>(ZaehlerStand()) * dMsProZaehler;
    return static_cast<double>(ZeitMsGanz());
}

void CXZeit::SetzeZeitQuelle(std::function<double()> quelle) { fnZeitQuelle = std::move(quelle); }

void CXZeit::Neustart() { dStart = dJetzt = GibZeit(); }

double CXZeit::Vergangen()
{
    if (!(dStart > 0.0))
        return 0.0;
    dJetzt = GibZeit();
    return std::max(0.0, dJetzt - dStart);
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

bool CXZeit::OeffneProtokoll(const CXString& ordner, const CXString& pfad)
{
    if (pProtokoll || pfad.IsEmpty())
        return false;
    CXString name = pfad;
    if (!ordner.IsEmpty() && pfad.Find(ordner) < 0)
        name.Format("%s/%s", ordner.GetBuffer(), pfad.GetBuffer());
    CXStdioFile* datei = new CXStdioFile();
    if (!datei->Open(name, "w", nullptr))
    {
        delete datei;
        return false;
    }
    pProtokoll = datei;
    return true;
}

void CXZeit::Schreibe(CXBinOStream& ar)
{
    const CXString pfad = pProtokoll ? pProtokoll->GetFilePath() : CXString();
    ar.PutString(pfad.Std());
    ar.PutInt(lReserve);
}

void CXZeit::Lies(CXBinOStream& ar)
{
    std::string pfad;
    std::int32_t reserve = 0;
    ar.GetString(pfad);
    ar.GetInt(reserve);
    lReserve = reserve;
    if (!pfad.empty())
    {
        OeffneProtokoll(CXString(), CXString(pfad));
        lReserve = 0;
    }
}
