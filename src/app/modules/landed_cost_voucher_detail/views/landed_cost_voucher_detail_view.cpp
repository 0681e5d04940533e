#include "app/modules/landed_cost_voucher_detail/views/landed_cost_voucher_detail_view.h"

#include "app/modules/landed_cost_voucher_detail/controllers/landed_cost_voucher_detail_controller.h"
#include "app/utils/formatting.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

using namespace Qt::StringLiterals;

namespace {

using Field = DetailPage::Field;
using Figure = DetailPage::Figure;
using ItemLine = landed_cost_voucher_model::ItemLine;

constexpr int lineRowHeight = 50;

QString orNa(const std::optional<QString> &text)
{
    return text.value_or(QString()).isEmpty() ? u"N/A"_s : *text;
}

QString dayText(const std::optional<DateTimeValue> &value, QStringView pattern)
{
    return value && value->isValid() ? formatting::date(value->dateTime(), pattern) : u"N/A"_s;
}

QString accountName(const std::optional<AccountModel> &account)
{
    return account ? orNa(account->name) : u"N/A"_s;
}

QString productText(const ItemLine &line, std::optional<QString> ProductModel::*member)
{
    return line.product ? ((*line.product).*member).value_or(QString()) : QString();
}

// The items' grid: what each unit cost before the charges, the charge it took, what it lands at.
grid::RecordColumns<ItemLine> itemColumns()
{
    using namespace grid::look;
    grid::RecordColumns<ItemLine> c;
    c.serial(6);
    c.add(
        u"SKU"_s, u"sku"_s, 12,
        [](const ItemLine &l) { return productText(l, &ProductModel::sku); }, centre);
    c.add(u"Item"_s, u"item"_s, 30,
          [](const ItemLine &l) { return productText(l, &ProductModel::name); });
    c.add(u"Quantity"_s, u"quantity"_s, 10, &ItemLine::quantity, money);
    c.add(u"Unit Cost Exc"_s, u"purchasePriceExc"_s, 13, &ItemLine::purchasePriceExc, money);
    c.add(u"Applicable Charges / Unit"_s, u"addCharges"_s, 14, &ItemLine::addCharges, money);
    c.add(u"Landing Cost / Unit"_s, u"landedCost"_s, 14, &ItemLine::landedCost, money | right);
    return c;
}

} // namespace

LandedCostVoucherDetailLargeView::LandedCostVoucherDetailLargeView(QWidget *parent)
    : DetailPage(u"Landed Cost Voucher"_s, parent)
    , m_controller(controller<LandedCostVoucherDetailController>())
{
    setObjectName(u"landedCostVoucherDetail"_s);
    LandedCostVoucherDetailController *c = m_controller;
    setDefaultFocus(this);
    bindRecord(c->voucher, {.emptyText = LandedCostVoucherDetailController::idRequired.toString()});
    setActions({{u"Edit"_s, u"edit"_s, bar, {}, [c] { c->editHandler(); }}});
    setBuilder([this](DetailPage &page, bool) { build(page); });
}

void LandedCostVoucherDetailLargeView::build(DetailPage &page)
{
    LandedCostVoucherDetailController *c = m_controller;
    const LandedCostVoucherModel &v = c->voucher();
    const auto amount = [c](double value) { return formatting::amount(value, c->decimalPoints); };
    Field narration{u"Narration"_s, orNa(v.narration)};
    narration.maxLines = 2;
    page.addFields(
        {{u"Basic Information"_s,
          {{{u"Voucher No"_s, orNa(v.voucherNo)}, {u"Date"_s, dayText(v.date, u"dd-MM-yyyy")}},
           {{u"Time"_s, dayText(v.date, u"hh:mm a")},
            {u"Added By"_s, v.addedBy ? orNa(v.addedBy->name) : u"N/A"_s}}},
          3},
         {u"Additional Information"_s,
          {{{u"Distribution Method"_s, orNa(v.amountDistributionMethod)}}, {narration}},
          3}});

    page.addHeading(u"Purchase Vouchers"_s);
    QList<QList<Field>> bought;
    for (const landed_cost_voucher_model::VoucherLine &line : v.voucherLines) {
        const std::optional<PurchaseModel> &p = line.purchaseVoucherId;
        bought.append({{u"Voucher Type"_s, orNa(line.voucherType)},
                       {u"Voucher No."_s, orNa(line.voucherNo)},
                       {u"Supplier"_s, p ? accountName(p->supplier) : u"N/A"_s},
                       {u"Total Amount"_s, amount(line.amount.value_or(0))}});
    }
    page.addTable({{u"Voucher Type"_s, u"Voucher No."_s, u"Supplier"_s, u"Total Amount"_s},
                   {2, 2, 3, 2},
                   bought});

    page.addHeading(u"Purchased Items"_s);
    auto *items = new RecordGrid<ItemLine>(itemColumns());
    items->setObjectName(u"landedCostItems"_s);
    items->setPageSize(0);
    items->setFilterRowVisible(false);
    items->setRecords(v.itemLines);
    const int height = lineRowHeight * int(v.itemLines.size()) + 70;
    items->setFixedHeight(height);
    page.addLines(items, height);

    page.addHeading(u"Applicable Charges / Expenses"_s);
    QList<QList<Field>> spent;
    for (const TransactionModel &line : v.sundryLines)
        spent.append({{u"Cr"_s, accountName(line.from)},
                      {u"Dr"_s, accountName(line.to)},
                      {u"Amount"_s, amount(line.amount.value_or(0))},
                      {u"Narration"_s, orNa(line.narration)}});
    page.addTable({{u"Cr"_s, u"Dr"_s, u"Amount"_s, u"Narration"_s}, {3, 3, 2, 3}, spent});

    page.addFigures(
        {{u"Final"_s,
          {{{u"Total Value"_s, amount(c->totalPurchaseAmount())},
            {u"Total Items"_s, QString::number(v.itemLines.size())},
            {u"Total Quantity"_s, formatting::amount(c->totalItemQuantity(), 2)},
            {u"Total Expense Amount"_s, amount(v.finalTotal.value_or(c->totalExpenseAmount())),
             &ThemeRoles::primary}}}}});
}

QWidget *landedCostVoucherDetailPage()
{
    return screenLayouts(
        [](QWidget *parent) { return new LandedCostVoucherDetailLargeView(parent); },
        [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); });
}
