#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/provided.h"
#include "app/core/toast_center.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/tax_helper.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/add_sales_return/add_sales_return_constants.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <vector>

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

void refuse(const QString &message)
{
    snackbarV2(AlertType::error, message);
}

} // namespace

QStringList ReturnLine::variationTexts() const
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

AddSalesReturnController::AddSalesReturnController(QObject *parent)
    : QObject(parent)
{
    if (const SessionState *session = SessionState::instance())
        decimalPoints = int(session->businessSettings().generalSettings.decimalPoints);
    gstChoice.setChoices({{QString(), QString()}, {u"LGST"_s, u"LGST"_s}, {u"IGST"_s, u"IGST"_s}});
    vatChoice.setChoices({{u"Domestic"_s, u"Domestic"_s},
                          {u"Intra GCC"_s, u"Intra GCC"_s},
                          {u"Outside GCC"_s, u"Outside GCC"_s}});
    // Both tax type fields edit the one tax type, and each shows it.
    connect(&gstChoice, &FieldBase::valueChanged, this, [this] { gstType.set(gstChoice()); });
    connect(&vatChoice, &FieldBase::valueChanged, this, [this] { gstType.set(vatChoice()); });
    connect(&gstType, &RxBase::changed, this, [this] {
        gstChoice.setValue(gstType());
        vatChoice.setValue(gstType());
    });
    // The bill discount is part of every total: the bars follow each keystroke of it.
    connect(&discountController, &FieldBase::valueChanged, this,
            [this] { totalsRefresh.refresh(); });
    connect(&dateController, &FieldBase::valueChanged, this, [this] { totalsRefresh.refresh(); });
    offerSeries();
    if (const VoucherSeriesListSource *source = provided::find<VoucherSeriesListSource>())
        connect(&source->voucherSeriesList(), &RxBase::changed, this,
                &AddSalesReturnController::offerSeries);
}

// The return series of the selected location that the user's role allows.
void AddSalesReturnController::offerSeries()
{
    QList<std::pair<QString, QString>> series;
    for (const VoucherSeriesModel &s :
         VoucherSeriesDropDown::getVoucherSeriesList(sales_return::voucherType.toString()))
        series.append({s.id.value_or(QString()), s.name.value_or(QString())});
    voucherSeriesId.setChoices(series);
}

QStringList AddSalesReturnController::getPermissions(bool edit)
{
    return {edit ? u"Edit Sale Return"_s : u"Add Sales Return"_s};
}

QString AddSalesReturnController::currencySymbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

QString AddSalesReturnController::amountText(double value) const
{
    return formatting::amount(value, decimalPoints);
}

void AddSalesReturnController::onInit(const std::optional<route_args::AddSalesReturn> &arguments)
{
    if (const SessionState *session = SessionState::instance())
        location = session->selectedLocation();
    dateController.load(openedAt);
    if (const QString mode = defaultPOSTaxTreatmentMode(); !mode.isEmpty())
        taxTreatmentMode = mode;
    if (arguments) {
        isEdit = arguments->isEdit;
        SaleModel loaded = arguments->sale;
        if (!loaded.taxData) {
            sale_model::TaxData taxData;
            taxData.customerTreatment = u"B2C"_s;
            loaded.taxData = taxData;
        }
        sale.update([&](SaleModel &s) { s = loaded; });
        gstType = loaded.gstType.value_or(QString());
        project.id = loaded.projectId ? loaded.projectId->id : std::nullopt;
        project.isActive = true;
        discountController.load(amountText(loaded.discount));
        if (loaded.staff)
            staff = *loaded.staff;
        if (isEdit()) {
            invoiceNoController.load(loaded.invoiceNo.value_or(QString()));
            dateController.load(loaded.saleDate.toLocal().dateTime());
        }
        if (loaded.customer) {
            customer.load(*loaded.customer);
            customerNameController.load(loaded.customer->name.value_or(QString()));
            phoneController.load(loaded.customer->phone ? QString::number(*loaded.customer->phone)
                                                        : QString());
            emailController.load(loaded.customer->mailId.value_or(QString()));
        }
        if (const auto &address = loaded.shippingAddress) {
            address1Controller.load(address->address1.value_or(QString()));
            address2Controller.load(address->address2.value_or(QString()));
            countryController.load(address->country.value_or(QString()));
            stateController.load(address->state.value_or(QString()));
            stateCodeController.load(address->stateCode.value_or(QString()));
            cityController.load(address->city.value_or(QString()));
            pincodeController.load(address->pincode.value_or(QString()));
        }
        if (loaded.voucherSeries)
            voucherSeriesId.load(*loaded.voucherSeries);
        for (const sale_model::ItemLine &stored :
             loaded.itemLines.value_or(QList<sale_model::ItemLine>{}))
            addProductHandlerForEdit(stored);
    }
    if (!isEdit()) {
        if (isTaxFirstEnabled()) {
            if (isVATEnabled())
                gstType = u"Domestic"_s;
            else if (isGSTEnabled())
                gstType = u"LGST"_s;
        }
        // A return is numbered in a return series, never in the series of the sale it returns:
        // without a return series the server numbers it.
        const std::optional<VoucherSeriesModel> series =
            getVoucherSeriesHelper(sales_return::voucherType.toString());
        voucherSeriesId.load(series ? series->id.value_or(QString()) : QString());
    }
    totalsRefresh.refresh();
}

QString AddSalesReturnController::title() const
{
    return isEdit() ? sales_return::editTitle + sale().invoiceNo.value_or(QString())
                    : sales_return::addTitle.toString();
}

// ---- Lines

QCoro::Task<bool> AddSalesReturnController::selectProductHandler(ProductModel product)
{
    const QList<ProductVariationModel> batches =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    if (batches.isEmpty()) {
        refuse(u"There's no batch/variation available"_s);
        co_return false;
    }
    if (product.isVariable) {
        refuse(u"Variable products are not supported"_s);
        co_return false;
    }
    if (batches.size() > 1)
        co_return co_await selectVariationHandler(std::move(product));
    // A batch kept at another location still serves: only one without an id cannot be returned.
    const ProductVariationModel &batch = batches.first();
    if (!batch.id) {
        refuse(u"This product is not available at "_s + location().name.value_or(QString()));
        co_return false;
    }
    addProductHandler(product, batch);
    co_return true;
}

QCoro::Task<bool> AddSalesReturnController::selectVariationHandler(ProductModel product)
{
    if (!batchPicker)
        co_return false;
    QPointer self(this);
    const std::optional<ProductVariationModel> chosen = co_await batchPicker(
        product, product.variationLines.value_or(QList<ProductVariationModel>{}));
    if (!self || !chosen)
        co_return false;
    addProductHandler(product, *chosen);
    co_return true;
}

void AddSalesReturnController::addProductHandler(const ProductModel &product,
                                                 const ProductVariationModel &batch)
{
    const double price = batch.salePriceInc.value_or(0);
    const QString type = gstType();
    const bool exclusiveProduct = product.salePriceTaxType == u"Exclusive";
    const double tax =
        exclusiveProduct
            ? TaxHelpers::getProductTaxAmountFromExcTax(product.taxScheme, type, price)
            : TaxHelpers::getProductTaxAmountFromIncTax(product.taxScheme, type, price);
    const bool exclusiveMode = taxTreatmentMode() == u"Exclusive";
    const double subTotal = exclusiveProduct ? price + tax : price;
    const double unitPrice = exclusiveProduct ? (exclusiveMode ? price : price + tax)
                                              : (exclusiveMode ? price - tax : price);
    staticProductLine.update([&](ReturnLine &line) {
        line.product = product;
        line.variation = batch;
        line.quantity = u"1"_s;
        line.unitMrp = amountText(batch.mrpInc.value_or(0));
        line.itemTax = amountText(tax);
        line.productName = product.name.value_or(QString());
        line.subTotal = amountText(subTotal);
        line.unitPrice = amountText(unitPrice);
    });
}

bool AddSalesReturnController::subTotalAmountHandler(bool isStatic, qsizetype index)
{
    if (isStatic && !staticProductLine().product) {
        refuse(u"Select Product First"_s);
        return false;
    }
    if (!isStatic && (index < 0 || index >= itemLines.size()))
        return false;
    const ReturnLine &line = isStatic ? staticProductLine() : itemLines.at(index);
    // A half-typed number (a lone point) counts as nothing yet, as a blank one does.
    const double net = entry_screen::numberOrZero(line.unitPrice) -
                       entry_screen::numberOrZero(line.lineDiscountAmount);
    const double quantity = entry_screen::numberOrZero(line.quantity);
    const std::optional<TaxSchemeModel> scheme =
        line.product ? line.product->taxScheme : std::nullopt;
    double tax = 0;
    double subTotal = 0;
    if (taxTreatmentMode() == u"Exclusive") {
        tax = TaxHelpers::getProductTaxAmountFromExcTax(scheme, gstType(), net) * quantity;
        subTotal = net * quantity + tax;
    } else {
        tax = TaxHelpers::getProductTaxAmountFromIncTax(scheme, gstType(), net) * quantity;
        subTotal = net * quantity;
    }
    const auto write = [&](ReturnLine &l) {
        l.itemTax = amountText(tax);
        l.subTotal = amountText(subTotal);
    };
    if (isStatic) {
        staticProductLine.update(write);
    } else {
        itemLines.update([&](QList<ReturnLine> &lines) { write(lines[index]); });
        totalsRefresh.refresh();
    }
    return true;
}

bool AddSalesReturnController::confirmAddProductHandler()
{
    const ReturnLine &entry = staticProductLine();
    if (!entry.product || !entry.variation) {
        refuse(u"Please select a product and batch"_s);
        return false;
    }
    const std::pair<QStringView, const QString *> texts[] = {
        {sales_return::qtyCaption, &entry.quantity},
        {sales_return::mrpCaption, &entry.unitMrp},
        {sales_return::priceCaption, &entry.unitPrice},
        {sales_return::discountCaption, &entry.lineDiscountAmount}};
    for (const auto &[caption, text] : texts) {
        if (!entry_screen::number(*text)) {
            refuse(entry_screen::notANumber(caption));
            return false;
        }
    }
    ReturnLine line = entry;
    line.sku.clear();
    line.lineDiscountType = u"fixed"_s;
    line.unitPurchasePrice = entry.variation->purchasePriceExc.value_or(0);
    itemLines.append(std::move(line));
    totalsRefresh.refresh();
    resetStaticProductLine();
    return true;
}

void AddSalesReturnController::resetStaticProductLine()
{
    staticProductLine.update([](ReturnLine &line) {
        line.product.reset();
        line.variation.reset();
        const QString zero = u"0"_s;
        line.quantity = zero;
        line.unitMrp = zero;
        line.unitPrice = zero;
        line.itemTax = zero;
        line.lineDiscountAmount = zero;
        line.subTotal = zero;
        line.productName.clear();
        line.sellLineNote.clear();
        line.sku.clear();
    });
}

void AddSalesReturnController::addProductHandlerForEdit(const sale_model::ItemLine &stored)
{
    ReturnLine line;
    line.product = stored.product;
    line.variation = stored.variationId;
    line.productName = stored.product ? stored.product->name.value_or(QString()) : QString();
    line.quantity = formatting::plainNumber(stored.quantity);
    line.lineDiscountAmount = formatting::plainNumber(stored.lineDiscountAmount);
    line.unitMrp = formatting::plainNumber(stored.unitMrp);
    line.unitPrice = formatting::plainNumber(stored.unitPriceBeforeDiscount);
    line.sellLineNote = stored.sellLineNote;
    line.subTotal = amountText(stored.unitPriceIncTax * stored.quantity);
    line.itemTax = amountText(stored.itemTax);
    line.isHidden = stored.isHidden.value_or(false);
    line.unitPurchasePrice = stored.unitPurchasePrice.value_or(0);
    itemLines.append(std::move(line));
    resetStaticProductLine();
}

void AddSalesReturnController::removeProduct(qsizetype index)
{
    if (index < 0 || index >= itemLines.size())
        return;
    itemLines.removeAt(index);
    totalsRefresh.refresh();
}

void AddSalesReturnController::increment(qsizetype index)
{
    if (index < 0 || index >= itemLines.size())
        return;
    const ReturnLine &line = itemLines.at(index);
    if (line.product && line.product->isVariable) {
        refuse(u"We can't do that"_s);
        return;
    }
    const double quantity = entry_screen::numberOrZero(line.quantity) + 1;
    setLineText(index, &ReturnLine::quantity, formatting::plainNumber(quantity));
    subTotalAmountHandler(false, index);
}

void AddSalesReturnController::decrement(qsizetype index)
{
    if (index < 0 || index >= itemLines.size())
        return;
    // A return of no goods, or of fewer than none, is no line: at one or less minus removes it.
    const double quantity = entry_screen::numberOrZero(itemLines.at(index).quantity);
    if (quantity <= 1) {
        removeProduct(index);
        return;
    }
    setLineText(index, &ReturnLine::quantity, formatting::plainNumber(quantity - 1));
    subTotalAmountHandler(false, index);
}

void AddSalesReturnController::setLineText(qsizetype index, QString ReturnLine::*member,
                                           const QString &text)
{
    if (index < 0 || index >= itemLines.size() || itemLines.at(index).*member == text)
        return;
    itemLines.update([&](QList<ReturnLine> &lines) { lines[index].*member = text; });
    totalsRefresh.refresh();
}

void AddSalesReturnController::setEntryText(QString ReturnLine::*member, const QString &text)
{
    if (staticProductLine().*member == text)
        return;
    staticProductLine.update([&](ReturnLine &line) { line.*member = text; });
}

void AddSalesReturnController::takeCustomerTexts(const AccountModel &account)
{
    customerNameController.setValue(account.name.value_or(QString()));
    phoneController.setValue(account.phone ? QString::number(*account.phone) : QString());
    const std::optional<account_model::Address> &address = account.address;
    const auto text = [&](std::optional<QString> account_model::Address::*member) {
        return address ? ((*address).*member).value_or(QString()) : QString();
    };
    address1Controller.setValue(text(&account_model::Address::address));
    countryController.setValue(text(&account_model::Address::country));
    stateController.setValue(text(&account_model::Address::state));
    stateCodeController.setValue(text(&account_model::Address::stateCode));
    if (address && address->pinCode)
        pincodeController.setValue(QString::number(*address->pinCode));
}

void AddSalesReturnController::handleCustomerSelecion(const AccountModel &account)
{
    takeCustomerTexts(account);
    sale.update([&](SaleModel &s) {
        sale_model::TaxData taxData;
        taxData.customerTreatment =
            account.gstin.value_or(QString()).isEmpty() ? u"B2C"_s : u"B2B"_s;
        s.taxData = taxData;
    });
    totalsRefresh.refresh();
    customer.setValue(account);
}

// ---- Look-ups

QCoro::Task<bool> AddSalesReturnController::searchProductWithSku(QString sku)
{
    QPointer self(this);
    const entry_screen::SkuMatch match = co_await entry_screen::findBySku(sku, isLoading);
    if (!self)
        co_return false;
    if (!match.product) {
        refuse(match.refusal);
        co_return false;
    }
    co_await selectProductHandler(*match.product);
    if (!self)
        co_return false;
    if (!match.refusal.isEmpty())
        refuse(match.refusal);
    co_return true;
}

QCoro::Task<> AddSalesReturnController::scanBarcodeSku(QString scanned)
{
    if (scanned.isEmpty() || scanned == u"-1")
        co_return;
    QPointer self(this);
    const bool found = co_await searchProductWithSku(scanned);
    if (!self || !found || !staticProductLine().variation)
        co_return;
    // The page that scans shows no entry row: what was found goes into the cart, or is told not
    // to have gone.
    if (subTotalAmountHandler(true) && confirmAddProductHandler())
        snackbarV2(AlertType::success, u"Item has been added"_s);
}

QCoro::Task<> AddSalesReturnController::searchProductsHandler(QString query, QString categoryId)
{
    return m_productSearch.search(std::move(query), std::move(categoryId));
}

QList<ProductModel> AddSalesReturnController::productsV2() const
{
    return m_productSearch.page();
}

void AddSalesReturnController::nextPageHandler()
{
    m_productSearch.next();
}

void AddSalesReturnController::prevPageHandler()
{
    m_productSearch.previous();
}

QList<CategoryModel> AddSalesReturnController::categories() const
{
    const CategoryListSource *source = provided::find<CategoryListSource>();
    return source ? source->categoryList().get() : QList<CategoryModel>{};
}

// ---- Totals

// Summed as the texts are written, so that five hundred lines of "0.10" make exactly 50.00.
double AddSalesReturnController::sumOf(QString ReturnLine::*member) const
{
    std::vector<double> terms;
    terms.reserve(std::size_t(itemLines.size()));
    for (const ReturnLine &line : itemLines.get())
        terms.push_back(entry_screen::numberOrZero(line.*member));
    return decimal_sum::sum(terms);
}

double AddSalesReturnController::grandTotal() const
{
    return sumOf(&ReturnLine::subTotal) - totalDiscount();
}

double AddSalesReturnController::totalDiscount() const
{
    return entry_screen::numberOrZero(discountController());
}

double AddSalesReturnController::qtyTotal() const
{
    return sumOf(&ReturnLine::quantity);
}

double AddSalesReturnController::totalTax() const
{
    return sumOf(&ReturnLine::itemTax);
}
