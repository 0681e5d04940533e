#include "app/modules/stock_journal/controllers/delivery_challan.h"

#include "app/core/toast_center.h"
#include "app/helpers/pdf_helper.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/session/print_template_store.h"
#include "app/session/session_state.h"
#include "app/utils/export/export_file.h"
#include "app/utils/start_task.h"

#include <QDir>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView reportKind = u"Stock Journal";

std::optional<LocationModel> locationOf(const QList<LocationModel> &locations,
                                        const std::optional<QString> &id)
{
    for (const LocationModel &l : locations)
        if (id && l.id == id)
            return l;
    return std::nullopt;
}

AccountModel customerOf(const std::optional<LocationModel> &location)
{
    AccountModel customer;
    account_model::Address address;
    const std::optional<location_model::Address> at = location ? location->address : std::nullopt;
    const auto part = [&](const std::optional<QString> location_model::Address::*member) {
        return at ? (*at.*member).value_or(QString()) : QString();
    };
    address.address = part(&location_model::Address::buildingNo) + u" - "_s +
                      part(&location_model::Address::address1) + u", "_s +
                      part(&location_model::Address::address2) + u", "_s +
                      part(&location_model::Address::landmark);
    if (at) {
        address.state = at->state;
        address.country = at->country;
        address.stateCode = at->stateCode;
        address.pinCode = at->pincode;
    }
    if (location) {
        customer.name = location->name;
        customer.phone = location->contactNo;
        customer.mailId = location->mailId;
        customer.gstin = location->taxNo;
    }
    customer.address = address;
    return customer;
}

} // namespace

DeliveryChallan::DeliveryChallan(QObject *parent)
    : QObject(parent)
{
    selectedPrintTypes.assign({design_studio::challanTypes().last()});
    if (const PrintTemplateStore *store = PrintTemplateStore::instance())
        selectedDesign = store->defaultInvoiceTemplateId();
    render = [](TemplateModel design, SaleModel sale, QString printType) {
        return TemplateHelper::getTemplate(std::move(design), std::move(sale),
                                           std::move(printType));
    };
    print = [](SaleModel sale, QString design, QString printType) -> QCoro::Task<bool> {
        PrintInvoiceControllerV2 *printer = printInvoiceController();
        if (!printer)
            co_return false;
        // The completion does nothing: each copy is one job, told by the print controller.
        QCoro::Task<bool> job =
            printer->printInvoice(std::move(sale), {}, std::move(design), std::move(printType));
        co_return co_await std::move(job);
    };
    share = [](const QByteArray &pdf, const QString &fileName) {
        QString path;
        try {
            path = grid_export::writeExportFile(QDir::tempPath(), fileName, pdf);
        } catch (const std::exception &error) {
            snackbarV2(AlertType::error, QString::fromStdString(error.what()));
            return;
        }
        shareFiles({{path}, u"Delivery Challan"_s, fileName});
    };
}

SaleModel DeliveryChallan::getSaleData(const StockJournalVoucherModel &voucher,
                                       const design_studio::PrintTypeModel &kind,
                                       const QList<LocationModel> &locations)
{
    SaleModel sale;
    sale.id = voucher.id;
    sale.business = voucher.business;
    sale.location = voucher.consumedLocation;
    sale.customer = customerOf(locationOf(locations, voucher.generatedLocation));
    sale.isSaleReturn = false;
    sale.isQuotation = false;
    sale.isPaid = false;
    sale.status = u"final"_s;
    sale.paymentStatus = u"due"_s;
    sale.invoiceNo = voucher.voucherNo;
    const double consumed = voucher.totalConsumedValue.value_or(0);
    const bool oneLocation = voucher.consumedLocation == voucher.generatedLocation;
    sale.taxableValue = oneLocation ? voucher.totalGeneratedValue.value_or(0) - consumed : consumed;
    sale.finalTotal = sale.taxableValue;
    sale.saleType = u"Sales"_s;
    if (voucher.date)
        sale.saleDate = *voucher.date;
    const bool report = kind.value == reportKind;
    QList<sale_model::ItemLine> lines;
    for (const stock_journal_voucher_model::ItemLine &item : voucher.itemLines) {
        const QString type = item.actionType.value_or(QString());
        double sign = 0;
        if (type == u"Generated")
            sign = 1;
        else if (type == u"Consumed" && report)
            sign = -1;
        if (sign == 0)
            continue;
        sale_model::ItemLine line;
        line.product = item.product;
        line.variationId = item.variation;
        line.quantity = sign * item.quantity.value_or(0);
        line.unitPrice = sign * item.unitPrice.value_or(0);
        line.lineDiscountType = QString();
        line.sellLineNote = QString();
        lines.append(std::move(line));
    }
    sale.itemLines = std::move(lines);
    return sale;
}

QList<TemplateModel> DeliveryChallan::templates() const
{
    const PrintTemplateStore *store = PrintTemplateStore::instance();
    return store ? store->invoiceTemplateList.get() : QList<TemplateModel>{};
}

bool DeliveryChallan::isChosen(const design_studio::PrintTypeModel &kind) const
{
    for (const design_studio::PrintTypeModel &chosen : selectedPrintTypes.get())
        if (chosen.value == kind.value)
            return true;
    return false;
}

void DeliveryChallan::toggle(const StockJournalVoucherModel &voucher,
                             const design_studio::PrintTypeModel &kind, bool ticked)
{
    selectedPrintTypes.update([&](QList<design_studio::PrintTypeModel> &kinds) {
        kinds.removeIf(
            [&](const design_studio::PrintTypeModel &k) { return k.value == kind.value; });
        if (ticked)
            kinds.append(kind);
    });
    startTask(changeDesignHandler(voucher));
}

void DeliveryChallan::chooseDesign(const StockJournalVoucherModel &voucher, const QString &id)
{
    selectedDesign = id;
    startTask(changeDesignHandler(voucher));
}

QCoro::Task<> DeliveryChallan::changeDesignHandler(StockJournalVoucherModel voucher)
{
    const quint64 mine = ++m_rendering;
    isRendering = true;
    challanPdfs.clear();
    const QList<TemplateModel> saved = templates();
    std::optional<TemplateModel> design;
    for (const TemplateModel &t : saved)
        if (t.id == selectedDesign())
            design = t;
    if (!design && !saved.isEmpty())
        design = saved.first();
    if (!design) {
        isRendering = false;
        snackbarV2(AlertType::error, u"Add an invoice template to print a delivery challan"_s);
        co_return;
    }
    const SessionState *session = SessionState::instance();
    const QList<LocationModel> locations =
        session ? session->locations.get() : QList<LocationModel>{};
    const QList<design_studio::PrintTypeModel> kinds = selectedPrintTypes.get();
    QPointer self(this);
    isRendering = !kinds.isEmpty();
    for (const design_studio::PrintTypeModel &kind : kinds) {
        const design_studio::invoice_v2::InvoiceDesign copy =
            co_await render(*design, getSaleData(voucher, kind, locations), kind.value);
        // A newer choice owns the preview now.
        if (!self || mine != m_rendering)
            co_return;
        if (!copy.ok()) {
            snackbarV2(AlertType::error,
                       copy.error.isEmpty() ? u"The challan came out empty"_s : copy.error);
            break;
        }
        challanPdfs.append(copy.bytes);
    }
    isRendering = false;
}

QCoro::Task<> DeliveryChallan::challanPrintHandler(StockJournalVoucherModel voucher)
{
    const QList<design_studio::PrintTypeModel> kinds = selectedPrintTypes.get();
    if (kinds.isEmpty()) {
        snackbarV2(AlertType::warning, u"Please select atleast one print type"_s);
        co_return;
    }
    const SessionState *session = SessionState::instance();
    const QList<LocationModel> locations =
        session ? session->locations.get() : QList<LocationModel>{};
    const QString design = selectedDesign();
    QPointer self(this);
    // The jobs share the printers' connections: one after another.
    for (const design_studio::PrintTypeModel &kind : kinds) {
        co_await print(getSaleData(voucher, kind, locations), design, kind.value);
        if (!self)
            co_return;
    }
}

void DeliveryChallan::openPdfHandler(const QString &voucherNo)
{
    if (challanPdfs.isEmpty())
        return;
    share(challanPdfs.get().last(),
          u"Delivery Challan-"_s + grid_export::fileNameComponent(voucherNo) + u".pdf"_s);
}
