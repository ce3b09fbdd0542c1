#pragma once
// Effect command: a cannon ball hits a gravitational body; the ball is
// destroyed even when the body has gone.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndKugelEinschlagGrv : public CXaKmmnd
{
public:
    CXKmmndKugelEinschlagGrv();
    ~CXKmmndKugelEinschlagGrv() override;

    // Tag, kind 2005, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lZielId = 0;
    std::int32_t lKugelId = 0;
    double dEinschlag = 0.0;
};
