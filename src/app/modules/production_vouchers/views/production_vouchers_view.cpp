#include "app/modules/production_vouchers/views/production_vouchers_view.h"

#include "app/modules/production_vouchers/controllers/production_vouchers_controller.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/tap_area.h"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView vouchersTitle = u"Production Vouchers";

using C = ProductionVouchersController;

QList<MenuOption> voucherActions(const ProductionVoucherModel &voucher, const QPointer<C> &c)
{
    return {{u"View"_s, u"view"_s, [voucher] { C::openDetail(voucher); }},
            {u"Edit"_s, u"edit"_s,
             [c, voucher] {
                 if (c)
                     c->openEntry(voucher);
             }},
            {u"Delete"_s, u"delete"_s, [c, voucher] {
                 if (c)
                     startTask(c->deleteVoucherHandler(voucher));
             }}};
}

CustomText *voucherCardLine(const QString &label, const QString &value, bool amount = false)
{
    CustomText::Style style = CustomText::style(13, amount ? 600 : 400, Qt::AlignLeft);
    if (amount)
        style.color = ThemeHelper::roles().success;
    auto *text = new CustomText(label + value, style);
    text->setObjectName(u"voucherCardLine"_s);
    return text;
}

QString twoDecimals(const std::optional<double> &value)
{
    return value ? formatting::amount(*value, 2) : QString();
}

QString dayOf(const std::optional<DateTimeValue> &day)
{
    return day && day->isValid() ? formatting::date(day->dateTime(), u"dd-MM-yyyy") : QString();
}

} // namespace

QWidget *productionVouchersPage(ProductionVouchersController *controller, bool backArrow)
{
    const QPointer guarded(controller);
    return screenLayouts(
        [guarded, backArrow] {
            auto *view = new ProductionVouchersLargeScreenView(guarded);
            view->setBackVisible(backArrow);
            return view;
        },
        [guarded, backArrow] {
            auto *view = new ProductionVouchersSmallScreenView(guarded);
            view->setBackVisible(backArrow);
            return view;
        });
}

ProductionVouchersLargeScreenView::ProductionVouchersLargeScreenView(C *c, QWidget *parent)
    : ScreenBase(vouchersTitle.toString(), parent)
    , m_controller(c)
    , m_table(new RecordGrid<ProductionVoucherModel>(C::columns()))
{
    setObjectName(u"productionVouchersLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->setMode(RecordTableModel::Mode::select);
    const QPointer guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->refresh();
    });
    if (c)
        m_list = bindList(this, m_table, &c->vouchers,
                          {.pdfTitle = u"Pdf"_s, .paging = {.keepsPage = true}});
    addAction(u"New Voucher"_s, u"plus"_s, [guarded] {
        if (guarded)
            guarded->openEntry();
    });
    m_table->onRecordActivated(this, &C::openDetail);
    m_table->onAction(u"menu"_s, this,
                      [this](const ProductionVoucherModel &voucher) { openMenu(voucher); });
    setDefaultFocus(m_table->view());
}

void ProductionVouchersLargeScreenView::openMenu(const ProductionVoucherModel &voucher)
{
    openOptionMenuAt(this, m_table->lastActionRect().bottomLeft(),
                     voucherActions(voucher, m_controller));
}

ProductionVouchersSmallScreenView::ProductionVouchersSmallScreenView(C *c, QWidget *parent)
    : ScreenBase(vouchersTitle.toString(), parent)
    , m_controller(c)
{
    setObjectName(u"productionVouchersSmall"_s);
    const QPointer guarded(c);
    const auto card = [guarded](const ProductionVoucherModel &voucher, qsizetype) {
        return productionVoucherCard(voucher, guarded);
    };
    if (c)
        m_cards = bindCards(this, &c->vouchers, CardMakers<ProductionVoucherModel>{card, card},
                            {.refresh = [guarded] {
                                if (guarded)
                                    guarded->refresh();
                            }});
    const auto exporter = [this](grid_export::ExportFormat format) {
        return [this, format] { startTask(exportPage(format)); };
    };
    addAction(u"Export to PDF"_s, u"pdf"_s, exporter(grid_export::ExportFormat::pdf),
              {.fold = u"filter"_s});
    addAction(u"Export to Excel"_s, u"excel"_s, exporter(grid_export::ExportFormat::xlsx),
              {.fold = u"filter"_s});
}

QCoro::Task<QString> ProductionVouchersSmallScreenView::exportPage(grid_export::ExportFormat format,
                                                                   grid::GridExportOptions options)
{
    if (!m_controller)
        co_return QString();
    options.title = vouchersTitle.toString();
    co_return co_await grid::exportGrid(grid::stateOf(C::columns(), m_controller->vouchers.get()),
                                        format, std::move(options));
}

QWidget *productionVoucherCard(const ProductionVoucherModel &voucher, QPointer<C> controller)
{
    auto *card = new QFrame;
    card->setObjectName(u"voucherCard"_s);
    setThemeRole(card, u"card"_s);
    auto *actions = new TapArea;
    actions->setObjectName(u"voucherCardActions"_s);
    CustomText::Style onFill = CustomText::style(13, 500, Qt::AlignCenter);
    onFill.color = ThemeHelper::roles().onPrimary;
    auto *actionsText = new CustomText(u"Actions"_s, onFill);
    auto *actionsFill = ui::roundedFill([] { return ThemeHelper::roles().primary; }, 4);
    ui::setLayout(actionsFill, ui::column({actionsText}, 0), QMargins(0, 6, 0, 6));
    ui::setLayout(actions, ui::column({actionsFill}, 0));
    QObject::connect(actions, &TapArea::tapped, actions, [actions, voucher, controller] {
        openOptionSheet(actions, voucherActions(voucher, controller));
    });
    ui::setLayout(
        card,
        ui::column({voucherCardLine(u"Voucher No: "_s, voucher.voucherNo.value_or(QString())),
                    voucherCardLine(u"Start Date: "_s, dayOf(voucher.startDate)),
                    voucherCardLine(u"Narration: "_s, voucher.narration.value_or(QString())),
                    voucherCardLine(u"Quantity: "_s, twoDecimals(voucher.totalQuantityProduced)),
                    voucherCardLine(u"Add.Expenses: "_s, twoDecimals(voucher.addExpenses)),
                    voucherCardLine(u"Amount: "_s, twoDecimals(voucher.totalCost), true), actions},
                   4),
        QMargins(12, 10, 12, 10));
    return card;
}
