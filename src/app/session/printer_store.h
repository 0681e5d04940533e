#pragma once

#include "app/core/rx.h"
#include "app/data/models/printer_model.h"
#include "app/session/permanent_store.h"

// The printers set up on this device (preference "printers", read at sign-in by the session);
// device-local, so a session end keeps them.
class PrinterStore
{
public:
    static PrinterStore *instance() { return permanentStore<PrinterStore>(); }

    RxList<PrinterModel> printers;
};
