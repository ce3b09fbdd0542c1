/*
 * Reads the save-game and level folders into row lists for the main menu, and owns those lists
 * until LoescheDateiListen or destruction.
 */
#include "ui/CXDateiListen.h"

#include "foundation/CXFile.h"
#include "foundation/LoescheObjektListe.h"

namespace
{
void LoescheZeilen(CXDateiListen::Zeilen*& p)
{
    // A null list is allowed, and the pointer is reset so a second call does nothing.
    if (p)
        LoescheObjektListe(p->lstZeilen);
    delete p;
    p = nullptr;
}
} // namespace

CXDateiListen::CXDateiListen(CXHauptMenue* menue) : pHauptMenue(menue) {}

CXDateiListen::~CXDateiListen() { LoescheDateiListen(); }

CXDateiListen::Zeilen* CXDateiListen::LiesDateiZeilen(const CXString& sOrdner, const CXString& sArt)
{
    CXString muster;
    muster.Format("%s/*.%s", sOrdner.GetBuffer(), sArt.GetBuffer());
    std::list<CXString*>* namen = VerzeichnisListe(muster);
    if (!namen || namen->empty())
    {
        if (namen)
            LoescheObjektListe(*namen);
        delete namen;
        return nullptr;
    }
    Zeilen* z = new Zeilen();
    int n = 1;
    for (CXString* name : *namen)
    {
        CXString pfad;
        pfad.Format("%s/%s", sOrdner.GetBuffer(), name->GetBuffer());
        const CXString zeit = DateiZeitText(pfad, "A");
        const int blank = zeit.Find(" ");
        // The time text is split at its first blank; without one, the whole text is the date and
        // the time is empty.
        const CXString datum = blank >= 0 ? zeit.Left(blank) : zeit;
        const CXString uhr = blank >= 0 ? zeit.Mid(blank + 1) : CXString();
        // The bare name is copied before the listing's string is rewritten into the row below.
        z->lstNamen.push_back(*name);
        CXString vorn;
        vorn.Format("<R>,%d,<L>,", n++);
        CXString hinten;
        hinten.Format(",<L>,%s,<R>,%s", datum.GetBuffer(), uhr.GetBuffer());
        CXString* zeile = name;
        *zeile = vorn + *name + hinten;
        z->lstZeilen.push_back(zeile);
    }
    // The strings now belong to lstZeilen, so only the list itself is deleted.
    delete namen;
    return z;
}

void CXDateiListen::LoescheDateiListen()
{
    LoescheZeilen(plSpielstaende);
    LoescheZeilen(plLevels);
}

void CXDateiListen::SetzeDateiListenZurueck()
{
    sTitel = " L A D E N + S P E I C H E R N ";
    sGewaehlt.Empty();
    sSpeicherName.Empty();
    lSpielstandZahl = lLevelZahl = lErsteZeile = 0;
    LoescheFlaggen();
}
