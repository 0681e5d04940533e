#include "app/modules/pos/controllers/pos_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/helpers/bill_to.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/pos/controllers/pos_support.h"
#include "app/session/day_register_store.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace pos_support;

namespace {

QString storedDateText(const DateTimeValue &value)
{
    return formatting::date(value.toLocal().dateTime(), dateTimePattern);
}

} // namespace

QStringList PosLine::variationTexts() const
{
    QStringList texts;
    if (!variation)
        return texts;
    const std::optional<product_variation_model::Variation> *attributes[] = {
        &variation->variation1, &variation->variation2, &variation->variation3};
    for (int i = 0; i < 3; ++i) {
        const std::optional<product_variation_model::Variation> &attribute = *attributes[i];
        const QString name =
            attribute && attribute->id ? attribute->id->name.value_or(QString()) : QString();
        // The first attribute says whether the batch has any to show.
        if (name.isEmpty()) {
            if (i == 0)
                return texts;
            continue;
        }
        texts.append(name + u" : "_s + attribute->value.value_or(QString()));
    }
    return texts;
}

std::optional<double> PosLine::purchaseCost() const
{
    if (!product || !product->variationLines || product->variationLines->isEmpty())
        return std::nullopt;
    const ProductVariationModel &last = product->variationLines->last();
    return last.purchasePriceExc.value_or(0) + last.purchasePriceTax.value_or(0);
}

PosController::PosController(QObject *parent)
    : QObject(parent)
{
    if (const SessionState *session = SessionState::instance())
        decimalPlaces = int(session->businessSettings().generalSettings.decimalPoints);
    // The bill discount, its kind and the freight are part of every total: the bar and the
    // dialogs' boxes follow each keystroke of them.
    for (TextField *field : {&discountController, &freightController})
        connect(field, &FieldBase::valueChanged, this, [this] { refreshTrigger.refresh(); });
    connect(&discountType, &RxBase::changed, this, [this] { refreshTrigger.refresh(); });
}

PosController::~PosController() = default;

SaleModel PosController::freshSale()
{
    SaleModel sale;
    sale.paymentStatus = u"due"_s;
    sale.saleDate = DateTimeValue::local(QDateTime::currentDateTime());
    sale.taxData = entry_screen::taxDataFor();
    return sale;
}

AccountModel PosController::noCustomer()
{
    AccountModel none;
    none.type = QString();
    return none;
}

PosLine PosController::emptyEntry()
{
    return PosLine{};
}

TransactionModel PosController::freshPaymentLine()
{
    TransactionModel line;
    line.amount = 0.0;
    return line;
}

ProjectModel PosController::activeProject()
{
    ProjectModel project;
    project.isActive = true;
    return project;
}

QString PosController::amountText(double value) const
{
    return formatting::amount(value, decimalPlaces);
}

// ---- Permissions

QStringList PosController::getPermissions(bool isEdit)
{
    return {isEdit ? u"Edit Sale"_s : u"Add Sale"_s};
}

bool PosController::isDateAlterationAllowed() const
{
    return permitted(u"Sales Backward Entry"_s);
}

bool PosController::isDiscountAlterationAllowed() const
{
    return permitted(u"Sales Discount Alteration"_s);
}

bool PosController::isItemSalePriceAlterationAllowed() const
{
    return permitted(u"Sales Item Price Alteration"_s);
}

bool PosController::isDueSaleAllowed() const
{
    return permitted(u"Add Due Sale"_s);
}

bool PosController::isPriceGroupAllowed() const
{
    return permitted(u"Price Group Wise Sales"_s);
}

// ---- Start-up

void PosController::onInit(const std::optional<route_args::Pos> &arguments)
{
    dateTimeController.setValue(formatting::date(openedAt, dateTimePattern));
    if (const SessionState *session = SessionState::instance())
        selectedLocation = session->selectedLocation();
    startTask(getDefaultCustomerData());
    defaultCashAccountId = defaultPOSCashAccountId();
    defaultBankAccountId = defaultPOSBankAccountId();
    const QString treatment = defaultPOSTaxTreatmentMode();
    itemPriceTaxType = treatment.isEmpty() ? u"Inclusive"_s : treatment;
    if (isPOSCustomerDialogEnabled() && !defaultCountryCode().isEmpty())
        contact.phoneController.setValue(defaultCountryCode());
    if (arguments) {
        isEditMode = arguments->isEditMode;
        if (arguments->sale)
            fillFromSale(*arguments->sale);
    }
    if (!isEditMode()) {
        if (const QString type = bill_to::taxFirstType(); !type.isEmpty())
            gstType = type;
        const DayRegisterStore *registers = DayRegisterStore::instance();
        const DayRegisterModel open = registers ? registers->dayRegister() : DayRegisterModel{};
        if (!open.id || open.id->isEmpty()) {
            Q_EMIT dayRegisterMissing();
            return;
        }
        saleModel.dayRegister = open;
        if (const std::optional<VoucherSeriesModel> series =
                getVoucherSeriesHelper(u"Sale Voucher"_s)) {
            voucherSeriesId = series->id.value_or(QString());
            voucherSeriesId.refresh();
        }
    }
    refreshTrigger.refresh();
}

void PosController::fillFromSale(const SaleModel &sale)
{
    saleModel = sale;
    const bool isDraft = sale.status == u"draft";
    draftId = isDraft && !isEditMode() ? textOf(sale.id) : QString();
    if (!saleModel.taxData)
        saleModel.taxData = entry_screen::taxDataFor();
    for (const TransactionModel &line : sale.paymentLines.value_or(QList<TransactionModel>{}))
        salePayments.append(line);
    for (const sale_model::ItemLine &line : sale.itemLines.value_or(QList<sale_model::ItemLine>{}))
        addProductHandlerForEdit(line);
    // A draft taken up as a new sale is of today; a sale edited keeps its own date.
    dateTimeController.setValue(
        isDraft && !isEditMode() ? formatting::date(QDateTime::currentDateTime(), dateTimePattern)
                                 : storedDateText(sale.saleDate));
    invoiceNoController.setValue(textOf(sale.invoiceNo));
    discountController.setValue(amountText(sale.discount));
    freightController.setValue(amountText(sale.freightCharges.value_or(0)));
    const AccountModel customer = sale.customer.value_or(noCustomer());
    contact.customerNameController.setValue(textOf(customer.name));
    selectedCustomer = customer;
    gstType = textOf(sale.gstType);
    salePersonController.setValue(sale.staff ? textOf(sale.staff->name) : QString());
    salePerson.update(
        [&](UserModel &person) { person.id = sale.staff ? sale.staff->id : std::nullopt; });
    saleReturnCredit = sale.saleReturnTotal.value_or(0);
    if (sale.isForProject.value_or(false) && sale.projectId) {
        selectedProject = *sale.projectId;
        projectController.setValue(textOf(sale.projectId->name));
    }
    const auto note = [](const std::optional<sale_model::PurchaseOrder> &document, TextField &date,
                         TextField &number) {
        if (!document)
            return;
        if (document->date)
            date.setValue(storedDateText(*document->date));
        if (!textOf(document->voucherNo).isEmpty())
            number.setValue(*document->voucherNo);
    };
    note(sale.purchaseOrder, purchaseOrderDateController, purchaseOrderNoController);
    note(sale.deliveryNote, deliveryNoteDateController, deliveryNoteNoController);
    contact.phoneController.setValue(customer.phone ? QString::number(*customer.phone) : QString());
    contact.setShipping(sale.shippingAddress);
    eWayBillController.setValue(sale.taxData ? textOf(sale.taxData->eWayBillNo) : QString());
    saleNoteController.setValue(textOf(sale.staffNote));
    if (sale.voucherSeries)
        voucherSeriesId = *sale.voucherSeries;
}

QCoro::Task<> PosController::getDefaultCustomerData()
{
    QPointer self(this);
    std::optional<AccountModel> found = co_await bill_to::defaultPosCustomer();
    if (self && found)
        defaultCustomer = std::move(*found);
}
