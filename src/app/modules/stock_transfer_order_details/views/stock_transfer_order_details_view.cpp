#include "app/modules/stock_transfer_order_details/views/stock_transfer_order_details_view.h"

#include "app/modules/stock_transfer_order/controllers/stock_transfer_order_controller.h"
#include "app/modules/stock_transfer_order_details/controllers/stock_transfer_order_details_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QCheckBox>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

using Field = DetailPage::Field;
using M = StockTransferOrder;

constexpr int lineRowHeight = 50;

QString dayText(const std::optional<DateTimeValue> &value, QStringView pattern)
{
    return value && value->isValid() ? formatting::date(value->dateTime(), pattern) : u"N/A"_s;
}

QString orNa(const std::optional<QString> &text)
{
    return text.value_or(QString()).isEmpty() ? u"N/A"_s : *text;
}

QString selectedLocationId()
{
    const SessionState *session = SessionState::instance();
    return session ? session->selectedLocation().id.value_or(QString()) : QString();
}

QString currencySymbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

// A branch's location name, in the primary colour when it is the location the user works at.
Field branchField(const QString &label, const std::optional<stock_transfer_order::Branch> &branch)
{
    const QString name = M::locationName(branch);
    const QString id = M::locationId(branch);
    const bool here = !id.isEmpty() && id == selectedLocationId();
    return {label, name.isEmpty() ? u"N/A"_s : name, here ? &ThemeRoles::primary : nullptr};
}

// The status in white on its colour.
QWidget *statusBadge(const std::optional<QString> &status)
{
    const QColor colour = StockTransferOrderController::statusColour(status);
    CustomText::Style look = CustomText::style(12, 600, Qt::AlignCenter, 1);
    look.color = ThemeHelper::roles().onPrimary;
    auto *text = new CustomText(orNa(status), look);
    text->setObjectName(u"orderStatus"_s);
    QWidget *badge = ui::roundedFill([colour] { return colour; }, 6);
    ui::setLayout(badge, ui::row({text}), {10, 4, 10, 4});
    return ui::widget(ui::row({badge, ui::stretch()}));
}

} // namespace

STODetailsLargeScreenView::STODetailsLargeScreenView(QWidget *parent)
    : DetailPage(u"Stock Transfer Order"_s, parent)
    , m_controller(controller<StockTransferOrderDetailsController>())
{
    StockTransferOrderDetailsController *c = m_controller;
    setDefaultFocus(this);

    m_switch = new QCheckBox(u"Show Variations Info:"_s);
    m_switch->setObjectName(u"showVariations"_s);
    m_switch->setLayoutDirection(Qt::RightToLeft);
    m_switch->setChecked(c->showVariations());
    connect(m_switch, &QCheckBox::toggled, c,
            [c](bool on) { QCoro::connect(c->setShowVariations(on), c, [] {}); });
    addTrailing(m_switch);

    const auto reload = [c] { QCoro::connect(c->getData(), c, [] {}); };
    addAction(u"Refresh"_s, u"refresh"_s, reload);
    auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this);
    connect(shortcut, &QShortcut::activated, c, reload);
    connect(this, &ScreenBase::refreshRequested, c, reload);
    addAction(u"PDF"_s, u"pdf"_s,
              [this] { QCoro::connect(exportLines(grid_export::ExportFormat::pdf), this, [] {}); });
    addAction(u"Excel"_s, u"excel"_s, [this] {
        QCoro::connect(exportLines(grid_export::ExportFormat::xlsx), this, [] {});
    });

    setBuilder([this](DetailPage &page, bool) { build(page); });
    connect(&c->order, &RxBase::changed, this, &DetailPage::rebuild);
    connect(&c->showVariations, &RxBase::changed, this,
            [this, c] { m_switch->setChecked(c->showVariations()); });
    connect(&c->isLoading, &RxBase::changed, this, &STODetailsLargeScreenView::showState);
    statePanel()->setEmptyLook(GridStatePanel::emptyImage.toString(),
                               StockTransferOrderDetailsController::idRequired.toString());
    showState();
}

void STODetailsLargeScreenView::showState()
{
    StockTransferOrderDetailsController *c = m_controller;
    if (c->isLoading())
        showLoading();
    else if (!c->order().id)
        showEmpty();
    else
        showContent();
}

QCoro::Task<QString> STODetailsLargeScreenView::exportLines(grid_export::ExportFormat format,
                                                            grid::GridExportOptions options)
{
    StockTransferOrderDetailsController *c = m_controller;
    const GridState state =
        grid::stateOf(StockTransferOrderDetailsController::tableColumns(), c->rows);
    options.title = c->exportTitle();
    options.totalFields.clear();
    co_return co_await grid::exportGrid(state, format, std::move(options));
}

void STODetailsLargeScreenView::build(DetailPage &page)
{
    StockTransferOrderDetailsController *c = m_controller;
    const M &o = c->order();
    const int decimals = c->decimalPoints;
    const QString total = formatting::amount(o.finalTotal.value_or(0), decimals);

    Field status{u"Status"_s, orNa(o.status)};
    status.make = [o] { return statusBadge(o.status); };
    Field note{u"Staff Note"_s, orNa(o.narration)};
    note.maxLines = 2;
    const QString carrier =
        o.transportDetails ? orNa(o.transportDetails->transporterName) : u"N/A"_s;
    const QString addedBy = o.createdBy ? orNa(o.createdBy->name) : u"N/A"_s;
    page.addFields(
        {{u"Basic Information"_s,
          {{{u"Voucher No"_s, o.voucherNo.value_or(QString())}, status},
           {{u"Date"_s, dayText(o.date, u"dd-MM-yyyy")}, {u"Time"_s, dayText(o.date, u"hh:mm a")}}},
          3},
         {u"Additional Information"_s,
          {{branchField(u"Source"_s, o.sourceBranch),
            branchField(u"Destination"_s, o.destinationBranch),
            {u"Expected Delivery"_s, dayText(o.expectedArrivalDate, u"dd-MM-yyyy")}},
           {{u"Carrier"_s, carrier}, {u"Added By"_s, addedBy}, note}},
          5},
         {u"Final"_s,
          {{{u"No Of Items"_s, QString::number(o.itemLines.size())},
            {u"Total Qty"_s, formatting::amount(o.totalQuantity(), 2)}},
           {{u"Sub Total"_s, formatting::amount(o.subTotal.value_or(0), 2)},
            {u"Total Amount"_s, o.finalTotal ? total : QString(), &ThemeRoles::primary}}},
          3}});

    page.addHeading(u"Items"_s);
    auto *grid = new RecordGrid<StoDetailRow>(StockTransferOrderDetailsController::tableColumns());
    grid->setObjectName(u"orderLines"_s);
    grid->setPageSize(0);
    grid->setFilterRowVisible(false);
    grid->setRowTint([](const StoDetailRow &row) -> QColor ThemeRoles::* {
        return row.isVariation() ? &ThemeRoles::primaryTint10 : nullptr;
    });
    grid->setRecords(c->rows);
    const int height = lineRowHeight * int(c->rows.size()) + 70;
    grid->setFixedHeight(height);
    page.addLines(grid, height);

    CustomText::Style green = CustomText::style(18, 600);
    green.color = ThemeHelper::roles().success;
    QWidget *totals = ui::widget(ui::column(
        {ui::row({ui::Item(new CustomText(u"Product Total ("_s +
                                              QString::number(o.itemLines.size()) + u" item )"_s,
                                          CustomText::style(14, 400)))
                      .grow(1),
                  new CustomText(total, CustomText::style(14, 500))}),
         ui::divider(),
         ui::row({ui::Item(new CustomText(u"Total Amount"_s, CustomText::style(16, 500))).grow(1),
                  new CustomText(currencySymbol() + u' ' + total, green)})},
        ui::space::tight));
    totals->setObjectName(u"orderTotals"_s);
    totals->setFixedWidth(500);
    page.addBlock(totals, Qt::AlignRight);
}

QWidget *stockTransferOrderDetailsPage()
{
    return new ResponsiveWidget([] { return new STODetailsLargeScreenView; }, {},
                                [] { return new SwitchToDesktopModView; });
}
