#include "app/modules/add_project_stage_group/widgets/stage_lines_table.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/project_stages/controllers/project_stages_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/project_stage_dropdown_search.h"

#include <QLineEdit>
#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

using stage_rows::StageRow;

namespace stage_lines_table {

namespace {

QWidget *roundButton(const QString &name, const QString &icon, const QColor &fill,
                     std::function<void()> tap)
{
    IconButtonV2Options o;
    o.icon = icon;
    o.iconColor = ThemeHelper::roles().onPrimary;
    o.bgColor = fill;
    o.showBorder = false;
    o.radius = 18;
    o.onTap = std::move(tap);
    auto *button = new IconButtonV2(o);
    button->setObjectName(name);
    button->setAccessibleName(name);
    button->setFixedSize(36, 36);
    return button;
}

// S/n, the stage, then the percentage.
constexpr int percentageColumn = 2;

QWidget *serial(const QString &text)
{
    return new CustomText(text, CustomText::style(13, 500, Qt::AlignCenter));
}

SearchPicker<ProjectStageModel> *stagePicker()
{
    auto *picker = new ProjectStageDropDownSearch;
    picker->setObjectName(u"stagePicker"_s);
    picker->setSource([] {
        ProjectStagesController *stages = ProjectStagesController::ofSession();
        return stages ? stages->stages.get() : QList<ProjectStageModel>{};
    });
    return picker;
}

void lineColumns(EntryColumns<StageRow> &c, bool tasksColumn)
{
    c.widget(u"S/n"_s, [](qsizetype line) { return serial(QString::number(line + 1)); },
             {.stretch = 1});
    c.shown(tasksColumn ? u"Stage Name"_s : u"Name"_s, &stage_rows::stageName,
            {.stretch = tasksColumn ? 4 : 2, .align = Qt::AlignLeft | Qt::AlignVCenter});
    c.shown(tasksColumn ? u"Percenatge"_s : u"Percentage"_s, &stage_rows::percentageText,
            {.stretch = 2, .align = Qt::AlignCenter});
    if (tasksColumn)
        c.shown(u"Tasks"_s, &stage_rows::taskTitles,
                {.stretch = 2, .align = Qt::AlignLeft | Qt::AlignVCenter});
}

} // namespace

EntryTableBase *make(const Parts &parts, QWidget *parent)
{
    const bool tasksColumn = bool(parts.addTasks);
    RxList<StageRow> *lines = parts.lines;
    EntryColumns<StageRow> rows;
    lineColumns(rows, tasksColumn);
    rows.widget(QString(),
                [remove = parts.remove](qsizetype line) {
                    return roundButton(u"removeStage"_s, u":/assets/icons/delete.svg"_s,
                                       ThemeHelper::roles().danger,
                                       [remove, line] { remove(line); });
                },
                {.stretch = tasksColumn ? 2 : 1, .headerIcon = u":/assets/icons/more.svg"_s});

    EntryColumns<StageRow> foot;
    foot.widget(u"S/n"_s, [](qsizetype) { return serial(u"#"_s); }, {.stretch = 1});
    foot.pickerFor<ProjectStageModel>(
        tasksColumn ? u"Stage Name"_s : u"Name"_s, &stagePicker,
        [chosen = parts.chosen](qsizetype, const ProjectStageModel &stage) { chosen(stage); },
        &stage_rows::stageName, {.stretch = tasksColumn ? 4 : 2});
    // The cell keeps what is typed in it while it has the keys; a text the row changed (a
    // percentage over 100 made 100) is put back into it at once.
    auto table = std::make_shared<QPointer<EntryTableBase>>();
    foot.text(
        u"Percentage"_s, [](const StageRow &row) { return row.typed; },
        [typed = parts.typed, entry = parts.entry, table](qsizetype, const QString &text) {
            typed(text);
            const QString kept = (*entry)().typed;
            if (kept == text || !*table)
                return;
            if (auto *edit = qobject_cast<QLineEdit *>(
                    (*table)->cellInput(EntryTableBase::footLine, percentageColumn)))
                edit->setText(kept);
        },
        {.stretch = 2,
         .hint = parts.percentageHint,
         .filter = EntryTableBase::numberFilter.toString(),
         .onEnter =
             [tick = parts.tick](qsizetype) {
                 tick();
                 return true;
             },
         .note =
             [entry = parts.entry](qsizetype) {
                 const QString typed = (*entry)().typed;
                 return !typed.isEmpty() && !stage_rows::percentageOf(typed)
                            ? QStringList{u"Enter a valid number in Percentage"_s}
                            : QStringList{};
             },
         .noteRole = &ThemeRoles::danger});
    if (tasksColumn)
        foot.widget(QString(),
                    [add = parts.addTasks](qsizetype) {
                        return roundButton(u"addStageTasks"_s, u":/assets/icons/plus.svg"_s,
                                           ThemeHelper::roles().primary, add);
                    },
                    {.stretch = 2});
    foot.widget(QString(),
                [tick = parts.tick](qsizetype) {
                    return roundButton(u"addStageLine"_s, u":/assets/icons/done.svg"_s,
                                       ThemeHelper::roles().success, tick);
                },
                {.stretch = tasksColumn ? 2 : 1});

    auto *made = new EntryTable<StageRow>(*lines, rows, *parts.entry, foot, parts.remove, parent);
    made->setObjectName(u"stageLines"_s);
    *table = made;
    return made;
}

EntryTableBase *readOnly(RxList<StageRow> &lines, bool tasksColumn, QWidget *parent)
{
    EntryColumns<StageRow> rows;
    lineColumns(rows, tasksColumn);
    auto *table = new EntryTable<StageRow>(EntryTable<StageRow>::FixedLines{}, lines, rows, parent);
    table->setObjectName(u"stageLinesShown"_s);
    return table;
}

} // namespace stage_lines_table
