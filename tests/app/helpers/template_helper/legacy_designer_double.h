#pragma once

// The legacy designer as the version-1 previews see it: registered under InvoiceController, it
// records what they ask of it, and refreshes as the designer does.

#include "app/core/container.h"
#include "app/helpers/template_helper/invoice_controller.h"

#include <QTimer>

namespace legacy_designer {

class DesignerDouble : public InvoiceController
{
public:
    int refreshes = 0;

    void getRefresh() override
    {
        ++refreshes;
        isRefreshing.set(true);
        QTimer::singleShot(100, this, [this] { isRefreshing.set(false); });
    }

    // Registered as the designer; Container::reset() removes it.
    static DesignerDouble *open()
    {
        auto *designer = new DesignerDouble;
        Container::put<InvoiceController>(designer);
        return designer;
    }
};

} // namespace legacy_designer
