#pragma once
// Start-up constants: data folder names, file kinds, the language code,
// picture descriptions, constant points and numbers. All are built before
// main runs, in the order of their definitions in Konstanten.cpp, and
// destroyed in reverse order after it returns. Other static initialisers
// must not read them (their order across files is undefined).
//
// Folder names are relative to the working directory, which is the
// installation folder; paths are joined with "/".

#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

// Data folders.
extern const CXString gsOrdnerSave; // "./Save": save games, options file, DXF exports
extern const CXString gsOrdnerFonts; // "./Fonts": the TrueType fonts of the main window
extern const CXString gsOrdnerKlang; // "./Klang": effect sets, music sets, note samples
extern const CXString gsOrdnerTexturen; // "./Texturen": textures of the sprite catalogue
extern const CXString gsOrdnerFilmUndBild; // "./FilmUndBild": background and foreground pictures
extern const CXString gsOrdnerIni; // "./Ini": definition files of bodies and ships
extern const CXString gsOrdnerLvl; // "./Lvl": level scripts
extern const CXString gsOrdnerPrf; // "./Prf"
extern const CXString gsOrdnerTxt; // "./Txt": language files

// File kinds and language.
extern const CXString gsKuerzelYp3; // "yp3": save games
extern const CXString gsKuerzelLvl; // "lvl": level files
extern const CXString gsSprache; // "de": language file and level sub-folder

extern const CXString gsOrdnerSave2; // a copy of gsOrdnerSave

// Constant points, built from doubles (z = 0, attributes cleared).
extern const CXPkt gpkPktNull; // (0, 0)
extern const CXPkt gpkPktUngesetzt; // (-1, -1)
extern const CXPunkt gpkNull; // (0, 0): the origin, a common default argument
extern const CXPunkt gpkUngesetzt; // (-1, -1): marks a point that is not set

// Numbers, each the exact result of its computation at start-up.
extern const double gdWurzel2; // sqrt(2.0)
extern const double gdEinsDurchWurzel2; // 1.0 / gdWurzel2 = 0.7071067811865475
extern const double gdKubikWurzel3; // pow(3.0, 0.3333333333333333)

extern const CXString gsAreaMobil; // "AREAMOBIL"
extern const CXString gsLeer1; // empty
// Picture descriptions "name|tint and mask colour" (the bar is a plain
// character here; the main window reads the format).
extern const CXString gsHgBildSpec; // default background picture
extern const CXString gsVgBildSpec; // default foreground picture, shown at a level's end

extern const double gd300Quadrat; // pow(300.0, 2.0) = 90000
extern const double gdKugelVolumen; // pow(1.5, 3.0) * 4/3 pi: volume of a sphere of radius 1.5

// The preset level name: empty until the start menu formats the chosen
// level into it; a new game builds that level when it is not empty. The one
// start-up object that is written while the program runs.
extern CXString gsLeer2;
