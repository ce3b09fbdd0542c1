#pragma once
// A body's task program: an ordered list of owned tasks (CXAfgb), the signal
// table through which running tasks report to the conditions, the texts of
// the status line and the list display, and the task-number counter.
//
// The owner body's step calls FuehreAus once per frame; it runs exactly one
// task, the first whose active flag is 1 (dispatch: see tasks/CXAfgb.h).
// Control flow works only by switching tasks off and on: a jump switches
// every task before its label off and re-arms the label and everything
// after it; a block end re-arms or switches off its block.
//
// Programs are built in code through the Fuege...Hinzu builders, which number
// each task with the counter + 1 and append it; nothing parses them.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <list>

class CXBinOStream;
class CXMobile;
class CXAfgb;
class CXAreaMbl;
class CXPunkt;
class CXZeichnen;

struct AufgabenSignal
{
    std::uint8_t bGueltig = 1;
    std::uint8_t bErreicht = 0;
    std::int32_t lSignalWert = 0;
};

class CXAufgaben : public CXObjekt
{
public:
    // Signal entries, index = type code 0 to 69.
    static constexpr int klSignale = 70;

    // Class factory: an empty program without owner.
    CXAufgaben();
    // An empty program of the owner body (every body's program is made so).
    explicit CXAufgaben(CXMobile* pBesitzerNeu);
    CXAufgaben(const CXAufgaben&) = delete;
    CXAufgaben& operator=(const CXAufgaben&) = delete;
    // Deletes every task.
    ~CXAufgaben() override;

    // Texts, counters, the show flag and the tasks; the signal table, the
    // owner and the running task are not written. Reading appends the tasks
    // read to the list; an unknown task tag fails the stream and ends the
    // reading (a task record carries no length).
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    void SetzeVorgaben();

    // Entry typ := {1, erreicht, wert}. Indices outside 0..69 change nothing.
    void SetzeSignal(const int& typ, const bool& erreicht, const int& wert);
    // Entry typ := the three values as given.
    void SetzeSignalWerte(const int& typ, const std::uint8_t& bGueltig, const std::uint8_t& bErreicht,
                          const std::int32_t& lWert);
    // True when entry typ is valid and reached; false outside 0..69.
    bool IstSignalGesetzt(const int& typ) const;
    // The entry; a valid, unreached entry with value 0 outside 0..69.
    AufgabenSignal GibSignal(const int& typ) const;

    // Interpreter: one frame of the program.
    void FuehreAus();
    // Jump to the label.
    void SpringeZuMarke(const CXString& marke);
    // End of a counted block; ende is the block's end task being run.
    void WiederholeBlock(CXAfgb* ende);
    // End of a repeat-until block; ende is the block's end task being run.
    void PruefeSolangeBis(CXAfgb* ende);
    // Restart: every task re-armed by its own variant.
    void FangeVonVorneAn();

    // Numbers the task (counter + 1) and appends it; the program takes it
    // over. Every builder ends here; a null task is ignored.
    void HaengeAn(CXAfgb* pAufgabe);

    // Builders.
    void FuegeVonVorneHinzu();
    void FuegeMarkeHinzu(const CXString& marke);
    void FuegeGehZuHinzu(const CXString& marke);
    void FuegeGehZuWennHinzu(const CXString& marke, const int& lBedingung, const CXString& sVergleich1,
                             const double& dSchwelle1, const CXString& sVergleich2, const double& dSchwelle2,
                             const CXString& sObjekt);
    // Returns the block's label "<number>.SolangeBis", also kept in
    // sSolangeBisMarke.
    CXString FuegeSolangeBis_BHinzu(const int& lBedingung, const CXString& sVergleich1, const double& dSchwelle1,
                                    const CXString& sVergleich2, const double& dSchwelle2, const CXString& sObjekt);
    // Closes the block of the label, or with an empty label the block opened
    // last; appends nothing while no label is known.
    void FuegeSolangeBis_EHinzu(const CXString& marke);
    void FuegeWartenHinzu(const int& lFrames);
    // Trade with the named partner ("JEDEN": the nearest ship): goods code
    // (10000 balls, 10001 rockets, 10002 balls then rockets, 10003 probes,
    // else an element number), the most per service, and the end flag (1:
    // the task ends after every frame that did not finish a service).
    void FuegeWartenAufHandelMitHinzu(const CXString& sPartner, const int& lWarenCode, const int& lMenge,
                                      const int& lSofortEnde);
    // Battery waits on the named ship (empty or not found: the owner) with
    // a time-out in frames (0: none).
    void FuegeWartenAufAkkuVollHinzu(const CXString& sObjekt, const int& lZeit);
    void FuegeWartenAufAkkuHalbHinzu(const CXString& sObjekt, const int& lZeit);
    // Turn to an angle (1001.0: toward the heading), or to an angle drawn
    // from a code (1001 random, 1016 the weapons' lead direction) anew after
    // every end.
    void FuegeDrehHinzu(const double& dWinkel);
    void FuegeDrehNachCodeHinzu(const int& lCode, CXAreaMbl* pSchiff);
    void FuegeBremsAufHinzu(const double& dGeschwindigkeit);
    // Flight to a target; a speed limit above 0 is at least the arrival
    // speed.
    void FuegeGehZumZielHinzu(const CXString& sZiel, const double& dAbstand, const double& dAnkunft,
                              const double& dHoechst, const int& lZeitLimit);
    void FuegeAusweichManoverHinzu(const int& lZeitLimit);
    void FuegeWartenAufFeindHinzu(const CXString& sObjekt, const int& lBestaetigung, const int& lFrist);
    void FuegeRaketeAngriffAufHinzu(const int& lZielId);
    // Weapon numbers below 1 fire every cannon; modes below 2 become 1.
    void FuegeFeuerHinzu(const int& lWaffenNr, const int& lModus);
    void FuegeTreibWerkHinzu(const int& lCode, const CXString& sObjekt);
    // The per-mille value is resolved at once and not again; random and
    // stored values need an owner and leave 0.
    void FuegeKraftWerkHinzu(const int& lCode);

    // The upper-case keyword of a task type or condition code; "UNBEKANNT"
    // for any other code.
    static CXString Schluesselwort(const int& code);

    // The task list beside the owner: a header and one line per task (number,
    // indentation of open blocks, marker, short name, detail), starting right
    // of the given screen position; bEMark widens the gap for a body that
    // holds the E-mark. Nothing without an owner or a display list.
    void ZeichneListe(const CXPunkt& pk, CXZeichnen* pZ, const int& lEbene, const int& lLayer,
                      const bool& bEMark = false);

    CXMobile* GibBesitzer() const { return pBesitzer; }
    int Anzahl() const { return static_cast<int>(lstAufgaben.size()); }

    AufgabenSignal aSignale[klSignale];
    std::list<CXAfgb*> lstAufgaben;
    CXAfgb* pAktuelleAufgabe = nullptr;
    CXMobile* pBesitzer = nullptr;
    CXString sSolangeBisMarke;
    CXString sReserve;
    CXString sStatusText;
    CXString sListenText;
    std::int32_t lNummernZaehler = 0;
    std::int32_t lAktuelleNr = 0;
    std::uint8_t bZeigeListe = 1;

private:
    // The interpreter's handling of one task by its type code.
    void Behandle(CXAfgb* p);
};
