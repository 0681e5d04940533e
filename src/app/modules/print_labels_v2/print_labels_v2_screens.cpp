#include "app/modules/print_labels_v2/print_labels_v2_screens.h"

#include "app/core/container.h"
#include "app/modules/print_labels/views/barcode_print_preview2.h"
#include "app/modules/print_labels_v2/controllers/print_labels_v2_controller.h"
#include "app/modules/print_labels_v2/views/print_labels_v2_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// A coroutine of its own, so that nothing it reads lives in the caller's lambda.
QCoro::Task<design_studio::invoice_v2::InvoiceDesign>
gridOf(QPointer<PrintLabelsV2Controller> labels)
{
    if (!labels)
        co_return design_studio::invoice_v2::InvoiceDesign{{}, u"The labels are gone"_s};
    co_return co_await labels->generatePdf();
}

} // namespace

void registerPrintLabelsV2Screens()
{
    AppPages::provideScreen(routes::printLabelsV2, [] { return new PrintLabelsV2View; },
                            {ControllerKind::of<PrintLabelsV2Controller>()});
    // The grid's preview: the same page as the template labels', from the grid's own PDF.
    PageStack::provide(print_labels_v2::previewPage.name, [] {
        auto *preview = new BarcodePrintPreview2(
            [c = QPointer(Container::find<PrintLabelsV2Controller>())] { return gridOf(c); },
            u"document"_s);
        preview->setObjectName(u"barcodePrintPreviewV2"_s);
        return preview;
    });
}
