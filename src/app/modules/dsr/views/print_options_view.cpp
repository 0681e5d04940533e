#include "app/modules/dsr/views/print_options_view.h"

#include "app/helpers/pdf_preview_common.h"
#include "app/modules/dsr/controllers/dsr_controller.h"
#include "app/modules/dsr/print/dsr_prints.h"
#include "app/utils/start_task.h"

#include <QtConcurrentRun>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

std::function<void(const QByteArray &)> &PrintOptionsView::previewHook()
{
    static std::function<void(const QByteArray &)> hook;
    return hook;
}

PrintOptionsView::PrintOptionsView(DsrController *controller, QWidget *parent)
    : document_report::PrintOptionsPanel(
          controller,
          {.headers = &controller->selectedSaleColumns,
           .headerOptions = DsrController::saleColumnOptions,
           .tables = &controller->selectedTables,
           .tableOptions = DsrController::tableOptions,
           .fontSize = &controller->fontSizeController},
          [c = QPointer(controller)] { startTask(produce(c)); }, parent)
{}

QCoro::Task<> PrintOptionsView::produce(QPointer<DsrController> controller)
{
    if (!controller)
        co_return;
    dsr_print::Content content{dsr_print::sessionHead(), controller->fromDate(),
                               controller->toDate(), controller->report()};
    if (!content.report)
        content.report = std::make_shared<const dsr_summaries::Report>();
    const dsr_print::A4Options options{
        controller->selectedSaleColumns(), controller->selectedTables(),
        dsr_print::parseFontSize(controller->fontSizeController()).value_or(7)};
    const QDateTime now = QDateTime::currentDateTime();
    // Thousands of bills take longer to lay out than a frame lasts.
    QFuture<QByteArray> writing = QtConcurrent::run(
        [content, options, now] { return dsr_print::a4Pdf(content, options, now); });
    const QByteArray pdf = co_await writing;
    if (pdf.isEmpty())
        co_return;
    if (previewHook())
        previewHook()(pdf);
    else
        pushPdfPreview(pdf, u"Sales Report"_s, true);
}
