#pragma once
// Condition part of a ship component: its condition (1.0 intact) and the
// owned point list of its damage marks. Building and drawing the marks come
// with the ship's damage handling.

#include "foundation/CXObjekt.h"

class CXBinOStream;
class CXPkListe;

class CXZustand : public CXObjekt
{
public:
    // Condition 0 and no marks; the owner sets 1.0.
    CXZustand();
    CXZustand(const CXZustand&) = delete;
    CXZustand& operator=(const CXZustand&) = delete;
    // Deletes the marks.
    ~CXZustand() override;

    // Record: the marks as an owned object (int32 1, tag, record; or int32
    // 0), then the condition double.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    double dZustand = 0.0;
    CXPkListe* pSchaden = nullptr;
};
