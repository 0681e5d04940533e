#include "app/modules/sales_profit_report/views/sales_profit_report_view.h"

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
#include "app/widgets/filter_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/scroll_jump_button.h"
#include "app/widgets/selection_chips.h"
#include "app/widgets/user_dropdown_search.h"

#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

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

QColor green()
{
    return ThemeHelper::roles().success;
}

// "Label:" at half opacity, then the value.
QWidget *pair(const QString &label, const QString &value)
{
    QColor faded = ThemeHelper::textColor();
    faded.setAlphaF(0.5);
    return ui::widget(ui::row({text(label, 14, 400, faded), ui::stretch(), text(value)}));
}

// "Profit:" and the stack of the gross profit, "(Tax: …)" and the net profit in green.
QWidget *profit(const std::optional<double> &gross, const std::optional<double> &payable,
                const std::optional<double> &net, const QString &netCaption,
                const QString &netClose = {})
{
    QColor faded = ThemeHelper::textColor();
    faded.setAlphaF(0.5);
    auto *stack = ui::widget(
        ui::column({text(SalesProfitReportView::figure(gross), 14, 400, QColor(), Qt::AlignRight),
                    text(u"(Tax: "_s + SalesProfitReportView::figure(payable) + u')', 14, 400,
                         ThemeHelper::roles().muted, Qt::AlignRight),
                    text(netCaption + SalesProfitReportView::figure(net) + netClose, 14, 500,
                         green(), Qt::AlignRight)},
                   0));
    return ui::widget(ui::row({text(u"Profit:"_s, 14, 400, faded), ui::stretch(), stack}));
}

QString dateOf(const BillWise &bill, bool small)
{
    if (!bill.date.isValid())
        return QString();
    const QDateTime when = bill.date.toLocal().dateTime();
    return small ? when.toString(u"dd-MM-yyyy"_s)
                 : QLocale(QLocale::English).toString(when, u"dd-MM-yyyy h:mm AP"_s);
}

void openProduct(const ItemWise &item)
{
    if (item.id && !item.id->isEmpty())
        PageStack::push(routes::productDetail, {.id = *item.id});
}

QWidget *boxed(QWidget *content)
{
    auto *frame = new QFrame;
    setThemeRole(frame, u"card"_s);
    ui::setLayout(frame, ui::column({content}, 0), {8, 6, 8, 6});
    return frame;
}

QWidget *largeBill(const BillWise &bill, int position)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    const QString number = u'#' + bill.voucherNo.value_or(QString());
    const QString id = bill.id.value_or(QString());
    auto *invoice = new LinkText(number, [id] { report_links::openSale(id); });
    invoice->setObjectName(u"billNumber"_s);
    grid->addWidget(text(QString::number(position)), 0, 0, Qt::AlignTop);
    grid->addWidget(
        ui::widget(ui::column({invoice, text(dateOf(bill, false), 13),
                               text(u"Staff: "_s + bill.staff.value_or(u"N/A"_s), 13),
                               text(u"Added By: "_s + bill.addedBy.value_or(u"N/A"_s), 13)},
                              2)),
        0, 1, Qt::AlignTop);
    grid->addWidget(
        ui::widget(
            ui::column({pair(u"Total:"_s, SalesProfitReportView::figure(bill.finalTotal)),
                        pair(u"Taxable Value:"_s, SalesProfitReportView::figure(bill.taxableValue)),
                        pair(u"Tax:"_s, SalesProfitReportView::figure(bill.taxValue)),
                        pair(u"Disc:"_s, SalesProfitReportView::figure(bill.discount)),
                        profit(bill.grossProfit, bill.taxPayable, bill.netProfit, u"Net. "_s)},
                       2)),
        0, 2, Qt::AlignTop);
    auto *items = new QVBoxLayout;
    auto *margins = new QVBoxLayout;
    for (const ItemWise &item : bill.itemWise) {
        auto *name = new LinkText(item.name.value_or(QString()), [item] { openProduct(item); });
        name->setObjectName(u"itemName"_s);
        items->addWidget(boxed(ui::widget(
            ui::column({name, pair(u"Qty:"_s, SalesProfitReportView::figure(item.quantity)),
                        pair(u"TaxId:"_s, item.taxId.value_or(QString())),
                        pair(u"SKU:"_s, item.sku.value_or(QString()))},
                       2))));
        margins->addWidget(boxed(ui::widget(ui::column(
            {profit(item.grossProfit, item.taxPayable, item.netProfit, u"(Net. "_s, u")"_s),
             pair(u"MRP:"_s, SalesProfitReportView::figure(item.mrp)),
             pair(u"Sale:"_s, SalesProfitReportView::figure(item.salePrice)),
             pair(u"Cost:"_s, SalesProfitReportView::figure(item.purchaseCost))},
            2))));
    }
    grid->addWidget(ui::widget(items), 0, 3, Qt::AlignTop);
    grid->addWidget(ui::widget(margins), 0, 4, Qt::AlignTop);
    for (const auto &[column, stretch] : {std::pair{0, 1}, {1, 4}, {2, 8}, {3, 4}, {4, 8}})
        grid->setColumnStretch(column, stretch);
    auto *row = new QFrame;
    row->setObjectName(u"billRow"_s);
    setThemeRole(row, u"card"_s);
    ui::setLayout(row, grid, {10, 8, 10, 8});
    return row;
}

QWidget *smallBill(const BillWise &bill, int position)
{
    const QColor primary = ThemeHelper::roles().primary;
    auto *items = new QVBoxLayout;
    for (const ItemWise &item : bill.itemWise) {
        const QString quantity = QString::number(std::llround(item.quantity.value_or(0)));
        auto *name = new LinkText(item.name.value_or(QString()) + u" x "_s + quantity,
                                  [item] { openProduct(item); });
        name->setObjectName(u"itemName"_s);
        items->addWidget(boxed(ui::widget(
            ui::column({name, pair(u"SKU:"_s, item.sku.value_or(QString())),
                        profit(item.grossProfit, item.taxPayable, item.netProfit, u"Net. "_s),
                        pair(u"MRP:"_s, SalesProfitReportView::figure(item.mrp)),
                        pair(u"Sale:"_s, SalesProfitReportView::figure(item.salePrice)),
                        pair(u"Cost:"_s, SalesProfitReportView::figure(item.purchaseCost))},
                       2))));
    }
    auto *content = ui::widget(ui::column(
        {ui::widget(ui::row({text(QString::number(position), 13, 600, primary),
                             text(u'#' + bill.voucherNo.value_or(QString()), 15, 700, primary),
                             ui::stretch(), text(dateOf(bill, true), 13)})),
         text(u"Amount"_s, 14, 500),
         pair(u"Total:"_s, SalesProfitReportView::figure(bill.finalTotal)),
         pair(u"Taxable Value:"_s, SalesProfitReportView::figure(bill.taxableValue)),
         pair(u"Tax:"_s, SalesProfitReportView::figure(bill.taxValue)),
         pair(u"Disc:"_s, SalesProfitReportView::figure(bill.discount)),
         profit(bill.grossProfit, bill.taxPayable, bill.netProfit, u"Net . "_s),
         text(u"Items"_s, 14, 500), ui::widget(items)},
        4));
    auto *card = new QFrame;
    card->setObjectName(u"billRow"_s);
    setThemeRole(card, u"card"_s);
    ui::setLayout(card, ui::column({content}, 0), {12, 10, 12, 10});
    return card;
}

} // namespace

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
    m_billRows = new QVBoxLayout(m_bills);
    m_billRows->setContentsMargins(0, 0, 0, 0);
    m_billRows->setSpacing(ui::space::normal);
    m_totals = new QFrame;
    m_totals->setObjectName(u"profitTotals"_s);
    setThemeRole(m_totals, u"card"_s);
    m_totalRows = new QVBoxLayout(m_totals);
    m_totalRows->setContentsMargins(12, 10, 12, 10);
    auto *column = new QVBoxLayout;
    column->addWidget(text(u"Bill Wise View"_s, 16, 600));
    column->addWidget(m_bills);
    // A small window shows the page it is on, without the paging row.
    if (!small) {
        m_page = text(QString(), 14, 500, QColor(), Qt::AlignCenter);
        m_page->setObjectName(u"pageNumber"_s);
        auto *prev = new QPushButton(u"Prev Page"_s);
        auto *next = new QPushButton(u"Next Page"_s);
        connect(prev, &QPushButton::clicked, this, [guarded] {
            if (guarded)
                guarded->prevPageHandler();
        });
        connect(next, &QPushButton::clicked, this, [guarded] {
            if (guarded)
                guarded->nextPageHandler();
        });
        column->addWidget(ui::widget(ui::row({ui::stretch(), prev, m_page, next, ui::stretch()})));
    }
    column->addWidget(m_totals, 0, small ? Qt::Alignment() : Qt::AlignLeft);
    column->addSpacing(70);
    column->addStretch();
    m_scroll = ui::scrolling(ui::widget(column, ui::pagePadding(this)));
    auto *body = new QWidget;
    ui::setLayout(body, ui::column({ui::Item(m_scroll).grow(1)}, 0));
    setBody(body);
    m_jump = new ScrollJumpButton(m_scroll, c->isAtBottom, body);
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
    while (QLayoutItem *item = m_billRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int position = 0;
    for (const BillWise &bill : c->salesPaginated())
        m_billRows->addWidget(m_small ? smallBill(bill, ++position) : largeBill(bill, ++position));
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
    return openFilterPanel(
        c->filterForm(),
        [guarded] {
            if (guarded)
                guarded->getReports();
        },
        [guarded] {
            if (guarded)
                guarded->resetHandler();
        },
        this, {ui::formRow(u"Categories"_s, categories)});
}
