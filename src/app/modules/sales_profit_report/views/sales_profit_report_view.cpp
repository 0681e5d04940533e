#include "app/modules/sales_profit_report/views/sales_profit_report_view.h"

#include "app/helpers/bill_pages.h"
#include "app/helpers/multi_account_selection.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/report_links.h"
#include "app/modules/sales_profit_report/controllers/sales_profit_report_controller.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/figure_grid.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/report_frame/report_filters.h"
#include "app/widgets/selection_chips.h"
#include "app/widgets/user_dropdown_search.h"

#include <QFrame>
#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using sales_profit_model::BillWise;
using sales_profit_model::ItemWise;

namespace {

CustomText *text(const QString &value, int size = 14, int weight = 400, QColor colour = QColor(),
                 Qt::Alignment align = Qt::AlignLeft)
{
    CustomText::Style style = CustomText::style(size, weight, align);
    style.color = colour;
    return new CustomText(value, style);
}

// A text of one line: its height does not follow its width, which spares the page's layouts
// the height-for-width pass over every figure when a page step sets new texts.
CustomText *line(const QString &value, int size = 14, int weight = 400, QColor colour = QColor(),
                 Qt::Alignment align = Qt::AlignLeft)
{
    CustomText::Style style = CustomText::style(size, weight, align, 1);
    style.color = colour;
    return new CustomText(value, style);
}

QColor green()
{
    return ThemeHelper::roles().success;
}

QString dateOf(const BillWise &bill, bool small)
{
    if (!bill.date.isValid())
        return QString();
    const QDateTime when = bill.date.toLocal().dateTime();
    return small ? when.toString(u"dd-MM-yyyy"_s)
                 : QLocale(QLocale::English).toString(when, u"dd-MM-yyyy h:mm AP"_s);
}

// "Profit:" beside the gross profit, "(Tax: …)" muted and the net profit in green.
struct Profit
{
    CustomText *gross = nullptr;
    CustomText *payable = nullptr;
    CustomText *net = nullptr;
};

Profit addProfit(FigureGrid *figures)
{
    const QList<CustomText *> shown = figures->addStack(
        u"Profit:"_s,
        {{}, {.colour = ThemeHelper::roles().muted}, {.colour = green(), .weight = 500}});
    return {shown[0], shown[1], shown[2]};
}

void showProfit(const Profit &shown, const std::optional<double> &gross,
                const std::optional<double> &payable, const std::optional<double> &net,
                const QString &netCaption, const QString &netClose = {})
{
    shown.gross->setText(SalesProfitReportView::figure(gross));
    shown.payable->setText(u"(Tax: "_s + SalesProfitReportView::figure(payable) + u')');
    shown.net->setText(netCaption + SalesProfitReportView::figure(net) + netClose);
}

QFrame *card(QLayout *content, QMargins margins)
{
    auto *frame = new QFrame;
    setThemeRole(frame, u"card"_s);
    ui::setLayout(frame, content, margins);
    return frame;
}

// One item of a bill: its name, which opens its product, over its figures. A kept box shows the
// item it is given; on a large window the item's margin is a second box beside it.
class ProfitItemBoxes
{
public:
    ProfitItemBoxes(bool small, QVBoxLayout *items, QVBoxLayout *margins)
        : m_small(small)
    {
        auto *column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        m_name = new LinkText(QString(), [this] { openProduct(); });
        m_name->setObjectName(u"itemName"_s);
        column->addWidget(m_name);
        auto *figures = new FigureGrid;
        column->addWidget(figures);
        m_box = card(column, {8, 6, 8, 6});
        items->addWidget(m_box);
        if (small) {
            m_sku = figures->add(u"SKU:"_s);
            m_profit = addProfit(figures);
            m_mrp = figures->add(u"MRP:"_s);
            m_sale = figures->add(u"Sale:"_s);
            m_cost = figures->add(u"Cost:"_s);
            return;
        }
        m_quantity = figures->add(u"Qty:"_s);
        m_taxId = figures->add(u"TaxId:"_s);
        m_sku = figures->add(u"SKU:"_s);
        auto *marginFigures = new FigureGrid;
        m_profit = addProfit(marginFigures);
        m_mrp = marginFigures->add(u"MRP:"_s);
        m_sale = marginFigures->add(u"Sale:"_s);
        m_cost = marginFigures->add(u"Cost:"_s);
        auto *marginColumn = new QVBoxLayout;
        marginColumn->setContentsMargins(0, 0, 0, 0);
        marginColumn->addWidget(marginFigures);
        m_margin = card(marginColumn, {8, 6, 8, 6});
        margins->addWidget(m_margin);
    }

    void showItem(const ItemWise &item)
    {
        m_productId = item.id.value_or(QString());
        const QString name = item.name.value_or(QString());
        if (m_small) {
            const QString quantity = QString::number(std::llround(item.quantity.value_or(0)));
            setLink(name + u" x "_s + quantity);
            showProfit(m_profit, item.grossProfit, item.taxPayable, item.netProfit, u"Net. "_s);
        } else {
            setLink(name);
            m_quantity->setText(SalesProfitReportView::figure(item.quantity));
            m_taxId->setText(item.taxId.value_or(QString()));
            showProfit(m_profit, item.grossProfit, item.taxPayable, item.netProfit, u"(Net. "_s,
                       u")"_s);
        }
        m_sku->setText(item.sku.value_or(QString()));
        m_mrp->setText(SalesProfitReportView::figure(item.mrp));
        m_sale->setText(SalesProfitReportView::figure(item.salePrice));
        m_cost->setText(SalesProfitReportView::figure(item.purchaseCost));
        setVisible(true);
    }

    void setVisible(bool visible)
    {
        m_box->setVisible(visible);
        if (m_margin)
            m_margin->setVisible(visible);
    }

private:
    void setLink(const QString &shown)
    {
        m_name->setText(shown);
        m_name->setAccessibleName(shown);
        m_name->updateGeometry();
    }

    void openProduct() const
    {
        if (!m_productId.isEmpty())
            PageStack::push(routes::productDetail, {.id = m_productId});
    }

    bool m_small;
    QString m_productId;
    QFrame *m_box = nullptr;
    QFrame *m_margin = nullptr;
    LinkText *m_name = nullptr;
    CustomText *m_quantity = nullptr;
    CustomText *m_taxId = nullptr;
    CustomText *m_sku = nullptr;
    Profit m_profit{};
    CustomText *m_mrp = nullptr;
    CustomText *m_sale = nullptr;
    CustomText *m_cost = nullptr;
};

} // namespace

// A bill's row (large window) or card (small one), made once and given each bill it shows.
class SalesProfitBillRow : public QFrame
{
public:
    explicit SalesProfitBillRow(bool small)
        : m_small(small)
    {
        setObjectName(u"billRow"_s);
        setThemeRole(this, u"card"_s);
        m_items = new QVBoxLayout;
        m_items->setContentsMargins(0, 0, 0, 0);
        m_figures = new FigureGrid;
        small ? makeCard() : makeRow();
    }

    void showBill(const BillWise &bill, int position)
    {
        m_billId = bill.id.value_or(QString());
        m_position->setText(QString::number(position));
        const QString number = u'#' + bill.voucherNo.value_or(QString());
        if (m_link) {
            m_link->setText(number);
            m_link->setAccessibleName(number);
            m_link->updateGeometry();
            m_staff->setText(u"Staff: "_s + bill.staff.value_or(u"N/A"_s));
            m_addedBy->setText(u"Added By: "_s + bill.addedBy.value_or(u"N/A"_s));
        } else {
            m_number->setText(number);
        }
        m_date->setText(dateOf(bill, m_small));
        m_total->setText(SalesProfitReportView::figure(bill.finalTotal));
        m_taxable->setText(SalesProfitReportView::figure(bill.taxableValue));
        m_tax->setText(SalesProfitReportView::figure(bill.taxValue));
        m_discount->setText(SalesProfitReportView::figure(bill.discount));
        showProfit(m_profit, bill.grossProfit, bill.taxPayable, bill.netProfit,
                   m_small ? u"Net . "_s : u"Net. "_s);
        const qsizetype count = bill.itemWise.size();
        while (qsizetype(m_boxes.size()) < count)
            m_boxes.push_back(std::make_unique<ProfitItemBoxes>(m_small, m_items, m_margins));
        for (qsizetype i = 0; i < qsizetype(m_boxes.size()); ++i) {
            if (i < count)
                m_boxes[size_t(i)]->showItem(bill.itemWise[i]);
            else
                m_boxes[size_t(i)]->setVisible(false);
        }
        setVisible(true);
    }

private:
    void amounts()
    {
        m_total = m_figures->add(u"Total:"_s);
        m_taxable = m_figures->add(u"Taxable Value:"_s);
        m_tax = m_figures->add(u"Tax:"_s);
        m_discount = m_figures->add(u"Disc:"_s);
        m_profit = addProfit(m_figures);
    }

    void makeRow()
    {
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        m_position = line(QString());
        m_link = new LinkText(QString(), [this] { report_links::openSale(m_billId); });
        m_link->setObjectName(u"billNumber"_s);
        m_date = line(QString(), 13);
        m_staff = line(QString(), 13);
        m_addedBy = line(QString(), 13);
        grid->addWidget(m_position, 0, 0, Qt::AlignTop);
        grid->addLayout(ui::column({m_link, m_date, m_staff, m_addedBy}, 2), 0, 1, Qt::AlignTop);
        amounts();
        grid->addWidget(m_figures, 0, 2, Qt::AlignTop);
        m_margins = new QVBoxLayout;
        m_margins->setContentsMargins(0, 0, 0, 0);
        grid->addLayout(m_items, 0, 3, Qt::AlignTop);
        grid->addLayout(m_margins, 0, 4, Qt::AlignTop);
        for (const auto &[column, stretch] : {std::pair{0, 1}, {1, 4}, {2, 8}, {3, 4}, {4, 8}})
            grid->setColumnStretch(column, stretch);
        ui::setLayout(this, grid, {10, 8, 10, 8});
    }

    void makeCard()
    {
        const QColor primary = ThemeHelper::roles().primary;
        m_position = line(QString(), 13, 600, primary);
        m_number = line(QString(), 15, 700, primary);
        m_date = line(QString(), 13);
        amounts();
        m_items->setSpacing(ui::space::normal);
        ui::setLayout(
            this,
            ui::column({ui::row({m_position, m_number, ui::stretch(), m_date}),
                        text(u"Amount"_s, 14, 500), m_figures, text(u"Items"_s, 14, 500), m_items},
                       4),
            {12, 10, 12, 10});
    }

    bool m_small;
    QString m_billId;
    CustomText *m_position = nullptr;
    LinkText *m_link = nullptr;
    CustomText *m_number = nullptr;
    CustomText *m_date = nullptr;
    CustomText *m_staff = nullptr;
    CustomText *m_addedBy = nullptr;
    FigureGrid *m_figures = nullptr;
    CustomText *m_total = nullptr;
    CustomText *m_taxable = nullptr;
    CustomText *m_tax = nullptr;
    CustomText *m_discount = nullptr;
    Profit m_profit{};
    QVBoxLayout *m_items = nullptr;
    QVBoxLayout *m_margins = nullptr;
    std::vector<std::unique_ptr<ProfitItemBoxes>> m_boxes;
};

QString SalesProfitReportView::figure(const std::optional<double> &value)
{
    return formatting::twoDecimals(value.value_or(0));
}

SalesProfitReportView::SalesProfitReportView(bool small, QWidget *parent)
    : ScreenBase(u"Sales Profit Report V2"_s, parent)
    , m_controller(controller<SalesProfitReportController>())
    , m_small(small)
{
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SalesProfitReportController *c = m_controller;
    if (!c)
        return;
    QPointer<SalesProfitReportController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getReports();
    });
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});

    m_bills = new QWidget;
    m_billRows = bill_pages::rowsColumn(m_bills);
    m_totals = bill_pages::totalsCard();
    m_totalRows = new QVBoxLayout(m_totals);
    m_totalRows->setContentsMargins(12, 10, 12, 10);
    auto *column = new QVBoxLayout;
    column->addWidget(text(u"Bill Wise View"_s, 16, 600));
    column->addWidget(m_bills);
    // A small window shows the page it is on, without the paging row.
    if (!small) {
        const bill_pages::Pager pager = bill_pages::pagerOf(c);
        m_page = pager.page;
        column->addWidget(pager.row);
    }
    column->addWidget(m_totals, 0, small ? Qt::Alignment() : Qt::AlignLeft);
    column->addSpacing(70);
    column->addStretch();
    m_scroll = bill_pages::scrollingBody(this, column, c->isAtBottom);
    bill_pages::remakeOnThemeChange(this, [this] {
        qDeleteAll(m_rows);
        m_rows.clear();
        showReport();
    });
    bindBusy(c->report.isLoading);
    connect(&c->report, &RxBase::changed, this, [this] { showReport(); });
    connect(&c->pageIndex, &RxBase::changed, this, [this] { showReport(); });
    showReport();
    c->loadOnce();
}

void SalesProfitReportView::showReport()
{
    SalesProfitReportController *c = m_controller;
    if (!c)
        return;
    // The rows are kept from page to page and given the page's bills; those past its end hide.
    bill_pages::showPage(m_rows, m_billRows, c->salesPaginated(),
                         [small = m_small] { return new SalesProfitBillRow(small); });
    if (m_page)
        m_page->setText(QString::number(c->pageIndex() + 1));
    while (QLayoutItem *item = m_totalRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const SalesProfitModel &r = c->report();
    const ThemeRoles roles = ThemeHelper::roles();
    const struct
    {
        QString label;
        std::optional<double> value;
        QColor colour;
        int weight;
    } rows[] = {{u"Total Sales"_s, r.totalSales, {}, 500},
                {u"Total Discounts"_s, r.totalDiscounts, {}, 500},
                {u"Total Taxable Value"_s, r.totalTaxableValue, {}, 500},
                {u"Total Output Tax"_s, r.totalTaxValue, {}, 500},
                {u"Total Purchase Cost"_s, r.totalPurchaseCost, {}, 500},
                {u"Total Input Tax"_s, r.totalTaxInput, {}, 500},
                {u"Total Gross Profit"_s, r.totalGrossProfit, roles.primary, 600},
                {u"Total Tax Payable"_s, r.totalTaxPayable, roles.warning, 600},
                {u"Total Net Profit"_s, r.totalNetProfit, roles.success, 600}};
    const int size = m_small ? 15 : 16;
    for (const auto &row : rows)
        m_totalRows->addWidget(
            ui::widget(ui::row({ui::Item(text(row.label, size)).grow(m_small ? 3 : 1),
                                ui::Item(text(figure(row.value), size, row.weight, row.colour,
                                              m_small ? Qt::AlignRight : Qt::AlignLeft))
                                    .grow(m_small ? 2 : 1)})));
    if (!m_small)
        m_totals->setFixedWidth(std::max(320, int(window()->width() * 0.4)));
}

CustomDialogue *SalesProfitReportView::openFilterMenuHandler()
{
    SalesProfitReportController *c = m_controller;
    if (!c)
        return nullptr;
    bindPicker<CustomerDropDownSearch>(c->selectedCustomer,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    const UserListSource *users = provided::find<UserListSource>();
    const QList<UserModel> people = users ? users->activeUsers() : QList<UserModel>{};
    bindPicker<UserDropDownSearch>(c->selectedStaff, people);
    bindPicker<UserDropDownSearch>(c->selectedAddedBy, people);
    bindPeriod(c->period);
    QPointer<SalesProfitReportController> guarded(c);
    QPointer<QWidget> context(this);
    // "Categories": the chosen ones as chips, the list of every category behind the button.
    auto *categories =
        new SelectionChips(u"Categories"_s, c->selectedCategories, [guarded, context] {
            if (guarded)
                showMultiCategoryFilter(
                    &guarded->selectedCategories, [](const QVariant &) {}, context);
        });
    return report_frame::openFilters(c, this, {ui::formRow(u"Categories"_s, categories)});
}
