#pragma once
// Debris emitter store of a play area: five lists of emitters (ball bursts,
// implosions, explosions, ship hits, body hits), at most 800 in all. The
// area step bends them toward gravitational bodies, moves them every frame
// and lets one class per call emit, thinning its work by the field's last
// idle time and detail factor.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"

#include <cstdint>
#include <list>

class CXYphorinAreaObj;
class CXAreaGrv;
class CXAnimCoKugExplo;
class CXAnimCoKugExploFI;
class CXAnimCoKugExploFE;
class CXAnimCoKugTrfrMbl;
class CXAnimCoKugTrfrGrv;

class CXAnimCo : public CXObjekt
{
public:
    static constexpr int klHoechstZahl = 800;

    CXAnimCo();
    ~CXAnimCo() override;
    CXAnimCo(const CXAnimCo&) = delete;
    CXAnimCo& operator=(const CXAnimCo&) = delete;

    // Tag, owner, five new empty lists, turn 0; the idle time copy stays.
    void Init(CXYphorinAreaObj* pObjekte);
    // Deletes every emitter and the lists.
    void LoescheAlle();

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // The add operations do nothing once the store holds 800 emitters.
    void FuegeKugExploFIHinzu(const std::uint32_t& ulQuelle, const std::uint32_t& ulStartBild, const int& lProBild,
                              const int& lRest, const int& lLebenBasis, const int& lRingGroesse,
                              const double& dKoerperRadius, const CXPunkt& pkZentrum, const CXPunkt& pkRand,
                              const double& dRichtung, const double& dTempo, const double& dSplitterTempo,
                              const double& dWirbelTempo);
    void FuegeKugExploFEHinzu(const std::uint32_t& ulQuelle, const std::uint32_t& ulStartBild, const int& lProBild,
                              const int& lRest, const int& lLebenBasis, const int& lRingGroesse, const int& lRingIndex,
                              const int& lRingAnzahl, const double& dBasisAbstand, const CXPunkt& pkZentrum,
                              const CXPunkt& pkRing, const double& dRichtung, const double& dTempo,
                              const double& dSplitterTempo, const double& dWirbelTempo);
    void FuegeKugTrfrMblHinzu(const std::uint32_t& ulQuelle, const std::uint32_t& ulNaechstesBild,
                              const int& lSalvenRest, const int& lIntervall, const int& lProSalve,
                              const CXPunkt& pkSpray, const CXPunkt& pkHinten, const double& dStartRichtung,
                              const double& dWinkelSchritt, const double& dKugTempo, const int& lLebenBasis,
                              const int& lTyp, const double& dRichtung, const double& dTempo);
    void FuegeKugTrfrGrvHinzu(const std::uint32_t& ulQuelle, const std::uint32_t& ulNaechstesBild,
                              const int& lSalvenRest, const int& lIntervall, const int& lProSalve,
                              const CXPunkt& pkSpray, const CXPunkt& pkHinten, const double& dStartRichtung,
                              const double& dWinkelSchritt, const double& dKugTempo, const int& lLebenBasis,
                              const int& lTyp, const double& dRichtung, const double& dTempo);

    int GibAnzahl() const;
    // Moves every emitter along its own heading and speed.
    void Schritt();
    // Bends the emitters toward the living bodies in range.
    void TruemmerGravitation(const std::list<CXAreaGrv*>* pKoerper);
    // Lets the class whose turn it is emit; the number of emitters that
    // emitted.
    int Emittiere();

    CXYphorinAreaObj* pBesitzer = nullptr;
    std::list<CXAnimCoKugExplo*>* pExplo = nullptr;
    std::list<CXAnimCoKugExploFI*>* pExploFI = nullptr;
    std::list<CXAnimCoKugExploFE*>* pExploFE = nullptr;
    std::list<CXAnimCoKugTrfrMbl*>* pTrfrMbl = nullptr;
    std::list<CXAnimCoKugTrfrGrv*>* pTrfrGrv = nullptr;
    std::int32_t lReihe = 0;
    std::int32_t lLeerlauf = 0;

private:
    template <class T>
    int EmittiereVorrat(std::list<T*>* pListe, int L, std::uint32_t F, double D);
    template <class T>
    int EmittiereTreffer(std::list<T*>* pListe, int L, std::uint32_t F, double D, int lMindestLeben);
};
