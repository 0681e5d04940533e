#include "app/modules/product_report/views/product_report_view.h"

#include "app/helpers/ledger_entry_cards.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/helpers/report_links.h"
#include "app/modules/product_report/controllers/product_report_controller.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/custom_filter_box.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/scroll_jump_button.h"

#include <QFrame>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

CustomText *text(const QString &value, int size, int weight = 400, QColor colour = QColor(),
                 Qt::Alignment align = Qt::AlignLeft)
{
    CustomText::Style style = CustomText::style(size, weight, align);
    style.color = colour;
    return new CustomText(value, style);
}

// "No Data Found" in a row 70 high: a document of a kind the report has no card for.
QWidget *noCard()
{
    auto *row = text(u"No Data Found"_s, 14, 400, ThemeHelper::roles().muted, Qt::AlignCenter);
    row->setFixedHeight(70);
    return row;
}

// The card's surface with its left edge in the card's colour.
QWidget *edgedCard(QWidget *content, const QColor &colour, int edge)
{
    auto *inner = new QFrame;
    setThemeRole(inner, u"card"_s);
    ui::setLayout(inner, ui::column({content}, 0));
    auto *edgeBar = ui::roundedFill([colour] { return colour; }, 0);
    edgeBar->setFixedWidth(edge);
    auto *box = new QWidget;
    ui::setLayout(box, ui::row({edgeBar, ui::Item(inner).grow(1)}, 0));
    return box;
}

} // namespace

namespace product_report {

QString SaleWidgetMobile::heading(const QString &label, const LedgerAioItemModel &document)
{
    const bool returned =
        document.refType.value_or(QString()).contains(u"return"_s, Qt::CaseInsensitive);
    return label + u' ' + (returned ? u"RETURN "_s : QString()) + u'#' +
           document.voucherNo.value_or(QString());
}

SaleWidgetMobile::SaleWidgetMobile(const LedgerAioItemModel &document, const QString &label,
                                   const QColor &colour, QWidget *parent)
    : QWidget(parent)
    , m_id(document.id.value_or(QString()))
    , m_purchase(document.type == u"purchase")
    , m_lines(new DataGrid(columns()))
{
    setObjectName(u"productReportCard"_s);
    setCursor(Qt::PointingHandCursor);
    m_lines->setObjectName(u"itemGrid"_s);
    m_lines->setPageSize(0);
    m_lines->setClientRows(getRowData(document));
    m_lines->setFixedHeight(55 * int(document.itemLines.size()) + 50);
    const QString date = document.date && document.date->isValid()
                             ? document.date->dateTime().toString(u"dd-MM-yyyy"_s)
                             : QString();
    const QString to = document.to ? document.to->name.value_or(QString()) : QString();
    auto *top = ui::row({text(date, 14), ui::stretch(), text(u"To: "_s + to, 16)});
    auto *title = text(heading(label, document), 18, 600, colour);
    title->setObjectName(u"cardTitle"_s);
    auto *total = text(u"Total: "_s + formatting::twoDecimals(document.amount.value_or(0)), 16, 400,
                       QColor(), Qt::AlignCenter);
    total->setObjectName(u"cardTotal"_s);
    auto *content = ui::widget(
        ui::column({ui::widget(top), ui::gap(5), title, ui::gap(15), m_lines, ui::gap(15), total}),
        {12, 12, 12, 12});
    ui::setLayout(this, ui::column({edgedCard(content, colour, 5)}, 0), {4, 4, 4, 4});
}

void SaleWidgetMobile::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (m_purchase)
        report_links::openPurchase(m_id);
    else
        report_links::openSale(m_id);
}

QWidget *cardFor(const LedgerAioItemModel &document, bool small,
                 const std::optional<QString> &productId)
{
    const ThemeRoles roles = ThemeHelper::roles();
    const QString type = document.type.value_or(QString());
    if (type == u"transaction")
        return small ? static_cast<QWidget *>(new TransactionWidgetMobile(document))
                     : new TransactionWidget(document);
    const bool purchase = type == u"purchase";
    const QString label = purchase ? u"PURCHASE"_s : u"SALE"_s;
    const QColor colour = purchase ? roles.primary : roles.success;
    if (small)
        return new SaleWidgetMobile(document, label, colour);
    if (type == u"stockJournal")
        return new StockJournalWidget(document, QColor::fromRgba(ThemeTone::badgeViolet),
                                      productId);
    if (purchase || type == u"sale")
        return new SaleWidget(document, label, colour, productId);
    return noCard();
}

} // namespace product_report

ProductReportView::ProductReportView(bool small, QWidget *parent)
    : ScreenBase(small ? u"ProductReport"_s : u"Product Report"_s, parent)
    , m_controller(controller<ProductReportController>())
    , m_small(small)
{
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ProductReportController *c = m_controller;
    if (!c)
        return;
    auto *column = new QVBoxLayout;
    QPointer<ProductReportController> guarded(c);
    if (small) {
        addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); },
                  {.ownButton = true});
        column->addSpacing(10);
    } else {
        // A large window keeps the filter open above the cards: the same fields, Reset and
        // Filter.
        bindPicker<ProductDropDownSearch>(c->selectedProduct, PickerOptions{});
        bindPeriod(c->period);
        auto *reset = new ResetButton([guarded] {
            if (guarded)
                guarded->resetHandler();
        });
        auto *filter = new FilterButton([guarded] {
            if (guarded)
                guarded->getReport();
        });
        m_filterBox = new CustomFilterBox(
            {new FormView(c->filterForm()), ui::widget(ui::row({ui::stretch(), reset, filter}))},
            true);
        m_filterBox->setObjectName(u"productReportFilter"_s);
        column->addWidget(m_filterBox);
        column->addSpacing(10);
    }
    auto *cards = new QWidget;
    m_cards = new QVBoxLayout(cards);
    m_cards->setContentsMargins(0, 0, 0, 0);
    m_cards->setSpacing(ui::space::normal);
    column->addWidget(cards);
    column->addSpacing(70);
    column->addStretch();
    m_scroll =
        ui::scrolling(ui::widget(column, small ? ui::pagePadding(this) : QMargins(10, 0, 10, 0)));
    auto *body = new QWidget;
    ui::setLayout(body, ui::column({ui::Item(m_scroll).grow(1)}, 0));
    setBody(body);
    m_jump = new ScrollJumpButton(m_scroll, c->isScrolledToEnd, body);
    bindBusy(c->entries.isLoading);
    connect(&c->entries, &RxBase::changed, this, [this] { showDocuments(); });
    showDocuments();
}

QList<QWidget *> ProductReportView::cards() const
{
    QList<QWidget *> out;
    for (int i = 0; m_cards && i < m_cards->count(); ++i) {
        if (QWidget *w = m_cards->itemAt(i)->widget())
            out.append(w);
    }
    return out;
}

void ProductReportView::showDocuments()
{
    ProductReportController *c = m_controller;
    if (!c || !m_cards)
        return;
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto &chosen = c->selectedProduct();
    const std::optional<QString> productId = chosen ? chosen->id : std::nullopt;
    for (const LedgerAioItemModel &document : c->entries.get())
        m_cards->addWidget(product_report::cardFor(document, m_small, productId));
    if (c->entries.isEmpty())
        m_cards->addWidget(
            text(u"No Data"_s, 14, 400, ThemeHelper::roles().muted, Qt::AlignCenter));
}

CustomDialogue *ProductReportView::openFilterMenuHandler()
{
    ProductReportController *c = m_controller;
    if (!c)
        return nullptr;
    bindPicker<ProductDropDownSearch>(c->selectedProduct, PickerOptions{});
    bindPeriod(c->period);
    QPointer<ProductReportController> guarded(c);
    return openFilterPanel(
        c->filterForm(),
        [guarded] {
            if (guarded)
                guarded->getReport();
        },
        [guarded] {
            if (guarded)
                guarded->resetHandler();
        },
        this);
}
