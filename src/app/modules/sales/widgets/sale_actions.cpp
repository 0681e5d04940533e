#include "app/modules/sales/widgets/sale_actions.h"

#include "app/helpers/pos_helpers.h"
#include "app/modules/sales/sales_constants.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/pos.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// A point of sale opened on another record starts from fresh controllers, which read the new
// arguments.
constexpr int restartDelayMs = 200;

QCoro::Task<bool> mpinPassed()
{
    SessionState *session = SessionState::instance();
    if (!session)
        co_return false;
    co_return co_await session->passcodeAuth();
}

} // namespace

void sale_actions::view(const SaleModel &sale)
{
    PageStack::push(routes::saleDetail, {sale.id.value_or(QString())});
}

void sale_actions::printNow(const SaleModel &sale)
{
    PosHelpers::printInvoice(sale);
    snackbarV2(AlertType::success, sales::sentToPrinter.toString());
}

void sale_actions::printDialog(const SaleModel &sale, QWidget *context)
{
    PosHelpers::showPrintDialogue(sale, context);
}

void sale_actions::preview(const SaleModel &sale)
{
    PosHelpers::previewInvoice(sale);
}

void sale_actions::sharePdf(const SaleModel &sale, bool download)
{
    startTask(PosHelpers::sharePdfHandler(sale, QString(), {.isDownloadMode = download}));
}

void sale_actions::whatsApp(const SaleModel &sale)
{
    const std::optional<qint64> phone = sale.customer ? sale.customer->phone : std::nullopt;
    if (!phone)
        return;
    startTask(PosHelpers::sendLocalWhatsAppMessage(
        phone, sale.invoiceNo.value_or(QString()), sale.customer->name.value_or(QString()),
        sale.uId, sale.finalTotal, sale.discount, sale.subTotal.value_or(0), true, sale));
}

void sale_actions::saleReturn(const SaleModel &sale)
{
    PageStack::push(routes::addSalesReturn, {false, sale});
}

QCoro::Task<> sale_actions::edit(SaleModel sale, bool classic)
{
    if (!co_await mpinPassed())
        co_return;
    if (classic) {
        // The classic point of sale shares the terminal's controller: both start afresh.
        AppPages::removeControllersOf(routes::posV2);
        AppPages::removeControllersOf(routes::pos);
        QTimer::singleShot(restartDelayMs, qApp, [sale] {
            PageStack::push(routes::pos, {true, sale});
        });
        co_return;
    }
    openPos({.isEditMode = true, .sale = std::move(sale), .order = {}});
}

void sale_actions::openPos(route_args::PosV2 arguments)
{
    AppPages::removeControllersOf(routes::posV2);
    QTimer::singleShot(restartDelayMs, qApp, [arguments = std::move(arguments)] {
        PageStack::push(routes::posV2, arguments);
    });
}

void sale_actions::continueDraft(SaleModel draft)
{
    // Not an edit: the point of sale bills the draft as a new sale that names it ("draftId").
    openPos({.isEditMode = false, .sale = std::move(draft), .order = {}});
}

QCoro::Task<> sale_actions::editReturn(SaleModel saleReturn)
{
    if (!co_await mpinPassed())
        co_return;
    QTimer::singleShot(restartDelayMs, qApp, [saleReturn] {
        PageStack::push(routes::addSalesReturn, {true, saleReturn});
    });
}

QList<MenuOption> sale_actions::saleMenu(const SaleModel &sale, std::function<void()> remove,
                                         QWidget *context)
{
    // Each entry's coroutine is started here and runs on after the menu has gone.
    QPointer<QWidget> window(context);
    return {{u"View"_s, u"visibility"_s, [sale] { view(sale); }},
            {u"Edit"_s, u"edit"_s, [sale] { startTask(edit(sale, true)); }},
            {u"Edit (POS)"_s, u"edit"_s, [sale] { startTask(edit(sale, false)); }},
            {u"Print Invoice"_s, u"print"_s, [sale, window] { printDialog(sale, window); }},
            {u"Sale Return"_s, u"receipt_long"_s, [sale] { saleReturn(sale); }},
            {u"Delete"_s, u"delete"_s, std::move(remove)},
            {u"Preview PDF"_s, u"pdf"_s, [sale] { preview(sale); }},
            {u"Send Whatsapp Notification"_s, u"whatsapp_icon"_s, [sale] { whatsApp(sale); }}};
}
