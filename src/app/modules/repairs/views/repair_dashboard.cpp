#include "app/modules/repairs/views/repair_dashboard.h"

#include "app/core/container.h"
#include "app/helpers/repair_helpers.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/modules/repairs/controllers/repair_dashboard_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/session/session_state.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/charts/chart_library.h"
#include "app/widgets/charts/share_pie.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dashboard_widget_wrapper.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/tap_area.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QStackedLayout>

#include <QScrollArea>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QColor statusColour(const QString &status)
{
    const auto *statuses = Container::find<RepairStatusController>();
    return RepairHelpers().getIndicatorColor(status, statuses ? statuses->repairStatusList()
                                                              : QList<RepairStatusModel>{});
}

CustomText *text(const QString &value, int size, int weight, const QColor &colour = {},
                 Qt::Alignment alignment = Qt::AlignLeft)
{
    CustomText::Style style = CustomText::style(size, weight, alignment);
    if (colour.isValid())
        style.color = colour;
    return new CustomText(value, style);
}

QWidget *centred(const QString &value, const QString &name)
{
    auto *box = new QWidget;
    auto *t = text(value, 14, 500, {}, Qt::AlignCenter);
    t->setObjectName(name);
    ui::setLayout(box, ui::column({ui::stretch(), t, ui::stretch()}));
    return box;
}

void clear(QGridLayout *grid)
{
    while (QLayoutItem *item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// One status: its name over its count, in its colour on a face of that colour at 10 %.
QWidget *statusCard(const QString &status, const QString &count, std::function<void()> tap)
{
    const QColor tone = statusColour(status);
    QColor face = tone;
    face.setAlphaF(0.1);
    auto *inner = ui::roundedFill([face] { return face; }, 10);
    auto *name = text(status, 14, 500, tone);
    name->setObjectName(u"statusCardName"_s);
    auto *figure = text(count, 26, 700, tone);
    figure->setObjectName(u"statusCardCount"_s);
    ui::setLayout(inner, ui::column({name, ui::stretch(), figure}, 4), {14, 12, 14, 12});
    auto *card = new TapArea;
    card->setObjectName(u"repairStatusCard"_s);
    ui::setLayout(card, ui::column({ui::bordered(inner, [tone] { return tone; })}));
    card->setFixedHeight(100);
    card->setMinimumWidth(150);
    card->setCursor(Qt::PointingHandCursor);
    QObject::connect(card, &TapArea::tapped, card, [tap] { tap(); });
    return card;
}

QWidget *staffCard(const RepairDashboardController::Staff &staff, bool small)
{
    auto *column = ui::column({text(staff.servicer, small ? 13 : 14, 600)}, 6);
    column->addWidget(ui::divider());
    for (const auto &[status, count] : staff.counts) {
        auto *row = ui::row({text(status, 12, 400, ThemeHelper::roles().muted)});
        row->addStretch(1);
        row->addWidget(text(count, 12, 600));
        column->addLayout(row);
    }
    auto *card = new QFrame;
    setThemeRole(card, u"card"_s);
    card->setObjectName(u"repairStaffCard"_s);
    ui::setLayout(card, column, {12, 10, 12, 10});
    return card;
}

} // namespace

RepairDashBoard::RepairDashBoard(QWidget *parent)
    : ScreenBase(u"Dashboard"_s, parent)
    , m_cards(new QGridLayout)
    , m_staff(new QGridLayout)
    , m_days(new QStackedLayout)
    , m_shares(new QStackedLayout)
    , m_pie(new SharePie({.legendName = u"repairLegend"_s}, [](qint64 count, qint64 total) {
        // Counts are the shares in thousandths of a percent.
        return RepairDashboardController::percentText(total > 0 ? double(count) / 1000 : 0)
            .chopped(1);
    }))
{
    setObjectName(u"repairDashboard"_s);
    auto *c = controller<RepairDashboardController>();
    m_controller = c;
    // The job sheets under the dashboard's sheet show the card's sheets once it closes.
    onStatus = [c, this](const QString &status) {
        if (c && c->period())
            RepairDashboardController::statusCardHandler(Container::find<RepairsController>(),
                                                         status, *c->period());
        ui::closeSurface(this);
    };

    const SessionState *session = SessionState::instance();
    const QString name = session ? session->user().name.value_or(QString()) : QString();
    auto *greeting = text(u"Hello "_s + name + u"! \U0001F44B"_s, 18, 600);
    greeting->setObjectName(u"dashboardGreeting"_s);
    bindPeriod(c->period);
    auto *periodForm = new FormView(FormGroup{c->period});
    periodForm->setColumns(1);
    periodForm->setMaximumWidth(300);
    auto *busy = new CircularProgress(18, 2);
    busy->setObjectName(u"dashboardBusy"_s);
    const auto showBusy = [c, busy] { busy->setVisible(c->isDashboardLoading()); };
    connect(&c->isDashboardLoading, &RxBase::changed, this, showBusy);
    showBusy();
    connect(&c->period, &FieldBase::valueChanged, this, [c] {
        if (c)
            startTask(c->getDashboardData());
    });
    auto *head = ui::row({greeting}, ui::space::normal);
    head->addStretch(1);
    head->addWidget(busy, 0, Qt::AlignVCenter);
    // The period's editor shows the range under its caption.
    head->addWidget(periodForm);

    auto *cards = new QWidget;
    cards->setObjectName(u"statusCards"_s);
    m_cards->setContentsMargins(0, 0, 0, 0);
    m_cards->setSpacing(ui::space::normal);
    cards->setLayout(m_cards);

    if (const charts::Library *library = charts::library())
        m_chart = library->makeLineChart(nullptr);
    auto *days = new QWidget;
    m_days->addWidget(centred(u"No job sheet data available"_s, u"noDays"_s));
    m_days->addWidget(m_chart ? m_chart->widget() : centred(charts::missingMessage(), {}));
    days->setLayout(m_days);
    days->setMinimumHeight(280);
    auto *dayPanel = new DashboardWidgetWrapper(u"Entries (Last 7 Days)"_s, nullptr, days, 340);

    auto *shares = new QWidget;
    m_shares->addWidget(centred(u"No Status Data Available"_s, u"noShares"_s));
    m_pie->setObjectName(u"repairStatusPie"_s);
    m_shares->addWidget(m_pie);
    shares->setLayout(m_shares);
    shares->setMinimumHeight(280);
    const QString label = []() -> QString {
        const auto *list = Container::find<RepairsController>();
        const QString status =
            list && list->getFormLabels ? list->getFormLabels->status : QString();
        return (status.isEmpty() ? u"Status"_s : status) + u" Wise"_s;
    }();
    auto *sharePanel = new DashboardWidgetWrapper(label, nullptr, shares, 340);

    auto *charts = new QWidget;
    charts->setObjectName(u"dashboardCharts"_s);
    ui::setLayout(charts, ui::row({ui::Item(dayPanel).grow(2), ui::Item(sharePanel).grow(1)},
                                  ui::space::large));

    auto *staff = new QWidget;
    staff->setObjectName(u"staffCards"_s);
    m_staff->setContentsMargins(0, 0, 0, 0);
    m_staff->setSpacing(ui::space::normal);
    staff->setLayout(m_staff);
    staff->setVisible(SessionState::granted({u"View All JobSheets"_s}));

    auto *content = new QWidget;
    ui::setLayout(
        content,
        ui::column({ui::widget(head), cards, charts, staff, ui::stretch()}, ui::space::large),
        {15, 12, 15, 15});
    setBody(ui::scrolling(content));

    connect(&c->statusWiseList, &RxBase::changed, this, &RepairDashBoard::showCards);
    rx::observe(this, {&c->jobSheetData, &c->maxYAxisValue}, [this] { showDays(); });
    connect(&c->percentageWiseList, &RxBase::changed, this, &RepairDashBoard::showShares);
    connect(&c->staffWise, &RxBase::changed, this, &RepairDashBoard::showStaff);
    if (auto *theme = Container::find<ThemeConfigController>())
        connect(theme, &ThemeConfigController::themeChanged, this, [this] {
            showDays();
            showShares();
        });
    showCards();
    showDays();
    showShares();
    showStaff();
    startTask(c->getDashboardData());
}

int RepairDashBoard::cardColumns(int width)
{
    if (width < 768)
        return 2;
    return width < 1366 ? 3 : 5;
}

void RepairDashBoard::resizeEvent(QResizeEvent *event)
{
    ScreenBase::resizeEvent(event);
    if (cardColumns(window()->width()) != m_columns) {
        showCards();
        showStaff();
    }
}

void RepairDashBoard::showCards()
{
    RepairDashboardController *c = m_controller;
    if (!c)
        return;
    m_columns = cardColumns(window()->width());
    clear(m_cards);
    const QList<RepairDashboardController::StatusCount> &list = c->statusWiseList();
    if (list.isEmpty() && m_columns == 2) {
        m_cards->addWidget(text(u"No Data's Available"_s, 13, 400, ThemeHelper::roles().muted), 0,
                           0);
        return;
    }
    const QPointer<RepairDashBoard> self(this);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString status = list[i].status;
        m_cards->addWidget(statusCard(status, list[i].count,
                                      [self, status] {
                                          if (self && self->onStatus)
                                              self->onStatus(status);
                                      }),
                           int(i / m_columns), int(i % m_columns));
    }
    for (int k = 0; k < m_columns; ++k)
        m_cards->setColumnStretch(k, 1);
}

void RepairDashBoard::showDays()
{
    RepairDashboardController *c = m_controller;
    if (!c)
        return;
    const QList<RepairDashboardController::Day> &days = c->jobSheetData();
    m_days->setCurrentIndex(days.isEmpty() ? 0 : 1);
    if (!m_chart || days.isEmpty())
        return;
    charts::LineData data;
    for (qsizetype i = 0; i < days.size(); ++i) {
        data.points.append(QPointF(double(i + 1), days[i].count));
        data.tips.append(QString::number(days[i].count, 'g', 15));
        data.xLabels.append(days[i].date.isValid() ? days[i].date.toString(u"dd-MM"_s) : QString());
    }
    // A period of no entries still draws its axis from 0 to 1.
    data.yMax = c->maxYAxisValue() > 0 ? c->maxYAxisValue() : 1;
    data.yIntervals = 6;
    const ThemeRoles roles = ThemeHelper::roles();
    data.lineFrom = roles.primary;
    data.lineTo = roles.success;
    data.grid = roles.primaryTint10;
    data.border = roles.muted;
    data.text = roles.text;
    data.tipFrame = roles.primary;
    data.tipFill = roles.surface;
    m_chart->setData(data);
}

void RepairDashBoard::showShares()
{
    RepairDashboardController *c = m_controller;
    if (!c)
        return;
    const QList<RepairDashboardController::Share> &list = c->percentageWiseList();
    m_shares->setCurrentIndex(list.isEmpty() ? 0 : 1);
    QList<SharePie::Part> parts;
    for (const RepairDashboardController::Share &s : list) {
        const QString status = s.status;
        parts.append({status, qint64(std::llround(s.percentage * 1000)),
                      [status] { return statusColour(status); }});
    }
    m_pie->setParts(parts, 100000);
}

void RepairDashBoard::showStaff()
{
    RepairDashboardController *c = m_controller;
    if (!c)
        return;
    clear(m_staff);
    const bool small = window()->width() < 768;
    const int columns = small ? 2 : 4;
    const QList<RepairDashboardController::Staff> &list = c->staffWise();
    for (qsizetype i = 0; i < list.size(); ++i)
        m_staff->addWidget(staffCard(list[i], small), int(i / columns), int(i % columns));
    for (int k = 0; k < 4; ++k)
        m_staff->setColumnStretch(k, k < columns ? 1 : 0);
}

CustomDialogue *openRepairDashboard(QWidget *context)
{
    if (!Container::find<RepairDashboardController>())
        Container::put(new RepairDashboardController);
    // Behind its right; in a sheet the refusal keeps its back arrow, the sheet's only way out.
    return DialogFrame::present(
        screenPage(
            ScreenLayouts{.permissions = {u"View Repair Dashboard"_s},
                          .large = [](QWidget *parent) { return new RepairDashBoard(parent); }}),
        {.sheetAtEveryWidth = true}, context);
}
