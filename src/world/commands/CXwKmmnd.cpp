/*
 * Sets the world command base's class tag at construction; nothing else.
 */
#include "world/commands/CXwKmmnd.h"

CXwKmmnd::CXwKmmnd() { sKlassenName = "CXwKmmnd"; }

CXwKmmnd::~CXwKmmnd() = default;
