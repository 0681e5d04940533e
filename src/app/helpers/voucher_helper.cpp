#include "app/helpers/voucher_helper.h"

#include "app/core/rx.h"
#include "app/core/toast_center.h"
#include "app/helpers/pdf_helper.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/session/print_template_store.h"
#include "app/utils/start_task.h"

#include <QApplication>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

QString getVoucherMode(const VoucherModel &voucher)
{
    const QString type = voucher.type.value_or(QString()).toLower();
    const QList<TransactionModel> lines =
        voucher.transactionLines.value_or(QList<TransactionModel>{});
    if (lines.isEmpty())
        return u"N/A"_s;
    const TransactionModel &first = lines.first();
    std::optional<AccountModel> account;
    if (type == u"payment")
        account = first.from;
    else if (type == u"receipt")
        account = first.to;
    const QString accountType = account ? account->type.value_or(QString()) : QString();
    if (accountType == u"Cash-in-hand")
        return u"Cash"_s;
    if (accountType == u"Bank Accounts")
        return u"Bank"_s;
    return u"N/A"_s;
}

namespace voucher_print {

namespace {

Output &installed()
{
    static Output output;
    return output;
}

Output output()
{
    Output out = installed();
    if (!out.render) {
        out.render = [](TemplateModel design, VoucherModel voucher) {
            return TemplateHelper::getTemplate(std::move(design), std::move(voucher));
        };
    }
    if (!out.print) {
        out.print = [](const QByteArray &pdf) {
            PrintInvoiceControllerV2 *controller = printInvoiceController();
            startTask(controller->sendBytesToPrint({}, pdf, QString(), PrintRole::Invoice));
        };
    }
    if (!out.share) {
        out.share = [](const QByteArray &pdf, const QString &number, const QString &type,
                       bool direct) { sharePdfHandler(pdf, number, type, direct); };
    }
    if (!out.preview) {
        out.preview = [](const QByteArray &pdf, const QString &title) {
            pushPdfPreview(pdf, title, true);
        };
    }
    return out;
}

// The rendered voucher, or nothing after the renderer's reason was shown.
QCoro::Task<std::optional<QByteArray>> rendered(Output out, TemplateModel design,
                                                VoucherModel voucher)
{
    const InvoiceDesign result = co_await out.render(std::move(design), std::move(voucher));
    if (!result.ok()) {
        snackbarV2(AlertType::error,
                   result.error.isEmpty() ? u"The voucher came out empty"_s : result.error);
        co_return std::nullopt;
    }
    co_return result.bytes;
}

// The ticked templates one after another, so the printers receive them in the order they were
// ticked (the default first), however long each takes to render.
QCoro::Task<> printEach(Output out, QList<TemplateModel> ticked, VoucherModel voucher)
{
    for (const TemplateModel &design : ticked) {
        const std::optional<QByteArray> pdf = co_await rendered(out, design, voucher);
        if (pdf)
            out.print(*pdf);
    }
}

QString orNa(const std::optional<QString> &text)
{
    const QString value = text.value_or(QString());
    return value.isEmpty() ? u"NA"_s : value;
}

} // namespace

void setOutput(Output output)
{
    installed() = std::move(output);
}

QString numberOf(const VoucherModel &voucher)
{
    return orNa(voucher.voucherNo);
}

QString typeOf(const VoucherModel &voucher)
{
    return orNa(voucher.type);
}

QString previewTitleOf(const VoucherModel &voucher)
{
    const QString type = voucher.type.value_or(QString());
    return type.isEmpty() ? u"Voucher"_s : type;
}

} // namespace voucher_print

CustomDialogue *printPaymentVoucherHandler(const VoucherModel &voucher, QWidget *context)
{
    const PrintTemplateStore *store = PrintTemplateStore::instance();
    const QList<TemplateModel> templates =
        store ? store->paymentVoucherTemplateList.get() : QList<TemplateModel>{};
    // A dialog of no ticks could only print nothing: the user is told what is missing instead.
    if (templates.isEmpty()) {
        snackbarV2(AlertType::warning, u"No voucher template found. Add one in the templates "
                                       "to print vouchers"_s);
        return nullptr;
    }
    auto selected = std::make_shared<RxList<TemplateModel>>();
    const auto byDefault =
        std::find_if(templates.cbegin(), templates.cend(),
                     [](const TemplateModel &t) { return t.isDefault.value_or(false); });
    selected->append(byDefault != templates.cend() ? *byDefault : templates.first());

    // Open, Preview and Share show one document: the first ticked. With none ticked there is
    // nothing to render, and the user is told so instead of nothing happening.
    const auto withFirst = [voucher, selected](std::function<void(const QByteArray &)> then) {
        return [voucher, selected, then = std::move(then)] {
            if (selected->isEmpty()) {
                snackbarV2(AlertType::warning, u"Please select a template to continue"_s);
                return;
            }
            const voucher_print::Output out = voucher_print::output();
            startTask(voucher_print::rendered(out, selected->at(0), voucher), qApp,
                      [then](const std::optional<QByteArray> &pdf) {
                          if (pdf)
                              then(*pdf);
                      });
        };
    };
    const QString number = voucher_print::numberOf(voucher);
    const QString type = voucher_print::typeOf(voucher);
    const QString title = voucher_print::previewTitleOf(voucher);
    PdfPrintDialogActions actions;
    actions.onYes = [voucher, selected] {
        startTask(voucher_print::printEach(voucher_print::output(), selected->get(), voucher));
    };
    actions.onOpen = withFirst([number, type](const QByteArray &pdf) {
        voucher_print::output().share(pdf, number, type, true);
    });
    actions.onPreview =
        withFirst([title](const QByteArray &pdf) { voucher_print::output().preview(pdf, title); });
    actions.onShare = withFirst([number, type](const QByteArray &pdf) {
        voucher_print::output().share(pdf, number, type, false);
    });
    return showPdfPrintDialog(templates, std::move(actions), selected, u"Print Voucher?"_s,
                              context);
}
