#include "app/modules/purchase_detail/views/purchase_detail_view.h"

#include "app/core/container.h"
#include "app/helpers/detail_blocks.h"
#include "app/helpers/location_helper.h"
#include "app/modules/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchases/purchases_constants.h"
#include "app/modules/purchases/widgets/purchase_actions.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/grid/record_grid.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

using Field = DetailPage::Field;
using Line = purchase_model::ItemLine;

QString dayText(const std::optional<DateTimeValue> &value, QStringView pattern)
{
    return value && value->isValid() ? formatting::date(value->dateTime().toLocalTime(), pattern)
                                     : QString();
}

QString supplierName(const PurchaseModel &p)
{
    return p.supplier ? p.supplier->name.value_or(QString()) : QString();
}

QString supplierPhone(const PurchaseModel &p)
{
    return p.supplier && p.supplier->phone ? QString::number(*p.supplier->phone) : u"N/A"_s;
}

QString locationName(const PurchaseModel &p)
{
    const std::optional<LocationModel> location = getLocationFromId(p.location.value_or(QString()));
    return location ? location->name.value_or(u"N/A"_s) : u"N/A"_s;
}

QString orNa(const std::optional<QString> &text)
{
    return text.value_or(QString()).isEmpty() ? u"N/A"_s : *text;
}

} // namespace

PurchaseDetailView::PurchaseDetailView(QWidget *parent)
    : PurchaseDetailView(Container::find<PurchaseDetailController>(), parent)
{}

PurchaseDetailView::PurchaseDetailView(PurchaseDetailController *shown, QWidget *parent)
    : DetailPage(shown->family().purchaseTitle.toString(), parent)
    , m_controller(shown)
{
    PurchaseDetailController *c = m_controller;
    const bool expense = c->family().expense;
    setDefaultFocus(this);
    bindRecord(c->purchase, {.emptyText = purchases::idRequired.toString(), .reloadKey = true});
    if (!expense) {
        m_switch = addBarSwitch(u"Show Variations Info:"_s, c->showVariationsInfo,
                                [c](bool on) { c->setShowVariations(on); });
        m_switch->setObjectName(u"showVariations"_s);
    }

    const auto purchase = [c] { return c->purchase(); };
    const auto reload = [c] { c->purchase.reload(); };
    const auto purchases = [c] { return Guard{.hidden = c->isReturn()}; };
    // The payment entry settles purchases of stock only, and an expense purchase's labels are
    // printed a line at a time, from the lines grid.
    const auto ofStock = [expense] { return Guard{.hidden = expense}; };
    const auto stockPurchases = [c, expense] { return Guard{.hidden = expense || c->isReturn()}; };
    const auto edit = [c, reload] { purchase_actions::edit(c->purchase(), reload, c->family()); };
    const auto remove = [c] {
        return c->isReturn() ? c->deleteReturnVoucherHandler() : c->deleteHandler();
    };
    const auto makeReturn = [c, reload] {
        purchase_actions::purchaseReturn(c->purchase(), reload, c->family());
    };
    const auto printShare = [purchase] { purchase_actions::printShare(purchase()); };
    const auto print80 = [purchase] { purchase_actions::print80(purchase()); };
    setActions({
        {u"Add Payment"_s, u"payments"_s, bar | smallBar, ofStock,
         [this, c] { c->addPaymentHandler(this); }},
        {u"PDF"_s, u"pdf"_s, bar, {}, exporter(grid_export::ExportFormat::pdf)},
        {u"Excel"_s, u"excel"_s, bar, {}, exporter(grid_export::ExportFormat::xlsx)},
        {u"Export to PDF"_s, u"pdf"_s, sheet, {}, exporter(grid_export::ExportFormat::pdf)},
        {u"Export to Excel"_s, u"excel"_s, sheet, {}, exporter(grid_export::ExportFormat::xlsx)},
        {u"Show Variations Info"_s, u"visibility"_s, sheet, ofStock,
         [c] { c->setShowVariations(!c->showVariationsInfo()); }},
        {u"Edit"_s, u"edit"_s, menu | sheet, {}, edit},
        {u"Delete"_s, u"delete"_s, menu | sheet, {}, {}, remove},
        {u"Print Label"_s, u"print"_s, menu | sheet, stockPurchases,
         [purchase] { purchase_actions::printLabels(purchase()); }},
        {u"Purchase Return"_s, u"receipts"_s, menu | sheet, purchases, makeReturn},
        {u"Print/Share"_s, u"print"_s, menu | sheet, {}, printShare},
        {u"Print/Share (80MM)"_s, u"receipt_long"_s, menu | sheet, {}, print80},
    });
    setBuilder([this, c](DetailPage &page, bool small) {
        setTitle((c->isReturn() ? c->family().returnTitle : c->family().purchaseTitle).toString());
        small ? buildSmall(page) : buildLarge(page);
    });
    connect(&c->showItemsAsTable, &RxBase::changed, this, &DetailPage::rebuild);
    connect(&c->showVariationsInfo, &RxBase::changed, this, &DetailPage::rebuild);
    setLinesExport([c] { return grid::stateOf(detail_blocks::lineColumns(true), c->rows); },
                   [c] { return c->exportTitle(); });
}

// The lines grid, whose label buttons print a line's labels.
void PurchaseDetailView::addLines(DetailPage &page, int extra)
{
    PurchaseDetailController *c = m_controller;
    detail_blocks::addLineRows(page, c->rows, u"purchaseLines"_s, extra,
                               [c](const PurchaseDetailRow &row) {
                                   if (!row.id.isEmpty())
                                       c->printLineLabels(row.id);
                               });
}

void PurchaseDetailView::buildLarge(DetailPage &page)
{
    PurchaseDetailController *c = m_controller;
    const PurchaseModel &p = c->purchase();
    const int decimals = c->decimalPoints;
    const auto amount = [decimals](std::optional<double> v) {
        return v ? formatting::amount(*v, decimals) : QString();
    };
    const auto amount0 = [decimals](std::optional<double> v) {
        return formatting::amount(v.value_or(0), decimals);
    };

    Field supplier{u"Supplier"_s, supplierName(p), &ThemeRoles::primary};
    if (p.supplier)
        supplier.onTap = [account = *p.supplier] { PageStack::push(routes::ledger, {account}); };
    Field note{u"Staff Note"_s, orNa(p.staffNote)};
    note.maxLines = 2;
    page.addFields(
        {{u"Basic Information"_s,
          {{{u"Voucher No"_s, p.voucherNo.value_or(QString())},
            {u"Date"_s, dayText(p.purchaseDate, u"dd-MM-yyyy")}},
           {{u"Reference No"_s, p.refNo.value_or(u"N/A"_s)},
            {u"Type"_s, p.type.value_or(QString()), &ThemeRoles::primary}}},
          3},
         {u"Additional Information"_s,
          {{{u"GST Type"_s, orNa(p.gstType)}, supplier, {u"Phone No"_s, supplierPhone(p)}},
           {{u"Location"_s, locationName(p), &ThemeRoles::primary},
            {u"Added BY"_s, detail_blocks::userName(p.addedBy)},
            note}},
          5},
         {u"Final"_s, {{{u"Total Amount"_s, amount0(p.finalTotal), &ThemeRoles::primary}}}, 3}});

    page.addHeading(u"Items"_s);
    addLines(page, 70);
    detail_blocks::addLineTotals(page, p.itemLines ? p.itemLines->size() : 0,
                                 amount0(p.finalTotal));
    detail_blocks::addTaxSummary(page, p.gstType, p.taxData, decimals);

    page.addFigures(
        {{u"Final"_s,
          {{{u"Total Qty"_s, formatting::plainNumber(c->totalQuantity())},
            {u"Discount"_s, amount(p.discount), &ThemeRoles::warning},
            {u"Taxable Amount"_s, amount(p.taxableValue)}},
           {{u"Tax Amount"_s, amount(p.taxValue)},
            {u"Grand Total"_s, amount0(p.finalTotal), &ThemeRoles::success},
            {}}}},
         {u"Payments"_s,
          {{{u"Payable Amount"_s, amount0(p.finalTotal), &ThemeRoles::primary},
            {u"Paid Amount"_s, amount0(c->paidAmount()), &ThemeRoles::success},
            {u"Due Amount "_s, amount0(p.dueAmount), &ThemeRoles::warning}},
           {{u"Returned"_s, amount0(p.purchaseReturnTotal), &ThemeRoles::warning},
            {u"Payment Status"_s, p.paymentStatus.value_or(QString()).toUpper(), nullptr,
             [p] {
                 return detail_blocks::paymentBadge(p.paymentStatus.value_or(QString()), p.isPaid,
                                                    false);
             }},
            {}}}}});
    detail_blocks::addPayments(page, p.paymentLines.value_or(QList<TransactionModel>()), decimals,
                               false);
}

void PurchaseDetailView::buildSmall(DetailPage &page)
{
    PurchaseDetailController *c = m_controller;
    const PurchaseModel &p = c->purchase();
    const int decimals = c->decimalPoints;
    const auto fixed2 = [](std::optional<double> v) {
        return v ? formatting::amount(*v, 2) : QString();
    };
    const auto zero2 = [](std::optional<double> v) { return formatting::amount(v.value_or(0), 2); };
    const auto amount = [decimals](std::optional<double> v) {
        return v ? formatting::amount(*v, decimals) : QString();
    };

    page.addFields(
        {{u"Basic Info"_s,
          {{{u"Voucher No :"_s, p.voucherNo.value_or(QString())},
            {u"Date :"_s, dayText(p.purchaseDate, u"dd-MM-yyyy")},
            {u"Reference No :"_s, p.refNo.value_or(u"N/A"_s)},
            {u"Type :"_s, p.type.value_or(QString()).toUpper(), &ThemeRoles::primary}}}},
         {u"Additional Info"_s,
          {{{u"GST Type :"_s, orNa(p.gstType)},
            {u"Supplier :"_s, supplierName(p), &ThemeRoles::primary},
            {u"Phone No :"_s, supplierPhone(p), &ThemeRoles::primary},
            {u"Added By :"_s, detail_blocks::userName(p.addedBy)},
            {u"Location :"_s, locationName(p), &ThemeRoles::primary},
            {u"Staff Note :"_s, orNa(p.staffNote)}}}},
         {u"Final"_s, {{{u"Total Amount"_s, zero2(p.finalTotal), &ThemeRoles::primary}}}}});

    auto *mode = new QCheckBox(u"Table"_s);
    mode->setObjectName(u"itemsAsTable"_s);
    mode->setChecked(c->showItemsAsTable());
    connect(mode, &QCheckBox::toggled, c, [c](bool on) { c->showItemsAsTable = on; });
    page.addHeading(u"Items"_s, {mode});
    if (c->showItemsAsTable()) {
        addLines(page, 50);
    } else {
        const QList<Line> lines = p.itemLines.value_or(QList<Line>());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const Line &line = lines[i];
            const QList<ProductVariationModel> batches =
                line.variations.value_or(QList<ProductVariationModel>());
            page.addCard(
                {line.product ? line.product->name.value_or(QString()) : QString(),
                 {},
                 {{u"Qty : "_s, formatting::plainNumber(line.qty)},
                  {u"S/n :"_s, QString::number(i + 1)},
                  {u"SKU :"_s, line.product ? line.product->sku.value_or(QString()) : QString()},
                  {u"Unit Cost (Before Tax) :"_s, amount(line.unitPriceExcTax)},
                  {u"Unit Cost (Inc Tax) :"_s, amount(line.unitPriceIncTax)},
                  {u"MRP :"_s, amount(line.unitMrp)},
                  {u"Unit (Selling Price) :"_s,
                   batches.isEmpty() ? QString() : amount(batches.first().salePriceInc)},
                  {u"Total Amount"_s,
                   amount(line.unitPriceIncTax.value_or(0) * line.qty.value_or(0))}}});
        }
    }

    page.addFigures(
        {{u"Final"_s,
          {{{u"Total Qty"_s, formatting::plainNumber(c->totalQuantity())},
            {u"Discount"_s, fixed2(p.discount)},
            {u"Total Tax Amount"_s, fixed2(p.taxValue)},
            {u"Grand Total"_s, zero2(p.finalTotal), &ThemeRoles::success}}}},
         {u"Payments"_s,
          {{{u"Payable Amount"_s, zero2(p.finalTotal)},
            {u"Paid Amount"_s, zero2(c->paidAmount())},
            {u"Due Amount"_s, zero2(p.dueAmount), &ThemeRoles::warning},
            {u"Payment Status"_s, p.paymentStatus.value_or(QString()).toUpper(), nullptr, [p] {
                 return detail_blocks::paymentBadge(p.paymentStatus.value_or(QString()), p.isPaid,
                                                    true);
             }}}}}});
    detail_blocks::addPayments(page, p.paymentLines.value_or(QList<TransactionModel>()), decimals,
                               true);
}
