#include "app/modules/sales_profit_report_old/views/sales_profit_report_old_view.h"

#include "app/helpers/bill_pages.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/report_links.h"
#include "app/modules/sales_profit_report_old/controllers/sales_profit_report_old_controller.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/custom_filter_box.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/figure_grid.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/report_frame/report_filters.h"
#include "app/widgets/user_dropdown_search.h"

#include <QFrame>
#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using sales_profit_old::ProfitBill;
using sales_profit_old::ProfitLine;

namespace {

CustomText *text(const QString &value, int size = 14, int weight = 400, QColor colour = QColor(),
                 Qt::Alignment align = Qt::AlignLeft)
{
    CustomText::Style style = CustomText::style(size, weight, align, 1);
    style.color = colour;
    return new CustomText(value, style);
}

QString figure(double value)
{
    return formatting::twoDecimals(value);
}

QString figure(const std::optional<double> &value)
{
    return value ? formatting::twoDecimals(*value) : u"N/A"_s;
}

QFrame *card(QLayout *content)
{
    auto *frame = new QFrame;
    setThemeRole(frame, u"card"_s);
    ui::setLayout(frame, content, {8, 6, 8, 6});
    return frame;
}

// One line's boxes: on a large window its name and quantity, and beside them its margin; on a
// small one a single box. Kept and given the line of another bill.
class OldProfitLineBoxes
{
public:
    OldProfitLineBoxes(bool small, QVBoxLayout *items, QVBoxLayout *margins)
        : m_small(small)
    {
        m_name = new LinkText(QString(), [this] {
            if (!m_productId.isEmpty())
                PageStack::push(routes::productDetail, {.id = m_productId});
        });
        m_name->setObjectName(u"itemName"_s);
        auto *figures = new FigureGrid;
        auto *column = ui::column({m_name, figures}, 2);
        m_box = card(column);
        items->addWidget(m_box);
        FigureGrid *marginFigures = figures;
        if (!small) {
            m_quantity = figures->add(u"Qty:"_s);
            marginFigures = new FigureGrid;
            m_margin = card(ui::column({marginFigures}, 0));
            margins->addWidget(m_margin);
            // A line's box and its margin's box are as high, so that they face each other.
            m_box->setFixedHeight(120);
            m_margin->setFixedHeight(120);
        }
        m_profit =
            marginFigures
                ->addStack(u"Profit:"_s, {{.colour = ThemeHelper::roles().success, .weight = 500}})
                .first();
        m_mrp = marginFigures->add(u"MRP:"_s);
        m_sale = marginFigures->add(u"Sale:"_s);
        m_cost = marginFigures->add(u"Cost:"_s);
    }

    void showLine(const ProfitLine &line)
    {
        m_productId = line.productId;
        const QString name =
            m_small ? line.name + u" x "_s + QString::number(std::llround(line.quantity))
                    : line.name;
        m_name->setText(name);
        m_name->setAccessibleName(name);
        m_name->updateGeometry();
        if (m_quantity)
            m_quantity->setText(figure(line.quantity));
        // The small card reads the price with tax against the cost with tax; the large row the
        // price before tax against the cost before tax.
        m_profit->setText(figure(m_small ? line.grossMargin : line.netMargin));
        m_mrp->setText(figure(line.mrp));
        m_sale->setText(figure(m_small ? line.grossPrice : line.netPrice));
        m_cost->setText(figure(m_small ? line.costInc : line.costExc));
        setVisible(true);
    }

    void setVisible(bool visible)
    {
        m_box->setVisible(visible);
        if (m_margin)
            m_margin->setVisible(visible);
    }

private:
    bool m_small;
    QString m_productId;
    QFrame *m_box = nullptr;
    QFrame *m_margin = nullptr;
    LinkText *m_name = nullptr;
    CustomText *m_quantity = nullptr;
    CustomText *m_profit = nullptr;
    CustomText *m_mrp = nullptr;
    CustomText *m_sale = nullptr;
    CustomText *m_cost = nullptr;
};

constexpr std::pair<int, int> columnStretches[] = {{0, 1}, {1, 2}, {2, 2}, {3, 4}, {4, 4}};

} // namespace

// A bill's row (large window) or card (small one), made once and given each bill it shows.
class SalesProfitOldBillRow : public QFrame
{
public:
    explicit SalesProfitOldBillRow(bool small)
        : m_small(small)
    {
        setObjectName(u"billRow"_s);
        setThemeRole(this, u"card"_s);
        const QColor primary = ThemeHelper::roles().primary;
        m_position =
            text(QString(), small ? 13 : 14, small ? 600 : 400, small ? primary : QColor());
        m_number = new LinkText(
            QString(), [this] { report_links::openSale(m_billId); },
            LinkText::Look{.size = small ? 15 : 14, .weight = 700});
        m_number->setObjectName(u"billNumber"_s);
        m_date = text(QString(), 13);
        m_figures = new FigureGrid;
        // The taxable value under a label of its own: "Final:" read as the bill's total.
        m_taxable = m_figures->add(u"Taxable Value:"_s);
        m_tax = m_figures->add(u"Tax:"_s);
        m_discount = m_figures->add(u"Disc:"_s);
        m_items = new QVBoxLayout;
        m_items->setContentsMargins(0, 0, 0, 0);
        if (small) {
            ui::setLayout(this,
                          ui::column({ui::row({m_position, m_number, ui::stretch(), m_date}),
                                      text(u"Amount"_s, 14, 500), m_figures,
                                      text(u"Margin"_s, 14, 500), m_items},
                                     4),
                          {12, 10, 12, 10});
            return;
        }
        // A small card holds a line's margin in the line's own box.
        m_margins = new QVBoxLayout;
        m_margins->setContentsMargins(0, 0, 0, 0);
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->addWidget(m_position, 0, 0, Qt::AlignVCenter);
        grid->addLayout(ui::column({m_number, m_date}, 2), 0, 1, Qt::AlignVCenter);
        grid->addWidget(m_figures, 0, 2, Qt::AlignVCenter);
        grid->addLayout(m_items, 0, 3, Qt::AlignVCenter);
        grid->addLayout(m_margins, 0, 4, Qt::AlignVCenter);
        for (const auto &[column, stretch] : columnStretches)
            grid->setColumnStretch(column, stretch);
        ui::setLayout(this, grid, {10, 8, 10, 8});
    }

    void showBill(const ProfitBill &bill, int position)
    {
        m_billId = bill.id;
        m_position->setText(QString::number(position));
        const QString number = u'#' + bill.invoiceNo;
        m_number->setText(number);
        m_number->setAccessibleName(number);
        m_number->updateGeometry();
        m_date->setText(bill.saleDate.isValid()
                            ? bill.saleDate.toLocal().dateTime().toString(u"dd-MM-yyyy"_s)
                            : QString());
        m_taxable->setText(figure(bill.taxableValue));
        m_tax->setText(figure(bill.taxValue));
        m_discount->setText(figure(bill.discount));
        const qsizetype count = bill.lines.size();
        while (qsizetype(m_boxes.size()) < count)
            m_boxes.push_back(std::make_unique<OldProfitLineBoxes>(m_small, m_items, m_margins));
        for (qsizetype i = 0; i < qsizetype(m_boxes.size()); ++i) {
            if (i < count)
                m_boxes[size_t(i)]->showLine(bill.lines[i]);
            else
                m_boxes[size_t(i)]->setVisible(false);
        }
        setVisible(true);
    }

private:
    bool m_small;
    QString m_billId;
    CustomText *m_position = nullptr;
    LinkText *m_number = nullptr;
    CustomText *m_date = nullptr;
    FigureGrid *m_figures = nullptr;
    CustomText *m_taxable = nullptr;
    CustomText *m_tax = nullptr;
    CustomText *m_discount = nullptr;
    QVBoxLayout *m_items = nullptr;
    QVBoxLayout *m_margins = nullptr;
    std::vector<std::unique_ptr<OldProfitLineBoxes>> m_boxes;
};

SalesProfitReportOldView::SalesProfitReportOldView(bool small, QWidget *parent)
    : ScreenBase(u"Sales Profit Report V1"_s, parent)
    , m_controller(controller<SalesProfitReportOldController>())
    , m_small(small)
{
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SalesProfitReportOldController *c = m_controller;
    if (!c)
        return;
    QPointer<SalesProfitReportOldController> guarded(c);
    auto *column = new QVBoxLayout;
    if (small) {
        addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
            if (guarded)
                guarded->getReports();
        });
        addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); },
                  {.ownButton = true});
    } else {
        // A large window keeps the filter open above the bills, as nothing shows before it is
        // used: the same fields, Reset and Filter.
        bindFilters();
        m_filterBox = report_frame::filterBox(c, true);
        m_filterBox->setObjectName(u"salesProfitOldFilter"_s);
        column->addWidget(m_filterBox);
        column->addSpacing(10);
    }
    column->addWidget(text(u"Bill Wise View"_s, 16, 600));
    if (!small) {
        auto *header = new QFrame;
        header->setObjectName(u"billHeader"_s);
        // The grid's band colour, as the grids draw their header and footer.
        setThemeRole(header, u"gridFooter"_s);
        auto *grid = new QGridLayout;
        int at = 0;
        for (const QString &title :
             {u"S/n"_s, u"Invoice No"_s, u"Amount"_s, u"Items"_s, u"Margin"_s})
            grid->addWidget(text(title, 14, 600), 0, at++);
        for (const auto &[index, stretch] : columnStretches)
            grid->setColumnStretch(index, stretch);
        ui::setLayout(header, grid, {10, 8, 10, 8});
        column->addWidget(header);
    }
    m_bills = new QWidget;
    m_billRows = bill_pages::rowsColumn(m_bills);
    column->addWidget(m_bills);

    const bill_pages::Pager pager = bill_pages::pagerOf(c);
    m_pager = pager.row;
    m_page = pager.page;
    column->addWidget(m_pager);

    m_totals = bill_pages::totalsCard();
    auto *totals = new QGridLayout(m_totals);
    totals->setContentsMargins(12, 10, 12, 10);
    int row = 0;
    for (const QString &label :
         {u"Total Sales (exc Tax)"_s, u"Total Tax"_s, u"Total Sales (inc)"_s, u"Total Discounts"_s,
          u"Total Purchase Cost"_s, u"Total Profit"_s}) {
        totals->addWidget(text(label, small ? 15 : 16), row, 0);
        m_totalValues.append(text(QString(), small ? 15 : 16, 600, QColor(),
                                  small ? Qt::AlignRight : Qt::AlignLeft));
        totals->addWidget(m_totalValues.last(), row++, 1);
    }
    totals->setColumnStretch(0, small ? 2 : 1);
    totals->setColumnStretch(1, small ? 1 : 2);
    column->addWidget(m_totals);
    column->addSpacing(70);
    column->addStretch();
    m_scroll = bill_pages::scrollingBody(this, column, c->isAtBottom);
    bindBusy(c->bills.isLoading);
    bill_pages::remakeOnThemeChange(this, [this] {
        qDeleteAll(m_rows);
        m_rows.clear();
        showBills();
        showTotals();
    });
    connect(&c->bills, &RxBase::changed, this, [this] {
        showBills();
        showTotals();
    });
    connect(&c->pageIndex, &RxBase::changed, this, [this] { showBills(); });
    showBills();
    showTotals();
}

void SalesProfitReportOldView::showBills()
{
    SalesProfitReportOldController *c = m_controller;
    if (!c)
        return;
    bill_pages::showPage(m_rows, m_billRows, c->salesPaginated(),
                         [small = m_small] { return new SalesProfitOldBillRow(small); });
    m_page->setText(QString::number(c->pageIndex() + 1));
    m_pager->setVisible(c->bills.size() > 0);
}

void SalesProfitReportOldView::showTotals()
{
    SalesProfitReportOldController *c = m_controller;
    if (!c)
        return;
    const sales_profit_old::Totals &t = c->totals();
    const ThemeRoles roles = ThemeHelper::roles();
    const double values[] = {t.taxableValue, t.taxValue,     t.finalTotal,
                             t.discount,     t.purchaseCost, t.profit};
    // Discounts and purchase cost in orange, the rest in green.
    for (qsizetype i = 0; i < m_totalValues.size(); ++i) {
        CustomText::Style style = m_totalValues[i]->style();
        style.color = i == 3 || i == 4 ? roles.warning : roles.success;
        m_totalValues[i]->setStyle(style);
        m_totalValues[i]->setText(figure(values[i]));
    }
}

void SalesProfitReportOldView::bindFilters()
{
    SalesProfitReportOldController *c = m_controller;
    if (!c)
        return;
    bindPicker<CustomerDropDownSearch>(c->selectedCustomer,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    const UserListSource *users = provided::find<UserListSource>();
    bindPicker<UserDropDownSearch>(c->selectedStaff,
                                   users ? users->activeUsers() : QList<UserModel>{});
    bindPeriod(c->period);
}

CustomDialogue *SalesProfitReportOldView::openFilterMenuHandler()
{
    SalesProfitReportOldController *c = m_controller;
    if (!c)
        return nullptr;
    bindFilters();
    return report_frame::openFilters(c, this);
}
