#include "app/modules/pos_v2/controllers/pos_v2_controller.h"

#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/product_services.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/pos_v2/controllers/pos_amounts.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"

#include <QVariant>

namespace {

const QString quantityKey = QStringLiteral("quantity");
const QString productNameKey = QStringLiteral("productName");
const QString unitPriceKey = QStringLiteral("unitPrice");
const QString unitPriceBeforeDiscountKey = QStringLiteral("unitPriceBeforeDiscount");
const QString lineDiscountTypeKey = QStringLiteral("lineDiscountType");
const QString lineDiscountInputKey = QStringLiteral("lineDiscountInputController");
const QString lineDiscountAmountKey = QStringLiteral("lineDiscountAmount");
const QString unitMrpKey = QStringLiteral("unitMrp");
const QString itemTaxKey = QStringLiteral("itemTax");
const QString subTotalKey = QStringLiteral("subTotal");
const QString sellLineNoteKey = QStringLiteral("sellLineNote");

const QString fixedType = QStringLiteral("fixed");
const QString percentageType = QStringLiteral("percentage");
const QString exclusive = QStringLiteral("Exclusive");

// A notification without a change: the views that read the list rebuild.
template<typename T>
void refreshList(RxList<T> &list)
{
    list.update([](QList<T> &) {});
}

void error(const QString &message)
{
    snackbarV2(AlertType::error, message);
}

bool sameId(const std::optional<QString> &a, const std::optional<QString> &b)
{
    return a.has_value() && b.has_value() && *a == *b;
}

AccountModel accountWithId(const QString &id)
{
    AccountModel account;
    account.id = id;
    return account;
}

} // namespace

const QStringList &PosV2Controller::dependencyKeys()
{
    static const QStringList keys{quantityKey,
                                  productNameKey,
                                  unitPriceKey,
                                  unitPriceBeforeDiscountKey,
                                  lineDiscountTypeKey,
                                  lineDiscountInputKey,
                                  lineDiscountAmountKey,
                                  unitMrpKey,
                                  itemTaxKey,
                                  subTotalKey,
                                  sellLineNoteKey};
    return keys;
}

PosV2Controller::PosV2Controller(QObject *parent)
    : QObject(parent)
{
    for (const QString &key : dependencyKeys())
        m_dependencies[key];
    if (SessionState *session = SessionState::instance()) {
        const BusinessSettings settings = session->businessSettings();
        decimalPoints = int(settings.generalSettings.decimalPoints);
        setMrpAsMainPrice = settings.posSettings.setMrpAsMainPrice;
        taxRegime = TaxHelpers::currentRegime();
    }
}

PosV2Controller::~PosV2Controller() = default;

// ---- Per-line inputs

QString PosV2Controller::fixedText(double value) const
{
    return pos_amounts::fixed(value, decimalPoints);
}

TextField *PosV2Controller::dependencyField(QStringView key, qsizetype line) const
{
    const auto found = m_dependencies.find(key);
    if (found == m_dependencies.end() || line < 0 || std::size_t(line) >= found->second.size())
        return nullptr;
    return found->second[std::size_t(line)].get();
}

QString PosV2Controller::dependency(QStringView key, qsizetype line) const
{
    const TextField *field = dependencyField(key, line);
    return field ? field->value() : QString();
}

void PosV2Controller::setDependency(QStringView key, qsizetype line, const QString &text)
{
    if (TextField *field = dependencyField(key, line))
        field->setValue(text);
}

qsizetype PosV2Controller::dependencyLength(QStringView key) const
{
    const auto found = m_dependencies.find(key);
    return found == m_dependencies.end() ? -1 : qsizetype(found->second.size());
}

void PosV2Controller::productDependencyAddHandler(const ProductModel &product,
                                                  const QString &discountType, const QString &note,
                                                  double itemTax, double discountAmount, double mrp,
                                                  double quantity, double subTotal,
                                                  double unitPrice)
{
    const std::map<QString, QString, std::less<>> texts{
        {quantityKey, formatting::plainNumber(quantity)},
        {productNameKey, product.name.value_or(QString())},
        {lineDiscountInputKey,
         fixedText(calculateDiscountValueFromInput(discountType, unitPrice, discountAmount))},
        {lineDiscountTypeKey, discountType},
        {lineDiscountAmountKey, formatting::plainNumber(discountAmount)},
        {unitPriceKey, fixedText(unitPrice)},
        {unitPriceBeforeDiscountKey, fixedText(unitPrice)},
        {unitMrpKey, fixedText(mrp)},
        {itemTaxKey, fixedText(itemTax)},
        {subTotalKey, fixedText(subTotal)},
        {sellLineNoteKey, note},
    };
    for (auto &[key, list] : m_dependencies) {
        auto field = std::make_unique<TextField>(key);
        const auto text = texts.find(key);
        field->load(text == texts.end() ? QString() : text->second);
        list.push_back(std::move(field));
    }
}

void PosV2Controller::productDependencyRemoveHandler(qsizetype line)
{
    for (auto &[key, list] : m_dependencies) {
        if (line >= 0 && std::size_t(line) < list.size())
            list.erase(list.begin() + line);
    }
}

// ---- Tax

double PosV2Controller::taxContained(const std::optional<ProductModel> &product, double price) const
{
    if (!product)
        return 0;
    return TaxHelpers::fromIncTax(taxRegime, product->taxScheme, gstType(), price);
}

double PosV2Controller::taxOnTop(const std::optional<ProductModel> &product, double price) const
{
    if (!product)
        return 0;
    return TaxHelpers::fromExcTax(taxRegime, product->taxScheme, gstType(), price);
}

void PosV2Controller::refreshCart()
{
    refreshList(cartLines);
    cartRefresh.refresh();
    viewRefresh.refresh();
}

// ---- Cart

void PosV2Controller::addProductHandler(const ProductModel &product,
                                        const ProductVariationModel &variation)
{
    const QList<sale_model::ItemLine> &lines = cartLines.get();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const sale_model::ItemLine &line = lines[i];
        if (!line.product || !line.variationId || !sameId(line.product->id, product.id) ||
            !sameId(line.variationId->id, variation.id))
            continue;
        const std::optional<double> quantity = pos_amounts::read(dependency(quantityKey, i));
        if (!quantity) {
            error(QStringLiteral("Something went wrong"));
            return;
        }
        const QString before = dependency(quantityKey, i);
        setDependency(quantityKey, i, formatting::plainNumber(*quantity + 1));
        if (!subTotalAmountHandler(i)) {
            setDependency(quantityKey, i, before);
            return;
        }
        showOrderOptions.set(false);
        return;
    }

    const double mrp = variation.mrpInc.value_or(0);
    double price = setMrpAsMainPrice ? mrp : variation.salePriceInc.value_or(0);
    const AccountModel &customer = selectedCustomer();
    QString groupId;
    if (customer.inventoryPriceGroup) {
        if (const PriceGroupModel *group = customer.inventoryPriceGroup->record())
            groupId = group->id.value_or(QString());
        else if (const QString *id = customer.inventoryPriceGroup->idText())
            groupId = *id;
    }
    if (!groupId.isEmpty() && variation.priceGroupLines) {
        for (const auto &groupLine : *variation.priceGroupLines) {
            if (groupLine.group.value_or(QString()) != groupId)
                continue;
            if (groupLine.price)
                price = *groupLine.price;
            break;
        }
    }

    const bool priceExcludesTax = product.salePriceTaxType.value_or(QString()) == exclusive;
    const bool exclusiveMode = taxTreatmentMode() == exclusive;
    const double tax = priceExcludesTax ? taxOnTop(product, price) : taxContained(product, price);
    const double lineTotal = priceExcludesTax ? price + tax : price;
    double unitPrice = 0;
    if (priceExcludesTax)
        unitPrice = exclusiveMode ? price : price + tax;
    else
        unitPrice = exclusiveMode ? price - tax : price;

    productDependencyAddHandler(product, fixedType, QString(), tax, 0, mrp, 1, lineTotal,
                                unitPrice);
    sale_model::ItemLine line;
    line.product = product;
    line.variationId = variation;
    line.quantity = 1;
    line.unitPriceBeforeDiscount = unitPrice;
    line.unitPrice = unitPrice;
    line.unitMrp = mrp;
    line.lineDiscountType = fixedType;
    line.lineDiscountAmount = 0;
    line.unitPriceIncTax = unitPrice;
    line.unitPriceExcTax = unitPrice;
    line.itemTax = tax;
    line.unitPurchasePrice = variation.purchasePriceExc.value_or(0);
    cartLines.append(std::move(line));
    refreshCart();
    refreshList(productList);
    productRefresh.refresh();
    showOrderOptions.set(false);
}

void PosV2Controller::addProductHandlerForEdit(const sale_model::ItemLine &saved)
{
    if (!saved.product || !saved.variationId) {
        error(QStringLiteral("Something went wrong"));
        return;
    }
    productDependencyAddHandler(*saved.product, saved.lineDiscountType, saved.sellLineNote,
                                saved.itemTax, saved.lineDiscountAmount, saved.unitMrp,
                                saved.quantity, saved.unitPriceIncTax * saved.quantity,
                                saved.unitPriceBeforeDiscount);
    sale_model::ItemLine line;
    line.product = saved.product;
    line.variationId = saved.variationId;
    line.quantity = saved.quantity;
    line.itemTax = saved.itemTax;
    line.sellLineNote = saved.sellLineNote;
    line.staff = saved.staff;
    line.unitPurchasePrice = saved.unitPurchasePrice.value_or(0);
    const double salePrice = saved.variationId->salePriceInc.value_or(0);
    line.unitPriceBeforeDiscount = salePrice;
    line.unitPrice = salePrice;
    line.unitPriceIncTax = salePrice;
    line.unitPriceExcTax = salePrice;
    line.unitMrp = saved.variationId->mrpInc.value_or(0);
    line.lineDiscountType = fixedType;
    line.lineDiscountAmount = 0;
    cartLines.append(std::move(line));
    refreshList(cartLines);
    cartRefresh.refresh();
}

bool PosV2Controller::subTotalAmountHandler(qsizetype line)
{
    if (line < 0 || line >= cartLines.size())
        return false;
    const std::optional<double> p = pos_amounts::read(dependency(unitPriceKey, line));
    const std::optional<double> d = pos_amounts::read(dependency(lineDiscountAmountKey, line));
    const std::optional<double> q = pos_amounts::read(dependency(quantityKey, line));
    if (!p || !d || !q) {
        error(QStringLiteral("Some Error Occured"));
        return false;
    }
    const double net = *p - *d;
    const std::optional<ProductModel> &product = cartLines.get()[line].product;
    double tax = 0;
    double total = 0;
    if (taxTreatmentMode() == exclusive) {
        tax = taxOnTop(product, net);
        total = net * *q + tax * *q;
    } else {
        tax = taxContained(product, net);
        total = net * *q;
    }
    setDependency(subTotalKey, line, fixedText(total));
    setDependency(itemTaxKey, line, fixedText(tax * *q));
    viewRefresh.refresh();
    cartRefresh.refresh();
    return true;
}

void PosV2Controller::increment(qsizetype line)
{
    if (line < 0 || line >= cartLines.size())
        return;
    const std::optional<ProductModel> &product = cartLines.get()[line].product;
    if (product && product->isVariable) {
        error(QStringLiteral("We can't do that"));
        return;
    }
    const QString before = dependency(quantityKey, line);
    const std::optional<double> quantity = pos_amounts::read(before);
    if (!quantity)
        return;
    setDependency(quantityKey, line, formatting::plainNumber(*quantity + 1));
    if (!subTotalAmountHandler(line)) {
        setDependency(quantityKey, line, before);
        return;
    }
    refreshCart();
}

void PosV2Controller::decrement(qsizetype line)
{
    if (line < 0 || line >= cartLines.size())
        return;
    const QString before = dependency(quantityKey, line);
    const std::optional<double> quantity = pos_amounts::read(before);
    if (!quantity)
        return;
    // A line never stays in the cart at no quantity or below ("0.5" would become "-0.5").
    if (*quantity - 1 <= 0) {
        removeProduct(line);
        return;
    }
    setDependency(quantityKey, line, formatting::plainNumber(*quantity - 1));
    if (!subTotalAmountHandler(line)) {
        setDependency(quantityKey, line, before);
        return;
    }
    refreshCart();
}

void PosV2Controller::removeProduct(qsizetype line)
{
    if (line < 0 || line >= cartLines.size())
        return;
    cartLines.removeAt(line);
    productDependencyRemoveHandler(line);
    refreshCart();
}

double PosV2Controller::calculateDiscountValueFromInput(const QString &type, double unitPrice,
                                                        double amount)
{
    if (type != percentageType)
        return amount;
    // A free item carries no percentage, rather than a division by zero.
    return unitPrice == 0 ? 0 : amount / unitPrice * 100;
}

void PosV2Controller::setProductLineDiscountHandler(qsizetype line)
{
    if (line < 0 || line >= cartLines.size())
        return;
    const std::optional<double> p = pos_amounts::read(dependency(unitPriceKey, line));
    std::optional<double> v = pos_amounts::read(dependency(lineDiscountInputKey, line));
    if (!p || !v)
        return;
    double amount = *v;
    if (dependency(lineDiscountTypeKey, line) == percentageType)
        amount = amount * *p / 100;
    if (*p < amount)
        amount = *p;
    setDependency(lineDiscountAmountKey, line, fixedText(amount));
    viewRefresh.refresh();
}

bool PosV2Controller::isLowerThanPurchasePrice(qsizetype line) const
{
    if (line < 0 || line >= cartLines.size())
        return false;
    const QString text = dependency(unitPriceKey, line).trimmed();
    bool ok = false;
    const double price = text.toDouble(&ok);
    if (!ok)
        return false;
    const auto &variation = cartLines.get()[line].variationId;
    if (!variation)
        return false;
    return price <
           variation->purchasePriceExc.value_or(0) + variation->purchasePriceTax.value_or(0);
}

namespace {

QStringList texts(const std::vector<std::unique_ptr<TextField>> &fields)
{
    QStringList out;
    out.reserve(qsizetype(fields.size()));
    for (const auto &field : fields)
        out.append(field->value());
    return out;
}

} // namespace

double PosV2Controller::subTotal() const
{
    return pos_amounts::sum(texts(m_dependencies.find(subTotalKey)->second));
}

double PosV2Controller::totalTax() const
{
    return pos_amounts::sum(texts(m_dependencies.find(itemTaxKey)->second));
}

double PosV2Controller::qtyTotal() const
{
    return pos_amounts::sum(texts(m_dependencies.find(quantityKey)->second));
}

double PosV2Controller::totalDiscount() const
{
    const double amount = pos_amounts::read(billDiscountController.value()).value_or(0);
    if (billDiscountType() == 1)
        return amount;
    return subTotal() * amount / 100;
}

double PosV2Controller::grandTotal() const
{
    return subTotal() - totalDiscount();
}

// ---- Product lookup

QCoro::Task<> PosV2Controller::searchProductsHandler(QString query)
{
    const quint64 request = ++m_searchRequest;
    ++m_searchesRunning;
    isLoading.set(true);
    api::Result<QList<ProductModel>> found = co_await ProductServices::searchProducts(query);
    // Loading ends when the last search running ends, not the first.
    if (--m_searchesRunning == 0)
        isLoading.set(false);
    if (request != m_searchRequest)
        co_return;
    productList.assign(found ? std::move(*found) : QList<ProductModel>{});
}

QCoro::Task<bool> PosV2Controller::searchProductWithSku(QString sku)
{
    // An empty code is not sent.
    if (sku.isEmpty()) {
        error(QStringLiteral("Product Not Found"));
        co_return false;
    }
    isLoading.set(true);
    api::Result<QList<ProductModel>> found = co_await ProductServices::searchProducts({}, sku);
    isLoading.set(false);
    if (!found || found->isEmpty()) {
        error(QStringLiteral("Product Not Found"));
        co_return false;
    }
    selectProductHandler(found->first());
    if (found->size() > 1)
        error(QStringLiteral("Contact Support, Multiple Products Found For ") + sku);
    skuController.setValue(QString());
    co_return true;
}

QCoro::Task<> PosV2Controller::scannedCodeHandler(QString code)
{
    if (code.isEmpty() || code == u"-1")
        co_return;
    const qsizetype linesBefore = cartLines.size();
    const double quantityBefore = qtyTotal();
    if (!co_await searchProductWithSku(code))
        co_return;
    if (cartLines.size() > linesBefore || qtyTotal() > quantityBefore)
        snackbarV2(AlertType::success, QStringLiteral("Item has been added"));
}

void PosV2Controller::selectProductHandler(const ProductModel &product, bool clearSearch)
{
    isLoading.set(true);
    if (clearSearch)
        productDropDownController.setValue(QString());
    const auto done = [this] {
        isLoading.set(false);
        refreshCart();
        isLoading.refresh();
    };
    if (product.isStockManaged && !product.isVariable) {
        if (!product.inStock) {
            error(QStringLiteral("Something went wrong"));
            done();
            return;
        }
        if (*product.inStock <= 0) {
            error(QStringLiteral("This product is out of stock"));
            isLoading.set(false);
            return;
        }
    }
    const QList<ProductVariationModel> lines =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty()) {
        error(QStringLiteral("This product is not available for sale"));
        isLoading.set(false);
        return;
    }
    if (!product.isVariable && lines.size() == 1) {
        const LocationModel here = currentLocation();
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const auto &line) {
            return !line.location || line.location == here.id;
        });
        if (at == lines.end() || !at->id) {
            error(QStringLiteral("This product is not available at ") +
                  here.name.value_or(QString()));
            isLoading.set(false);
            return;
        }
        addProductHandler(product, *at);
    } else {
        selectVariationHandler(product);
    }
    done();
}

void PosV2Controller::selectVariationHandler(const ProductModel &product)
{
    const LocationModel here = currentLocation();
    QList<ProductVariationModel> offered;
    for (const ProductVariationModel &line :
         product.variationLines.value_or(QList<ProductVariationModel>{})) {
        if (product.isStockManaged && line.inStock.value_or(0) <= 0)
            continue;
        if (line.location && line.location != here.id)
            continue;
        offered.append(line);
    }
    Q_EMIT selectVariationRequested(product, offered);
}

LocationModel PosV2Controller::currentLocation() const
{
    if (SessionState *session = SessionState::instance())
        return session->selectedLocation();
    return {};
}

// ---- Payments

double PosV2Controller::receivedAmount() const
{
    // A lone decimal point, or any other text that is no number, is nothing received.
    return pos_amounts::read(amountReceivedController.value()).value_or(0);
}

double PosV2Controller::totalPaid() const
{
    double paid = 0;
    for (const TransactionModel &line : paymentLines.get())
        paid += line.amount.value_or(0);
    return paid + saleReturnTotal();
}

double PosV2Controller::balanceAmount() const
{
    return grandTotal() - totalPaid();
}

double PosV2Controller::changeReturn() const
{
    return receivedAmount() - grandTotal();
}

void PosV2Controller::balanceAmountHandler()
{
    Q_EMIT receivedCursorToEnd();
    viewRefresh.refresh();
}

QCoro::Task<> PosV2Controller::addPaymentLineHandler(QString accountId, QString mode,
                                                     bool isPrintRequired)
{
    if (!selectedCustomer().id) {
        const std::optional<QString> &defaultId = defaultCustomer().id;
        if (!defaultId || defaultId->isEmpty()) {
            error(QStringLiteral("Please select a customer"));
            co_return;
        }
        selectedCustomer.update([&](AccountModel &customer) { customer.id = defaultId; });
        selectedCustomer.refresh();
        snackbarV2(AlertType::success, QStringLiteral("Default customer has been applied"));
    }
    const double received = receivedAmount();
    if (mode == u"Advance Balance")
        accountId = selectedCustomer().id.value_or(QString());

    const auto save = [this](bool print) -> QCoro::Task<bool> {
        if (!saveSaleHandler)
            co_return false;
        co_return co_await saveSaleHandler(print);
    };

    if (mode == u"Credit") {
        // Credit is a save without payment; it ends here instead of also taking a line.
        if (!paymentLines.isEmpty()) {
            error(QStringLiteral("Payments are not empty"));
            co_return;
        }
        co_await save(true);
        co_return;
    }
    if (mode == u"KOT") {
        co_await save(true);
        co_return;
    }
    if (mode == u"Cash Sale" || mode == u"Bank Sale") {
        if (!paymentLines.isEmpty()) {
            error(QStringLiteral("Payments are not empty"));
            co_return;
        }
        const QString account = mode == u"Cash Sale" ? cashAccountId() : bankAccountId();
        if (account.isEmpty()) {
            error(QStringLiteral("Defaults are not configured yet"));
            co_return;
        }
        TransactionModel line;
        line.name = mode;
        line.amount = grandTotal();
        line.from = accountWithId(selectedCustomer().id.value_or(QString()));
        line.to = accountWithId(account);
        UserModel user;
        user.id = userId;
        line.addedBy = user;
        paymentLines.append(line);
        balanceAmountHandler();
        const bool saved = co_await save(isPrintRequired);
        // A quick sale that did not go through takes its line back, or every later one would
        // be refused for a payment nobody made.
        if (!saved) {
            const QList<TransactionModel> &lines = paymentLines.get();
            for (qsizetype i = lines.size() - 1; i >= 0; --i) {
                if (lines[i] == line) {
                    paymentLines.removeAt(i);
                    balanceAmountHandler();
                    break;
                }
            }
        }
        co_return;
    }

    const double paid = totalPaid();
    const double total = grandTotal();
    if (received == 0) {
        error(paid >= total ? QStringLiteral("Payment already added for the grand total")
                            : QStringLiteral("Please Enter Received Amount"));
        co_return;
    }
    double amount = received;
    if (paid + received > total) {
        if (total - paid > 0) {
            amount = total - paid;
        } else {
            error(QStringLiteral("Payment already added for the grand total"));
            amount = 0;
        }
    }
    if (amount != 0) {
        TransactionModel line;
        line.name = mode;
        line.amount = amount;
        line.from = accountWithId(selectedCustomer().id.value_or(QString()));
        line.to = accountWithId(accountId);
        UserModel user;
        user.id = userId;
        line.addedBy = user;
        paymentLines.append(std::move(line));
    }
    amountReceivedController.setValue(QStringLiteral("0"));
    balanceAmountHandler();
}

void PosV2Controller::removePaymentLineHandler(qsizetype line)
{
    if (line < 0 || line >= paymentLines.size())
        return;
    if (paymentLines.get()[line].isChild.value_or(false)) {
        error(QStringLiteral("Removing ZOZ Voucher Payments are not allowed"));
        return;
    }
    paymentLines.removeAt(line);
    refreshList(paymentLines);
    balanceAmountHandler();
}

// ---- Visit

void PosV2Controller::fillSale(const QVariantList &arguments)
{
    if (arguments.isEmpty() || arguments.first().toString() != u"/pos-v2")
        return;
    isEditMode.set(arguments.value(1).toBool());
    if (arguments.size() > 2 && arguments.at(2).canConvert<SaleModel>())
        currentSale = arguments.value(2).value<SaleModel>();
    else
        return;
    const SaleModel &sale = currentSale;
    const bool isDraft = sale.status == u"draft";
    if (isDraft && !isEditMode())
        draftId = sale.id.value_or(QString());
    if (!sale.taxData) {
        sale_model::TaxData taxData;
        taxData.customerTreatment = QStringLiteral("B2C");
        currentSale.taxData = taxData;
    }
    for (const TransactionModel &line : sale.paymentLines.value_or(QList<TransactionModel>{}))
        paymentLines.append(line);
    for (const auto &line : sale.itemLines.value_or(QList<sale_model::ItemLine>{}))
        addProductHandlerForEdit(line);
    if (!isDraft && sale.saleDate.isValid())
        saleDateController.setValue(
            formatting::date(sale.saleDate.toLocal().dateTime(), u"dd-MM-yyyy HH:mm"));
    if (!isDraft)
        invoiceNoController.setValue(sale.invoiceNo.value_or(QString()));
    amountReceivedController.setValue(fixedText(sale.finalTotal - sale.dueAmount));
    billDiscountController.setValue(fixedText(sale.discount));
    if (sale.customer) {
        customerNameController.setValue(sale.customer->name.value_or(QString()));
        selectedCustomer.set(*sale.customer);
    }
    gstType.set(sale.gstType.value_or(QString()));
    saleReturnTotal.set(sale.saleReturnTotal.value_or(0));
    staffNoteController.setValue(sale.staffNote.value_or(QString()));
    if (sale.voucherSeries)
        voucherSeriesId.set(*sale.voucherSeries);
}

void PosV2Controller::fillFromArguments(const QVariantList &arguments)
{
    fillSale(arguments);
    if (!isEditMode()) {
        // A new bill is numbered by the default sale series, whatever the draft carried.
        if (const auto series = getVoucherSeriesHelper(QStringLiteral("Sale Voucher"))) {
            voucherSeriesId.set(series->id.value_or(QString()));
            voucherSeriesId.refresh();
        }
    }
}

QStringList PosV2Controller::getPermissions(bool isEdit, bool isOrder, bool isEditOrder)
{
    if (isOrder)
        return {isEditOrder ? QStringLiteral("Edit Order") : QStringLiteral("Add Order")};
    return {isEdit ? QStringLiteral("Edit Sale") : QStringLiteral("Add Sale")};
}

void PosV2Controller::resetHandler()
{
    cartLines.clear();
    isEditMode.set(false);
    saleDateController.setValue({});
    invoiceNoController.setValue({});
    amountReceivedController.setValue({});
    billDiscountController.setValue({});
    customerNameController.setValue({});
    selectedCustomer.set(AccountModel{});
    selectedStaff.set(UserModel{});
    staffNameController.setValue({});
    staffNoteController.setValue({});
    viewRefresh.refresh();
    paymentLines.clear();
    for (auto &[key, list] : m_dependencies)
        list.clear();
    // The next bill is still rung up in the open register.
    const std::optional<DayRegisterModel> dayRegister = currentSale.dayRegister;
    currentSale = SaleModel{};
    currentSale.dayRegister = dayRegister;
    currentSale.paymentStatus = QStringLiteral("due");
}
