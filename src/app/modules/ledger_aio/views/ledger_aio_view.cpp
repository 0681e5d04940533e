#include "app/modules/ledger_aio/views/ledger_aio_view.h"

#include "app/helpers/ledger_entry_cards.h"
#include "app/modules/ledger/views/ledger_parts.h"
#include "app/modules/ledger_aio/controllers/ledger_aio_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using ledger_parts::label;
using ledger_parts::periodPicker;
using ledger_parts::textButton;

QWidget *ledgerAioPage()
{
    return screenPage(
        {.large = [](QWidget *parent) { return new LedgerAioLargeScreenView(parent); },
         .small = [](QWidget *parent) { return new LedgerAioMobileScreenView(parent); }});
}

LedgerAioView::LedgerAioView(bool small, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_small(small)
{
    setObjectName(small ? u"ledgerAioSmall"_s : u"ledgerAioLarge"_s);
    m_controller = controller<LedgerAioController>();
    LedgerAioController *c = m_controller;
    if (!c)
        return;
    const QPointer guarded(c);
    setTitle(c->accountModel.name.value_or(QString()) + u" Legder"_s);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getTransactions();
    });
    addAction(u"Print"_s, u"print"_s, [guarded] {
        if (guarded)
            startTask(guarded->printHandler());
    });
    if (small)
        addAction(u"Filter"_s, u"filter"_s, [this] { openFilter(); });

    m_cards = new QWidget;
    m_cardList = new QVBoxLayout(m_cards);
    m_cardList->setContentsMargins(0, 0, 0, 0);
    m_cardList->setSpacing(ui::space::normal);
    m_pageText = label(QString(), small ? 12 : 13, 500, QColor(), Qt::AlignCenter);
    m_pageText->setObjectName(u"ledgerAioPageText"_s);
    QPushButton *prev = textButton(u"Prev Page"_s, [guarded] {
        if (guarded)
            guarded->prevPageHandler();
    });
    QPushButton *next = textButton(u"Next Page"_s, [guarded] {
        if (guarded)
            guarded->nextPageHandler();
    });
    m_range = label(c->rangeLabel(), 13, 400, ThemeHelper::roles().muted);
    m_range->setObjectName(u"ledgerAioRange"_s);

    auto *column = new QVBoxLayout;
    if (!small) {
        auto *period = periodPicker(c, c->fromDate, c->toDate);
        period->setObjectName(u"ledgerAioPeriod"_s);
        QPushButton *search = textButton(u"Search"_s, [guarded] {
            if (guarded)
                guarded->getTransactions();
        });
        auto *filter = new CustomExpansionTile(
            u"Filter"_s,
            {ui::widget(ui::row(
                {ui::Item(ui::widget(ui::column(
                              {ui::row({label(u"Date:"_s, 15), m_range, ui::stretch()}), period})))
                     .grow(2),
                 ui::aligned(search, Qt::AlignBottom), ui::stretch(1)}))});
        filter->setObjectName(u"ledgerAioFilter"_s);
        column->addWidget(filter);
    }
    column->addWidget(m_cards);
    column->addStretch();
    auto *content = ui::widget(column, ui::pagePadding(this));
    auto *body = new QWidget;
    ui::setLayout(body, ui::column({ui::Item(ui::scrolling(content)).grow(1),
                                    ui::row({ui::stretch(), prev, m_pageText, next})}));
    setBody(body);
    bindBusy(c->ledgerItems.isLoading);

    const auto showRange = [this, guarded] {
        if (guarded)
            m_range->setText(guarded->rangeLabel());
    };
    connect(&c->fromDate, &RxBase::changed, this, showRange);
    connect(&c->toDate, &RxBase::changed, this, showRange);
    connect(&c->ledgerItems, &RxBase::changed, this, [this] { showEntries(); });
    connect(&c->currentPage, &RxBase::changed, this, [this] { showEntries(); });
    connect(&c->ledgerItems.isLoading, &RxBase::changed, this, [this] { showEntries(); });
    showEntries();
    c->loadOnce();
}

void LedgerAioView::showEntries()
{
    LedgerAioController *c = m_controller;
    if (!c)
        return;
    if (!c->ledgerItems.hasLoaded()) {
        if (c->ledgerItems.error())
            showError(u"The ledger could not be loaded"_s);
        else
            showLoading();
        return;
    }
    showContent();
    while (QLayoutItem *item = m_cardList->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const LedgerAioItemModel &entry : c->pagintedList())
        m_cardList->addWidget(ledger_cards::cardFor(entry, m_small));
    if (c->ledgerItems.isEmpty())
        m_cardList->addWidget(label(u"No entries in this period"_s, 13, 400,
                                    ThemeHelper::roles().muted, Qt::AlignCenter));
    m_pageText->setText(QString::number(c->currentPage() + 1) + u" / "_s +
                        QString::number(c->allPages() + 1));
}

void LedgerAioView::openFilter()
{
    LedgerAioController *c = m_controller;
    if (!c)
        return;
    const QPointer guarded(c);
    auto *range = label(c->rangeLabel(), 13, 400, ThemeHelper::roles().primary);
    auto *period = periodPicker(c, c->fromDate, c->toDate,
                                [guarded, range] { range->setText(guarded->rangeLabel()); });
    QPushButton *reset = textButton(u"Reset"_s, [] {});
    QPushButton *search = textButton(u"Search"_s, [] {});
    QWidget *buttons = ui::widget(ui::row({ui::Item(reset).grow(1), ui::Item(search).grow(1)}));
    DialogFrame::sheet({ui::formRow(u"Select Date"_s, period), range, buttons}, this);
    // "Reset" only closes the sheet: the dates chosen stay.
    connect(reset, &QPushButton::clicked, this, [buttons] { ui::closeSurface(buttons); });
    connect(search, &QPushButton::clicked, this, [guarded, buttons] {
        ui::closeSurface(buttons);
        if (guarded)
            guarded->getTransactions();
    });
}
