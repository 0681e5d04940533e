#pragma once

#include "app/core/rx.h"
#include "app/session/permanent_store.h"

// Expansion state (true: open) of the side menu's groups; closed again when a session ends.
class SideMenuState
{
public:
    static SideMenuState *instance() { return permanentStore<SideMenuState>(); }

    Rx<bool> accountsMenuController{false};
    Rx<bool> salesMenuController{false};
    Rx<bool> purchasesMenuController{false};
    Rx<bool> inventoryMenuController{false};

    void collapseAll()
    {
        for (Rx<bool> *group : {&accountsMenuController, &salesMenuController,
                                &purchasesMenuController, &inventoryMenuController})
            *group = false;
    }
};
