#pragma once
// Table cases for the area command tests: the record round trip by class,
// and the simple actions on one target looked up by id.

#include "foundation/CXBinOStream.h"
#include "world/commands/CXKmmnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

// Writes the command, reads it into a fresh object of its class and writes
// that again; "" when both records agree byte for byte and the read took
// the whole record, else what went wrong. laenge is the record's length.
inline std::string Rundreise(CXKmmnd& k, std::size_t& laenge)
{
    CXMemoryS aus;
    k.Schreibe(aus);
    laenge = aus.Bytes().size();
    std::unique_ptr<CXObjekt> neu(CXObjekt::CreateByName(k.sKlassenName));
    if (!neu)
        return "no class " + k.sKlassenName;
    CXMemoryL ein(aus.Bytes());
    neu->Lies(ein);
    CXMemoryS wieder;
    neu->Schreibe(wieder);
    return wieder.Bytes() == aus.Bytes() && ein.BytesLeft() == 0 ? "" : "record differs";
}

// A command, its kind code and its record length.
struct RecordFall
{
    CXKmmnd* k;
    int lArt;
    std::size_t laenge;
};

inline void PruefeRecords(std::initializer_list<RecordFall> faelle)
{
    for (const RecordFall& f : faelle)
    {
        SCOPED_TRACE(f.k->sKlassenName);
        EXPECT_EQ(f.k->lArt, f.lArt);
        std::size_t laenge = 0;
        EXPECT_EQ(Rundreise(*f.k, laenge), "");
        EXPECT_EQ(laenge, f.laenge);
    }
}

// A command of class K for an id, with the case's own fields set by setze.
template <class K>
std::function<CXKmmnd*(std::int32_t)> MitId(std::function<void(K&)> setze = {})
{
    return [setze](std::int32_t id) -> CXKmmnd*
    {
        auto* k = new K();
        k->lId = id;
        if (setze)
            setze(*k);
        return k;
    };
}

// A simple action on a target of type T: its name, the command for the
// target's id and what the target must show afterwards.
template <class T>
struct AktionsFall
{
    const char* name;
    std::function<CXKmmnd*(std::int32_t)> mache;
    std::function<bool(const T&)> pruefe;
};

// Each case in turn after leeren: on the target with id, then for the
// missing id fehlId and without a store, which change nothing and do not
// fail.
template <class T>
void PruefeAktionen(std::initializer_list<AktionsFall<T>> faelle, T& ziel, CXYphorinAreaObj* pObjekte,
                    const std::int32_t& id, const std::int32_t& fehlId, const std::function<void(T&)>& leeren)
{
    for (const AktionsFall<T>& f : faelle)
    {
        SCOPED_TRACE(f.name);
        leeren(ziel);
        std::unique_ptr<CXKmmnd> k(f.mache(id));
        k->FuehreAusArea(pObjekte);
        EXPECT_TRUE(f.pruefe(ziel));
        std::unique_ptr<CXKmmnd> fehl(f.mache(fehlId));
        fehl->FuehreAusArea(pObjekte);
        fehl->FuehreAusArea(nullptr);
    }
}
