#pragma once
// The level's dialogs, in reading order.

#include "foundation/CXObjekt.h"

#include <list>

class CXLevelDialog;
class CXYphorinWelt;

class CXLevelDialogs : public CXObjekt
{
public:
    CXLevelDialogs();
    ~CXLevelDialogs() override;
    CXLevelDialogs(const CXLevelDialogs&) = delete;
    CXLevelDialogs& operator=(const CXLevelDialogs&) = delete;

    // Deletes every dialog and empties the list.
    void LoescheDialoge();

    std::list<CXLevelDialog*>* pDialoge; // owned, always present
    CXYphorinWelt* pWelt = nullptr; // the world; not owned
};
