#pragma once
// Delete-all helper for lists of owning pointers.

#include <type_traits>
#include <utility>

// Deletes every non-null element of liste (through its virtual destructor
// when the element type has one) and empties the list; the list object stays.
// The elements are taken out of the list first, so a destructor that looks at
// the list sees it empty rather than half-deleted.
template <class Liste>
void LoescheObjektListe(Liste& liste)
{
    using Zeiger = typename Liste::value_type;
    static_assert(std::is_pointer_v<Zeiger>, "a list of owning pointers");
    static_assert(sizeof(std::remove_pointer_t<Zeiger>) > 0, "the element type must be complete");
    Liste alt;
    std::swap(alt, liste);
    for (Zeiger p : alt)
        delete p;
}
