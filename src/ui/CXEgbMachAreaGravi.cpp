/*
 * Holds the values of the form that creates a gravitational body and archives them. SetzeVorgaben
 * fills the 25 texts from defaults and rebuilds the picture list, keeping the picture index inside
 * it. From the chosen entry it sets the picture and kind texts, then loads the picture's text
 * through a new reader. The destructor frees the sprite, the list and the reader. The archive
 * writes the texts in a fixed order that differs from their index order.
 */
#include "ui/CXEgbMachAreaGravi.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXTxtLeser.h"
#include "foundation/Konstanten.h"
#include "ui/MachAreaBild.h"

#include <iterator>

namespace
{
// Picture names offered by the form; their count sets the size of the picture list.
const char* const kaszBilder[] = {"KDia_Asteroid", "KDia_Planet", "KDia_Gravitator", "KDia_MegaGrav", "KDia_Boje"};
const char* const kszWahl = "Keines | mit Maus wählen ..";
// The texts' indices in archive order: the picture name sits at the ninth
// place.
constexpr int kaArchivReihe[CXEgbMachAreaGravi::klFelder] = {0,  1,  2,  3,  4,  5,  6,  7,  24, 8,  9,  10, 11,
                                                             12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
} // namespace

CXEgbMachAreaGravi::CXEgbMachAreaGravi() { SetzeVorgaben(); }

CXEgbMachAreaGravi::~CXEgbMachAreaGravi()
{
    // Gives back the sprite held for pBesitzer under lSpriteInstanz before the list and reader are
    // freed.
    MachAreaBild::GibSpriteFrei(pBesitzer, lSpriteInstanz);
    MachAreaBild::LoescheListe(pBildListe);
    delete pLeser;
    pLeser = nullptr;
}

void CXEgbMachAreaGravi::SetzeVorgaben()
{
    sKlassenName = "CXEgbMachAreaGravi";
    pBesitzer = nullptr;
    pkOrt.SetzePunkt(gpkNull);
    dWert1 = dWert2 = 0.0;
    lWert = 0;
    bWert = 0;

    // Only the first 17 texts have defaults, and the loop empties the rest. Text 0 and the picture
    // text 24 are then replaced from the picture list.
    const char* const vorgaben[] = {"ASTEROID", "",      "ASTEROID", "0.000",   kszWahl, kszWahl,
                                    "0.0",      kszWahl, "60.0",     "40.0",    "30.0",  "15.0",
                                    "5.00",     "500.0", "50000",    "5000000", "0.15%"};
    for (int i = 0; i < klFelder; ++i)
    {
        if (i < static_cast<int>(std::size(vorgaben)))
            asFelder[i] = vorgaben[i];
        else
            asFelder[i].Empty();
    }

    lSpriteInstanz = 0;
    pkHilf1.SetzePunkt(gpkNull);
    pkHilf2.SetzePunkt(gpkNull);
    // The old list is deleted first, so a repeated reset does not leave it behind; the reader is
    // replaced the same way.
    MachAreaBild::LoescheListe(pBildListe);
    pBildListe = MachAreaBild::BaueListe(kaszBilder, static_cast<int>(std::size(kaszBilder)));
    // The index survives a reset and is only brought into the new list's range.
    lBildNr = MachAreaBild::Begrenze(lBildNr, pBildListe);
    // The picture text is the entry at the index, and the kind text is derived from that picture
    // name.
    asFelder[klBild] = MachAreaBild::Eintrag(pBildListe, lBildNr);
    asFelder[klArt] = MachAreaBild::ArtAusBild(asFelder[klBild]);
    delete pLeser;
    pLeser = new CXTxtLeser();
    MachAreaBild::LiesBildText(pLeser, asFelder[klBild]);
}

void CXEgbMachAreaGravi::Schreibe(CXBinOStream& ar)
{
    pkOrt.Schreibe(ar);
    ar.PutDouble(dWert1);
    ar.PutDouble(dWert2);
    ar.PutInt(lWert);
    ar.PutByte(bWert);
    // kaArchivReihe puts the picture text ninth in the archive, so Schreibe and Lies must both go
    // through it.
    for (int i : kaArchivReihe)
        asFelder[i].Schreibe(ar);
    ar.PutInt(lBildNr);
}

void CXEgbMachAreaGravi::Lies(CXBinOStream& ar)
{
    pkOrt.Lies(ar);
    ar.GetDouble(dWert1);
    ar.GetDouble(dWert2);
    ar.GetInt(lWert);
    ar.GetByte(bWert);
    for (int i : kaArchivReihe)
        asFelder[i].Lies(ar);
    // The picture and kind texts come back as stored; they are not derived again from the index.
    ar.GetInt(lBildNr);
    // An index from an archive stays inside the picture list.
    lBildNr = MachAreaBild::Begrenze(lBildNr, pBildListe);
}
