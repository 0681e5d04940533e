#include "app/modules/add_quotation/controllers/add_quotation_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/tax_services.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/tax_helper.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/add_quotation/add_quotation_constants.h"
#include "app/modules/add_quotation/controllers/quote_figures.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString inLocation(const ProductVariationModel &line)
{
    return line.location.value_or(QString());
}

// A figure the quotation wrote or a field holds: the number its text says (a blank is 0), unread
// when the text is no number.
EntryFigure figure(const QString &text)
{
    EntryFigure f = EntryFigure::shown(text);
    if (const std::optional<double> read = entry_screen::number(text)) {
        f.value = *read;
        f.unread = false;
    }
    return f;
}

} // namespace

AddQuotationController::AddQuotationController(QObject *parent)
    : QObject(parent)
{
    if (const SessionState *session = SessionState::instance())
        decimalPoints = int(session->businessSettings().generalSettings.decimalPoints);
    entry_screen::bindTaxTypes(this, gstChoice, vatChoice, gstType);
    priceTypeChoice.setChoices(
        {{add_quotation::inclusive.toString(), add_quotation::inclusive.toString()},
         {add_quotation::exclusive.toString(), add_quotation::exclusive.toString()}});
    priceTypeChoice.load(itemPriceTaxType());
    // The lines and the entry line follow the tax type; each choice edits its value, and each
    // value shows in its choices.
    connect(&gstType, &RxBase::changed, this, [this] {
        showLinesAgain();
        recomputeEntryLine();
    });
    connect(&priceTypeChoice, &FieldBase::valueChanged, this,
            [this] { handleItemPriceTaxTypeChange(priceTypeChoice()); });
    connect(&itemPriceTaxType, &RxBase::changed, this,
            [this] { priceTypeChoice.setValue(itemPriceTaxType()); });
    connect(&taxSchemeChoice, &FieldBase::valueChanged, this,
            [this] { onSelectTaxScheme(taxSchemeChoice()); });
    connect(&taxSchemes, &RxBase::changed, this, [this] {
        QList<std::pair<QString, QString>> choices;
        for (const TaxSchemeModel &scheme : taxSchemes.get())
            choices.append({scheme.id.value_or(QString()), scheme.name.value_or(QString())});
        taxSchemeChoice.setChoices({choices});
    });
    variationPicker = [](ProductModel product, QList<ProductVariationModel> candidates) {
        return selectVariationHandlerView(std::move(product), std::move(candidates));
    };
}

bool AddQuotationController::isDateAlterationAllowed()
{
    return SessionState::granted({u"Sales Backward Entry"_s});
}

QString AddQuotationController::title() const
{
    return (isEdit() ? add_quotation::editTitle : add_quotation::addTitle).toString();
}

QString AddQuotationController::clean(double value) const
{
    return cleanDoubleValueDecimals(value, decimalPoints);
}

void AddQuotationController::onInit(const std::optional<route_args::AddQuotation> &arguments)
{
    startTask(getTaxScemes());
    const QDateTime now = QDateTime::currentDateTime();
    dateController.load(formatting::date(now, u"dd-MM-yyyy"));
    quotation = QuotationModel{};
    quotation.status = QString();
    quotation.taxableValue = 0;
    quotation.taxValue = 0;
    quotation.discount = 0;
    quotation.finalTotal = 0;
    quotation.roundOffAmount = 0;
    quotation.date = DateTimeValue::local(now);
    quotation.taxData = entry_screen::taxDataFor();
    if (const SessionState *session = SessionState::instance())
        selectedLocation = session->selectedLocation();
    if (const QString mode = defaultPOSTaxTreatmentMode(); !mode.isEmpty())
        itemPriceTaxType = mode;

    if (arguments) {
        isEdit = arguments->isEdit;
        if (arguments->quotation) {
            quotation = *arguments->quotation;
            if (!quotation.taxData)
                quotation.taxData = entry_screen::taxDataFor();
            for (const quotation_model::ItemLine &line :
                 quotation.itemLines.value_or(QList<quotation_model::ItemLine>{}))
                addProductHandlerForEdit(line);
            if (quotation.date.isValid())
                dateController.load(
                    formatting::date(quotation.date.toLocal().dateTime(), u"dd-MM-yyyy HH:mm"));
            voucherNoController.load(quotation.voucherNo.value_or(QString()));
            discountController.load(clean(quotation.discount.value_or(0)));
            if (quotation.customer)
                customer.load(*quotation.customer);
            gstType = quotation.gstType.value_or(QString());
            staffNoteController.load(quotation.staffNote.value_or(QString()));
            eWayBillNoController.load(quotation.taxData->eWayBillNo.value_or(QString()));
            if (quotation.voucherSeries)
                voucherSeries = *quotation.voucherSeries;
        }
    }
    if (!isEdit()) {
        if (const QString first = entry_screen::firstTaxType(); !first.isEmpty())
            gstType = first;
        const std::optional<VoucherSeriesModel> series =
            getVoucherSeriesHelper(add_quotation::voucherType.toString());
        if (series && series->id)
            voucherSeries = *series->id;
    }
}

QCoro::Task<> AddQuotationController::getTaxScemes()
{
    const SessionState *session = SessionState::instance();
    const QString country = session ? session->business().country.value_or(QString()) : QString();
    QPointer self(this);
    api::Result<QList<TaxSchemeModel>> loaded = co_await TaxServices::getTaxSchemes(country);
    if (!loaded)
        api::failureToast(loaded.error(), api::FailureToast::followedBy(tax_failures::schemes));
    if (self && loaded)
        taxSchemes.assign(std::move(*loaded));
}

void AddQuotationController::addProductHandlerForEdit(const quotation_model::ItemLine &stored)
{
    DocumentLine line;
    line.product = stored.product;
    line.variation = stored.variation_id;
    line.taxScheme = stored.taxScheme;
    line.unitPurchasePrice = stored.unit_purchase_price.value_or(0);
    const double quantity = stored.quantity.value_or(0);
    line.quantity = figure(cleanDoubleValueDecimals(quantity <= 0 ? 1 : quantity, 2));
    line.lineDiscountAmount = figure(clean(stored.line_discount_amount.value_or(0)));
    line.lineDiscountType = stored.line_discount_type.value_or(u"fixed"_s);
    line.unitMrp = figure(clean(stored.unitMrp.value_or(0)));
    line.sellLineNote = stored.sell_line_note.value_or(QString());
    line.productName = stored.product_Name.value_or(QString());
    // The price field holds the price per unit before the discount as the price type reads it,
    // so that saving an untouched line sends back what was stored.
    const double inclusive = stored.unit_price_inc_tax.value_or(0);
    const double perUnitTax = quantity > 0 ? stored.item_tax.value_or(0) / quantity : 0;
    const double typed =
        itemPriceTaxType() == add_quotation::exclusive ? inclusive - perUnitTax : inclusive;
    line.unitPrice = figure(clean(typed + stored.line_discount_amount.value_or(0)));
    itemLines.append(std::move(line));
}

QCoro::Task<bool> AddQuotationController::searchProductWithSku(QString sku)
{
    return entry_screen::chooseBySku(this, std::move(sku), isLoading, [this](ProductModel product) {
        return selectProductHandler(std::move(product));
    });
}

QCoro::Task<bool> AddQuotationController::selectProductHandler(ProductModel chosen)
{
    const QList<ProductVariationModel> lines =
        chosen.variationLines.value_or(QList<ProductVariationModel>{});
    const QString here = selectedLocation().id.value_or(QString());
    if (lines.size() <= 1) {
        std::optional<ProductVariationModel> found;
        for (const ProductVariationModel &line : lines) {
            if (!line.location || inLocation(line) == here) {
                found = line;
                break;
            }
        }
        addProductHandler(chosen, found.value_or(ProductVariationModel{}));
        co_return true;
    }
    QList<ProductVariationModel> candidates;
    for (const ProductVariationModel &line : lines) {
        if (chosen.isStockManaged && !(line.inStock.value_or(0) > 0))
            continue;
        if (line.location && inLocation(line) != here)
            continue;
        candidates.append(line);
    }
    QPointer self(this);
    const entry_screen::BatchPicker picker = variationPicker;
    std::optional<ProductVariationModel> picked;
    if (picker)
        picked = co_await picker(chosen, candidates);
    if (self)
        addProductHandler(chosen, picked);
    co_return bool(self);
}

void AddQuotationController::addProductHandler(const ProductModel &chosen,
                                               const std::optional<ProductVariationModel> &picked)
{
    double tax = 0;
    if (picked) {
        const double price = picked->salePriceInc.value_or(0);
        const bool exclusive = itemPriceTaxType() == add_quotation::exclusive;
        if (chosen.salePriceTaxType == u"Exclusive"_s) {
            tax = TaxHelpers::getProductTaxAmountFromExcTax(chosen.taxScheme, gstType(), price);
            subTotal.setValue(clean(price + tax));
            unitPrice.setValue(clean(exclusive ? price : price + tax));
        } else {
            tax = TaxHelpers::getProductTaxAmountFromIncTax(chosen.taxScheme, gstType(), price);
            subTotal.setValue(clean(price));
            unitPrice.setValue(clean(exclusive ? price - tax : price));
        }
    }
    // The choice shows the product's scheme; the scheme itself is the product's, listed or not.
    taxSchemeChoice.setValue(chosen.taxScheme ? chosen.taxScheme->id.value_or(QString())
                                              : QString());
    taxScheme = chosen.taxScheme;
    product = chosen;
    variation = picked;
    quantity.setValue(QString());
    unitMrp.setValue(clean(picked ? picked->mrpInc.value_or(0) : 0));
    itemTax.setValue(clean(tax));
    productSearch.setValue(chosen);
    productNameController.setValue(chosen.name.value_or(QString()));
    skuController.setValue(chosen.sku.value_or(QString()));
}

std::optional<quote_figures::Figures> AddQuotationController::entryFigures() const
{
    const std::optional<double> price = entry_screen::number(unitPrice());
    const std::optional<double> discount = entry_screen::number(lineDiscountAmount());
    const std::optional<double> typed = entry_screen::number(quantity());
    if (!price || !discount || !typed)
        return std::nullopt;
    return quote_figures::of(*price, *discount, *typed, taxScheme, gstType(),
                             itemPriceTaxType() == add_quotation::exclusive);
}

bool AddQuotationController::subTotalAmountHandler(bool recompute)
{
    if (!recompute)
        return true;
    const std::optional<quote_figures::Figures> f = entryFigures();
    if (!f) {
        entry_screen::refuse(add_quotation::notANumber.toString());
        return false;
    }
    itemTax.setValue(clean(f->tax));
    subTotal.setValue(clean(f->total));
    return true;
}

bool AddQuotationController::confirmAddProductHandler()
{
    if (productNameController().trimmed().isEmpty()) {
        entry_screen::refuse(add_quotation::noName.toString());
        return false;
    }
    if (!entry_screen::number(unitMrp())) {
        entry_screen::refuse(add_quotation::notANumber.toString());
        return false;
    }
    DocumentLine line;
    line.product = product;
    line.variation = variation;
    line.taxScheme = taxScheme;
    line.unitPurchasePrice = variation ? variation->purchasePriceExc.value_or(0) : 0;
    const double typed = entry_screen::numberOrZero(quantity());
    line.quantity = figure(cleanDoubleValueDecimals(typed > 0 ? typed : 1, 2));
    line.productName = productNameController();
    line.sellLineNote = sellLineNote();
    line.lineDiscountAmount = figure(lineDiscountAmount());
    line.unitPrice = figure(unitPrice());
    line.unitMrp = figure(unitMrp());
    itemLines.append(std::move(line));
    resetStaticProductLine();
    return true;
}

void AddQuotationController::removeProduct(qsizetype index)
{
    if (index < 0 || index >= itemLines.size())
        return;
    itemLines.removeAt(index);
    snackbarV2(AlertType::success, add_quotation::removed.toString());
}

void AddQuotationController::resetStaticProductLine()
{
    product.reset();
    variation.reset();
    taxScheme.reset();
    taxSchemeChoice.setValue(QString());
    productSearch.setValue(std::nullopt);
    for (TextField *field : {&quantity, &unitMrp, &unitPrice, &itemTax, &lineDiscountAmount,
                             &subTotal, &productNameController, &sellLineNote, &skuController})
        field->setValue(QString());
}

void AddQuotationController::onSelectTaxScheme(const QString &id)
{
    if (taxScheme && taxScheme->id.value_or(QString()) == id && !id.isEmpty())
        return;
    taxScheme.reset();
    for (const TaxSchemeModel &scheme : taxSchemes.get()) {
        if (scheme.id && *scheme.id == id) {
            taxScheme = scheme;
            break;
        }
    }
}

void AddQuotationController::handleItemPriceTaxTypeChange(const QString &type)
{
    itemPriceTaxType = type;
    showLinesAgain();
    recomputeEntryLine();
}

// The entry line's tax and total under the treatment and price type now set, as "Add Product"
// will work them out; a line not typed yet, or with a figure that is no number, is left for its
// own refusal when it is added.
void AddQuotationController::recomputeEntryLine()
{
    if (quantity().isEmpty() && unitPrice().isEmpty() && lineDiscountAmount().isEmpty())
        return;
    if (const std::optional<quote_figures::Figures> f = entryFigures()) {
        itemTax.setValue(clean(f->tax));
        subTotal.setValue(clean(f->total));
    }
}

// The lines' rows and the footer work their figures out again, under the treatment and price
// type now set: the lines themselves hold only what was typed.
void AddQuotationController::showLinesAgain()
{
    if (!itemLines.isEmpty())
        itemLines.update([](QList<DocumentLine> &) {});
}

quote_figures::Figures AddQuotationController::figuresOf(const DocumentLine &line) const
{
    return quote_figures::of(line.unitPrice, line.lineDiscountAmount, line.quantity, line.taxScheme,
                             gstType(), itemPriceTaxType() == add_quotation::exclusive);
}

AddQuotationController::Shown AddQuotationController::shownOf(const DocumentLine &line) const
{
    const quote_figures::Figures f = figuresOf(line);
    return {clean(f.tax), clean(f.total)};
}

void AddQuotationController::handleCustomerSelecion(const AccountModel &account)
{
    const account_model::Address address = account.address.value_or(account_model::Address{});
    sale_model::ShippingAddress shipping =
        quotation.shippingAddress.value_or(sale_model::ShippingAddress{});
    shipping.address1 = address.address.value_or(QString());
    shipping.address2 = address.address2.value_or(QString());
    shipping.country = address.country.value_or(QString());
    shipping.state = address.state.value_or(QString());
    shipping.stateCode = address.stateCode.value_or(QString());
    if (address.pinCode)
        shipping.pincode = QString::number(*address.pinCode);
    quotation.shippingAddress = shipping;
    quotation.taxData = entry_screen::taxDataFor(&account);
    if (!(customer() == std::optional<AccountModel>(account)))
        customer.setValue(account);
}

double AddQuotationController::totalDiscount() const
{
    return entry_screen::numberOrZero(discountController());
}

double AddQuotationController::grandTotal() const
{
    std::vector<double> terms;
    terms.reserve(std::size_t(itemLines.size()) + 1);
    // Each line's total as its row shows it.
    for (const DocumentLine &line : itemLines.get())
        terms.push_back(entry_screen::numberOrZero(shownOf(line).total));
    terms.push_back(-totalDiscount());
    return decimal_sum::sum(terms);
}

QString AddQuotationController::footerText() const
{
    return u"Total Value: "_s + cleanDoubleValueDecimals(grandTotal(), 2) + u" From "_s +
           QString::number(itemLines.size()) + u" Items"_s;
}
