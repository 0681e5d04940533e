#include "app/modules/cart/controllers/cart_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/product_services.h"
#include "app/helpers/bill_to.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/tax_helper.h"
#include "app/modules/cart/cart_pages.h"
#include "app/modules/pos_v2/controllers/cart_line_record.h"
#include "app/modules/pos_v2/controllers/pos_amounts.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/session/session_state.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <stdexcept>

using namespace Qt::StringLiterals;

struct CartController::LineTexts
{
    TextField quantity{u"Quantity"_s};
    TextField productName{u"Product"_s};
    TextField lineDiscountAmount{u"Discount"_s};
    TextField unitPrice{u"Price"_s};
    TextField unitMrp{u"MRP"_s};
    TextField itemTax{u"Tax"_s};
    TextField subTotal{u"Sub Total"_s};
    TextField sellLineNote{u"Note"_s};
    QString lineDiscountType = u"fixed"_s;

    TextField &of(Field field)
    {
        switch (field) {
        case Field::quantity: return quantity;
        case Field::productName: return productName;
        case Field::lineDiscountAmount: return lineDiscountAmount;
        case Field::unitPrice: return unitPrice;
        case Field::unitMrp: return unitMrp;
        case Field::itemTax: return itemTax;
        case Field::subTotal: return subTotal;
        case Field::sellLineNote: break;
        }
        return sellLineNote;
    }
};

namespace {

bool hasId(const std::optional<QString> &id)
{
    return id && !id->isEmpty();
}

// A line's text as a figure: blank is 0; a text that is no number throws, so that the recompute
// stops where the text is.
double figure(const QString &text)
{
    const NumberRead<double> read = getDoubleFromInputController(text.trimmed());
    if (!read.ok())
        throw std::invalid_argument("not a number");
    return read.value();
}

// The shortest text that reads back as the quantity: two reads "2.0".
QString quantityText(double quantity)
{
    return formatting::plainNumber(quantity);
}

AccountModel noCustomer()
{
    AccountModel account;
    account.type = QString();
    return account;
}

} // namespace

CartController::CartController(QObject *parent)
    : QObject(parent)
{
    if (const SessionState *session = SessionState::instance()) {
        const BusinessSettings settings = session->businessSettings();
        decimalPlaces = int(settings.generalSettings.decimalPoints);
        mrpAsMainPrice = settings.posSettings.setMrpAsMainPrice;
    }
    connect(&discountController, &FieldBase::valueChanged, this, &CartController::refreshAmounts);
    connect(&discountType, &RxBase::changed, this, &CartController::refreshAmounts);
}

CartController::~CartController() = default;

void CartController::onInit()
{
    const QString treatment = defaultPOSTaxTreatmentMode();
    taxMode = treatment.isEmpty() ? u"Inclusive"_s : treatment;
    // Without a tax type every line would be tax-free: the cart sells under the business's first
    // type, as the classic POS does.
    gstType = bill_to::taxFirstType();
    saleData.paymentStatus = u"due"_s;
    saleData.saleDate = DateTimeValue::local(QDateTime::currentDateTime());
    saleData.taxData = entry_screen::taxDataFor();
    if (const DayRegisterStore *registers = DayRegisterStore::instance())
        saleData.dayRegister = registers->dayRegister();
    QPointer self(this);
    startTask(bill_to::defaultPosCustomer(), this,
              [self](const std::optional<AccountModel> &found) {
                  if (self && found)
                      self->defaultCustomer = *found;
              });
}

// ---- Lines

CartController::LineTexts &CartController::texts(qsizetype index) const
{
    return *m_texts.at(std::size_t(index));
}

TextField &CartController::lineField(qsizetype index, Field field) const
{
    return texts(index).of(field);
}

QString CartController::lineDiscountType(qsizetype index) const
{
    return texts(index).lineDiscountType;
}

void CartController::addProductHandler(const ProductModel &product,
                                       const ProductVariationModel &variation)
{
    try {
        const QList<sale_model::ItemLine> &lines = cartLines();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const sale_model::ItemLine &line = lines.at(i);
            const std::optional<QString> productId = line.product ? line.product->id : std::nullopt;
            const std::optional<QString> variationId =
                line.variationId ? line.variationId->id : std::nullopt;
            if (productId != product.id || variationId != variation.id)
                continue;
            TextField &quantity = lineField(i, Field::quantity);
            quantity.setValue(quantityText(figure(quantity()) + 1));
            subTotalAmountHandler(i);
            return;
        }

        const double mrp = variation.mrpInc.value_or(0);
        const double base = mrpAsMainPrice ? mrp : variation.salePriceInc.value_or(0);
        const bool exclusiveMode = taxMode() == u"Exclusive";
        double tax = 0;
        double gross = base;
        double unitPrice = base;
        if (product.salePriceTaxType == u"Exclusive") {
            tax = TaxHelpers::getProductTaxAmountFromExcTax(product.taxScheme, gstType(), base);
            gross = base + tax;
            unitPrice = exclusiveMode ? base : gross;
        } else {
            tax = TaxHelpers::getProductTaxAmountFromIncTax(product.taxScheme, gstType(), base);
            unitPrice = exclusiveMode ? base - tax : base;
        }

        // The line and its texts are made whole before either joins the cart, so a failure on
        // the way leaves no half line behind.
        auto added = std::make_unique<LineTexts>();
        added->quantity.setValue(quantityText(1));
        added->productName.setValue(product.name.value_or(QString()));
        added->lineDiscountAmount.setValue(u"0.0"_s);
        added->unitPrice.setValue(formatting::amount(unitPrice, decimalPlaces));
        added->unitMrp.setValue(formatting::amount(mrp, decimalPlaces));
        added->itemTax.setValue(formatting::amount(tax, decimalPlaces));
        added->subTotal.setValue(formatting::amount(gross, decimalPlaces));

        sale_model::ItemLine line = cartLineRecord(product, variation, unitPrice, mrp, tax);

        m_texts.reserve(m_texts.size() + 1);
        cartLines.update([&](QList<sale_model::ItemLine> &all) {
            all.append(std::move(line));
            m_texts.push_back(std::move(added));
        });
        refreshAmounts();
    } catch (const std::exception &) {
        entry_screen::refuse(u"Something went wrong"_s);
    }
}

bool CartController::subTotalAmountHandler(qsizetype index)
{
    LineTexts &line = texts(index);
    try {
        const double net = figure(line.unitPrice()) - figure(line.lineDiscountAmount());
        const double quantity = figure(line.quantity());
        const sale_model::ItemLine &record = cartLines.at(index);
        const std::optional<TaxSchemeModel> scheme =
            record.product ? record.product->taxScheme : std::nullopt;
        double unitTax = 0;
        double subtotal = 0;
        if (taxMode() == u"Exclusive") {
            unitTax = TaxHelpers::getProductTaxAmountFromExcTax(scheme, gstType(), net);
            subtotal = net * quantity + unitTax * quantity;
        } else {
            unitTax = TaxHelpers::getProductTaxAmountFromIncTax(scheme, gstType(), net);
            subtotal = net * quantity;
        }
        line.subTotal.setValue(formatting::amount(subtotal, decimalPlaces));
        line.itemTax.setValue(formatting::amount(unitTax * quantity, decimalPlaces));
        refreshAmounts();
        return true;
    } catch (const std::exception &) {
        entry_screen::refuse(u"Some Error Occured"_s);
        return false;
    }
}

void CartController::increment(qsizetype index)
{
    const sale_model::ItemLine &line = cartLines.at(index);
    if (line.product && line.product->isVariable) {
        entry_screen::refuse(u"We can't do that"_s);
        return;
    }
    TextField &quantity = lineField(index, Field::quantity);
    try {
        quantity.setValue(quantityText(figure(quantity()) + 1));
    } catch (const std::exception &) {
        entry_screen::refuse(u"Some Error Occured"_s);
        return;
    }
    subTotalAmountHandler(index);
}

void CartController::decrement(qsizetype index)
{
    TextField &quantity = lineField(index, Field::quantity);
    double current = 0;
    try {
        current = figure(quantity());
    } catch (const std::exception &) {
        entry_screen::refuse(u"Some Error Occured"_s);
        return;
    }
    if (current <= 1) {
        removeProduct(index);
        return;
    }
    quantity.setValue(quantityText(current - 1));
    subTotalAmountHandler(index);
}

void CartController::removeProduct(qsizetype index)
{
    if (index < 0 || index >= cartLines.size())
        return;
    cartLines.update([&](QList<sale_model::ItemLine> &all) {
        all.removeAt(index);
        m_texts.erase(m_texts.begin() + std::ptrdiff_t(index));
    });
    refreshAmounts();
}

// Added digit by digit, as the POS adds its lines: the total is what the lines show.
double CartController::subTotal() const
{
    QStringList texts;
    texts.reserve(qsizetype(m_texts.size()));
    for (const std::unique_ptr<LineTexts> &line : m_texts)
        texts.append(line->subTotal());
    return pos_amounts::sum(texts);
}

double CartController::totalDiscount() const
{
    const NumberRead<double> read = getDoubleFromInputController(discountController().trimmed());
    const double value = read.ok() ? read.value() : 0;
    return discountType() == 2 ? subTotal() * value / 100 : value;
}

double CartController::grandTotal() const
{
    return subTotal() - totalDiscount();
}

// ---- Scan

QCoro::Task<> CartController::searchProductWithSku(QString code)
{
    QPointer self(this);
    api::Result<QList<ProductModel>> found =
        co_await ProductServices::searchProducts(QString(), code);
    if (!found)
        api::failureToast(found.error());
    if (!self || !found || found->isEmpty())
        co_return;
    const ProductModel product = found->first();
    const QString here = bill_to::locationId();
    QList<ProductVariationModel> sellable;
    for (const ProductVariationModel &variation :
         product.variationLines.value_or(QList<ProductVariationModel>{})) {
        if (product.isStockManaged && variation.inStock.value_or(0) <= 0)
            continue;
        if (variation.location && *variation.location != here)
            continue;
        sellable.append(variation);
    }
    if (sellable.isEmpty()) {
        snackbarV2(AlertType::warning, u"No Matching Product Found"_s);
        co_return;
    }
    if (sellable.size() > 1) {
        route_args::ProductInfo asked;
        asked.sku = code;
        if (PageStack::current() == cart_pages::scan)
            PageStack::replace(routes::productInfo, std::move(asked));
        else
            PageStack::push(routes::productInfo, std::move(asked));
        co_return;
    }
    addProductHandler(product, sellable.first());
    // Only the scan screen closes: a second lookup answering after the first has closed it finds
    // the cart on top and leaves it.
    if (PageStack::current() == cart_pages::scan)
        PageStack::back();
}

// ---- Customer and checkout

QString CartController::customerTreatment() const
{
    return saleData.taxData ? saleData.taxData->customerTreatment.value_or(QString()) : QString();
}

void CartController::setCustomerTreatment(const QString &treatment)
{
    if (!saleData.taxData)
        saleData.taxData = sale_model::TaxData{};
    saleData.taxData->customerTreatment = treatment;
    Q_EMIT focusRequested(Focus::address);
}

QCoro::Task<> CartController::handlePhoneNumberSearch()
{
    const QString phone = contact.phoneController().trimmed();
    if (phone.isEmpty()) {
        entry_screen::refuse(u"Please enter customer phone first"_s);
        co_return;
    }
    contact.customerNameController.setValue(QString());
    selectedCustomer = noCustomer();
    QPointer self(this);
    api::Query query{{u"search"_s, phone}, {u"type"_s, u"sundry-debtors,sundry-creditors"_s}};
    api::Result<api::Page<AccountModel>> found =
        co_await MasterServices::searchAccounts(bill_to::locationId(), std::move(query));
    if (!found)
        api::failureToast(found.error());
    if (!self || !found)
        co_return;
    if (found->records.isEmpty()) {
        Q_EMIT focusRequested(Focus::name);
        co_return;
    }
    const AccountModel &first = found->records.first();
    if (!hasId(first.id))
        co_return;
    const account_model::Address address = first.address.value_or(account_model::Address{});
    contact.customerNameController.setValue(first.name.value_or(QString()));
    contact.address1Controller.setValue(address.address.value_or(QString()));
    contact.countryController.setValue(address.country.value_or(QString()));
    contact.stateController.setValue(address.state.value_or(QString()));
    if (address.pinCode)
        contact.pincodeController.setValue(QString::number(*address.pinCode));
    if (saleData.taxData)
        saleData.taxData->customerTreatment = entry_screen::taxDataFor(&first).customerTreatment;
    selectedCustomer = first;
    Q_EMIT focusRequested(Focus::taxTreatment);
}

void CartController::showPaymentPage()
{
    PageStack::push(cart_pages::payment);
}

void CartController::applyDefaultCustomer()
{
    const AccountModel account = defaultCustomer();
    selectedCustomer = account;
    contact.customerNameController.setValue(account.name.value_or(QString()));
    snackbarV2(AlertType::success, u"Default Customer Applied"_s);
    showPaymentPage();
}

QCoro::Task<> CartController::saveCartHandler()
{
    if (!SessionState::granted({u"Add Sale"_s})) {
        entry_screen::refuse(u"You Are Not Authorized For This"_s);
        co_return;
    }
    if (hasId(selectedCustomer().id)) {
        showPaymentPage();
        co_return;
    }
    const auto orDefault = [this] {
        if (!hasId(defaultCustomer().id)) {
            entry_screen::refuse(u"Please select a customer"_s);
            return;
        }
        applyDefaultCustomer();
    };
    if (contact.phoneController().trimmed().isEmpty() ||
        contact.customerNameController().trimmed().isEmpty()) {
        orDefault();
        co_return;
    }
    // The record keeps the phone and the pincode as numbers: one too long for them is refused
    // before the question, naming the field, and nothing is sent.
    QString refusal;
    const AccountModel account = bill_to::newCustomer(contact.typed(), &refusal);
    if (!refusal.isEmpty()) {
        entry_screen::refuse(refusal);
        co_return;
    }
    QPointer self(this);
    const bool yes = confirm ? co_await confirm(u"Proceed With This New Customer?"_s) : false;
    if (!self)
        co_return;
    if (!yes) {
        orDefault();
        co_return;
    }
    std::optional<AccountModel> created;
    {
        BusyGuard busy(isLoading);
        api::Result<AccountModel> reply = co_await MasterServices::createAccount(
            QByteArray::fromStdString(accountModelToJson(account)));
        if (!reply)
            api::failureToast(reply.error());
        if (!self)
            co_return;
        if (reply)
            created = std::move(*reply);
    }
    if (!created) {
        entry_screen::refuse(u"Customer creation failed"_s);
        co_return;
    }
    snackbarV2(AlertType::success, u"Customer added successfully"_s);
    selectedCustomer = *created;
    showPaymentPage();
}
