/*
 * Owns the list of dialog elements and archives it behind three reserve fields. Lies deletes the
 * old list before reading, so pElemente stays null after a count of 0 or less or a failed read.
 */
#include "ui/CXDialogVerw.h"

#include "foundation/CXBinOStream.h"
#include "ui/CXDialog.h"

CXDialogVerw::CXDialogVerw() : pElemente(new std::list<CXDialog*>) { sKlassenName = "CXDialogVerw"; }

CXDialogVerw::~CXDialogVerw() { LoescheEigeneObjektListe(pElemente); }

CXDialog* CXDialogVerw::GibErstes() const { return pElemente && !pElemente->empty() ? pElemente->front() : nullptr; }

void CXDialogVerw::Schreibe(CXBinOStream& ar)
{
    ar.PutInt(lReserve);
    ar.PutByte(bReserve1);
    ar.PutByte(bReserve2);
    // Without a list a count of 0 is written, which Lies reads back as no list.
    if (!pElemente)
    {
        ar.PutInt(0);
        return;
    }
    SchreibeObjektListe(ar, *pElemente);
}

void CXDialogVerw::Lies(CXBinOStream& ar)
{
    ar.GetInt(lReserve);
    ar.GetByte(bReserve1);
    ar.GetByte(bReserve2);
    LoescheEigeneObjektListe(pElemente);
    std::int32_t lAnzahl = 0;
    ar.GetInt(lAnzahl);
    if (lAnzahl <= 0 || ar.Failed())
        return;
    // The new list is made only once the count is known to be positive.
    pElemente = new std::list<CXDialog*>;
    LiesObjektEintraege<CXDialog>(ar, lAnzahl, [this](CXDialog* p) { pElemente->push_back(p); });
}
