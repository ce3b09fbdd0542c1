// A record writes and reads the base record; nothing of its own.
#include "ui/CXSatz.h"
