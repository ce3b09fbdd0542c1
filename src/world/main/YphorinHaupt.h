#pragma once
// The entry function: the class tables, start beep, computer identifier,
// frame clock, render window and its wrapper, the world, and the frame loop
// (events, world step, frame wait, load meter, drawing) until the quit flag
// is set; then the world and the clock are deleted and a closing tone sounds.

// Runs the program; always 0.
int YphorinHaupt();
