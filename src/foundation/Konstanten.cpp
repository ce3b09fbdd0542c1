#include "foundation/Konstanten.h"

#include <cmath>

// The order of these definitions is the order of construction (and, in
// reverse, of destruction). gsOrdnerSave2 copies gsOrdnerSave and
// gdEinsDurchWurzel2 divides by gdWurzel2, so both must come after them.

const CXString gsOrdnerSave("./Save");
const CXString gsOrdnerFonts("./Fonts");
const CXString gsOrdnerKlang("./Klang");
const CXString gsOrdnerTexturen("./Texturen");
const CXString gsOrdnerFilmUndBild("./FilmUndBild");
const CXString gsOrdnerIni("./Ini");
const CXString gsOrdnerLvl("./Lvl");
const CXString gsOrdnerPrf("./Prf");
const CXString gsOrdnerTxt("./Txt");
const CXString gsKuerzelYp3("yp3");
const CXString gsKuerzelLvl("lvl");
const CXString gsSprache("de");
const CXString gsOrdnerSave2(gsOrdnerSave);
const CXPkt gpkPktNull(0.0, 0.0);
const CXPkt gpkPktUngesetzt(-1.0, -1.0);
const CXPunkt gpkNull(0.0, 0.0);
const CXPunkt gpkUngesetzt(-1.0, -1.0);
const double gdWurzel2 = std::sqrt(2.0);
const double gdEinsDurchWurzel2 = 1.0 / gdWurzel2;
const double gdKubikWurzel3 = std::pow(3.0, 0.3333333333333333);
const CXString gsAreaMobil("AREAMOBIL");
const CXString gsLeer1;
const CXString gsHgBildSpec("_HgBild_.png|255,255,255,255,128,128,255");
const CXString gsVgBildSpec("_VgBild_.png|255,255,255,255,192,192,192");
const double gd300Quadrat = std::pow(300.0, 2.0);
const double gdKugelVolumen = std::pow(1.5, 3.0) * 4.1887902047863905;
CXString gsLeer2;
