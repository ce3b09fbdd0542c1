// The world command list runs its due commands at the world's tick.
#include "world/commands/CXwKmmnds.h"

#include "world/main/CXYphorinWelt.h"

int CXwKmmnds::FuehreFaelligeAus()
{
    if (pListe == nullptr || pListe->empty())
        return 0;
    const std::uint32_t takt = pBesitzer != nullptr ? pBesitzer->lWeltTakt : 0;
    return FuehreFaelligeAus(takt);
}
