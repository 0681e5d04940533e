#include "app/helpers/entry_screen.h"

#include "app/core/busy_guard.h"
#include "app/core/provided.h"
#include "app/helpers/bill_to.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/tax_helper.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/form_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/form_icon_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/picker/picker_field.h"

#include <QHBoxLayout>
#include <QHash>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace entry_screen {

std::optional<double> number(const QString &text)
{
    static const QRegularExpression figure(u"\\A-?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)\\z"_s);
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && !figure.match(trimmed).hasMatch())
        return std::nullopt;
    const NumberRead<double> read = getDoubleFromInputController(trimmed);
    return read.ok() ? std::optional<double>(read.value()) : std::nullopt;
}

QString notANumber(QStringView caption)
{
    return u"Enter a valid number in "_s + caption;
}

QString lineRefusal(QStringView caption, qsizetype index)
{
    return notANumber(caption) + u" of line "_s + QString::number(index + 1);
}

ContactFields::ContactFields(const QString &nameLabel, const QString &phoneLabel)
    : customerNameController(nameLabel)
    , phoneController(phoneLabel)
{}

void ContactFields::take(const AccountModel &account)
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

void ContactFields::load(const SaleModel &sale)
{
    if (sale.customer) {
        customerNameController.load(sale.customer->name.value_or(QString()));
        phoneController.load(sale.customer->phone ? QString::number(*sale.customer->phone)
                                                  : QString());
        emailController.load(sale.customer->mailId.value_or(QString()));
    }
    if (const auto &address = sale.shippingAddress) {
        address1Controller.load(address->address1.value_or(QString()));
        address2Controller.load(address->address2.value_or(QString()));
        countryController.load(address->country.value_or(QString()));
        stateController.load(address->state.value_or(QString()));
        stateCodeController.load(address->stateCode.value_or(QString()));
        cityController.load(address->city.value_or(QString()));
        pincodeController.load(address->pincode.value_or(QString()));
    }
}

sale_model::ShippingAddress ContactFields::shipping() const
{
    sale_model::ShippingAddress address;
    address.address1 = address1Controller();
    address.address2 = address2Controller();
    address.city = cityController();
    address.state = stateController();
    address.country = countryController();
    address.pincode = pincodeController();
    address.stateCode = stateCodeController();
    return address;
}

void ContactFields::setShipping(const codec::Box<sale_model::ShippingAddress> &address)
{
    const sale_model::ShippingAddress shown = address.value_or(sale_model::ShippingAddress{});
    address1Controller.setValue(shown.address1.value_or(QString()));
    address2Controller.setValue(shown.address2.value_or(QString()));
    countryController.setValue(shown.country.value_or(QString()));
    stateController.setValue(shown.state.value_or(QString()));
    stateCodeController.setValue(shown.stateCode.value_or(QString()));
    cityController.setValue(shown.city.value_or(QString()));
    pincodeController.setValue(shown.pincode.value_or(QString()));
}

void ContactFields::takePlace(const AccountModel *fallback)
{
    if (fallback) {
        const account_model::Address address = fallback->address.value_or(account_model::Address{});
        countryController.setValue(address.country.value_or(QString()));
        stateController.setValue(address.state.value_or(QString()));
        return;
    }
    const SessionState *session = SessionState::instance();
    const location_model::Address address =
        session ? session->selectedLocation().address.value_or(location_model::Address{})
                : location_model::Address{};
    countryController.setValue(address.country.value_or(QString()));
    stateController.setValue(address.state.value_or(QString()));
    stateCodeController.setValue(address.stateCode.value_or(QString()));
}

bill_to::Texts ContactFields::typed() const
{
    return {.name = customerNameController(),
            .phone = phoneController(),
            .address = address1Controller(),
            .country = countryController(),
            .state = stateController(),
            .stateCode = stateCodeController(),
            .pincode = pincodeController()};
}

sale_model::TaxData taxDataFor(const AccountModel *customer)
{
    sale_model::TaxData block;
    block.customerTreatment =
        customer && !customer->gstin.value_or(QString()).isEmpty() ? u"B2B"_s : u"B2C"_s;
    return block;
}

QString treatmentIn(const std::optional<sale_model::TaxData> &block)
{
    return block ? block->customerTreatment.value_or(u"B2C"_s) : u"B2C"_s;
}

bool scannedCode(const QString &scanned)
{
    return !scanned.trimmed().isEmpty() && scanned != u"-1";
}

QString currencySymbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

QString firstTaxType()
{
    if (!isTaxFirstEnabled())
        return {};
    if (isVATEnabled())
        return u"Domestic"_s;
    return isGSTEnabled() ? u"LGST"_s : QString();
}

bool isGst(QStringView taxType)
{
    return taxType == u"LGST" || taxType == u"IGST";
}

QString stockProductRefusal(const ProductModel &product, const QString &comboRefusal)
{
    if (product.isCombo.value_or(false))
        return comboRefusal;
    if (!product.isStockManaged)
        return u"Stock managed products are only available for purchase"_s;
    if (product.isForExpenseOnly.value_or(false))
        return u"Expense products are not available for purchase"_s;
    return {};
}

bool isTaxed(QStringView taxType)
{
    return isGst(taxType) || taxType == u"Domestic";
}

void bindTaxTypes(QObject *owner, ChoiceField &gst, ChoiceField &vat, Rx<QString> &type,
                  const QString &noTax)
{
    gst.setChoices({{QString(), noTax}, {u"LGST"_s, u"LGST"_s}, {u"IGST"_s, u"IGST"_s}});
    ChoiceField::Choices vatTypes{{u"Domestic"_s, u"Domestic"_s},
                                  {u"Intra GCC"_s, u"Intra GCC"_s},
                                  {u"Outside GCC"_s, u"Outside GCC"_s}};
    if (!noTax.isEmpty())
        vatTypes.prepend({QString(), noTax});
    vat.setChoices(vatTypes);
    QObject::connect(&gst, &FieldBase::valueChanged, owner, [&gst, &type] { type.set(gst()); });
    QObject::connect(&vat, &FieldBase::valueChanged, owner, [&vat, &type] { type.set(vat()); });
    QObject::connect(&type, &RxBase::changed, owner, [&gst, &vat, &type] {
        gst.setValue(type());
        vat.setValue(type());
    });
}

void TaxSummary::add(const std::optional<QString> &taxId, double rate, double taxable, double tax)
{
    auto at = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto &entry) {
        return entry.taxId == taxId && entry.taxPercentage.value_or(0) == rate;
    });
    if (at == m_entries.end()) {
        m_entries.append({taxId, rate, taxable, tax});
        return;
    }
    at->taxableAmount = at->taxableAmount.value_or(0) + taxable;
    at->taxAmount = at->taxAmount.value_or(0) + tax;
}

QList<sale_model::TaxLine> TaxSummary::lines(const QString &taxType) const
{
    return TaxHelpers::taxLines(m_entries, taxType);
}

void TaxSummary::fill(sale_model::TaxData &block, const QString &taxType, double total,
                      double tax) const
{
    fill(block, taxType, total - tax, tax, total);
}

void TaxSummary::fill(sale_model::TaxData &block, const QString &taxType, double taxable,
                      double tax, double untaxedTotal) const
{
    if (!isTaxed(taxType)) {
        block.totalTaxableAmount = untaxedTotal;
        block.totalTaxAmount = 0;
        return;
    }
    block.taxMode = taxType == u"Domestic" ? u"VAT"_s : u"GST"_s;
    block.totalTaxableAmount = taxable;
    block.totalTaxAmount = tax;
    block.taxTreatment = taxType;
    block.taxIdSummary = m_entries;
    block.taxLines = lines(taxType);
}

// The flag is read only before the first suspension: the guard follows it by a weak pointer.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
QCoro::Task<SkuMatch> findBySku(QString sku, Rx<bool> &busy)
{
    ProductLookupSource *inventory = provided::find<ProductLookupSource>();
    std::optional<QList<ProductModel>> found;
    if (inventory && !sku.trimmed().isEmpty()) {
        // The flag belongs to the screen, which may be gone when the reply comes.
        BusyGuard guard(busy);
        found = co_await inventory->searchProductWithSkuHandler(sku);
    }
    if (!found || found->isEmpty())
        co_return SkuMatch{std::nullopt, u"Product Not Found"_s};
    co_return SkuMatch{found->first(),
                       found->size() > 1 ? u"Contact Support, Multiple Products Found For "_s + sku
                                         : QString()};
}

// `busy` is the owner's: it is handed to findBySku before the first suspension, and nothing of
// it is read here once the owner may have gone (the guard is checked first).
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
QCoro::Task<bool> chooseBySku(QObject *owner, QString sku, Rx<bool> &busy,
                              std::function<QCoro::Task<bool>(ProductModel)> choose)
{
    const QPointer<QObject> guard(owner);
    const SkuMatch match = co_await findBySku(std::move(sku), busy);
    if (!guard)
        co_return false;
    if (!match.refusal.isEmpty())
        refuse(match.refusal);
    if (!match.product)
        co_return false;
    co_return co_await choose(*match.product);
}

// The flag is read only before the first suspension: the guard follows it by a weak pointer.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
QCoro::Task<QList<ProductModel>> withTaxSchemes(QList<ProductModel> products, Rx<bool> &busy)
{
    ProductLookupSource *inventory = provided::find<ProductLookupSource>();
    if (!inventory)
        co_return products;
    BusyGuard guard(busy);
    // One look-up per code, however many lines hold it.
    QHash<QString, QList<ProductModel>> found;
    for (ProductModel &product : products) {
        const QString sku = product.sku.value_or(QString()).trimmed();
        if (product.taxScheme || sku.isEmpty())
            continue;
        if (!found.contains(sku)) {
            const std::optional<QList<ProductModel>> known =
                co_await inventory->searchProductWithSkuHandler(sku);
            found.insert(sku, known.value_or(QList<ProductModel>{}));
        }
        for (const ProductModel &known : found.value(sku)) {
            if (known.id != product.id || !known.taxScheme)
                continue;
            product.taxScheme = known.taxScheme;
            if (!product.taxId || product.taxId->isEmpty())
                product.taxId = known.taxId;
            break;
        }
    }
    co_return products;
}

ProductSearchPages::ProductSearchPages(QObject &owner, RxList<ProductModel> &products,
                                       Rx<int> &pageIndex, const Rx<int> &pageSize,
                                       TextField &pageNo, Rx<bool> &busy)
    : m_owner(&owner)
    , m_products(products)
    , m_pageIndex(pageIndex)
    , m_pageSize(pageSize)
    , m_pageNo(pageNo)
    , m_busy(busy)
{}

QCoro::Task<> ProductSearchPages::search(QString query, QString categoryId)
{
    ProductLookupSource *inventory = provided::find<ProductLookupSource>();
    if (!inventory)
        co_return;
    const quint64 request = ++m_request;
    const QPointer<QObject> owner = m_owner;
    BusyGuard busy(m_busy);
    QList<ProductModel> found = co_await inventory->searchProductWithCategoryHandler(
        query.trimmed(), categoryId == u"all" ? QString() : categoryId);
    // This object lives in its owner: once the owner is gone, nothing of it may be touched.
    if (!owner)
        co_return;
    if (request != m_request) {
        busy.keep();
        co_return;
    }
    // A page beyond the new results would show nothing: they are read from their first page.
    m_pageIndex = 0;
    m_pageNo.setValue(QStringLiteral("1"));
    m_products.assign(std::move(found));
}

QList<ProductModel> ProductSearchPages::page() const
{
    const qsizetype from = qsizetype(m_pageIndex()) * m_pageSize();
    return from < m_products.size() ? m_products.get().mid(from, m_pageSize())
                                    : QList<ProductModel>{};
}

void ProductSearchPages::next()
{
    if (m_busy())
        return;
    m_pageIndex = m_pageIndex() + 1;
    m_pageNo.setValue(QString::number(m_pageIndex() + 1));
}

void ProductSearchPages::previous()
{
    if (m_busy() || m_pageIndex() == 0)
        return;
    m_pageIndex = m_pageIndex() - 1;
    m_pageNo.setValue(QString::number(m_pageIndex() + 1));
}

void bindAccountPicker(PickerField<AccountModel> &field, QObject *context,
                       std::function<void(const AccountModel &)> chosen, std::function<void()> next)
{
    field.setEditorFactory([guard = QPointer<QObject>(context), chosen = std::move(chosen),
                            next = std::move(next)](PickerField<AccountModel> &bound) {
        auto *picker =
            new CustomerDropDownSearch(QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
        attachPicker<AccountModel>(bound, *picker);
        picker->onSelected([guard, chosen, next](const AccountModel &account) {
            if (!guard)
                return;
            if (chosen)
                chosen(account);
            // Once the picker has closed its options and handed the focus on.
            if (next && guard)
                QTimer::singleShot(0, guard, next);
        });
        return picker;
    });
}

FormGroup taxTypes(ChoiceField *gst, ChoiceField *vat)
{
    FormGroup taxes;
    if (gst && isGSTEnabled())
        taxes.add(*gst);
    if (vat && isVATEnabled())
        taxes.add(*vat);
    return taxes;
}

Header entryHeader(QWidget *owner, PickerField<AccountModel> &party,
                   std::function<void(const AccountModel &)> chosen, const FormGroup &fields,
                   int columns, QWidget *buttons, ChoiceField *gst, ChoiceField *vat,
                   HeaderGrow grow, std::function<void()> onward)
{
    auto taxForm = std::make_shared<QPointer<FormView>>();
    bindAccountPicker(party, owner, std::move(chosen), [taxForm, onward] {
        if (QWidget *tax = *taxForm ? (*taxForm)->firstInput() : nullptr)
            tax->setFocus(Qt::TabFocusReason);
        else
            onward();
    });
    Header header;
    header.fields = new FormView(fields);
    header.fields->setColumns(columns);
    QHBoxLayout *row = ui::row({ui::Item(header.fields).grow(grow.fields)});
    if (buttons)
        ui::addItems(row, {ui::Item(buttons).grow(grow.buttons)});
    const FormGroup taxes = taxTypes(gst, vat);
    if (!taxes.fields().isEmpty()) {
        const int count = int(taxes.fields().size());
        header.taxes = new FormView(taxes);
        header.taxes->setColumns(count);
        *taxForm = header.taxes;
        ui::addItems(row, {ui::Item(header.taxes).grow(grow.eachTax * count)});
        for (FieldBase *field : taxes.fields()) {
            QObject::connect(field, &FieldBase::valueChanged, owner, [taxForm, field, onward] {
                QWidget *input = *taxForm ? (*taxForm)->inputOf(field) : nullptr;
                if (input && input->hasFocus())
                    onward();
            });
        }
    }
    header.panel = ui::widget(row, {0, 0, 0, 4});
    header.panel->setFixedHeight(95);
    return header;
}

void addAccount(const FormView *header, PickerField<AccountModel> &field, const QString &type,
                QWidget *parent, std::function<void(const AccountModel &)> added)
{
    auto *picker = header ? qobject_cast<SearchPickerBase *>(header->editorOf(&field)) : nullptr;
    const QString typed = picker ? picker->text() : QString();
    addAccountDialog(
        type,
        [guard = QPointer<QWidget>(parent),
         added = std::move(added)](const std::optional<AccountModel> &account) {
            if (guard && account && added)
                added(*account);
        },
        parent, typed);
}

QWidget *addAccountButton(std::function<const FormView *()> header, QObject *owner,
                          PickerField<AccountModel> &field, const QString &type,
                          std::function<void(const AccountModel &)> added, const QString &name,
                          const QString &spoken, QWidget *parent)
{
    auto *button = new FormIconButton(
        u":/assets/icons/person_add.svg"_s,
        [header = std::move(header), guard = QPointer(owner), &field, type, parent, added] {
            if (guard)
                addAccount(header(), field, type, parent, added);
        });
    button->setObjectName(name);
    button->setAccessibleName(spoken);
    return button;
}

// The flag is the owner's: it is read only through the guard, which holds it by QPointer, and
// the owner is checked before anything else after the request.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
std::function<SearchPicker<ProductModel> *()> productCellPicker()
{
    return [] { return new ProductDropDownSearch({.borderEnabled = false}); };
}

std::function<bool(qsizetype)> codeCellEnter(QWidget *view, std::function<QString()> typedCode,
                                             std::function<QCoro::Task<bool>(QString)> search,
                                             std::function<void()> found)
{
    return [alive = QPointer<QWidget>(view), typedCode = std::move(typedCode),
            search = std::move(search), found = std::move(found)](qsizetype) {
        if (!alive)
            return true;
        const QString sku = typedCode();
        if (sku.trimmed().isEmpty())
            return false;
        startTask(search(sku), alive.data(), [found](bool hit) {
            if (hit)
                found();
        });
        return true;
    };
}

QWidget *centredInCell(QWidget *widget)
{
    return ui::widget(ui::row({ui::stretch(), widget, ui::stretch()}, 0));
}

QWidget *removeLineCell(std::function<void()> remove)
{
    return centredInCell(RoundedIconButton::lineAction(u":/assets/icons/minus.svg"_s,
                                                       ThemeHelper::roles().danger,
                                                       u"Remove line"_s, std::move(remove)));
}

QWidget *addLineCell(const QString &icon, std::function<void()> add)
{
    return centredInCell(RoundedIconButton::lineAction(icon, ThemeHelper::roles().success,
                                                       u"Add line"_s, std::move(add)));
}

void focusCellLater(EntryTableBase *table, qsizetype line, int column, int delayMs)
{
    QTimer::singleShot(delayMs, table, [table, line, column] { table->focusCell(line, column); });
}

int columnOf(int at, int optional, bool shown)
{
    if (at == optional && !shown)
        return -1;
    return shown || at < optional ? at : at - 1;
}

void openLineNote(QWidget *over, LineNote note)
{
    auto *body = new QWidget;
    auto *field = new TextField(u"Add IMEI / SN / Note"_s);
    field->setParent(body);
    field->load(note.note);
    if (!note.hint.isEmpty())
        field->setHint(note.hint);
    const std::function<void(const QString &)> written = std::move(note.written);
    if (note.asTyped)
        QObject::connect(field, &FieldBase::valueChanged, body,
                         [field, written] { written(field->value()); });
    ui::setLayout(body, ui::column({new FormView({*field})}, 0));
    const int width = std::max(300, int(over->window()->width() * 0.3));
    const bool atDone = !note.asTyped;
    DialogFrame::show(u"Note"_s, body, DialogFrame::atOnce([field, written, atDone] {
                          if (atDone)
                              written(field->value());
                          return true;
                      }),
                      {.width = width, .saveTitle = u"Done"_s}, over);
}

void bindSaveKeys(QWidget *screen, std::function<void()> save)
{
    dialog_keys::onSave(screen, std::move(save));
}

} // namespace entry_screen
