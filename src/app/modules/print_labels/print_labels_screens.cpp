#include "app/modules/print_labels/print_labels_screens.h"

#include "app/modules/print_labels/controllers/print_labels_controller.h"
#include "app/modules/print_labels/views/barcode_print_preview2.h"
#include "app/modules/print_labels/views/print_labels_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

void registerPrintLabelsScreens()
{
    AppPages::provideScreen(routes::printLabels, [] { return new PrintLabelsView; },
                            {ControllerKind::of<PrintLabelsController>()});
    PageStack::provide(print_labels::previewPage.name, [] { return new BarcodePrintPreview2; });
}
