#include "app/modules/pos_v2/controllers/pos_v2_controller.h"

#include "app/core/container.h"
#include "app/core/refusal.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/product_services.h"
#include "app/helpers/contact_fields.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/pos_v2/controllers/cart_line_record.h"
#include "app/modules/pos_v2/controllers/pos_amounts.h"
#include "app/modules/tables/controllers/tables_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/responsive_widget.h"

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

const QString customerTypes = QStringLiteral("sundry-debtors,sundry-creditors");

bool hasId(const AccountModel &account)
{
    return account.id && !account.id->isEmpty();
}

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

QString selectedLocationId()
{
    const SessionState *session = SessionState::instance();
    return session ? text(session->selectedLocation().id) : QString();
}

// Who took a payment, as the payment line records it: the user signed in when it was taken.
UserModel signedInUser()
{
    UserModel user;
    if (const SessionState *session = SessionState::instance())
        user.id = session->user().id;
    return user;
}

QString dateText(const DateTimeValue &value)
{
    return formatting::date(value.toLocal().dateTime(), u"dd-MM-yyyy HH:mm");
}

// A phone as the account record holds it: digits that fit its integer, nothing else.
std::optional<qint64> phoneNumber(const QString &typed)
{
    const QString digits = typed.trimmed();
    if (digits.isEmpty() ||
        !std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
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
    saveSaleHandler = [this](bool isPrintRequired) { return saveSale(isPrintRequired); };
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

SaleModel PosV2Controller::freshSale()
{
    SaleModel sale;
    sale.paymentStatus = QStringLiteral("due");
    sale.itemLines = QList<sale_model::ItemLine>{};
    sale.paymentLines = QList<TransactionModel>{};
    sale.saleDate = DateTimeValue::local(QDateTime::currentDateTime());
    sale.taxData = entry_screen::taxDataFor();
    return sale;
}

OrderModel PosV2Controller::emptyOrder()
{
    OrderModel order;
    order.table = QList<TableModel>{};
    return order;
}

ProjectModel PosV2Controller::activeProject()
{
    ProjectModel project;
    project.isActive = true;
    return project;
}

// ---- Per-line inputs

QString PosV2Controller::fixedText(double value) const
{
    return formatting::amount(value, decimalPoints);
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
            refuse(QStringLiteral("Something went wrong"));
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
    sale_model::ItemLine line = cartLineRecord(product, variation, unitPrice, mrp, tax);
    cartLines.append(std::move(line));
    refreshCart();
    refreshList(productList);
    productRefresh.refresh();
    showOrderOptions.set(false);
}

void PosV2Controller::addProductHandlerForEdit(const sale_model::ItemLine &saved)
{
    if (!saved.product || !saved.variationId) {
        refuse(QStringLiteral("Something went wrong"));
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
        refuse(QStringLiteral("Some Error Occured"));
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
        refuse(QStringLiteral("We can't do that"));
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
    BusyCount::Hold loading(isLoading);
    QPointer self(this);
    api::Result<QList<ProductModel>> found = co_await ProductServices::searchProducts(query);
    if (!self)
        co_return;
    loading.release();
    if (request != m_searchRequest)
        co_return;
    if (!found)
        api::failureToast(found.error());
    productList.assign(found ? std::move(*found) : QList<ProductModel>{});
}

QCoro::Task<bool> PosV2Controller::searchProductWithSku(QString sku)
{
    // An empty code is not sent.
    if (sku.isEmpty()) {
        refuse(QStringLiteral("Product Not Found"));
        co_return false;
    }
    ProductLookupSource *inventory = provided::find<ProductLookupSource>();
    if (!inventory) {
        refuse(QStringLiteral("Product Not Found"));
        co_return false;
    }
    QPointer self(this);
    BusyCount::Hold loading(isLoading);
    const std::optional<QList<ProductModel>> found =
        co_await inventory->searchProductWithSkuHandler(sku);
    if (!self)
        co_return false;
    loading.release();
    if (!found || found->isEmpty()) {
        refuse(QStringLiteral("Product Not Found"));
        co_return false;
    }
    selectProductHandler(found->first());
    if (found->size() > 1)
        refuse(QStringLiteral("Contact Support, Multiple Products Found For ") + sku);
    skuController.setValue(QString());
    co_return true;
}

QCoro::Task<bool> PosV2Controller::scannedCodeHandler(QString code)
{
    if (code.isEmpty() || code == u"-1")
        co_return false;
    const qsizetype linesBefore = cartLines.size();
    const double quantityBefore = qtyTotal();
    QPointer self(this);
    if (!co_await searchProductWithSku(code) || !self)
        co_return false;
    if (cartLines.size() <= linesBefore && qtyTotal() <= quantityBefore)
        co_return false;
    snackbarV2(AlertType::success, QStringLiteral("Item has been added"));
    co_return true;
}

QCoro::Task<> PosV2Controller::scanBarcodeSku(QWidget *context)
{
    QPointer self(this);
    const QString code = co_await scanBarcodeHelper(context);
    if (!self)
        co_return;
    co_await scannedCodeHandler(code);
}

void PosV2Controller::selectProductHandler(const ProductModel &product, bool clearSearch)
{
    BusyCount::Hold loading(isLoading);
    if (clearSearch)
        productDropDownController.setValue(QString());
    const auto done = [this, &loading] {
        loading.release();
        refreshCart();
        isLoading.refresh();
    };
    if (product.isStockManaged && !product.isVariable) {
        if (!product.inStock) {
            refuse(QStringLiteral("Something went wrong"));
            done();
            return;
        }
        if (*product.inStock <= 0) {
            refuse(QStringLiteral("This product is out of stock"));
            return;
        }
    }
    const QList<ProductVariationModel> lines =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty()) {
        refuse(QStringLiteral("This product is not available for sale"));
        return;
    }
    if (!product.isVariable && lines.size() == 1) {
        const LocationModel here = currentLocation();
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const auto &line) {
            return !line.location || line.location == here.id;
        });
        if (at == lines.end() || !at->id) {
            refuse(QStringLiteral("This product is not available at ") +
                   here.name.value_or(QString()));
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
            refuse(QStringLiteral("Please select a customer"));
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
            refuse(QStringLiteral("Payments are not empty"));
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
            refuse(QStringLiteral("Payments are not empty"));
            co_return;
        }
        const QString account = mode == u"Cash Sale" ? cashAccountId() : bankAccountId();
        if (account.isEmpty()) {
            refuse(QStringLiteral("Defaults are not configured yet"));
            co_return;
        }
        TransactionModel line;
        line.name = mode;
        // The whole bill as the sale sends it, not the sum of the rounded line texts: at few
        // decimals those differ, and the difference would stay due on a bill paid in full.
        line.amount = billTotal();
        line.from = accountWithId(selectedCustomer().id.value_or(QString()));
        line.to = accountWithId(account);
        line.addedBy = signedInUser();
        paymentLines.append(line);
        balanceAmountHandler();
        QPointer self(this);
        const bool saved = co_await save(isPrintRequired);
        // The screen may have closed while the sale was on its way; its lines went with it.
        if (!self)
            co_return;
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
        refuse(paid >= total ? QStringLiteral("Payment already added for the grand total")
                             : QStringLiteral("Please Enter Received Amount"));
        co_return;
    }
    double amount = received;
    if (paid + received > total) {
        if (total - paid > 0) {
            amount = total - paid;
        } else {
            refuse(QStringLiteral("Payment already added for the grand total"));
            amount = 0;
        }
    }
    if (amount != 0) {
        TransactionModel line;
        line.name = mode;
        line.amount = amount;
        line.from = accountWithId(selectedCustomer().id.value_or(QString()));
        line.to = accountWithId(accountId);
        line.addedBy = signedInUser();
        paymentLines.append(std::move(line));
    }
    amountReceivedController.setValue(QStringLiteral("0"));
    balanceAmountHandler();
}

void PosV2Controller::takePayment(const QString &accountId, const QString &name, bool print)
{
    startTask(addPaymentLineHandler(accountId, name, print));
}

void PosV2Controller::removePaymentLineHandler(qsizetype line)
{
    if (line < 0 || line >= paymentLines.size())
        return;
    if (paymentLines.get()[line].isChild.value_or(false)) {
        refuse(QStringLiteral("Removing ZOZ Voucher Payments are not allowed"));
        return;
    }
    paymentLines.removeAt(line);
    refreshList(paymentLines);
    balanceAmountHandler();
}

// ---- Customer

void PosV2Controller::handleCustomerSelecion(const AccountModel &account)
{
    contact.take(account);
    currentSale.taxData = entry_screen::taxDataFor(&account);
    viewRefresh.refresh();
    selectedCustomer.set(account);
    selectedCustomer.refresh();
}

void PosV2Controller::setCustomerTreatment(const QString &treatment)
{
    if (!currentSale.taxData)
        currentSale.taxData = sale_model::TaxData{};
    currentSale.taxData->customerTreatment = treatment;
    viewRefresh.refresh();
    Q_EMIT focusRequested(Focus::customerAddress);
}

QString PosV2Controller::customerTreatment() const
{
    return currentSale.taxData ? text(currentSale.taxData->customerTreatment) : QString();
}

QCoro::Task<> PosV2Controller::handlePhoneNumberSearch()
{
    const QString phone = contact.phoneController.value().trimmed();
    if (phone.isEmpty()) {
        refuse(QStringLiteral("Please enter customer phone first"));
        co_return;
    }
    contact.customerNameController.setValue(QString());
    AccountModel none;
    none.type = QString();
    selectedCustomer.set(none);
    QPointer self(this);
    api::Query query{{QStringLiteral("search"), phone}, {QStringLiteral("type"), customerTypes}};
    api::Result<api::Page<AccountModel>> found =
        co_await MasterServices::searchAccounts(selectedLocationId(), std::move(query));
    if (!found)
        api::failureToast(found.error());
    if (!self || !found)
        co_return;
    if (found->records.isEmpty()) {
        // Nobody has this phone yet: the name of a new customer is typed next.
        Q_EMIT focusRequested(Focus::customerName);
        co_return;
    }
    const AccountModel &first = found->records.first();
    if (!first.id)
        co_return;
    handleCustomerSelecion(first);
    Q_EMIT focusRequested(Focus::customerType);
}

void PosV2Controller::applyDefaultCustomer()
{
    const AccountModel account = defaultCustomer();
    selectedCustomer.set(account);
    contact.customerNameController.setValue(text(account.name));
    snackbarV2(AlertType::success, QStringLiteral("Default Customer Applied"));
}

QCoro::Task<std::optional<AccountModel>> PosV2Controller::createCustomer()
{
    AccountModel account;
    account.locations = {selectedLocationId()};
    account.name = contact.customerNameController.value();
    account.phone = phoneNumber(contact.phoneController.value());
    account.type = QStringLiteral("sundry-debtors");
    const QString mail = contact.emailController.value().trimmed();
    if (!mail.isEmpty())
        account.mailId = mail;
    account_model::Address address;
    address.address = contact.address1Controller.value();
    address.country = contact.countryController.value();
    address.state = contact.stateController.value();
    address.stateCode = contact.stateCodeController.value();
    const QString pin = contact.pincodeController.value().trimmed();
    if (!pin.isEmpty()) {
        bool ok = false;
        const qint64 number = pin.toLongLong(&ok);
        if (ok)
            address.pinCode = number;
    }
    account.address = address;

    QPointer self(this);
    BusyCount::Hold loading(isLoading);
    QByteArray body = QByteArray::fromStdString(accountModelToJson(account));
    api::Result<AccountModel> created = co_await MasterServices::createAccount(std::move(body));
    if (!created)
        api::failureToast(created.error());
    if (!self)
        co_return std::nullopt;
    loading.release();
    if (!created)
        co_return std::nullopt;
    co_return std::move(*created);
}

QCoro::Task<> PosV2Controller::quickCustomerHandler(bool fromEdit)
{
    if (hasId(selectedCustomer()))
        co_return;
    const QString phone = contact.phoneController.value().trimmed();
    const QString name = contact.customerNameController.value().trimmed();
    if (phone.isEmpty() || name.isEmpty()) {
        if (!hasId(defaultCustomer()))
            co_return;
        selectedCustomer.set(defaultCustomer());
        if (fromEdit)
            snackbarV2(AlertType::success, QStringLiteral("Default customer applied"));
        co_return;
    }
    // The account keeps the phone as a whole number: digits it cannot hold are refused here
    // rather than sent as some other number.
    const std::optional<qint64> number = phoneNumber(phone);
    if (!number) {
        const bool digits =
            std::all_of(phone.cbegin(), phone.cend(), [](QChar c) { return c.isDigit(); });
        refuse(digits ? QStringLiteral("Phone No is too long")
                      : QStringLiteral("Phone No must hold digits only"));
        co_return;
    }
    std::optional<BusyCount::Hold> loading;
    if (!fromEdit)
        loading.emplace(isLoading);
    AccountModel account;
    account.name = contact.customerNameController.value();
    account.phone = *number;
    account.openingBalance = 0;
    account_model::Address address;
    address.address = contact.address1Controller.value();
    address.country = contact.countryController.value();
    address.state = contact.stateController.value();
    address.stateCode = contact.stateCodeController.value();
    account.address = address;
    account.type = QStringLiteral("sundry-debtors");
    QPointer self(this);
    QByteArray body = QByteArray::fromStdString(accountModelToJson(account));
    api::Result<AccountModel> created = co_await MasterServices::createAccount(std::move(body));
    if (!self)
        co_return;
    loading.reset();
    if (!created) {
        api::failureToast(created.error());
        co_return;
    }
    handleCustomerSelecion(*created);
}

QCoro::Task<> PosV2Controller::saveStep1Handler()
{
    if (!hasId(selectedCustomer())) {
        const AccountModel &fallback = defaultCustomer();
        contact.takePlace(hasId(fallback) && gstType() == u"LGST" ? &fallback : nullptr);
    }
    if (isPOSCustomerDialogEnabled() && !isOrderMode()) {
        showCustomerDialog();
        co_return;
    }
    co_await saveStep2Handler();
}

QCoro::Task<> PosV2Controller::saveStep2Handler()
{
    QPointer self(this);
    QCoro::Task<bool> allowed = guarded::allowed({.permission = QStringLiteral("Add Sale")});
    if (!co_await std::move(allowed) || !self)
        co_return;
    if (!hasId(selectedCustomer())) {
        const bool hasDefault = hasId(defaultCustomer());
        const QString phone = contact.phoneController.value().trimmed();
        const QString name = contact.customerNameController.value().trimmed();
        if (phone.isEmpty() || name.isEmpty()) {
            if (hasDefault) {
                applyDefaultCustomer();
            } else if (isPOSCustomerDialogEnabled()) {
                refuse(QStringLiteral("Please select a customer"));
                co_return;
            }
        } else {
            // The record keeps the phone as a number: a text that is none is refused here
            // rather than sent as some other number.
            if (!phoneNumber(phone)) {
                refuse(QStringLiteral("Please enter a valid phone number"));
                co_return;
            }
            bool yes = false;
            if (confirmNewCustomer) {
                yes = co_await confirmNewCustomer();
            } else {
                QString question = QStringLiteral("Proceed With This New Customer?");
                yes = co_await alertBox(std::move(question), ConfirmType::addCustomer);
            }
            if (!self)
                co_return;
            if (yes) {
                const std::optional<AccountModel> created = co_await createCustomer();
                if (!self)
                    co_return;
                if (!created) {
                    refuse(QStringLiteral("Customer creation failed"));
                    co_return;
                }
                snackbarV2(AlertType::success, QStringLiteral("Customer added successfully"));
                handleCustomerSelecion(*created);
            } else if (hasDefault) {
                applyDefaultCustomer();
            } else {
                refuse(QStringLiteral("Please select a customer"));
                co_return;
            }
        }
    }
    balanceAmountHandler();
    Q_EMIT paymentPanelRequested();
}

// ---- Visit

void PosV2Controller::onInit(const std::optional<route_args::PosV2> &arguments)
{
    // The order mode's table choice reads the tables board's controller.
    if (!Container::isRegistered<TablesController>())
        Container::put(new TablesController);
    startTask(getDefaultCustomerData());
    cashAccountId.set(defaultPOSCashAccountId());
    bankAccountId.set(defaultPOSBankAccountId());
    startTask(categoryApiHandler(selectedCategoryIndex()));
    const QString treatment = defaultPOSTaxTreatmentMode();
    taxTreatmentMode.set(treatment.isEmpty() ? QStringLiteral("Inclusive") : treatment);
    if (isPOSCustomerDialogEnabled() && !defaultCountryCode().isEmpty())
        contact.phoneController.setValue(defaultCountryCode());
    if (const SessionState *session = SessionState::instance())
        posLayout.set(session->getPosLayout());
    fillFromArguments(arguments);
}

void PosV2Controller::onReady()
{
    Q_EMIT focusRequested(Focus::productDropDown);
}

QList<CategoryModel> PosV2Controller::categories() const
{
    QList<CategoryModel> shown;
    const CategoryListSource *source = provided::find<CategoryListSource>();
    if (!source)
        return shown;
    for (const CategoryModel &category : source->categoryList().get()) {
        if (!category.isPosHidden.value_or(false))
            shown.append(category);
    }
    return shown;
}

QCoro::Task<> PosV2Controller::categoryApiHandler(int index)
{
    const quint64 request = ++m_categoryRequest;
    isCategoryLoading.set(true);
    selectedCategoryIndex.set(index);
    selectedCategoryIndex.refresh();
    viewRefresh.refresh();
    const QList<CategoryModel> shown = categories();
    ProductLookupSource *inventory = provided::find<ProductLookupSource>();
    if (index >= 0 && index < shown.size() && inventory) {
        QPointer self(this);
        QList<ProductModel> found =
            co_await inventory->searchProductWithCategoryHandler(QString(), text(shown[index].id));
        if (!self)
            co_return;
        // The category picked last is the one shown, whichever reply comes last.
        if (request != m_categoryRequest)
            co_return;
        productList.assign(std::move(found));
        refreshList(productList);
    }
    if (request == m_categoryRequest)
        isCategoryLoading.set(false);
}

QCoro::Task<> PosV2Controller::getDefaultCustomerData()
{
    const QString id = defaultPOSCustomerId();
    if (id.isEmpty())
        co_return;
    QPointer self(this);
    api::Query query{{QStringLiteral("id"), id}, {QStringLiteral("type"), customerTypes}};
    api::Result<api::Page<AccountModel>> found =
        co_await MasterServices::searchAccounts(selectedLocationId(), std::move(query));
    if (!found)
        api::failureToast(found.error());
    if (!self || !found || found->records.isEmpty())
        co_return;
    defaultCustomer.set(found->records.first());
}

void PosV2Controller::fillSale(const route_args::PosV2 &arguments)
{
    if (arguments.sale)
        currentSale = *arguments.sale;
    const SaleModel &sale = currentSale;
    const bool isDraft = sale.status == u"draft";
    if (isDraft && !isEditMode())
        draftId = sale.id.value_or(QString());
    for (const TransactionModel &line : sale.paymentLines.value_or(QList<TransactionModel>{}))
        paymentLines.append(line);
    for (const auto &line : sale.itemLines.value_or(QList<sale_model::ItemLine>{}))
        addProductHandlerForEdit(line);
    if (!isDraft && sale.saleDate.isValid())
        saleDateController.setValue(dateText(sale.saleDate));
    if (!sale.taxData)
        currentSale.taxData = entry_screen::taxDataFor();
    if (!isDraft)
        invoiceNoController.setValue(sale.invoiceNo.value_or(QString()));
    amountReceivedController.setValue(fixedText(sale.finalTotal - sale.dueAmount));
    billDiscountController.setValue(fixedText(sale.discount));
    const AccountModel customer = sale.customer.value_or(AccountModel{});
    contact.customerNameController.setValue(text(customer.name));
    if (sale.customer)
        selectedCustomer.set(*sale.customer);
    gstType.set(sale.gstType.value_or(QString()));
    staffNameController.setValue(sale.staff ? text(sale.staff->name) : QString());
    selectedStaff.update(
        [&](UserModel &staff) { staff.id = sale.staff ? sale.staff->id : std::nullopt; });
    saleReturnTotal.set(sale.saleReturnTotal.value_or(0));
    if (sale.isForProject.value_or(false) && sale.projectId) {
        selectedProject.set(*sale.projectId);
        projectNameController.setValue(text(sale.projectId->name));
    }
    contact.phoneController.setValue(customer.phone ? QString::number(*customer.phone) : QString());
    contact.emailController.setValue(text(customer.mailId));
    contact.setShipping(sale.shippingAddress);
    eWayBillNoController.setValue(sale.taxData ? text(sale.taxData->eWayBillNo) : QString());
    staffNoteController.setValue(sale.staffNote.value_or(QString()));
    if (sale.voucherSeries)
        voucherSeriesId.set(*sale.voucherSeries);
}

void PosV2Controller::fillOrder(const route_args::PosV2 &arguments)
{
    if (!arguments.isOrderMode)
        return;
    isOrderMode.set(true);
    if (ResponsiveWidget::isSmallScreen(nullptr))
        paymentTabIndex.set(3);
    isEditOrder.set(arguments.isEditOrder);
    const bool hasOrder = arguments.order.has_value();
    currentOrder = hasOrder ? *arguments.order : emptyOrder();
    const OrderModel &order = currentOrder;

    if (isEditOrder()) {
        if (order.staff) {
            selectedStaff.set(*order.staff);
            staffNameController.setValue(text(order.staff->name));
        }
    } else if (const SessionState *session = SessionState::instance();
               session && session->user().isServiceStaff.value_or(false)) {
        selectedStaff.set(session->user());
        staffNameController.setValue(text(session->user().name));
    }
    if (!hasOrder)
        return;

    QStringList tables;
    for (const TableModel &table : order.table.value_or(QList<TableModel>{}))
        tables.append(text(table.name));
    tableNamesController.setValue(tables.join(u", "));
    orderType.set(order.orderType.value_or(QStringLiteral("Dine In")));
    // An invoiced order opens its invoice, whose lines the sale already brought.
    if (isEditMode())
        return;
    for (const sale_model::ItemLine &line : order.itemLines) {
        sale_model::ItemLine copy;
        copy.product = line.product;
        copy.quantity = line.quantity;
        copy.unitPriceBeforeDiscount = line.unitPriceBeforeDiscount;
        copy.unitPrice = line.unitPrice;
        copy.unitMrp = line.unitMrp;
        copy.lineDiscountType = line.lineDiscountType;
        copy.lineDiscountAmount = line.lineDiscountAmount;
        copy.unitPriceIncTax = line.unitPriceIncTax;
        copy.unitPriceExcTax = line.unitPriceExcTax;
        copy.itemTax = line.itemTax;
        copy.sellLineNote = line.sellLineNote;
        copy.unitPurchasePrice = line.unitPurchasePrice;
        copy.staff = line.staff;
        ProductVariationModel variation;
        variation.id = line.variationId ? line.variationId->id : std::nullopt;
        copy.variationId = variation;
        addProductHandlerForEdit(copy);
    }
    if (order.date)
        saleDateController.setValue(dateText(*order.date));
    contact.customerNameController.setValue(order.customer ? text(order.customer->name)
                                                           : QString());
    selectedCustomer.set(order.customer.value_or(AccountModel{}));
}

void PosV2Controller::applyTaxFirst()
{
    if (!isTaxFirstEnabled())
        return;
    if (isVATEnabled())
        gstType.set(QStringLiteral("Domestic"));
    else if (isGSTEnabled())
        gstType.set(QStringLiteral("LGST"));
}

void PosV2Controller::fillFromArguments(const std::optional<route_args::PosV2> &arguments)
{
    // Opened with arguments, the bill is filled from their sale, or from the fresh one.
    if (arguments) {
        isEditMode.set(arguments->isEditMode);
        fillSale(*arguments);
        fillOrder(*arguments);
    }
    if (isEditMode())
        return;
    applyTaxFirst();
    const DayRegisterModel dayRegister = DayRegisterStore::instance()->dayRegister();
    if (!dayRegister.id) {
        Q_EMIT dayRegisterMissing();
        return;
    }
    currentSale.dayRegister = dayRegister;
    // A new bill is numbered by the default sale series, whatever the draft carried.
    if (const auto series = getVoucherSeriesHelper(QStringLiteral("Sale Voucher"))) {
        voucherSeriesId.set(series->id.value_or(QString()));
        voucherSeriesId.refresh();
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
    m_unbilledOrder.reset();
    m_unanswered.reset();
    cartLines.clear();
    isEditMode.set(false);
    saleDateController.setValue({});
    invoiceNoController.setValue({});
    amountReceivedController.setValue({});
    billDiscountController.setValue({});
    contact.customerNameController.setValue({});
    selectedCustomer.set(AccountModel{});
    selectedStaff.set(UserModel{});
    staffNameController.setValue({});
    selectedProject.set(activeProject());
    projectNameController.setValue({});
    staffNoteController.setValue({});
    applyTaxFirst();
    paymentLines.clear();
    for (auto &[key, list] : m_dependencies)
        list.clear();
    contact.address1Controller.setValue({});
    contact.phoneController.setValue({});
    contact.emailController.setValue({});
    contact.pincodeController.setValue({});
    contact.countryController.setValue({});
    contact.stateController.setValue({});
    // The next bill is still rung up in the open register.
    codec::Box<DayRegisterModel> dayRegister = std::move(currentSale.dayRegister);
    currentSale = freshSale();
    currentSale.dayRegister = std::move(dayRegister);
    // The totals are read from the line fields emptied above: the views refresh only now.
    cartRefresh.refresh();
    viewRefresh.refresh();
}
