#include "app/modules/pos_v2/views/pos_bill_column.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/order_mode.h"
#include "app/modules/pos_v2/views/pos_large_screen_frame.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/modules/pos_v2/widgets/cart_item_tile_l2.h"
#include "app/modules/pos_v2/widgets/cart_item_tile_l3.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tile_grid.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

PosBillColumn::PosBillColumn(PosV2Controller &controller, Options options, QWidget *parent)
    : QFrame(parent)
    , m_controller(&controller)
{
    setObjectName(u"posBillColumn"_s);
    setThemeRole(this, u"card"_s);
    const ThemeRoles roles = ThemeHelper::roles();

    RoundedIconButton::Options backOptions;
    backOptions.icon = u":/assets/icons/arrow_back.svg"_s;
    backOptions.bgColor = roles.subtle;
    backOptions.onTap = [this] {
        if (m_controller && m_controller->showOrderOptions())
            m_controller->showOrderOptions.set(false);
    };
    auto *back = new RoundedIconButton(backOptions, this);
    back->setObjectName(u"billBack"_s);
    back->setAccessibleName(u"Back"_s);
    m_back = back;
    m_title = new CustomText(QString(), CustomText::style(16, 600), this);
    m_title->setObjectName(u"itemsTitle"_s);
    RoundedIconButton::Options resetOptions;
    resetOptions.icon = u":/assets/icons/close.svg"_s;
    resetOptions.iconColor = roles.warning;
    resetOptions.bgColor = roles.subtle;
    resetOptions.onTap = [this] {
        if (m_controller)
            m_controller->resetHandler();
    };
    auto *reset = new RoundedIconButton(resetOptions, this);
    reset->setObjectName(u"posReset"_s);
    reset->setAccessibleName(u"Reset"_s);
    m_reset = reset;
    m_orderMode =
        new CustomToggleButton(u"Order Mode"_s, controller.isOrderMode(), [this](bool on) {
            if (!m_controller)
                return;
            m_controller->isOrderMode.set(on);
            if (!on)
                m_controller->showOrderOptions.set(false);
        });
    m_orderMode->setObjectName(u"posOrderMode"_s);

    m_cart = new TileGrid;
    m_cart->setObjectName(u"posCart"_s);
    m_cart->setSpacing(6);
    m_cart->setRowHeight(std::move(options.rowHeight));
    m_cart->follow<sale_model::ItemLine>(controller.cartLines, std::move(options.tile),
                                         TileGrid::Rebuild::onCountChange);
    m_cartState = ui::widget(ui::column({ui::divider(), ui::Item(m_cart).grow(1)}));
    m_states = new QStackedWidget(this);
    m_states->addWidget(m_cartState);
    m_totals = new BottomTotalAea(
        controller, options.bar, [this] { proceed(); }, this);

    ui::setLayout(this,
                  ui::column({ui::row({ui::aligned(back, Qt::AlignVCenter),
                                       ui::aligned(m_title, Qt::AlignVCenter),
                                       ui::aligned(reset, Qt::AlignVCenter), ui::stretch(),
                                       ui::aligned(m_orderMode, Qt::AlignVCenter)}),
                              ui::Item(m_states).grow(1), m_totals}),
                  QMargins(10, 10, 10, 0));
    rx::observe(this, {&controller.isOrderMode, &controller.showOrderOptions},
                &PosBillColumn::follow);
    follow();
}

bool PosBillColumn::showsOrderPanel() const
{
    return m_controller && m_controller->showOrderOptions() && m_controller->isOrderMode();
}

void PosBillColumn::follow()
{
    if (!m_controller)
        return;
    m_title->setText(m_controller->isOrderMode() ? u"Order Items"_s : u"Invoice Items"_s);
    m_orderMode->setValue(m_controller->isOrderMode());
    const bool canGoBack = m_controller->showOrderOptions();
    if (canGoBack != m_back->isEnabled() || !m_back->graphicsEffect()) {
        m_back->setEnabled(canGoBack);
        // Greyed while there is nothing to go back from.
        auto *dim = new QGraphicsOpacityEffect(m_back);
        dim->setOpacity(canGoBack ? 1.0 : 0.35);
        m_back->setGraphicsEffect(dim);
    }
    const bool panel = showsOrderPanel();
    if (panel && !m_orderPanel) {
        // A new panel each time, so it opens on its first tab.
        m_orderPanel = new OrderMode(*m_controller, true);
        m_orderPanel->setObjectName(u"billOrderPanel"_s);
        m_states->addWidget(m_orderPanel);
        m_states->setCurrentWidget(m_orderPanel);
    } else if (!panel && m_orderPanel) {
        m_states->setCurrentWidget(m_cartState);
        m_states->removeWidget(m_orderPanel);
        m_orderPanel->deleteLater();
        m_orderPanel.clear();
    }
}

void PosBillColumn::proceed()
{
    if (!m_controller)
        return;
    // In order mode the first press opens the order panel; the checkout starts from there.
    if (m_controller->isOrderMode() && !showsOrderPanel()) {
        m_controller->showOrderOptions.set(true);
        return;
    }
    startTask(m_controller->saveStep1Handler());
}

namespace {

// Layout 2's and layout 3's tiles are wired alike; layout 2's also gets the variation's labels.
template<typename Tile>
QWidget *largeCartTile(PosV2Controller *controller, PosLargeScreenFrame *frame,
                       const sale_model::ItemLine &line, qsizetype index)
{
    const std::optional<pos_view::LineInputs> inputs = pos_view::lineInputs(controller, index);
    if (!inputs || !frame)
        return nullptr;
    const QString symbol = entry_screen::currencySymbol();
    typename Tile::Options options;
    options.name = line.product ? line.product->name.value_or(QString()) : QString();
    options.price = symbol + inputs->price->value() + controller->viewRefresh();
    options.sku = pos_view::lineSku(line);
    options.largeScreen = frame->largeTiles();
    if constexpr (std::is_same_v<Tile, pos_layout2::CartItemTile>)
        options.variationLabels = pos_view::variationLabels(line);
    pos_view::setLineActions(options, pos_view::lineActions(frame, controller, index, false));
    auto *tile = new Tile(options, *inputs->quantity);
    pos_view::followPrice(tile, inputs->price);
    return tile;
}

} // namespace

PosBillColumn *billColumnOfLayout(int layout, PosV2Controller &controller,
                                  PosLargeScreenFrame &frame)
{
    PosBillColumn::Options options;
    QPointer<PosV2Controller> owner(&controller);
    QPointer<PosLargeScreenFrame> view(&frame);
    if (layout == 2) {
        options.bar = BottomTotalAea::Look::layout2;
        options.tile = [owner, view](const sale_model::ItemLine &line, qsizetype index) {
            return largeCartTile<pos_layout2::CartItemTile>(owner, view, line, index);
        };
        options.rowHeight = [owner, view](qsizetype row) {
            const qsizetype labels =
                owner && row < owner->cartLines.size()
                    ? pos_view::variationLabels(owner->cartLines.at(row)).size()
                    : 0;
            return pos_layout2::CartItemTile::heightFor(labels, view && view->largeTiles());
        };
    } else {
        options.bar = BottomTotalAea::Look::layout3;
        options.tile = [owner, view](const sale_model::ItemLine &line, qsizetype index) {
            return largeCartTile<pos_layout3::CartItemTile>(owner, view, line, index);
        };
        options.rowHeight = [view](qsizetype) {
            return pos_layout3::CartItemTile::heightFor(view && view->largeTiles());
        };
    }
    return new PosBillColumn(controller, std::move(options));
}
