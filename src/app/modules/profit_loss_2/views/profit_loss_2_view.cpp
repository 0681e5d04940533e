#include "app/modules/profit_loss_2/views/profit_loss_2_view.h"

#include "app/helpers/statement_filter.h"
#include "app/modules/profit_loss_2/controllers/profit_loss_2_controller.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/statement_table.h"

#include <QPointer>
#include <QScrollArea>

using namespace Qt::StringLiterals;
using profit_loss::Section;

namespace {

constexpr Section order[] = {Section::purchases, Section::expenses, Section::sales,
                             Section::indirectIncome, Section::inventory};

QList<int> weightsOf(Section section)
{
    return section == Section::purchases || section == Section::sales ? QList<int>{3, 2}
                                                                      : QList<int>{1, 2};
}

// One figure of the summary on its own tint: green above zero, orange otherwise.
QWidget *summaryLine(const profit_loss::SummaryLine &line, bool stacked)
{
    const QColor ink = line.value > 0 ? profit_loss::green() : profit_loss::orange();
    auto *box = new QWidget;
    box->setObjectName(u"summaryLine"_s);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, ThemeHelper::withOpacity(ink, 0.1));
    box->setPalette(palette);
    const auto label = [ink](const QString &text, int size, int weight, int lines = 0) {
        CustomText::Style style = CustomText::style(size, weight, Qt::AlignLeft, lines);
        style.color = ink;
        return new CustomText(text, style);
    };
    CustomText *title = label(line.title, 15, 600);
    CustomText *caption = label(line.caption, 12, 400, stacked ? 2 : 0);
    CustomText *value = label(ProfitLoss2Controller::amountText(line.value), 15, 600);
    if (stacked)
        ui::setLayout(box, ui::column({ui::row({title, ui::stretch(), value}), caption}, 4),
                      QMargins(12, 10, 12, 10));
    else
        ui::setLayout(
            box,
            ui::row({ui::Item(title).grow(1), ui::Item(caption).grow(2), ui::Item(value).grow(2)}),
            QMargins(12, 10, 12, 10));
    return box;
}

} // namespace

ProfitLoss2View::ProfitLoss2View(bool small, QWidget *parent)
    : ScreenBase(u"Profit and Loss V2"_s, parent)
    , m_small(small)
{
    auto *c = controller<ProfitLoss2Controller>();
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPointer guarded(c);
    if (small)
        addAction(u"Refresh"_s, u"refresh"_s,
                  [guarded] {
                      if (guarded)
                          guarded->getReports();
                  },
                  {.ownButton = true});
    addAction(u"Print PDF"_s, u"pdf"_s, [this] { startTask(printPdf()); }, {.ownButton = true});
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});

    for (int i = 0; i < 5; ++i) {
        auto *table = new StatementTable({u"Name"_s, u"Amount"_s}, weightsOf(order[i]));
        table->setFitToRows(true);
        table->setObjectName(u"section%1"_s.arg(i));
        connect(table, &QAbstractItemView::clicked, this, [this, i](const QModelIndex &at) {
            if (at.column() == 0)
                openLedger(i, at.row());
        });
        m_tables.append(table);
    }
    const auto panel = [this](int i, const QString &title, const QString &caption) {
        ContainerWrapper::Options options;
        options.title = title;
        options.subTitle = caption;
        options.isSubTitleBadge = false;
        return new ContainerWrapper(m_tables[i], options);
    };
    m_summary = new QWidget;
    auto *page = new QWidget;
    if (small) {
        const QStringList titles{u"Purchases"_s, u"Expenses"_s, u"Sales"_s, u"Other Income"_s,
                                 u"Inventory"_s};
        // The order of the tiles: purchases, sales, expenses, other income, inventory.
        auto *column = ui::column({}, 8);
        for (int i : {0, 2, 1, 3, 4}) {
            auto *tile = new CustomExpansionTile(titles[i], {m_tables[i]});
            tile->setObjectName(titles[i]);
            m_tiles.append(tile);
            column->addWidget(tile);
        }
        // Kept in the sections' order, as the tables are.
        std::swap(m_tiles[1], m_tiles[2]);
        column->addWidget(ui::divider());
        column->addWidget(m_summary);
        column->addStretch();
        ui::setLayout(page, column, QMargins(0, 0, 0, 0));
    } else {
        auto *left =
            ui::column({panel(0, u"Purchases / Direct Expenses"_s,
                              u"Total Purchase Value and Direct Expenses"_s),
                        panel(1, u"Expenses"_s,
                              u"All Expense Payments, Expense Purchases, Sale Discounts, etc."_s),
                        ui::stretch()});
        auto *right = ui::column(
            {panel(2, u"Sales / Direct Income"_s, u"Total Sales Value"_s),
             panel(3, u"Indirect Income"_s, u"The Total Income Received Other Than Sales"_s),
             panel(4, u"Inventory"_s, u"The Inventory Value"_s), ui::stretch()});
        ui::setLayout(page,
                      ui::column({ui::row({ui::Item(left).grow(1), ui::Item(right).grow(1)}),
                                  new CustomText(u"Profit & Loss"_s, CustomText::style(16, 500)),
                                  m_summary, ui::stretch()}));
    }
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    setBody(ui::widget(ui::column({scroll}, 0), ui::pagePadding(this)));

    connect(&c->profitLossReport, &RxBase::changed, this, [this] { showReport(); });
    connect(&c->profitLossReport.isLoading, &RxBase::changed, this, [this] {
        if (controller<ProfitLoss2Controller>()->profitLossReport.isLoading())
            showLoading();
        else
            showContent();
    });
    showReport();
    c->loadOnce();
}

void ProfitLoss2View::showReport()
{
    auto *c = controller<ProfitLoss2Controller>();
    for (int i = 0; i < 5; ++i) {
        QList<StatementRow> rows;
        for (const profit_loss::SectionLine &line : c->section(order[i]))
            rows.append({{line.name, line.amount},
                         StatementRow::Kind::account,
                         line.nameColour,
                         line.amountColour});
        m_tables[i]->setRows(std::move(rows));
    }
    delete m_summary->layout();
    qDeleteAll(m_summary->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    auto *lines = ui::column({}, 6);
    for (const profit_loss::SummaryLine &line : c->summary(!m_small))
        lines->addWidget(summaryLine(line, m_small));
    ui::setLayout(m_summary, lines);
}

QList<QStringList> ProfitLoss2View::summaryShown() const
{
    QList<QStringList> shown;
    for (QWidget *line : m_summary->findChildren<QWidget *>(u"summaryLine"_s)) {
        QStringList texts;
        for (CustomText *t : line->findChildren<CustomText *>())
            texts.append(t->text());
        shown.append(texts);
    }
    return shown;
}

QList<QColor> ProfitLoss2View::summaryColours() const
{
    QList<QColor> colours;
    for (QWidget *line : m_summary->findChildren<QWidget *>(u"summaryLine"_s))
        colours.append(line->findChild<CustomText *>()->textColor());
    return colours;
}

bool ProfitLoss2View::openLedger(int table, int row)
{
    if (table < 0 || table >= 5)
        return false;
    const QList<profit_loss::SectionLine> lines =
        controller<ProfitLoss2Controller>()->section(order[table]);
    if (row < 0 || row >= lines.size())
        return false;
    const auto &ledger = lines[row].ledger;
    return ledger && PageStack::push(routes::ledger, {.account = *ledger});
}

QCoro::Task<> ProfitLoss2View::printPdf()
{
    return previewStatement(this, controller<ProfitLoss2Controller>()->generatePdf(),
                            u"Profit and Loss V2"_s);
}

CustomDialogue *ProfitLoss2View::openFilterMenuHandler()
{
    auto *c = controller<ProfitLoss2Controller>();
    return openStatementFilterSheet(
        c, {.onFilter = [c] { c->getReports(); }, .onReset = [c] { c->resetHandler(); }}, this);
}
