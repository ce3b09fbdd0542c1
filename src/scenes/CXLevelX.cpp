#include "scenes/CXLevelX.h"

CXLevelX::CXLevelX(CXYphorinWelt* pW) : pWelt(pW) {}

CXLevelX::~CXLevelX() { pWelt = nullptr; }
