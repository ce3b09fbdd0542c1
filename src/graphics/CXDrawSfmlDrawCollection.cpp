#include "graphics/CXDrawSfmlDrawCollection.h"

#include "foundation/CXPkt.h"
#include "graphics/CXSprite.h"

CXDrawSfmlDrawCollection::CXDrawSfmlDrawCollection()
{
    for (CXDrawSfml*& pBatch : apBatch)
        pBatch = nullptr;
}

CXDrawSfmlDrawCollection::~CXDrawSfmlDrawCollection()
{
    // First empty every batch, then delete them, both in slot order; the
    // sprite manager is only referenced.
    for (CXDrawSfml* pBatch : apBatch)
        if (pBatch)
            pBatch->Leere();
    for (CXDrawSfml*& pBatch : apBatch)
    {
        delete pBatch;
        pBatch = nullptr;
    }
    pSprites = nullptr;
}

bool CXDrawSfmlDrawCollection::SetzeBatch(int slot, CXDrawSfml* pBatch)
{
    if (slot < 0 || slot >= SlotAnzahl || slot == SlotSprites || apBatch[slot])
        return false;
    apBatch[slot] = pBatch;
    return true;
}

bool CXDrawSfmlDrawCollection::FuegeLinieHinzu(const sf::Color& farbe, const int& stil, const CXPkt& von,
                                               const CXPkt& bis)
{
    CXDrawSfmlLines* pLines = GibLines();
    auto* pPunkte = new std::vector<CXPkt*>();
    pPunkte->push_back(new CXPkt(von));
    pPunkte->push_back(new CXPkt(bis));
    if (static_cast<signed char>(stil) != 0)
        return pLines->FuegeGestrichelteLinieHinzu(farbe, stil, pPunkte, true);
    return pLines->FuegeLinienHinzu(farbe, pPunkte, true);
}

void CXDrawSfmlDrawCollection::Zeichne(CXSfmlWindow* pZiel, const int& lEbene, const int& lLayer)
{
    for (int slot = 0; slot < SlotAnzahl; ++slot)
    {
        if (slot == SlotSprites)
        {
            if (pSprites)
                pSprites->ZeichneInstanzen(pZiel, lEbene, lLayer);
            continue;
        }
        CXDrawSfml* pBatch = apBatch[slot];
        if (!pBatch)
            continue;
        switch (slot)
        {
        case SlotLines: pBatch->Zeichne(pZiel, sf::Lines); break;
        case SlotPoints: pBatch->Zeichne(pZiel, sf::Points); break;
        default:
            // Shapes, strips and texts flush the objects they hold.
            pBatch->ZeichneFormen(pZiel);
            break;
        }
    }
}
