#include "app/modules/project_detail/views/project_detail_view.h"

#include "app/helpers/customer_details_card.h"
#include "app/helpers/transaction_helper.h"
#include "app/modules/project_detail/controllers/project_detail_controller.h"
#include "app/modules/project_detail/project_money_summary.h"
#include "app/utils/formatting.h"
#include "app/widgets/screen_layouts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Field = DetailPage::Field;

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

// A value an entry may lack, as the entries show it.
QString orNa(const std::optional<QString> &value)
{
    return value && !value->isEmpty() ? *value : u"N/A"_s;
}

QColor ThemeRoles::*toneOf(bool green)
{
    return green ? &ThemeRoles::success : &ThemeRoles::warning;
}

// Money in is green, money out orange, a sale in the text colour.
QColor ThemeRoles::*entryTone(const LedgerAioItemModel &item)
{
    const QString kind = text(item.refType).toLower();
    if (kind == u"payment" || kind == u"purchase")
        return &ThemeRoles::warning;
    if (kind == u"return" || kind == u"receipt")
        return &ThemeRoles::success;
    return nullptr;
}

QString dayOf(const std::optional<DateTimeValue> &date)
{
    return date && date->isValid() ? formatting::date(date->dateTime(), u"dd-MM-yyyy") : u"N/A"_s;
}

QWidget *tabRow(const QStringList &titles, int selected, std::function<void(int)> chosen)
{
    auto *row = new QWidget;
    row->setObjectName(u"projectDetailTabs"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *group = new QButtonGroup(row);
    for (int i = 0; i < titles.size(); ++i) {
        auto *button = new QPushButton(titles[i]);
        button->setCheckable(true);
        button->setChecked(i == selected);
        button->setObjectName(u"projectDetailTab%1"_s.arg(i));
        group->addButton(button, i);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    QObject::connect(group, &QButtonGroup::idClicked, row, std::move(chosen));
    return row;
}

QList<DetailPage::FieldGroup> infoGroups(const ProjectModel &p, bool small)
{
    const QString fee = formatting::twoDecimals(p.agreedFee);
    const QString end = p.endDate && p.endDate->isValid()
                            ? formatting::date(p.endDate->dateTime(), u"dd-MM-yyyy")
                            : u"N/A"_s;
    const QList<Field> first{{u"End Date:"_s, end},
                             {u"Status:"_s, text(p.status)},
                             {u"Priority:"_s, text(p.priority)},
                             {u"Description:"_s, text(p.description)}};
    const QList<Field> second{{u"Group:"_s, p.group ? text(p.group->name) : QString()},
                              {u"Team:"_s, u"N/A"_s},
                              {u"Agreed Fee:"_s, fee},
                              {u"Team Leader:"_s, u"N/A"_s},
                              {u"Team Manager:"_s, u"N/A"_s}};
    if (small) {
        QList<QList<Field>> tenet, info;
        for (const Field &f : first)
            tenet.append({f});
        for (const Field &f : second)
            info.append({f});
        return {{u"Tenet"_s, tenet}, {u"Project Info"_s, info}};
    }
    QList<QList<Field>> rows;
    for (qsizetype i = 0; i < second.size(); ++i) {
        QList<Field> row;
        row.append(i < first.size() ? first[i] : Field{});
        row.append(second[i]);
        rows.append(row);
    }
    // Headed by a bar with the project's name on its left and "Project Info" on its right.
    return {{.title = u"Project Info"_s, .rows = rows, .leading = text(p.name)}};
}

void addStages(DetailPage &page, const ProjectModel &p)
{
    page.addHeading(u"Stages"_s);
    if (p.stages.isEmpty()) {
        auto *none = new QLabel(u"Stage not available"_s);
        none->setObjectName(u"noStages"_s);
        none->setAlignment(Qt::AlignCenter);
        page.addBlock(none);
        return;
    }
    for (const project_model::Stage &s : p.stages) {
        const double percent = s.percentage.value_or(0);
        auto *block = new QWidget;
        block->setObjectName(u"projectStage"_s);
        auto *column = new QVBoxLayout(block);
        auto *title = new QLabel(s.stage ? text(s.stage->name) : QString());
        auto *tasks = new QLabel(u"%1 Task"_s.arg(s.tasks ? s.tasks->size() : 0));
        tasks->setObjectName(u"stageTasks"_s);
        auto *bar = new QProgressBar;
        bar->setObjectName(u"stageProgress"_s);
        bar->setRange(0, 10000);
        bar->setValue(int(qBound(0.0, percent, 100.0) * 100));
        bar->setFormat(formatting::twoDecimals(percent) + u"%"_s);
        column->addWidget(title);
        column->addWidget(tasks);
        column->addWidget(bar);
        page.addBlock(block);
    }
}

void addClient(DetailPage &page, const ProjectModel &p, const QString &title)
{
    if (p.customer)
        page.addBlock(new CustomerDetailsCard(*p.customer, title));
}

void addSummary(DetailPage &page, const ProjectDetailController &c, bool small)
{
    QList<QList<Field>> rows;
    for (const project_money::Row &r : project_money::rows(c.totals())) {
        // The figure is found under its row's label; the first column shows the label itself.
        Field label{u"Particulars"_s, r.label};
        label.maxLines = 2;
        if (!r.note.isEmpty())
            label.under = {{QString(), r.note, &ThemeRoles::muted}};
        rows.append({label, {r.label, formatting::twoDecimals(r.value), toneOf(r.green)}});
    }
    page.addTable({{u"Particulars"_s, u"Amount"_s}, {3, 2}, rows});
    if (small)
        return;
    page.addHeading(u"Account Summary"_s);
    QList<QList<Field>> accounts;
    for (const AccountWiseSummaryModel &a : c.accountSummaries())
        accounts.append({{u"Account"_s, a.accountName},
                         {u"Debit Amount"_s, formatting::twoDecimals(a.totalDebitAmount)},
                         {u"Credit Amount"_s, formatting::twoDecimals(a.totalCreditAmount)}});
    page.addTable({{u"Account"_s, u"Debit Amount"_s, u"Credit Amount"_s}, {3, 2, 2}, accounts});
}

// "SALE (SALES #INV-7)", opening the entry's document when tapped.
Field entryLink(const QString &label, const LedgerAioItemModel &item)
{
    Field link{label,
               u"%1 (%2 #%3)"_s.arg(orNa(item.type).toUpper(), orNa(item.refType).toUpper(),
                                    text(item.voucherNo)),
               &ThemeRoles::primary};
    const std::optional<QString> kind = item.trRefType, id = item.refId;
    link.onTap = [kind, id] { handleOnTapTransaction(kind, id); };
    return link;
}

// A small window's entries: a card each, its amount this project's share as in the totals.
void addTransactionCards(DetailPage &page, const ProjectDetailController &c)
{
    const QString projectId = text(c.project().id);
    const auto party = [](const std::optional<ledger_aio_item_model::From> &account) {
        return account ? text(account->name) : QString();
    };
    int n = 0;
    for (const LedgerAioItemModel &item : c.reportItems()) {
        page.addCard({.title = u"S/N : "_s + QString::number(++n),
                      .note = u"Date: "_s + dayOf(item.date),
                      .lines = {{u"ID:"_s, text(item.voucherNo)},
                                entryLink(QString(), item),
                                {u"From:"_s, party(item.from)},
                                {u"To:"_s, party(item.to)},
                                {u"Amount"_s,
                                 formatting::twoDecimals(project_money::shareOf(item, projectId)),
                                 entryTone(item)}}});
    }
}

void addTransactions(DetailPage &page, const ProjectDetailController &c, bool small)
{
    page.addHeading(u"Related Entries"_s);
    if (c.reportItems().isEmpty()) {
        auto *none = new QLabel(u"No related entries"_s);
        none->setObjectName(u"noEntries"_s);
        none->setAlignment(Qt::AlignCenter);
        page.addBlock(none);
        return;
    }
    if (small) {
        addTransactionCards(page, c);
        return;
    }
    const QString projectId = text(c.project().id);
    QList<QList<Field>> rows;
    int n = 0;
    for (const LedgerAioItemModel &item : c.reportItems()) {
        Field info = entryLink(u"Info"_s, item);
        const auto party = [](const std::optional<ledger_aio_item_model::From> &account) {
            const QString name = account ? text(account->name) : QString();
            return name.isEmpty() ? u"N/A"_s : name;
        };
        info.under = {{QString(), u"From: "_s + party(item.from)},
                      {QString(), u"To: "_s + party(item.to)},
                      {QString(), text(item.description), &ThemeRoles::muted}};
        rows.append({{u"S/n"_s, QString::number(++n)},
                     {u"Id"_s, text(item.voucherNo)},
                     {u"Date"_s, dayOf(item.date)},
                     info,
                     {u"Amount"_s, formatting::twoDecimals(project_money::shareOf(item, projectId)),
                      entryTone(item)}});
    }
    page.addTable({{u"S/n"_s, u"Id"_s, u"Date"_s, u"Info"_s, u"Amount"_s}, {1, 1, 2, 4, 2}, rows});
}

} // namespace

ProjectDetailView::ProjectDetailView(bool small, QWidget *parent)
    : DetailPage(QString(), parent)
    , m_controller(controller<ProjectDetailController>())
{
    setObjectName(small ? u"projectDetailSmall"_s : u"projectDetail"_s);
    ProjectDetailController *c = m_controller;
    setDefaultFocus(this);
    bindRecord(c->detail);
    const unsigned both = bar | smallBar;
    setActions(
        {{u"Add Payment"_s, u"payments"_s, both, {}, [this, c] { c->addPaymentHandler(this); }},
         {u"Add Receipt"_s, u"receipts"_s, both, {}, [this, c] { c->addReceiptHandler(this); }},
         {u"Edit"_s, u"edit"_s, both, {}, [c] { c->editHandler(); }},
         // A small window offers no print.
         {u"Print"_s,
          u"print"_s,
          bar,
          [c] { return Guard{.hidden = !c->detail.hasLoaded()}; },
          {},
          [c] { return c->printHandler(); }}});
    connect(&c->detail, &RxBase::changed, this, [this, c] { setTitle(text(c->project().name)); });
    setTitle(text(c->project().name));
    setBuilder([this](DetailPage &page, bool isSmall) { build(page, isSmall); });
}

void ProjectDetailView::setTab(int tab)
{
    m_tab = tab;
    rebuild();
}

void ProjectDetailView::build(DetailPage &page, bool small)
{
    const ProjectDetailController *c = m_controller;
    if (!c)
        return;
    const ProjectModel &p = c->project();
    const QStringList titles =
        small ? QStringList{u"    Info    "_s, u"    Summary    "_s, u"    Transaction    "_s}
              : QStringList{u"Summary"_s, u"Transaction"_s};
    const int tab = qBound(0, m_tab, int(titles.size()) - 1);
    const auto tabs = [&page, &titles, tab, this] {
        page.addBlock(tabRow(titles, tab, [this](int chosen) { setTab(chosen); }));
    };
    if (!small) {
        // The tabs and their pane beside the project's information and client, 3 : 2.
        page.addColumns({{3,
                          [&] {
                              tabs();
                              if (tab == 0)
                                  addSummary(page, *c, false);
                              else
                                  addTransactions(page, *c, false);
                          }},
                         {2, [&] {
                              page.addFields(infoGroups(p, false));
                              addClient(page, p, u"Client Details"_s);
                          }}});
        return;
    }
    tabs();
    if (tab == 0) {
        addStages(page, p);
        page.addFields(infoGroups(p, true));
        addClient(page, p, u"Client Info"_s);
    } else if (tab == 1) {
        addSummary(page, *c, true);
    } else {
        addTransactions(page, *c, true);
    }
}

QWidget *projectDetailPage()
{
    return screenPage(
        {.permissions = {ProjectDetailController::permission.toString()},
         .large = [](QWidget *parent) { return new ProjectDetailView(false, parent); },
         .small = [](QWidget *parent) { return new ProjectDetailView(true, parent); }});
}
