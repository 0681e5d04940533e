#include "app/modules/dsr/views/dsr_view.h"

#include "app/core/provided.h"
#include "app/helpers/filter_people.h"
#include "app/helpers/multi_account_selection.h"
#include "app/helpers/multi_location_helper.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/modules/dsr/controllers/dsr_controller.h"
#include "app/modules/dsr/print/dsr_prints.h"
#include "app/modules/dsr/views/dsr_figures.h"
#include "app/modules/dsr/views/print_options_view.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/selection_chips.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QtConcurrentRun>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

using dsr_figures::Cell;
using dsr_figures::Figure;

// A grid as tall as its rows, so the page scrolls rather than the grid, up to a window's worth:
// a period of thousands of bills scrolls inside its grid instead of making a page miles long.
constexpr int mostRowsInView = 15;

CustomText *caption(const QString &text, int size = 15, int weight = 500,
                    Qt::Alignment align = Qt::AlignLeft)
{
    return new CustomText(text, CustomText::style(size, weight, align));
}

QWidget *paymentWise(const dsr_summaries::Report &r)
{
    const QColor orange = ThemeHelper::roles().warning;
    QList<QList<Cell>> rows;
    for (const auto &[account, paid] : r.accountWise)
        rows.append(
            {{.text = account, .align = Qt::AlignLeft},
             {.text = formatting::twoDecimals(paid), .align = Qt::AlignRight, .colour = orange}});
    rows.append({{.text = u"DUE"_s, .align = Qt::AlignLeft},
                 {.text = formatting::twoDecimals(r.totals.due),
                  .align = Qt::AlignRight,
                  .colour = orange}});
    auto *t = dsr_figures::table({u"Account"_s, u"Amount"_s}, rows, {1, 1});
    t->setObjectName(u"paymentWise"_s);
    return t;
}

QWidget *itemWise(const dsr_summaries::Report &r, bool small)
{
    const QColor green = ThemeHelper::roles().success;
    const QColor orange = ThemeHelper::roles().warning;
    QList<QList<Cell>> rows;
    for (const dsr_summaries::ItemWise &item : r.itemWise.items) {
        Cell name{.text = item.name, .below = item.sku, .align = Qt::AlignLeft};
        if (small) {
            rows.append({name,
                         {.text = formatting::twoDecimals(item.qty),
                          .align = Qt::AlignRight,
                          .colour = orange},
                         {.text = formatting::twoDecimals(item.amount),
                          .align = Qt::AlignRight,
                          .colour = orange}});
            continue;
        }
        const auto soldAndReturned = [&](double sold, double returned) {
            Cell cell{.text = formatting::twoDecimals(sold),
                      .pieces = {{formatting::twoDecimals(sold), green}}};
            if (returned > 0) {
                cell.text += u" - "_s + formatting::twoDecimals(returned);
                cell.pieces.append({u" - "_s, QColor()});
                cell.pieces.append({formatting::twoDecimals(returned), orange});
            }
            return cell;
        };
        rows.append({name, soldAndReturned(item.qty, item.returnQty),
                     soldAndReturned(item.amount, item.returnAmount)});
    }
    auto *t = dsr_figures::table({u"Item"_s, u"Quantity"_s, u"Amount"_s}, rows,
                                 small ? QList<int>{4, 2, 3} : QList<int>{4, 3, 3});
    t->setObjectName(u"itemWise"_s);
    return t;
}

} // namespace

DsrView::DsrView(QWidget *parent)
    : ScreenBase(u"Sales Report"_s, parent)
{
    auto *c = controller<DsrController>();
    QPointer guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s,
              [guarded] {
                  if (guarded)
                      startTask(guarded->getReports());
              },
              {.onLarge = false, .ownButton = true});
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});
    addAction(u"Print 80MM"_s, u"print"_s, [this] { startTask(print80mm()); }, {.fold = u"more"_s});
    addAction(u"Print PDF"_s, u"print"_s, [this] { printPdfHandler(); }, {.fold = u"more"_s});
    addAction(u"PDF"_s, u"pdf"_s, [this] { startTask(exportToPdf()); }, {.onSmall = false});
    addAction(u"Excel"_s, u"excel"_s, [this] { startTask(exportToCsv()); }, {.onSmall = false});
    addAction(u"Export to PDF"_s, u"pdf"_s, [this] { startTask(exportToPdf()); },
              {.fold = u"more"_s, .onLarge = false});
    addAction(u"Export to Excel"_s, u"excel"_s,
              [this, guarded] {
                  if (guarded)
                      startTask(guarded->exportExcel(exportHelper));
              },
              {.fold = u"more"_s, .onLarge = false});

    for (IconButtonV2 **button : {&m_toTop, &m_toEnd}) {
        const bool up = button == &m_toTop;
        *button = new IconButtonV2({.bgColor = ThemeHelper::roles().primary,
                                    .iconColor = ThemeHelper::roles().onPrimary,
                                    .iconsize = 22,
                                    .radius = 22,
                                    .icon = up ? u":/assets/icons/arrow_upward.svg"_s
                                               : u":/assets/icons/arrow_downward.svg"_s,
                                    .horizontalPadding = 11,
                                    .verticalPadding = 11,
                                    .showBorder = false,
                                    .onTap = [this] { scrollButtonTapped(); }},
                                   this);
        (*button)->setObjectName(up ? u"scrollToTop"_s : u"scrollToEnd"_s);
    }
    bindBusy(c->isLoading);
    connect(&c->report, &RxBase::changed, this, [this] { showReport(); });
    connect(&c->period, &FieldBase::valueChanged, this, [this] { showReport(); });
    connect(this, &ScreenBase::smallChanged, this, [this] { showReport(); });
    showReport();
}

void DsrView::showReport()
{
    auto *c = controller<DsrController>();
    const dsr_summaries::Report &r = c->current();
    const dsr_summaries::Totals &t = r.totals;
    const bool small = isSmall();
    const QColor green = ThemeHelper::roles().success;
    const QColor orange = ThemeHelper::roles().warning;

    m_grid = new RecordGrid<SaleModel>(small ? DsrController::getTableHeadMobile()
                                             : DsrController::getTableHead());
    m_grid->setObjectName(u"DsrItemTable"_s);
    m_grid->setStyleOptions({.borderRadius = 10});
    m_grid->setPageSize(0);
    m_grid->setRecords(r.sales);
    const int rows = int(std::min<qsizetype>(r.sales.size(), mostRowsInView));
    m_grid->setFixedHeight(small ? 50 * rows + 160 : 51 * rows + 150);

    auto *period = caption(u"Total (%1 - %2)"_s.arg(c->fromDate(), c->toDate()), small ? 12 : 15,
                           500, Qt::AlignCenter);
    period->setObjectName(u"totalLine"_s);
    QList<Figure> sales{{u"Taxable Value"_s, formatting::twoDecimals(t.taxable)},
                        {u"Tax Value"_s, formatting::twoDecimals(t.tax), orange},
                        {u"Discount"_s, formatting::twoDecimals(t.discount)},
                        {u"Total Amount"_s, formatting::twoDecimals(t.grandTotal), green}};
    if (!small)
        sales.append({u"Total Quantity"_s, formatting::twoDecimals(t.quantity)});
    const QList<Figure> returns{
        {u"Taxable Value"_s, formatting::twoDecimals(t.returnTaxable)},
        {u"Tax Value"_s, formatting::twoDecimals(t.returnTax), orange},
        {u"Discount"_s, formatting::twoDecimals(t.returnDiscount)},
        {u"Total Amount (SR)"_s, formatting::twoDecimals(t.returnGrandTotal), green}};
    const QList<Figure> final{
        {u"Total Sales"_s, formatting::twoDecimals(t.grandTotal)},
        {u"Total Sale Returns"_s, formatting::twoDecimals(t.returnGrandTotal), orange},
        {u"Final"_s, formatting::twoDecimals(t.grandTotal - t.returnGrandTotal), green}};
    const auto named = [](QWidget *w, const QString &name) {
        w->setObjectName(name);
        return w;
    };
    QWidget *content = nullptr;
    if (small) {
        content = ui::widget(
            ui::column(
                {period, named(dsr_figures::down(sales), u"salesTotals"_s),
                 caption(u"Sales Return"_s), named(dsr_figures::down(returns), u"returnTotals"_s),
                 caption(u"Final"_s), named(dsr_figures::down(final), u"finalTotals"_s),
                 caption(u"Payment Wise (Summary)"_s), paymentWise(r),
                 caption(u"Item Wise (Summary)"_s), itemWise(r, true),
                 caption(u"Bill Wise (Detailed)"_s), m_grid.data(), ui::gap(80), ui::stretch()},
                10),
            QMargins(10, 5, 10, 5));
    } else {
        auto *sides = new QHBoxLayout;
        sides->setSpacing(20);
        sides->addLayout(
            ui::column({caption(u"Payment Wise (Sales)"_s), paymentWise(r), ui::stretch()}), 1);
        sides->addLayout(
            ui::column({caption(u"Item Wise (Summary)"_s), itemWise(r, false), ui::stretch()}), 2);
        content = ui::widget(
            ui::column({ui::bordered(m_grid.data()), ui::gap(10), period,
                        named(dsr_figures::across(sales, {2, 3, 3, 3, 3}), u"salesTotals"_s),
                        caption(u"Sales Return"_s),
                        named(dsr_figures::across(returns, {2, 3, 3, 4}), u"returnTotals"_s),
                        caption(u"Final"_s),
                        named(dsr_figures::across(final, {2, 3, 3}), u"finalTotals"_s),
                        ui::widget(sides), ui::gap(20), ui::stretch()},
                       15),
            ui::pagePadding(this));
    }
    m_page = ui::scrolling(content);
    setBody(m_page);
    followScrolling();
}

void DsrView::followScrolling()
{
    QScrollBar *bar = m_page->verticalScrollBar();
    const auto update = [this, bar] {
        const bool pastHalf = bar->maximum() > 0 && bar->value() >= bar->maximum() / 2;
        m_toTop->setVisible(pastHalf);
        m_toEnd->setVisible(!pastHalf);
        placeScrollButton();
    };
    connect(bar, &QScrollBar::valueChanged, this, update);
    connect(bar, &QScrollBar::rangeChanged, this, update);
    update();
}

IconButtonV2 *DsrView::scrollButton() const
{
    return m_toTop->isVisible() ? m_toTop : m_toEnd;
}

void DsrView::scrollButtonTapped()
{
    if (!m_page)
        return;
    QScrollBar *bar = m_page->verticalScrollBar();
    // A large window goes by the arrow shown; a small one goes to the top only from the end.
    const bool toTop = isSmall() ? bar->value() >= bar->maximum() : m_toTop->isVisible();
    auto *move = new QPropertyAnimation(bar, "value", bar);
    move->setDuration(500);
    move->setEasingCurve(QEasingCurve::OutCubic);
    move->setEndValue(toTop ? 0 : bar->maximum());
    move->start(QAbstractAnimation::DeleteWhenStopped);
}

void DsrView::resizeEvent(QResizeEvent *event)
{
    ScreenBase::resizeEvent(event);
    placeScrollButton();
}

void DsrView::placeScrollButton()
{
    for (IconButtonV2 *button : {m_toTop, m_toEnd}) {
        if (!button)
            continue;
        button->adjustSize();
        button->move(width() - button->width() - 24, height() - button->height() - 24);
        button->raise();
    }
}

CustomDialogue *DsrView::openFilterMenuHandler()
{
    auto *c = controller<DsrController>();
    filter_people::bindSalePeople(c->customerController, c->period, c->staffController,
                                  c->addedByController);
    QPointer<QWidget> context(this);
    const auto chooser = [](const QString &caption, RxList<MultiSelectItem> &items,
                            std::function<void()> choose) {
        return ui::formRow(caption, new SelectionChips(caption, items, std::move(choose)));
    };
    QList<QWidget *> below{chooser(u"Categories"_s, c->selectedCategories,
                                   [c, context] {
                                       showMultiCategoryFilter(
                                           &c->selectedCategories, [](const QVariant &) {},
                                           context);
                                   }),
                           chooser(u"Accounts"_s, c->selectedPaymentAccounts,
                                   [c, context] {
                                       const PaymentAccountListSource *source =
                                           provided::find<PaymentAccountListSource>();
                                       static const RxList<AccountModel> none;
                                       showMultiAccountFilter(
                                           &c->selectedPaymentAccounts, [](const QVariant &) {},
                                           source ? source->paymentAccountList() : none, context);
                                   }),
                           chooser(u"Locations"_s, c->selectedLocations,
                                   [c] { showMultiLocationFilter(c->selectedLocations, [] {}); })};
    QPointer guarded(c);
    return openFilterPanel(
        c->filterForm(),
        [guarded] {
            if (guarded)
                startTask(guarded->getReports());
        },
        [guarded] {
            if (guarded)
                startTask(guarded->resetFilters());
        },
        this, below);
}

QWidget *DsrView::printPdfHandler()
{
    auto *panel = new PrintOptionsView(controller<DsrController>());
    openFilterSideDialogue(panel, false, this);
    return panel;
}

QCoro::Task<> DsrView::print80mm()
{
    QPointer self(this);
    auto *c = controller<DsrController>();
    dsr_print::Content content{dsr_print::sessionHead(), c->fromDate(), c->toDate(), c->report()};
    if (!content.report)
        content.report = std::make_shared<const dsr_summaries::Report>();
    // Both outputs are made off the UI thread: a month of bills takes a while to lay out.
    QFuture<std::pair<QByteArray, QByteArray>> making = QtConcurrent::run([content] {
        return std::pair{dsr_print::posReceipt(content), dsr_print::rollPdf(content)};
    });
    const auto [escPos, pdf] = co_await making;
    if (!self)
        co_return;
    if (sendToPrinters) {
        sendToPrinters(escPos, pdf);
        co_return;
    }
    co_await printInvoiceController()->printReports(escPos, pdf);
}

QCoro::Task<QString> DsrView::exportToCsv()
{
    if (!m_grid)
        co_return QString();
    co_return co_await exportHelper.plutoToExcel(DsrController::exportTitle(), m_grid->state(),
                                                 DsrController::exportTotals());
}

QCoro::Task<QString> DsrView::exportToPdf()
{
    if (!m_grid)
        co_return QString();
    co_return co_await exportHelper.plutoToPdf(DsrController::exportTitle(), m_grid->state());
}
