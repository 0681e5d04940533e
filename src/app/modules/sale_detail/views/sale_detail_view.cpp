#include "app/modules/sale_detail/views/sale_detail_view.h"

#include "app/helpers/detail_blocks.h"
#include "app/helpers/location_helper.h"
#include "app/helpers/pos_helpers.h"
#include "app/modules/sale_detail/controllers/sale_detail_controller.h"
#include "app/modules/sales/widgets/sale_actions.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/excel_import_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/pdf_import_button.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/grid/record_grid.h"

using namespace Qt::StringLiterals;

namespace {

using Field = DetailPage::Field;
using Line = sale_model::ItemLine;

QString dayText(const DateTimeValue &value, QStringView pattern)
{
    return value.isValid() ? formatting::date(value.dateTime(), pattern) : QString();
}

QString customerName(const SaleModel &sale)
{
    return sale.customer ? sale.customer->name.value_or(QString()) : QString();
}

QString customerPhone(const SaleModel &sale)
{
    return sale.customer && sale.customer->phone ? QString::number(*sale.customer->phone)
                                                 : u"N/A"_s;
}

QString saleKind(const SaleModel &sale)
{
    if (sale.saleType == u"Sales"_s)
        return u"Sale"_s;
    if (sale.saleType == u"Return"_s)
        return u"Sale Return"_s;
    return u"N/A"_s;
}

// The project and repair fields: links to their pages when the sale is for one, else "N/A".
Field projectField(const SaleModel &s, const QString &label, const QString &none)
{
    if (!s.isForProject.value_or(false))
        return {label, u"N/A"_s};
    const QString id = s.projectId ? s.projectId->id.value_or(QString()) : QString();
    return {label, s.projectId ? s.projectId->name.value_or(none) : none, &ThemeRoles::primary,
            [id] { PageStack::push(routes::projectDetail, {id}); }};
}

Field repairField(const SaleModel &s, const QString &label)
{
    if (!s.isForRepair.value_or(false))
        return {label, u"N/A"_s};
    const QString jobSheet = s.jobSheetId.value_or(QString());
    return {label, u"Go to Repair"_s, &ThemeRoles::primary,
            [jobSheet] { PageStack::push(routes::repairDetails, {jobSheet}); }};
}

RecordGrid<Line> *linesGrid(const QList<Line> &lines)
{
    auto *grid = new RecordGrid<Line>(SaleDetailController::tableColumns());
    grid->setObjectName(u"saleLines"_s);
    grid->setPageSize(0);
    grid->setFilterRowVisible(false);
    grid->setRecords(lines);
    return grid;
}

} // namespace

SaleDetailView::SaleDetailView(QWidget *parent)
    : DetailPage(u"Sale "_s, parent)
    , m_controller(controller<SaleDetailController>())
{
    SaleDetailController *c = m_controller;
    setDefaultFocus(this);
    bindRecord(c->sale, {.emptyText = u"Id is required"_s});

    const auto sale = [c] { return c->sale(); };
    const auto print = [this, sale] { sale_actions::printDialog(sale(), this); };
    const auto share = [sale] { sale_actions::sharePdf(sale()); };
    const auto sales = [c] { return Guard{.hidden = c->isReturn()}; };
    const auto returns = [c] { return Guard{.hidden = !c->isReturn()}; };
    // The menu's "Edit" of a sale is the classic point of sale's; its "Edit (POS)", the sheet's
    // "Edit" and the foot's edit button the terminal's.
    const auto editClassic = [sale] { return sale_actions::edit(sale(), true); };
    const auto editPos = [sale] { return sale_actions::edit(sale(), false); };
    const auto editReturn = [sale] { return sale_actions::editReturn(sale()); };
    const auto remove = [c] {
        return c->isReturn() ? c->deleteSaleReturnHandler() : c->deleteSaleHandler();
    };
    setActions({
        {u"Share"_s, u"share"_s, bar | foot, {}, share},
        {u"Print"_s, u"print"_s, bar | foot, {}, print},
        {u"Add Payment"_s, u"payments"_s, bar, {}, [this, c] { c->addPaymentHandler(this); }},
        {u"Export to PDF"_s, u"pdf"_s, sheet, {}, exporter(grid_export::ExportFormat::pdf)},
        {u"Export to Excel"_s, u"excel"_s, sheet, {}, exporter(grid_export::ExportFormat::xlsx)},
        {u"Edit"_s, u"edit"_s, menu, sales, {}, editClassic},
        {u"Edit"_s, u"edit"_s, menu | sheet | footIcon, returns, {}, editReturn},
        {u"Edit (POS)"_s, u"edit"_s, menu | sheet | footIcon, sales, {}, editPos, u"Edit"_s},
        {u"Print Invoice"_s, u"print"_s, menu | sheet, {}, print},
        {u"Sale Return"_s, u"receipt_long"_s, menu | sheet, sales,
         [sale] { sale_actions::saleReturn(sale()); }},
        {u"Share PDF"_s, u"share"_s, menu | sheet, {}, share},
        {u"Delete"_s, u"delete"_s, menu | sheet, {}, {}, remove},
        {u"Preview PDF"_s, u"visibility"_s, menu, {}, [sale] { sale_actions::preview(sale()); }},
    });
    setBuilder([this, c](DetailPage &page, bool small) {
        const SaleModel &shown = c->sale();
        setTitle(small ? u"Sale #"_s + shown.invoiceNo.value_or(QString())
                       : (shown.isSaleReturn ? u"Sale Return "_s : u"Sale "_s));
        small ? buildSmall(page) : buildLarge(page);
    });
    connect(&c->selectedView, &RxBase::changed, this, &DetailPage::rebuild);
    setLinesExport(
        [c] {
            return grid::stateOf(SaleDetailController::tableColumns(),
                                 c->sale().itemLines.value_or(QList<Line>()));
        },
        [c] { return c->exportTitle(); });
}

void SaleDetailView::buildLarge(DetailPage &page)
{
    SaleDetailController *c = m_controller;
    const SaleModel &s = c->sale();
    const int decimals = c->decimalPoints;
    const auto fixed2 = [](double v) { return formatting::amount(v, 2); };
    const auto amount = [decimals](double v) { return formatting::amount(v, decimals); };

    QString invoice = s.invoiceNo.value_or(QString());
    if (s.isSaleReturn)
        invoice +=
            u" ("_s + (s.ogSaleId ? s.ogSaleId->invoiceNo.value_or(QString()) : QString()) + u')';
    QString kind = saleKind(s);
    if (s.taxData && s.taxData->customerTreatment)
        kind += u" ("_s + *s.taxData->customerTreatment + u')';
    const QString uId = s.uId.value_or(QString());
    Field number{u"Invoice No"_s, invoice};
    number.under = {Field{u"Digital Invoice"_s, u"Copy Link"_s, &ThemeRoles::primary,
                          [uId] { PosHelpers::copyInvoiceUrl(uId); }, u"link"_s}};
    Field date{u"Date"_s, dayText(s.saleDate, u"dd-MM-yyyy")};
    date.under = {Field{u"Time"_s, dayText(s.saleDate, u"hh:mm:ss a")}};
    Field customer{u"Customer"_s, customerName(s), &ThemeRoles::primary};
    if (s.customer)
        customer.onTap = [account = *s.customer] { PageStack::push(routes::ledger, {account}); };
    Field staff{u"Staff"_s, s.staff ? s.staff->name.value_or(u"N/A"_s) : u"N/A"_s};
    staff.maxLines = 2;
    page.addFields({{u"Basic Information"_s,
                     {{number, date},
                      {{u"Reference No"_s, s.refNo.value_or(u"N/A"_s)},
                       {u"Type"_s, kind, &ThemeRoles::primary}}},
                     3},
                    {u"Additional Information"_s,
                     {{{u"GST Type"_s, s.gstType.value_or(u"N/A"_s)},
                       customer,
                       {u"Phone No"_s, customerPhone(s)}},
                      {{u"Location"_s, getLocationNameFromId(s.location.value_or(QString())),
                        &ThemeRoles::primary},
                       {u"Added By"_s, detail_blocks::userName(s.addedBy)},
                       staff}},
                     5},
                    {u"Final"_s,
                     {{projectField(s, u"Project"_s, u"N/A"_s), repairField(s, u"Repair"_s)},
                      {{}, {u"Total Amount"_s, fixed2(s.finalTotal), &ThemeRoles::primary}}},
                     3}});

    auto *pdf = new PdfButton(exporter(grid_export::ExportFormat::pdf));
    auto *excel = new ExcelButton(exporter(grid_export::ExportFormat::xlsx));
    excel->setAccessibleName(u"Excel"_s);
    page.addHeading(u"Items"_s, {pdf, excel});
    const QList<Line> lines = s.itemLines.value_or(QList<Line>());
    page.addLines(linesGrid(lines), 50 * int(lines.size()) + 70);
    detail_blocks::addLineTotals(page, lines.size(), fixed2(s.finalTotal));
    detail_blocks::addTaxSummary(page, s.gstType, s.taxData, decimals);

    page.addFigures(
        {{u"Final"_s,
          {{{u"Total Quantity"_s, formatting::plainNumber(c->totalQuantity())},
            {u"Discount"_s, amount(s.discount), &ThemeRoles::warning},
            {u"Taxable Value"_s, amount(s.taxableValue)}},
           {{u"Total Tax Amount"_s, amount(s.taxValue)},
            {u"Grand Total"_s, amount(s.finalTotal), &ThemeRoles::success},
            {u"Freight"_s, amount(s.freightCharges.value_or(0))}}}},
         {u"Payments"_s,
          {{{u"Payable Amount"_s, amount(s.finalTotal), &ThemeRoles::primary},
            {u"Paid Amount"_s, amount(c->paidAmount()), &ThemeRoles::success},
            {u"Due Amount "_s, amount(s.dueAmount), &ThemeRoles::warning}},
           {{u"Returned"_s, amount(s.saleReturnTotal.value_or(0)), &ThemeRoles::warning},
            {u"Payment Status"_s, s.paymentStatus.toUpper(), nullptr,
             [s] { return detail_blocks::paymentBadge(s.paymentStatus, s.isPaid, false, true); }},
            {u"Round Off"_s, amount(s.roundOffAmount), &ThemeRoles::warning}}}}});
    detail_blocks::addPayments(page, s.paymentLines.value_or(QList<TransactionModel>()), decimals,
                               false);
}

void SaleDetailView::buildSmall(DetailPage &page)
{
    SaleDetailController *c = m_controller;
    const SaleModel &s = c->sale();
    const int decimals = c->decimalPoints;
    const auto fixed2 = [](double v) { return formatting::amount(v, 2); };
    const auto amount = [decimals](double v) { return formatting::amount(v, decimals); };
    const QString uId = s.uId.value_or(QString());

    page.addFields({{u"Basic Info"_s,
                     {{{u"Invoice No :"_s, s.invoiceNo.value_or(QString())},
                       {u"UID :"_s, uId, &ThemeRoles::primary,
                        [uId] { PosHelpers::copyInvoiceUrl(uId); }, u"link"_s},
                       {u"Date :"_s, dayText(s.saleDate, u"dd-MM-yyyy hh:mm a")},
                       {u"Reference No :"_s, s.refNo.value_or(u"N/A"_s)},
                       {u"Type :"_s, saleKind(s), &ThemeRoles::primary}}}},
                    {u"Additional Info"_s,
                     {{{u"GST Type :"_s, s.gstType.value_or(u"N/A"_s)},
                       {u"Customer :"_s, customerName(s), &ThemeRoles::primary},
                       {u"Phone No :"_s, customerPhone(s), &ThemeRoles::primary},
                       {u"Added By :"_s, detail_blocks::userName(s.addedBy)},
                       {u"Staff :"_s, s.staff ? s.staff->name.value_or(QString()) : QString()},
                       {u"Location :"_s, getLocationNameFromId(s.location.value_or(QString())),
                        &ThemeRoles::primary},
                       {u"Staff Note :"_s, s.staffNote.value_or(u"N/A"_s)}}}},
                    {u"Final"_s,
                     {{projectField(s, u"Project :"_s, QString()),
                       repairField(s, u"Repair :"_s),
                       {u"Total Amount"_s, fixed2(s.finalTotal), &ThemeRoles::primary}}}}});

    const auto toggle = [c](const QString &icon, const QString &name, int view) {
        const bool current = c->selectedView() == view;
        auto *button = new IconButtonV2(
            {.iconColor = current ? ThemeHelper::roles().primary : ThemeHelper::roles().muted,
             .borderColor = current ? ThemeHelper::roles().primary : QColor(),
             .icon = icon,
             .showBorder = current,
             .onTap = [c, view] { c->selectedView = view; }});
        button->setAccessibleName(name);
        return static_cast<QWidget *>(button);
    };
    page.addHeading(u"Items"_s, {toggle(u":/assets/icons/menu.svg"_s, u"Cards"_s, 0),
                                 toggle(u":/assets/icons/tables.svg"_s, u"Grid"_s, 1)});
    const QList<Line> lines = s.itemLines.value_or(QList<Line>());
    if (c->selectedView() == 1) {
        page.addLines(linesGrid(lines), 50 * int(lines.size()) + 50);
        detail_blocks::addLineTotals(page, lines.size(), amount(s.finalTotal), true);
    } else {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const Line &line = lines[i];
            page.addCard(
                {line.product ? line.product->name.value_or(QString()) : QString(),
                 u"Qty : "_s + formatting::plainNumber(line.quantity),
                 {{u"S/n :"_s, QString::number(i + 1)},
                  {u"SKU :"_s, line.product ? line.product->sku.value_or(QString()) : QString()},
                  {u"Unit Cost (Before Tax) :"_s, amount(line.unitPriceExcTax)},
                  {u"Unit Cost (Inc Tax) :"_s, amount(line.unitPriceIncTax)},
                  {u"MRP :"_s, amount(line.unitMrp)},
                  {u"Unit (Selling Price) :"_s, amount(line.unitPrice)},
                  {u"Total Amount"_s, amount(SaleDetailController::subTotal(line)),
                   &ThemeRoles::primary}},
                 true});
        }
    }

    page.addFigures({{u"Final"_s,
                      {{{u"Total Qty"_s, formatting::plainNumber(c->totalQuantity())},
                        {u"Discount"_s, fixed2(s.discount), &ThemeRoles::success},
                        {u"Total Tax Amount"_s, fixed2(s.taxValue)},
                        {u"Grand Total"_s, fixed2(s.finalTotal), &ThemeRoles::success}}}},
                     {u"Payments"_s,
                      {{{u"Payable Amount"_s, fixed2(s.finalTotal)},
                        {u"Paid Amount"_s, fixed2(c->paidAmount())},
                        {u"Due Amount"_s, fixed2(s.dueAmount), &ThemeRoles::warning},
                        {u"Payment Status"_s, s.paymentStatus.toUpper(), nullptr, [s] {
                             return detail_blocks::paymentBadge(s.paymentStatus, s.isPaid, true,
                                                                true);
                         }}}}}});
    detail_blocks::addPayments(page, s.paymentLines.value_or(QList<TransactionModel>()), decimals,
                               true);
    detail_blocks::addTaxSummary(page, s.gstType, s.taxData, decimals);
}
