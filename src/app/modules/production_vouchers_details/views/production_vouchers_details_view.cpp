#include "app/modules/production_vouchers_details/views/production_vouchers_details_view.h"

#include "app/modules/production_vouchers_details/controllers/production_vouchers_details_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;
using production_voucher_model::EdLine;

namespace {

using C = ProductionVouchersDetailsController;

QString locationName(const std::optional<LocationModel> &location)
{
    return location ? location->name.value_or(QString()) : QString();
}

QString dayText(const std::optional<DateTimeValue> &day, QStringView pattern)
{
    return day && day->isValid() ? formatting::date(day->toLocal().dateTime(), pattern) : QString();
}

// The produced table writes rate and amount at two places, the consumed one as stored.
DetailPage::Table linesTable(const QList<EdLine> &lines, bool produced, double rawCost)
{
    DetailPage::Table table{
        {u"Sn"_s, u"Item"_s, u"Qty"_s, u"Unit"_s, u"Rate"_s, u"Amount"_s}, {1, 4, 2, 2, 2, 2}, {}};
    double quantity = 0;
    double amount = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const EdLine &line = lines.at(i);
        const double lineAmount = C::amountOf(line);
        quantity += line.quantity.value_or(0);
        amount += lineAmount;
        table.rows.append(
            {{u"Sn"_s, QString::number(i + 1)},
             {u"Item"_s, C::itemText(line)},
             {u"Qty"_s, C::plain(line.quantity.value_or(0))},
             {u"Unit"_s, C::unitText(line)},
             {u"Rate"_s,
              produced ? C::twoPlaces(line.rate.value_or(0)) : C::plain(line.rate.value_or(0))},
             {u"Amount"_s, produced ? C::twoPlaces(lineAmount) : C::plain(lineAmount)}});
    }
    table.rows.append({{},
                       {u"Item"_s, u"Total"_s},
                       {u"Qty"_s, C::plain(quantity)},
                       {},
                       {u"Rate"_s, C::twoPlaces(rawCost)},
                       {u"Amount"_s, C::plain(amount)}});
    return table;
}

void addLineBlocks(DetailPage &page, const QList<EdLine> &lines, bool produced, double rawCost)
{
    double quantity = 0;
    double amount = 0;
    for (const EdLine &line : lines) {
        quantity += line.quantity.value_or(0);
        amount += C::amountOf(line);
        page.addCard({.title = {},
                      .lines = {{u"Item:"_s, C::itemText(line)},
                                {u"Qty:"_s, produced ? C::twoPlaces(line.quantity.value_or(0))
                                                     : C::plain(line.quantity.value_or(0))},
                                {u"Unit:"_s, C::unitText(line)},
                                {u"Rate:"_s, C::twoPlaces(line.rate.value_or(0))},
                                {u"Amount:"_s, C::twoPlaces(C::amountOf(line))}}});
    }
    page.addCard({.title = u"Total"_s,
                  .lines = {{u"Qty:"_s, C::plain(quantity)},
                            {u"Rate:"_s, C::plain(rawCost)},
                            {u"Amount:"_s, C::plain(amount)}}});
}

} // namespace

ProductionVouchersDetailsView::ProductionVouchersDetailsView(C *controller, QWidget *parent)
    : DetailPage(u"Production Voucher"_s, parent)
    , m_controller(controller)
{
    setObjectName(u"productionVoucherDetails"_s);
    setBuilder([this](DetailPage &page, bool small) {
        if (!m_controller)
            return;
        small ? buildSmall(page) : buildLarge(page);
    });
    if (controller)
        rx::observe(this, {&controller->productionVoucher}, [this] { rebuild(); });
    rebuild();
}

void ProductionVouchersDetailsView::buildLarge(DetailPage &page)
{
    const ProductionVoucherModel &v = m_controller->productionVoucher();
    const QPointer<C> c(m_controller);
    const auto openBom = [c] {
        if (c)
            c->openBom();
    };
    const QString bomName = v.bom ? v.bom->name.value_or(QString()) : QString();
    page.addHeading(u"Info"_s);
    page.addFields({{u"Voucher No: "_s + v.voucherNo.value_or(QString()),
                     {{{u"Status:"_s, v.status.value_or(QString())},
                       {u"Source Location:"_s, locationName(v.sourceLocation)},
                       {u"Target Location:"_s, locationName(v.targetLocation)},
                       {u"Start Date:"_s, dayText(v.startDate, u"dd-MM-yyyy")},
                       {u"End Date:"_s, dayText(v.endDate, u"dd-MM-yyyy")}},
                      {{u"Expenses:"_s, C::twoPlaces(v.addExpenses)},
                       {u"Quantity Produced:"_s, C::twoPlaces(v.totalQuantityProduced)},
                       {u"Total Amount:"_s, C::twoPlaces(v.totalCost)},
                       {u"Narration:"_s, v.narration.value_or(QString())},
                       {.label = u"B.O.M:"_s, .value = bomName, .onTap = openBom}}}}});
    const double rawCost = m_controller->totalRawMaterialsCost();
    page.addHeading(u"Items Produced"_s);
    page.addTable(linesTable(v.generatedLines, true, rawCost));
    page.addHeading(u"Items Consumed"_s);
    page.addTable(linesTable(v.consumedLines, false, rawCost));
}

void ProductionVouchersDetailsView::buildSmall(DetailPage &page)
{
    const ProductionVoucherModel &v = m_controller->productionVoucher();
    const QPointer<C> c(m_controller);
    const auto openBom = [c] {
        if (c)
            c->openBom();
    };
    const QString bomName = v.bom ? v.bom->name.value_or(QString()) : QString();
    page.addFields({{u"Voucher No: "_s + v.voucherNo.value_or(QString()),
                     {{{u"Status:"_s, v.status.value_or(QString())}},
                      {{u"Source Location:"_s, locationName(v.sourceLocation)}},
                      {{u"Target Location:"_s, locationName(v.targetLocation)}},
                      {{u"Start Date:"_s, dayText(v.startDate, u"dd/MM/yyyy")}},
                      {{u"End Date:"_s, dayText(v.endDate, u"dd/MM/yyyy")}},
                      {{u"Narration:"_s, v.narration.value_or(QString())}},
                      {{.label = u"B.O.M:"_s, .value = bomName, .onTap = openBom}},
                      {{u"Expenses:"_s, C::twoPlaces(v.addExpenses)}},
                      {{u"Quantity Produced:"_s, C::twoPlaces(v.totalQuantityProduced)}},
                      {{u"Total Amount:"_s, C::twoPlaces(v.totalCost)}}}}});
    const double rawCost = m_controller->totalRawMaterialsCost();
    page.addHeading(u"Items Produced"_s);
    addLineBlocks(page, v.generatedLines, true, rawCost);
    page.addHeading(u"Items Consumed"_s);
    addLineBlocks(page, v.consumedLines, false, rawCost);
}
