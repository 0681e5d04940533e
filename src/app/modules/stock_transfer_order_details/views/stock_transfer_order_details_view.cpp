#include "app/modules/stock_transfer_order_details/views/stock_transfer_order_details_view.h"

#include "app/modules/stock_transfer_order/controllers/stock_transfer_order_controller.h"
#include "app/modules/stock_transfer_order_details/controllers/stock_transfer_order_details_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

using Field = DetailPage::Field;
using M = StockTransferOrder;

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

// A branch's location name, in the primary colour when it is the location the user works at.
Field branchField(const QString &label, const std::optional<stock_transfer_order::Branch> &branch)
{
    const QString name = M::locationName(branch);
    const QString id = M::locationId(branch);
    const bool here = !id.isEmpty() && id == selectedLocationId();
    return {label, name.isEmpty() ? u"N/A"_s : name, here ? &ThemeRoles::primary : nullptr};
}

} // namespace

STODetailsLargeScreenView::STODetailsLargeScreenView(QWidget *parent)
    : DetailPage(u"Stock Transfer Order"_s, parent)
    , m_controller(controller<StockTransferOrderDetailsController>())
{
    StockTransferOrderDetailsController *c = m_controller;
    setDefaultFocus(this);
    bindRecord(c->order, {.emptyText = StockTransferOrderDetailsController::idRequired.toString(),
                          .reloadKey = true});
    m_switch = addBarSwitch(u"Show Variations Info:"_s, c->showVariations,
                            [c](bool on) { c->setShowVariations(on); });
    m_switch->setObjectName(u"showVariations"_s);
    setActions(
        {{u"PDF"_s, u"pdf"_s, bar | smallBar, {}, exporter(grid_export::ExportFormat::pdf)},
         {u"Excel"_s, u"excel"_s, bar | smallBar, {}, exporter(grid_export::ExportFormat::xlsx)}});
    setLinesExport(
        [c] { return grid::stateOf(StockTransferOrderDetailsController::tableColumns(), c->rows); },
        [c] { return c->exportTitle(); });
    setBuilder([this](DetailPage &page, bool) { build(page); });
    connect(&c->showVariations, &RxBase::changed, this, &DetailPage::rebuild);
    connect(c, &StockTransferOrderDetailsController::rowsMade, this, &DetailPage::rebuild);
    BusyOverlay::follow(body(), c->makingRows);
}

void STODetailsLargeScreenView::build(DetailPage &page)
{
    StockTransferOrderDetailsController *c = m_controller;
    const M &o = c->order();
    const QString total = formatting::amount(o.finalTotal.value_or(0), c->decimalPoints);

    Field status{u"Status"_s, orNa(o.status)};
    status.make = [o] {
        return DetailPage::badge(orNa(o.status),
                                 StockTransferOrderController::statusColour(o.status), true, {},
                                 u"orderStatus"_s);
    };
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
    detail_blocks::addLineRows(page, c->rows, u"orderLines"_s, 70);
    detail_blocks::addLineTotals(page, o.itemLines.size(), total, false, u"orderTotals"_s);
}

QWidget *stockTransferOrderDetailsPage()
{
    return screenLayouts([](QWidget *parent) { return new STODetailsLargeScreenView(parent); },
                         [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); });
}
