#pragma once
// The world: the game shell that owns the window wrapper, the display list,
// the texts, the random pool, the message ticker, the statistics, the player
// command table, the player, the sound sets and the fields. It steps and
// draws once per frame, sequences the levels and takes screenshots and film
// frames. Everything else reaches the shared services through it.

#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "ui/CXDialogWelt.h"
#include "world/field/CXAreaDienste.h"

#include <cstdint>
#include <list>

class CXSfmlWindow;
class CXYpCursor;
class CXZeichnen;
class CXZufall;
class CXInfo;
class CXYphorinStatistik;
class CXBefehle;
class CXZeit;
class CXStartMenue;
class CXSprache;
class CXKrachVrw;
class CXYpMusik;
class CXHauptMenue;
class CXOptionenMenue;
class CXSpieler;
class CXwKmmnds;
class CXYphorinSpielFeld;
class CXMaus;
class CXCursor;
class CXTastatur;
class CXBinOStream;

class CXYphorinWelt : public CXAreaDienste, public CXDialogWelt
{
public:
    // World modes.
    static constexpr int klModusStartMenueOeffnen = 0;
    static constexpr int klModusSpiel = 1;
    static constexpr int klModusStartMenue = 2;
    static constexpr int klModusHauptMenue = 3;
    static constexpr int klModusHauptMenue2 = 4;
    static constexpr int klModusOptionen = 5;
    static constexpr int klModusOptionenFarben = 6;
    static constexpr int klModusBildschirmSchoner = 13;
    static constexpr int klModusVorBau = 14;

    // Builds the world on the window wrapper, which it owns from then on. A
    // null wrapper leaves the world at its defaults, without any field.
    explicit CXYphorinWelt(CXSfmlWindow* pFenster);
    CXYphorinWelt(const CXYphorinWelt&) = delete;
    CXYphorinWelt& operator=(const CXYphorinWelt&) = delete;
    ~CXYphorinWelt() override;

    void SetzeVorgaben();
    // Deletes every owned object; the cursor and the display list go before
    // the wrapper they were built on.
    void LoescheBesitz();

    // The services of the areas.
    CXZufall* GibZufall() const override { return pZufall; }
    CXZeichnen* GibZeichnen() const override { return pZeichnen; }
    CXKrachVrw* GibKrach() const override { return pKrach; }
    CXInfo* GibInfo() const override { return pInfo; }
    CXString Text(const CXString& sSchluessel, const CXString& sVorgabe) const override;
    std::uint32_t GibWeltTakt() const override { return lWeltTakt; }
    bool IstPausiert() const override;
    int FreischaltStufe(const int& k) const override { return k >= 0 && k < 7 ? lFreischaltStufe[k] : 0; }
    bool IstFunktionFrei(const int& k) const override { return IstFreigeschaltet(k); }
    CXBedienung* GibBefehlsTafel() const override;
    void SetzeWeltModus(const int& lModus) override { SetzeModus(lModus); }
    std::int32_t BefehlsAnzahl(const int& n) const override;
    void SetzeBefehlsAnzahl(const int& n, const std::int32_t& v) override;
    std::int32_t TastenAnzahl(const int& n) const override;
    void LoescheTasten() override;
    bool IstZeigerSichtbar() const override { return bMausZeigerSichtbar != 0; }
    void AddiereBonus(const int& lPunkte) override;
    bool IstLevelSpiel() const override { return bSpielGestartet != 0; }
    bool IstSpielZeigerSichtbar() const override;
    void SetzeZeigerSichtbar(const bool& bAn) override;
    bool SetzeDialogWartend(CXYphorinFeld* pFeld, const int& n) override;
    bool SindAnzeigenAus() const override { return bAnzeigenAus != 0; }
    bool Ausstoss(const CXMobile* pKoerper) override;
    bool IstMausUeberUebersicht() const override;
    bool HatFensterFokus() const override;
    void PausiereWelt() override { SetzePause(true); }
    void BewerteLevel(CXAreaMbl* pMbl) override;
    void ZeichneLevelErgebnis(CXAreaMbl* pMbl) override;
    void AendereBonus(const int& lWert) override;
    void FordereEinzelSchritt() override { SetzeEinzelSchritt(true); }
    // Ships: construction.
    bool UeberlastFuerTreibWerke() const override { return bUeberlastSchalter != 1 || bUeberlastWert != 0; }

    // The services of the dialog elements.
    CXAreaDienste* GibDienste() override { return this; }
    CXBedienung* GibBedienung() override;
    bool IstMausZeigerSichtbar() const override { return bMausZeigerSichtbar != 0; }
    void ZeigeMausZeiger() override { SetzeMausZeigerSichtbar(true); }
    CXString GibSpielerName() const override { return sSpielerName; }
    CXString GibZweitName() const override { return sAnrede; }
    CXString GibRechnerKennung() const override { return sRechnerKennung; }
    void LerneDazu(const int& lKategorie, const int& lWertung) override;
    void SetzeAntwortFlag(const bool& bAn) override;
    bool IstSpielerNameVergeben(const CXString& sName, const CXString& sKennung) override;

    // Accessors and setters.
    CXYphorinSpielFeld* GibAktivesFeld() const { return pAktivesFeld; }
    bool IstFreigeschaltet(const int& k) const;
    void SetzePause(const bool& v);
    void SetzeEinzelSchritt(const bool& v);
    void SetzeZehnSchritte(const bool& v);
    void SetzeMausZeigerSichtbar(const bool& v);
    void SetzeLevel(const int& n);
    void SetzeFreischaltStufen();
    void SetzeModus(const int& m) { lWeltModus = m; }
    void SetzeReserveWert(const int& v) { lReserveWert = v; }
    void SetzeMeldungsPosition(const CXPunkt& p);
    void LeereZeichnen();
    void FuegeFeldHinzu(CXYphorinSpielFeld* pFeld);
    void LoescheFelder();
    // True while the statistics are on: the active field exists and its
    // statistics or timing switch is set.
    bool IstStatistikAn() const;
    // Resets the frame statistics: the frame counter, the statistics' sums
    // and minima and the active field's minimum load average.
    void SetzeStatistikZurueck();
    // The in-game mouse and keyboard of the command table (null without).
    CXMaus* GibMaus() const;
    CXTastatur* GibTastatur() const;
    // The game cursor.
    CXCursor* GibCursor() const;

    // Step and level sequencing.
    int Schritt();
    int PruefeLevelEnde();
    void SetzeLevelName(const CXString& s);
    void SetzeAktuellenLevelName(const CXString& s);
    void SetzeFolgeLevel(const CXString& s);
    int StarteSzene(const int& code);
    CXSpieler* NeuesSpiel();
    int BereiteSpielVor();
    // Builds the scene named by sLevelName (its leading number; above
    // 1000000 the solo variant).
    void BaueLevel();

    // Frame output.
    bool Zeichne();
    bool SchnappSchuss(const bool& bTransparenz, const unsigned& ulZaehler, const CXString& sArt);
    void SetzeFilm(const bool& an);
    // The picture file name of a screenshot or film frame.
    CXString BildDateiName(const bool& bTransparenz, const unsigned& ulZaehler, const CXString& sArt) const;

    // Save game. True when the game was written: nothing is written without
    // an active play area holding a live object, for a lost level, or for a
    // name that is not a plain file name (ticker line); a failed write
    // leaves an earlier file of the name whole.
    bool SpeichereSpiel(const CXString& sName);
    // The options file: the names and the highest group and level reached.
    bool SpeichereOptionen();
    // The save game's record into an open stream, closed afterwards; true
    // when every write and the close went through.
    bool SchreibeSpielstandDatei(CXBinOStream& ar);
    void SchreibeSpielstand(CXBinOStream& ar);
    void SchreibeOptionen(CXBinOStream& ar);
    // Reads a save game's record into this world; its fields replace the
    // world's. False when the record is broken (the stream then failed).
    bool LiesSpielstand(CXBinOStream& ar);
    bool LadeSpiel(const CXString& sName);
    // ./Save/<name>.yp3, or ./Save/Yphorin.yp3 for an empty name.
    CXString SpielstandPfad(const CXString& sName) const;
    CXString OptionenPfad() const;
    bool KannSpeichern() const;
    // Each "#"-separated part is one path component: no "/", "\\" or
    // control character, no leading ".".
    static bool IstGueltigerName(const CXString& sName);

    // Level groups, menus and the player name.
    CXString GibGruppenOrdner() const;
    CXString GibGruppenName(const int& g) const;
    void ZeigeStartMenue(const bool& zeigen);
    void ZeigeHauptMenue(const bool& zeigen);
    void ZeigeOptionenMenue(const bool& zeigen);
    void SetzeSpielerName(const CXString& sName);
    void ZeigeMenue(std::uint8_t& bOffen, std::uint8_t& bPauseVorher, const int& lModus, const bool& bAuchOhneZeiger);
    void VerbergeMenue(const std::uint8_t& bPauseVorher);
    void StelleNachMenueWiederHer();

    // Per-frame ticks.
    bool EingabeSchritt();
    bool InfoSchritt(const bool& pausiert);
    bool FelderSchritt(const bool& pausiert);

    // Members in declaration order.
    CXSfmlWindow* pFenster = nullptr;
    CXYpCursor* pCursor = nullptr;
    CXZeichnen* pZeichnen = nullptr;
    CXZufall* pZufall = nullptr;
    CXInfo* pInfo = nullptr;
    CXYphorinStatistik* pStatistik = nullptr;
    CXBefehle* pBefehle = nullptr;
    CXZeit* pZeit = nullptr;
    CXStartMenue* pStartMenue = nullptr;
    CXSprache* pSprache = nullptr;
    CXKrachVrw* pKrach = nullptr;
    CXYpMusik* pMusik = nullptr;
    CXHauptMenue* pHauptMenue = nullptr;
    CXOptionenMenue* pOptionenMenue = nullptr;
    CXSpieler* pSpieler = nullptr;
    CXwKmmnds* pKommandos = nullptr;
    std::list<CXYphorinSpielFeld*>* pFelder = nullptr;
    CXYphorinSpielFeld* pAktivesFeld = nullptr;

    std::uint8_t bEnde = 0;
    std::uint8_t bMausZeigerSichtbar = 0;
    std::uint8_t bMausZeigerGemerkt = 0;
    std::uint8_t bSpielGestartet = 0;
    std::uint8_t bPause = 1;
    std::uint8_t bBildAnforderung = 0;
    std::uint8_t bFilm = 0;
    std::uint8_t bAnzeigenAus = 0;
    std::uint8_t bSichernAnforderung = 0;
    std::uint8_t bNeuLadenDanach = 0;
    std::uint8_t bNeuLaden = 0;
    std::uint8_t bLevelLaden = 0;
    std::uint8_t bReserve1 = 0;
    std::uint8_t bReserve2 = 1;
    std::uint8_t bReserve3 = 1;
    std::uint8_t bReserve4 = 0;
    std::uint8_t bEndeBild = 0;
    std::uint8_t bInfoSichtbar = 1;
    // The start menu offers to go on with the current game while set; the
    // world starts with it clear and never sets it.
    std::uint8_t bWeiterSpielbar = 0;

    std::int32_t lGruppe = 0;
    std::int32_t lLevel = 0;
    std::int32_t lHoechsteGruppe = 0;
    std::int32_t lHoechsterLevel = 0;
    std::int32_t lFreischaltStufe[7] = {0, 0, 0, 0, 0, 0, 0};
    std::int32_t lReserve1 = 0;
    std::uint32_t lBildZaehler = 0;
    std::int32_t lWeltModus = klModusVorBau;
    std::uint32_t lWeltTakt = 0;
    std::int32_t lReserve2 = 0;
    std::int32_t lZeitLimit = 0;
    std::int32_t lRestZeit = 0;
    std::int32_t lSchritte = 0;
    std::int32_t lReserveWert = 0;
    std::int32_t lFilmIntervall = 5;
    std::int32_t lFilmBilder = 100000;
    std::int32_t lCursorArtGemerkt = 0;
    double dTakt = 0.0;
    CXPunkt pkMeldung;
    CXString sSpielerName;
    CXString sAnrede;
    CXString sAntwort;
    CXString sLevelName;
    CXString sRechnerKennung;
    CXString sProduktWort;
    CXString sAktuellerLevel;
    CXString sFolgeLevel;
    CXString sGruppenName;
    CXString sSpielstandEndung;
    CXString sLevelEndung;

    // While the overload switch is 1, new engines take the overload value
    // as their overload flag; otherwise they may overload.
    std::uint8_t bUeberlastSchalter = 0;
    std::uint8_t bUeberlastWert = 0;

    // Screenshot and film names take their number from this counter, which
    // no rebuild resets, so earlier pictures are never overwritten.
    std::uint32_t lBildNummer = 0;
};
