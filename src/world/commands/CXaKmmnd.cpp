/*
 * Sets the area command tag; all data and the record come from the base command.
 */
#include "world/commands/CXaKmmnd.h"

CXaKmmnd::CXaKmmnd() { sKlassenName = "CXaKmmnd"; }

CXaKmmnd::~CXaKmmnd() = default;
