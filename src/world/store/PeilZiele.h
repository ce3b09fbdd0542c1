#pragma once
// What a trajectory preview asks of the store's bearing list: the bodies
// that have a bearing with its body. The bearing list implements it; the
// previews reach it through the store without knowing its class.

#include <cstdint>
#include <list>

class CXFlgbahn;

class PeilZiele
{
public:
    // Appends every body that has a bearing with the id and is not yet in
    // the preview's list; the number appended.
    virtual std::int32_t SammleZiele(const std::int32_t& lId, std::list<std::int32_t>& liste,
                                     const CXFlgbahn* pVorschau) = 0;

protected:
    PeilZiele() = default;
    PeilZiele(const PeilZiele&) = default;
    PeilZiele& operator=(const PeilZiele&) = default;
    ~PeilZiele() = default;
};
