/*
 * Reads the body definition file into text records through the CXTxtLeser base and applies one
 * body's section to that body. LiesAbschnitt finds the record "[" + type name + "]", then walks
 * the following records until one beginning "[]". It matches each record against a fixed list of
 * key prefixes and sets the body's fields or calls its setters. A "DefPunkte=" record goes to
 * LiesDefPunkte, which turns a mode word and x,y pairs into an outline point list handed to the
 * body. Point values beginning "@_" are looked up in the reader's definitions map.
 */
#include "physics/CXAreaGrvDfiLeser.h"

#include "definitions/CXElemente.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/CXPkListe.h"
#include "foundation/Konstanten.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaGrv.h"
#include "world/field/CXYphorinArea.h"

#include <cstring>

namespace
{
// True when s starts with sAnfang; a shorter s never matches.
bool BeginntMit(const CXString& s, const char* sAnfang)
{
    const std::size_t n = std::strlen(sAnfang);
    return static_cast<std::size_t>(s.GetLength()) >= n && std::strncmp(s.GetBuffer(), sAnfang, n) == 0;
}

bool IstZufall(const CXString& sWert) { return sWert == CXString("ZUFALL"); }

// Takes the text before the first comma off sRest (with its comma; all of
// it when there is none) and trims the rest at the left.
CXString NimmToken(CXString& sRest)
{
    // E.g. "1, 2,3" yields "1" and leaves "2,3".
    const int k = sRest.Find(CXString(","));
    CXString sToken;
    if (k < 0)
    {
        sToken = sRest;
        sRest.Empty();
    }
    else
    {
        sToken = sRest.Left(k);
        sRest = sRest.Mid(k + 1);
    }
    sRest.TrimLeft();
    return sToken;
}
} // namespace

CXAreaGrvDfiLeser::CXAreaGrvDfiLeser()
{
    CXString sPfad;
    // Joined with "/": the only separator a Linux path knows.
    sPfad.Format("%s/AreaGrv.dfi", gsOrdnerIni.GetBuffer());
    LiesDatei(sPfad);
}

CXAreaGrvDfiLeser::CXAreaGrvDfiLeser(const CXString& sPfad) { LiesDatei(sPfad); }

bool CXAreaGrvDfiLeser::LiesAbschnitt(CXAreaGrv* k)
{
    if (k == nullptr)
        return false;
    const CXString sKopf = "[" + k->sTypName + "]";
    auto it = lstSaetze.begin();
    // The first record starting with the header wins; null records are skipped.
    for (; it != lstSaetze.end(); ++it)
        if (*it != nullptr && BeginntMit(**it, sKopf.GetBuffer()))
            break;
    if (it == lstSaetze.end())
        return false;

    const CXElemente* pKat = k->pArea != nullptr ? k->pArea->GibElemente() : nullptr;
    for (++it; it != lstSaetze.end(); ++it)
    {
        if (*it == nullptr)
            continue;
        const CXString& s = **it;
        // The section ends at a record beginning "[]" or at the end of the records.
        if (BeginntMit(s, "[]"))
            break;
        // Keys are prefixes including "=", so "bMaterie=" does not match "bMaterieRgn=". A ZUFALL
        // value skips only the keys tested after that check, from lEcken on, and leaves the random
        // default; keys tested before it read the word as it stands.
        const CXString sWert = Wert(s);
        if (BeginntMit(s, "lEbene="))
            k->SetzeEbene(sWert.ToInt());
        else if (BeginntMit(s, "lLayer="))
            k->SetzeLayer(sWert.ToInt());
        else if (BeginntMit(s, "sInfo1="))
            k->sInfo1 = sWert;
        else if (BeginntMit(s, "sInfo2="))
            k->sInfo2 = sWert;
        else if (BeginntMit(s, "dZustand="))
            k->SetzeZustand(sWert.ToDouble());
        else if (BeginntMit(s, "lGeoWoherMax="))
        {
            // The markings hand the length on to the path graphics' trails.
            if (k->pMark != nullptr)
                k->pMark->SetzeSpurLaenge(sWert.ToInt());
        }
        else if (BeginntMit(s, "lGeoWoherZeit="))
        {
            if (k->pMark != nullptr)
                k->pMark->lSpurIntervall = sWert.ToInt();
        }
        else if (BeginntMit(s, "pkOrg="))
        {
            CXPunkt pk;
            // "SPIELFELDMITTE" places the body at the field centre; a single number sets only y
            // with x at 0; otherwise the text before the first comma is x and the rest is y.
            if (BeginntMit(sWert, "SPIELFELDMITTE") && k->pArea != nullptr)
                pk.SetzeXY(k->pArea->pkFeldMitte.dX, k->pArea->pkFeldMitte.dY);
            else
            {
                const int lKomma = sWert.Find(CXString(","));
                if (lKomma < 0)
                    pk.SetzeXY(0.0, sWert.ToDouble());
                else
                    pk.SetzeXY(sWert.Left(lKomma).ToDouble(), sWert.Mid(lKomma + 1).ToDouble());
            }
            k->SetzeOrt(pk);
        }
        else if (BeginntMit(s, "bMaterie="))
            k->bMaterie = sWert.ToInt() > 0 ? 1 : 0;
        else if (BeginntMit(s, "bMaterieRgn="))
            k->bMaterieRgn = sWert.ToInt() > 0 ? 1 : 0;
        else if (BeginntMit(s, "DefPunkte="))
            LiesDefPunkte(k, WertVon(s));
        else if (IstZufall(sWert))
            continue;
        else if (BeginntMit(s, "lEcken="))
        {
            const int n = sWert.ToInt();
            // A negative corner count, a spin at or above kdZufall and a hit effect of 0 or less
            // each ask for a random value.
            k->lEcken = n < 0 ? k->ZufallsEcken() : n;
        }
        else if (BeginntMit(s, "lModRegen="))
            k->SetzeRegenPeriode(sWert.ToInt());
        else if (BeginntMit(s, "dDrehDx="))
        {
            const double w = sWert.ToDouble();
            k->dDrehDx = w >= CXAreaGrv::kdZufall ? k->ZufallsDrehung() : w;
        }
        else if (BeginntMit(s, "dRadius="))
            k->SetzeRadius(sWert.ToDouble());
        else if (BeginntMit(s, "dGamma="))
            k->SetzeDichte(sWert.ToDouble() * (pKat != nullptr ? pKat->dDichteFaktor : 1.0));
        else if (BeginntMit(s, "dTrefferEffekt="))
        {
            const double h = sWert.ToDouble();
            k->dTrefferEffekt = h > 0.0 ? h : k->ZufallsTrefferEffekt();
        }
    }
    return true;
}

bool CXAreaGrvDfiLeser::LiesDefPunkte(CXAreaGrv* k, const CXString& sWertRoh)
{
    if (k == nullptr)
        return false;
    CXString sRest = sWertRoh;
    sRest.TrimLeft();
    // ZUFALL asks for a generated outline: the body is flagged for a rebuild and nothing is added.
    if (sRest == CXString("ZUFALL"))
    {
        k->bUmrissNeu = 1;
        return false;
    }
    const CXString sModus = NimmToken(sRest);
    int lArt = -1;
    // FOLGE makes list kind 0 and FACHER kind 1; any other mode adds nothing.
    if (sModus == CXString("FOLGE"))
        lArt = 0;
    else if (sModus == CXString("FACHER"))
        lArt = 1;
    if (lArt < 0)
        return false;

    // Values starting "@_" are names from the definitions map; an unknown name gives an empty
    // string.
    auto aufloesen = [this](const CXString& sToken)
    {
        if (!BeginntMit(sToken, "@_"))
            return sToken;
        CXString sDefiniert;
        if (pDefinitionen != nullptr && pDefinitionen->Lookup(sToken, sDefiniert))
            return sDefiniert;
        return CXString();
    };

    auto* pListe = new CXPkListe(lArt);
    // The loop runs while a comma sits after the first character and takes an x and a y token each
    // turn, so "1,2, 3,4,5" gives (1,2) and (3,4) and drops the unpaired 5. An empty token ends
    // its turn early.
    while (sRest.Find(CXString(","), 1) > 0)
    {
        const CXString sX = NimmToken(sRest);
        if (sX.IsEmpty())
            continue;
        const CXString sY = NimmToken(sRest);
        if (sY.IsEmpty())
            continue;
        pListe->HaengeKopieAn(CXPunkt(aufloesen(sX).ToDouble(), aufloesen(sY).ToDouble()));
    }
    // An empty list is deleted here; otherwise ownership passes to the body through
    // FuegeUmrissHinzu.
    if (pListe->Anzahl() == 0)
    {
        delete pListe;
        return false;
    }
    return k->FuegeUmrissHinzu(pListe);
}
