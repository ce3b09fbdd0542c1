/*
 * Keeps up to lKapazitaet heap-owned message strings, newest at the front: Melde pushes at the
 * front and drops from the back. GibZeilen lays the list out as rows rising from an origin, each
 * with a palette index by age, and ZeichneMit sends those rows to the display list. Zeichne takes
 * the hidden and fading switches from the owning world. Schreibe and Lies store the capacity, the
 * count and each message as an owned-object entry.
 */
#include "foundation/CXInfo.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "graphics/CXZeichnen.h"
#include "world/main/CXYphorinWelt.h"

#include <cstdint>
#include <memory>

namespace
{
// Palette index by age: bright for the newest rows, darker further up.
constexpr unsigned char kFarbeNachAlter[20] = {
    181, 181, 181, 180, 179, 176, 177, 176, 175, 174, 173, 172, 171, 129, 93, 63, 39, 21, 8, 6,
};
// Index for every age of 20 or more.
constexpr unsigned char kFarbeAlt = 251;
constexpr unsigned char kFarbeOhneVerblassen = 252;
}

CXInfo::CXInfo() { Init(); }

CXInfo::CXInfo(CXYphorinWelt* pWelt) : pBesitzer(pWelt) { Init(); }

CXInfo::~CXInfo()
{
    pBesitzer = nullptr;
    LoescheMeldungen();
}

void CXInfo::Init()
{
    sKlassenName = "CXInfo";
    lKapazitaet = 20;
    // Frees any messages already held, so calling Init again leaves no strings behind.
    LoescheMeldungen();
}

void CXInfo::LoescheMeldungen()
{
    for (CXString* p : lstMeldungen)
        delete p;
    lstMeldungen.clear();
}

int CXInfo::Melde(const CXString& sText)
{
    // With capacity 20 and 20 messages the back one is deleted and the result stays 20. The
    // emptiness test keeps pop_back off an empty list; with a capacity of 0 or less the list holds
    // one message.
    if (!lstMeldungen.empty() && static_cast<long long>(lstMeldungen.size()) >= lKapazitaet)
    {
        delete lstMeldungen.back();
        lstMeldungen.pop_back();
    }
    lstMeldungen.push_front(new CXString(sText));
    return static_cast<int>(lstMeldungen.size());
}

unsigned char CXInfo::FarbeFuerAlter(int lAlter, bool bVerblassen)
{
    if (!bVerblassen)
        return kFarbeOhneVerblassen;
    // Negative ages take the colour of the newest message.
    if (lAlter < 0)
        return kFarbeNachAlter[0];
    if (lAlter >= 20)
        return kFarbeAlt;
    return kFarbeNachAlter[lAlter];
}

std::vector<CXInfo::Zeile> CXInfo::GibZeilen(double dXOrg, double dYOrg, bool bVerblassen) const
{
    std::vector<Zeile> vZeilen;
    double dY = dYOrg;
    int lAlter = 0;
    // Age and height advance for every entry, null or empty ones too, so these leave a blank row
    // and age the rest. With origin y 100 and "a\nb" as the newest message, Find gives 1, so dY
    // becomes 86 and the row sits at 86; no further line feed is found, and the next message
    // starts at 72.
    for (const CXString* p : lstMeldungen)
    {
        const unsigned char ucFarbe = FarbeFuerAlter(lAlter, bVerblassen);
        if (p && !p->IsEmpty())
        {
            // A message of k lines starts k - 1 rows higher; a line feed at
            // its very start stops the counting.
            int lPos = p->Find(CXString("\n"));
            while (lPos >= 1)
            {
                dY -= klZeilenHoehe;
                lPos = p->Find(CXString("\n"), lPos + 1);
            }
            vZeilen.push_back(Zeile{*p, dXOrg, dY, ucFarbe});
        }
        dY -= klZeilenHoehe;
        ++lAlter;
    }
    return vZeilen;
}

bool CXInfo::Zeichne(CXZeichnen* pZn, const CXPunkt& pkOrg)
{
    if (!pBesitzer)
        return false;
    // Fading needs game mode and a world tick of at least 25.
    const bool bVerblassen = pBesitzer->lWeltModus == CXYphorinWelt::klModusSpiel && pBesitzer->lWeltTakt >= 25;
    return ZeichneMit(pZn, pkOrg, pBesitzer->bAnzeigenAus != 0, bVerblassen);
}

bool CXInfo::ZeichneMit(CXZeichnen* pZn, const CXPunkt& pkOrg, bool bVerborgen, bool bVerblassen)
{
    if (!pZn || bVerborgen || lstMeldungen.empty())
        return false;
    const CXString sAusrichtung("LO");
    // The pen keeps the origin's x; only its y changes from row to row.
    CXPunkt pkStift(pkOrg);
    for (const Zeile& z : GibZeilen(pkOrg.dX, pkOrg.dY, bVerblassen))
    {
        pkStift.SetzeY(z.dY);
        pZn->FuegeTextHinzuMitModus(pZn->IstPixelModus(), 20, 10001, 127, z.sText, sAusrichtung, pkStift, 9, z.ucFarbe,
                                    3);
    }
    return true;
}

void CXInfo::Schreibe(CXBinOStream& ar)
{
    ar.PutInt(lKapazitaet);
    ar.PutInt(static_cast<std::int32_t>(lstMeldungen.size()));
    // Each message is written as an owned-object entry (1, tag, fields; 0 for null), the form that
    // Lies reads back through LiesObjektEintraege.
    for (CXString* p : lstMeldungen)
    {
        if (!p)
        {
            ar.PutInt(0);
            continue;
        }
        ar.PutInt(1);
        ar.PutString(p->sKlassenName);
        p->Schreibe(ar);
    }
}

void CXInfo::Lies(CXBinOStream& ar)
{
    std::int32_t lKap = 0;
    std::int32_t lAnzahl = 0;
    ar.GetInt(lKap);
    ar.GetInt(lAnzahl);
    // If the header read fails, the capacity and the messages stay as they were.
    if (ar.Failed())
        return;
    // Messages read are appended after any already held, keeping the written newest-first order;
    // their number is not cut to the capacity.
    lKapazitaet = lKap;
    // Every object is read; only texts not starting with '#' are kept.
    LiesObjektEintraege<CXObjekt>(ar, lAnzahl,
                                  [this](CXObjekt* p)
                                  {
                                      // The unique_ptr deletes objects that are not texts, and
                                      // texts starting with '#'; release hands a kept text to the
                                      // list.
                                      std::unique_ptr<CXObjekt> pObjekt(p);
                                      auto* pText = dynamic_cast<CXString*>(p);
                                      if (pText && !(pText->GetLength() > 0 && (*pText)[0] == '#'))
                                      {
                                          lstMeldungen.push_back(pText);
                                          pObjekt.release();
                                      }
                                  });
}
