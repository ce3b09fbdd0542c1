/*
 * Defines the status record's destructor outside the class.
 */
#include "foundation/CXFileException.h"

CXFileException::~CXFileException() = default;
