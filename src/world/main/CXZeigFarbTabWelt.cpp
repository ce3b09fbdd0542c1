// The palette page drawn on its world's window and display list.
#include "graphics/CXZeigFarbTab.h"

#include "world/main/CXYphorinWelt.h"

int CXZeigFarbTab::Zeichne()
{
    if (!pWelt)
        return 0;
    return Zeichne(pWelt->pFenster, pWelt->GibZeichnen());
}
