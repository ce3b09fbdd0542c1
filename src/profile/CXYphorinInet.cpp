/*
 * Holds the out-of-line virtual destructor of the data-less tag object.
 */
#include "profile/CXYphorinInet.h"

CXYphorinInet::~CXYphorinInet() = default;
