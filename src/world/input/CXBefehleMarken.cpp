// The game set's marking commands: the mark settings and the markings by
// body category.

#include "world/input/CXBefehle.h"

#include "foundation/CXInfo.h"
#include "navigation/CXMarks.h"
#include "physics/CXMobile.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/BefehleHilfe.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

using befehle::AktiveArea;
using befehle::Kehre;

// The mark settings' commands and the markings by body category.
void CXBefehle::ObjektMarkenBefehle(const bool& bRuhend)
{
    // pWelt must be set, and once the marks exist the active field is dereferenced without a
    // check. obj may be null; then only the category loop below runs, and it only clears its
    // numbers.
    CXYphorinWelt& welt = *pWelt;
    CXYphorinSpielFeld* feld = welt.pAktivesFeld;
    CXYphorinArea* area = AktiveArea(pWelt);
    CXYphorinAreaObj* obj = area ? area->pObjekte : nullptr;
    CXMarks* marks = obj ? obj->GibMarks() : nullptr;
    // Paused idle as it was when the game set started.
    const bool ruhend = bRuhend;
    auto melde = [&welt](const char* sz)
    {
        if (welt.pInfo)
            welt.pInfo->Melde(sz);
    };
    // Passes the command number as the property code, together with the new value, to all marks;
    // it is only called inside the marks block, where obj is not null.
    auto alle = [obj](const int& code, const int& wert) { obj->SetzeMarkEigenschaftAlle(code, wert, 1); };

    if (marks)
    {
        // 130, 122, 123 and 124 act only while the field shows marks; the other switches below act
        // regardless.
        if (feld->bMarken)
        {
            if (Aktiv(130))
            {
                welt.LeereZeichnen();
                // Both displays follow display 1: with display 1 off and display 2 on, both end up
                // on.
                const std::uint8_t neu = Kehre(marks->bAnzeige1);
                marks->SetzeAnzeige1(neu);
                marks->SetzeAnzeige2(neu);
                alle(122, neu);
                alle(123, neu);
                Loesche(130);
            }
            if (Aktiv(122))
            {
                welt.LeereZeichnen();
                // Without bMarkiert the display is not flipped, but its current value is still
                // passed on.
                if (marks->bMarkiert)
                    marks->SetzeAnzeige1(Kehre(marks->bAnzeige1));
                alle(122, marks->bAnzeige1);
                Loesche(122);
            }
            if (Aktiv(123))
            {
                welt.LeereZeichnen();
                if (marks->bMarkiert)
                    marks->SetzeAnzeige2(Kehre(marks->bAnzeige2));
                alle(123, marks->bAnzeige2);
                Loesche(123);
            }
            if (Aktiv(124))
            {
                welt.lSchritte = 1;
                welt.LeereZeichnen();
                const std::uint8_t a3 = marks->Anzeige3(), a4 = marks->Anzeige4(), a5 = marks->Anzeige5();
                const int gesetzt = a3 + a4 + a5;
                std::uint8_t n3 = 0, n4 = 0, n5 = 0;
                // Cycle of displays 3, 4 and 5: none gives 3, 3 alone gives 5, 5 alone gives 4,
                // and 4 alone or any set containing 4 gives none.
                if (gesetzt == 0)
                    n3 = 1;
                else if (gesetzt == 1 && a3)
                    n5 = 1;
                else if (gesetzt == 1 && a5)
                    n4 = 1;
                else if (gesetzt > 1 && !a4 && a5)
                    n4 = 1;
                else if (gesetzt > 1 && !a4 && !a5)
                    n5 = 1;
                marks->SetzeAnzeige3(n3);
                marks->SetzeAnzeige4(n4);
                marks->SetzeAnzeige5(n5);
                // Property 125 takes display 5 and 126 takes display 4.
                alle(124, n3);
                alle(125, n5);
                alle(126, n4);
                Loesche(124);
            }
        }
        if (Aktiv(207))
        {
            welt.LeereZeichnen();
            // Outside mark mode the switches are kept, yet ZeigtAnzeigen is still passed on.
            if (feld->bMarken)
                marks->LoescheAnzeigenSchalter();
            alle(207, marks->ZeigtAnzeigen());
            Loesche(207);
        }
        if (Aktiv(127))
        {
            welt.LeereZeichnen();
            if (marks->SchalteSpur() && area)
                area->SetzeMarkenAktiv(1);
            alle(127, marks->Spur());
            Loesche(127);
        }
        // The kinds' numbers are not in order: 131, 133, 132 and 128 switch kinds 1 to 4.
        struct SpurArt
        {
            int n;
            std::uint8_t (CXMark::*schalte)();
            std::uint8_t (CXMark::*lies)() const;
        } const arten[] = {
            {131, &CXMark::SchalteSpurArt1, &CXMark::SpurArt1},
            {133, &CXMark::SchalteSpurArt2, &CXMark::SpurArt2},
            {132, &CXMark::SchalteSpurArt3, &CXMark::SpurArt3},
            {128, &CXMark::SchalteSpurArt4, &CXMark::SpurArt4},
        };
        for (const SpurArt& a : arten)
        {
            if (!Aktiv(a.n))
                continue;
            welt.LeereZeichnen();
            (marks->*a.schalte)();
            // Turning a kind on also activates the area's marks and the trace itself; turning it
            // off leaves both as they are.
            if ((marks->*a.lies)())
            {
                if (area)
                    area->SetzeMarkenAktiv(1);
                marks->SetzeSpur(1);
            }
            alle(a.n, (marks->*a.lies)());
            Loesche(a.n);
        }
        if (Aktiv(135))
        {
            welt.LeereZeichnen();
            marks->VerkuerzeSpur();
            alle(135, marks->lSpurLaenge);
            Loesche(135);
        }
        if (Aktiv(137))
        {
            welt.LeereZeichnen();
            marks->VerlaengereSpur();
            alle(137, marks->lSpurLaenge);
            Loesche(137);
        }
        for (const int n : {134, 136})
        {
            if (!Aktiv(n))
                continue;
            // Changing the number of path points pauses the world; if it was paused idle when the
            // set started, ten steps are queued as well.
            welt.SetzePause(true);
            if (n == 134)
                marks->VerringereBahnPunkte();
            else
                marks->ErhoeheBahnPunkte();
            alle(n, marks->lBahnPunkte);
            if (ruhend)
            {
                welt.lSchritte = 10;
                welt.LeereZeichnen();
            }
            Loesche(n);
        }
        if (Aktiv(151))
        {
            welt.LeereZeichnen();
            if (marks->SchalteGravRinge() && area)
                area->SetzeMarkenAktiv(1);
            alle(151, marks->GravRinge());
            if (ruhend)
                welt.lSchritte = 1;
            Loesche(151);
        }
        // obj is not null here, since marks came from it.
        const std::int32_t zId = obj->GibZMarkId();
        if (Aktiv(142))
        {
            welt.LeereZeichnen();
            // System recognition can always be turned off, but it can only be turned on while a
            // centre mark exists; otherwise the message explains why.
            if (marks->Systemerkennung() || zId != 0)
            {
                marks->SchalteSystemerkennung();
                alle(142, marks->SystemerkennungAn());
            }
            else
                melde("Kein Zentrum aktiv ==>> keine Systemerkennung.");
            Loesche(142);
        }
        if (Aktiv(144))
        {
            welt.LeereZeichnen();
            marks->SchalteJahreszeiten();
            alle(144, marks->Jahreszeiten());
            melde(marks->Jahreszeiten() ? "Systemerkennung: Jahreszeiten=EIN." : "Systemerkennung: Jahreszeiten=AUS.");
            Loesche(144);
        }
        if (Aktiv(143))
        {
            welt.LeereZeichnen();
            marks->SchalteApsidenAchse();
            alle(143, marks->ApsidenAchse());
            melde(marks->ApsidenAchse() ? "Systemerkennung: Aphel/Perihel-Achse=EIN."
                                        : "Systemerkennung: Aphel/Perihel-Achse=AUS.");
            Loesche(143);
        }
        if (Aktiv(145))
        {
            welt.LeereZeichnen();
            marks->SchalteBahnEllipse();
            alle(145, marks->BahnEllipse());
            // When turned on, the message depends on the centre: a body with lTyp above 0 counts
            // as valid, another id gives the invalid-centre message and no id gives the no-centre
            // one. Turning it off resets the orbit observations.
            if (marks->BahnEllipse())
            {
                const CXMobile* z = zId != 0 ? obj->FindeObjektNachId(zId) : nullptr;
                if (z && z->lTyp > 0)
                    melde("Systemerkennung: Umlaufbahn-Ellipse=EIN.");
                else if (zId != 0)
                    melde("Systemerkennung: Kein gülitiges Zentrum (Gravitator/Planet) aktiv!");
                else
                    melde("Systemerkennung: Kein Zentrum aktiv!");
            }
            else
            {
                melde("Systemerkennung: Umlaufbahn-Ellipse=AUS.");
                obj->SetzeBahnbeobachtungenZurueck();
            }
            Loesche(145);
        }
    }

    // Markings by body category, operation by operation; the columns are
    // ships, asteroids, planets and gravitators. The whole-category switch
    // has a second number for the three kinds of bodies (0: none).
    struct Kategorie
    {
        // (lArt, lTyp) per column: ships (2, -1), asteroids (1, 0), planets (1, 1), gravitators
        // (1, 2).
        int lArt, lTyp;
    } const kategorien[] = {{2, -1}, {1, 0}, {1, 1}, {1, 2}};
    enum Op
    {
        VorEinzeln,
        VorDazu,
        ZurueckEinzeln,
        ZurueckDazu,
        EMarkNaechstes,
        EMark,
        ZMarkSchalten,
        ZMarkSetzen,
        Peilung,
        Alle,
        AlleZwei,
    };
    // Row op, column category. Example: 164 is in row VorEinzeln, column 1, so it calls
    // MarkiereNaechstes(1, 1, 0, 0, 1) for asteroids. The Peilung row runs from 211 down to 208.
    static constexpr int nummern[][4] = {
        {163, 164, 165, 166}, {167, 168, 169, 170}, {189, 186, 187, 188}, {193, 190, 191, 192},
        {171, 172, 173, 174}, {200, 197, 198, 199}, {178, 175, 176, 177}, {204, 201, 202, 203},
        {211, 210, 209, 208}, {179, 180, 181, 182}, {0, 194, 195, 196},
    };
    for (int op = VorEinzeln; op <= AlleZwei; ++op)
        for (int i = 0; i < 4; ++i)
        {
            const int n = nummern[op][i];
            // Each triggered number is cleared even when obj is null and nothing acts.
            if (n == 0 || !Aktiv(n))
                continue;
            welt.LeereZeichnen();
            const int art = kategorien[i].lArt, typ = kategorien[i].lTyp;
            if (obj)
                switch (op)
                {
                case VorEinzeln: obj->MarkiereNaechstes(1, art, typ, 0, 1); break;
                case VorDazu: obj->MarkiereNaechstes(1, art, typ, 1, 1); break;
                case ZurueckEinzeln: obj->MarkiereNaechstes(0, art, typ, 0, 1); break;
                case ZurueckDazu: obj->MarkiereNaechstes(0, art, typ, 1, 1); break;
                case EMarkNaechstes: obj->SetzeEMarkNaechstes(art, typ); break;
                case EMark: obj->SchalteEMark(art, typ); break;
                case ZMarkSchalten: obj->SchalteZMark(art, typ); break;
                case ZMarkSetzen: obj->SetzeZMark(art, typ); break;
                case Peilung: obj->SchaltePeilungMarken(art, typ, 0); break;
                // Alle and AlleZwei both end here with the same call.
                default: obj->SchalteMarkierungAlle(art, typ); break;
                }
            Loesche(n);
        }
}
