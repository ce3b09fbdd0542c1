/*
 * Builds a neighbour entry from all six values, copying each argument into the field of the same
 * role.
 */
#include "physics/CXNahEintrag.h"

CXNahEintrag::CXNahEintrag(const std::int32_t& kategorie, const std::int32_t& id, const double& abstand,
                           const double& richtung, const std::uint8_t& frisch, const std::int32_t& zaehler)
    : lKategorie(kategorie), lId(id), dAbstand(abstand), dRichtung(richtung), bFrisch(frisch), lZaehler(zaehler)
{
}
