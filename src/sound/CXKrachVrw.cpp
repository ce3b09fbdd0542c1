#include "sound/CXKrachVrw.h"

#include "foundation/CXBinOStream.h"

#include <algorithm>

std::uint8_t gbKrachErlaubt = 0;
std::uint8_t gbMusikErlaubt = 0;

CXKrachVrw::CXKrachVrw() { sKlassenName = "CXKrachVrw"; }

CXKrachVrw::~CXKrachVrw() = default;

void CXKrachVrw::Schreibe(CXBinOStream& ar)
{
    ar.PutByte(bAn);
    ar.PutByte(bAllesGeladen);
    ar.PutInt(static_cast<std::int32_t>(vEintraege.size()));
    for (Eintrag& e : vEintraege)
    {
        e.sName.Schreibe(ar);
        ar.PutInt(e.lArt);
        ar.PutInt(e.lLautstaerke);
        ar.PutByte(e.bAktiv);
    }
}

void CXKrachVrw::Lies(CXBinOStream& ar)
{
    ar.GetByte(bAn);
    ar.GetByte(bAllesGeladen);
    std::int32_t n = 0;
    ar.GetInt(n);
    vEintraege.clear();
    if (!ar.CheckCount(n, 13))
        return;
    for (std::int32_t i = 0; i < n && !ar.Failed(); ++i)
    {
        Eintrag e;
        e.sName.Lies(ar);
        ar.GetInt(e.lArt);
        ar.GetInt(e.lLautstaerke);
        ar.GetByte(e.bAktiv);
        vEintraege.push_back(e);
    }
}

void CXKrachVrw::Registriere(const CXString& sName, const int& lArt)
{
    if (Finde(sName))
        return;
    Eintrag e;
    e.sName = sName;
    e.lArt = lArt;
    vEintraege.push_back(e);
}

CXKrachVrw::Eintrag* CXKrachVrw::Finde(const CXString& sName)
{
    for (Eintrag& e : vEintraege)
        if (e.sName == sName)
            return &e;
    return nullptr;
}

bool CXKrachVrw::Spiele(const CXString& sName, const bool& an)
{
    Eintrag* e = Finde(sName);
    if (!e)
        return false;
    e->bSpielt = an ? 1 : 0;
    return true;
}

void CXKrachVrw::StoppeAlle(const bool& nurArt1, const bool& aktivLoeschen)
{
    for (Eintrag& e : vEintraege)
    {
        if (nurArt1 && e.lArt != 1)
            continue;
        e.bSpielt = 0;
        if (aktivLoeschen)
            e.bAktiv = 0;
    }
}

void CXKrachVrw::SchrittWarteschlange()
{
    for (Eintrag& e : vEintraege)
        if (e.bAktiv && !e.bSpielt)
            e.bSpielt = 1;
}

void CXKrachVrw::SetzeLautstaerkeAlle(const int& v)
{
    for (Eintrag& e : vEintraege)
        e.lLautstaerke = v < 0 ? e.lVorgabeLautstaerke : std::min(v, 100);
}
