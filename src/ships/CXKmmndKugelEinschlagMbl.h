#pragma once
// Effect command: a cannon ball hits a ship; the ball is destroyed even when
// the ship has gone.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndKugelEinschlagMbl : public CXaKmmnd
{
public:
    CXKmmndKugelEinschlagMbl();
    ~CXKmmndKugelEinschlagMbl() override;

    // Tag, kind 2004, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lZielId = 0;
    std::int32_t lKugelId = 0;
    double dEinschlag = 0.0;
};
