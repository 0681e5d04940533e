#include "app/modules/invoice_studio/invoice_studio_screens.h"

#include "app/modules/invoice_studio/controllers/invoice_studio_controller.h"
#include "app/modules/invoice_studio/views/invoice_studio_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"

void registerInvoiceStudioScreens()
{
    AppPages::provideScreen(routes::invoiceStudio, [] { return new InvoiceStudioView; },
                            {ControllerKind::of<InvoiceStudioController>()});
}
