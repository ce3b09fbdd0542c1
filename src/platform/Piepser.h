#pragma once
// Simple tones: the beep of a given frequency and length, and the message beep.
// Both play a generated sine and return when it has sounded (or at once when
// there is no audio device). A hook replaces the output, e.g. in tests.

// Sounds frequency Hz for ms milliseconds. Values outside 37..32767 Hz or a
// length of 0 or less sound nothing (the call still counts).
void Beep(int frequenz, int ms);
// As Beep, but returns at once while the tone plays on; a further tone
// replaces one still playing. Counted with Beep.
void BeepOhneWarten(int frequenz, int ms);
// The system's message beep.
void NachrichtenPiep();

// Number of Beep and NachrichtenPiep calls since program start.
long PiepZaehler();
long NachrichtenPiepZaehler();
// Number of tones handed to the audio output (in range and not taken by a
// hook), whether or not an audio device plays them.
long TonAusgabeZaehler();

// Receives every call instead of the audio output while set.
// nachricht is true for the message beep (frequency and length then 0).
using PiepHaken = void (*)(int frequenz, int ms, bool nachricht);
// Installs a hook (null restores the audio output); returns the previous one.
PiepHaken SetzePiepHaken(PiepHaken haken);
