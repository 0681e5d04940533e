#include "app/modules/production_vouchers/views/production_vouchers_view.h"

#include "app/helpers/document_list_parts.h"
#include "app/modules/production_vouchers/controllers/production_vouchers_controller.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/panel_parts.h"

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
    return document_list::page<ProductionVouchersLargeScreenView,
                               ProductionVouchersSmallScreenView>(controller, backArrow);
}

ProductionVouchersLargeScreenView::ProductionVouchersLargeScreenView(C *c, QWidget *parent)
    : ScreenBase(vouchersTitle.toString(), parent)
    , m_controller(c)
    , m_table(new RecordGrid<ProductionVoucherModel>(C::columns()))
{
    setObjectName(u"productionVouchersLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (c)
        m_list = document_list::bindGrid<ProductionVoucherModel>(
            this, m_table, c, &c->vouchers, u"New Voucher"_s,
            [this](const ProductionVoucherModel &voucher) { openMenu(voucher); });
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
    document_list::addExports(
        this, [this](grid_export::ExportFormat format) { startTask(exportPage(format)); });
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
    QWidget *actions = document_list::cardActions(u"voucherCardActions"_s, [voucher, controller] {
        return voucherActions(voucher, controller);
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
