#pragma once
// The element manager of one level dialog: owns its elements in reading
// order and archives them with their class tags. The first element is the
// dialog's window.

#include "foundation/CXObjekt.h"
#include "foundation/LoescheObjektListe.h"

#include <cstdint>
#include <list>

class CXDialog;

// Deletes every element of an owner's list and the list itself; the owner's
// pointer becomes null. An owner without a list is left alone.
template <class T>
void LoescheEigeneObjektListe(std::list<T*>*& pListe)
{
    if (!pListe)
        return;
    LoescheObjektListe(*pListe);
    delete pListe;
    pListe = nullptr;
}

class CXDialogVerw : public CXObjekt
{
public:
    CXDialogVerw();
    ~CXDialogVerw() override;
    CXDialogVerw(const CXDialogVerw&) = delete;
    CXDialogVerw& operator=(const CXDialogVerw&) = delete;

    void Schreibe(CXBinOStream& ar) override;
    // Entries whose flag is not 1 are skipped; a count of 0 or less leaves
    // no list. An unknown tag, or one that names no dialog element, fails the
    // stream and ends the reading.
    void Lies(CXBinOStream& ar) override;
    // The first element, or null.
    CXDialog* GibErstes() const;

    std::list<CXDialog*>* pElemente = nullptr; // owned; never holds null
    std::int32_t lReserve = 0;
    std::uint8_t bReserve1 = 0;
    std::uint8_t bReserve2 = 0;
};
