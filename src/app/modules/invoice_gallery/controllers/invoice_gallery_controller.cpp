#include "app/modules/invoice_gallery/controllers/invoice_gallery_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/design_studio_service.h"
#include "app/helpers/barcode_item_model.h"
#include "app/helpers/design_studio/helper/image_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/routes/page_stack.h"
#include "app/session/print_template_store.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/confirmation_helper.h"

#include <QPointer>

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString modifySettings = u"Modify Settings"_s;

template<typename R>
QList<R> firstOf(QList<R> records)
{
    if (records.size() > GallerySamples::limit)
        records.resize(GallerySamples::limit);
    return records;
}

// Waits for one list area's first page and puts up to 20 of its records into `into`; a failure
// (told by the source) keeps what the list held.
template<typename R>
QCoro::Task<> takeFirst(QPointer<InvoiceGalleryController> self, GallerySamples::Source<R> source,
                        RxList<R> InvoiceGalleryController::*into)
{
    if (!source)
        co_return;
    api::Result<QList<R>> records = co_await source();
    if (!self || !records)
        co_return;
    (self->*into).assign(firstOf(std::move(records.value())));
}

QString dayOf(const std::optional<DateTimeValue> &when)
{
    if (!when || !when->isValid())
        return {};
    return formatting::date(when->dateTime().toLocalTime(), u"dd-MM-yyyy");
}

QString dayOf(const DateTimeValue &when)
{
    return dayOf(std::optional<DateTimeValue>(when));
}

QString figure(std::optional<double> value)
{
    return value ? formatting::amount(*value) : QString();
}

QString nameOf(const std::optional<AccountModel> &account)
{
    return account ? account->name.value_or(QString()) : QString();
}

} // namespace

InvoiceGalleryController::InvoiceGalleryController(GallerySamples samples, QObject *parent)
    : QObject(parent)
    , m_samples(std::move(samples))
{}

void InvoiceGalleryController::onInit()
{
    if (std::exchange(m_started, true))
        return;
    const std::optional<route_args::InvoiceGallery> arguments =
        PageStack::arguments(routes::invoiceGallery);
    isVersion2.set(arguments && arguments->isV2);
    startTask(getData());
}

TemplateTypes InvoiceGalleryController::selectedType() const
{
    const int index = selectedTypeIndex();
    return index >= 0 && index < templateTypes.size() ? templateTypes.at(index)
                                                      : TemplateTypes::Invoice;
}

QString InvoiceGalleryController::listingQuery() const
{
    return u"&type="_s + selectedTypeName() + u"&version="_s + (isVersion2() ? u"2"_s : u"1"_s);
}

QString InvoiceGalleryController::getCategoryName(const QString &typeName)
{
    const std::optional<TemplateTypes> type = templateTypeFromName(typeName);
    if (!type)
        return {};
    switch (*type) {
    case TemplateTypes::Invoice: return u"Invoice"_s;
    case TemplateTypes::JobSheet: return u"Job Sheet"_s;
    case TemplateTypes::Barcode: return u"Barcode"_s;
    case TemplateTypes::PurchaseVoucher: return u"Purchase Voucher"_s;
    case TemplateTypes::Voucher: return u"Voucher Template"_s;
    case TemplateTypes::InvoicePos: return u"Invoice POS"_s;
    case TemplateTypes::KOT: return u"KOT Template"_s;
    case TemplateTypes::KotPos: return u"KOT POS"_s;
    case TemplateTypes::JobSheetLabel: return u"Job Sheet Label"_s;
    }
    return {};
}

bool InvoiceGalleryController::canModify()
{
    return SessionState::granted({modifySettings});
}

QCoro::Task<> InvoiceGalleryController::getData()
{
    QPointer self(this);
    const TemplateTypes type = selectedType();
    {
        BusyCount::Hold busy(isLoading);
        co_await getTemplate();
        if (!self)
            co_return;
    }
    co_await gatherSamples(type);
}

QCoro::Task<> InvoiceGalleryController::getTemplate()
{
    QPointer self(this);
    BusyCount::Hold busy(isLoading);
    const bool own = sourceIndex() == 0;
    const QString query = listingQuery();
    const quint64 serial = ++m_listSerial;
    api::Result<QList<TemplateModel>> listed =
        api::Result<QList<TemplateModel>>(QList<TemplateModel>());
    if (own)
        listed = co_await DesignStudioServices::getOwnTemplate(query);
    else
        listed = co_await DesignStudioServices::getAllTemplate(query);
    if (!self)
        co_return;
    // A tab or source changed meanwhile: its own load shows, this older reply does not.
    if (serial != m_listSerial)
        co_return;
    if (!listed) {
        api::failureToast(listed.error());
        loadError.set(api::failureText(listed.error()));
        co_return;
    }
    loadError.set(QString());
    if (own) {
        m_ownListing = query;
        ownTemplates.assign(std::move(listed.value()));
    } else {
        sharedTemplates.assign(std::move(listed.value()));
    }
}

QCoro::Task<> InvoiceGalleryController::gatherSamples(TemplateTypes type)
{
    QPointer self(this);
    using C = InvoiceGalleryController;
    switch (type) {
    case TemplateTypes::Invoice:
    case TemplateTypes::InvoicePos:
        co_await takeFirst(self, m_samples.sales, &C::sampleSales);
        break;
    case TemplateTypes::Barcode:
        co_await takeFirst(self, m_samples.products, &C::sampleProducts);
        break;
    case TemplateTypes::JobSheet:
    case TemplateTypes::JobSheetLabel:
        co_await takeFirst(self, m_samples.jobSheets, &C::sampleJobSheets);
        break;
    case TemplateTypes::PurchaseVoucher:
        co_await takeFirst(self, m_samples.purchases, &C::samplePurchases);
        break;
    case TemplateTypes::Voucher: {
        // Copies: the sources stay valid though the gallery goes between the three.
        const GallerySamples samples = m_samples;
        co_await takeFirst(self, samples.payments, &C::samplePayments);
        if (!self)
            co_return;
        co_await takeFirst(self, samples.receipts, &C::sampleReceipts);
        if (!self)
            co_return;
        co_await takeFirst(self, samples.journals, &C::sampleJournals);
        break;
    }
    case TemplateTypes::KOT:
    case TemplateTypes::KotPos: co_await takeFirst(self, m_samples.kots, &C::sampleKots); break;
    }
}

QCoro::Task<> InvoiceGalleryController::selectTypeHandler(int index)
{
    if (index < 0 || index >= templateTypes.size())
        co_return;
    selectedTypeIndex.set(index);
    co_await getData();
}

QCoro::Task<> InvoiceGalleryController::switchSource(int index)
{
    if (index != 0 && index != 1)
        co_return;
    BusyCount::Hold busy(isLoading);
    sourceIndex.set(index);
    co_await changeOfflineHandler();
}

QCoro::Task<> InvoiceGalleryController::applyHandler(TemplateModel templateModel)
{
    QPointer self(this);
    const std::optional<bool> yes = co_await ConfirmationHelper::confirmationPopup(
        u"Are you sure want to this template is Default?"_s, ConfirmationHelper::yesThen({}),
        ConfirmationHelper::closeWithNo());
    if (!self || yes != true)
        co_return;
    // Started, not awaited: the question has closed and the answer goes on by itself.
    startTask(templateDefaultHandler(std::move(templateModel)));
}

QCoro::Task<> InvoiceGalleryController::templateDefaultHandler(TemplateModel templateModel)
{
    QPointer self(this);
    const QByteArray body =
        DesignStudioServices::applyDefaultBody(templateModel.id.value_or(QString()));
    const api::Result<bool> applied = co_await DesignStudioServices::applyDefault(body);
    if (!self)
        co_return;
    if (!applied)
        api::failureToast(applied.error());
    const bool ok = applied && applied.value();
    snackbarV2(ok ? AlertType::success : AlertType::error,
               ok ? u"Default applied successfully"_s : u"failed"_s);
    co_await getData();
    if (!self)
        co_return;
    co_await syncHandler();
}

QCoro::Task<bool> InvoiceGalleryController::ownTemplatesOfSelection()
{
    QPointer self(this);
    const QString query = listingQuery();
    if (m_ownListing == query)
        co_return true;
    api::Result<QList<TemplateModel>> listed = co_await DesignStudioServices::getOwnTemplate(query);
    if (!self)
        co_return false;
    if (!listed) {
        api::failureToast(listed.error());
        co_return false;
    }
    // The selection moved on meanwhile: what came is not the selection's.
    if (listingQuery() != query)
        co_return false;
    ++m_listSerial;
    m_ownListing = query;
    ownTemplates.assign(std::move(listed.value()));
    co_return true;
}

QCoro::Task<> InvoiceGalleryController::syncHandler()
{
    QPointer self(this);
    BusyCount::Hold busy(isLoading);
    const TemplateTypes type = selectedType();
    const QString typeName = templateTypeName(type);
    const bool loaded = co_await ownTemplatesOfSelection();
    if (!self)
        co_return;
    if (!loaded || selectedType() != type) {
        snackbarV2(AlertType::error, u"Syncing  Failed"_s);
        co_return;
    }
    QList<TemplateModel> templates;
    for (const TemplateModel &t : ownTemplates())
        if (t.type.value_or(QString()) == typeName)
            templates.append(t);
    bool written = false;
    try {
        for (TemplateModel &t : templates) {
            t.externalImages = co_await design_studio::cacheExternalImages(t.externalImages);
            if (!self)
                co_return;
        }
        written = co_await SharedPref::writeString(
            templateListPrefKey(type), QString::fromStdString(templateModelsToJson(templates)));
    } catch (const std::exception &) {
        written = false;
    }
    if (!self)
        co_return;
    if (!written) {
        snackbarV2(AlertType::error, u"Syncing  Failed"_s);
        co_return;
    }
    snackbarV2(AlertType::success, u"Syncing Success"_s);
    startTask(PrintTemplateStore::instance()->getSavedTemplate());
}

QCoro::Task<> InvoiceGalleryController::importHandler(TemplateModel templateModel)
{
    QPointer self(this);
    const std::optional<bool> yes = co_await ConfirmationHelper::confirmationPopup(
        u"Are you sure want to this template import?"_s, ConfirmationHelper::yesThen({}),
        ConfirmationHelper::closeWithNo());
    if (!self || yes != true)
        co_return;
    // Started, not awaited: the question has closed and the answer goes on by itself.
    startTask(templateImportHandler(std::move(templateModel)));
}

QCoro::Task<> InvoiceGalleryController::templateImportHandler(TemplateModel templateModel)
{
    QPointer self(this);
    const QString business = SessionState::instance()->business().id.value_or(QString());
    const QByteArray body = templateModelImportBody(templateModel, business);
    const api::Result<bool> added = co_await DesignStudioServices::addTemplate(body);
    if (!self)
        co_return;
    if (!added)
        api::failureToast(added.error());
    const bool ok = added && added.value();
    snackbarV2(ok ? AlertType::success : AlertType::error,
               ok ? u"Importing Success"_s : u"Importing Failed"_s);
    // The own list on hand no longer holds every own template of the type.
    if (ok)
        m_ownListing.reset();
    co_await getData();
}

InvoiceGalleryController::SamplePicker InvoiceGalleryController::samplePicker() const
{
    SamplePicker p;
    switch (selectedType()) {
    case TemplateTypes::Invoice:
    case TemplateTypes::InvoicePos:
        p.heading = u"Select Bill"_s;
        for (const SaleModel &s : sampleSales())
            p.rows.append({s.invoiceNo.value_or(QString()), nameOf(s.customer), dayOf(s.saleDate)});
        break;
    case TemplateTypes::JobSheet:
    case TemplateTypes::JobSheetLabel:
        p.heading = u"Select Job Sheet"_s;
        for (const JobSheetModel &j : sampleJobSheets())
            p.rows.append(
                {j.jobSheetNo.value_or(QString()), nameOf(j.customer), dayOf(j.createdAt)});
        break;
    case TemplateTypes::Barcode:
        p.heading = u"Select Product"_s;
        for (const ProductModel &product : sampleProducts()) {
            const BarcodeItemModel label = BarcodeItemModel::gallerySample(product);
            p.rows.append({product.name.value_or(QString()), formatting::amount(label.salePrice),
                           dayOf(product.createdAt)});
        }
        break;
    case TemplateTypes::PurchaseVoucher:
        p.heading = u"Select Payment Voucher"_s;
        for (const PurchaseModel &purchase : samplePurchases())
            p.rows.append({nameOf(purchase.supplier), purchase.voucherNo.value_or(QString()),
                           dayOf(purchase.createdAt)});
        break;
    case TemplateTypes::Voucher: {
        p.heading = u"Select  Voucher"_s;
        p.voucherKinds = true;
        const int kind = voucherKindIndex();
        const RxList<VoucherModel> &list =
            kind == 1 ? sampleReceipts : (kind == 2 ? sampleJournals : samplePayments);
        for (const VoucherModel &v : list())
            p.rows.append(
                {figure(v.finalTotal), v.voucherNo.value_or(QString()), dayOf(v.createdAt)});
        break;
    }
    case TemplateTypes::KOT:
    case TemplateTypes::KotPos:
        p.heading = u"Select KOT"_s;
        for (const KotModel &k : sampleKots())
            p.rows.append({figure(k.order ? k.order->finalTotal : std::nullopt),
                           k.kotNo.value_or(QString()), dayOf(k.createdAt)});
        break;
    }
    return p;
}

std::optional<InvoiceGalleryController::DesignerArguments>
InvoiceGalleryController::designerArguments(const TemplateModel &templateModel, qsizetype row) const
{
    const TemplateTypes type = selectedType();
    const bool version2 = isVersion2();
    std::optional<TemplateHelper::PrintDocument> sample;
    std::optional<QString> format = u"A4"_s;
    const auto pick = [&](const auto &list) {
        if (row >= 0 && row < list.size())
            sample = TemplateHelper::PrintDocument(list.at(row));
    };
    switch (type) {
    case TemplateTypes::Invoice: pick(sampleSales()); break;
    case TemplateTypes::InvoicePos:
        pick(sampleSales());
        format = u"Roll80"_s;
        break;
    case TemplateTypes::JobSheet:
        pick(sampleJobSheets());
        if (!version2)
            format.reset();
        break;
    case TemplateTypes::Barcode:
        if (row >= 0 && row < sampleProducts.size())
            sample = TemplateHelper::PrintDocument(
                QList<BarcodeItemModel>{BarcodeItemModel::gallerySample(sampleProducts.at(row))});
        break;
    case TemplateTypes::PurchaseVoucher: pick(samplePurchases()); break;
    case TemplateTypes::Voucher: {
        const int kind = voucherKindIndex();
        pick(kind == 1 ? sampleReceipts() : (kind == 2 ? sampleJournals() : samplePayments()));
        break;
    }
    case TemplateTypes::KOT:
    case TemplateTypes::KotPos:
        pick(sampleKots());
        format = u"Roll80"_s;
        break;
    case TemplateTypes::JobSheetLabel:
        if (row >= 0 && row < sampleJobSheets.size()) {
            if (version2)
                sample = TemplateHelper::PrintDocument(
                    QList<BarcodeJobSheetModel>{BarcodeJobSheetModel(5, sampleJobSheets.at(row))});
            else
                sample = TemplateHelper::PrintDocument(sampleJobSheets.at(row));
        }
        break;
    }
    if (!sample)
        return std::nullopt;
    const QString typeName = templateTypeName(type);
    if (version2)
        return DesignerArguments(route_args::DesignStudio{true, templateModel, std::move(*sample),
                                                          typeName, format.value_or(u"A4"_s)});
    return DesignerArguments(
        route_args::InvoiceStudio{true, templateModel, std::move(*sample), typeName, format});
}

bool InvoiceGalleryController::openDesigner(const TemplateModel &templateModel, qsizetype row) const
{
    std::optional<DesignerArguments> arguments = designerArguments(templateModel, row);
    if (!arguments)
        return false;
    if (auto *studio = std::get_if<route_args::DesignStudio>(&*arguments))
        return PageStack::push(routes::designStudio, std::move(*studio));
    return PageStack::push(routes::invoiceStudio,
                           std::move(std::get<route_args::InvoiceStudio>(*arguments)));
}
