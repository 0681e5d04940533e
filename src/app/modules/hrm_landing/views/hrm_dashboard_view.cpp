#include "app/modules/hrm_landing/views/hrm_dashboard_view.h"

#include "app/core/rx.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/modules/hrm_landing/hrm_landing_acts.h"
#include "app/modules/hrm_landing/widgets/pie_chart_hrm.h"
#include "app/theme/hrm_tones.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dashboard_card_hrm.h"
#include "app/widgets/dashboard_widget_wrapper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tile_grid.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int rowHeight = 52;

QString fullName(const std::optional<HrmUserModel> &user)
{
    if (!user)
        return {};
    return QString(user->firstName.value_or(QString()) + u' ' + user->lastName.value_or(QString()))
        .trimmed();
}

QString phoneOf(const std::optional<HrmUserModel> &user)
{
    return user && user->phone ? QString::number(*user->phone) : QString();
}

QString clockTime(const std::optional<DateTimeValue> &moment)
{
    return moment && moment->isValid()
               ? formatting::date(moment->dateTime().toLocalTime(), u"hh:mm a")
               : u"N/A"_s;
}

CustomText *cell(const QString &text, int size = 13, int weight = 400)
{
    return new CustomText(text,
                          CustomText::style(size, weight, Qt::AlignLeft | Qt::AlignVCenter, 1));
}

CustomText *muted(const QString &text)
{
    CustomText::Style style = CustomText::style(13, 400, Qt::AlignCenter);
    style.color = ThemeHelper::roles().muted;
    return new CustomText(text, style);
}

// A status on a tint of its colour.
QWidget *chip(const QString &text, const QColor &colour, double tint)
{
    QColor fill = colour;
    fill.setAlphaF(float(tint));
    auto *box = ui::roundedFill([fill] { return fill; }, 5);
    CustomText::Style style = CustomText::style(12, 500, Qt::AlignCenter, 1);
    style.color = colour;
    auto *label = new CustomText(text, style);
    label->setObjectName(u"hrmChip"_s);
    ui::setLayout(box, ui::row({label}), QMargins(8, 3, 8, 3));
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return box;
}

QWidget *statusChip(const HrmAttendanceModel &record)
{
    const bool done = record.isCompleted.value_or(false);
    return chip(done ? u"Completed"_s : u"Pending"_s,
                done ? ThemeHelper::roles().success : ThemeHelper::roles().danger, 0.1);
}

QWidget *absentChip()
{
    return chip(u"Absent"_s, ThemeHelper::roles().warning, 0.2);
}

// A table's row: the cells in their shares of the width, a hairline under it.
QWidget *tableRow(std::initializer_list<std::pair<QWidget *, int>> cells)
{
    auto *row = new QWidget;
    auto *cellsRow = new QHBoxLayout;
    cellsRow->setSpacing(8);
    for (const auto &[widget, share] : cells)
        cellsRow->addWidget(widget, share);
    auto *line = ui::roundedFill([] { return QColor::fromRgba(HrmTone::rowLine); }, 0);
    line->setFixedHeight(1);
    ui::setLayout(row, ui::column({ui::Item(cellsRow).grow(1), line}, 0), QMargins(8, 0, 8, 0));
    return row;
}

QWidget *named(const QString &name, qreal diameter = 30)
{
    return ui::widget(ui::row({AvatharHelper::getAvatharCustomSize(name, diameter, 10),
                               ui::Item(cell(name, 13, 500)).grow(1)},
                              8));
}

QWidget *heading(const QStringList &titles, const QList<int> &shares)
{
    auto *row = new QWidget;
    auto *cells = new QHBoxLayout;
    cells->setSpacing(8);
    for (qsizetype i = 0; i < titles.size(); ++i)
        cells->addWidget(cell(titles[i], 13, 600), shares[i]);
    ui::setLayout(row, cells, QMargins(8, 6, 8, 6));
    return row;
}

QWidget *noData(const QString &text)
{
    auto *picture = new SvgPicture(u":/assets/svg/no_activity.svg"_s, QSize(120, 90));
    return ui::widget(ui::column(
        {ui::stretch(), ui::aligned(picture, Qt::AlignCenter), muted(text), ui::stretch()}));
}

// One row or card per record; only those in view are made.
TileGrid *rows(int height)
{
    auto *grid = new TileGrid;
    grid->setColumns(1);
    grid->setSpacing(0);
    grid->setRowHeight([height](qsizetype) { return height; });
    return grid;
}

QWidget *labelled(const QString &label, const QString &value)
{
    return ui::widget(ui::row({cell(label, 13, 500), ui::stretch(), cell(value)}, 8));
}

QWidget *smallCard(QWidget *head, std::initializer_list<std::pair<QString, QString>> lines)
{
    auto *card = new QFrame;
    setThemeRole(card, u"card"_s);
    auto *column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(head);
    for (const auto &[label, value] : lines)
        column->addWidget(labelled(label, value));
    ui::setLayout(card, column, QMargins(10, 8, 10, 8));
    return ui::widget(ui::column({card}, 0), QMargins(0, 0, 0, 10));
}

QWidget *trailingButton(const QString &title, std::function<void()> onTap)
{
    auto *button = new IconButtonV2({.title = title, .onTap = std::move(onTap)});
    button->setObjectName(u"hrmPanel:"_s + title);
    return button;
}

} // namespace

HrmDashBoardView::HrmDashBoardView(HrmLandingController *controller, bool small, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_present(rows(small ? 170 : rowHeight))
    , m_absent(rows(small ? 110 : rowHeight))
    , m_presentPages(new QStackedWidget)
    , m_absentPages(new QStackedWidget)
    , m_strengthPages(new QStackedWidget)
    , m_pie(new PieChartHrm)
{
    setObjectName(u"hrmDashboard"_s);
    const QList<std::tuple<QString, QRgb, QString>> figures{
        {u"Total Employee"_s, HrmTone::employees, u"users"_s},
        {u"Total Present"_s, HrmTone::present, u"verified"_s},
        {u"Total Absent"_s, HrmTone::absent, u"person"_s},
        {small ? u"Totel Leave"_s : u"Total Leave"_s, HrmTone::leave, u"calendar"_s}};
    for (const auto &[title, tone, icon] : figures) {
        const QString caption = title == u"Total Employee"_s ? u"For All Time"_s : u"For Today"_s;
        const QString path = u":/assets/icons/"_s + icon + u".svg"_s;
        if (small)
            m_cards.append(
                new DashboardCardHrmMobile(title, u"0"_s, QColor::fromRgba(tone), path, caption));
        else
            m_cards.append(
                new DashboardCardHrm(title, QColor::fromRgba(tone), path, u"0"_s, caption));
    }

    const QPointer<HrmLandingController> c(controller);
    m_present->follow<HrmAttendanceModel>(
        controller->present,
        [small](const HrmAttendanceModel &r, qsizetype) -> QWidget * {
            const QString name = fullName(r.user);
            const QString uid = r.user ? r.user->uId.value_or(QString()) : QString();
            if (small) {
                auto *head =
                    ui::widget(ui::row({AvatharHelper::getAvatharCustomSize(name, 36, 12),
                                        ui::Item(cell(name, 15, 500)).grow(1), statusChip(r)},
                                       8));
                return smallCard(head, {{u"ID"_s, uid},
                                        {u"Phone No"_s, phoneOf(r.user)},
                                        {u"Check In"_s, clockTime(r.punchInTime)},
                                        {u"Check Out"_s, clockTime(r.punchOutTime)}});
            }
            return tableRow({{named(name, 30), 4},
                             {cell(uid), 2},
                             {cell(phoneOf(r.user)), 2},
                             {cell(clockTime(r.punchInTime)), 2},
                             {cell(clockTime(r.punchOutTime)), 2},
                             {ui::widget(ui::row({statusChip(r), ui::stretch()}, 0)), 2}});
        },
        TileGrid::Rebuild::onEveryChange);
    m_absent->follow<HrmUserModel>(
        controller->absentStaff,
        [small](const HrmUserModel &m, qsizetype index) -> QWidget * {
            const QString name =
                QString(m.firstName.value_or(QString()) + u' ' + m.lastName.value_or(QString()))
                    .trimmed();
            const QString phone = m.phone ? QString::number(*m.phone) : QString();
            if (small) {
                auto *head =
                    ui::widget(ui::row({AvatharHelper::getAvatharCustomSize(name, 36, 12),
                                        ui::Item(cell(name, 15, 500)).grow(1), absentChip()},
                                       8));
                return smallCard(head,
                                 {{u"ID"_s, m.uId.value_or(QString())}, {u"Phone No"_s, phone}});
            }
            return tableRow({{cell(QString::number(index + 1)), 1},
                             {named(name), 3},
                             {cell(phone), 2},
                             {ui::widget(ui::row({absentChip(), ui::stretch()}, 0)), 2}});
        },
        TileGrid::Rebuild::onEveryChange);

    auto *presentTable =
        small ? static_cast<QWidget *>(m_present)
              : ui::widget(ui::column({heading({u"Name"_s, u"ID"_s, u"Phone No"_s, u"Check In"_s,
                                                u"Check Out"_s, u"Status"_s},
                                               {4, 2, 2, 2, 2, 2}),
                                       ui::Item(m_present).grow(1)},
                                      0));
    auto *absentTable =
        small ? static_cast<QWidget *>(m_absent)
              : ui::widget(ui::column(
                    {heading({u"S/N"_s, u"Name"_s, u"Phone No"_s, u"Status"_s}, {1, 3, 2, 2}),
                     ui::Item(m_absent).grow(1)},
                    0));
    m_presentPages->addWidget(noData(u"As of today, no present employees have been found yet."_s));
    m_presentPages->addWidget(presentTable);
    m_absentPages->addWidget(noData(u"As of today, no absent have been found yet."_s));
    m_absentPages->addWidget(absentTable);
    m_strengthPages->addWidget(muted(u"No data found"_s));
    m_strengthPages->addWidget(m_pie);

    const auto viewAll = [c] {
        if (c)
            c->selectTab(HrmLandingController::attendance);
    };
    QWidget *presentTrailing =
        small ? trailingButton(u"View All"_s, viewAll)
              : ui::widget(ui::row(
                    {trailingButton(u"New Staff"_s, [this] { hrm_landing::newStaff(this); }),
                     trailingButton(u"View All"_s, viewAll)},
                    ui::space::tight));
    const int panelHeight = small ? 360 : 380;
    auto *presentPanel = new DashboardWidgetWrapper(u"Employee's Present"_s, presentTrailing,
                                                    m_presentPages, panelHeight);
    auto *strengthPanel =
        new DashboardWidgetWrapper(u"Strength"_s, DashboardWidgetWrapper::emptyTrailing(30),
                                   m_strengthPages, small ? 280 : panelHeight);
    auto *absentPanel = new DashboardWidgetWrapper(u"Employee's Absent"_s,
                                                   DashboardWidgetWrapper::emptyTrailing(30),
                                                   m_absentPages, panelHeight);
    auto *leavePanel = new DashboardWidgetWrapper(
        u"Employee's Leave"_s, DashboardWidgetWrapper::emptyTrailing(30),
        noData(u"As of today, no leaves have been found yet."_s), small ? 240 : panelHeight);

    auto *content = new QWidget;
    if (small) {
        auto *grid = new QGridLayout;
        grid->setSpacing(10);
        for (int i = 0; i < m_cards.size(); ++i) {
            m_cards[i]->setMinimumHeight(120);
            grid->addWidget(m_cards[i], i / 2, i % 2);
        }
        ui::setLayout(
            content,
            ui::column({grid, presentPanel, strengthPanel, absentPanel, leavePanel, ui::stretch()},
                       20),
            QMargins(10, 10, 10, 10));
    } else {
        auto *cardsRow = new QHBoxLayout;
        cardsRow->setSpacing(20);
        for (DashboardCardHrm *card : m_cards) {
            card->setFixedHeight(150);
            cardsRow->addWidget(card, 1);
        }
        ui::setLayout(
            content,
            ui::column(
                {cardsRow,
                 ui::row({ui::Item(presentPanel).grow(3), ui::Item(strengthPanel).grow(1)}, 15),
                 ui::row({ui::Item(absentPanel).grow(1), ui::Item(leavePanel).grow(1)}, 15),
                 ui::stretch()},
                15),
            QMargins(15, 15, 15, 15));
    }
    auto *scroll = ui::scrolling(content);
    ui::setLayout(this, ui::column({scroll}, 0));

    rx::observe(
        this,
        {&controller->stats, &controller->present, &controller->absentStaff, &controller->staffs},
        [this] { refresh(); });
    refresh();
}

bool HrmDashBoardView::showsPresent() const
{
    return m_presentPages->currentIndex() == 1;
}

bool HrmDashBoardView::showsAbsent() const
{
    return m_absentPages->currentIndex() == 1;
}

bool HrmDashBoardView::showsPie() const
{
    return m_strengthPages->currentIndex() == 1;
}

void HrmDashBoardView::refresh()
{
    const AttendanceStats &stats = m_controller->stats();
    m_cards[0]->setValue(QString::number(m_controller->staffs.totalDocs()));
    m_cards[1]->setValue(QString::number(m_controller->totalPresent()));
    m_cards[2]->setValue(QString::number(m_controller->absentStaff.size()));
    m_cards[3]->setValue(u"0"_s);
    m_presentPages->setCurrentIndex(m_controller->present.isEmpty() ? 0 : 1);
    m_absentPages->setCurrentIndex(m_controller->absentStaff.isEmpty() ? 0 : 1);
    m_strengthPages->setCurrentIndex(stats.total == 0 ? 0 : 1);
    m_pie->setStats(stats);
}
