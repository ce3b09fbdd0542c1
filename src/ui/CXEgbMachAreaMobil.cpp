/*
 * Holds the values of the form that creates a mobile, with the same reset, archive and clean-up
 * pattern as the gravity-body record. It adds option bytes after the texts. SetzeVorgaben fills
 * the texts from defaults and rebuilds the picture list from the ten mobile pictures, clamping the
 * picture index. From the chosen entry it sets the picture and kind texts, then loads the
 * picture's text through a new reader. Texts are archived in index order.
 */
#include "ui/CXEgbMachAreaMobil.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXTxtLeser.h"
#include "foundation/Konstanten.h"
#include "ui/MachAreaBild.h"

#include <iterator>

namespace
{
const char* const kaszBilder[] = {
    "RDia_AreaMobil", "RDia_AreaMobil1KTBG", "RDia_AreaMobil1KTGT", "RDia_AreaMobil1KTRD", "RDia_NahAufklarer",
    "RDia_Aufklarer", "RDia_FernAufklarer",  "RDia_Barkasse",       "RDia_Pinasse",        "RDia_TankerKwTw"};
const char* const kszWahl = "Keines | mit Maus wählen ..";
} // namespace

CXEgbMachAreaMobil::CXEgbMachAreaMobil() { SetzeVorgaben(); }

CXEgbMachAreaMobil::~CXEgbMachAreaMobil()
{
    MachAreaBild::GibSpriteFrei(pBesitzer, lSpriteInstanz);
    MachAreaBild::LoescheListe(pBildListe);
    delete pLeser;
    pLeser = nullptr;
}

void CXEgbMachAreaMobil::SetzeVorgaben()
{
    sKlassenName = "CXEgbMachAreaMobil";
    pBesitzer = nullptr;
    pkOrt.SetzePunkt(gpkNull);
    dWert1 = dWert2 = 0.0;
    lWert = 0;
    bWert = 0;
    for (std::uint8_t& b : bOption)
        b = 0;
    // Every option starts at 0 except the third, which starts at 1.
    bOption[2] = 1;
    // The picture and kind entries of these defaults are then overwritten from the picture list.
    const char* const vorgaben[klFelder] = {"AREAMOBIL", "AREAMOBIL", "0.000", kszWahl, kszWahl, "0.0", kszWahl, ""};
    for (int i = 0; i < klFelder; ++i)
        asFelder[i] = vorgaben[i];
    lSpriteInstanz = 0;
    pkHilf1.SetzePunkt(gpkNull);
    pkHilf2.SetzePunkt(gpkNull);
    dHilfWert = 0.0;
    // The old list and reader are deleted before new ones are made, so a repeated reset does not
    // leave them behind.
    MachAreaBild::LoescheListe(pBildListe);
    pBildListe = MachAreaBild::BaueListe(kaszBilder, static_cast<int>(std::size(kaszBilder)));
    lBildNr = MachAreaBild::Begrenze(lBildNr, pBildListe);
    asFelder[klBild] = MachAreaBild::Eintrag(pBildListe, lBildNr);
    asFelder[klArt] = MachAreaBild::ArtAusBild(asFelder[klBild]);
    delete pLeser;
    pLeser = new CXTxtLeser();
    MachAreaBild::LiesBildText(pLeser, asFelder[klBild]);
}

void CXEgbMachAreaMobil::Schreibe(CXBinOStream& ar)
{
    pkOrt.Schreibe(ar);
    ar.PutDouble(dWert1);
    ar.PutDouble(dWert2);
    ar.PutInt(lWert);
    ar.PutByte(bWert);
    for (CXString& s : asFelder)
        s.Schreibe(ar);
    // The option bytes follow the texts and come before the picture index; Lies keeps that order.
    for (std::uint8_t b : bOption)
        ar.PutByte(b);
    ar.PutInt(lBildNr);
}

void CXEgbMachAreaMobil::Lies(CXBinOStream& ar)
{
    pkOrt.Lies(ar);
    ar.GetDouble(dWert1);
    ar.GetDouble(dWert2);
    ar.GetInt(lWert);
    ar.GetByte(bWert);
    for (CXString& s : asFelder)
        s.Lies(ar);
    for (std::uint8_t& b : bOption)
        ar.GetByte(b);
    // The picture and kind texts keep their stored values; only the index is clamped.
    ar.GetInt(lBildNr);
    // An index from an archive stays inside the picture list.
    lBildNr = MachAreaBild::Begrenze(lBildNr, pBildListe);
}
