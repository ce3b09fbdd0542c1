// The command table as the widgets see it: its in-game mouse of this frame,
// the key typed in this frame and the command states.
#include "world/input/CXBefehle.h"
#include "world/input/CXMausImSpiel.h"
#include "world/input/CXTastaturImSpiel.h"

#include "foundation/Mathe.h"

bool CXBefehle::IstZeigerAktiv() const { return IstMausAktiv(); }

int CXBefehle::GibZeigerX() const { return pMaus ? pMaus->pkBild.lX : 0; }

int CXBefehle::GibZeigerY() const { return pMaus ? pMaus->pkBild.lY : 0; }

// The poll keeps this frame's movement in the attributes of the pointer point.
int CXBefehle::GibZeigerDX() const { return pMaus ? GanzTeil(pMaus->pkBild.dMasse) : 0; }

int CXBefehle::GibZeigerDY() const { return pMaus ? GanzTeil(pMaus->pkBild.dDrehung) : 0; }

int CXBefehle::GibZeigerRad() const { return pMaus ? GanzTeil(pMaus->pkBild.dRadius) : 0; }

int CXBefehle::GibMausAktion() const { return pMaus ? pMaus->GibLetzteAktion() : 0; }

CXString CXBefehle::GibTaste() const
{
    if (!pTastatur)
        return CXString();
    if (pTastatur->sZeichen == "^^")
        return CXString("^");
    return pTastatur->sZeichen;
}

int CXBefehle::GibBefehlsZustand(const int& n) const { return n >= 0 && n < klAnzahl ? tabBefehle[n].lZustand : 0; }

void CXBefehle::SetzeBefehlsZustand(const int& n, const int& lZustand)
{
    if (n >= 0 && n < klAnzahl)
        tabBefehle[n].lZustand = lZustand;
}

void CXBefehle::VersetzeZeiger(const CXPkt& pk)
{
    if (pMaus)
        pMaus->SetzePositionPkt(pk);
}

int CXBefehle::GibZeigerArt() const { return pMaus ? pMaus->lZeigerArt : 0; }

int CXBefehle::GibZeigerArtWunsch() const { return pMaus ? pMaus->lZeigerArtWunsch : 0; }

void CXBefehle::SetzeZeigerArtWunsch(const int& lArt)
{
    if (pMaus)
        pMaus->lZeigerArtWunsch = lArt;
}
