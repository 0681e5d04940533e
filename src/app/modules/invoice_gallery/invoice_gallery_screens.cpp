#include "app/modules/invoice_gallery/invoice_gallery_screens.h"

#include "app/modules/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/invoice_gallery/views/invoice_gallery_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerInvoiceGalleryScreens()
{
    AppPages::provideScreen(
        routes::invoiceGallery,
        {.large = [](QWidget *parent) { return new InvoiceGalleryLargeScreenView(parent); },
         .small = [](QWidget *parent) { return new InvoiceGallerySmallScreenView(parent); }},
        {ControllerKind::of<InvoiceGalleryController>()});
}
