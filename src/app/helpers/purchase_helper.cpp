#include "app/helpers/purchase_helper.h"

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
#include <QPointer>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace purchase_print {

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
        out.render = [](TemplateModel design, PurchaseModel purchase) {
            return TemplateHelper::getTemplate(std::move(design), std::move(purchase));
        };
    }
    if (!out.print) {
        out.print = [](const QByteArray &pdf) {
            PrintInvoiceControllerV2 *controller = printInvoiceController();
            startTask(controller->sendBytesToPrint({}, pdf, QString(), PrintRole::Invoice));
        };
    }
    if (!out.share) {
        out.share = [](const QByteArray &pdf, const QString &number, bool direct) {
            sharePdfHandler(pdf, number, u"Purchase"_s, direct);
        };
    }
    if (!out.preview)
        out.preview = [](const QByteArray &pdf) { pushPdfPreview(pdf, u"Purchase"_s, true); };
    return out;
}

// The rendered voucher, or nothing after the renderer's reason was shown.
QCoro::Task<std::optional<QByteArray>> rendered(Output out, TemplateModel design,
                                                PurchaseModel purchase)
{
    const InvoiceDesign result = co_await out.render(std::move(design), std::move(purchase));
    if (!result.ok()) {
        snackbarV2(AlertType::error,
                   result.error.isEmpty() ? u"The voucher came out empty"_s : result.error);
        co_return std::nullopt;
    }
    co_return result.bytes;
}

QString numberOf(const PurchaseModel &purchase)
{
    const QString number = purchase.voucherNo.value_or(QString());
    return number.isEmpty() ? u"NA"_s : number;
}

} // namespace

void setOutput(Output output)
{
    installed() = std::move(output);
}

QStringList templateSubTypes(const PurchaseModel &purchase)
{
    QStringList subTypes{QString()};
    if (purchase.isPurchaseReturn)
        subTypes << u"Debit Note"_s;
    if (purchase.type == u"Purchase"_s)
        subTypes << u"Final"_s;
    return subTypes;
}

QList<TemplateModel> templatesFor(const PurchaseModel &purchase)
{
    QList<TemplateModel> candidates;
    const PrintTemplateStore *store = PrintTemplateStore::instance();
    if (!store)
        return candidates;
    const QStringList subTypes = templateSubTypes(purchase);
    for (const TemplateModel &saved : store->purchaseTemplateList.get())
        if (subTypes.contains(saved.subType.value_or(QString())))
            candidates << saved;
    return candidates;
}

} // namespace purchase_print

CustomDialogue *printPurchasePdfHandler(const PurchaseModel &purchase, QWidget *context)
{
    const QList<TemplateModel> candidates = purchase_print::templatesFor(purchase);
    auto selected = std::make_shared<RxList<TemplateModel>>();
    const auto byDefault =
        std::find_if(candidates.cbegin(), candidates.cend(),
                     [](const TemplateModel &t) { return t.isDefault.value_or(false); });
    if (byDefault != candidates.cend())
        selected->append(*byDefault);
    else if (!candidates.isEmpty())
        selected->append(candidates.first());

    // Open, Preview and Share show one document: the first ticked. With none ticked there is
    // nothing to render, and the user is told so instead of nothing happening.
    const auto withFirst = [purchase, selected](std::function<void(const QByteArray &)> then) {
        return [purchase, selected, then = std::move(then)] {
            if (selected->isEmpty()) {
                snackbarV2(AlertType::warning, u"Please select a template to continue"_s);
                return;
            }
            const purchase_print::Output out = purchase_print::output();
            startTask(purchase_print::rendered(out, selected->at(0), purchase), qApp,
                      [then](const std::optional<QByteArray> &pdf) {
                          if (pdf)
                              then(*pdf);
                      });
        };
    };
    const QString number = purchase_print::numberOf(purchase);
    PdfPrintDialogActions actions;
    // Each ticked template is rendered and sent by itself: a slow printer does not hold back
    // the next one.
    actions.onYes = [purchase, selected] {
        const purchase_print::Output out = purchase_print::output();
        for (const TemplateModel &ticked : selected->get()) {
            startTask(purchase_print::rendered(out, ticked, purchase), qApp,
                      [out](const std::optional<QByteArray> &pdf) {
                          if (pdf)
                              out.print(*pdf);
                      });
        }
    };
    actions.onOpen = withFirst(
        [number](const QByteArray &pdf) { purchase_print::output().share(pdf, number, true); });
    actions.onPreview =
        withFirst([](const QByteArray &pdf) { purchase_print::output().preview(pdf); });
    actions.onShare = withFirst(
        [number](const QByteArray &pdf) { purchase_print::output().share(pdf, number, false); });
    return showPdfPrintDialog(candidates, std::move(actions), selected,
                              u"Print Purchase Voucher?"_s, context);
}
