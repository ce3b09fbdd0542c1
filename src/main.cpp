// The program: one full-screen window running the world's frame loop.
#include "world/main/YphorinHaupt.h"

int main() { return YphorinHaupt(); }
