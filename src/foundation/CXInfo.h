#pragma once
// Message ticker: the newest one-line reports, newest first, drawn as a
// column that grows upward from an origin and fades with age during a game.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <list>
#include <vector>

class CXYphorinWelt;
class CXZeichnen;
class CXPunkt;

class CXInfo : public CXObjekt
{
public:
    // One row as the ticker lays it out: text, pen position, palette index.
    struct Zeile
    {
        CXString sText;
        double dX = 0.0;
        double dY = 0.0;
        unsigned char ucFarbe = 0;
    };

    static constexpr int klZeilenHoehe = 14;

    CXInfo();
    explicit CXInfo(CXYphorinWelt* pWelt);
    ~CXInfo() override;
    CXInfo(const CXInfo&) = delete;
    CXInfo& operator=(const CXInfo&) = delete;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Tag, capacity 20, no messages.
    void Init();
    // Adds a copy of the text as the newest message (dropping the oldest
    // when full); returns the new number of messages.
    int Melde(const CXString& sText);
    // Deletes every message.
    void LoescheMeldungen();

    // Adds the messages to the display list, the newest on the origin's row
    // and each older one 14 pixels higher. False, drawing nothing, without
    // an owner or a display list, while the owner hides on-screen texts, or
    // with no messages. Messages fade by age only in game mode from world
    // tick 25 on.
    bool Zeichne(CXZeichnen* pZn, const CXPunkt& pkOrg);
    // The same with the owner's switches given.
    bool ZeichneMit(CXZeichnen* pZn, const CXPunkt& pkOrg, bool bVerborgen, bool bVerblassen);

    // Palette index of a message of the given age (0 = newest); without
    // fading every message is 252.
    static unsigned char FarbeFuerAlter(int lAlter, bool bVerblassen);
    // The rows of the non-empty messages, laid out upward from the origin.
    std::vector<Zeile> GibZeilen(double dXOrg, double dYOrg, bool bVerblassen) const;

    CXYphorinWelt* pBesitzer = nullptr;
    std::list<CXString*> lstMeldungen;
    int lKapazitaet = 20;
};
