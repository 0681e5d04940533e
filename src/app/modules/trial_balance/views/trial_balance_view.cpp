#include "app/modules/trial_balance/views/trial_balance_view.h"

#include "app/helpers/multi_location_helper.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/modules/trial_balance/controllers/trial_balance_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/date_periods.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/selection_chips.h"
#include "app/widgets/statement_table.h"

#include <QHBoxLayout>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

CustomText *caption(const QString &text, int size, int weight, QColor colour = {})
{
    CustomText::Style style = CustomText::style(size, weight, Qt::AlignLeft, 3);
    style.color = colour;
    return new CustomText(text, style);
}

// "Date:" then the range in grey while both dates are set; it follows each choice.
QWidget *dateLine(TrialBalanceController *c)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption(u"Date:"_s, 15, 400));
    CustomText *range = caption(c->dateRangeText(), 13, 400, ThemeHelper::roles().muted);
    range->setObjectName(u"dateRange"_s);
    row->addWidget(range, 1);
    const auto redraw = [c, range] { range->setText(c->dateRangeText()); };
    QObject::connect(&c->fromDate, &RxBase::changed, range, redraw);
    QObject::connect(&c->toDate, &RxBase::changed, range, redraw);
    return line;
}

} // namespace

TrialBalanceView::TrialBalanceView(QWidget *parent)
    : ScreenBase(u"Trial Balance"_s, parent)
    , m_table(new StatementTable({u"Particulars"_s, u"Debit"_s, u"Credit"_s}, {4, 2, 2}))
    , m_expanded(nullptr)
{
    auto *c = controller<TrialBalanceController>();
    m_table->setObjectName(u"TrialBalanceTable"_s);
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});
    QPointer guarded(c);
    addAction(u"Excel"_s, u"excel"_s,
              [this, guarded] {
                  if (guarded)
                      startTask(guarded->exportExcel(exportHelper));
              },
              {.ownButton = true});
    addAction(u"Print PDF"_s, u"pdf"_s, [this] { startTask(printPdf()); }, {.ownButton = true});
    m_expanded = new CustomToggleButton(u"Expanded View"_s, c->isExpanded(), [guarded](bool on) {
        if (guarded)
            guarded->isExpanded = on;
    });
    m_expanded->setObjectName(u"expandedView"_s);
    addTrailing(m_expanded);

    setBody(ui::widget(ui::column({ui::bordered(m_table)}, 0), ui::pagePadding(this)));
    bindBusy(c->groups.isLoading);
    connect(&c->groups, &RxBase::changed, this, [this] { showGroups(); });
    connect(&c->isExpanded, &RxBase::changed, this, [this] {
        m_expanded->setValue(controller<TrialBalanceController>()->isExpanded());
        showGroups();
    });
    c->loadOnce();
    showGroups();
}

void TrialBalanceView::showGroups()
{
    m_table->setRows(controller<TrialBalanceController>()->rows());
}

QCoro::Task<> TrialBalanceView::printPdf()
{
    QPointer self(this);
    auto *c = controller<TrialBalanceController>();
    const QByteArray pdf = co_await c->generatePdf();
    // No preview when the document could not be made, as for every statement.
    if (self && !pdf.isEmpty())
        pushPdfPreview(pdf, u"Trial Balance"_s, true);
}

CustomDialogue *TrialBalanceView::openFilterMenuHandler()
{
    auto *c = controller<TrialBalanceController>();
    QPointer guarded(c);
    auto *period = new DateFilterDropDown(
        u"Select Date"_s,
        [guarded](const QString &, const QString &end) {
            if (guarded)
                guarded->chooseToDate(QDate::fromString(end, u"dd-MM-yyyy"_s));
        },
        {DatePeriod::thisWeek, DatePeriod::thisMonth, DatePeriod::last7Days, DatePeriod::last30Days,
         DatePeriod::lastMonth, DatePeriod::currentFinancialYear});
    period->setObjectName(u"period"_s);
    const QList<QWidget *> below{
        dateLine(c),
        period,
        caption(u"Only 'Date To' is considered,\nFrom Date will be start of current F.Y"_s, 13, 500,
                ThemeHelper::roles().danger),
        ui::divider(),
        ui::formRow(
            u"Locations"_s,
            new SelectionChips(u"Locations"_s, c->selectedLocations,
                               [c] { showMultiLocationFilter(c->selectedLocations, [] {}); })),
        ui::divider()};
    static const FormGroup noFields;
    return openFilterPanel(
        noFields, [c] { c->getData(); }, [c] { c->resetHandler(); }, this, below);
}
