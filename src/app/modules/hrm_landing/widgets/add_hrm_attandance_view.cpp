#include "app/modules/hrm_landing/widgets/add_hrm_attandance_view.h"

#include "app/core/rx.h"
#include "app/helpers/project_dropdown_search.h"
#include "app/modules/hrm_landing/controllers/add_attendance_controller.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/modules/hrm_landing/hrm_landing_acts.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/form_beside.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"

#include <QGridLayout>
#include <QPointer>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

enum Section { punches = 0, projects = 1, workForce = 2 };

// A line handler run by a button or Enter: it answers at once.
QCoro::Task<> runNow(std::function<void()> handler)
{
    handler();
    co_return;
}

CustomText *lineCell(const QString &text, int weight = 400)
{
    auto *shown = new CustomText(text, CustomText::style(13, weight, Qt::AlignLeft, 1));
    shown->setObjectName(u"lineCell"_s);
    return shown;
}

void clearGrid(QGridLayout *grid)
{
    while (QLayoutItem *item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

IconButtonV2 *tick(const QString &name, std::function<void()> tap)
{
    auto *button = new IconButtonV2({.iconColor = ThemeHelper::roles().success,
                                     .iconsize = 22,
                                     .icon = u":/assets/icons/done.svg"_s,
                                     .onTap = std::move(tap)});
    button->setObjectName(name);
    button->setToolTip(u"Add"_s);
    return button;
}

// The calendar beside the day: any day from 1900 to 2101, opened at today; the chosen one is
// written as it is typed. Cancelled, the field keeps its text.
QCoro::Task<> pickDateHandler(QPointer<QWidget> parent, QPointer<AddAttendanceController> c)
{
    const std::optional<QDate> day = co_await selectDateHandler(parent, QDate::currentDate());
    if (day && c)
        c->date.setValue(day->toString(u"dd-MM-yyyy"_s));
}

// The clock beside the punch time, opened at the current time; the chosen time is written as
// hour ":" minute without leading zeros ("9:5"), which Add Log reads like a typed one.
QCoro::Task<> selectPunchLogTimeHandler(QPointer<QWidget> parent,
                                        QPointer<AddAttendanceController> c)
{
    const std::optional<QTime> time = co_await selectTimeHandler(parent, QTime::currentTime());
    if (time && c)
        c->punchTime.setValue(QString::number(time->hour()) + u':' +
                              QString::number(time->minute()));
}

} // namespace

AddHrmAttandanceView::AddHrmAttandanceView(AddAttendanceController *c, bool small, QWidget *parent)
    : QWidget(parent)
    , m_controller(c)
    , m_small(small)
    , m_salaryLine(new CustomText(QString(), CustomText::style(14, 600)))
{
    setObjectName(u"addHrmAttandanceView"_s);
    hrm_landing::bindStaffPicker(c->staff);
    bindPicker<ProjectDropDownSearch>(c->project);
    m_form = new FormView(c->form);
    m_form->setObjectName(u"attendanceForm"_s);
    m_figures = new FormView(c->figures);
    m_figures->setObjectName(u"attendanceFigures"_s);
    m_punch = new FormView(c->punchForm);
    m_punch->setObjectName(u"punchForm"_s);
    for (FormView *form : {m_form, m_figures, m_punch}) {
        if (small)
            form->setSmallScreenLook(true);
    }
    if (!small) {
        m_form->setMaxColumns(2);
        m_figures->setMaxColumns(3);
    }
    const QPointer<AddAttendanceController> guarded(c);
    m_pickDate = ui::besideButton(
        u"pickAttendanceDate"_s, u":/assets/icons/calendar.svg"_s,
        [this, guarded] { startTask(pickDateHandler(QPointer<QWidget>(this), guarded)); });
    m_pickDate->setToolTip(u"Select Date"_s);
    ui::addBeside(m_form, &c->date, m_pickDate);
    m_pickTime =
        ui::besideButton(u"pickPunchTime"_s, u":/assets/icons/clock.svg"_s, [this, guarded] {
            startTask(selectPunchLogTimeHandler(QPointer<QWidget>(this), guarded));
        });
    m_pickTime->setToolTip(u"Select Time"_s);
    ui::addBeside(m_punch, &c->punchTime, m_pickTime);

    // The shift chips: the chosen count fills in the primary colour.
    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    for (double count : HrmLandingController::shiftMultipliers()) {
        auto *chip =
            new IconButtonV2({.title = AddAttendanceController::formatQuantity(count) + u" Shift"_s,
                              .horizontalPadding = 12,
                              .verticalPadding = 12,
                              .onTap = [guarded, count] {
                                  if (guarded)
                                      guarded->handleNoOfShiftChange(count);
                              }});
        chip->setObjectName(u"shiftChip"_s);
        chip->setProperty("count", count);
        chips->addWidget(chip);
        m_chips.append(chip);
    }
    chips->addStretch(1);
    auto *chipRow = new QWidget;
    chipRow->setLayout(chips);
    auto *chipScroll = new QScrollArea;
    chipScroll->setObjectName(u"shiftChips"_s);
    chipScroll->setWidget(chipRow);
    chipScroll->setWidgetResizable(true);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setFixedHeight(70);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *shiftCaption = new CustomText(u"Shift *"_s, CustomText::style(13, 500));

    // "Punch Logs": the time to add, "Add Log", then the punches.
    m_addLog = new IconButtonV2({.title = u"Add Log"_s, .onTap = [guarded] {
                                     if (guarded)
                                         guarded->addPunchLogHandler();
                                 }});
    m_addLog->setObjectName(u"addLog"_s);
    m_punch->setSubmitAction(ActionBinding::forHandler(m_punch, c, [guarded] {
        return runNow([guarded] {
            if (guarded)
                guarded->addPunchLogHandler();
        });
    }));
    QList<QWidget *> punchParts;
    if (small)
        punchParts = {m_punch, ui::widget(ui::row({ui::stretch(), m_addLog}))};
    else
        punchParts = {ui::widget(
            ui::row({ui::Item(m_punch).grow(1), ui::aligned(m_addLog, Qt::AlignBottom)}))};

    const auto table = [this](QList<int> stretches) {
        auto *host = new QWidget;
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(6);
        for (int column = 0; column < int(stretches.size()); ++column)
            grid->setColumnStretch(column, stretches[column]);
        ui::setLayout(host, grid, QMargins(4, 4, 4, 4));
        m_tables.append(grid);
        return ui::bordered(host);
    };
    punchParts.append(table({1, 4, 2, 1}));

    // "Project Wise": the lines, and on a large window the row that adds one.
    QList<QWidget *> projectParts{table({1, 4, 2, 1})};
    if (!small) {
        m_project = new FormView(c->projectForm);
        m_project->setObjectName(u"projectLineForm"_s);
        m_project->setMaxColumns(2);
        m_addProject = tick(u"addProjectLine"_s, [guarded] {
            if (guarded)
                guarded->addProjectWiseLineHandler();
        });
        projectParts.append(ui::widget(ui::row({lineCell(u"#"_s), ui::Item(m_project).grow(1),
                                                ui::aligned(m_addProject, Qt::AlignBottom)})));
    }

    // "Work Force": the same, for the workers an agent brings.
    QList<QWidget *> workParts{table({1, 4, 2, 2, 1})};
    if (!small) {
        m_workForce = new FormView(c->workForceForm);
        m_workForce->setObjectName(u"workForceForm"_s);
        m_workForce->setMaxColumns(3);
        m_addWorkForce = tick(u"addWorkForceLine"_s, [guarded] {
            if (guarded)
                guarded->addWorkForceLineHandler();
        });
        m_workForce->setSubmitAction(ActionBinding::forHandler(m_workForce, c, [guarded] {
            return runNow([guarded] {
                if (guarded)
                    guarded->addWorkForceLineHandler();
            });
        }));
        workParts.append(ui::widget(ui::row({lineCell(u"#"_s), ui::Item(m_workForce).grow(1),
                                             ui::aligned(m_addWorkForce, Qt::AlignBottom)})));
    }

    m_sections = {new CustomExpansionTile(u"Punch Logs"_s, punchParts,
                                          u"Staff Punch Logs / In and Out Info"_s),
                  new CustomExpansionTile(u"Project Wise"_s, projectParts,
                                          u"Tag Salary To Multiple Projects"_s),
                  new CustomExpansionTile(u"Work Force"_s, workParts,
                                          u"Add Detailed Work Force Data For Agenets"_s,
                                          c->isAgent())};
    m_sections[punches]->setObjectName(u"punchLogs"_s);
    m_sections[projects]->setObjectName(u"projectWise"_s);
    m_sections[workForce]->setObjectName(u"workForce"_s);

    m_salaryLine->setObjectName(u"salaryLine"_s);
    CustomText::Style line = CustomText::style(14, 600);
    line.color = ThemeHelper::roles().primary;
    m_salaryLine->setStyle(line);

    ui::setLayout(
        this,
        ui::column({m_form, shiftCaption, chipScroll, m_figures, m_salaryLine, m_sections[punches],
                    m_sections[projects], m_sections[workForce], ui::stretch()},
                   ui::space::normal),
        QMargins(12, 12, 12, 12));

    rx::observe(this, {&c->attendanceModel, &c->finalSalary}, [this] { follow(); });
    follow();
}

IconButtonV2 *AddHrmAttandanceView::chip(double count) const
{
    for (IconButtonV2 *chip : m_chips) {
        if (qFuzzyCompare(chip->property("count").toDouble(), count))
            return chip;
    }
    return nullptr;
}

std::optional<double> AddHrmAttandanceView::chosenChip() const
{
    const std::optional<double> &shifts = m_controller->attendanceModel().noOfShifts;
    if (!shifts || !chip(*shifts))
        return std::nullopt;
    return *shifts;
}

QString AddHrmAttandanceView::salaryLine() const
{
    return m_salaryLine->isVisible() || !m_salaryLine->text().isEmpty() ? m_salaryLine->text()
                                                                        : QString();
}

QStringList AddHrmAttandanceView::rows(int section) const
{
    QStringList out;
    QGridLayout *grid = m_tables.value(section);
    if (!grid)
        return out;
    for (int row = 1; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column + 1 < grid->columnCount(); ++column) {
            QLayoutItem *item = grid->itemAtPosition(row, column);
            if (auto *text = item ? qobject_cast<CustomText *>(item->widget()) : nullptr)
                cells.append(text->text());
        }
        if (!cells.isEmpty())
            out.append(cells.join(u'|'));
    }
    return out;
}

void AddHrmAttandanceView::follow()
{
    AddAttendanceController *c = m_controller;
    const HrmAttendanceModel &m = c->attendanceModel();
    const std::optional<double> chosen = m.noOfShifts;
    const ThemeRoles roles = ThemeHelper::roles();
    for (IconButtonV2 *chip : m_chips) {
        const bool on = chosen && qFuzzyCompare(chip->property("count").toDouble(), *chosen);
        chip->setColors(on ? roles.primary : QColor(), on ? roles.onPrimary : QColor());
        chip->setFixedWidth(on ? 110 : 90);
    }
    const QString first = m.user ? m.user->firstName.value_or(QString()) : QString();
    const QString total = formatting::twoDecimals(c->finalSalary());
    QString line;
    if (!first.isEmpty())
        line = m_small ? QString(first + u"'s Average Salary For The Day is "_s + total)
                       : QString(u"Total Salary For "_s + first + u" is "_s + total);
    m_salaryLine->setText(line);
    m_salaryLine->setVisible(!first.isEmpty());
    m_sections[workForce]->setSectionEnabled(c->isAgent());
    rebuildTables();
}

void AddHrmAttandanceView::rebuildTables()
{
    AddAttendanceController *c = m_controller;
    const HrmAttendanceModel &m = c->attendanceModel();
    const QPointer<AddAttendanceController> guarded(c);
    const auto heading = [](QGridLayout *grid, const QStringList &titles) {
        for (int column = 0; column < int(titles.size()); ++column)
            grid->addWidget(lineCell(titles[column], 600), 0, column);
        auto *bin = new IconButtonV2({.iconColor = ThemeHelper::roles().warning,
                                      .icon = u":/assets/icons/delete.svg"_s,
                                      .showBorder = false});
        bin->setFocusPolicy(Qt::NoFocus);
        bin->setAttribute(Qt::WA_TransparentForMouseEvents);
        grid->addWidget(bin, 0, int(titles.size()));
    };
    const auto removeButton = [guarded](std::function<void(AddAttendanceController *)> remove) {
        auto *button = new IconButtonV2({.iconColor = ThemeHelper::roles().warning,
                                         .iconsize = 18,
                                         .icon = u":/assets/icons/minus.svg"_s,
                                         .showBorder = false,
                                         .onTap = [guarded, remove] {
                                             if (guarded)
                                                 remove(guarded.data());
                                         }});
        button->setObjectName(u"removeLine"_s);
        button->setToolTip(u"Remove"_s);
        return button;
    };

    QGridLayout *punchGrid = m_tables[punches];
    clearGrid(punchGrid);
    heading(punchGrid, {u"S/n"_s, u"Time"_s, u"Event"_s});
    for (qsizetype i = 0; i < m.punchLines.size(); ++i) {
        const HrmAttendancePunchModel &p = m.punchLines[i];
        const int row = int(i) + 1;
        punchGrid->addWidget(lineCell(QString::number(row)), row, 0);
        punchGrid->addWidget(
            lineCell(p.date.dateTime().toLocalTime().toString(u"dd-MM-yyyy HH:mm"_s)), row, 1);
        punchGrid->addWidget(lineCell(p.type.value_or(QString())), row, 2);
        punchGrid->addWidget(
            removeButton([i](AddAttendanceController *a) { a->removePunchLineHandler(i); }), row,
            3);
    }

    QGridLayout *projectGrid = m_tables[projects];
    clearGrid(projectGrid);
    heading(projectGrid, {u"S/n"_s, u"Project"_s, u"Amount"_s});
    for (qsizetype i = 0; i < m.projectLines.size(); ++i) {
        const hrm_attendance_model::ProjectLine &line = m.projectLines[i];
        const int row = int(i) + 1;
        projectGrid->addWidget(lineCell(QString::number(row)), row, 0);
        projectGrid->addWidget(
            lineCell(line.project ? line.project->name.value_or(QString()) : QString()), row, 1);
        projectGrid->addWidget(lineCell(formatting::twoDecimals(line.amount.value_or(0.0))), row,
                               2);
        projectGrid->addWidget(
            removeButton([i](AddAttendanceController *a) { a->removeProjectLineHandler(i); }), row,
            3);
    }

    QGridLayout *workGrid = m_tables[workForce];
    clearGrid(workGrid);
    heading(workGrid, {u"S/n"_s, u"Title"_s, u"No Of Employee"_s, u"Wage"_s});
    for (qsizetype i = 0; i < m.workForceLines.size(); ++i) {
        const hrm_attendance_model::WorkForceLine &line = m.workForceLines[i];
        const int row = int(i) + 1;
        workGrid->addWidget(lineCell(QString::number(row)), row, 0);
        workGrid->addWidget(lineCell(line.title.value_or(QString())), row, 1);
        workGrid->addWidget(lineCell(QString::number(line.noOfEmployees.value_or(0))), row, 2);
        workGrid->addWidget(lineCell(formatting::twoDecimals(line.averageSalary.value_or(0.0))),
                            row, 3);
        workGrid->addWidget(
            removeButton([i](AddAttendanceController *a) { a->removeWorkFoceLineHandler(i); }), row,
            4);
    }
}

void add_attendance::openSheet(const std::optional<HrmAttendanceModel> &record, QWidget *context,
                               std::function<void()> saved)
{
    auto *holder = new QWidget;
    holder->setObjectName(u"attendanceSheet"_s);
    auto *c = new AddAttendanceController(holder);
    if (record)
        c->setEditDataHandler(*record);
    const bool small = isMobileScreen(CustomDialogue::hostWindow(context));
    auto *view = new AddHrmAttandanceView(c, small);
    ui::setLayout(holder, ui::column({ui::Item(ui::scrolling(view)).grow(1)}, 0));
    DialogFrame::show(
        c->title(), holder, [c] { return c->saveHandler(); },
        {.dismissible = false, .then = std::move(saved), .dockedRight = true}, context);
    // A press beside the sheet keeps it (a day's punches are easily lost so); Esc leaves it as
    // Cancel does: nothing is sent and nothing of the list's day has changed.
    dialog_keys::onEscape(holder, [holder] { ui::closeSurface(holder); });
    if (QWidget *first = view->formView()->firstInput())
        first->setFocus();
}
