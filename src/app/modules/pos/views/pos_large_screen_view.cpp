#include "app/modules/pos/views/pos_large_screen_view.h"

#include "app/helpers/account_button.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/location_dropdown.h"
#include "app/helpers/price_group_dropdown_search.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/day_register/views/day_register_dialogs.h"
#include "app/modules/pos/controllers/pos_controller.h"
#include "app/modules/pos/views/pos_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/form_icon_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/date_mask_validator.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_text.h"
#include "app/widgets/totals_bar.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using Focus = PosController::Focus;

namespace {

// The table's columns by their place, whichever are shown; without the MRP the others move one
// place to the left and take the widths of their new places.
constexpr int stretchAt[] = {1, 5, 2, 2, 2, 2, 2, 3, 2};
// The least width the table keeps: narrower windows scroll it sideways.
constexpr int tableLeastWidth = 1000;

const QStringList customerTypes{u"sundry-debtors"_s, u"sundry-creditors"_s};

QWidget *lineButton(const QString &icon, const QColor &fill, const QString &name,
                    std::function<void()> onTap)
{
    auto *button = RoundedIconButton::lineAction(icon, fill, name, std::move(onTap));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

IconButtonV2 *barButton(const QString &title, const QString &icon, const QColor &colour,
                        std::function<void()> onTap)
{
    IconButtonV2::Options o;
    o.title = title;
    o.icon = icon;
    o.titleColor = colour;
    o.iconColor = colour;
    o.borderColor = colour;
    o.onTap = std::move(onTap);
    auto *button = new IconButtonV2(o);
    button->setFixedHeight(35);
    return button;
}

// A header field under its caption, as wide as its share.
ui::Item captioned(QWidget *field, const QString &caption, bool required, int share)
{
    return ui::Item(new FormChildWithTitle(field, caption, required)).grow(share);
}

CustomDropDownList *taxList(const QString &hint, QList<DropDownItem> items,
                            CustomDropDownList::OnChanged changed)
{
    CustomDropDownList::Options o;
    o.vPadding = 6;
    auto *list = new CustomDropDownList(hint, std::move(items), std::move(changed), o);
    list->setFixedHeight(32);
    return list;
}

} // namespace

PosLargeScreenView::PosLargeScreenView(PosController &controller, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
    , m_mrpShown(!isMrpDisabled())
{
    setObjectName(u"posLargeScreenView"_s);
    setTitleBarVisible(false);
    // Esc on the screen is a back like any other: a bill being rung up is not left unasked.
    setBackHandler([this] { PosView::requestLeave(this); });
    setHeader(topBar());
    QWidget *headerRow = header();
    QWidget *body =
        ui::widget(ui::column({headerRow, ui::Item(table()).grow(1)}, ui::space::normal),
                   QMargins(10, 8, 10, 0));
    setBody(body);
    // The top bar stays usable while a lookup or a save runs; the header and the lines do not.
    BusyOverlay::follow(body, controller.isLoading);
    // The foot: the classic POS's member of the totals bar family over the lines, the bill's
    // discount and the totals signal; its tile saves.
    const QPointer<PosController> c(&controller);
    const auto read = [c](double (PosController::*figure)() const) {
        return std::function<double()>([c, figure] { return c ? ((*c).*figure)() : 0.0; });
    };
    m_totals =
        entry_totals::classicPos({.follows = {&controller.saleLines, &controller.refreshTrigger},
                                  .items = [c] { return c ? c->saleLines.size() : 0; },
                                  .discount = read(&PosController::totalDiscount),
                                  .tax = read(&PosController::totalTax),
                                  .grandTotal = read(&PosController::grandTotal),
                                  .decimalPoints = controller.decimalPlaces,
                                  .currencySymbol = &entry_screen::currencySymbol},
                                 [this] {
                                     if (m_controller)
                                         startTask(m_controller->saveStep1Handler());
                                 });
    m_totals->setObjectName(u"posBottomTotalArea"_s);
    m_totals->setFixedHeight(70);
    setFooter(m_totals);

    // The screen's own keys, in any of its fields; a dialog over it is a window of its own and
    // keeps its keys to itself.
    dialog_keys::onKey(this, QKeySequence(Qt::Key_PageUp), [this] {
        if (m_controller)
            m_controller->cashDrawerOpenHandler();
    });
    dialog_keys::onKey(this, QKeySequence(Qt::Key_PageDown), [this] {
        if (m_controller)
            m_controller->enablePurchaseCost();
    });
    dialog_keys::onSave(this, [this] {
        if (m_controller)
            startTask(m_controller->saveStep1Handler());
    });
    ArrowFocus::install(this);

    connect(&controller, &PosController::focusRequested, this,
            [this](PosController::FocusTarget target) { moveTo(target, false); });
    // The first key goes to the date for who may change it, else to the customer.
    setDefaultFocus(controller.isDateAlterationAllowed() ? m_date->lineEdit()
                                                         : m_customer->lineEdit());
}

// ---- Top bar

QWidget *PosLargeScreenView::topBar()
{
    PosController &c = *m_controller;
    const SessionState *session = SessionState::instance();

    auto *logo = new QLabel;
    logo->setObjectName(u"posLogo"_s);
    logo->setFixedSize(120, 40);
    const QImage image =
        SettingsHelper::getBusinessLogo(session ? session->settings().logoPath : std::nullopt);
    if (!image.isNull())
        logo->setPixmap(QPixmap::fromImage(
            image.scaled(120, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation)));

    QPointer<PosController> owner(&c);
    m_location = new LocationDropDown(
        [owner](const LocationModel &location) {
            if (owner)
                owner->selectedLocation = location;
        },
        {[] { return ThemeHelper::roles().raised; }, [] { return ThemeHelper::roles().text; },
         [] { return ThemeHelper::roles().text; }},
        true);
    m_location->setObjectName(u"posLocation"_s);
    m_location->setFixedWidth(251);
    if (session)
        m_location->setLocations(session->locations());
    const auto showLocation = [this, owner] {
        if (!owner)
            return;
        const LocationModel &at = owner->selectedLocation();
        m_location->setSelected(at.id ? std::optional(at) : std::nullopt);
    };
    showLocation();
    connect(&c.selectedLocation, &RxBase::changed, m_location, showLocation);

    m_salePrice = new CustomDropDownList(
        u"Sale Price"_s, {{u"Inclusive"_s, u"Inclusive"_s}, {u"Exclusive"_s, u"Exclusive"_s}},
        [owner](const QString &value, QWidget *) {
            if (owner && !value.isEmpty() && value != owner->itemPriceTaxType())
                owner->handleItemPriceTaxTypeChange(value);
        },
        {.initialvalue = c.itemPriceTaxType(), .vPadding = 6});
    m_salePrice->setObjectName(u"posSalePrice"_s);
    m_salePrice->setFixedWidth(150);
    connect(&c.itemPriceTaxType, &RxBase::changed, m_salePrice, [this, owner] {
        if (owner)
            m_salePrice->setValue(owner->itemPriceTaxType());
    });

    auto *bar = ui::row({logo, ui::stretch(), m_location, m_salePrice}, 12);
    if (isPriceGroupEnabled() && c.isPriceGroupAllowed()) {
        auto *group =
            new PriceGroupDropdownSearch(PickerOptions{.hintText = u"Price Group"_s}, [owner] {
                if (!owner)
                    return;
                owner->selectedPriceGroup = PriceGroupModel{};
                owner->priceGroupSearchController.setValue(QString());
            });
        group->setObjectName(u"posPriceGroup"_s);
        group->setFixedWidth(150);
        followTextField(*group, c.priceGroupSearchController);
        group->onSelected([owner](const PriceGroupModel &chosen) {
            if (!owner)
                return;
            owner->selectedPriceGroup = chosen;
            owner->priceGroupSearchController.setValue(chosen.title.value_or(QString()));
        });
        m_priceGroup = group;
        ui::addItems(bar, {m_priceGroup});
    }

    m_close =
        barButton(u"Close"_s, u":/assets/icons/close.svg"_s, ThemeHelper::roles().warning, [this] {
            // A bill being rung up is not dropped unasked.
            PosView::requestLeave(this, [] { showCloseDayRegisterDialog(); });
        });
    m_close->setObjectName(u"posCloseRegister"_s);
    auto *sales = barButton(u"Sales"_s, u":/assets/icons/sales.svg"_s, ThemeHelper::roles().success,
                            [] { PageStack::push(routes::sales); });
    sales->setObjectName(u"posSales"_s);
    RoundedIconButton::Options productOptions;
    productOptions.icon = u":/assets/icons/products.svg"_s;
    productOptions.bgColor = ThemeHelper::roles().primary;
    productOptions.iconColor = ThemeHelper::roles().onPrimary;
    productOptions.onTap = [] { PageStack::push(routes::addProduct); };
    auto *addProduct = new RoundedIconButton(productOptions);
    addProduct->setObjectName(u"posAddProduct"_s);
    addProduct->setAccessibleName(u"Add Product"_s);
    addProduct->setFixedSize(35, 35);
    ui::addItems(bar, {m_close, sales, addProduct, new AccountButtonLarge});

    auto *top = ui::widget(bar, QMargins(12, 5, 12, 5));
    // Shown only once it sits in the bar: a parentless widget shown becomes a window of its own,
    // which takes the activation from the POS.
    if (DayRegisterStore *store = DayRegisterStore::instance()) {
        const auto follow = [this, store] {
            const std::optional<QString> &id = store->dayRegister().id;
            m_close->setVisible(id && !id->isEmpty());
        };
        connect(&store->dayRegister, &RxBase::changed, m_close, follow);
        follow();
    } else {
        m_close->hide();
    }
    setThemeRole(top, u"appBar"_s);
    top->setFixedHeight(50);
    return top;
}

// ---- Header

QWidget *PosLargeScreenView::header()
{
    PosController &c = *m_controller;
    QPointer<PosController> owner(&c);

    CustomInputFormField::Options date;
    date.initialValue = c.dateTimeController();
    date.hintText = u"dd-MM-yyyy HH:mm"_s;
    date.maxLine = 1;
    date.required = false;
    date.isStatic = !c.isDateAlterationAllowed();
    date.inputformatter = new DateMaskValidator(DateMaskValidator::Kind::dateTime);
    date.onChanged = [owner](const QString &text) {
        if (owner)
            owner->dateTimeController.setValue(text);
    };
    m_date = new CustomInputFormField(date);
    m_date->setObjectName(u"posDate"_s);
    m_date->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    connect(&c.dateTimeController, &FieldBase::valueChanged, m_date, [this, owner] {
        if (owner && m_date->text() != owner->dateTimeController())
            m_date->setText(owner->dateTimeController());
    });

    m_customer = new CustomerDropDownSearch(customerTypes);
    m_customer->setObjectName(u"posCustomer"_s);
    followTextField(*m_customer, c.contact.customerNameController);
    static_cast<CustomerDropDownSearch *>(m_customer)
        ->onSelected([this, owner](const AccountModel &account) {
            if (!owner)
                return;
            owner->handleCustomerSelecion(account);
            const auto next = owner->getNextFocusNodeHandler(true, -1, u"customer");
            // Once the picker has closed its options.
            QTimer::singleShot(0, this, [this, next] { moveTo(next, false); });
        });

    m_series =
        new VoucherSeriesDropDown(u"Sale Voucher"_s,
                                  [this, owner](const QString &id, QWidget *) {
                                      if (!owner)
                                          return;
                                      owner->voucherSeriesId = id;
                                      owner->voucherSeriesId.refresh();
                                      moveTo(PosController::FocusTarget{Focus::customer}, false);
                                  },
                                  c.voucherSeriesId(), {.vPadding = 10});
    m_series->setObjectName(u"posVoucherSeries"_s);
    connect(&c.voucherSeriesId, &RxBase::changed, m_series, [this, owner] {
        if (owner && m_series->value() != owner->voucherSeriesId())
            m_series->setValue(owner->voucherSeriesId());
    });

    auto *addCustomerButton =
        new FormIconButton(u":/assets/icons/person_add.svg"_s, [this] { addCustomer(); });
    addCustomerButton->setObjectName(u"posAddCustomer"_s);
    addCustomerButton->setAccessibleName(u"Add Customer"_s);
    m_addCustomer = addCustomerButton;

    auto *row = ui::row({captioned(m_date, u"Date"_s, true, 2),
                         captioned(m_series, u"Voucher Series"_s, false, 2),
                         captioned(m_customer, u"Customer"_s, true, 2),
                         new FormChildWithTitle(addCustomerButton, QString())},
                        ui::space::normal);
    const auto chooseTax = [this, owner](const QString &value, QWidget *) {
        if (!owner)
            return;
        owner->gstType = value;
        moveTo(PosController::FocusTarget{Focus::entrySku}, false);
    };
    if (isGSTEnabled()) {
        m_tax = taxList(u"Tax Type"_s,
                        {{QString(), QString()}, {u"LGST"_s, u"LGST"_s}, {u"IGST"_s, u"IGST"_s}},
                        chooseTax);
        m_tax->setObjectName(u"posTaxType"_s);
        ui::addItems(row, {captioned(m_tax, u"Tax"_s, false, 1)});
    }
    if (isVATEnabled()) {
        m_vat = taxList(u"Vat Type"_s,
                        {{u"Domestic"_s, u"Domestic"_s},
                         {u"Intra GCC"_s, u"Intra GCC"_s},
                         {u"Outside GCC"_s, u"Outside GCC"_s}},
                        chooseTax);
        m_vat->setObjectName(u"posVatType"_s);
        ui::addItems(row, {captioned(m_vat, u"VAT"_s, false, 1)});
    }
    const auto showTax = [this, owner] {
        if (!owner)
            return;
        for (CustomDropDownList *list : {m_tax, m_vat}) {
            if (list && list->value() != owner->gstType())
                list->setValue(owner->gstType());
        }
    };
    showTax();
    connect(&c.gstType, &RxBase::changed, this, showTax);

    auto *box = ui::bordered(ui::widget(row, QMargins(10, 6, 10, 6)));
    box->setObjectName(u"posHeader"_s);
    box->setFixedHeight(90);
    return box;
}

void PosLargeScreenView::addCustomer()
{
    if (!m_controller)
        return;
    QPointer<PosController> owner = m_controller;
    addAccountDialog(
        u"sundry-debtors"_s,
        [owner](const std::optional<AccountModel> &account) {
            if (owner && account)
                owner->handleCustomerSelecion(*account);
        },
        this, m_controller->contact.customerNameController());
}

// ---- The lines

QWidget *PosLargeScreenView::table()
{
    PosController *c = m_controller.data();
    QPointer<PosController> owner(c);
    const bool priceAllowed = c->isItemSalePriceAlterationAllowed();
    const bool discountAllowed = c->isDiscountAlterationAllowed();
    const QString numbers = EntryTableBase::numberFilter.toString();
    EntryFlexes next(stretchAt);
    const auto enter = [this](bool isEntry, const QString &key) {
        return [this, isEntry, key](qsizetype line) {
            return submit(isEntry, isEntry ? -1 : line, key);
        };
    };

    EntryColumns<PosLine> rows;
    rows.stop(u"S/n"_s,
              next({.hintOf = [](qsizetype line) { return QString::number(line + 1); },
                    .beside = [owner](qsizetype line) -> QWidget * {
                        const bool hidden = owner && line < owner->saleLines.size() &&
                                            owner->saleLines.at(line).isHidden;
                        RoundedIconButton::Options o;
                        o.icon = hidden ? u":/assets/icons/visibility_off.svg"_s
                                        : u":/assets/icons/visibility.svg"_s;
                        o.iconColor =
                            hidden ? ThemeHelper::roles().warning : ThemeHelper::roles().muted;
                        o.padding = 2;
                        o.onTap = [owner, line] {
                            if (owner)
                                owner->handleHideProduct(line);
                        };
                        auto *toggle = new RoundedIconButton(o);
                        toggle->setObjectName(u"posLineHide"_s);
                        toggle->setAccessibleName(hidden ? u"Show line"_s : u"Hide line"_s);
                        return toggle;
                    }}));
    rows.pickerFor<ProductModel>(
        u"Item Name"_s, entry_screen::productCellPicker(),
        [owner](qsizetype line, const ProductModel &product) {
            if (owner)
                owner->editProduct(product, line);
        },
        &PosLine::productName,
        next({.onEnter =
                  [this](qsizetype line) {
                      if (!m_controller || line >= m_controller->saleLines.size() ||
                          m_controller->saleLines.at(line).editMode)
                          return false;
                      // The name becomes the product search, which takes the keys a moment
                      // later, once the row shows it.
                      m_controller->startProductEdit(line);
                      if (QWidget *focused = QApplication::focusWidget())
                          focused->clearFocus();
                      moveTo(PosController::FocusTarget{Focus::lineProduct, line}, true);
                      return true;
                  },
              .note =
                  [owner](qsizetype line) {
                      return owner && line < owner->saleLines.size()
                                 ? owner->saleLines.at(line).variationTexts()
                                 : QStringList();
                  },
              .readOnlyOf =
                  [owner](qsizetype line) {
                      return !owner || line >= owner->saleLines.size() ||
                             !owner->saleLines.at(line).editMode;
                  }}));
    rows.text(u"Qty"_s, &PosLine::quantity,
              next({.hint = u"qty"_s, .filter = numbers, .onEnter = enter(false, u"quantity"_s)}));
    if (m_mrpShown)
        rows.text(
            u"Mrp"_s, &PosLine::unitMrp,
            next({.hint = u"MRP"_s, .onEnter = enter(false, u"unitMrp"_s), .readOnly = true}));
    rows.text(u"Price"_s, &PosLine::unitPrice,
              next({.hint = u"price"_s,
                    .filter = numbers,
                    .onEnter = enter(false, u"unitPrice"_s),
                    .note =
                        [owner](qsizetype line) {
                            if (!owner || !owner->isPurchaseCostVisible() ||
                                line >= owner->saleLines.size())
                                return QStringList();
                            const std::optional<double> cost =
                                owner->saleLines.at(line).purchaseCost();
                            return cost ? QStringList{u"Cost: "_s + entry_screen::currencySymbol() +
                                                      formatting::plainNumber(*cost)}
                                        : QStringList();
                        },
                    .noteRole = &ThemeRoles::warning,
                    .enabled = priceAllowed}));
    rows.text(u"Discount"_s, &PosLine::lineDiscountAmount,
              next({.hint = u"discount"_s,
                    .filter = numbers,
                    .onEnter = enter(false, u"discount"_s),
                    .enabled = discountAllowed}));
    rows.shown(u"Tax"_s, &PosLine::itemTax, next());
    rows.shown(u"SubTotal"_s, &PosLine::subTotal, next());
    rows.widget(
        u"Actions"_s,
        [this, owner](qsizetype line) {
            QWidget *note =
                lineButton(u":/assets/icons/edit.svg"_s, ThemeHelper::roles().primary,
                           u"Line note"_s, [this, line] { setSellLineNoteHandler(false, line); });
            QWidget *remove =
                lineButton(u":/assets/icons/minus.svg"_s, ThemeHelper::roles().warning,
                           u"Remove line"_s, [owner, line] {
                               if (owner)
                                   owner->removeProduct(line);
                           });
            return ui::widget(ui::row({ui::stretch(), note, remove, ui::stretch()}, 6));
        },
        next({.headerIcon = u":/assets/icons/settings.svg"_s}));

    next.restart();
    EntryColumns<PosLine> entry;
    entry.text(
        u"S/n"_s, &PosLine::sku,
        next(
            {.hint = u"SKU"_s,
             .onEnter = entry_screen::codeCellEnter(
                 this, [this] { return m_controller ? m_controller->entryLine().sku : QString(); },
                 [this](QString sku) { return m_controller->searchProductWithSku(std::move(sku)); },
                 [this] { moveTo(PosController::FocusTarget{Focus::entryQuantity}, false); })}));
    entry.pickerFor<ProductModel>(
        u"Item Name"_s, entry_screen::productCellPicker(),
        [owner](qsizetype, const ProductModel &product) {
            if (owner)
                owner->selectProductHandler(product);
        },
        &PosLine::productName, next());
    entry.text(u"Qty"_s, &PosLine::quantity,
               next({.hint = u"qty"_s, .filter = numbers, .onEnter = enter(true, u"quantity"_s)}));
    if (m_mrpShown)
        entry.text(
            u"Mrp"_s, &PosLine::unitMrp,
            next({.hint = u"MRP"_s, .filter = u"^\\d*"_s, .onEnter = enter(true, u"unitMrp"_s)}));
    entry.text(u"Price"_s, &PosLine::unitPrice,
               next({.hint = u"price"_s,
                     .filter = numbers,
                     .onEnter = enter(true, u"unitPrice"_s),
                     .enabled = priceAllowed}));
    entry.text(u"Discount"_s, &PosLine::lineDiscountAmount,
               next({.hint = u"discount"_s,
                     .filter = numbers,
                     .onEnter = enter(true, u"discount"_s),
                     .enabled = discountAllowed}));
    entry.shown(u"Tax"_s, &PosLine::itemTax, next());
    entry.shown(u"SubTotal"_s, &PosLine::subTotal, next());
    entry.widget(
        u"Add"_s,
        [this](qsizetype) {
            QWidget *note =
                lineButton(u":/assets/icons/edit.svg"_s, ThemeHelper::roles().primary,
                           u"Line note"_s, [this] { setSellLineNoteHandler(true, -1); });
            QWidget *add = lineButton(u":/assets/icons/plus.svg"_s, ThemeHelper::roles().success,
                                      u"Add line"_s, [this] { addEntryLine(); });
            return ui::widget(ui::row({ui::stretch(), note, add, ui::stretch()}, 6));
        },
        next());

    auto *lines =
        new EntryTable<PosLine>(c->saleLines, rows, c->entryLine, entry, [owner](qsizetype line) {
            if (owner)
                owner->removeProduct(line);
        });
    lines->setObjectName(u"posLines"_s);
    lines->setArrowKeys(EntryTableBase::ArrowKeys::traversal);
    const auto height = [owner](qsizetype line) {
        if (!owner || line >= owner->saleLines.size())
            return EntryTableBase::lineHeight;
        const PosLine &l = owner->saleLines.at(line);
        const qsizetype notes = l.variationTexts().size();
        const int cost = owner->isPurchaseCostVisible() && l.purchaseCost() ? 20 : 0;
        return EntryTableBase::lineHeight + std::max(notes ? 8 + 16 * int(notes) : 0, cost);
    };
    lines->setLineHeight(height);
    // The costs come and go with their flag: the rows in view show them, the heights follow.
    connect(&c->isPurchaseCostVisible, &RxBase::changed, lines, [lines, owner, height] {
        if (!owner)
            return;
        owner->saleLines.update([](QList<PosLine> &) {});
        lines->setLineHeight(height);
    });
    connect(&c->refreshTrigger, &RxBase::changed, lines,
            [lines, height] { lines->setLineHeight(height); });
    m_lines = lines;
    lines->setMinimumWidth(tableLeastWidth);

    auto *area = new QScrollArea;
    area->setObjectName(u"posLinesArea"_s);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidget(lines);
    return area;
}

int PosLargeScreenView::column(Column which) const
{
    return entry_screen::columnOf(int(which), int(Column::mrp), m_mrpShown);
}

bool PosLargeScreenView::submit(bool isEntry, qsizetype line, const QString &key)
{
    if (!m_controller)
        return true;
    // The place is taken before the step: an added line moves the rows, not the entry row.
    const std::optional<PosController::FocusTarget> target =
        m_controller->getNextFocusNodeHandler(isEntry, line, key);
    QWidget *from = QApplication::focusWidget();
    const PosController::FocusMove move =
        m_controller->handleInputSummitHandler(isEntry, line, key);
    if (move == PosController::FocusMove::none)
        return true;
    const bool pause = move == PosController::FocusMove::afterPause;
    if (pause && from)
        from->clearFocus();
    moveTo(target, pause, from);
    return true;
}

void PosLargeScreenView::addEntryLine()
{
    if (!m_controller)
        return;
    m_controller->subTotalAmountHandler(true);
    if (!m_controller->confirmAddProductHandler())
        return;
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    moveTo(PosController::FocusTarget{Focus::entrySku}, true);
}

QWidget *PosLargeScreenView::placeOf(PosController::FocusTarget target) const
{
    const auto cell = [this](qsizetype line, Column which) -> QWidget * {
        const int at = column(which);
        return at < 0 || !m_lines ? nullptr : m_lines->cellInput(line, at);
    };
    const qsizetype foot = EntryTableBase::footLine;
    switch (target.place) {
    case Focus::date: return m_date->lineEdit();
    case Focus::voucherSeries: return m_series->comboBox();
    case Focus::customer: return m_customer->lineEdit();
    case Focus::gstType: return m_tax ? m_tax->comboBox() : m_vat ? m_vat->comboBox() : nullptr;
    case Focus::itemPriceTaxType: return m_salePrice->comboBox();
    case Focus::priceGroup: return m_priceGroup ? m_priceGroup->lineEdit() : nullptr;
    case Focus::entrySku: return cell(foot, Column::sku);
    case Focus::entryProduct: return cell(foot, Column::item);
    case Focus::entryQuantity: return cell(foot, Column::qty);
    case Focus::entryMrp: return cell(foot, Column::mrp);
    case Focus::entryPrice: return cell(foot, Column::price);
    case Focus::entryDiscount: return cell(foot, Column::discount);
    case Focus::lineSku: return cell(target.line, Column::sku);
    case Focus::lineProduct: return cell(target.line, Column::item);
    case Focus::lineQuantity: return cell(target.line, Column::qty);
    case Focus::lineMrp: return cell(target.line, Column::mrp);
    case Focus::linePrice: return cell(target.line, Column::price);
    case Focus::lineDiscount: return cell(target.line, Column::discount);
    default: return nullptr;
    }
}

void PosLargeScreenView::moveTo(std::optional<PosController::FocusTarget> target, bool afterPause,
                                QWidget *from)
{
    const auto go = [this, target, from = QPointer(from)] {
        if (!target) {
            if (from)
                focusNextInChain(from);
            return;
        }
        // A line's cell is given the keys by its table, which builds the row first.
        const auto columnOf = [](Focus place) {
            switch (place) {
            case Focus::entrySku:
            case Focus::lineSku: return Column::sku;
            case Focus::entryProduct:
            case Focus::lineProduct: return Column::item;
            case Focus::entryQuantity:
            case Focus::lineQuantity: return Column::qty;
            case Focus::entryMrp:
            case Focus::lineMrp: return Column::mrp;
            case Focus::entryPrice:
            case Focus::linePrice: return Column::price;
            default: return Column::discount;
            }
        };
        const bool inEntry =
            target->place >= Focus::entrySku && target->place <= Focus::entryDiscount;
        const bool inLine = target->place >= Focus::lineSku && target->place <= Focus::lineDiscount;
        if (inEntry || inLine) {
            m_lines->focusCell(inEntry ? EntryTableBase::footLine : target->line,
                               column(columnOf(target->place)));
            return;
        }
        if (QWidget *to = placeOf(*target))
            to->setFocus(Qt::TabFocusReason);
    };
    if (afterPause)
        QTimer::singleShot(focusPauseMs, this, go);
    else
        go();
}

void PosLargeScreenView::setSellLineNoteHandler(bool isEntry, qsizetype line)
{
    if (!m_controller)
        return;
    const PosLine *edited = isEntry ? &m_controller->entryLine()
                            : line < m_controller->saleLines.size()
                                ? &m_controller->saleLines.at(line)
                                : nullptr;
    if (!edited)
        return;
    // Written as it is typed: the note is edited in place, with nothing to confirm.
    QPointer<PosController> owner = m_controller;
    entry_screen::openLineNote(this, {.note = edited->sellLineNote,
                                      .hint = isEntry ? QString() : u"Add IMEI / SN / Note..."_s,
                                      .asTyped = true,
                                      .written = [owner, isEntry, line](const QString &note) {
                                          if (!owner)
                                              return;
                                          if (isEntry)
                                              owner->setEntryText(&PosLine::sellLineNote, note);
                                          else
                                              owner->setLineText(line, &PosLine::sellLineNote,
                                                                 note);
                                      }});
}
