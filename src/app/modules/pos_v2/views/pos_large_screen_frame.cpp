#include "app/modules/pos_v2/views/pos_large_screen_frame.h"

#include "app/helpers/account_button.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/helpers/settings_helper.h"
#include "app/modules/day_register/views/day_register_dialogs.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/layouts/widgets/product_card.h"
#include "app/modules/pos_v2/views/pos_product_grid.h"
#include "app/modules/pos_v2/views/pos_v2_view.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/tile_grid.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

IconButtonV2 *posBarButton(const QString &title, const QString &icon, const QColor &colour,
                           std::function<void()> onTap)
{
    IconButtonV2::Options options;
    options.title = title;
    options.icon = icon;
    options.titleColor = colour;
    options.iconColor = colour;
    options.borderColor = colour;
    options.onTap = std::move(onTap);
    auto *button = new IconButtonV2(options);
    button->setFixedHeight(35);
    return button;
}

} // namespace

PosLargeScreenFrame::PosLargeScreenFrame(PosV2Controller &controller, int gridColumnCount,
                                         QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
    , m_symbol(entry_screen::currencySymbol())
    , m_columns(gridColumnCount)
{
    setTitleBarVisible(false);
    setHeader(topBar());

    // Single keys of the whole screen, text fields included; a dialog over the screen is another
    // window's focus and keeps its own keys.
    dialog_keys::onKey(this, QKeySequence(Qt::Key_PageUp), [this] {
        if (m_controller)
            startTask(m_controller->cashDrawerOpenHandler());
    });
    dialog_keys::onKey(this, QKeySequence(Qt::Key_PageDown), [this] {
        if (m_controller)
            m_controller->enablePurchaseCost();
    });

    connect(&controller, &PosV2Controller::focusRequested, this,
            [this](PosV2Controller::Focus focus) {
                if (focus == PosV2Controller::Focus::productDropDown)
                    m_search->lineEdit()->setFocus();
                else if (focus == PosV2Controller::Focus::sku)
                    m_sku->input()->setFocus();
            });
    setDefaultFocus(m_search->lineEdit());
}

void PosLargeScreenFrame::setColumns(const QList<std::pair<QWidget *, int>> &columns)
{
    auto *row = ui::row({}, ui::space::normal);
    for (const auto &[column, share] : columns)
        ui::addItems(row, {ui::Item(column).grow(share)});
    m_body = ui::widget(row, QMargins(10, 10, 10, 10));
    setBody(m_body);
    // The top bar stays usable while a lookup or a save runs; only the body is covered.
    if (m_controller)
        BusyOverlay::follow(m_body, m_controller->isLoading);
}

QWidget *PosLargeScreenFrame::topBar()
{
    PosV2Controller &c = *m_controller;
    RoundedIconButton::Options backOptions;
    backOptions.bgColor = ThemeHelper::roles().subtle;
    backOptions.icon = u":/assets/icons/arrow_back.svg"_s;
    // The neutral fill is light in both modes: the arrow keeps the light mode's text colour.
    backOptions.iconColor = ThemeHelper::roles(false).text;
    backOptions.onTap = [this] { PosV2View::requestLeave(this); };
    auto *back = new RoundedIconButton(backOptions);
    back->setObjectName(u"posBack"_s);
    back->setAccessibleName(u"Back"_s);

    auto *logo = new QLabel;
    logo->setFixedSize(130, 50);
    logo->setAlignment(Qt::AlignCenter);
    const SessionState *session = SessionState::instance();
    const QImage image =
        SettingsHelper::getBusinessLogo(session ? session->settings().logoPath : std::nullopt);
    if (!image.isNull())
        logo->setPixmap(QPixmap::fromImage(
            image.scaled(130, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation)));

    m_search = new ProductDropDownSearch(PickerOptions{.hintText = u"Search Product"_s});
    m_search->setObjectName(u"posProductSearch"_s);
    // The search keeps the keyboard for the next product.
    m_search->setNextFocus(m_search->lineEdit());
    m_search->onSelected([this](const ProductModel &product) { chooseProduct(product, true); });
    connect(m_search, &SearchPickerBase::textEdited, this, [this](const QString &text) {
        if (m_controller)
            m_controller->productDropDownController.setValue(text);
    });
    connect(&c.productDropDownController, &FieldBase::valueChanged, m_search, [this] {
        if (m_controller && m_search->text() != m_controller->productDropDownController())
            m_search->setText(m_controller->productDropDownController());
    });

    CustomInputFormField::Options skuOptions;
    skuOptions.hintText = u"SKU"_s;
    skuOptions.maxLine = 1;
    skuOptions.required = false;
    skuOptions.textAlign = Qt::AlignLeft;
    skuOptions.onChanged = [this](const QString &text) {
        if (m_controller)
            m_controller->skuController.setValue(text);
    };
    // No field comes after the SKU: Enter on an empty field does nothing and the field keeps the
    // keyboard for the next code.
    skuOptions.onEditingComplete = [](QWidget *, QWidget *) {};
    skuOptions.onFieldSubmitted = [this](const QString &text) {
        if (m_controller && !text.isEmpty())
            startTask(m_controller->searchProductWithSku(text));
    };
    m_sku = new CustomInputFormField(skuOptions);
    m_sku->setObjectName(u"posSku"_s);
    connect(&c.skuController, &FieldBase::valueChanged, m_sku, [this] {
        if (m_controller && m_sku->text() != m_controller->skuController())
            m_sku->setText(m_controller->skuController());
    });

    RoundedIconButton *scan = pos_view::scanButton(this, c);
    scan->setFixedSize(35, 35);

    m_close = posBarButton(u"Close"_s, u":/assets/icons/close.svg"_s, ThemeHelper::roles().warning,
                           [this] { closeDayRegister(); });
    m_close->setObjectName(u"posCloseRegister"_s);
    if (DayRegisterStore *store = DayRegisterStore::instance()) {
        const auto follow = [this, store] {
            m_close->setVisible(store->dayRegister().id.has_value() &&
                                !store->dayRegister().id->isEmpty());
        };
        connect(&store->dayRegister, &RxBase::changed, m_close, follow);
        follow();
    } else {
        m_close->hide();
    }
    auto *sales = posBarButton(u"Sales"_s, {}, ThemeHelper::roles().success,
                               [] { PageStack::push(routes::sales); });
    auto *drafts = posBarButton(u"Drafts"_s, {}, ThemeHelper::roles().primary,
                                [] { PageStack::push(routes::draftSales); });

    auto *bar = ui::widget(ui::row({back, logo, ui::Item(m_search).grow(2), ui::Item(m_sku).grow(1),
                                    scan, m_close, sales, drafts, new AccountButtonLarge},
                                   15),
                           QMargins(10, 7, 15, 7));
    setThemeRole(bar, u"appBar"_s);
    bar->setFixedHeight(65);
    return bar;
}

QWidget *PosLargeScreenFrame::categoriesColumn()
{
    PosV2Controller &c = *m_controller;
    m_categories = new TileGrid;
    m_categories->setObjectName(u"posCategories"_s);
    m_categories->setSpacing(4);
    m_categories->setRowHeight([this](qsizetype row) {
        return m_controller && row == m_controller->selectedCategoryIndex() ? 55 : 45;
    });
    m_categories->setFactory([this](qsizetype index) -> QWidget * {
        if (!m_controller)
            return nullptr;
        const QList<CategoryModel> categories = m_controller->categories();
        if (index >= categories.size())
            return nullptr;
        const bool selected = index == m_controller->selectedCategoryIndex();
        IconButtonV2::Options options;
        options.title = categories.at(index).name.value_or(QString());
        options.size = 16;
        options.showBorder = false;
        options.bgColor = selected ? ThemeHelper::roles().primary : ThemeHelper::roles().raised;
        options.titleColor = selected ? ThemeHelper::roles().onPrimary
                                      : (ThemeHelper::isDark() ? ThemeHelper::roles().muted
                                                               : ThemeHelper::roles().text);
        QPointer<PosV2Controller> owner = m_controller;
        const int at = int(index);
        // The tap redraws this column, which can end this button and so this handler while the
        // handler starts: nothing of it is read once the load has begun.
        options.onTap = [owner, at] {
            if (PosV2Controller *controller = owner.data())
                startTask(controller->categoryApiHandler(at));
        };
        return new IconButtonV2(options);
    });
    const auto refill = [this] {
        if (m_controller)
            m_categories->setCount(m_controller->categories().size());
    };
    pos_view::followCategories(m_categories, c, refill);
    refill();
    return pos_view::posPanel(
        ui::column({new CustomText(u"Categories"_s, CustomText::style(16, 600)),
                    ui::Item(m_categories).grow(1)},
                   ui::space::normal));
}

PosProductGrid *PosLargeScreenFrame::productCards()
{
    PosProductGrid::Options options;
    options.columns = m_columns;
    options.card = [](const ProductModel &product) { return new ProductCard(product); };
    options.cardHeight = &ProductCard::currentHeight;
    options.loading = pos_view::placeholders(20, 180, m_columns, 10);
    options.onChosen = [this](const ProductModel &product) { chooseProduct(product, false); };
    m_products = new PosProductGrid(*m_controller, std::move(options));
    return m_products;
}

TileGrid *PosLargeScreenFrame::productGrid() const
{
    return m_products ? m_products->grid() : nullptr;
}

GridStatePanel *PosLargeScreenFrame::productStates() const
{
    return m_products ? m_products->states() : nullptr;
}

void PosLargeScreenFrame::resizeEvent(QResizeEvent *event)
{
    ScreenBase::resizeEvent(event);
    // The screen is built before it has a window, so the window's class is only known from the
    // first resize on; the variant stays the same across the 1950 limit, the cart's look not.
    const bool large = ResponsiveWidget::isLargeScreen(this);
    if (large == m_largeTiles)
        return;
    m_largeTiles = large;
    if (m_cartList)
        m_cartList->setCount(m_cartList->count());
}

void PosLargeScreenFrame::chooseProduct(const ProductModel &product, bool clearSearch)
{
    if (!m_controller)
        return;
    m_controller->selectProductHandler(product, clearSearch);
    // The order panel may have given way to the cart with this line: the cart it scrolls is the
    // one shown from now on.
    if (m_controller->cartLines.size() > 5 && m_cartList)
        m_cartList->scrollToEnd();
}

// The register closes with the screen, so a filled bill is asked about first, as any other way
// of leaving it is.
void PosLargeScreenFrame::closeDayRegister()
{
    PosV2View::requestLeave(this, [] { showCloseDayRegisterDialog(); });
}
