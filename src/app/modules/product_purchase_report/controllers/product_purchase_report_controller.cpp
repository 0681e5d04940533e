#include "app/modules/product_purchase_report/controllers/product_purchase_report_controller.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/reports_services.h"
#include "app/helpers/location_helper.h"
#include "app/utils/background_process_handler.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

#include <QLocale>
#include <QPointer>

using namespace Qt::StringLiterals;
using product_sales_report::ProductLine;

namespace product_purchase_report {

product_sales_report::Built build(const QList<PurchaseModel> &purchases,
                                  const std::optional<QString> &productId,
                                  const QHash<QString, QString> &locations)
{
    const QLocale english(QLocale::English);
    QList<ProductLine> lines;
    for (const PurchaseModel &purchase : purchases) {
        if (purchase.isPurchaseReturn || !purchase.itemLines)
            continue;
        const QString location = locations.value(purchase.location.value_or(QString()), u"N/A"_s);
        const QString date = purchase.purchaseDate && purchase.purchaseDate->isValid()
                                 ? english.toString(purchase.purchaseDate->toLocal().dateTime(),
                                                    u"dd-MM-yyyy h:mm AP"_s)
                                 : QString();
        for (const purchase_model::ItemLine &line : *purchase.itemLines) {
            const std::optional<QString> lineProduct =
                line.product ? line.product->id : std::optional<QString>();
            if (lineProduct != productId)
                continue;
            QStringList subSkus;
            for (const ProductVariationModel &v :
                 line.variations.value_or(QList<ProductVariationModel>()))
                subSkus.append(v.subSku.value_or(QString()));
            const double qty = line.qty.value_or(0.0);
            lines.append(
                {.itemName = line.product ? line.product->name.value_or(QString()) : QString(),
                 .sku = (line.product ? line.product->sku.value_or(QString()) : QString()) +
                        u" ("_s + subSkus.join(u',') + u')',
                 .customer =
                     purchase.supplier ? purchase.supplier->name.value_or(QString()) : QString(),
                 .invoiceNo = purchase.voucherNo.value_or(QString()),
                 .location = location,
                 .date = date,
                 .qty = product_sales_report::shortestDecimal(qty),
                 .unitPrice = formatting::twoDecimals(line.unitPriceIncTax.value_or(0)),
                 .unitMrp = formatting::twoDecimals(line.unitMrp.value_or(0)),
                 .taxableValue = formatting::twoDecimals(qty * line.unitPriceExcTax.value_or(0.0)),
                 .tax = formatting::twoDecimals(line.itemTax.value_or(0)),
                 .grandTotal = formatting::twoDecimals(qty * line.unitPriceIncTax.value_or(0.0))});
        }
    }
    return product_sales_report::grouped(std::move(lines));
}

} // namespace product_purchase_report

namespace {

QString productName(const ProductModel &product)
{
    return product.name.value_or(QString());
}

} // namespace

ProductPurchaseReportController::ProductPurchaseReportController(QObject *parent)
    : ReportFrameController(QDate::currentDate(), parent)
    , selectedProduct(u"Item"_s, &productName)
{
    period.reset();
    setFilterForm(FormGroup{selectedProduct, period});
    setResetRule({.emptiesPeriod = true, .reloads = true});
}

void ProductPurchaseReportController::getReports()
{
    if (fromDate().isEmpty() || toDate().isEmpty()) {
        snackbarV2(AlertType::error, ProductSalesReportController::selectDateText.toString());
        return;
    }
    startTask(load());
}

QCoro::Task<> ProductPurchaseReportController::load()
{
    QPointer self(this);
    const quint64 ticket = m_loads.begin();
    BusyCount::Hold busy(isLoading);
    const auto &chosen = selectedProduct();
    const std::optional<QString> product = chosen ? chosen->id : std::nullopt;
    QCoro::Task<api::Result<QList<PurchaseModel>>> asking =
        ReportsServices::getPurchases(fromDate(), toDate(), product);
    api::Result<QList<PurchaseModel>> reply = co_await std::move(asking);
    if (!reply)
        api::failureToast(reply.error(),
                          api::FailureToast::followedBy(reports_failures::productPurchases));
    if (!self || !m_loads.isLatest(ticket))
        co_return;
    if (!reply)
        co_return;
    QHash<QString, QString> locations;
    for (const PurchaseModel &purchase : *reply) {
        const QString id = purchase.location.value_or(QString());
        if (!locations.contains(id))
            locations.insert(id, getLocationNameFromId(id));
    }
    struct Job
    {
        QList<PurchaseModel> purchases;
        std::optional<QString> product;
        QHash<QString, QString> locations;
    };
    QCoro::Task<product_sales_report::Built> building = BackgroundProcessHandler::run(
        [](const Job &job) {
            return product_purchase_report::build(job.purchases, job.product, job.locations);
        },
        Job{std::move(*reply), product, std::move(locations)});
    product_sales_report::Built built = co_await std::move(building);
    if (!self || !m_loads.isLatest(ticket))
        co_return;
    productLines.assign(std::move(built.lines));
    groupedBySku.assign(std::move(built.groups));
}

grid::RecordColumns<ProductLine> ProductPurchaseReportController::columns()
{
    return product_sales_report::lineColumns(15, false);
}

QString ProductPurchaseReportController::exportTitle() const
{
    const auto &chosen = selectedProduct();
    return (chosen ? chosen->name.value_or(QString()) : QString()) + u" Purchase Report"_s;
}

report_frame::Look ProductPurchaseReportController::look()
{
    return {.title = u"Product Purchase Report"_s,
            .paging = report_frame::Paging::paged,
            .exports = {.excelTitle = u" Purchase Report"_s,
                        .totalFields = product_sales_report::totalFields(),
                        .pdfTitle = u" Purchase Report"_s}};
}

void ProductPurchaseReportController::resetOwnFilters()
{
    selectedProduct.reset();
}
