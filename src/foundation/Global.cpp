/*
 * Main-loop globals at start: running, no idle time, textured drawing on.
 */
#include "foundation/Global.h"

unsigned char gbBeenden = 0;
double gdLeerlaufMs = 0.0;
unsigned char gbTexturModus = 1;
