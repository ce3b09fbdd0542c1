#pragma once
// The play area's holder of the last-used values of its input forms: five
// optional form records of any record class and six option bytes, carried
// through the area's archive.

#include "foundation/CXObjekt.h"

#include <cstdint>

class CXYphorinArea;

class CXEingaben : public CXObjekt
{
public:
    static constexpr int klSaetze = 5;

    CXEingaben();
    CXEingaben(const CXEingaben&) = delete;
    CXEingaben& operator=(const CXEingaben&) = delete;
    // Deletes every record, in slot order.
    ~CXEingaben() override;

    // Tag, no owner, empty slots, option bytes 0.
    void Initialisiere();
    void Schreibe(CXBinOStream& ar) override;
    // Slot by slot: a record already in a slot reads the data whatever the
    // tag; an empty slot takes a new record made from the tag. An unknown
    // tag fails the stream.
    void Lies(CXBinOStream& ar) override;
    // Points the holder and every record it holds at the area.
    void SetzeArea(CXYphorinArea* pArea);

    CXYphorinArea* pArea = nullptr;
    CXObjekt* pSatz[klSaetze] = {};
    std::uint8_t bOption[6] = {};
};
