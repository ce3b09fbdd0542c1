#pragma once
// Pseudo-random generator with the range and sequence of the Windows C
// run-time's rand/srand. Every random draw of the program goes through these
// two functions; the library rand of the host is never used.

inline constexpr int CRT_RAND_MAX = 32767;

// Sets the generator state to seed.
void CrtSrand(unsigned int seed);

// Next value in 0..CRT_RAND_MAX. Before the first CrtSrand the state is 1.
int CrtRand();
