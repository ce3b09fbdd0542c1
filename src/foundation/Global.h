#pragma once
// Main-loop globals shared by the entry function, the frame clock and the
// display list.

// Quit flag of the main loop: the loop ends when it is 1. The frame clock's
// event pump sets it when the window loses the focus.
extern unsigned char gbBeenden;
// Idle milliseconds of the last frame (negative when the frame ran over).
extern double gdLeerlaufMs;
// Textured drawing mode: 1 when the program is loaded; the world clears it
// before it builds the display list.
extern unsigned char gbTexturModus;
