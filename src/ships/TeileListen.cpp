/*
 * Builds a new owned condition list with one fresh CXZustand per point; a null point list gives an
 * empty list.
 */
#include "ships/TeileListen.h"

#include "ships/CXZustand.h"

TeilZustaende* NeueZustaende(const TeilPunkte* pPunkte)
{
    auto* pListe = new TeilZustaende;
    if (pPunkte != nullptr)
        for (std::size_t i = 0; i < pPunkte->size(); ++i)
        {
            auto* z = new CXZustand();
            z->dWert = 1.0;
            pListe->push_back(z);
        }
    return pListe;
}
