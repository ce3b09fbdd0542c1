/*
 * Creates the start menu at the unset position gpkUngesetzt, with every flag and choice cleared.
 */
#include "ui/CXStartMenue.h"

#include "foundation/Konstanten.h"

CXStartMenue::CXStartMenue(CXYphorinWelt* welt) : pWelt(welt), pkPosition(gpkUngesetzt) {}
