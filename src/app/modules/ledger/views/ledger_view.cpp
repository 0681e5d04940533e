#include "app/modules/ledger/views/ledger_view.h"

#include "app/modules/ledger/controllers/ledger_controller.h"
#include "app/modules/ledger/views/ledger_parts.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/segmented_control_with_actions.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QStringList viewPermissions{u"View All Account Ledgers"_s};

QString titleOf(const AccountModel &account)
{
    return account.name.value_or(QString()) + u" Ledger"_s;
}

using ledger_parts::label;
using ledger_parts::periodPicker;
using ledger_parts::textButton;

// A balance on its coloured chip: green above zero, orange otherwise; an absent one reads 0.00.
QWidget *balanceChip(const QString &caption, std::optional<double> value, bool signColoured)
{
    const ThemeRoles roles = ThemeHelper::roles();
    const double shown = value.value_or(0);
    const QColor ground = signColoured && shown > 0 ? roles.success : roles.warning;
    auto *chip = label(formatting::twoDecimals(shown), 13, 500, roles.onPrimary);
    chip->setObjectName(u"balanceChip"_s);
    chip->setAutoFillBackground(true);
    QPalette palette = chip->palette();
    palette.setColor(QPalette::Window, ground);
    chip->setPalette(palette);
    chip->setContentsMargins(8, 2, 8, 2);
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return ui::widget(ui::row({label(caption), ui::aligned(chip, Qt::AlignVCenter), ui::stretch()},
                              ui::space::tight));
}

QString groupText(const AccountModel &a)
{
    const QString group = a.group ? a.group->name.value_or(QString()) : QString();
    return u"Group:"_s + (group.isEmpty() ? u"N/A"_s : group);
}

QString stateLine(const AccountModel &a)
{
    const account_model::Address address = a.address.value_or(account_model::Address{});
    QString line = address.state.value_or(QString());
    if (const QString code = address.stateCode.value_or(QString()); !code.isEmpty())
        line += u", ("_s + code + u")"_s;
    if (const QString country = address.country.value_or(QString()); !country.isEmpty())
        line += u", "_s + country;
    return line;
}

QString addressLine(const AccountModel &a)
{
    return a.address ? a.address->address.value_or(QString()) : QString();
}

QString phoneText(const AccountModel &a)
{
    return a.phone ? u" : "_s + QString::number(*a.phone) : u": N/A "_s;
}

QString gstText(const AccountModel &a)
{
    const QString gstin = a.gstin.value_or(QString());
    return gstin.isEmpty() ? u"N/A"_s : gstin;
}

// The profile's lines, as both layouts show them.
QWidget *profileLines(const AccountModel &a, bool small)
{
    const ThemeRoles roles = ThemeHelper::roles();
    if (small) {
        return ui::widget(ui::column(
            {label(a.name.value_or(QString()), 20, 500),
             label(a.type.value_or(QString()), 14, 400, roles.muted), label(groupText(a)),
             balanceChip(u"Current Balance : "_s, a.balance, true),
             balanceChip(u"Opening Balance : "_s, a.openingBalance, false),
             label(u"Phone Number "_s + phoneText(a)), label(u"GST No : "_s + gstText(a)),
             label(u"Address:"_s, 13, 500), label(addressLine(a)), label(stateLine(a))},
            ui::space::tight));
    }
    auto *who =
        ui::column({label(a.name.value_or(QString()), 20, 500),
                    label(a.type.value_or(QString()), 14, 400, roles.muted), label(groupText(a))},
                   ui::space::tight);
    auto *balances = ui::column({balanceChip(u"Current Balance : "_s, a.balance, true),
                                 balanceChip(u"Opening Balance : "_s, a.openingBalance, false)},
                                ui::space::tight);
    auto *where = ui::column({label(u"Address:"_s), label(addressLine(a)), label(stateLine(a))},
                             ui::space::tight);
    auto *contact =
        ui::column({label(u"Phone"_s + phoneText(a), 13, 400, QColor(), Qt::AlignRight),
                    label(u"TIN No :"_s + gstText(a), 13, 400, QColor(), Qt::AlignRight)},
                   ui::space::tight);
    return ui::widget(ui::column(
        {ui::row({ui::Item(who).grow(1), balances}), ui::row({ui::Item(where).grow(1), contact})}));
}

QString cardDay(const TransactionModel &e)
{
    return e.date && e.date->isValid() ? e.date->dateTime().toString(u"dd-MM-yyyy"_s) : QString();
}

// One entry's card on a small window: indented on the side it stands on, red edged for a
// credit and green otherwise.
QWidget *entryCard(const TransactionModel &e, std::optional<bool> side, int windowWidth)
{
    const ThemeRoles roles = ThemeHelper::roles();
    QList<QWidget *> lines;
    auto *head = ui::widget(ui::row({label(u"Id : "_s + e.transactionNo.value_or(QString())),
                                     ui::stretch(), label(cardDay(e))}));
    auto *body = new QVBoxLayout;
    body->setSpacing(ui::space::tight);
    body->addWidget(head);
    body->addWidget(label(u"Description"_s, 13, 500));
    body->addWidget(label(e.description.value_or(QString())));
    if (const QString narration = e.narration.value_or(QString()); !narration.isEmpty()) {
        QColor faded = roles.primary;
        faded.setAlphaF(0.7);
        body->addWidget(label(u"("_s + narration + u")"_s, 13, 400, faded, Qt::AlignCenter));
    }
    const QString amount = formatting::twoDecimals(e.amount.value_or(0));
    if (side == true) {
        body->addLayout(
            ui::row({label(u"Credit:"_s), ui::stretch(), label(amount, 13, 500, roles.danger)}));
        body->addWidget(ui::divider());
    } else if (side == false) {
        body->addLayout(
            ui::row({label(u"Debit"_s), ui::stretch(), label(amount, 13, 500, roles.success)}));
        body->addWidget(ui::divider());
    }
    body->addLayout(ui::row({label(u"Balance"_s), ui::stretch(),
                             label(formatting::twoDecimals(e.balance.value_or(0)), 13, 500)}));
    const bool credit = side == true;
    auto *card = ui::bordered(ui::widget(body, {12, 8, 12, 8}), [credit] {
        return credit ? ThemeHelper::roles().danger : ThemeHelper::roles().success;
    });
    card->setObjectName(side == true ? u"ledgerCreditCard"_s : u"ledgerDebitCard"_s);
    const int indent = windowWidth / 10;
    return ui::widget(ui::row({ui::Item(card).grow(1)}),
                      {side == true ? indent : 0, 0, side == false ? indent : 0, 20});
}

// The totals over every entry of the period, not only the page on show.
QWidget *totalsTable(const LedgerController *c)
{
    const ThemeRoles roles = ThemeHelper::roles();
    const AccountModel &a = c->account();
    auto *grid = new QGridLayout;
    grid->addWidget(label(u"Total Credit Value"_s), 0, 0);
    grid->addWidget(label(formatting::twoDecimals(c->totalCreditValue())), 0, 1);
    grid->addWidget(label(u"Total Debit Value"_s), 1, 0);
    grid->addWidget(label(formatting::twoDecimals(c->totalDebititValue()), 13, 400, roles.warning),
                    1, 1);
    grid->addWidget(label(u"Balance"_s), 2, 0);
    const QString balance = a.balance ? formatting::twoDecimals(*a.balance) : QString();
    const QString opening =
        a.openingBalance ? formatting::twoDecimals(*a.openingBalance) : QString();
    grid->addWidget(
        ui::widget(ui::row({label(balance),
                            label(u"(Opening:"_s + opening + u")"_s, 13, 400, roles.warning),
                            ui::stretch()},
                           5)),
        2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto *box = ui::bordered(ui::widget(grid, {12, 8, 12, 8}));
    box->setObjectName(u"ledgerTotals"_s);
    return box;
}

} // namespace

QWidget *ledgerPage()
{
    return screenPage({.permissions = viewPermissions,
                       .large = [](QWidget *parent) { return new LedgerLargescreenView(parent); },
                       .small = [](QWidget *parent) { return new LedgerMobileView(parent); }});
}

LedgerLargescreenView::LedgerLargescreenView(QWidget *parent)
    : ScreenBase(QString(), parent)
{
    setObjectName(u"ledgerLarge"_s);
    m_controller = controller<LedgerController>();
    LedgerController *c = m_controller;
    if (!c)
        return;
    const QPointer guarded(c);
    setTitle(titleOf(c->account()));

    m_tabs = new SegmentedControlWithActions(QVariantList{u"F1"_s, u"F2"_s}, c->ledgerFormat(),
                                             [guarded](int index) {
                                                 if (guarded)
                                                     guarded->ledgerFormat = index;
                                             });
    m_tabs->setObjectName(u"ledgerFormatTabs"_s);
    addLeading(m_tabs);

    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getData();
    });
    addAction(u"Add Payment"_s, u"plus"_s, [this, guarded] {
        if (guarded)
            guarded->addVoucher(u"payment"_s, this);
    });
    addAction(u"Add Receipt"_s, u"plus"_s, [this, guarded] {
        if (guarded)
            guarded->addVoucher(u"receipt"_s, this);
    });
    addAction(u"Edit"_s, u"edit"_s, [guarded] {
        if (guarded)
            PageStack::push(routes::addNewAccount, {.isEdit = true, .account = guarded->account()});
    });
    addAction(u"All In One"_s, u"receipt_long"_s, [guarded] {
        if (guarded)
            PageStack::push(routes::ledgerAio, {guarded->account()});
    });
    addAction(u"Print"_s, u"print"_s, [guarded] {
        if (guarded)
            startTask(guarded->printHandler());
    });
    addAction(u"PDF"_s, u"pdf"_s, [this] { startTask(exportTable(true)); });
    addAction(u"Excel"_s, u"excel"_s, [this] { startTask(exportTable(false)); });

    // The profile and the period, opening and closing together.
    m_profileBody = new QWidget;
    new QVBoxLayout(m_profileBody);
    m_profileBody->layout()->setContentsMargins(0, 0, 0, 0);
    m_profile = new CustomExpansionTile(u"Profile"_s, {m_profileBody});
    m_profile->setObjectName(u"ledgerProfile"_s);

    m_range = label(c->rangeLabel(), 13, 400, ThemeHelper::roles().muted);
    m_range->setObjectName(u"ledgerRange"_s);
    auto *period = periodPicker(c, c->fromDate, c->toDate);
    period->setObjectName(u"ledgerPeriod"_s);
    auto *expandedSwitch = new CustomToggleButton(u"Expanded"_s, c->expanded(), [guarded](bool on) {
        if (guarded)
            guarded->expanded = on;
    });
    expandedSwitch->setObjectName(u"ledgerExpanded"_s);
    QPushButton *search = textButton(u"Search"_s, [guarded] {
        if (guarded)
            guarded->getTransactions();
    });
    m_filter = new CustomExpansionTile(
        u"Filter"_s, {ui::widget(ui::row({label(u"Date:"_s, 15), m_range, ui::stretch()})), period,
                      expandedSwitch, search});
    m_filter->setObjectName(u"ledgerFilter"_s);
    for (CustomExpansionTile *panel : {m_profile, m_filter}) {
        connect(panel, &CustomExpansionTile::expansionChanged, this, [guarded](bool open) {
            if (guarded)
                guarded->panelsExpanded = open;
        });
    }
    connect(&c->panelsExpanded, &RxBase::changed, this, [this, guarded] {
        if (!guarded)
            return;
        m_profile->setExpanded(guarded->panelsExpanded());
        m_filter->setExpanded(guarded->panelsExpanded());
    });
    const auto showRange = [this, guarded] {
        if (guarded)
            m_range->setText(guarded->rangeLabel());
    };
    connect(&c->fromDate, &RxBase::changed, this, showRange);
    connect(&c->toDate, &RxBase::changed, this, showRange);

    auto *body = new QWidget;
    m_tableSlot = new QVBoxLayout;
    m_tableSlot->setContentsMargins(0, 0, 0, 0);
    ui::setLayout(body,
                  ui::column({ui::row({ui::aligned(m_profile, Qt::AlignTop),
                                       ui::aligned(m_filter, Qt::AlignTop)},
                                      10),
                              ui::gap(10), ui::Item(m_tableSlot).grow(1)},
                             0),
                  ui::pagePadding(this));
    qobject_cast<QHBoxLayout *>(body->layout()->itemAt(0)->layout())->setStretch(0, 2);
    qobject_cast<QHBoxLayout *>(body->layout()->itemAt(0)->layout())->setStretch(1, 1);
    setBody(body);

    showProfile();
    rebuildTable();
    c->loadOnce();
    connect(&c->ledgerFormat, &RxBase::changed, this, [this, guarded] {
        if (!guarded)
            return;
        m_tabs->setSelectedIndex(guarded->ledgerFormat());
        rebuildTable();
    });
    connect(&c->account, &RxBase::changed, this, [this, guarded] {
        if (!guarded)
            return;
        setTitle(titleOf(guarded->account()));
        showProfile();
        rebuildTable();
    });
}

void LedgerLargescreenView::showProfile()
{
    if (!m_controller)
        return;
    QLayout *slot = m_profileBody->layout();
    while (QLayoutItem *item = slot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    slot->addWidget(profileLines(m_controller->account(), false));
}

void LedgerLargescreenView::rebuildTable()
{
    LedgerController *c = m_controller;
    if (!c)
        return;
    const QString id = c->accountId();
    auto *table =
        new RecordGrid<TransactionModel>(c->ledgerFormat() == LedgerController::f1
                                             ? LedgerController::columns(id, c->account().balance)
                                             : LedgerController::columnsF2(id));
    table->setObjectName(c->ledgerFormat() == LedgerController::f1 ? u"ledgerTableF1"_s
                                                                   : u"ledgerTableF2"_s);
    table->setFilterRowVisible(true);
    if (c->ledgerFormat() == LedgerController::f1) {
        table->setMode(RecordTableModel::Mode::select);
        const QPointer guarded(c);
        connect(table, &DataGrid::rowActivated, this, [guarded, table](int row) {
            if (const TransactionModel *entry = table->recordAt(row); entry && guarded)
                guarded->onTapTableRowHandler(*entry);
        });
    }
    table->follow(&c->transactions);
    if (m_table) {
        m_tableSlot->removeWidget(m_table);
        m_table->deleteLater();
    }
    m_table = table;
    m_tableSlot->addWidget(table);
    setGrid(table);
    setDefaultFocus(table->view());
}

GridState LedgerLargescreenView::exportState() const
{
    if (!m_table)
        return {};
    // The workbook is of the ledger: every entry the filters keep, not only the page shown.
    const GridState state = m_table->state();
    return state.withRows(state.filteredRows(m_table->conditionTitles()));
}

QCoro::Task<> LedgerLargescreenView::exportTable(bool pdf)
{
    QPointer self(this);
    if (!m_controller || !m_table)
        co_return;
    grid::GridExportOptions options;
    options.title = m_controller->exportTitle(pdf);
    options.totalFields = m_controller->totalFields();
    const GridState state = exportState();
    co_await grid::exportGrid(
        state, pdf ? grid_export::ExportFormat::pdf : grid_export::ExportFormat::xlsx,
        std::move(options));
}

LedgerMobileView::LedgerMobileView(QWidget *parent)
    : ScreenBase(QString(), parent)
{
    setObjectName(u"ledgerSmall"_s);
    m_controller = controller<LedgerController>();
    LedgerController *c = m_controller;
    if (!c)
        return;
    const QPointer guarded(c);
    setTitle(titleOf(c->account()));
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getTransactions();
    });
    addAction(u"Profile"_s, u"person"_s, [this] { openProfile(); });
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilter(); });

    m_cards = new QWidget;
    m_cardList = new QVBoxLayout(m_cards);
    m_cardList->setContentsMargins(0, 0, 0, 0);
    m_pageText = label(QString(), 13, 500, QColor(), Qt::AlignCenter);
    m_pageText->setObjectName(u"ledgerPageText"_s);
    QPushButton *prev = textButton(u"Prev Page"_s, [guarded] {
        if (guarded)
            guarded->prevPageHandler();
    });
    QPushButton *next = textButton(u"Next Page"_s, [guarded] {
        if (guarded)
            guarded->nextPageHandler();
    });
    auto *content = ui::widget(
        ui::column({m_cards, ui::row({prev, ui::stretch(), m_pageText, ui::stretch(), next}),
                    ui::stretch()}),
        ui::pagePadding(this));
    setBody(ui::scrolling(content));

    showEntries();
    c->loadOnce();
    connect(&c->transactions, &RxBase::changed, this, [this] { showEntries(); });
    connect(&c->currentPage, &RxBase::changed, this, [this] { showEntries(); });
    connect(&c->account, &RxBase::changed, this, [this, guarded] {
        if (guarded)
            setTitle(titleOf(guarded->account()));
        showEntries();
    });
    connect(&c->transactions.isLoading, &RxBase::changed, this, [this] { showEntries(); });
}

void LedgerMobileView::showEntries()
{
    LedgerController *c = m_controller;
    if (!c)
        return;
    while (QLayoutItem *item = m_cardList->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (c->transactions.isLoading() && !c->transactions.hasLoaded()) {
        showLoading();
        return;
    }
    if (c->transactions.error() && !c->transactions.hasLoaded()) {
        showError(u"The ledger could not be loaded"_s);
        return;
    }
    showContent();
    const int width = window() ? window()->width() : this->width();
    for (const TransactionModel &entry : c->pagintedList())
        m_cardList->addWidget(entryCard(entry, c->sideOf(entry), width));
    if (c->transactions.isEmpty())
        m_cardList->addWidget(label(u"No entries in this period"_s, 13, 400,
                                    ThemeHelper::roles().muted, Qt::AlignCenter));
    m_cardList->addWidget(totalsTable(c));
    m_pageText->setText(QString::number(c->currentPage() + 1) + u" / "_s +
                        QString::number(c->allPages() + 1));
}

void LedgerMobileView::openProfile()
{
    if (m_controller)
        DialogFrame::sheet({profileLines(m_controller->account(), true)}, this);
}

void LedgerMobileView::openFilter()
{
    LedgerController *c = m_controller;
    if (!c)
        return;
    const QPointer guarded(c);
    auto *range = label(c->rangeLabel(), 13, 400, ThemeHelper::roles().primary);
    auto *period = periodPicker(c, c->fromDate, c->toDate,
                                [guarded, range] { range->setText(guarded->rangeLabel()); });
    QPushButton *reset = textButton(u"Reset"_s, [] {});
    QPushButton *search = textButton(u"Search"_s, [] {});
    QWidget *buttons = ui::widget(ui::row({reset, ui::Item(search).grow(1)}));
    DialogFrame::sheet({ui::formRow(u"Select Date"_s, period), range, buttons}, this);
    connect(reset, &QPushButton::clicked, this, [guarded, buttons] {
        ui::closeSurface(buttons);
        if (guarded)
            guarded->searchHandler(true);
    });
    connect(search, &QPushButton::clicked, this, [guarded, buttons] {
        ui::closeSurface(buttons);
        if (guarded)
            guarded->getTransactions();
    });
}
