#include "app/modules/pos_v2/views/layouts/layout3/pos_layout3_small_screen_view.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/layouts/layout3/posv2_product_pages_l3.h"
#include "app/modules/pos_v2/views/layouts/layout3/scan_view.h"
#include "app/modules/pos_v2/views/layouts/layout3/widgets/cart_lines_l3.h"
#include "app/modules/pos_v2/views/pos_v2_view.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/modules/pos_v2/widgets/cart_list_item_tile_l3.h"
#include "app/modules/pos_v2/widgets/discount_dialogue.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"

#include <QBoxLayout>
#include <QDate>
#include <QScrollArea>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView scanPageName = u"ScanView";

SvgPicture *sectionIcon(const QString &icon)
{
    auto *picture = new SvgPicture(icon, QSize(18, 18));
    picture->setTint([] { return ThemeHelper::roles().text; });
    return picture;
}

QWidget *sectionHeading(const QString &icon, CustomText *title)
{
    return ui::widget(ui::row(
        {ui::aligned(sectionIcon(icon), Qt::AlignVCenter), ui::aligned(title, Qt::AlignVCenter)},
        ui::space::tight));
}

// A rounded tile with an icon over its label: the ways of adding products.
TapArea *addTile(const QString &icon, const QString &label, const QString &name)
{
    auto *tile = new TapArea;
    tile->setObjectName(name);
    setSurface(tile, 3, 10);
    setThemeRole(tile, u"card"_s);
    auto *picture = new SvgPicture(icon, QSize(30, 30));
    picture->setTint([] { return ThemeHelper::roles().primary; });
    ui::setLayout(tile,
                  ui::column({ui::aligned(picture, Qt::AlignHCenter),
                              new CustomText(label, CustomText::style(13, 500, Qt::AlignHCenter))},
                             ui::space::tight),
                  QMargins(10, 16, 10, 16));
    return tile;
}

} // namespace

void PosLayout3SmallScreenView::openScanView(PosV2Controller &controller)
{
    QPointer<PosV2Controller> owner(&controller);
    pos_view::pushPage(scanPageName,
                       [owner]() -> QWidget * { return owner ? new ScanView(*owner) : nullptr; });
}

PosLayout3SmallScreenView::PosLayout3SmallScreenView(PosV2Controller &controller, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
{
    setObjectName(u"posLayout3SmallScreen"_s);
    setBackHandler([this] { PosV2View::requestLeave(this); });
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const auto followTitle = [this] {
        if (m_controller)
            setTitle(m_controller->isEditMode() ? u"Edit Bill"_s : u"New Bill"_s);
    };
    rx::observe(this, {&controller.isEditMode}, followTitle);
    followTitle();
    CustomToggleButtonV2::Options switchLook;
    switchLook.title = u"Order Mode"_s;
    m_orderMode = new CustomToggleButtonV2(
        controller.isOrderMode(),
        [this](bool on) {
            if (!m_controller)
                return;
            m_controller->isOrderMode.set(on);
            // The payment panel opens on the order tab in order mode, on quick pay otherwise.
            m_controller->paymentTabIndex.set(on ? 3 : 0);
        },
        switchLook);
    m_orderMode->setObjectName(u"posOrderMode"_s);
    addTrailing(m_orderMode);
    setHeader(billHeader());

    auto *sections = ui::widget(
        ui::column({customerSection(), productsSection(), makeDiscountSection(), ui::stretch()},
                   ui::space::tight),
        ui::pagePadding(this));
    QScrollArea *scroll = ui::scrolling(sections);
    scroll->setObjectName(u"billScroll"_s);
    setBody(ui::widget(ui::column({ui::Item(scroll).grow(1), bottomBar()}, 0)));
    bindBusy(controller.isLoading);
}

QWidget *PosLayout3SmallScreenView::billHeader()
{
    const auto caption = [](const QString &text) {
        CustomText::Style look = CustomText::style(12, 400);
        look.color = ThemeHelper::roles().muted;
        return new CustomText(text, look);
    };
    // The server numbers the bill when it is saved, an edited one too.
    m_billNumber = new CustomText(u"(auto)"_s, CustomText::style(14, 600));
    m_billNumber->setObjectName(u"billNumber"_s);
    m_date = new CustomText(formatting::date(QDate::currentDate(), u"dd MMM yyyy"),
                            CustomText::style(14, 600, Qt::AlignRight));
    m_date->setObjectName(u"billDate"_s);
    auto *header =
        ui::widget(ui::column({ui::row({caption(u"Bill No"_s), ui::stretch(), caption(u"Date"_s)}),
                               ui::row({m_billNumber, ui::stretch(), m_date})},
                              2),
                   QMargins(15, 8, 15, 8));
    setThemeRole(header, u"appBar"_s);
    setThemeRole(header, u"edgeBottom"_s);
    return header;
}

QWidget *PosLayout3SmallScreenView::customerSection()
{
    PosV2Controller &c = *m_controller;
    m_addCustomer = new TapArea;
    m_addCustomer->setObjectName(u"addCustomerDetails"_s);
    setThemeRole(m_addCustomer, u"card"_s);
    ui::setLayout(m_addCustomer,
                  ui::row({ui::stretch(), sectionIcon(u":/assets/icons/person_add.svg"_s),
                           new CustomText(u"Add customer details"_s, CustomText::style(14, 500)),
                           ui::stretch()},
                          ui::space::tight),
                  QMargins(10, 14, 10, 14));
    connect(m_addCustomer, &TapArea::tapped, this, [this] { askCustomer(false); });

    m_customerName = new CustomText(QString(), CustomText::style(14, 600, Qt::AlignLeft, 1));
    m_customerName->setObjectName(u"customerName"_s);
    RoundedIconButton::Options edit;
    edit.icon = u":/assets/icons/edit.svg"_s;
    edit.iconColor = ThemeHelper::roles().primary;
    edit.bgColor = ThemeHelper::roles().subtle;
    edit.onTap = [this] { askCustomer(true); };
    auto *editButton = new RoundedIconButton(edit);
    editButton->setObjectName(u"editCustomer"_s);
    editButton->setAccessibleName(u"Edit customer"_s);
    m_editCustomer = editButton;
    m_customerRow = new QWidget;
    ui::setLayout(m_customerRow, ui::row({ui::Item(m_customerName).grow(1), editButton}),
                  QMargins(4, 4, 4, 4));

    m_customer = new QStackedWidget;
    m_customer->addWidget(m_addCustomer);
    m_customer->addWidget(m_customerRow);
    rx::observe(this, {&c.selectedCustomer}, &PosLayout3SmallScreenView::showCustomer);
    showCustomer();
    auto *title = new CustomText(u"Customer details"_s, CustomText::style(14, 600));
    auto *section = ui::widget(ui::column(
        {sectionHeading(u":/assets/icons/users.svg"_s, title), m_customer}, ui::space::tight));
    return section;
}

void PosLayout3SmallScreenView::showCustomer()
{
    if (!m_controller)
        return;
    const AccountModel &account = m_controller->selectedCustomer();
    const bool chosen = account.id && !account.id->isEmpty();
    m_customer->setCurrentWidget(chosen ? m_customerRow : static_cast<QWidget *>(m_addCustomer));
    m_customer->setFixedHeight(m_customer->currentWidget()->sizeHint().height());
    if (!chosen)
        return;
    m_customerName->setText(account.name.value_or(QString()));
    delete m_avatar;
    m_avatar = AvatharHelper::getAccountAvathar(account);
    static_cast<QBoxLayout *>(m_customerRow->layout())->insertWidget(0, m_avatar);
}

// The dialog only collects the customer here; its Save runs the page's own step.
void PosLayout3SmallScreenView::askCustomer(bool fromEdit)
{
    if (!m_controller)
        return;
    QPointer<PosV2Controller> owner = m_controller;
    m_controller->showCustomerDialog(true, [owner, fromEdit] {
        if (owner)
            startTask(owner->quickCustomerHandler(fromEdit));
    });
}

QWidget *PosLayout3SmallScreenView::productsSection()
{
    PosV2Controller &c = *m_controller;
    m_productsHeading = new CustomText(QString(), CustomText::style(14, 600));
    m_productsHeading->setObjectName(u"productsHeading"_s);
    m_addMore = new TapArea;
    m_addMore->setObjectName(u"addMore"_s);
    setThemeRole(m_addMore, u"card"_s);
    CustomText::Style more = CustomText::style(13, 500);
    more.color = ThemeHelper::roles().primary;
    auto *plus = new SvgPicture(u":/assets/icons/plus.svg"_s, QSize(16, 16));
    plus->setTint([] { return ThemeHelper::roles().primary; });
    ui::setLayout(m_addMore, ui::row({plus, new CustomText(u"Add more"_s, more)}, 4),
                  QMargins(8, 4, 8, 4));
    connect(m_addMore, &TapArea::tapped, this, &PosLayout3SmallScreenView::openAddMore);

    m_cart = cartLinesL3(c, this, true);
    // The list is as tall as its lines and scrolls with the page.
    m_cart->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scanTile = addTile(u":/assets/icons/qr.svg"_s, u"Scan to add"_s, u"scanToAdd"_s);
    m_stockTile = addTile(u":/assets/icons/stock.svg"_s, u"Add from stock"_s, u"addFromStock"_s);
    QPointer<PosV2Controller> owner = m_controller;
    connect(m_scanTile, &TapArea::tapped, this, [owner] {
        if (owner)
            openScanView(*owner);
    });
    connect(m_stockTile, &TapArea::tapped, this, [owner] {
        if (owner)
            Posv2ProductCategoryViewL3::open(*owner);
    });
    auto *tiles = ui::widget(
        ui::row({ui::Item(m_scanTile).grow(1), ui::Item(m_stockTile).grow(1)}, ui::space::normal));
    m_products = new QStackedWidget;
    m_products->addWidget(tiles);
    m_products->addWidget(m_cart);
    rx::observe(this, {&c.cartLines}, &PosLayout3SmallScreenView::showProducts);
    showProducts();
    return ui::widget(
        ui::column({ui::row({sectionHeading(u":/assets/icons/products.svg"_s, m_productsHeading),
                             ui::stretch(), ui::aligned(m_addMore, Qt::AlignVCenter)}),
                    m_products},
                   ui::space::tight));
}

void PosLayout3SmallScreenView::showProducts()
{
    if (!m_controller)
        return;
    const qsizetype lines = m_controller->cartLines.size();
    m_productsHeading->setText(lines > 0 ? u"Products (%1)"_s.arg(lines) : u"Products"_s);
    m_addMore->setVisible(lines > 0);
    if (lines > 0) {
        m_products->setCurrentWidget(m_cart);
        m_products->setFixedHeight(int(lines) * CartListItemTileL3::rowHeight);
    } else {
        m_products->setCurrentIndex(0);
        m_products->setFixedHeight(m_products->currentWidget()->sizeHint().height());
    }
}

void PosLayout3SmallScreenView::openAddMore()
{
    if (!m_controller || m_sheet)
        return;
    QPointer<PosV2Controller> owner = m_controller;
    TapArea *scan = addTile(u":/assets/icons/qr.svg"_s, u"Scan to add"_s, u"scanToAdd"_s);
    TapArea *stock = addTile(u":/assets/icons/stock.svg"_s, u"Add from stock"_s, u"addFromStock"_s);
    QWidget *row =
        ui::widget(ui::row({ui::Item(scan).grow(1), ui::Item(stock).grow(1)}, ui::space::normal),
                   QMargins(15, 0, 15, 20));
    m_sheet = DialogFrame::sheet({row}, this);
    QPointer<BottomSheetMobile> sheet = m_sheet;
    // The scan view opens over the sheet, which shows again once the scan view is closed.
    connect(scan, &TapArea::tapped, this, [owner, sheet] {
        if (!owner || !sheet)
            return;
        sheet->hide();
        pos_view::pushPage(scanPageName, [owner, sheet]() -> QWidget * {
            if (!owner)
                return nullptr;
            auto *page = new ScanView(*owner);
            QObject::connect(page, &QObject::destroyed, sheet, [sheet] {
                if (sheet)
                    sheet->show();
            });
            return page;
        });
    });
    connect(stock, &TapArea::tapped, this, [owner, sheet] {
        if (sheet)
            sheet->close();
        if (owner)
            Posv2ProductCategoryViewL3::open(*owner);
    });
}

QWidget *PosLayout3SmallScreenView::makeDiscountSection()
{
    m_discountForm = new BillDiscountForm(*m_controller, true);
    QWidget *box = ui::tintedBox(ui::column({m_discountForm}));
    m_discount = new CustomExpansionTile(u"Discount"_s, {box});
    m_discount->setObjectName(u"discountSection"_s);
    return m_discount;
}

QWidget *PosLayout3SmallScreenView::bottomBar()
{
    PosV2Controller &c = *m_controller;
    m_count = new CustomText(QString(), CustomText::style(14, 500));
    m_count->setObjectName(u"totalCount"_s);
    m_total = new CustomText(QString(), CustomText::style(16, 600, Qt::AlignRight));
    m_total->setObjectName(u"grandTotal"_s);
    IconButtonV2::Options collect;
    collect.title = u"Collect Payment"_s;
    collect.size = 15;
    collect.titleWeight = 600;
    collect.titleColor = ThemeHelper::roles().onPrimary;
    collect.bgColor = ThemeHelper::roles().primary;
    collect.borderColor = ThemeHelper::roles().primary;
    collect.verticalPadding = 10;
    collect.onTap = [this] {
        if (m_controller)
            startTask(m_controller->saveStep1Handler());
    };
    m_collect = new IconButtonV2(collect);
    m_collect->setObjectName(u"collectPayment"_s);
    m_collect->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *bar = ui::widget(
        ui::column({ui::row({m_count, ui::stretch(), m_total}), m_collect}, ui::space::tight),
        QMargins(15, 8, 15, 8));
    setThemeRole(bar, u"gridFooter"_s);
    bar->setFixedHeight(90);
    rx::observe(this, {&c.cartLines, &c.viewRefresh, &c.cartRefresh},
                &PosLayout3SmallScreenView::showTotal);
    showTotal();
    return bar;
}

void PosLayout3SmallScreenView::showTotal()
{
    if (!m_controller)
        return;
    m_count->setText(u"Total(%1)"_s.arg(m_controller->cartLines.size()));
    m_total->setText(entry_screen::currencySymbol() +
                     formatting::amount(m_controller->grandTotal(), m_controller->decimalPoints) +
                     u" "_s);
}
