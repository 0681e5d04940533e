#include "app/modules/pos_v2/views/pos_v2_mobile_view.h"

#include "app/helpers/entry_screen.h"
#include "app/helpers/pos_list_tiles.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_v2_view.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/modules/pos_v2/views/posv2_search_product_view.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/tile_grid.h"

#include <QBoxLayout>
#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView searchPageName = u"Posv2SearchProductView";

} // namespace

void PosV2MobileView::openSearchPage(PosV2Controller &controller)
{
    QPointer<PosV2Controller> owner(&controller);
    pos_view::pushPage(searchPageName, [owner]() -> QWidget * {
        return owner ? new Posv2SearchProductView(*owner) : nullptr;
    });
}

PosV2MobileView::SmallLook PosV2MobileView::layoutOne(PosV2Controller &controller)
{
    SmallLook look;
    QPointer<PosV2Controller> owner(&controller);
    look.tile = [owner](QWidget *page, const sale_model::ItemLine &line,
                        qsizetype index) -> QWidget * {
        const std::optional<pos_view::LineInputs> inputs = pos_view::lineInputs(owner, index);
        if (!inputs)
            return nullptr;
        CartListItemTile::Options options;
        options.title = line.product ? line.product->name.value_or(QString()) : QString();
        options.subtitle = entry_screen::currencySymbol() + inputs->price->value();
        options.index = int(index);
        pos_view::setLineActions(options, pos_view::lineActions(page, owner, index, true));
        return new CartListItemTile(options, *inputs->quantity);
    };
    look.openProducts = [owner] {
        if (owner)
            openSearchPage(*owner);
    };
    return look;
}

PosV2MobileView::PosV2MobileView(PosV2Controller &controller, QWidget *parent)
    : PosV2MobileView(controller, layoutOne(controller), parent)
{
    setObjectName(u"posV2MobileView"_s);
}

PosV2MobileView::PosV2MobileView(PosV2Controller &controller, SmallLook look, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
    , m_symbol(entry_screen::currencySymbol())
{
    setBackHandler([this] { PosV2View::requestLeave(this); });
    if (look.titleAtStart)
        setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const auto followTitle = [this] {
        if (m_controller)
            setTitle(m_controller->isEditMode() ? u"Edit Sale"_s : u"Add Sale"_s);
    };
    rx::observe(this, {&controller.isEditMode}, followTitle);
    followTitle();

    m_orderMode = new ToggleSwitchFace(ToggleSwitchFace::Look::cupertino, QSize(50, 25), nullptr);
    m_orderMode->setObjectName(u"posOrderModeSwitch"_s);
    m_orderMode->setAccessibleName(u"Order Mode"_s);
    m_orderMode->setValue(controller.isOrderMode());
    // The payment panel opens on the tab that fits the bill: the order tab in order mode, quick
    // pay otherwise.
    m_orderMode->setOnChanged([this](bool on) {
        if (!m_controller)
            return;
        m_controller->isOrderMode.set(on);
        m_controller->paymentTabIndex.set(on ? 3 : 0);
    });
    if (look.switchCaption.isEmpty()) {
        addTrailing(m_orderMode);
    } else {
        m_orderModeCaption = new CustomText(look.switchCaption, CustomText::style(13, 500));
        m_orderModeCaption->setObjectName(u"orderModeCaption"_s);
        addTrailing(ui::widget(ui::row({ui::aligned(m_orderModeCaption, Qt::AlignVCenter),
                                        ui::aligned(m_orderMode, Qt::AlignVCenter)},
                                       ui::space::tight)));
    }

    IconButtonV2::Options searchOptions;
    searchOptions.title = u"Search product.."_s;
    searchOptions.icon = u":/assets/icons/search.svg"_s;
    searchOptions.titleColor = ThemeHelper::roles().muted;
    searchOptions.iconColor = ThemeHelper::roles().muted;
    searchOptions.radius = 20;
    searchOptions.horizontalPadding = 14;
    searchOptions.verticalPadding = 9;
    searchOptions.onTap = look.openProducts;
    auto *searchBox = new IconButtonV2(searchOptions);
    searchBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    searchBox->setObjectName(u"posSearchBox"_s);
    m_searchBox = searchBox;
    RoundedIconButton::Options addOptions;
    addOptions.icon = u":/assets/icons/plus.svg"_s;
    addOptions.iconColor = ThemeHelper::roles().onPrimary;
    addOptions.bgColor = ThemeHelper::roles().primary;
    addOptions.iconSize = 22;
    addOptions.onTap = look.openProducts;
    auto *add = new RoundedIconButton(addOptions);
    add->setObjectName(u"posAddProduct"_s);
    add->setAccessibleName(u"Add Product"_s);
    m_add = add;
    auto *searchRow =
        ui::widget(ui::row({ui::Item(searchBox).grow(1), ui::aligned(add, Qt::AlignVCenter)}),
                   QMargins(10, 8, 10, 8));
    setThemeRole(searchRow, u"appBar"_s);

    m_cart = new TileGrid;
    m_cart->setObjectName(u"posCart"_s);
    m_cart->setRowHeight([](qsizetype) { return 72; });
    m_cart->follow<sale_model::ItemLine>(
        controller.cartLines,
        [this, tile = std::move(look.tile)](const sale_model::ItemLine &line, qsizetype index) {
            return tile(this, line, index);
        },
        TileGrid::Rebuild::onCountChange);

    auto *content = ui::widget(ui::column({searchRow, ui::Item(m_cart).grow(1)}, 0));
    // The bars stay usable while a lookup or a save runs; only the bill is covered.
    BusyOverlay::follow(content, controller.isLoading);

    QWidget *bottom = look.bottom ? look.bottom : layoutOneBottom();
    setBody(ui::widget(ui::column({ui::Item(content).grow(1), bottom}, 0)));
}

QWidget *PosV2MobileView::layoutOneBottom()
{
    PosV2Controller &controller = *m_controller;
    m_total = new CustomText(QString(), CustomText::style(16, 700));
    m_total->setObjectName(u"totalAmount"_s);
    const auto showTotal = [this] {
        if (m_controller)
            m_total->setText(m_symbol + formatting::amount(m_controller->grandTotal()));
    };
    // The bill discount changes the total without touching the cart.
    rx::observe(this, {&controller.cartRefresh, &controller.cartLines, &controller.viewRefresh},
                showTotal);
    showTotal();
    auto *totalPart = ui::widget(
        ui::column({new CustomText(u"Total: "_s, CustomText::style(12, 500)), m_total}, 2),
        QMargins(15, 6, 15, 6));
    setThemeRole(totalPart, u"gridFooter"_s);

    IconButtonV2::Options saveOptions;
    saveOptions.title = u"Save"_s;
    saveOptions.size = 16;
    saveOptions.titleColor = ThemeHelper::roles().onPrimary;
    saveOptions.bgColor = ThemeHelper::roles().primary;
    saveOptions.showBorder = false;
    saveOptions.radius = 0;
    saveOptions.onTap = [this] {
        if (m_controller)
            startTask(m_controller->saveStep1Handler());
    };
    m_save = new IconButtonV2(saveOptions);
    m_save->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_save->setObjectName(u"posSave"_s);
    auto *bottom = ui::widget(ui::row({ui::Item(totalPart).grow(3), ui::Item(m_save).grow(2)}, 0));
    bottom->setFixedHeight(56);
    return bottom;
}
