#pragma once
// A tag object that exists for the length of one exchange with the
// high-score service; it carries no data and takes no part in the exchange.

class CXYphorinInet
{
public:
    CXYphorinInet() = default;
    virtual ~CXYphorinInet();
};
